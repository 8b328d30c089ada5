#include "TextLayout.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <fribidi.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/text/Fonts.h"

namespace engine {

namespace {

constexpr int kMaxTextureSide = 4096;  // a side every renderer accepts
constexpr float kEdgePixels = 2;       // room for antialiasing around the ink
constexpr float kFitSlack = 0.01f;     // rounding in Pango's units must not fail a fit
constexpr float kShrinkStep = 1;
constexpr float kSmallestSize = 1;  // below it the shaper has no glyphs to give
// The Cyrillic face stops at Bold and the Korean one, at its heaviest, still draws thinner than the
// Latin: asked for heavier than Bold, their runs are thickened by a stroke of their own colour this
// part of the font size wide, so that Russian and Korean stand as heavy as the Latin beside them.
constexpr float kThinFaceStroke = 0.05f;

struct GObjectDeleter {
    void operator()(void* object) const {
        if (object) g_object_unref(object);
    }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

bool IsFontFile(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".otf" || extension == ".ttf" || extension == ".woff2" || extension == ".woff";
}

// A font map that knows the shipped fonts and nothing of the system's configuration.
class PrivateFonts {
public:
    static PangoFontMap* Map() {
        static PrivateFonts fonts;
        if (!fonts.map_ || fonts.generation_ != Fonts::Generation()) fonts.Load();
        return fonts.map_;
    }

private:
    void Load() {
        generation_ = Fonts::Generation();
        FcConfig* config = FcConfigCreate();
        const std::string folder = Fonts::Folder();
        int added = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (!IsFontFile(entry.path())) continue;
            if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(entry.path().c_str())))
                ++added;
            else
                Log::Error("Fonts: cannot read {}", entry.path().string());
        }
        if (added == 0) Log::Error("Fonts: no font files in {}", folder);
        // A replaced map stays alive: layouts made with it may still exist, and fontconfig frees
        // its patterns only with it. Folders change in tests alone.
        map_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_), config);  // takes its own reference
        FcConfigDestroy(config);
    }

    PangoFontMap* map_ = nullptr;  // lives for the whole run
    int generation_ = -1;
};

// Which family draws a run of one script; neutral runs take the language's own.
std::string_view FamilyForScript(PangoScript script, std::string_view languageFamily) {
    switch (script) {
        case PANGO_SCRIPT_CYRILLIC: return Fonts::kCyrillic;
        case PANGO_SCRIPT_HANGUL: return Fonts::kKorean;
        case PANGO_SCRIPT_ARABIC: return Fonts::kArabic;
        case PANGO_SCRIPT_HAN:
        case PANGO_SCRIPT_HIRAGANA:
        case PANGO_SCRIPT_KATAKANA: return Fonts::kLatin;
        default: return languageFamily;
    }
}

// Korean breaks lines between words, not between syllables as other scripts of its class do.
void KeepWordsWhole(PangoAttrList* attributes, const std::string& text, size_t start, size_t end) {
    while (start < end) {
        const size_t space = std::min(end, text.find(' ', start));
        if (space > start) {
            PangoAttribute* attribute = pango_attr_allow_breaks_new(FALSE);
            attribute->start_index = static_cast<guint>(start);
            attribute->end_index = static_cast<guint>(space);
            pango_attr_list_insert(attributes, attribute);
        }
        start = space + 1;
    }
}

// Font families per script run, so that a Russian word in an English text gets the Cyrillic face.
PangoAttrList* ScriptFonts(const std::string& text, std::string_view languageFamily) {
    PangoAttrList* attributes = pango_attr_list_new();
    PangoScriptIter* runs = pango_script_iter_new(text.c_str(), static_cast<int>(text.size()));
    do {
        const char* start = nullptr;
        const char* end = nullptr;
        PangoScript script = PANGO_SCRIPT_COMMON;
        pango_script_iter_get_range(runs, &start, &end, &script);
        if (script == PANGO_SCRIPT_HANGUL)
            KeepWordsWhole(attributes, text, static_cast<size_t>(start - text.c_str()),
                           static_cast<size_t>(end - text.c_str()));
        const std::string_view family = FamilyForScript(script, languageFamily);
        if (family == languageFamily) continue;
        PangoAttribute* attribute = pango_attr_family_new(Fonts::WithFallbacks(family).c_str());
        attribute->start_index = static_cast<guint>(start - text.c_str());
        attribute->end_index = static_cast<guint>(end - text.c_str());
        pango_attr_list_insert(attributes, attribute);
    } while (pango_script_iter_next(runs));
    pango_script_iter_free(runs);
    return attributes;
}

