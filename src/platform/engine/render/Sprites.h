#pragma once
// Sprites: named drawings in the art files, rasterised at the window's scale and packed into atlases.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "DrawList.h"

namespace engine {

// What a drawing is, independent of any raster: "ui/close" is the group with id "close" in the
// defs of art/ui.svg.
struct Sprite {
    std::string name;
    glm::vec2 size{0};      // canvas units: the drawn extent, outlines and shadows included
    glm::vec2 pivot{0.5f};  // 0 to 1 from the bottom-left; by default where the group's origin is
    glm::vec4 border{0};    // 9-slice insets: left, bottom, right, top, in canvas units
    bool Sliced() const { return border != glm::vec4(0); }
};

// Where a sprite's pixels are right now: a texture and the uv rectangle (y down) within it.
struct SpriteFrame {
    TextureId texture = 0;
    Rect uv{{0, 0}, {1, 1}};
};

// Loads art files on first use and rasterises sprites on demand or ahead, on workers. A silhouette is the sprite's
// shape in white, for highlights that must stay inside the drawing.
class Sprites {
public:
    // The sprite by name, or null (with one logged message when its art file is broken).
    static const Sprite* Find(std::string_view name);
    static bool Exists(std::string_view name);
    static SpriteFrame Frame(const Sprite& sprite, bool silhouette = false);
    // Measures and rasterises a sprite on a worker thread, ahead of its first Find or Frame, which
    // then take what the worker made (or wait for it when it is under way). Unknown names are
    // ignored: Find reports them.
    static void Prepare(std::string_view name);
    // Blocks until the workers have done every prepared sprite.
    static void WaitForPrepared();
    // The sprite drawn `width` pixels wide, its height in proportion, as PNG bytes: pictures that
    // leave the game's own drawing. None when there is no such sprite.
    static std::optional<std::string> RenderPng(std::string_view name, int width);
    // Rasterises again, lazily, when the pixels per canvas unit moved far from the current rasters.
    static void MatchScale(float pixelsPerUnit);
    static float RasterScale();
    // How many rasters were ever made, so that tools can tell the frames that made new ones.
    static size_t Rasterised();
    // Makes unknown sprite names in scenes and templates a load error.
    static void InstallChecker();
    // Forgets files and rasters (tests, bundles that replace art).
    static void Clear();
    // Changes whenever Clear forgets the sprites, so that holders of Sprite pointers look again.
    static uint32_t Generation();
};

}  // namespace engine
