#pragma once
// Where text pixels become textures: the renderer plugs its texture registry in here.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace engine {

// The texture maker texts use. Until one is set, texts lay out but draw nothing. Texts whose
// pixels would be alike share one texture; the textures no text uses any more are kept, up to a
// budget, for the next text like them (a screen made again), the longest unused going first.
class TextTextures {
public:
    using Create = std::function<TextureId(const TextPixels& pixels)>;
    using Release = std::function<void(TextureId texture)>;

    // A new maker also forgets the textures of the old one.
    static void Set(Create create, Release release);
    static void Clear() { Set(nullptr, nullptr); }
    static bool Available();
    // The texture for `key`, which names everything its pixels depend on: shared with the texts
    // of the same key, or drawn by `draw` (which also says what part of the box it covers). 0 when
    // no maker is set.
    static TextureId Share(const std::string& key, const std::function<TextPixels(Rect& covered)>& draw, Rect& covered);
    // One text less uses the texture.
    static void Free(TextureId texture);
    // How many bytes of pixels unused textures may keep; 0 (the default) frees them at once.
    static void SetKeptBytes(size_t bytes);
};

}  // namespace engine
