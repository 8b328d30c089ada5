/*
 * Keeps pictures decoded at run time in one registry, by prefixed name, and owns their textures:
 * replacing, removing or clearing pictures destroys them. Load reads a file and hands its bytes to
 * Add, turning a failure into a logged empty result. Pointers from Find survive a replacement but
 * not Remove or Clear, which both raise the generation to tell their holders.
 */
#include "Pictures.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "Textures.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct Picture {
    Sprite sprite;
    TextureId texture = 0;
};

struct Registry {
    // A map, so that the Sprite of a replaced picture stays where image components found it.
    std::map<std::string, Picture, std::less<>> pictures;
    uint32_t generation = 0;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string Pictures::Add(std::string_view key, std::string_view bytes) {
    // Decoding comes first: if it throws, an earlier picture under this key keeps its entry and
    // texture.
    const TextureId texture = Textures::Decode(bytes, key);
    std::string name = std::string(kPrefix) + std::string(key);
    // A new key gets an entry with texture 0, so there is nothing to destroy below.
    Picture& picture = State().pictures[name];
    if (picture.texture) Textures::Destroy(picture.texture);
    picture.texture = texture;
    picture.sprite.name = name;
    picture.sprite.size = glm::vec2(Textures::Size(texture));
    picture.sprite.pivot = glm::vec2(0.5f);
    picture.sprite.border = glm::vec4(0);
    return name;
}

std::optional<std::string> Pictures::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("Pictures: {} cannot be read", file.string());
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    try {
        return Add(file.string(), bytes);
    } catch (const std::exception& error) {
        Log::Warning("Pictures: {}", error.what());
        return std::nullopt;
    }
}

bool Pictures::SavePng(TextureId texture, const std::filesystem::path& file) {
    const std::vector<uint8_t> pixels = Textures::Pixels(texture);
    const glm::ivec2 size = Textures::Size(texture);
    if (pixels.empty()) return false;
    // The surface borrows the pixel buffer instead of copying it, so `pixels` must outlive it. A
    // row is four bytes a pixel: 100 pixels wide makes 400.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), size.x, size.y, 32,
                                                              size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // The suffix goes after the whole name, "a.png" to "a.png.tmp", in the same folder. An
    // existing file is replaced only once the new one is fully written.
    const std::filesystem::path temporary = std::filesystem::path(file).concat(".tmp");
    const bool saved = IMG_SavePNG(surface, temporary.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code error;
    if (saved) std::filesystem::rename(temporary, file, error);
    if (!saved || error) {
        Log::Warning("Pictures: {} cannot be written", file.string());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

// Takes the full name that Add returned, prefix included, not the bare key; an unknown name
// changes nothing.
void Pictures::Remove(std::string_view name) {
    Registry& state = State();
    auto it = state.pictures.find(name);
    if (it == state.pictures.end()) return;
    Textures::Destroy(it->second.texture);
    state.pictures.erase(it);
    ++state.generation;
}

const Sprite* Pictures::Find(std::string_view name) {
    auto& pictures = State().pictures;
    auto it = pictures.find(name);
    return it == pictures.end() ? nullptr : &it->second.sprite;
}

// Looks the texture up by name on each call, so a replaced picture shows its new pixels; a sprite
// not registered here gets texture 0.
SpriteFrame Pictures::Frame(const Sprite& sprite) {
    return {Texture(sprite.name), Rect{{0, 0}, {1, 1}}};
}

TextureId Pictures::Texture(std::string_view name) {
    auto& pictures = State().pictures;
    auto it = pictures.find(name);
    return it == pictures.end() ? 0 : it->second.texture;
}

uint32_t Pictures::Generation() {
    return State().generation;
}

void Pictures::Clear() {
    Registry& state = State();
    for (const auto& [name, picture] : state.pictures) Textures::Destroy(picture.texture);
    state.pictures.clear();
    ++state.generation;
}

}  // namespace engine
