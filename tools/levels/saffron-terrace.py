#!/usr/bin/env python3
"""Writes the Saffron Terrace's level table from its plan.

Usage: tools/levels/saffron-terrace.py [PLAN] [OUT]
(defaults: tools/levels/saffron-terrace.plan, assets/Data/Map05/LevelInfoList.xml)

The plan has one line per level: how many guests come, the seconds between them, how many dishes
a guest orders at most, and the three goal groups. The guests' orders are drawn, with a seed of
the level's number, from the dishes the kitchen has by then, the newest dish more often; on a level
that teaches a dish the first guest orders exactly that dish (and on the first level the second
guest a sherbet), so the lesson's pointer has a customer to serve.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Dishes by the level from which they are on the menu. A plated dish lists its plate, its food and
# the garnishes that may go with it, each with the level from which it exists.
DISHES = [
    # name, level, base kinds, optional garnishes [(kind, level)]
    ("quail", 1, ["Plate_0", "Food_0"], [("Ingredient_0", 1), ("Ingredient_1", 3), ("Ingredient_2", 10)]),
    ("sherbet", 1, ["Drink_0"], []),
    ("bass", 5, ["Plate_1", "Food_1"], [("Ingredient_4", 13)]),
    ("figs", 8, ["SideFood_0"], []),
    ("leaf", 21, ["Plate_2", "Ingredient_3"], []),
]
# What the first guest of a teaching level orders; the lessons serve exactly this.
TAUGHT = {
    1: [["Plate_0", "Food_0", "Ingredient_0"], ["Drink_0"]],
    3: [["Plate_0", "Food_0", "Ingredient_1"]],
    5: [["Plate_1", "Food_1"]],
    8: [["SideFood_0"]],
    10: [["Plate_0", "Food_0", "Ingredient_2"]],
    13: [["Plate_1", "Food_1", "Ingredient_4"]],
    21: [["Plate_2", "Ingredient_3"]],
}
DIFFICULTY = ["Easy", "Hard", "VeryHard"]


def order(rng, level, newest):
    menu = [d for d in DISHES if d[1] <= level]
    weights = [3 if d[0] == newest else 2 if d[2][0].startswith("Plate") else 1 for d in menu]
    name, _, base, garnishes = rng.choices(menu, weights)[0]
    kinds = list(base)
    for kind, since in garnishes:
        if since <= level and rng.random() < 0.45:
            kinds.append(kind)
    return name, kinds


def newest_dish(level):
    opened = [d for d in DISHES if d[1] <= level]
    return max(opened, key=lambda d: d[1])[0]


def guests(level, count, gap, size):
    rng = random.Random(5000 + level)
    newest = newest_dish(level)
    out = []
    time = 2.0
    taught = TAUGHT.get(level)
    for index in range(count):
        if taught and index < len(taught):
            items = [taught[index]]
        else:
            wanted = rng.randint(1, size)
            items, names = [], set()
            for _ in range(wanted * 3):
                if len(items) == wanted:
                    break
                name, kinds = order(rng, level, newest)
                if name in names:
                    continue
                names.add(name)
                items.append(kinds)
        out.append((time, items))
        # A guest with more dishes leaves the next a little longer.
        time += gap + (len(items) - 1) * gap * 0.25 + rng.choice([-1, 0, 0, 1])
        time = max(time, out[-1][0] + 2)
    return out


def goal(text):
    # "Coin:300" or "Order:12+NoBurn+NoDisposal"
    parts = text.split("+")
    kind, value = parts[0].split(":")
    return kind, int(value), parts[1:]


def read_plan(path):
    levels = []
    for raw in open(path, encoding="utf-8"):
        line = raw.split("#", 1)[0].split()
        if not line:
            continue
        number, count, gap, size = int(line[0]), int(line[1]), float(line[2]), int(line[3])
        goals = [goal(g) for g in line[4:7]]
        levels.append((number, count, gap, size, goals))
    return levels


def check(levels):
    assert [l[0] for l in levels] == list(range(1, 41)), "the plan needs levels 1 to 40 in order"
    for number, count, gap, size, goals in levels:
        assert len(goals) == 3, f"level {number}: three goal groups"
        assert gap > 0 and count > 0, f"level {number}: guests and their pace must be above 0"
        if number in TAUGHT:
            assert "NoDisposal" not in goals[0][2], f"level {number}: a lesson's first goal cannot forbid the bin"


def fmt_time(t):
    return f"{t:g}"


def write(levels, out_path):
    lines = [
        "<!-- The Saffron Terrace: forty levels, written by tools/levels/saffron-terrace.py from its",
        "     plan (tools/levels/saffron-terrace.plan); edit the plan and run the script again. Each",
        "     level lists its guests in order of arrival (seconds of level time) with what they order,",
        "     then one goal group per round: the first for a level without stars, the second after one",
        "     star, the third after two. docs/kitchens/saffron-terrace.md explains the curve. -->",
        '<LevelInfoList firstLevelToLastCustomerWaitTimeChange="10">',
    ]
    for number, count, gap, size, goals in levels:
        lines.append(f"  <!-- Level {number} -->")
        lines.append("  <LevelList>")
        for time, items in guests(number, count, gap, size):
            lines.append(f'    <CustomerDatas CustomerCreationTime="{fmt_time(time)}">')
            for kinds in items:
                lines.append(f'      <AcceptedItems NewItemTypesEnum="{", ".join(kinds)}"/>')
            lines.append("    </CustomerDatas>")
        for (kind, value, extra), difficulty in zip(goals, DIFFICULTY):
            more = f' additionalTargets="{", ".join(extra)}"' if extra else ""
            lines.append(f'    <targetGroups target="{kind}" targetValue="{value}"{more} starDifficulty="{difficulty}"/>')
        lines.append("  </LevelList>")
    lines.append("</LevelInfoList>")
    with open(out_path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def main():
    plan = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "saffron-terrace.plan")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "assets/Data/Map05/LevelInfoList.xml")
    levels = read_plan(plan)
    check(levels)
    write(levels, out)


if __name__ == "__main__":
    main()
