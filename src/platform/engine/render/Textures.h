#pragma once
// Textures by number: atlases, rasterised text, particles and downloaded pictures.

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "DrawList.h"

namespace engine {

// The registry of textures the renderer can draw. Pixels are straight-alpha RGBA, four bytes each,
// rows top to bottom. Textures made before a renderer exists are kept and uploaded when it opens.
class Textures {
public:
    // A new texture of the given size and pixels (`rgba` empty for transparent). Returns its id.
    static TextureId Create(glm::ivec2 size, std::span<const uint8_t> rgba = {});
    // Replaces a region's pixels; `rgba` holds size.x * size.y pixels.
    static void Update(TextureId id, glm::ivec2 origin, glm::ivec2 size, std::span<const uint8_t> rgba);
    // Decodes PNG or JPEG bytes into a new texture; throws a message naming `what` when they are not a picture.
    static TextureId Decode(std::string_view bytes, std::string_view what);
    static void Destroy(TextureId id);
    static bool Exists(TextureId id);
    static glm::ivec2 Size(TextureId id);
    // A copy of the texture's pixels; empty for an unknown id.
    static std::vector<uint8_t> Pixels(TextureId id);
    static size_t Count();
    // How many textures were ever made, so that tools can tell the frames that made new ones.
    static size_t Made();
    // Drops every texture (for tests and shutdown).
    static void Clear();
};

}  // namespace engine
