#pragma once
// Pictures made while the game runs, from PNG bytes: downloaded offers, profile pictures.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Sprites.h"

namespace engine {

// Each picture is a sprite over the whole of its own texture, pivot at the centre, one canvas
// unit per pixel, named kPrefix + its key: an Image shows it by that name like any sprite, so
// `image.SetSprite(*Pictures::Load(file))` puts a PNG file on screen. Adding a key again
// replaces its pixels under the same name.
class Pictures {
public:
    static constexpr std::string_view kPrefix = "picture:";

    static bool IsPictureName(std::string_view name) { return name.starts_with(kPrefix); }
    // Decodes PNG or JPEG bytes; throws a message naming the key when they are no picture.
    static std::string Add(std::string_view key, std::string_view bytes);
    // The file's picture under the file's path as its key; none, logged, when the file cannot be
    // read or is no picture.
    static std::optional<std::string> Load(const std::filesystem::path& file);
    // Writes a texture's pixels as a PNG file (under a temporary name, then renamed).
    static bool SavePng(TextureId texture, const std::filesystem::path& file);
    // Forgets the picture and its texture; images that showed it show plain colour.
    static void Remove(std::string_view name);

    static const Sprite* Find(std::string_view name);
    static SpriteFrame Frame(const Sprite& sprite);
    static TextureId Texture(std::string_view name);
    // Changes whenever a picture is removed, so that holders of Sprite pointers look again.
    static uint32_t Generation();
    static void Clear();
};

}  // namespace engine
