#pragma once
// Pictures on an object's rectangle: sprites drawn plain, sliced, tiled or filled, or plain colour.

#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// An image graphic. Sliced keeps the sprite's borders at their size and stretches the middle;
// tiled repeats the sprite at its own size from the bottom-left; filled shows the part given by
// `fillAmount`, from `fillOrigin` (horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top;
// radial: 0 bottom, 1 right, 2 top, 3 left). Without a sprite it fills its rectangle with colour.
class Image : public Graphic {
public:
    SpriteName sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Shifts a tiled image's tiles left and down by fractions of the sprite; moving it scrolls an
    // endless strip.
    glm::vec2 tileOffset{0};

    static void Describe(Fields<Image>& fields);

    void SetSprite(std::string name);
    void SetFillAmount(float amount);
    // The sprite drawn, or null for plain colour (and for an unknown name, logged once).
    const Sprite* GetSprite() const;
    // Has the workers rasterise the sprites of the images showing under `root` that are not yet
    // rasterised, so that the frame that first draws them finds them made.
    static void PrepareShowing(const Object& root);

    void Populate(DrawList& list, float alpha) override;
    // The triangles this image draws, in canvas units; a silhouette is the sprite's shape in white.
    Mesh BuildMesh(Color32 tint, bool silhouette = false) const;

private:
    Rect DrawnRect(const Sprite* drawn) const;

    mutable const Sprite* resolved_ = nullptr;
    mutable std::string resolvedName_;
    mutable uint32_t resolvedGeneration_ = 0;
};

}  // namespace engine

ENGINE_ENUM(engine::ImageType, "simple", "sliced", "tiled", "filled");
ENGINE_ENUM(engine::FillMethod, "horizontal", "vertical", "radial360");
