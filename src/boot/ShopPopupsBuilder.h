#pragma once

namespace engine {
class Object;
}
class DoubleGemPanel;
class LoginRewardPanel;
class MoneyTreePanel;
class ShopPanel;
class ShopUIController;
class UIController;
class ValueGemPanel;
class ValueWaterPanel;

// The insides of the shop and daily-reward popups: the gem and water shop with its two tabs,
// the plant shop list and its card template, the free-gem, money-tree, water and gem offers and
// the login calendar. The popups themselves are added by the popup layer's builder.
class ShopPopupsBuilder {
public:
    static void BuildShop(ShopPanel* p, UIController& ui);
    static void BuildPlantShop(ShopUIController* p);
    static void BuildDoubleGem(DoubleGemPanel* p);
    static void BuildMoneyTree(MoneyTreePanel* p);
    static void BuildValueWater(ValueWaterPanel* p);
    static void BuildValueGem(ValueGemPanel* p);
    static void BuildLoginReward(LoginRewardPanel* p);
};
