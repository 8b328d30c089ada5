#!/usr/bin/env python3
"""Writes the Snowgate Inn's forty levels (assets/Data/Map04/LevelInfoList.xml) from the table below.

Each row is one level: how many guests come, the seconds between them at the start and at the end
of the level, the most dishes one guest orders, and the three goals as (kind, value, extra). The
dishes a guest may order are those open at that level; a level that teaches a dish starts with one
guest who orders exactly that dish. Guests are drawn from a fixed seed per level, so the file is the
same at every run:  python3 tools/levels/snowgate_levels.py
"""
import random
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "assets/Data/Map04/LevelInfoList.xml"

# The level from which each order opens, and what it is made of ("?" marks an optional content).
ORDERS = [
    (1, "Plate_1, Food_0", "Ingredient_0"),   # dumplings in a clay bowl, chilli butter if wanted
    (4, "Plate_2", None),                      # cheese pide
    (6, "Plate_2", "Ingredient_3"),            # cheese pide with cured beef
    (10, "Plate_0, Food_1", None),             # trout on a platter
    (14, "Plate_3, Drink_0", None),            # sand coffee
    (18, "SideFood_1", None),                  # roast chestnuts
]
# The first guest of a teaching level orders what its lesson serves.
TAUGHT = {1: "Plate_1, Food_0, Ingredient_0", 4: "Plate_2", 6: "Plate_2, Ingredient_3",
          10: "Plate_0, Food_1", 18: "SideFood_1"}

C, O, K, L = "Coin", "Order", "Customer", "Like"
# From level 21 the first goals sit between what the bot earns at 2.5 taps a second without
# upgrades and with the upgrade path of the kitchen's page (seed 5), the second and third a
# little above what it earns with that path, for a player who has bought more by then.
# guests, gap at start, gap at end, most dishes a guest, (goal, goal, goal)
LEVELS = [
    (4, 12, 10, 1, ((C, 35, ""), (C, 60, ""), (C, 75, "NoDisposal"))),                      # 1
    (5, 10, 9, 1, ((K, 3, ""), (K, 4, ""), (K, 5, "NoDisposal"))),                           # 2
    (5, 10, 8, 2, ((C, 55, ""), (C, 80, ""), (C, 105, "NoMissCustomer"))),                   # 3
    (5, 12, 9, 1, ((C, 45, ""), (C, 70, ""), (C, 90, "NoBurn"))),                            # 4 pide
    (6, 9, 8, 2, ((O, 5, ""), (O, 7, ""), (O, 9, "NoDisposal"))),                            # 5
    (6, 12, 9, 1, ((C, 60, ""), (C, 90, ""), (C, 115, "NoBurn"))),                           # 6 beef
    (7, 9, 7, 2, ((K, 4, ""), (K, 6, ""), (K, 7, "NoMissCustomer"))),                        # 7
    (7, 8, 7, 2, ((C, 100, ""), (C, 140, ""), (C, 175, "NoDisposal"))),                      # 8
    (6, 10, 8, 2, ((L, 3, ""), (L, 4, ""), (L, 6, "NoBurn"))),                               # 9 breather
    (6, 12, 9, 1, ((C, 70, ""), (C, 105, ""), (C, 135, "NoDisposal"))),                      # 10 trout
    (7, 9, 7, 2, ((O, 6, ""), (O, 8, ""), (O, 10, "NoBurn"))),                               # 11
    (8, 8, 6, 2, ((C, 120, ""), (C, 170, ""), (C, 210, "NoMissCustomer"))),                  # 12
    (8, 8, 6, 2, ((K, 5, ""), (K, 7, ""), (K, 8, "NoDisposal, NoBurn"))),                    # 13
    (7, 10, 8, 2, ((C, 100, ""), (C, 140, ""), (C, 175, "NoDisposal"))),                     # 14 coffee
    (8, 8, 6, 2, ((L, 4, ""), (L, 6, ""), (L, 7, "NoMissCustomer"))),                        # 15
    (9, 7, 6, 2, ((C, 150, ""), (C, 210, ""), (C, 255, "NoBurn"))),                          # 16
    (7, 9, 8, 2, ((O, 7, ""), (O, 9, ""), (O, 11, "NoDisposal"))),                           # 17 breather
    (7, 11, 8, 2, ((C, 110, ""), (C, 160, ""), (C, 200, "NoBurn"))),                         # 18 chestnuts
    (9, 7, 6, 2, ((K, 6, ""), (K, 8, ""), (K, 9, "NoMissCustomer"))),                        # 19
    (10, 7, 5, 3, ((C, 190, ""), (C, 260, ""), (C, 320, "NoDisposal"))),                     # 20
    (8, 8, 7, 2, ((C, 220, ""), (C, 260, ""), (C, 290, "NoBurn"))),                         # 21 breather
    (10, 7, 5, 2, ((C, 410, ""), (C, 500, ""), (C, 550, "NoDisposal"))),                    # 22
    (10, 6, 5, 3, ((C, 600, ""), (C, 730, "NoBurn"), (C, 800, "NoMissCustomer"))),          # 23
    (11, 6, 5, 2, ((C, 490, ""), (C, 600, ""), (C, 650, "NoDisposal, NoBurn"))),            # 24
    (9, 8, 6, 2, ((C, 380, ""), (C, 470, ""), (C, 510, "NoBurn"))),                         # 25 breather
    (11, 6, 5, 3, ((C, 540, ""), (C, 670, "NoDisposal"), (C, 730, "NoMissCustomer"))),      # 26
    (11, 6, 4, 3, ((C, 420, ""), (C, 520, ""), (C, 570, "NoDisposal"))),                    # 27
    (12, 6, 4, 2, ((C, 480, ""), (C, 580, ""), (C, 640, "NoBurn, NoMissCustomer"))),        # 28
    (10, 7, 6, 2, ((C, 340, ""), (C, 440, "NoBurn"), (C, 480, "NoDisposal"))),              # 29 breather
    (12, 6, 4, 3, ((C, 530, ""), (C, 650, ""), (C, 710, "NoBurn"))),                        # 30
    (12, 5, 4, 3, ((C, 640, ""), (C, 780, ""), (C, 850, "NoDisposal"))),                    # 31
    (13, 5, 4, 3, ((C, 620, ""), (C, 760, "NoDisposal"), (C, 830, "NoMissCustomer"))),      # 32
    (11, 7, 5, 2, ((C, 410, ""), (C, 510, ""), (C, 550, "NoBurn"))),                        # 33 breather
    (13, 5, 4, 3, ((C, 570, ""), (C, 700, ""), (C, 770, "NoDisposal, NoBurn"))),            # 34
    (13, 5, 4, 3, ((C, 680, ""), (C, 900, "NoBurn"), (C, 980, "NoMissCustomer"))),          # 35
    (14, 5, 4, 3, ((C, 810, ""), (C, 1040, ""), (C, 1130, "NoDisposal"))),                  # 36
    (12, 6, 5, 3, ((C, 780, ""), (C, 960, ""), (C, 1050, "NoBurn"))),                       # 37 breather
    (14, 5, 3, 3, ((C, 830, ""), (C, 1060, "NoDisposal"), (C, 1150, "NoMissCustomer"))),    # 38
    (14, 5, 3, 3, ((C, 730, ""), (C, 930, ""), (C, 1020, "NoDisposal, NoBurn"))),           # 39
    (15, 4, 3, 3, ((C, 740, ""), (C, 980, ""), (C, 1070, "NoBurn, NoMissCustomer"))),       # 40
]
DIFFICULTY = ("Easy", "Hard", "VeryHard")
# From here on the inn is busy: more guests, closer together, than one place a station can serve.
RUSH_FROM = 20
RUSH_GUESTS = 1.3


