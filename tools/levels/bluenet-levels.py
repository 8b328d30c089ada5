#!/usr/bin/env python3
"""Writes the Blue Net's level table, assets/Data/Map02/LevelInfoList.xml.

    tools/levels/bluenet-levels.py

The input is the small table below: when each dish opens, how busy each band of levels is, and
the goal of every level (its kind and three targets, from the bot's measured play). The guests
and their orders follow from it, the same on every run.
"""
import os
import random

# Dishes as the order bubble shows them, and the level each opens.
SARDINES = "Plate_0, Food_0"
SARDINES_ONION = "Plate_0, Food_0, Ingredient_0"
CALAMARI = "Plate_1, Food_1"
CALAMARI_SAUCE = "Plate_1, Food_1, Ingredient_1"
LEMONADE = "Drink_0"
FLATBREAD = "SideFood_0"
MELON = "SideFood_1"
OPENS = {SARDINES: 1, LEMONADE: 1, SARDINES_ONION: 3, CALAMARI: 5, CALAMARI_SAUCE: 8, FLATBREAD: 10, MELON: 16}
# A new dish: the first guest of its level orders just that, and it is favoured for three levels.
NEW_DISH = {1: SARDINES, 3: SARDINES_ONION, 5: CALAMARI, 8: CALAMARI_SAUCE, 10: FLATBREAD, 16: MELON}
# Levels with a guided first order: their first guest orders the taught dish alone.
GUIDED = {1, 3, 5, 8, 10}

# (first level, guests, seconds between arrivals, share of two- and three-dish orders)
BANDS = [
    (1, 4, 9.0, 0.15, 0.0),
    (3, 5, 8.5, 0.25, 0.0),
    (6, 7, 7.5, 0.45, 0.0),
    (11, 9, 6.8, 0.55, 0.08),
    (16, 10, 6.3, 0.55, 0.2),
    (21, 13, 5.6, 0.55, 0.28),
    (31, 16, 5.0, 0.55, 0.33),
]

# Goals by level: its kind, the share of the level's best each of the three goal groups asks
# for, and the extra conditions of the second and third groups. Coin is the money earned (prices
# at upgrade level 1, without tips), Customer the guests served, Order the dishes served, Like the
# guests served while still happy. The first share was set from the bot's play at 2.5 taps a
# second with the upgrades of the scenarios, leaving it room; hard levels are followed by easier.
GOALS = {
    1: ("Coin", 0.5, 0.8, 0.95, "", ""), 2: ("Customer", 0.5, 0.75, 1.0, "", "NoDisposal"),
    3: ("Coin", 0.5, 0.75, 0.9, "", "NoMissCustomer"), 4: ("Order", 0.55, 0.75, 0.9, "NoBurn", "NoMissCustomer"),
    5: ("Customer", 0.5, 0.75, 1.0, "", "NoDisposal"), 6: ("Coin", 0.55, 0.75, 0.9, "NoBurn", "NoMissCustomer"),
    7: ("Order", 0.6, 0.8, 0.9, "", "NoBurn"), 8: ("Coin", 0.5, 0.75, 0.9, "", "NoDisposal"),
    9: ("Like", 0.45, 0.65, 0.85, "NoBurn", "NoMissCustomer"), 10: ("Customer", 0.5, 0.75, 1.0, "", "NoDisposal"),
    11: ("Coin", 0.6, 0.8, 0.92, "NoBurn", "NoMissCustomer"), 12: ("Order", 0.55, 0.75, 0.9, "NoDisposal", "NoBurn"),
    13: ("Coin", 0.6, 0.8, 0.92, "", "NoMissCustomer"), 14: ("Customer", 0.6, 0.8, 0.95, "NoBurn", "NoDisposal"),
    15: ("Like", 0.45, 0.65, 0.85, "", "NoBurn, NoMissCustomer"), 16: ("Coin", 0.5, 0.75, 0.9, "", "NoDisposal"),
    17: ("Order", 0.6, 0.8, 0.92, "NoBurn", "NoMissCustomer"), 18: ("Coin", 0.6, 0.8, 0.92, "NoDisposal", "NoBurn"),
    19: ("Customer", 0.55, 0.75, 0.95, "", "NoMissCustomer"), 20: ("Coin", 0.62, 0.82, 0.94, "NoBurn", "NoDisposal, NoBurn"),
    21: ("Coin", 0.55, 0.75, 0.9, "", "NoMissCustomer"), 22: ("Order", 0.62, 0.8, 0.92, "NoBurn", "NoDisposal"),
    23: ("Like", 0.45, 0.65, 0.85, "", "NoBurn"), 24: ("Customer", 0.62, 0.8, 0.95, "NoDisposal", "NoMissCustomer"),
    25: ("Coin", 0.64, 0.82, 0.94, "NoBurn", "NoBurn, NoMissCustomer"), 26: ("Order", 0.55, 0.75, 0.9, "", "NoDisposal"),
    27: ("Coin", 0.62, 0.8, 0.92, "NoDisposal", "NoMissCustomer"), 28: ("Customer", 0.55, 0.75, 0.95, "", "NoBurn"),
    29: ("Like", 0.5, 0.7, 0.88, "NoBurn", "NoMissCustomer, NoDisposal"), 30: ("Coin", 0.65, 0.84, 0.95, "", "NoBurn, NoMissCustomer"),
    31: ("Coin", 0.58, 0.78, 0.92, "NoBurn", "NoMissCustomer"), 32: ("Order", 0.62, 0.8, 0.93, "", "NoDisposal"),
    33: ("Customer", 0.64, 0.82, 0.95, "NoDisposal", "NoBurn"), 34: ("Coin", 0.58, 0.78, 0.92, "", "NoMissCustomer"),
    35: ("Like", 0.5, 0.7, 0.88, "NoBurn", "NoDisposal, NoBurn"), 36: ("Order", 0.64, 0.82, 0.94, "NoDisposal", "NoMissCustomer"),
    37: ("Coin", 0.66, 0.84, 0.95, "", "NoBurn, NoMissCustomer"), 38: ("Customer", 0.6, 0.8, 0.95, "NoBurn", "NoDisposal"),
    39: ("Like", 0.52, 0.72, 0.9, "", "NoMissCustomer"), 40: ("Coin", 0.68, 0.86, 0.96, "NoBurn", "NoBurn, NoMissCustomer, NoDisposal"),
}
# The sale price of each dish at upgrade level 1 (the map's item table).
PRICE = {SARDINES: 15, SARDINES_ONION: 18, CALAMARI: 17, CALAMARI_SAUCE: 20, LEMONADE: 6, FLATBREAD: 9, MELON: 10}
NAMES = {SARDINES: "sardines on a loaf", SARDINES_ONION: "red onion", CALAMARI: "calamari", CALAMARI_SAUCE: "walnut sauce",
         LEMONADE: "lemonade", FLATBREAD: "herb flatbread", MELON: "watermelon"}


