#include "Sprites.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>

#include "Atlas.h"
#include "Pictures.h"
#include "engine/assets/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Rasters are redone when the window's scale moves more than this factor away from theirs.
constexpr float kRescaleFactor = 1.15f;
// The probe document spans this far each way from the origin, so that every group measures.
constexpr double kProbeExtent = 8192;
constexpr int kBytesPerPixel = 4;
// rsvg's ink rectangle leaves out mitred corners and the like: the drawn box is looked for in the
// pixels, this far around it (in units, or a quarter of its size when that is more).
constexpr double kMeasureMargin = 16;
// Sprites whose search region has this many pixels are first measured in a frame along their ink
// rectangle's edge, from this far inside it.
constexpr long kFrameSearchPixels = 512L * 512;
constexpr double kFrameInset = 4;

// Sprites are rasterised ahead on at most this many workers.
constexpr unsigned kMostWorkers = 3;

struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Pixels a worker made ahead for a sprite, waiting for the game's thread to put them in the atlas.
struct Raster {
    float scale = 0;
    glm::ivec2 pixels{0};
    std::vector<uint8_t> rgba;
};

struct Entry {
    Sprite sprite;
    bool measured = false;
    bool unreadable = false;         // rsvg cannot read its probe document
    glm::vec2 probeOrigin{0};        // the top-left corner of the drawn box in the probe document
    std::optional<glm::vec2> pivot;  // declared in the file
    std::string where;               // "art/ui.svg:12"
    std::vector<size_t> pieces;      // the file's defs this sprite draws with, itself included
    std::string problem;             // found by a worker, to be logged on the game's thread
    std::optional<Raster> ahead;
    // The probe document opened for measuring, kept for the first raster, then let go.
    Handle handle;
    float inAtlasAt = 0;  // the scale of the raster the game's thread last put in the atlas
    bool queued = false;  // waiting for a worker; guarded by the workers' lock
    // Held while the entry is measured or rasterised, on whichever thread.
    std::unique_ptr<std::mutex> busy = std::make_unique<std::mutex>();
};

// One element of a defs block, as text, so that each sprite's probe document holds only what it
// draws with: documents stay small, and sprites of one file can be drawn on several threads.
struct Piece {
    size_t defs = 0;  // which of the file's defs blocks it came from
    std::string text;
};

struct ArtFile {
    std::string path;
    bool broken = false;
    std::string root;                   // the probe documents' opening svg tag
    std::vector<std::string> defsTags;  // the opening tag of each defs block
    std::vector<Piece> pieces;
    std::unordered_map<std::string, Entry> entries;
};

struct FrameKey {
    const Sprite* sprite;
    bool silhouette;
    bool operator<(const FrameKey& other) const {
        return sprite != other.sprite ? std::less<>()(sprite, other.sprite) : silhouette < other.silhouette;
    }
};

// Measures and rasterises queued sprites on worker threads. Only the entries' own fields are
// touched there, under their locks; files, frames and the atlas stay on the game's thread.
class Workers {
public:
    struct Job {
        const ArtFile* file = nullptr;
        Entry* entry = nullptr;
        std::string id;
        float scale = 0;
    };

    ~Workers() { Cancel(); }

    void Add(Job job) {
        {
            const std::scoped_lock lock(mutex_);
            if (job.entry->queued) return;
            job.entry->queued = true;
            queue_.push_back(std::move(job));
        }
        Start();
        wake_.notify_one();
    }

    void Wait() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
    }

    // Drops what is queued and waits for what is being done.
    void Cancel() {
        std::unique_lock lock(mutex_);
        for (Job& job : queue_) job.entry->queued = false;
        queue_.clear();
        idle_.wait(lock, [this] { return busy_ == 0; });
    }

private:
    void Start() {
        if (!threads_.empty()) return;
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1;
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](const std::stop_token& stop) { Run(stop); });
    }
    void Run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    int busy_ = 0;
    std::vector<std::jthread> threads_;  // last, so that they stop before the queue goes
};

