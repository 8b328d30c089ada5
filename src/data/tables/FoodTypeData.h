#pragma once
// The kind of a food item: a family and a variant, written as one text such as Plate_3. It keys
// item pools, prices, upgrade levels and template names.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace data {

enum class FoodType_Part1 { Plate, Drink, Food, Ingredient, Garbage, SideFood, ReadyToServe, BurnablePlate, Tap };

enum class FoodType_Part2 { _0, _1, _2, _3, _4, _5, _6, _7, _8, _9 };

// A food kind, compared and hashed by both parts.
struct FoodTypeData {
    FoodType_Part1 foodTypePart1 = FoodType_Part1::Plate;
    FoodType_Part2 foodTypePart2 = FoodType_Part2::_0;

    static FoodTypeData Create(FoodType_Part1 foodTypePart1, FoodType_Part2 foodTypePart2);
    // Reads the text form leniently: an unreadable family gives `initialType`, an unreadable
    // variant _0; pieces after the second are ignored.
    static FoodTypeData Parse(std::string_view foodTypeStr, FoodType_Part1 initialType);
    // The exact text form, or false; for design tables, where a typing error must not pass.
    static bool TryParseExact(std::string_view text, FoodTypeData& out);

    std::string ToString() const;
    bool Equals(const FoodTypeData& otherFoodTypeData) const { return *this == otherFoodTypeData; }
    bool operator==(const FoodTypeData&) const = default;
};

}  // namespace data

ENGINE_ENUM(data::FoodType_Part1, "Plate", "Drink", "Food", "Ingredient", "Garbage", "SideFood", "ReadyToServe",
            "BurnablePlate", "Tap");

ENGINE_ENUM(data::FoodType_Part2, "_0", "_1", "_2", "_3", "_4", "_5", "_6", "_7", "_8", "_9");

template <>
struct std::hash<data::FoodTypeData> {
    size_t operator()(const data::FoodTypeData& kind) const noexcept {
        return static_cast<size_t>(kind.foodTypePart1) * 16 + static_cast<size_t>(kind.foodTypePart2);
    }
};

// Tables and records write a food kind as its text form, in an attribute or a comma list.
template <>
const engine::ValueType* engine::ValueTypeOf<data::FoodTypeData>();
