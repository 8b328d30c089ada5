/*
 * Turns food kinds into text such as Plate_3 and back, leniently through Parse or strictly through
 * TryParseExact. All of it rests on the variant names starting with the underscore, which makes
 * ToString a plain joining of two names. The engine's value type uses the strict reader, so a
 * misspelt table entry is reported through the read context instead of becoming a default.
 */
#include "FoodTypeData.h"

#include <vector>

#include "data/EnumName.h"
#include "data/runtime/EnumParser.h"

namespace data {

namespace {

// Gives at least one piece, so Parse may read the first unchecked: an empty text gives one empty
// piece, and Plate_3_x gives Plate, 3 and x. The pieces are views into the text and must not
// outlive it.
std::vector<std::string_view> SplitAtUnderscores(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t underscore = text.find('_', start);
        pieces.push_back(text.substr(start, underscore - start));
        if (underscore == std::string_view::npos) return pieces;
        start = underscore + 1;
    }
}

// The index of a name written exactly as declared; -1 for any other text.
int ExactIndex(std::span<const std::string_view> names, std::string_view text) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return static_cast<int>(i);
    return -1;
}

}  // namespace

FoodTypeData FoodTypeData::Create(FoodType_Part1 foodTypePart1, FoodType_Part2 foodTypePart2) {
    return FoodTypeData{foodTypePart1, foodTypePart2};
}

FoodTypeData FoodTypeData::Parse(std::string_view foodTypeStr, FoodType_Part1 initialType) {
    const auto pieces = SplitAtUnderscores(foodTypeStr);
    FoodTypeData kind;
    kind.foodTypePart1 = EnumParser::ToEnum(pieces[0], initialType);
    kind.foodTypePart2 = FoodType_Part2::_0;
    if (pieces.size() < 2) return kind;
    // The variant names keep the underscore that separated the pieces.
    const std::string_view variant = foodTypeStr.substr(pieces[0].size(), pieces[1].size() + 1);
    // For Plate_3_x the variant starts at offset 5 and is 2 long, which gives _3.
    kind.foodTypePart2 = EnumParser::ToEnum(variant, FoodType_Part2::_0);
    return kind;
}

bool FoodTypeData::TryParseExact(std::string_view text, FoodTypeData& out) {
    const size_t underscore = text.find('_');
    if (underscore == std::string_view::npos) return false;
    // The index is cast to the enum below, so the registered names must stand in declaration
    // order, starting at value 0.
    const int part1 = ExactIndex(engine::EnumNames<FoodType_Part1>::Get(), text.substr(0, underscore));
    const int part2 = ExactIndex(engine::EnumNames<FoodType_Part2>::Get(), text.substr(underscore));
    // The output is written only on success. Plate_12 fails because the names end at _9, and
    // Plate_3_1 because everything after the family must match one name.
    if (part1 < 0 || part2 < 0) return false;
    out = Create(static_cast<FoodType_Part1>(part1), static_cast<FoodType_Part2>(part2));
    return true;
}

std::string FoodTypeData::ToString() const {
    return EnumName(foodTypePart1) + EnumName(foodTypePart2);
}

}  // namespace data

template <>
const engine::ValueType* engine::ValueTypeOf<data::FoodTypeData>() {
    // Built on the first call and kept, so the returned pointer stays valid while the program
    // runs.
    static const ValueType type = [] {
        ValueType made;
        made.name = "food kind";
        made.parse = [](void* value, std::string_view text, const ReadContext& context) {
            if (!data::FoodTypeData::TryParseExact(text, *static_cast<data::FoodTypeData*>(value)))
                context.Fail(fmt::format("\"{}\" is no food kind (such as Plate_3)", text));
        };
        made.format = [](const void* value) { return static_cast<const data::FoodTypeData*>(value)->ToString(); };
        return made;
    }();
    return &type;
}
