#pragma once
// Where text pixels become textures: the renderer plugs its texture registry in here.

#include <functional>

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace engine {

// The texture maker texts use. Until one is set, texts lay out but draw nothing.
class TextTextures {
public:
    using Create = std::function<TextureId(const TextPixels& pixels)>;
    using Release = std::function<void(TextureId texture)>;

    static void Set(Create create, Release release);
    static void Clear() { Set(nullptr, nullptr); }
    static bool Available();
    // 0 when no maker is set.
    static TextureId Make(const TextPixels& pixels);
    static void Free(TextureId texture);
};

}  // namespace engine
