/*
 * Turns the text of one input field into tester commands. Each click handler reads the field
 * through ReadInt or ReadDecimal, which log bad input and return nullopt, and then changes the
 * game through the controller or the data manager. Input that fails to parse changes nothing.
 */
#ifdef GARDEN_TESTER_BUILD
#include "ui/CheatZoneController.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "data/DataManager.h"
#include "engine/Log.h"
#include "gameplay/GameplayController.h"

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
// Accepts the text only if all of it is a number: "12" passes, "12a" stops early and fails.
template <class T>
bool ParseAll(std::string_view text, T& out) {
    text = Trim(text);
    // from_chars takes no leading plus, so it is removed here; a second sign is refused, or "+-5"
    // would read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return false;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}
void Fail(const char* command, const std::string& text, const char* why) {
    engine::Log::Error(std::string("[CheatZone] ") + command + ": \"" + text + "\" " + why);
}
}  // namespace

// The assigned controller wins; gpc() is the fallback.
GameplayController* CheatZoneController::Controller() const {
    if (auto* g = gameplayController.Get()) return g;
    return gpc();
}

std::optional<std::string> CheatZoneController::ReadText(const char* command) const {
    if (auto* field = inputFieldLevel.Get()) return field->GetText();
    engine::Log::Error(std::string("[CheatZone] ") + command + ": no input field");
    return std::nullopt;
}

std::optional<int> CheatZoneController::ReadInt(const char* command) const {
    auto text = ReadText(command);
    if (!text) return std::nullopt;
    int n = 0;
    // n - 1 must still be an int
    if (!ParseAll(*text, n) || n == INT_MIN) {
        Fail(command, *text, "is not a whole number");
        return std::nullopt;
    }
    return n;
}

std::optional<double> CheatZoneController::ReadDecimal(const char* command) const {
    auto text = ReadText(command);
    if (!text) return std::nullopt;
    double n = 0;
    // from_chars also reads "inf" and "nan", which must not reach the gold balance.
    if (!ParseAll(*text, n) || !std::isfinite(n)) {
        Fail(command, *text, "is not a number");
        return std::nullopt;
    }
    return n;
}

void CheatZoneController::OnClickGotoLevel() {
    auto n = ReadInt("GotoLevel");
    if (!n) return;
    // Testers count from 1 and the controller from 0, so typing 1 passes 0.
    if (auto* g = Controller()) g->TestGotoLevel(*n - 1);
}

void CheatZoneController::OnClickAddPlant() {
    auto n = ReadInt("AddPlant");
    if (!n) return;
    if (auto* g = Controller()) g->AddPlant(PlantShowUpType::Straight, *n - 1, false, PlantShowUpType::None, -1);
}

void CheatZoneController::OnClickAddGold() {
    auto n = ReadDecimal("AddGold");
    if (!n) return;
    if (auto* d = dm()) d->SetGold(d->Gold() + *n);
}

void CheatZoneController::OnClickAddGem() {
    auto n = ReadInt("AddGem");
    if (!n) return;
    auto* d = dm();
    if (!d) return;
    // Added in a wider type, since the int sum could overflow before it is checked: 2,147,483,647
    // + 1 is caught here. A negative number takes gems away.
    long long sum = (long long)d->Gem() + *n;
    if (sum > INT_MAX || sum < INT_MIN) {
        Fail("AddGem", std::to_string(*n), "would overflow the gem count");
        return;
    }
    d->SetGem(int(sum));
}

#endif  // GARDEN_TESTER_BUILD
