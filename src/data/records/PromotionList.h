#pragma once
// Other games of ours offered in the game, and the list of those already rewarded.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/render/DrawList.h"

namespace data {

// A downloaded picture, freed with the last game that shows it.
struct PromotedGamePicture {
    engine::TextureId texture = 0;
    explicit PromotedGamePicture(engine::TextureId id) : texture(id) {}
    PromotedGamePicture(const PromotedGamePicture&) = delete;
    PromotedGamePicture& operator=(const PromotedGamePicture&) = delete;
    ~PromotedGamePicture();
};

// One promoted game; its package id is its identity.
struct PromotedGame {
    std::string name;
    std::string package;
    std::string image;
    std::string message;
    std::string playStore;
    std::string iosStore;
    // The downloaded picture, none until it has come; never stored.
    std::shared_ptr<const PromotedGamePicture> imageSprite;

    bool Equals(const PromotedGame& other) const { return package == other.package; }
    friend bool operator==(const PromotedGame& a, const PromotedGame& b) { return a.Equals(b); }
    const std::string& GetStoreLink() const { return playStore; }
    // Downloads the picture; a failed download, or an address that is no web address, leaves none.
    // Whoever runs it keeps the game alive until it ends.
    engine::Routine LoadGameImage();

    static void Describe(engine::Fields<PromotedGame>& fields) {
        fields("name", &PromotedGame::name)("package", &PromotedGame::package)("image", &PromotedGame::image)(
            "message", &PromotedGame::message)("playStore", &PromotedGame::playStore)("iosStore",
                                                                                      &PromotedGame::iosStore);
    }
};

// A list of promoted games, as downloaded or as rewarded.
struct PromotionList {
    std::vector<PromotedGame> games;

    static void Describe(engine::Fields<PromotionList>& fields) { fields("games", &PromotionList::games); }
};

}  // namespace data
