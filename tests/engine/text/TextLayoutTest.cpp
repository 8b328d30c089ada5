/*
 * Lays out and rasterises text with the source tree's assets and checks size, line breaks,
 * alignment, direction, outline and pixels. A test builds a TextLayout from a string, a TextStyle
 * and a box, reads the result from Measure, and calls Rasterize where pixels matter. A box side of
 * zero sets no limit on that side. Expected sizes and line counts rest on the widths of the
 * glyphs, so a change of font can alter them. The last test also loads the terms and paints a
 * sample picture.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/TextLayout.h"

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { Assets::SetRoot(GRILLMONT_SOURCE_DIR "/assets"); }

    // The minimum of 22 is the floor that the fitting tests below expect by number, so the two
    // must change together.
    static TextStyle Style(float size = 36, TextAlign align = TextAlign::Center) {
        TextStyle style;
        style.fontSize = size;
        style.minFontSize = 22;
        style.align = align;
        return style;
    }
};

// Blends straight-alpha pixels over an opaque cream picture.
void Blend(std::vector<uint32_t>& picture, int pictureWidth, const TextPixels& pixels, int left, int top) {
    // Nothing is clipped here: left and top must keep the whole raster inside the picture, which
    // the caller sees to by clamping.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            // Widening to size_t before multiplying keeps the index from overflowing int. The
            // bytes of a pixel lie in the order red, green, blue, alpha, while a picture word
            // holds alpha in its top byte and blue in its lowest.
            const uint8_t* p = &pixels.rgba[(static_cast<size_t>(y) * pixels.width + x) * 4];
            uint32_t& out = picture[static_cast<size_t>(top + y) * pictureWidth + left + x];
            // Mixes one channel by the pixel's alpha, with 127 added to round the division. For
            // example 200 at alpha 128 over 100 gives (25600 + 12700 + 127) / 255 = 150.
            auto mix = [&](int shift, uint8_t value) {
                const uint32_t under = (out >> shift) & 0xFF;
                return ((value * p[3] + under * (255 - p[3]) + 127) / 255) << shift;
            };
            // The result stays opaque, so straight and premultiplied alpha are the same and cairo
            // can take the words as they are.
            out = 0xFF000000u | mix(16, p[0]) | mix(8, p[1]) | mix(0, p[2]);
        }
}

// Looks for one fully opaque pixel whose channels each differ by at most 2 from the colour.
// Requiring full alpha leaves out the soft edges of the glyphs.
bool HasColour(const TextPixels& pixels, Color32 colour) {
    for (size_t i = 0; i + 3 < pixels.rgba.size(); i += 4)
        if (pixels.rgba[i + 3] == 255 && std::abs(pixels.rgba[i] - colour.r) < 3 &&
            std::abs(pixels.rgba[i + 1] - colour.g) < 3 && std::abs(pixels.rgba[i + 2] - colour.b) < 3)
            return true;
    return false;
}

// The sum of the coverage of every pixel: how much ink a text lays down.
long Ink(const TextPixels& pixels) {
    long ink = 0;
    // Byte 3 is the alpha of the first pixel, and steps of four visit the other alphas.
    for (size_t i = 3; i < pixels.rgba.size(); i += 4) ink += pixels.rgba[i];
    return ink;
}

}  // namespace

TEST_F(TextLayoutTest, ThinFacesAskedHeavierThanBoldAreThickened) {
    // The unbounded box keeps both weights at size 40, so a difference in ink comes from the
    // weight and not from shrinking. The check below asks for over a tenth more ink, not just a
    // few stray pixels.
    auto inkOf = [&](const char* text, TextWeight weight) {
        TextStyle style = Style(40);
        style.weight = weight;
        Rect covered;
        return Ink(TextLayout(text, style, {0, 0}).Rasterize(1, covered));
    };
    // The Cyrillic face has nothing heavier than Bold, the Korean one a single face: only the
    // stroke makes them heavier.
    for (const char* text : {"Русский", "한국어"})
        EXPECT_GT(inkOf(text, TextWeight::ExtraBold), inkOf(text, TextWeight::Bold) * 1.1) << text;
}

TEST_F(TextLayoutTest, FitsByWrappingThenShrinkingTheLargestSizeThatFits) {
    struct Case {
        const char* what;
        const char* text;
        glm::vec2 box;
        bool wrap, shrink;
        float size;  // expected size; 0 for "shrunk, between the minimum and the full size"
        size_t lines;
        bool fits;
    };
    // The cases cover the order of remedies: keep the size, wrap at words, shrink, and at the
    // minimum give up with fits false. With wrapping and shrinking both off, the size stays and
    // the text may overflow.
    const Case cases[] = {
        {"short text keeps its size", "Music", {400, 100}, true, true, 36, 1, true},
        {"unbounded box never shrinks", "A long line of text that needs no box", {0, 0}, true, true, 36, 1, true},
        {"long text wraps at words",
         "No internet connection. Please try again later.",
         {300, 400},
         true,
         true,
         36,
         4,
         true},
        {"a word too wide shrinks rather than break", "Einstellungen", {220, 100}, true, true, 0, 1, true},
        {"one line too wide shrinks", "Keine Internetverbindung", {330, 60}, false, true, 0, 1, true},
        {"too long even at the minimum stays there", "Keine Internetverbindung", {100, 40}, false, true, 22, 1, false},
        {"no shrinking keeps the size", "Einstellungen", {150, 60}, false, false, 36, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextStyle style = Style();
        style.wrap = c.wrap;
        style.shrinkToFit = c.shrink;
        TextLayout layout(c.text, style, c.box);
        const TextMeasure& m = layout.Measure();
        // Zero marks a size that depends on the font, so it is checked by its bounds and by trying
        // the next size up instead of by value.
        if (c.size > 0) {
            EXPECT_FLOAT_EQ(m.fontSize, c.size);
        } else {
            EXPECT_LT(m.fontSize, 36);
            EXPECT_GT(m.fontSize, 22);
            // The next size up would not have fitted without breaking a word: the search found the largest.
            style.fontSize = m.fontSize + 1;
            // Without shrinking, the layout keeps the size it is given. If the search settled on
            // 30, this one shows what happens at 31.
            style.shrinkToFit = false;
            TextLayout bigger(c.text, style, c.box);
            // A larger size may still fit by splitting the word over more lines, as a box 100 high
            // has room for that. This counts as not fitting, hence the check on the number of
            // lines.
            EXPECT_TRUE(!bigger.Measure().fits || bigger.Measure().lines.size() > c.lines);
        }
        EXPECT_EQ(m.lines.size(), c.lines);
        EXPECT_EQ(m.fits, c.fits);
        if (c.fits) {
            // A side of zero is unbounded and has nothing to compare. The hundredth allows for
            // rounding in the measured extent.
            EXPECT_TRUE(c.box.x <= 0 || m.extent.x <= c.box.x + 0.01f);
            EXPECT_TRUE(c.box.y <= 0 || m.extent.y <= c.box.y + 0.01f);
        }
    }
}

TEST_F(TextLayoutTest, WrapsAtWordsAndKeepsExplicitBreaks) {
    TextLayout layout("Music and sound\nLanguage", Style(36), {220, 0});
    // Neither the space where a line wraps nor the newline itself is kept in the lines.
    EXPECT_EQ(layout.Measure().lines, (std::vector<std::string>{"Music and", "sound", "Language"}));
    // Korean words stay whole although its syllables allow a break between any two.
    TextStyle korean = Style(36);
    korean.language = "ko";
    TextLayout words("다시 시도해 주세요", korean, {130, 0});
    EXPECT_EQ(words.Measure().lines, (std::vector<std::string>{"다시", "시도해", "주세요"}));
    // Japanese marked with zero-width spaces between its phrases breaks only there, where unmarked
    // it would fill the first line and split the next word.
    TextStyle japanese = Style(36);
    japanese.language = "ja";
    TextLayout phrases("まだ\u200Bギフトは\u200Bありません。", japanese, {260, 0});
    std::vector<std::string> seen;
    for (std::string line : phrases.Measure().lines) {
        // The lines may carry invisible marks: U+2060 forbids a break and U+200B allows one. They
        // are erased from the copy, so the comparison sees the visible text alone.
        for (const std::string mark : {"\u2060", "\u200B"})
            for (size_t at; (at = line.find(mark)) != std::string::npos;) line.erase(at, mark.size());
        seen.push_back(line);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"まだギフトは", "ありません。"}));
    TextLayout unmarked("まだギフトはありません。", japanese, {260, 0});
    EXPECT_NE(unmarked.Measure().lines.front(), "まだギフトは");
}

TEST_F(TextLayoutTest, BreaksInsideAWordOnlyWhenNothingElseFits) {
    TextStyle style = Style(36);
    TextLayout layout("Internetverbindung", style, {120, 200});
    // Shrinking comes first: the word is split once the size has reached the minimum. It contains
    // no space, so more than one line proves the split.
    EXPECT_FLOAT_EQ(layout.Measure().fontSize, 22);
    EXPECT_GT(layout.Measure().lines.size(), 1u);
    EXPECT_LE(layout.Measure().extent.x, 120.01f);
}

TEST_F(TextLayoutTest, AlignsTheBlockInTheBoxAndMirrorsForRightToLeft) {
    const glm::vec2 box{600, 200};
    struct Case {
        const char* text;
        TextAlign align;
        int horizontal, vertical;  // expected side: -1 start (left/top), 0 centre, 1 end
        bool rightToLeft;
    };
    // Left and right mean start and end here, so Arabic text set Left lands on the right and
    // TopRight on the left. Digits have no direction of their own, so 123 stays on the left.
    const Case cases[] = {
        {"Music", TextAlign::TopLeft, -1, -1, false},    {"Music", TextAlign::Center, 0, 0, false},
        {"Music", TextAlign::BottomRight, 1, 1, false},  {"الموسيقى", TextAlign::Left, 1, 0, true},
        {"الموسيقى", TextAlign::TopRight, -1, -1, true}, {"123", TextAlign::Left, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(static_cast<int>(c.align)));
        TextLayout layout(c.text, Style(36, c.align), box);
        const TextMeasure& m = layout.Measure();
        EXPECT_EQ(m.rightToLeft, c.rightToLeft);
        // Turns the side -1, 0 or 1 into 0, half or all of the free space. A block 200 wide in the
        // box of 600 would start at 0, 200 or 400.
        const glm::vec2 expected((box.x - m.extent.x) * (c.horizontal + 1) * 0.5f,
                                 (box.y - m.extent.y) * (c.vertical + 1) * 0.5f);
        EXPECT_NEAR(m.block.min.x, expected.x, 0.01f);
        EXPECT_NEAR(m.block.min.y, expected.y, 0.01f);
    }
}

TEST_F(TextLayoutTest, NeutralTextKeepsItsOwnDirectionAndArabicIsRightToLeftInAnyLanguage) {
    TextStyle style = Style();
    // This asks for right-to-left, yet the characters have the last word: text without
    // right-to-left letters or marks stays left-to-right, and Right then means the right edge at
    // 400.
    style.rightToLeft = true;
    // A number set right, beside its coin, stays there in an Arabic screen.
    style.align = TextAlign::Right;
    for (const char* number : {"123", "+5", "12:30"}) {
        SCOPED_TRACE(number);
        TextLayout layout(number, style, {400, 100});
        EXPECT_FALSE(layout.Measure().rightToLeft);
        EXPECT_NEAR(layout.Measure().block.max.x, 400, 0.01f);
    }
    EXPECT_FALSE(TextLayout("Level 3", style, {400, 100}).Measure().rightToLeft);
    // U+200F is an invisible character with right-to-left direction; put first, it turns the same
    // words around.
    EXPECT_TRUE(TextLayout("\u200F"
                           "Level 3",
                           style, {400, 100})
                    .Measure()
                    .rightToLeft);
    // The default style does not ask for right-to-left here; the Arabic letters are enough.
    EXPECT_TRUE(TextLayout("المستوى 3", Style(), {400, 100}).Measure().rightToLeft);
}

TEST_F(TextLayoutTest, MalformedTextIsRepairedAndReported) {
    Log::ResetCounts();
    TextStyle style = Style();
    style.fontSize = 0;  // sizes below one are raised to one
    // Byte C3 opens a two-byte UTF-8 sequence, but a space follows. The stray byte alone becomes
    // U+FFFD, and the space is kept.
    TextLayout layout("Caf\xC3 ok", style, {400, 100});
    EXPECT_EQ(layout.Measure().lines, (std::vector<std::string>{"Caf\uFFFD ok"}));
    EXPECT_FLOAT_EQ(layout.Measure().fontSize, 1);
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(TextLayoutTest, OutlineDrawsUnderTheFillAndShrinksWithTheText) {
    TextStyle style = Style(40);
    style.outlineWidth = 8;
    Rect covered;
    TextPixels outlined = TextLayout("OK", style, {0, 0}).Rasterize(1, covered);
    // The style sets neither colour, so the white fill and the dark outline both come from
    // TextStyle's defaults.
    EXPECT_TRUE(HasColour(outlined, {255, 255, 255, 255}));
    EXPECT_TRUE(HasColour(outlined, {0x4A, 0x24, 0x18, 255}));
    style.outlineWidth = 0;
    TextPixels plain = TextLayout("OK", style, {0, 0}).Rasterize(1, covered);
    EXPECT_FALSE(HasColour(plain, {0x4A, 0x24, 0x18, 255}));
    // The outline reaches beyond the glyphs, so the raster has to be wider with it.
    EXPECT_LT(plain.width, outlined.width);
}

TEST_F(TextLayoutTest, RasterFollowsTheScaleWhileTheLayoutStaysTheSame) {
    TextLayout layout("Settings", Style(36), {300, 80});
    Rect at1, at2;
    TextPixels small = layout.Rasterize(1, at1);
    // The margin does not grow with the scale, so only the inner part is multiplied: a raster 104
    // wide at scale 1 should be about (104 - 4) * 2.5 + 4 = 254 here.
    TextPixels large = layout.Rasterize(2.5f, at2);
    // Both keep a margin of two pixels for antialiasing.
    EXPECT_NEAR(large.width, (small.width - 4) * 2.5f + 4, 3);
    // The covered rectangles are in layout units and not in pixels, so their centres agree at both
    // scales.
    EXPECT_NEAR(at1.Center().x, at2.Center().x, 1);
    EXPECT_NEAR(at1.Center().y, at2.Center().y, 1);
    // The picture covers the laid-out block.
    EXPECT_LE(at2.min.x, layout.Measure().block.min.x);
    EXPECT_GE(at2.max.x, layout.Measure().block.max.x);
}

// One sentence and the language names in every language, drawn in the house style; the picture
// is left in the temporary folder to be looked at.
TEST_F(TextLayoutTest, EveryLanguageDrawsWithRealGlyphs) {
    Localization::Clear();
    Localization::LoadTerms();
    constexpr int kWidth = 1000, kRow = 130;
    const glm::vec2 box{960, 120};
    // Nine rows: one for each of the eight languages and one for the line of their names. Another
    // language needs another row here, in the clamp below and in the height given to cairo.
    std::vector<uint32_t> picture(static_cast<size_t>(kWidth) * kRow * 9, 0xFFFFF3D9u);
    int row = 0;
    auto draw = [&](const std::string& text, const Language& language) {
        TextStyle style = Style(40);
        style.weight = TextWeight::ExtraBold;
        style.outlineWidth = 8;
        style.language = std::string(language.code);
        style.rightToLeft = language.rightToLeft;
        TextLayout layout(text, style, box);
        SCOPED_TRACE(text);
        EXPECT_EQ(layout.Measure().unknownGlyphs, 0);
        EXPECT_TRUE(layout.Measure().fits);
        EXPECT_EQ(layout.Measure().rightToLeft, language.rightToLeft);
        Rect covered;
        TextPixels pixels = layout.Rasterize(1, covered);
        // The margins centre the box in its row: (1000 - 960) / 2 = 20 across and (130 - 120) / 2
        // = 5 down. The clamp keeps outlines inside the picture and requires a raster no larger
        // than the picture.
        const int left = std::clamp(20 + static_cast<int>(covered.min.x), 0, kWidth - pixels.width);
        const int top = std::clamp(row * kRow + 5 + static_cast<int>(covered.min.y), 0, kRow * 9 - pixels.height);
        Blend(picture, kWidth, pixels, left, top);
        ++row;
    };
    for (const Language& language : Localization::Languages())
        draw(Localization::Translate("Common/NoConnection", language.code), language);
    std::string names;
    for (const Language& language : Localization::Languages()) names += std::string(language.nativeName) + "  ";
    // The names mix scripts of both directions; the row must still come out in the direction of
    // the first language.
    draw(names, Localization::Languages()[0]);

    const auto path = std::filesystem::temp_directory_path() / "grillmont-text-languages.png";
    // cairo draws on the vector's own memory without copying it, so the picture must outlive the
    // surface. A row is 1000 pixels of four bytes, which gives the stride.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.data()),
                                                                   CAIRO_FORMAT_ARGB32, kWidth, kRow * 9, kWidth * 4);
    EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    // The fixture has no TearDown, so the terms loaded here are dropped by hand.
    Localization::Clear();
}