def open_orders(level):
    return [(parts, optional) for opens, parts, optional in ORDERS if opens <= level]


def pick_dish(rnd, level, newest):
    orders = open_orders(level)
    # The newest dish comes up more often in the levels just after it opens.
    if newest and rnd.random() < 0.35:
        orders = [o for o in orders if ORDERS[[x[1:] for x in ORDERS].index(o)][0] == newest] or orders
    parts, optional = rnd.choice(orders)
    if optional and rnd.random() < 0.5:
        return f"{parts}, {optional}"
    return parts


def guests(level, count, gap0, gap1, most):
    rnd = random.Random(4000 + level)
    if level > RUSH_FROM:
        count, gap0, gap1 = round(count * RUSH_GUESTS), gap0 - 1, max(2.5, gap1 - 1)
    newest = max(opens for opens, _, _ in ORDERS if opens <= level)
    newest = newest if level - newest < 4 else None
    rows, t = [], 2.0
    for i in range(count):
        if i == 0 and level in TAUGHT:
            rows.append((2, [TAUGHT[level]]))
            t = 2 + max(gap0, 12)
            continue
        size = 1 if most == 1 else rnd.randint(1, most)
        if i < 2:
            size = min(size, 2)
        dishes = []
        while len(dishes) < size:
            dish = pick_dish(rnd, level, newest)
            # One guest never orders two of the same dish: the bubble would show it twice.
            if all(d.split(",")[0] != dish.split(",")[0] for d in dishes):
                dishes.append(dish)
            elif len(open_orders(level)) < 3:
                break
        rows.append((round(t), dishes))
        gap = gap0 + (gap1 - gap0) * i / max(1, count - 1)
        t += gap * (0.85 + 0.3 * rnd.random()) + 1.5 * (len(dishes) - 1)
    return rows


def main():
    lines = ['<!-- Snowgate Inn: forty levels, written by tools/levels/snowgate_levels.py from its table.',
             '     Each level lists its guests in order of arrival (seconds of level time) with what they',
             '     order, then one goal group per round: the first for a level without stars, the second',
             '     after one star, the third after two. docs/kitchens/snowgate-inn.md explains the curve. -->',
             '<LevelInfoList firstLevelToLastCustomerWaitTimeChange="10">']
    for number, (count, gap0, gap1, most, goals) in enumerate(LEVELS, start=1):
        lines.append(f"  <!-- Level {number} -->")
        lines.append("  <LevelList>")
        for time, dishes in guests(number, count, gap0, gap1, most):
            lines.append(f'    <CustomerDatas CustomerCreationTime="{time}">')
            for dish in dishes:
                lines.append(f'      <AcceptedItems NewItemTypesEnum="{dish}"/>')
            lines.append("    </CustomerDatas>")
        for (kind, value, extra), difficulty in zip(goals, DIFFICULTY):
            more = f' additionalTargets="{extra}"' if extra else ""
            lines.append(f'    <targetGroups target="{kind}" targetValue="{value}"{more} starDifficulty="{difficulty}"/>')
        lines.append("  </LevelList>")
    lines.append("</LevelInfoList>")
    OUT.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