struct State {
    std::map<std::string, ArtFile, std::less<>> files;
    std::map<FrameKey, SpriteFrame> frames;
    Atlas atlas;
    float scale = 0;
    uint32_t generation = 1;
    size_t rasterised = 0;
    Workers workers;  // last, so that they stop before the files go
};

State& Get() {
    static State state;
    return state;
}

int LineOf(std::string_view text, ptrdiff_t offset) {
    offset = std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// Reads "a b c ..." into floats; false when the count or a number is wrong.
template <size_t N>
bool ReadNumbers(std::string_view text, std::array<float, N>& out) {
    const auto words = text::SplitWords(text);
    if (words.size() != N) return false;
    for (size_t i = 0; i < N; ++i) {
        double value = 0;
        if (!text::ParseFloat(words[i], value)) return false;
        out[i] = static_cast<float>(value);
    }
    return true;
}

// Reads one sprite group's declared slices and pivot; a message when they are malformed.
std::optional<std::string> ReadGroup(pugi::xml_node group, const std::string& id, Entry& entry) {
    if (auto slice = group.attribute("data-slice")) {
        std::array<float, 4> ltrb{};
        if (!ReadNumbers(slice.value(), ltrb) || *std::min_element(ltrb.begin(), ltrb.end()) < 0)
            return fmt::format("data-slice of \"{}\" needs four insets \"left top right bottom\"", id);
        entry.sprite.border = {ltrb[0], ltrb[3], ltrb[2], ltrb[1]};
    }
    if (auto pivot = group.attribute("data-pivot")) {
        std::array<float, 2> xy{};
        if (!ReadNumbers(pivot.value(), xy)) return fmt::format("data-pivot of \"{}\" needs two numbers \"x y\"", id);
        entry.pivot = glm::vec2(xy[0], xy[1]);
    }
    return std::nullopt;
}

std::string Escaped(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// An element's opening tag with its attributes, less those named in `dropped`.
std::string OpeningTag(pugi::xml_node node, std::initializer_list<std::string_view> dropped = {}) {
    std::string tag = std::string("<") + node.name();
    for (pugi::xml_attribute attribute : node.attributes()) {
        if (std::find(dropped.begin(), dropped.end(), attribute.name()) != dropped.end()) continue;
        tag += fmt::format(" {}=\"{}\"", attribute.name(), Escaped(attribute.value()));
    }
    return tag + ">";
}

std::string Serialised(pugi::xml_node node) {
    struct Writer : pugi::xml_writer {
        std::string text;
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    } writer;
    node.print(writer, "", pugi::format_raw);
    return writer.text;
}

// The ids an element and its descendants refer to, by href="#id" or url(#id).
void References(pugi::xml_node node, std::set<std::string>& ids) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        const std::string_view name = attribute.name();
        if ((name == "href" || name == "xlink:href") && value.starts_with('#')) ids.emplace(value.substr(1));
        for (size_t at = value.find("url(#"); at != std::string_view::npos; at = value.find("url(#", at + 1)) {
            const size_t close = value.find(')', at);
            if (close != std::string_view::npos) ids.emplace(value.substr(at + 5, close - at - 5));
        }
    }
    for (pugi::xml_node child : node.children()) References(child, ids);
}

void IndexIds(pugi::xml_node node, size_t piece, std::unordered_map<std::string, size_t>& owners) {
    if (const char* id = node.attribute("id").value(); *id) owners.emplace(id, piece);
    for (pugi::xml_node child : node.children()) IndexIds(child, piece, owners);
}

