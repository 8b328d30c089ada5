/*
 * Places pictures on shelves, left to right and top to bottom, in square page textures. Add pads
 * each picture, asks Fit for a spot on the last page and opens a new page when there is none.
 * Placements stay usable until Clear destroys the textures.
 */
#include "Atlas.h"

#include "Textures.h"

namespace engine {

// With a gutter of 2, a 100x50 picture takes 104x54: the first lands at (2, 2), the next beside it
// at (106, 2). The shelf becomes as tall as its tallest picture.
bool Atlas::Fit(Page& page, glm::ivec2 padded, glm::ivec2& origin) const {
    if (page.cursorX + padded.x > pageSize_) {  // next shelf
        page.shelfTop += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfTop + padded.y > pageSize_ || padded.x > pageSize_) return false;
    origin = {page.cursorX + kGutter, page.shelfTop + kGutter};
    page.cursorX += padded.x;
    page.shelfHeight = std::max(page.shelfHeight, padded.y);
    return true;
}

Atlas::Placement Atlas::Add(glm::ivec2 size, std::span<const uint8_t> rgba) {
    const glm::ivec2 padded = size + 2 * kGutter;
    // On a 2048 page, 2044 pixels still fit and 2045 get their own texture, without a gutter.
    if (padded.x > pageSize_ || padded.y > pageSize_) {
        singles_.push_back(Textures::Create(size, rgba));
        return {singles_.back(), {0, 0}, size};
    }
    glm::ivec2 origin{0};
    // Only the last page still has room worth trying: earlier ones were full for a picture before.
    if (pages_.empty() || !Fit(pages_.back(), padded, origin)) {
        pages_.push_back({Textures::Create({pageSize_, pageSize_})});
        // Cannot fail: the page is empty and the size was checked above.
        Fit(pages_.back(), padded, origin);
    }
    Textures::Update(pages_.back().texture, origin, size, rgba);
    return {pages_.back().texture, origin, {pageSize_, pageSize_}};
}

void Atlas::Clear() {
    for (const Page& page : pages_) Textures::Destroy(page.texture);
    for (TextureId single : singles_) Textures::Destroy(single);
    pages_.clear();
    singles_.clear();
}

}  // namespace engine