def best(kind, guests):
    if kind == "Coin": return sum(PRICE[d] for _, items in guests for d in items)
    if kind == "Order": return sum(len(items) for _, items in guests)
    return len(guests)


def target(kind, share, guests):
    value = share * best(kind, guests)
    if kind == "Coin": return max(5, int(value / 5) * 5)
    return max(1, min(best(kind, guests), round(value)))


def band(level):
    return [b for b in BANDS if b[0] <= level][-1]


def menu(level):
    return [dish for dish, opens in OPENS.items() if opens <= level]


def pick(rnd, level, dishes, taken):
    weights = []
    for dish in dishes:
        w = 1.0
        if dish == SARDINES and SARDINES_ONION in dishes: w = 0.35  # onion goes on most loaves once it is open
        if dish == CALAMARI and CALAMARI_SAUCE in dishes: w = 0.4
        if dish == LEMONADE: w = 0.8
        recent = [d for lv, d in NEW_DISH.items() if 0 <= level - lv <= 3]
        if dish in recent: w *= 2.2
        if dish in taken or (dish.split(",")[0] in {t.split(",")[0] for t in taken} and "Plate" in dish): w = 0
        weights.append(w)
    return rnd.choices(dishes, weights)[0]


def order_key(dish):
    # plated dishes first, then sides, then the drink, as they are usually made
    return {"P": 0, "S": 1, "D": 2}[dish[0]]


def customers(level):
    rnd = random.Random(2000 + level)
    _, guests, gap, two, three = band(level)
    dishes = menu(level)
    quiet = level in NEW_DISH
    if quiet:
        guests -= 1
        gap += 1.5
    out = []
    t = 2.0
    for i in range(guests):
        if i == 0 and level in NEW_DISH:
            items = [NEW_DISH[level]]
        elif i == 1 and level == 1:
            items = [LEMONADE]
        else:
            roll = rnd.random()
            n = 3 if roll < three else 2 if roll < three + two else 1
            items = []
            for _ in range(n):
                dish = pick(rnd, level, dishes, items)
                if dish not in items: items.append(dish)
            items.sort(key=order_key)
        out.append((round(t), items))
        step = gap * (1 + rnd.uniform(-0.25, 0.25))
        if level >= 12 and rnd.random() < 0.15: step = gap * 0.4  # a small rush
        t += step
    # whole seconds, strictly after the one before
    fixed, last = [], 0
    for t, items in out:
        t = max(t, last + 1, 2)
        fixed.append((t, items))
        last = t
    return fixed


def goal_line(kind, value, extra, difficulty):
    more = f' additionalTargets="{extra}"' if extra else ""
    return f'    <targetGroups target="{kind}" targetValue="{value}"{more} starDifficulty="{difficulty}"/>'


def level_xml(level):
    guests = customers(level)
    lines = [f"  <!-- Level {level}" + (f": {NAMES[NEW_DISH[level]]} new" if level in NEW_DISH else "") + " -->", "  <LevelList>"]
    for t, items in guests:
        lines.append(f'    <CustomerDatas CustomerCreationTime="{t}">')
        lines += [f'      <AcceptedItems NewItemTypesEnum="{dish}"/>' for dish in items]
        lines.append("    </CustomerDatas>")
    kind, a, b, c, extra2, extra3 = GOALS[level]
    lines.append(goal_line(kind, target(kind, a, guests), "", "Easy"))
    lines.append(goal_line(kind, target(kind, b, guests), extra2, "Hard"))
    lines.append(goal_line(kind, target(kind, c, guests), extra3, "VeryHard"))
    lines.append("  </LevelList>")
    return "\n".join(lines)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    path = os.path.join(root, "assets", "Data", "Map02", "LevelInfoList.xml")
    head = ("<!-- The Blue Net: forty levels, written by tools/levels/bluenet-levels.py (edit that, not this).\n"
            "     Each level lists its guests in order of arrival (seconds of level time) with what they\n"
            "     order, then one goal group per round: the first for a level without stars, the second\n"
            "     after one star, the third after two. docs/kitchens/blue-net.md explains the curve. -->\n")
    body = "\n".join(level_xml(level) for level in range(1, 41))
    with open(path, "w") as out:
        out.write(head + '<LevelInfoList firstLevelToLastCustomerWaitTimeChange="10">\n' + body + "\n</LevelInfoList>\n")


if __name__ == "__main__":
    main()
