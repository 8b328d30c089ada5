/*
 * Hands out one texture per key and counts how many texts use it. A first request draws the pixels
 * and creates the texture; later ones only raise the count. When the count falls to zero the
 * texture joins a list of unused ones, from which it is either taken back by its key or destroyed
 * to meet the byte budget. All of this lives in one static state, whose two maps, list and byte
 * total must change together.
 */
#include "TextTextures.h"

#include <list>
#include <unordered_map>

namespace engine {

namespace {

constexpr size_t kBytesPerPixel = 4;

struct Shared {
    std::string key;
    Rect covered;
    size_t bytes = 0;
    int users = 0;
    std::list<TextureId>::iterator unused;  // its place among the unused, while it has no user
};

struct State {
    TextTextures::Create create;
    TextTextures::Release release;
    std::unordered_map<std::string, TextureId> byKey;
    std::unordered_map<TextureId, Shared> byTexture;
    std::list<TextureId> unused;  // the longest unused first
    size_t unusedBytes = 0;
    size_t keptBytes = 0;
};

State& Get() {
    static State state;
    return state;
}

// Expects the caller to have already taken the texture off the unused list and its bytes off the
// total. Unknown ids are ignored.
void Destroy(TextureId texture) {
    State& state = Get();
    const auto found = state.byTexture.find(texture);
    if (found == state.byTexture.end()) return;
    state.byKey.erase(found->second.key);
    state.byTexture.erase(found);
    if (state.release) state.release(texture);
}

// With 300000 bytes kept, two unused 512x128 textures of 262144 bytes each exceed the budget, so
// the one freed first goes and the other stays.
void KeepWithinBudget() {
    State& state = Get();
    while (state.unusedBytes > state.keptBytes && !state.unused.empty()) {
        const TextureId oldest = state.unused.front();
        state.unused.pop_front();
        state.unusedBytes -= state.byTexture.at(oldest).bytes;
        Destroy(oldest);
    }
}

}  // namespace

void TextTextures::Set(Create newCreate, Release newRelease) {
    State& state = Get();
    // The old release function must run before it is replaced, and it gets textures still in use
    // too. The byte budget carries over to the new maker.
    if (state.release)
        for (const auto& [texture, shared] : state.byTexture) state.release(texture);
    state.byKey.clear();
    state.byTexture.clear();
    state.unused.clear();
    state.unusedBytes = 0;
    state.create = std::move(newCreate);
    state.release = std::move(newRelease);
}

bool TextTextures::Available() {
    return static_cast<bool>(Get().create);
}

TextureId TextTextures::Share(const std::string& key, const std::function<TextPixels(Rect& covered)>& draw,
                              Rect& covered) {
    State& state = Get();
    if (!state.create) return 0;
    if (const auto found = state.byKey.find(key); found != state.byKey.end()) {
        Shared& shared = state.byTexture.at(found->second);
        // A count of 0 means the texture was waiting among the unused, so it leaves that list
        // before eviction can reach it.
        if (shared.users++ == 0) {
            state.unused.erase(shared.unused);
            state.unusedBytes -= shared.bytes;
        }
        covered = shared.covered;
        return found->second;
    }
    const TextPixels pixels = draw(covered);
    const TextureId texture = state.create(pixels);
    // Nothing is stored for a failed creation, so the next request for the key draws again.
    if (texture == 0) return 0;
    // Widening the first factor makes the whole product size_t, where int could overflow.
    const size_t bytes = static_cast<size_t>(pixels.width) * pixels.height * kBytesPerPixel;
    state.byKey.emplace(key, texture);
    state.byTexture.emplace(texture, Shared{key, covered, bytes, 1, {}});
    return texture;
}

void TextTextures::Free(TextureId texture) {
    State& state = Get();
    const auto found = state.byTexture.find(texture);
    if (found == state.byTexture.end() || --found->second.users > 0) return;
    state.unused.push_back(texture);
    found->second.unused = std::prev(state.unused.end());
    state.unusedBytes += found->second.bytes;
    // May destroy the texture just freed, as a budget of 0 does, so `found` must not be used after
    // this.
    KeepWithinBudget();
}

void TextTextures::SetKeptBytes(size_t bytes) {
    Get().keptBytes = bytes;
    KeepWithinBudget();
}

}  // namespace engine
