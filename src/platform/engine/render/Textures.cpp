/*
 * Keeps the pixels of each picture in main memory under a number and makes the SDL texture for it
 * only when something asks to draw it. Create and Update change the memory copy alone; sdl::Native
 * uploads what is pending just before it hands the texture out. Because the pixels outlive the
 * native texture, SetDevice can drop the native ones, and the next Native call builds them again
 * on the new renderer.
 */
#include "Textures.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "SdlDevice.h"

namespace engine {

namespace {

constexpr int kBytesPerPixel = 4;

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

struct Entry {
    glm::ivec2 size{0};
    std::vector<uint8_t> pixels;  // the whole picture, kept so the texture can be made again
    std::unique_ptr<SDL_Texture, TextureDeleter> native;
    bool dirty = true;
    // The part changed since the last upload, so that adding a sprite to an atlas page sends
    // that sprite alone; empty with `dirty` set means all of it.
    glm::ivec2 changedMin{0}, changedMax{0};

    // Grows the pending region to one box around the changes since the last upload. Changes at
    // (0,0)-(10,10) and (50,20)-(60,30) give (0,0)-(60,30), so the unchanged pixels between them
    // are sent as well.
    void MarkChanged(glm::ivec2 from, glm::ivec2 to) {
        if (dirty && changedMin == changedMax) return;  // all of it is going up already
        if (!dirty) {
            changedMin = from;
            changedMax = to;
        } else {
            changedMin = glm::min(changedMin, from);
            changedMax = glm::max(changedMax, to);
        }
        dirty = true;
    }
};

struct Registry {
    std::unordered_map<TextureId, Entry> entries;
    // Counts up from 1 and is not reset by Clear, so a dropped texture's id is not passed on to
    // the next one, and 0 stays free as the default of SpriteFrame.
    TextureId next = 1;
    // Borrowed, not owned: Window makes and destroys the renderer and reports both through
    // SetDevice.
    SDL_Renderer* device = nullptr;
};

Registry& State() {
    static Registry registry;
    return registry;
}

Entry* FindEntry(TextureId id) {
    auto& entries = State().entries;
    auto it = entries.find(id);
    return it == entries.end() ? nullptr : &it->second;
}

// Sends the pending region from the memory copy, making the native texture first when there is
// none. Without a renderer it returns with `dirty` still set, so the pixels go up once there is
// one.
void Upload(Entry& entry) {
    SDL_Renderer* device = State().device;
    if (!device) return;
    bool whole = entry.changedMin == entry.changedMax;
    if (!entry.native) {
        // SDL leaves the content of a new texture undefined, so the changed part alone would not
        // do.
        whole = true;
        entry.native.reset(
            SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, entry.size.x, entry.size.y));
        if (!entry.native) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
        SDL_SetTextureBlendMode(entry.native.get(), SDL_BLENDMODE_BLEND);
    }
    const glm::ivec2 from = whole ? glm::ivec2(0) : entry.changedMin;
    const glm::ivec2 size = whole ? entry.size : entry.changedMax - entry.changedMin;
    const SDL_Rect region{from.x, from.y, size.x, size.y};
    // Where the region's first pixel lies among the full-width rows. In a picture 100 wide, a
    // region from (10, 2) starts at (2 * 100 + 10) * 4 = byte 840, and the pitch of 400 steps from
    // row to row.
    const size_t offset = (static_cast<size_t>(from.y) * entry.size.x + from.x) * kBytesPerPixel;
    SDL_UpdateTexture(entry.native.get(), &region, entry.pixels.data() + offset, entry.size.x * kBytesPerPixel);
    entry.dirty = false;
    // With `dirty` clear, the next MarkChanged starts a new box here instead of stretching this
    // one from the origin.
    entry.changedMin = entry.changedMax = glm::ivec2(0);
}

}  // namespace

// Needs no renderer: the entry starts out dirty as a whole and waits for Native. A side below 1
// becomes 1, so 0x5 makes a 1x5 texture, and pixels given with it must match the raised size, here
// 20 bytes.
TextureId Textures::Create(glm::ivec2 size, std::span<const uint8_t> rgba) {
    size = glm::max(size, glm::ivec2(1));
    const size_t bytes = static_cast<size_t>(size.x) * size.y * kBytesPerPixel;
    if (!rgba.empty() && rgba.size() != bytes)
        throw std::invalid_argument(
            fmt::format("a {}x{} texture needs {} bytes, got {}", size.x, size.y, bytes, rgba.size()));
    Registry& state = State();
    const TextureId id = state.next++;
    Entry& entry = state.entries[id];
    entry.size = size;
    entry.pixels.assign(bytes, 0);
    if (!rgba.empty()) std::copy(rgba.begin(), rgba.end(), entry.pixels.begin());
    return id;
}