// Splits the file's defs into pieces and gives each sprite the pieces it needs, following
// references from piece to piece.
void SplitDefs(pugi::xml_node root, ArtFile& file, const std::unordered_map<std::string, size_t>& groups) {
    std::unordered_map<std::string, size_t> owners;
    std::vector<std::set<std::string>> uses;
    std::set<size_t> everywhere;  // style sheets apply to whatever they select
    for (pugi::xml_node defs : root.children("defs")) {
        for (pugi::xml_node child : defs.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) == "style") everywhere.insert(file.pieces.size());
            IndexIds(child, file.pieces.size(), owners);
            uses.emplace_back();
            References(child, uses.back());
            file.pieces.push_back({file.defsTags.size(), Serialised(child)});
        }
        file.defsTags.push_back(OpeningTag(defs));
    }
    for (auto& [id, entry] : file.entries) {
        std::set<size_t> needed = everywhere;
        needed.insert(groups.at(id));
        std::vector<size_t> open(needed.begin(), needed.end());
        while (!open.empty()) {
            const size_t piece = open.back();
            open.pop_back();
            for (const std::string& used : uses[piece])
                if (auto owner = owners.find(used); owner != owners.end() && needed.insert(owner->second).second)
                    open.push_back(owner->second);
        }
        entry.pieces.assign(needed.begin(), needed.end());
    }
}

// The document rsvg measures and draws a sprite in: the defs it needs, on a canvas wide enough
// for any sprite, with a use of its group at the origin.
std::string ProbeDocument(const ArtFile& file, const std::string& id, const Entry& entry) {
    std::string text = file.root;
    size_t defs = file.defsTags.size();
    for (size_t piece : entry.pieces) {
        if (file.pieces[piece].defs != defs) {
            if (defs != file.defsTags.size()) text += "</defs>";
            defs = file.pieces[piece].defs;
            text += file.defsTags[defs];
        }
        text += file.pieces[piece].text;
    }
    if (defs != file.defsTags.size()) text += "</defs>";
    const std::string escaped = Escaped(id);
    return text + fmt::format("<use id=\"sprite-probe-{0}\" href=\"#{0}\"/></svg>", escaped);
}

// Reads the sprite groups of a file and splits it for measuring and rasterising.
void LoadArt(ArtFile& file, std::string_view name) {
    file.path = fmt::format("art/{}.svg", name);
    const std::optional<std::string> bytes = Assets::Read(file.path);
    if (!bytes) {
        file.broken = true;
        return;  // no such file: its sprites are simply unknown
    }
    auto fail = [&](ptrdiff_t offset, const std::string& message) {
        Log::Error("{}:{}: {}", Assets::Describe(file.path), LineOf(*bytes, offset), message);
        file.broken = true;
    };
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes->data(), bytes->size());
    if (!parsed) return fail(parsed.offset, parsed.description());
    pugi::xml_node root = document.child("svg");
    if (!root) return fail(0, "not an SVG file");
    std::unordered_map<std::string, size_t> groups;  // sprite id to its piece
    size_t piece = 0;
    for (pugi::xml_node defs : root.children("defs")) {
        for (pugi::xml_node child : defs.children()) {
            if (child.type() != pugi::node_element) continue;
            const size_t at = piece++;
            if (std::string_view(child.name()) != "g") continue;
            const std::string id = child.attribute("id").value();
            if (id.empty()) continue;
            Entry entry;
            entry.sprite.name = fmt::format("{}/{}", name, id);
            entry.where = fmt::format("{}:{}", file.path, LineOf(*bytes, child.offset_debug()));
            if (auto problem = ReadGroup(child, id, entry)) return fail(child.offset_debug(), *problem);
            file.entries.emplace(id, std::move(entry));
            groups.emplace(id, at);
        }
    }
    const std::string extent = text::FormatFloat(kProbeExtent);
    const std::string half = text::FormatFloat(-kProbeExtent / 2);
    file.root = OpeningTag(root, {"width", "height", "viewBox"});
    file.root.insert(file.root.size() - 1,
                     fmt::format(" width=\"{0}\" height=\"{0}\" viewBox=\"{1} {1} {0} {0}\"", extent, half));
    SplitDefs(root, file, groups);
}

// A sprite's probe document opened by rsvg; null, with the reason kept in the entry, when rsvg
// cannot read it. The entry's lock is held.
Handle OpenProbe(const ArtFile& file, const std::string& id, Entry& entry) {
    if (entry.unreadable) return nullptr;
    const std::string document = ProbeDocument(file, id, entry);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (!handle) {
        entry.problem = fmt::format("{}: {}", file.path, error ? error->message : "unreadable SVG");
        entry.unreadable = true;
    }
    g_clear_error(&error);
    return handle;
}

