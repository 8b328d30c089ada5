#pragma once
// Packs rectangles of pixels into a few large textures.

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "DrawList.h"

namespace engine {

// Shelf packing into square pages; a picture larger than a page gets a texture of its own.
// Pictures keep a transparent gutter so that neighbours never bleed into each other.
class Atlas {
public:
    struct Placement {
        TextureId texture = 0;
        glm::ivec2 origin{0};  // top-left pixel of the picture in its texture
        glm::ivec2 textureSize{0};
    };

    explicit Atlas(int pageSize = kDefaultPageSize) : pageSize_(pageSize) {}
    ~Atlas() { Clear(); }
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Copies straight-alpha RGBA pixels of the given size in and says where they went.
    Placement Add(glm::ivec2 size, std::span<const uint8_t> rgba);
    // Frees every page.
    void Clear();
    size_t PageCount() const { return pages_.size(); }

    static constexpr int kDefaultPageSize = 2048;
    static constexpr int kGutter = 2;

private:
    struct Page {
        TextureId texture = 0;
        int shelfTop = 0, shelfHeight = 0, cursorX = 0;
    };
    bool Fit(Page& page, glm::ivec2 padded, glm::ivec2& origin) const;

    int pageSize_;
    std::vector<Page> pages_;
    std::vector<TextureId> singles_;
};

}  // namespace engine