// An unknown id is ignored, but a region that does not fit or a wrong byte count throws before any
// pixel has changed.
void Textures::Update(TextureId id, glm::ivec2 origin, glm::ivec2 size, std::span<const uint8_t> rgba) {
    Entry* entry = FindEntry(id);
    if (!entry) return;
    if (origin.x < 0 || origin.y < 0 || origin.x + size.x > entry->size.x || origin.y + size.y > entry->size.y ||
        rgba.size() != static_cast<size_t>(size.x) * size.y * kBytesPerPixel)
        throw std::invalid_argument(
            fmt::format("texture update {}x{} at {},{} does not fit", size.x, size.y, origin.x, origin.y));
    const size_t rowBytes = static_cast<size_t>(size.x) * kBytesPerPixel;
    for (int row = 0; row < size.y; ++row) {
        const size_t target = (static_cast<size_t>(origin.y + row) * entry->size.x + origin.x) * kBytesPerPixel;
        std::copy_n(rgba.begin() + static_cast<ptrdiff_t>(row * rowBytes), rowBytes,
                    entry->pixels.begin() + static_cast<ptrdiff_t>(target));
    }
    entry->MarkChanged(origin, origin + size);
}

TextureId Textures::Decode(std::string_view bytes, std::string_view what) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close the stream, whether or not the decoding succeeds.
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) throw std::runtime_error(fmt::format("{}: not a PNG or JPEG picture ({})", what, IMG_GetError()));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) throw std::runtime_error(fmt::format("{}: cannot convert the picture ({})", what, SDL_GetError()));
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * kBytesPerPixel);
    // A surface may pad its rows, so `pitch` can exceed the width times 4. Copying row by row
    // leaves the padding out and gives the byte count that Create insists on.
    for (int row = 0; row < rgba->h; ++row)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * kBytesPerPixel,
                    pixels.begin() + static_cast<ptrdiff_t>(row) * rgba->w * kBytesPerPixel);
    const glm::ivec2 size{rgba->w, rgba->h};
    SDL_FreeSurface(rgba);
    return Create(size, pixels);
}

void Textures::Destroy(TextureId id) {
    State().entries.erase(id);
}

bool Textures::Exists(TextureId id) {
    return FindEntry(id) != nullptr;
}

glm::ivec2 Textures::Size(TextureId id) {
    const Entry* entry = FindEntry(id);
    return entry ? entry->size : glm::ivec2(0);
}

std::vector<uint8_t> Textures::Pixels(TextureId id) {
    const Entry* entry = FindEntry(id);
    return entry ? entry->pixels : std::vector<uint8_t>();
}

size_t Textures::Count() {
    return State().entries.size();
}

// Three creations leave `next` at 4 and give 3; destroying textures does not lower it.
size_t Textures::Made() {
    return State().next - 1;
}

void Textures::Clear() {
    State().entries.clear();
}

namespace sdl {

SDL_Renderer* Device() {
    return State().device;
}

// Call this before the old renderer is destroyed: SDL frees a renderer's textures along with it,
// and the resets below would then act on textures already gone.
void SetDevice(SDL_Renderer* renderer) {
    Registry& state = State();
    if (state.device == renderer) return;
    // Textures belong to one renderer: drop the old ones, keep the pixels to upload again.
    for (auto& [id, entry] : state.entries) {
        entry.native.reset();
        entry.dirty = true;
        entry.changedMin = entry.changedMax = glm::ivec2(0);
    }
    state.device = renderer;
}

// Null for an unknown id or while there is no renderer. The pointer stays owned by the registry
// and holds until the texture is destroyed or the renderer changes, so ask again for each use
// rather than keeping it.
SDL_Texture* Native(TextureId id) {
    Entry* entry = FindEntry(id);
    if (!entry) return nullptr;
    if (entry->dirty) Upload(*entry);
    return entry->native.get();
}

}  // namespace sdl

}  // namespace engine