ArtFile* FileOf(std::string_view fileName) {
    State& state = Get();
    auto it = state.files.find(fileName);
    if (it == state.files.end()) {
        it = state.files.emplace(std::string(fileName), ArtFile{}).first;
        LoadArt(it->second, fileName);
    }
    return it->second.broken ? nullptr : &it->second;
}

Entry* EntryOf(std::string_view name) {
    const size_t slash = name.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == name.size()) return nullptr;
    ArtFile* file = FileOf(name.substr(0, slash));
    if (!file) return nullptr;
    auto it = file->entries.find(std::string(name.substr(slash + 1)));
    return it == file->entries.end() ? nullptr : &it->second;
}

std::string ProbeLayer(const std::string& id) {
    return "#sprite-probe-" + id;
}

// Draws the probe document's use of a sprite with the given cairo transform already set.
bool RenderProbe(RsvgHandle* handle, cairo_t* cairo, const std::string& id, std::string* problem) {
    const RsvgRectangle viewport{0, 0, kProbeExtent, kProbeExtent};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_layer(handle, cairo, ProbeLayer(id).c_str(), &viewport, &error);
    if (!drawn && problem && error) *problem = error->message;
    g_clear_error(&error);
    return drawn;
}

// A box of pixels in probe document units, from `low` to `high` exclusive.
struct PixelBox {
    glm::ivec2 low{0}, high{0};
    bool Empty() const { return high.x <= low.x || high.y <= low.y; }
};

// The box of the pixels a sprite covers inside `region`, drawn at one unit a pixel; empty when it
// covers none there.
PixelBox CoveredIn(RsvgHandle* handle, const std::string& id, const PixelBox& region, std::string* problem) {
    const glm::ivec2 extent = region.high - region.low;
    if (extent.x <= 0 || extent.y <= 0) return {};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, extent.x, extent.y);
    cairo_t* cairo = cairo_create(surface);
    cairo_translate(cairo, -region.low.x, -region.low.y);
    const bool drawn = RenderProbe(handle, cairo, id, problem);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    glm::ivec2 low(extent), high(-1);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; drawn && y < extent.y; ++y) {
        const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
        for (int x = 0; x < extent.x; ++x) {
            if (!row[x]) continue;
            low = glm::min(low, glm::ivec2(x, y));
            high = glm::max(high, glm::ivec2(x, y));
        }
    }
    cairo_surface_destroy(surface);
    if (high.x < 0) return {};
    return {region.low + low, region.low + high + 1};
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {glm::min(a.low, b.low), glm::max(a.high, b.high)};
}

// Big sprites are first drawn only in a narrow frame along the edge of their ink rectangle, from
// just inside it to `kMeasureMargin` outside. What they draw past their ink (mitres, strokes) joins
// their edge, so when what they cover in the frame reaches inside its inner edge on all four sides
// and stays clear of its outer edge, that is the drawn box, and the rest of the search region, most
// of its pixels, need not be drawn. Otherwise the whole region is searched.
std::optional<PixelBox> CoveredInFrame(RsvgHandle* handle, const std::string& id, const PixelBox& outside,
                                       const PixelBox& inside, std::string* problem) {
    const PixelBox strips[] = {
        {outside.low, {inside.low.x, outside.high.y}},
        {{inside.high.x, outside.low.y}, outside.high},
        {{inside.low.x, outside.low.y}, {inside.high.x, inside.low.y}},
        {{inside.low.x, inside.high.y}, {inside.high.x, outside.high.y}},
    };
    PixelBox covered;
    for (const PixelBox& strip : strips) covered = Union(covered, CoveredIn(handle, id, strip, problem));
    if (covered.Empty()) return std::nullopt;
    const bool reachesIn = covered.low.x < inside.low.x && covered.low.y < inside.low.y &&
                           covered.high.x > inside.high.x && covered.high.y > inside.high.y;
    const bool staysClear = covered.low.x > outside.low.x && covered.low.y > outside.low.y &&
                            covered.high.x < outside.high.x && covered.high.y < outside.high.y;
    if (!reachesIn || !staysClear) return std::nullopt;
    return covered;
}

