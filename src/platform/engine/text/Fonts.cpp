/*
 * Picks the font family for a language and builds fallback lists from the shipped families; the
 * folder and its generation are the only state.
 */
#include "Fonts.h"

#include <algorithm>

#include <array>

#include "engine/assets/Assets.h"

namespace engine {

namespace {

std::string folder;
int generation = 0;

}  // namespace

void Fonts::SetFolder(std::string newFolder) {
    folder = std::move(newFolder);
    ++generation;
}

std::string Fonts::Folder() {
    // Worked out at each call, so the default follows the assets root.
    return folder.empty() ? Assets::Root() + "/fonts" : folder;
}

int Fonts::Generation() {
    return generation;
}

std::string_view Fonts::ForLanguage(std::string_view language) {
    if (language == "ru") return kCyrillic;
    if (language == "ko") return kKorean;
    if (language == "ar") return kArabic;
    return kLatin;
}

namespace {

constexpr std::array<std::string_view, 4> kAll = {Fonts::kLatin, Fonts::kCyrillic, Fonts::kKorean, Fonts::kArabic};

}  // namespace

bool Fonts::Ships(std::string_view family) {
    return std::ranges::find(kAll, family) != kAll.end();
}

std::string Fonts::WithFallbacks(std::string_view family) {
    std::string list(family);
    // The given family is skipped so that it is not listed twice: "Comfortaa" gives "Comfortaa,M
    // PLUS 1,NanumSquareRound,Lemonada".
    for (std::string_view other : kAll)
        if (other != family) list.append(",").append(other);
    return list;
}

}  // namespace engine
