#pragma once
// Shapes a text into a rectangle: fonts per script, wrapping, shrinking to fit, direction and
// alignment; then rasterises it at any scale.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/text/TextStyle.h"

namespace engine {

// Straight-alpha RGBA pixels, rows from the top.
struct TextPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// What a layout came to. Lengths are canvas units in the box's own frame: origin at its top-left
// corner, y down.
struct TextMeasure {
    float fontSize = 0;  // the size the text was laid out at, after shrinking
    bool fits = true;    // within the box at that size
    bool rightToLeft = false;
    glm::vec2 extent{0};  // the logical size of the laid-out block
    Rect block;           // where that block sits in the box
    std::vector<std::string> lines;
    int unknownGlyphs = 0;  // characters no shipped font can draw
};

// One text laid out in one box. The layout does not depend on the scale it is rasterised at, so a
// text fits the same way in every window.
class TextLayout {
public:
    // A box side of 0 leaves that side unbounded: no wrapping for width, no shrinking for either.
    TextLayout(const std::string& source, const TextStyle& style, glm::vec2 box);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    const TextMeasure& Measure() const { return measure_; }
    // The text drawn at `scale` pixels per canvas unit, and the part of the box it covers.
    TextPixels Rasterize(float scale, Rect& covered) const;

private:
    struct Shaped;
    void Fit();
    void Place();

    std::unique_ptr<Shaped> shaped_;
    TextStyle style_;
    glm::vec2 box_;
    bool neutral_ = false;  // no character of a strong direction
    TextMeasure measure_;
};

}  // namespace engine