// The pixels of `ink` grown by `by` units on each side, outwards to whole pixels (inwards when
// `by` is negative).
PixelBox Grown(const RsvgRectangle& ink, double by) {
    const auto outwards = [by](double low, double size) {
        return by >= 0
                   ? std::pair(static_cast<int>(std::floor(low - by)), static_cast<int>(std::ceil(low + size + by)))
                   : std::pair(static_cast<int>(std::ceil(low - by)), static_cast<int>(std::floor(low + size + by)));
    };
    const auto [x0, x1] = outwards(ink.x, ink.width);
    const auto [y0, y1] = outwards(ink.y, ink.height);
    return {{x0, y0}, {x1, y1}};
}

// The box of the pixels a sprite covers at one unit a pixel, in probe document units; none when
// it covers none.
std::optional<std::pair<glm::ivec2, glm::ivec2>> DrawnBox(RsvgHandle* handle, const std::string& id,
                                                          const RsvgRectangle& ink, std::string* problem) {
    const PixelBox region = Grown(ink, std::max(kMeasureMargin, 0.25 * std::max(ink.width, ink.height)));
    const glm::ivec2 extent = region.high - region.low;
    std::optional<PixelBox> box;
    if (static_cast<long>(extent.x) * extent.y >= kFrameSearchPixels) {
        const PixelBox inside = Grown(ink, -kFrameInset);
        if (!inside.Empty()) box = CoveredInFrame(handle, id, Grown(ink, kMeasureMargin), inside, problem);
    }
    if (!box) box = CoveredIn(handle, id, region, problem);
    if (box->Empty()) return std::nullopt;
    return std::make_pair(box->low, box->high);
}

void Measure(RsvgHandle* handle, const std::string& id, Entry& entry) {
    const RsvgRectangle viewport{0, 0, kProbeExtent, kProbeExtent};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    std::string problem;
    if (!rsvg_handle_get_geometry_for_layer(handle, ProbeLayer(id).c_str(), &viewport, &ink, &logical, &error)) {
        problem = error ? error->message : "";
        g_clear_error(&error);
    }
    const auto box = ink.width > 0 && ink.height > 0 ? DrawnBox(handle, id, ink, &problem) : std::nullopt;
    if (!box) {
        entry.problem = fmt::format("{}: sprite \"{}\" draws nothing{}", entry.where, entry.sprite.name,
                                    problem.empty() ? "" : fmt::format(" ({})", problem));
        entry.sprite.size = glm::vec2(1);
        return;
    }
    entry.probeOrigin = glm::vec2(box->first);
    const glm::vec2 origin = entry.probeOrigin - glm::vec2(static_cast<float>(kProbeExtent / 2));
    const glm::vec2 size(box->second - box->first);
    entry.sprite.size = size;
    // The group's origin, measured from the bottom-left with y up.
    entry.sprite.pivot = entry.pivot.value_or(glm::vec2(-origin.x / size.x, (origin.y + size.y) / size.y));
}

// Measures the sprite unless it is measured; the entry's lock is held.
void EnsureMeasured(const ArtFile& file, const std::string& id, Entry& entry) {
    if (entry.measured) return;
    entry.measured = true;
    entry.handle = OpenProbe(file, id, entry);
    if (entry.handle) Measure(entry.handle.get(), id, entry);
}

// A silhouette keeps the solid body of a drawing: faint parts such as drop shadows fall away,
// while the soft edge of the body stays soft.
uint8_t SilhouetteAlpha(uint32_t alpha) {
    constexpr uint32_t kFaint = 102;  // 40%: below this a pixel is shadow or glow
    return alpha <= kFaint ? 0 : static_cast<uint8_t>((alpha - kFaint) * 255 / (255 - kFaint));
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// The sprite drawn on a new cairo surface of the given size, at `scale` pixels per unit.
Surface Draw(RsvgHandle* handle, const std::string& id, const Entry& entry, glm::ivec2 pixels, float scale) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y));
    cairo_t* cairo = cairo_create(surface.get());
    cairo_scale(cairo, scale, scale);
    cairo_translate(cairo, -entry.probeOrigin.x, -entry.probeOrigin.y);
    RenderProbe(handle, cairo, id, nullptr);
    cairo_destroy(cairo);
    cairo_surface_flush(surface.get());
    return surface;
}

