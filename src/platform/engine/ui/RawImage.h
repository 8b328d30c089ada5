#pragma once
// A picture that is not a sprite: a downloaded avatar, a rasterised texture.

#include "engine/ui/Graphic.h"

namespace engine {

// Draws a texture made through Textures (decoded pictures, for instance) over its rectangle;
// `uvRect` picks the part shown as x y width height from the top-left, 0 to 1.
class RawImage : public Graphic {
public:
    TextureId texture = 0;
    glm::vec4 uvRect{0, 0, 1, 1};
    bool preserveAspect = false;

    static void Describe(Fields<RawImage>& fields) {
        fields.Inherit<Graphic>();
        fields("uvRect", &RawImage::uvRect)("preserveAspect", &RawImage::preserveAspect);
    }

    void SetTexture(TextureId id) { texture = id; }
    void Populate(DrawList& list, float alpha) override;
};

}  // namespace engine