PangoWeight WeightOf(TextWeight weight) {
    switch (weight) {
        case TextWeight::Regular: return PANGO_WEIGHT_NORMAL;
        case TextWeight::Bold: return PANGO_WEIGHT_BOLD;
        case TextWeight::ExtraBold: return PANGO_WEIGHT_ULTRABOLD;
        case TextWeight::Black: return PANGO_WEIGHT_HEAVY;
    }
    return PANGO_WEIGHT_NORMAL;
}

// A word longer than the line is mostly an id, a code or an address, which a hyphen would misquote:
// it breaks between characters without one.
void BreakWithoutHyphens(PangoLayout* layout) {
    PangoAttrList* attributes = pango_layout_get_attributes(layout);
    PangoAttrList* copy = attributes ? pango_attr_list_copy(attributes) : pango_attr_list_new();
    pango_attr_list_insert(copy, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout, copy);
    pango_attr_list_unref(copy);
}

// Whether a letter of a left-to-right or right-to-left script, or a mark of one, is in the text.
bool HasStrongDirection(const std::string& text) {
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        if (FRIBIDI_IS_LETTER(fribidi_get_bidi_type(g_utf8_get_char(at)))) return true;
    return false;
}

bool HeavierThanBold(TextWeight weight) {
    return weight == TextWeight::ExtraBold || weight == TextWeight::Black;
}

bool IsThinFace(std::string_view family) {
    return family == Fonts::kCyrillic || family == Fonts::kKorean;
}

// Adds to the path the runs drawn by a thin face; false when there are none.
bool PathThinRuns(cairo_t* cairo, PangoLayout* layout) {
    bool any = false;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        if (!run) continue;  // a line's end
        PangoFontDescription* description = pango_font_describe(run->item->analysis.font);
        const char* family = pango_font_description_get_family(description);
        const bool thin = family && IsThinFace(family);
        pango_font_description_free(description);
        if (!thin) continue;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(iter, nullptr, &logical);
        const double baseline = pango_layout_iter_get_baseline(iter);
        cairo_move_to(cairo, logical.x / static_cast<double>(PANGO_SCALE), baseline / PANGO_SCALE);
        pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
        any = true;
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    return any;
}

// The horizontal part of an alignment: -1 start, 0 centre, 1 end; and the vertical: -1 top.
int Horizontal(TextAlign align) {
    const int column = static_cast<int>(align) % 3;
    return column - 1;
}
int Vertical(TextAlign align) {
    const int row = static_cast<int>(align) / 3;
    return row - 1;
}

PangoAlignment PangoAlignmentOf(TextAlign align) {
    switch (Horizontal(align)) {
        case -1: return PANGO_ALIGN_LEFT;
        case 1: return PANGO_ALIGN_RIGHT;
        default: return PANGO_ALIGN_CENTER;
    }
}

Rect ToRect(const PangoRectangle& r) {
    const float unit = 1.0f / PANGO_SCALE;
    return {{r.x * unit, r.y * unit}, {(r.x + r.width) * unit, (r.y + r.height) * unit}};
}

// Where a block of `size` goes along one side of `room`; -1 start, 0 centre, 1 end. With no room
// the block hangs from that point: centred on it, or ending at it.
float Offset(float room, float size, int side) {
    return (std::max(room, 0.0f) - size) * (static_cast<float>(side) + 1) * 0.5f;
}