std::vector<uint8_t> Rasterise(RsvgHandle* handle, const std::string& id, const Entry& entry, glm::ivec2 pixels,
                               float scale, bool silhouette) {
    const Surface drawn = Draw(handle, id, entry, pixels, scale);
    cairo_surface_t* surface = drawn.get();
    // Cairo keeps premultiplied native-endian ARGB words; textures take straight RGBA bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(pixels.x) * pixels.y * kBytesPerPixel);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < pixels.y; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < pixels.x; ++x) {
            const uint32_t argb = row[x];
            const uint32_t a = argb >> 24;
            uint8_t* out = &rgba[(static_cast<size_t>(y) * pixels.x + x) * kBytesPerPixel];
            auto unpremultiply = [a](uint32_t c) {
                return static_cast<uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
            };
            out[0] = silhouette ? 255 : unpremultiply((argb >> 16) & 0xFF);
            out[1] = silhouette ? 255 : unpremultiply((argb >> 8) & 0xFF);
            out[2] = silhouette ? 255 : unpremultiply(argb & 0xFF);
            out[3] = silhouette ? SilhouetteAlpha(a) : static_cast<uint8_t>(a);
        }
    }
    return rgba;
}

// The measured sprite rasterised at `scale`; none when rsvg cannot read it. The entry's lock is held.
std::optional<Raster> MakeRaster(const ArtFile& file, const std::string& id, Entry& entry, float scale,
                                 bool silhouette) {
    Handle handle = std::move(entry.handle);
    if (!handle) handle = OpenProbe(file, id, entry);
    if (!handle) return std::nullopt;
    const glm::ivec2 pixels = glm::max(glm::ivec2(glm::ceil(entry.sprite.size * scale)), glm::ivec2(1));
    return Raster{scale, pixels, Rasterise(handle.get(), id, entry, pixels, scale, silhouette)};
}

// A worker's turn at one queued sprite: measured, then rasterised at the scale it was queued at
// unless the game's thread got there first.
void Prepare(const Workers::Job& job) {
    Entry& entry = *job.entry;
    const std::scoped_lock lock(*entry.busy);
    EnsureMeasured(*job.file, job.id, entry);
    if (job.scale <= 0 || entry.unreadable || entry.inAtlasAt == job.scale) return;
    if (entry.ahead && entry.ahead->scale == job.scale) return;
    entry.ahead = MakeRaster(*job.file, job.id, entry, job.scale, false);
}

void Workers::Run(const std::stop_token& stop) {
    bool working = false;
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            if (std::exchange(working, false) && --busy_ == 0) idle_.notify_all();
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            job.entry->queued = false;
            ++busy_;
            working = true;
        }
        Prepare(job);
    }
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

const Sprite* Sprites::Find(std::string_view name) {
    if (Pictures::IsPictureName(name)) return Pictures::Find(name);
    Entry* entry = EntryOf(name);
    if (!entry) return nullptr;
    const size_t slash = name.rfind('/');
    const std::scoped_lock lock(*entry->busy);
    if (!entry->measured) EnsureMeasured(*FileOf(name.substr(0, slash)), std::string(name.substr(slash + 1)), *entry);
    // What a worker found is said here, on the thread that owns the log, and once.
    if (!entry->problem.empty()) Log::Error("{}", std::exchange(entry->problem, {}));
    return entry->unreadable ? nullptr : &entry->sprite;
}

bool Sprites::Exists(std::string_view name) {
    if (Pictures::IsPictureName(name)) return Pictures::Find(name) != nullptr;
    return EntryOf(name) != nullptr;
}

