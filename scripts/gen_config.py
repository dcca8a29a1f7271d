#!/usr/bin/env python3
"""Writes the built-in configuration resources, assets/Json/<key>.json, and the built-in push
table, assets/Notification/NotificationData.json.

Run from anywhere:  python3 scripts/gen_config.py   (Python 3 standard library only)
Add --summary to print the balance table instead of only writing the files.
Add --check to write nothing and exit with 1 when a file in assets/ differs from what the
script writes (the test suite runs this).

The plant, level-reward and attack-range tables are the game's fixed defaults. Everything else
is tuned here, and the enemy and stage tables are derived from the plant tables so that the
numbers move together when the plants are retuned.

Enemy level L = stage // 5 (0..59), so 60 levels cover the 300 stages. Within a block of five
stages the match itself makes enemies faster (x1.15 per stage) and spawn quicker (x1.05).

Player model, per enemy level L:
  h(L)  = expected highest plant level of a player who merges sensibly:
          h = 1 + 0.6 L + 3 (1 - exp(-L / 2)), at most 59. Gold grows x1.7 per level (the
          level-reward factor) while plant prices grow x2.64 per level, so a player gains about
          ln 1.7 / ln 2.64 = 0.55 plant levels per enemy level; early stages go faster.
  board(L) = damage per second of a typical board: 2 plants at h, 3 at h-1, 3 at h-2, each
          Damage / Firerate of its level (fractional levels interpolate in log space), times
          0.5 because a slot reaches about half of the path.
  rho(L) = 0.30 + 0.50 (1 - exp(-L / 12)): the share of the board's strength an enemy wave
          asks for. Early stages are easy (0.3); later ones settle near 0.8, so a player one
          plant level behind (board / 2.1) can no longer keep up and must merge or research.

Enemy tables (stored as the level-0 value, then the factor over the level before):
  TimeSpawn(L) = max(1.2, 2.0 - 0.015 L) s between spawns.
  Speed(L)     = max(1.5, 2.4 - 0.012 L): the path takes Speed x 15 s.
  EnemyHP(L)   = rho x board x TimeSpawn      (the board clears one enemy per spawn interval)
  MiniBossHP   = rho x board x walk x 0.35    (dies within about a third of its walk)
  BossHP       = rho x board x walk / 0.8 x 0.6 (bosses walk at 0.8 speed)
  EnemyReward  = 2.4 x price(h - 3) / enemies of a normal stage: a stage pays for about two
                 plants a few levels below the best, so buying low and merging pays off. The
                 level-to-level factor is kept between 1.2 and 2.2 so gold grows smoothly
                 (level 1 costs 15.5 times level 0, which would otherwise jump).
  MiniBossReward = 5 x EnemyReward.
  Water(L)     = 5 + L // 2 per won stage.

Stage table: entries 0-9 serve stages 0-9; later stages reuse entries 4-8 (boss stages, with
stage mod 5 = 4, use entry 4), so only ten entries are read. The file still holds 300 records
(entry s for s >= 10 is a copy of the entry the match reads for s), one per stage. A boss
stage's last wave is 0: the boss alone.

Ads: an interstitial every 2-4 cleared waves from stage 3 on (also spaced by the player-class
cool-down of "user_classify_data", 60-180 s), native ads from stage 5, MREC off.
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")

LEVELS = 60
ENEMY_LEVELS = 60
STAGES = 300


def f32(x):
    """The value a single-precision field holds, as the game widens it to double."""
    import struct
    return struct.unpack("f", struct.pack("f", x))[0]


# ---- fixed defaults -------------------------------------------------------------------------

def plant_database():
    fire = [1.0, 0.96, 0.92, 0.88, 0.84, 0.81, 0.78, 0.75, 0.72, 0.69, 0.67, 0.65, 0.63, 0.61,
            0.60, 0.59, 0.58, 0.57, 0.56, 0.55, 0.54, 0.53, 0.52]
    fire += [0.51] * (LEVELS - len(fire))
    damages = [10, 1.6, 1.6, 1.7, 1.8, 1.9, 2.0, 2.0]
    damages += [2.1] * (LEVELS - len(damages))
    cost_base = [100, 15.5, 4.5] + [2.64] * (LEVELS - 3)
    cost_next = [1.07] + [1.17] * (LEVELS - 1)
    cost_gem = [0] * 10 + [6, 8, 10, 13, 17, 22, 30, 40, 50, 60, 80, 100, 130, 160, 210, 260,
                           310, 370, 430, 500, 570, 660, 750, 840, 940, 1040, 1140, 1250, 1360,
                           1480, 1600, 1730, 1860, 2000, 2140, 2290, 2440, 2600, 2760, 2930,
                           3100, 3280, 3460, 3650, 3840, 4040, 4040, 4240, 4450, 0]
    reward_gem = [0] * LEVELS
    for lv in (2, 4, 7, 10):
        reward_gem[lv] = 3
    for lv in [13, 16] + list(range(18, 29, 2)):
        reward_gem[lv] = 5
    for lv in range(30, 39, 2):
        reward_gem[lv] = 8
    for lv in range(40, 59, 2):
        reward_gem[lv] = 10
    return {
        "Firerates": fire,
        "Damages": damages,
        "CostBase": cost_base,
        "CostNext": cost_next,
        "CostGem": cost_gem,
        "RewardGem": reward_gem,
        "ShopLevelUnlock": [4] + [1] * 56 + [0, 0],
        "QuickBuyLevelUnlock": [5, 7, 9, 11, 13] + list(range(14, 61)),
        "VideoLevelUnlock": [0, 0, 0, 7, 8, 9, 10, 11] + list(range(15, 23)) + list(range(24, 36))
        + list(range(37, 61)),
        "AutoLevelUnlock": [5, 3, 2, 3, 2, 2] + [1] * 43,
        "DroneLevelUnlock": [0, 5, 3, 3, 3, 2, 2] + [1] * 43,
        "UnlockRewardPlantLevel": [0, 1, 1, 2, 3, 4, 5, 5] + list(range(6, 58)),
    }


def level_reward_database():
    # The factors are single-precision values widened to double, as the game stores them.
    return {"WinReward": [1500.0] + [f32(1.7)] * 59, "LoseReward": [1000.0] + [f32(1.2)] * 59}


# ---- derived plant numbers (the game's own running products) --------------------------------

def plant_levels(db):
    damage, cost = [], []
    for i in range(LEVELS):
        if i == 0:
            damage.append(f32(db["Damages"][0]))
            cost.append(f32(db["CostBase"][0]))
        else:
            damage.append(damage[-1] * f32(db["Damages"][i]))
            cost.append(cost[-1] * f32(db["CostBase"][i]))
    dps = [damage[i] / f32(db["Firerates"][i]) for i in range(LEVELS)]
    return damage, cost, dps


def log_interp(table, x):
    x = max(0.0, min(len(table) - 1.0, x))
    lo = int(math.floor(x))
    hi = min(lo + 1, len(table) - 1)
    t = x - lo
    return math.exp(math.log(table[lo]) * (1 - t) + math.log(table[hi]) * t)


def top_level(L):
    return min(59.0, 1 + 0.6 * L + 3 * (1 - math.exp(-L / 2)))


def board_dps(dps, L):
    h = top_level(L)
    total = 2 * log_interp(dps, h) + 3 * log_interp(dps, h - 1) + 3 * log_interp(dps, h - 2)
    return 0.5 * total


def rho(L):
    return 0.30 + 0.50 * (1 - math.exp(-L / 12))


# ---- stages -----------------------------------------------------------------------------------

STAGE_ENTRIES = [
    [3, 4],             # 0: first play
    [4, 5],
    [4, 5, 6],
    [5, 6, 7],
    [5, 6, 7, 0],       # 4: boss stage, reused by every later boss stage
    [6, 7, 8],          # 5-8: the normal stages of every later block of five
    [6, 7, 8, 9],
    [7, 8, 9, 10],
    [8, 9, 10, 11],
    [6, 7, 8, 9, 0],    # 9: second boss
]


def stage_entry_index(stage):
    return stage if stage < 10 else ((stage + 1) % 5) + 4


def stage_data():
    return [{"WaveData": list(STAGE_ENTRIES[stage_entry_index(s)])} for s in range(STAGES)]


def normal_stage_enemies():
    # Ordinary enemies of the four normal stages of a later block, averaged.
    counts = [sum(STAGE_ENTRIES[i]) for i in (5, 6, 7, 8)]
    return sum(counts) / len(counts)


# ---- enemies ----------------------------------------------------------------------------------

def factors(values):
    return [values[0]] + [values[i] / values[i - 1] for i in range(1, len(values))]


def enemy_database(plants):
    _, cost, dps = plant_levels(plants)
    time_spawn, speed, hp, mb_hp, boss_hp, reward, mb_reward, water = [], [], [], [], [], [], [], []
    per_stage = normal_stage_enemies()
    for L in range(ENEMY_LEVELS):
        ts = max(1.2, 2.0 - 0.015 * L)
        sp = max(1.5, 2.4 - 0.012 * L)
        board = board_dps(dps, L)
        walk = sp * 15
        time_spawn.append(round(ts, 3))
        speed.append(round(sp, 3))
        hp.append(rho(L) * board * ts)
        mb_hp.append(rho(L) * board * walk * 0.35)
        boss_hp.append(rho(L) * board * walk / 0.8 * 0.6)
        r = 2.4 * log_interp(cost, top_level(L) - 3) / per_stage
        if reward:
            r = min(max(r, reward[-1] * 1.2), reward[-1] * 2.2)
        reward.append(r)
        mb_reward.append(5 * r)
        water.append(5 + L // 2)

    def stored(values):
        # Round the level-0 value and the factors, then keep the factors honest to the rounding.
        return [round(v, 6) for v in factors(values)]

    return {
        "EnemyHP": stored(hp),
        "MiniBossHP": stored(mb_hp),
        "BossHP": stored(boss_hp),
        "EnemyReward": stored(reward),
        "MiniBossReward": stored(mb_reward),
        "Speed": speed,
        "TimeSpawn": time_spawn,
        "Water": water,
    }


# ---- the other records ------------------------------------------------------------------------

def unlock_slot():
    # Slots 0-4 are open from the start; slot 8 is the gem slot of the board price table.
    return {
        "Price": [0, 0, 0, 0, 0, 100, 1500, 10560, 10, 344163, 1767000, 3069000],
        "Time": [0, 0, 0, 0, 0, 30, 120, 600, 0, 1800, 3600, 7200],
        "GemTimePrice": [0, 0, 0, 0, 0, 3, 5, 10, 0, 20, 30, 40],
        "CostGem": [0, 0, 0, 0, 0, 5, 10, 20, 10, 40, 60, 80],
        "TimeReduce": [0, 0, 0, 0, 0, 15, 30, 120, 0, 300, 600, 900],
    }


def plant_range():
    # A 4 x 3 board beside a path of 28 waypoints: each slot reaches a window of 14 waypoints
    # around the part of the path nearest to its column and row.
    ranges = []
    for slot in range(12):
        col, row = slot % 4, slot // 4
        start = min(14, 2 + 3 * col + row)
        ranges.append({"Avail": list(range(start, start + 14))})
    return ranges


def skill_chance():
    # Base chance in percent of a plant's skill, by level (85 levels, the trail-colour range).
    return [round(2 + 0.1 * lv, 1) for lv in range(85)]


def daily_login_data():
    def r(t, q):
        return {"RewardType": t, "Qty": q}
    GEM, ANGRY, FAST, X2, AUTO = 0, 1, 2, 3, 4
    chest = [r(GEM, 20), r(ANGRY, 2), r(FAST, 2), r(AUTO, 2), r(GEM, 30)]
    return {
        "Day1": r(GEM, 10), "Day2": r(ANGRY, 1), "Day3": r(GEM, 15), "Day4": r(FAST, 1),
        "Day5": r(AUTO, 1), "Day6": r(GEM, 25),
        "Day7": [r(GEM, 50), r(ANGRY, 2), r(FAST, 2), r(AUTO, 2), r(X2, 1)],
        "Day8": chest,
        "Day15": [r(GEM, 40), r(ANGRY, 3), r(FAST, 3), r(AUTO, 3), r(GEM, 60)],
        "Day22": [r(GEM, 60), r(ANGRY, 4), r(FAST, 4), r(AUTO, 4), r(GEM, 80)],
        "Day30": [r(GEM, 100), r(ANGRY, 5), r(FAST, 5), r(AUTO, 5), r(GEM, 150)],
    }


def daily_mission_data():
    # Request: 0 log in, 1 free-gem video, 2 angry booster, 3 fast generation, 4 double gold,
    # 5 auto merge, 6 merge plants, 7 win stages, 8 buy plants, 9 kill mini-bosses,
    # 10 watch videos, 11 research in the lab. RewardType: 0 gold, 1 gems.
    rows = [
        ("DM_LOGIN", 0, 1, 1, 5), ("DM_FREE_GEM", 1, 1, 1, 10), ("DM_USE_ANGRY", 2, 1, 1, 10),
        ("DM_USE_FAST_GEN", 3, 1, 1, 10), ("DM_USE_DOUBLE_GOLD", 4, 1, 1, 10),
        ("DM_USE_AUTO_MERGE", 5, 1, 1, 10), ("DM_MERGE_PLANT", 6, 0, 30, 2),
        ("DM_WIN_STAGE", 7, 1, 3, 15), ("DM_BUY_PLANT", 8, 0, 40, 2),
        ("DM_KILL_MINIBOSS", 9, 1, 10, 15), ("DM_WATCH_VIDEO", 10, 1, 3, 20),
        ("DM_LAB_RESEARCH", 11, 1, 1, 15),
    ]
    return [{"NameString": n, "Request": q, "RewardType": t, "Quantity": qty, "RewardQuantity": rq}
            for n, q, t, qty, rq in rows]


def map_data():
    # 15 chapters of 20 stages; keys are stages won within the chapter.
    chapters = []
    for c in range(15):
        gem = 20 + 10 * c
        chapters.append({
            "Name": "CHAPTER_%d" % (c + 1),
            "Key": 20 * (c + 1),
            "KeyData": [
                {"KeyNeed": 5, "Reward": [{"RewardType": 0, "Qty": gem}]},
                {"KeyNeed": 10, "Reward": [{"RewardType": 1, "Qty": 1}, {"RewardType": 2, "Qty": 1}]},
                {"KeyNeed": 20, "Reward": [{"RewardType": 0, "Qty": 2 * gem}, {"RewardType": 4, "Qty": 2}]},
            ],
        })
    return chapters


def lab_research_database():
    # Manual line: research level s lets the shop sell level s; it needs a plant of level
    # conditionLevel[s] - 1 (the quick-buy thresholds), water and minutes. After the last
    # research the shop keeps nine levels below the next condition (so conditionLevel is longer
    # than timeNeed). Auto line: research level a generates plants of level a.
    manual_levels, auto_levels = 40, 40
    manual_cond = [5, 7, 9, 11, 13] + list(range(14, 61))
    return {
        "Auto": {
            "conditionLevel": [lv + 2 for lv in range(auto_levels + 1)],
            "waterNeed": [15 + 8 * lv for lv in range(auto_levels)],
            "timeNeed": [min(240, 10 + 5 * lv) for lv in range(auto_levels)],
        },
        "Manual": {
            "conditionLevel": manual_cond,
            "waterNeed": [10 + 10 * lv for lv in range(manual_levels)],
            "timeNeed": [min(240, 5 + 5 * lv) for lv in range(manual_levels)],
        },
        "TimeReduce": [max(1, 5 - lv // 10) for lv in range(max(manual_levels, auto_levels))],
    }


def skill_game():
    rows = [
        # Id, description, level-1 value, per level, unit, index, max level, draw weight
        (100004, "Plant damage +{0}", 5, 2, "%", 0, 20, 20),
        (100006, "Plant generation {0}", -0.5, -0.25, "s", 1, 10, 15),
        (100009, "Drone brings gems {0}", 5, 2.5, "%", 2, 10, 10),
        (100005, "Lab research time {0}", -5, -2, "m", 3, 10, 10),
        (100002, "Freeze chance +{0}", 1, 0.5, "%", 4, 15, 12),
        (100003, "Critical chance +{0}", 1, 0.5, "%", 5, 15, 12),
        (100001, "Slow chance +{0}", 1, 0.5, "%", 6, 15, 12),
        (100007, "Fast generation +{0}", 10, 5, "s", 7, 10, 5),
        (100008, "Angry booster +{0}", 5, 2.5, "s", 8, 10, 4),
    ]
    return [{"Id": i, "Description": d, "ValueLevel1": v, "Raises": r, "Unit": u, "GemUnlock": 0,
             "IndexUnlock": idx, "LevelMax": mx, "FirstGemUpgrade": 20, "NextGemUpgrade": 10,
             "PercentUnlock": w} for i, d, v, r, u, idx, mx, w in rows]


def records():
    plants = plant_database()
    return {
        "plant_range": plant_range(),
        "unlock_slot": unlock_slot(),
        "skill_chance": skill_chance(),
        "plant_database": plants,
        "enemy_database": enemy_database(plants),
        "level_reward_database": level_reward_database(),
        "stage_data": stage_data(),
        "ads_config": {
            "MaxAdsShow": 30, "TimeShowPer": 30.0, "MaxFreeGemAds": 5, "MinNumberWave": 2,
            "MaxNumberWave": 4, "StageStartShowFullWave": 3, "AdsShowRemoveAds": 10,
            "MinAdsGem": 5, "MaxAdsGem": 15, "TimeCheckforNextNativeAdsPopup": 30,
            "EnableNative": True, "LevelEnableNative": 5, "EnableMREC": False,
            "LevelEnableMREC": 10, "HideBannerWhenShowMREC": True,
        },
        "test_device": [],
        "booster_config": {
            "AutoMergeTime": 120, "AutoMergeMaxTime": 1800, "AngryTime": 60, "AngryMaxTime": 600,
            "DoubleRichTime": 300, "DoubleRichMaxTime": 3600, "FastGenTime": 120,
            "FastGenMaxTime": 1200, "FastGenAutoMerge": 60, "AutoSpawnPlant": 10,
        },
        "daily_login_data": daily_login_data(),
        "daily_mission_data": daily_mission_data(),
        "unlock_button_config": {"AngryUnlockStage": 2, "FastGiftUnlockStage": 3,
                                 "MissionUnlockStage": 4, "SkillUnlockStage": 6},
        "feature_unlock_config": {"AngryUnlockStage": 2, "FairyUnlockStage": 5,
                                  "AutoGenUnlockStage": 3, "AutoMergeUnlockStage": 7,
                                  "LabUnlockStage": 8, "DailyRewardUnlockStage": 1},
        "map_data": map_data(),
        "flip_flop": False,
        "enemy_speed_multiplier": 1.15,
        "enemy_speed_stage2_multiplier": 1.3,
        "lab_research_database": lab_research_database(),
        "win_reward": {"WaterReward": 5, "WinPrizes": [
            {"type": 0, "qty": 1}, {"type": 1, "qty": 5}, {"type": 2, "qty": 1.5},
            {"type": 1, "qty": 10}, {"type": 2, "qty": 3}]},
        "attack_range": {"baseVertical": 900.0, "baseHorizontal": 1300.0, "multiflyer": 1.0},
        "skill_game": skill_game(),
        "need_gem": {"GemUnlockSkill": [0, 30, 60, 100, 150, 200, 300, 400, 500]},
        "gem_reward": {"GemFairy": 5, "GemWatch5TimeAds": 20},
        "collap_banner": {
            "useCollapsibeBanner": True, "cooldownDisplayCollapsibeBanner": 30.0,
            "reciveDailyReward": True, "reciveOfflineEarning": True, "closeShopPopup": True,
            "closeSettingPopup": False, "closePlantStorePopup": True, "closeAngryBoostPopup": True,
            "closeX2BoostPopup": True, "closeGenPlantBoostPopup": True, "closeAutoMergePopup": True,
            "closeUnlockNewPlantPopup": True, "closeUnlockSlotPopup": False,
            "closeLuckyMoneyPopup": True, "closeFairyBonusPopup": True, "minWave": 3, "maxWave": 6,
        },
        # Ads layer: spend tiers (total paid) with ad tiers (videos today) -> interstitial
        # cool-down; big spenders see no interstitials.
        "user_classify_data": {"classifyIAPData": [
            {"totalPaid": 0.0, "classifyAdsData": [
                {"adsNum": 0, "classifyData": {"AdsFullCooldown": 60.0}},
                {"adsNum": 5, "classifyData": {"AdsFullCooldown": 90.0}},
                {"adsNum": 10, "classifyData": {"AdsFullCooldown": 120.0}}]},
            {"totalPaid": 5.0, "classifyAdsData": [
                {"adsNum": 0, "classifyData": {"AdsFullCooldown": 120.0}},
                {"adsNum": 5, "classifyData": {"AdsFullCooldown": 180.0}}]},
            {"totalPaid": 50.0, "classifyAdsData": [
                {"adsNum": 0, "classifyData": {"AdsFullCooldown": 99999.0}}]}]},
        "notification_config": {"activeDailyNoti": True, "activeDailyRewardNoti": True,
                                "activeOfflineReward": True},
    }


def summary(recs):
    plants = recs["plant_database"]
    _, cost, dps = plant_levels(plants)
    e = recs["enemy_database"]
    hp = mb = boss = rew = 1.0
    print("L   top  boardDPS   enemyHP   miniBossHP     bossHP   reward  rho   spawn speed")
    for L in range(ENEMY_LEVELS):
        hp = e["EnemyHP"][0] if L == 0 else hp * e["EnemyHP"][L]
        mb = e["MiniBossHP"][0] if L == 0 else mb * e["MiniBossHP"][L]
        boss = e["BossHP"][0] if L == 0 else boss * e["BossHP"][L]
        rew = e["EnemyReward"][0] if L == 0 else rew * e["EnemyReward"][L]
        if L < 10 or L % 10 == 9:
            print("%2d %5.1f %9.3g %9.3g %12.3g %10.3g %8.3g %.2f %5.2f %5.2f" % (
                L, top_level(L), board_dps(dps, L), hp, mb, boss, rew, rho(L),
                e["TimeSpawn"][L], e["Speed"][L]))


def dump(value, indent=0):
    """JSON with one member per line, and arrays of plain values on one line."""
    pad = "  " * (indent + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = ",\n".join(pad + json.dumps(k) + ": " + dump(v, indent + 1) for k, v in value.items())
        return "{\n" + items + "\n" + "  " * indent + "}"
    if isinstance(value, list) and any(isinstance(v, (dict, list)) for v in value):
        return "[\n" + ",\n".join(pad + dump(v, indent + 1) for v in value) + "\n" + "  " * indent + "]"
    return json.dumps(value, ensure_ascii=False)


# ---- built-in push table ---------------------------------------------------------------------

# The reminder texts, character for character as the phone shows them. The zombies are joined
# emoji sequences (U+200D between the zombie and the sign).
EVENING = [
    ("\U0001F6A8 Zombies on the Move!",
     "Your garden is under attack! Jump in now and help your plants fight back! "
     "\U0001F9DF\u200D\u2642\uFE0F\U0001F33F\U0001F4A5"),
    ("\U0001F49A Your Plants Need You!",
     "They've been holding the line for days\u2026 come back and lead the defense, Commander! "
     "\u2694\uFE0F\U0001F33F"),
    ("\U0001F9DF\u200D\u2640\uFE0F They Think You Gave Up!",
     "Prove the undead wrong \u2014 rebuild your plant army and take back your garden! \U0001F331\U0001F525"),
]
OFFLINE_REWARD = (
    "\U0001F4A5 Your offline reward is maxed out!",
    "Don't let your bonus overflow \u2014 log in now and collect before it's gone! \u23F0\U0001F4B0\U0001F33B")
LOGIN_BONUS = (
    "\U0001F381 Your Daily Bonus Awaits!",
    "Collect sunshine \u2600\uFE0F and merge faster \u2014 your plants love that energy boost! \U0001F33B\u2728")


def notification_data():
    """The reminders as a push table: the evening texts at 20:00 and the login bonus at 08:00
    whatever day of the week the player left (0 = Sunday), the offline reward with no fixed time
    (it goes eight hours after leaving). SendLoop is the repeat in seconds, 0 for none."""
    day = 86400.0
    pushes = []
    for i, (title, content) in enumerate(EVENING):
        pushes.append({"Id": i + 1, "Title": title, "Content": content, "SendLoop": 0.0,
                       "Schedule": [{"DayOfWeekQuitGame": d, "TimeSendPush": "20:00"}
                                    for d in range(7)]})
    pushes.append({"Id": 4, "Title": OFFLINE_REWARD[0], "Content": OFFLINE_REWARD[1], "SendLoop": 0.0,
                   "Schedule": []})
    pushes.append({"Id": 5, "Title": LOGIN_BONUS[0], "Content": LOGIN_BONUS[1], "SendLoop": day,
                   "Schedule": [{"DayOfWeekQuitGame": d, "TimeSendPush": "08:00"} for d in range(7)]})
    return {"PushData": pushes}


def files():
    """Every generated resource: path under assets/ -> text."""
    out = {}
    for key, value in records().items():
        out[os.path.join("Json", key + ".json")] = value
    out[os.path.join("Notification", "NotificationData.json")] = notification_data()
    texts = {}
    for path, value in out.items():
        text = dump(value) + "\n"
        assert json.loads(text) == value
        texts[path] = text
    return texts


def check(texts):
    stale = []
    for path, text in texts.items():
        full = os.path.join(ASSETS, path)
        try:
            with open(full, encoding="utf-8") as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            stale.append(path)
    for path in stale:
        print("assets/%s differs from scripts/gen_config.py's output; run the script" % path)
    return 1 if stale else 0


def main():
    texts = files()
    if "--check" in sys.argv:
        sys.exit(check(texts))
    for path, text in texts.items():
        full = os.path.join(ASSETS, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    if "--summary" in sys.argv:
        summary(records())


if __name__ == "__main__":
    main()