uint8_t Unpremultiply(uint32_t channel, uint32_t alpha) {
    return static_cast<uint8_t>(alpha == 0 ? 0 : std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

TextPixels ReadPixels(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    TextPixels pixels;
    pixels.width = cairo_image_surface_get_width(surface);
    pixels.height = cairo_image_surface_get_height(surface);
    pixels.rgba.resize(static_cast<size_t>(pixels.width) * pixels.height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    uint8_t* out = pixels.rgba.data();
    for (int y = 0; y < pixels.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < pixels.width; ++x) {
            const uint32_t pixel = row[x];
            const uint32_t alpha = pixel >> 24;
            *out++ = Unpremultiply((pixel >> 16) & 0xFF, alpha);
            *out++ = Unpremultiply((pixel >> 8) & 0xFF, alpha);
            *out++ = Unpremultiply(pixel & 0xFF, alpha);
            *out++ = static_cast<uint8_t>(alpha);
        }
    }
    return pixels;
}

// Japanese breaks between any two characters unless told otherwise: a text that marks where its
// lines may break with zero-width spaces (between the phrases) breaks only there, each phrase held
// together by word joiners.
std::string HoldPhrases(const std::string& text) {
    constexpr gunichar kBreak = 0x200B, kJoiner = 0x2060;
    if (!g_utf8_strchr(text.c_str(), -1, kBreak)) return text;
    const auto apart = [](gunichar c) { return c == kBreak || c == '\n'; };
    char joiner[6];
    const std::string glue(joiner, g_unichar_to_utf8(kJoiner, joiner));
    std::string held;
    for (const char* at = text.c_str(); *at;) {
        const char* next = g_utf8_next_char(at);
        held.append(at, next);
        if (*next && !apart(g_utf8_get_char(at)) && !apart(g_utf8_get_char(next))) held += glue;
        at = next;
    }
    return held;
}

}  // namespace

// The Pango side of a layout, and where its origin sits in the box.
struct TextLayout::Shaped {
    GObjectPtr<PangoContext> context;
    GObjectPtr<PangoLayout> layout;
    PangoFontDescription* font = nullptr;
    glm::vec2 origin{0};
    float outline = 0;  // stroke width at the fitted size

    ~Shaped() {
        if (font) pango_font_description_free(font);
    }

    // Lays the text out at a size; true when it fits the room (a side of 0 always fits).
    bool LayOut(float size, glm::vec2 room, bool wrap, PangoWrapMode mode) {
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font);
        pango_layout_set_wrap(layout.get(), mode);
        pango_layout_set_width(layout.get(), wrap && room.x > 0 ? static_cast<int>(room.x * PANGO_SCALE) : -1);
        PangoRectangle logical;
        pango_layout_get_extents(layout.get(), nullptr, &logical);
        const glm::vec2 extent = ToRect(logical).Size();
        return (room.x <= 0 || extent.x <= room.x + kFitSlack) && (room.y <= 0 || extent.y <= room.y + kFitSlack);
    }
};

// The text itself, or a copy with each malformed byte sequence replaced and an error logged.
std::string ValidText(const std::string& text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
    gchar* repaired = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string valid(repaired);
    g_free(repaired);
    Log::Error("Text: \"{}\" is not UTF-8", valid);
    return valid;
}