void Sprites::Prepare(std::string_view name) {
    if (Pictures::IsPictureName(name)) return;
    Entry* entry = EntryOf(name);
    if (!entry) return;
    State& state = Get();
    if (state.frames.contains(FrameKey{&entry->sprite, false})) return;
    const size_t slash = name.rfind('/');
    state.workers.Add({FileOf(name.substr(0, slash)), entry, std::string(name.substr(slash + 1)), state.scale});
}

void Sprites::WaitForPrepared() {
    Get().workers.Wait();
}

SpriteFrame Sprites::Frame(const Sprite& sprite, bool silhouette) {
    if (Pictures::IsPictureName(sprite.name)) return Pictures::Frame(sprite);
    State& state = Get();
    if (state.scale <= 0) state.scale = 1;
    const FrameKey key{&sprite, silhouette};
    if (auto it = state.frames.find(key); it != state.frames.end()) return it->second;
    const size_t slash = sprite.name.rfind('/');
    ArtFile* file = FileOf(std::string_view(sprite.name).substr(0, slash));
    if (!file) return {};
    const std::string id = sprite.name.substr(slash + 1);
    Entry& entry = file->entries.at(id);
    std::optional<Raster> raster;
    {
        const std::scoped_lock lock(*entry.busy);
        if (!silhouette && entry.ahead && entry.ahead->scale == state.scale) raster = std::move(entry.ahead);
        entry.ahead.reset();
        if (!raster) raster = MakeRaster(*file, id, entry, state.scale, silhouette);
        if (!silhouette) entry.inAtlasAt = state.scale;
    }
    if (!raster) return {};
    const Atlas::Placement placed = state.atlas.Add(raster->pixels, raster->rgba);
    const glm::vec2 texture(placed.textureSize);
    const glm::vec2 drawn = sprite.size * state.scale;
    SpriteFrame frame{placed.texture,
                      {glm::vec2(placed.origin) / texture, (glm::vec2(placed.origin) + drawn) / texture}};
    state.frames.emplace(key, frame);
    ++state.rasterised;
    return frame;
}

std::optional<std::string> Sprites::RenderPng(std::string_view name, int width) {
    const Sprite* sprite = Pictures::IsPictureName(name) ? nullptr : Find(name);
    if (!sprite || width <= 0 || sprite->size.x <= 0) return std::nullopt;
    const size_t slash = name.rfind('/');
    ArtFile* file = FileOf(name.substr(0, slash));
    const std::string id(name.substr(slash + 1));
    Entry& entry = file->entries.at(id);
    const float scale = static_cast<float>(width) / sprite->size.x;
    const glm::ivec2 pixels(width, std::max(1, static_cast<int>(std::ceil(sprite->size.y * scale))));
    const std::scoped_lock lock(*entry.busy);
    Handle handle = std::move(entry.handle);
    if (!handle) handle = OpenProbe(*file, id, entry);
    if (!handle) return std::nullopt;
    const Surface surface = Draw(handle.get(), id, entry, pixels, scale);
    std::string png;
    if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return png;
}

void Sprites::MatchScale(float pixelsPerUnit) {
    State& state = Get();
    if (pixelsPerUnit <= 0) return;
    if (state.scale > 0 && pixelsPerUnit < state.scale * kRescaleFactor && pixelsPerUnit * kRescaleFactor > state.scale)
        return;
    state.frames.clear();
    state.atlas.Clear();
    state.scale = pixelsPerUnit;
}

float Sprites::RasterScale() {
    return Get().scale;
}

size_t Sprites::Rasterised() {
    return Get().rasterised;
}

void Sprites::InstallChecker() {
    AssetNames::SetChecker(SpriteTag::kKind, [](std::string_view name) { return Exists(name); });
}

void Sprites::Clear() {
    State& state = Get();
    state.workers.Cancel();
    state.frames.clear();
    state.atlas.Clear();
    state.files.clear();
    state.scale = 0;
    ++state.generation;
}

uint32_t Sprites::Generation() {
    return Get().generation + Pictures::Generation();
}

}  // namespace engine