TextLayout::TextLayout(const std::string& source, const TextStyle& style, glm::vec2 box)
    : shaped_(std::make_unique<Shaped>()), style_(style), box_(box) {
    const std::string text = HoldPhrases(ValidText(source));
    style_.fontSize = std::max(style_.fontSize, kSmallestSize);
    style_.minFontSize = std::max(style_.minFontSize, kSmallestSize);
    Shaped& s = *shaped_;
    s.context.reset(pango_font_map_create_context(PrivateFonts::Map()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(s.context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(s.context.get(), FALSE);
    pango_context_set_language(s.context.get(), pango_language_from_string(style.language.c_str()));
    // A text of no strong direction ("+5", "12:30") keeps its own order and its own alignment: the
    // screens are not mirrored, and a number stays by the icon it was set beside.
    neutral_ = !HasStrongDirection(text);
    const bool rightToLeftBase = style.rightToLeft && !neutral_;
    pango_context_set_base_dir(s.context.get(), rightToLeftBase ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);

    s.layout.reset(pango_layout_new(s.context.get()));
    const std::string_view family = style.family.empty() ? Fonts::ForLanguage(style.language) : style.family;
    s.font = pango_font_description_new();
    pango_font_description_set_family(s.font, Fonts::WithFallbacks(family).c_str());
    pango_font_description_set_weight(s.font, WeightOf(style_.weight));
    pango_layout_set_text(s.layout.get(), text.c_str(), static_cast<int>(text.size()));
    PangoAttrList* attributes = ScriptFonts(text, family);
    pango_layout_set_attributes(s.layout.get(), attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_alignment(s.layout.get(), PangoAlignmentOf(style.align));

    Fit();
    Place();
}

TextLayout::~TextLayout() = default;

// The largest size from fontSize down to minFontSize that fits; words break inside only when
// nothing else fits at the smallest size.
void TextLayout::Fit() {
    Shaped& s = *shaped_;
    const float ratio = style_.fontSize > 0 ? style_.outlineWidth / style_.fontSize : 0;
    auto roomAt = [&](float size) {
        const glm::vec2 room = box_ - glm::vec2(ratio * size);
        return glm::vec2(box_.x > 0 ? std::max(room.x, 1.0f) : 0, box_.y > 0 ? std::max(room.y, 1.0f) : 0);
    };
    auto fits = [&](float size) { return s.LayOut(size, roomAt(size), style_.wrap, PANGO_WRAP_WORD); };

    float size = style_.fontSize;
    bool fitted = fits(size);
    const float smallest = std::min(style_.minFontSize, style_.fontSize);
    if (!fitted && style_.shrinkToFit && smallest < size) {
        // Sizes fontSize - k * step, down to the smallest; search for the largest that fits.
        const int steps = static_cast<int>(std::ceil((size - smallest) / kShrinkStep));
        auto sizeAt = [&](int k) { return std::max(smallest, style_.fontSize - static_cast<float>(k) * kShrinkStep); };
        int low = 1, high = steps, best = -1;
        while (low <= high) {
            const int middle = (low + high) / 2;
            if (fits(sizeAt(middle))) {
                best = middle;
                high = middle - 1;
            } else {
                low = middle + 1;
            }
        }
        size = sizeAt(best < 0 ? steps : best);
        fitted = fits(size);
    }
    if (!fitted && style_.wrap) {
        BreakWithoutHyphens(s.layout.get());
        fitted = s.LayOut(size, roomAt(size), true, PANGO_WRAP_WORD_CHAR);
    }
    measure_.fontSize = size;
    measure_.fits = fitted;
    s.outline = ratio * size;
}

// Puts the block in the box by the alignment, mirrored for a right-to-left paragraph, and reads
// the lines.
void TextLayout::Place() {
    Shaped& s = *shaped_;
    PangoLayout* layout = s.layout.get();
    PangoLayoutLine* first = pango_layout_get_line_readonly(layout, 0);
    measure_.rightToLeft = !neutral_ && first && first->resolved_dir == PANGO_DIRECTION_RTL;
    measure_.unknownGlyphs = pango_layout_get_unknown_glyphs_count(layout);

    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const Rect extents = ToRect(logical);
    measure_.extent = extents.Size();
    int horizontal = Horizontal(style_.align);
    if (measure_.rightToLeft) horizontal = -horizontal;
    const glm::vec2 topLeft(Offset(box_.x, measure_.extent.x, horizontal),
                            Offset(box_.y, measure_.extent.y, Vertical(style_.align)));
    measure_.block = {topLeft, topLeft + measure_.extent};
    s.origin = topLeft - extents.min;

    const char* text = pango_layout_get_text(layout);
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        const auto* entry = static_cast<PangoLayoutLine*>(line->data);
        std::string_view part(text + entry->start_index, static_cast<size_t>(entry->length));
        while (!part.empty() && (part.back() == ' ' || part.back() == '\n')) part.remove_suffix(1);
        measure_.lines.emplace_back(part);
    }
}

TextPixels TextLayout::Rasterize(float scale, Rect& covered) const {
    const Shaped& s = *shaped_;
    PangoLayout* layout = s.layout.get();
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    Rect area = ToRect(logical);
    if (ink.width > 0 && ink.height > 0) {
        const Rect inked = ToRect(ink);
        area = {glm::min(area.min, inked.min), glm::max(area.max, inked.max)};
    }
    const float thickening = HeavierThanBold(style_.weight) ? kThinFaceStroke * measure_.fontSize : 0;
    const float margin = std::max(s.outline, thickening) * 0.5f + kEdgePixels / std::max(scale, 0.01f);
    area = {area.min + s.origin - margin, area.max + s.origin + margin};
    const glm::vec2 size = area.Size();
    const float longest = std::max(size.x, size.y) * scale;
    if (longest > kMaxTextureSide) scale *= kMaxTextureSide / longest;
    const int width = std::max(1, static_cast<int>(std::ceil(size.x * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(size.y * scale)));
    covered = {area.min, area.min + glm::vec2(width, height) / scale};

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, scale, scale);
    cairo_translate(cairo, s.origin.x - area.min.x, s.origin.y - area.min.y);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_layout_path(cairo, layout);
    if (s.outline > 0) {
        const Color& o = style_.outline;
        cairo_set_source_rgba(cairo, o.r, o.g, o.b, o.a);
        cairo_set_line_width(cairo, s.outline);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo);
    }
    const Color& f = style_.fill;
    cairo_set_source_rgba(cairo, f.r, f.g, f.b, f.a);
    cairo_fill(cairo);
    if (thickening > 0 && PathThinRuns(cairo, layout)) {
        cairo_set_line_width(cairo, thickening);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    cairo_destroy(cairo);
    TextPixels pixels = ReadPixels(surface);
    cairo_surface_destroy(surface);
    return pixels;
}

}  // namespace engine
