#include "Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "SdlDevice.h"
#include "Sprites.h"
#include "Textures.h"
#include "TriangleSplitter.h"
#include "Window.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/TextTextures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayeredGraphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

constexpr const char* kStepName = "Renderer";
constexpr const char* kSizeStepName = "Renderer.Size";
constexpr SDL_Color kClearColor{0x2E, 0x24, 0x38, 0xFF};
// SDL's software renderer overflows its texture arithmetic on textured triangles whose area in
// pixels times their farthest texel coordinate passes about 2.6e8 (a full-window picture reads outside its
// texture and crashes); bigger ones go to it in pieces, with room to spare.
constexpr float kSoftwareTriangleWork = 6.0e7f;
// Pieces drawn one call each would leave hairline gaps along their shared sides; they overlap by this.
constexpr float kPieceOverlap = 0.6f;

struct State {
    Window* window = nullptr;
    DrawList list;
    std::vector<Vertex> pixels;    // the list's vertices in window pixels
    std::vector<uint32_t> pieces;  // a batch's indices after splitting, for the software renderer
    int drawCalls = 0;
    double deviceSeconds = 0;
    bool rasterise = true;
    const Scene* preparedScene = nullptr;  // the last scene whose sprites went to the workers
};

State& Get() {
    static State state;
    return state;
}

Rect WorldBounds(const Object& object) {
    const auto corners = object.WorldCorners();
    Rect bounds{corners[0], corners[0]};
    for (const glm::vec2& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

// What a kind of component is to drawing. Every showing object is visited every frame, and a
// cast per component and kind cost more than drawing the frame's list; a kind is cast once.
struct DrawingRole {
    bool graphic = false, group = false, mask = false, rectMask = false;
};

const DrawingRole& RoleOf(const Component& component) {
    static std::unordered_map<const std::type_info*, DrawingRole> roles;
    const std::type_info* type = &typeid(component);
    if (const auto found = roles.find(type); found != roles.end()) return found->second;
    auto* cast = const_cast<Component*>(&component);
    const DrawingRole role{dynamic_cast<Graphic*>(cast) != nullptr, dynamic_cast<CanvasGroup*>(cast) != nullptr,
                           dynamic_cast<Mask*>(cast) != nullptr, dynamic_cast<RectMask*>(cast) != nullptr};
    return roles.emplace(type, role).first->second;
}

// An object's first live component of each kind that drawing looks at, as Object::Get finds them.
struct DrawingParts {
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    const RectMask* rectMask = nullptr;
    bool graphics = false;
};

DrawingParts PartsOf(const Object& object) {
    DrawingParts parts;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (component.DestroyRequested()) continue;
        const DrawingRole& role = RoleOf(component);
        parts.graphics = parts.graphics || role.graphic;
        if (role.group && !parts.group) parts.group = static_cast<const CanvasGroup*>(&component);
        if (role.mask && !parts.mask) parts.mask = static_cast<const Mask*>(&component);
        if (role.rectMask && !parts.rectMask) parts.rectMask = static_cast<const RectMask*>(&component);
    }
    return parts;
}

// Whether graphics on layers of their own wait for their layer's turn or draw where they are found.
enum class Apart { Wait, InPlace };

void Visit(const Object& object, DrawList& list, float alpha, Apart apart) {
    if (!object.ActiveInHierarchy()) return;
    const DrawingParts parts = PartsOf(object);
    if (parts.group && parts.group->Enabled()) alpha *= parts.group->alpha;
    if (alpha <= 0) return;  // a faded-out group draws nothing below it
    const Mask* mask = parts.mask && parts.mask->Enabled() ? parts.mask : nullptr;
    const bool clips = parts.rectMask && parts.rectMask->Enabled();
    // A mask shapes its own graphics too: an ellipse mask on a plain image is a disc behind its children.
    if (mask) list.PushMask(mask->Shape());
    if (parts.graphics && (!mask || mask->showGraphic)) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            if (!RoleOf(component).graphic || !component.Enabled() || component.DestroyRequested()) continue;
            auto& graphic = static_cast<Graphic&>(component);
            if (apart == Apart::Wait && graphic.DrawsApart()) continue;
            graphic.Populate(list, alpha);
        }
    }
    if (clips) list.PushClip(WorldBounds(object));
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        if (apart == Apart::Wait && Canvas::OwnTurn(child)) continue;
        Visit(child, list, alpha, apart);
    }
    if (mask) list.PopMask();
    if (clips) list.PopClip();
}

// One step of the frame: a whole canvas, or a graphic drawn apart on its own layer.
struct DrawStep {
    int layer = 0;
    int order = 0;
    const Canvas* canvas = nullptr;
    LayeredGraphic* graphic = nullptr;
    float alpha = 1;
};

// The product of the alpha groups at and above an object.
float GroupAlpha(const Object* object) {
    float alpha = 1;
    for (const Object* at = object; at; at = at->Parent())
        if (const auto* group = at->Get<CanvasGroup>(); group && group->Enabled()) alpha *= group->alpha;
    return alpha;
}

// The canvases and the graphics drawn apart, in drawing order: layer, then sorting order, then
// canvases before graphics and each in scene order.
std::vector<DrawStep> DrawingSteps(const std::vector<Canvas*>& canvases) {
    std::vector<DrawStep> steps;
    for (const Canvas* canvas : canvases) {
        // A nested canvas in a turn of its own keeps the fade of the groups above it.
        const float alpha = GroupAlpha(canvas->GetObject().Parent());
        if (alpha > 0) steps.push_back({canvas->SortingLayer(), canvas->sortingOrder, canvas, nullptr, alpha});
    }
    for (LayeredGraphic* graphic : LayeredGraphic::All()) {
        if (!graphic->DrawsApart() || !graphic->Enabled() || graphic->DestroyRequested()) continue;
        const Object& object = graphic->GetObject();
        if (!object.ActiveInHierarchy()) continue;
        if (std::ranges::find(canvases, Canvas::Outermost(object)) == canvases.end()) continue;  // not on screen
        const float alpha = GroupAlpha(&object);
        if (alpha > 0) steps.push_back({graphic->SortingLayer(), graphic->sortingOrder, nullptr, graphic, alpha});
    }
    std::ranges::stable_sort(steps, {}, [](const DrawStep& step) { return std::pair(step.layer, step.order); });
    return steps;
}

SDL_Rect ClipInPixels(const Rect& clip) {
    const glm::vec2 topLeft = Screen::ToPixels({clip.min.x, clip.max.y});
    const glm::vec2 bottomRight = Screen::ToPixels({clip.max.x, clip.min.y});
    const glm::ivec2 from(glm::floor(topLeft)), to(glm::ceil(bottomRight));
    return {from.x, from.y, std::max(0, to.x - from.x), std::max(0, to.y - from.y)};
}

void DrawTriangles(SDL_Renderer* device, SDL_Texture* texture, std::span<const uint32_t> indices) {
    const std::vector<Vertex>& pixels = Get().pixels;
    if (indices.empty()) return;
    const Vertex& first = pixels.front();
    SDL_RenderGeometryRaw(device, texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          static_cast<int>(pixels.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(uint32_t));
}

// An upright rectangle as a scaled copy of the texture's part of it, which the software renderer
// draws whole at any size.
void DrawRectangle(SDL_Renderer* device, SDL_Texture* texture, const UprightRectangle& rectangle,
                   glm::vec2 textureSize) {
    const glm::vec2 uvLow = glm::min(rectangle.uvAtMin, rectangle.uvAtMax) * textureSize;
    const glm::vec2 uvHigh = glm::max(rectangle.uvAtMin, rectangle.uvAtMax) * textureSize;
    const glm::ivec2 from(glm::round(uvLow)), to(glm::round(uvHigh));
    const SDL_Rect source{from.x, from.y, std::max(1, to.x - from.x), std::max(1, to.y - from.y)};
    const SDL_FRect target{rectangle.min.x, rectangle.min.y, rectangle.max.x - rectangle.min.x,
                           rectangle.max.y - rectangle.min.y};
    int flip = SDL_FLIP_NONE;
    if (rectangle.uvAtMin.x > rectangle.uvAtMax.x) flip |= SDL_FLIP_HORIZONTAL;
    if (rectangle.uvAtMin.y > rectangle.uvAtMax.y) flip |= SDL_FLIP_VERTICAL;
    const Color32 color = rectangle.color;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(device, texture, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// Large textured triangles go to the software renderer in pieces, each piece a call of its own:
// within one call it takes two neighbouring pieces for a rectangle and leaves holes. A large
// upright sprite is copied whole instead, so that no seam shows where pieces would meet.
void DrawInPieces(SDL_Renderer* device, SDL_Texture* texture, std::span<const uint32_t> indices) {
    State& state = Get();
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const glm::vec2 textureSize(static_cast<float>(width), static_cast<float>(height));
    size_t run = 0;  // the first triangle not drawn yet
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        state.pieces.clear();
        if (!SplitTriangle(state.pixels, {indices[i], indices[i + 1], indices[i + 2]}, textureSize,
                           kSoftwareTriangleWork, state.pieces))
            continue;
        DrawTriangles(device, texture, indices.subspan(run, i - run));
        if (i + 5 < indices.size()) {
            if (const auto rectangle = RectangleOf(state.pixels, indices.subspan(i).first<6>())) {
                DrawRectangle(device, texture, *rectangle, textureSize);
                i += 3;
                run = i + 3;
                continue;
            }
        }
        // Pieces overlap one another, but none reaches past the triangle they were cut from.
        const glm::vec2 low =
            glm::min(state.pixels[indices[i]].position,
                     glm::min(state.pixels[indices[i + 1]].position, state.pixels[indices[i + 2]].position));
        const glm::vec2 high =
            glm::max(state.pixels[indices[i]].position,
                     glm::max(state.pixels[indices[i + 1]].position, state.pixels[indices[i + 2]].position));
        for (size_t piece = 0; piece < state.pieces.size(); piece += 3) {
            const auto grown =
                GrownTriangle(state.pixels, {state.pieces[piece], state.pieces[piece + 1], state.pieces[piece + 2]},
                              kPieceOverlap, low, high);
            DrawTriangles(device, texture, grown);
        }
        run = i + 3;
    }
    DrawTriangles(device, texture, indices.subspan(run));
}

bool IsSoftware(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(device, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Submit(SDL_Renderer* device, const DrawList& list) {
    State& state = Get();
    SDL_SetRenderDrawColor(device, kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
    SDL_RenderSetClipRect(device, nullptr);
    SDL_RenderClear(device);
    state.pixels = list.Vertices();
    for (Vertex& vertex : state.pixels) vertex.position = Screen::ToPixels(vertex.position);
    state.drawCalls = 0;
    if (state.pixels.empty()) return;
    const bool software = IsSoftware(device);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.clip < 0) {
            SDL_RenderSetClipRect(device, nullptr);
        } else {
            const SDL_Rect rect = ClipInPixels(list.Clips()[batch.clip]);
            if (rect.w == 0 || rect.h == 0) continue;  // clipped away entirely
            SDL_RenderSetClipRect(device, &rect);
        }
        const std::span<const uint32_t> indices(list.Indices().data() + batch.firstIndex, batch.indexCount);
        if (software && sdl::Native(batch.texture))
            DrawInPieces(device, sdl::Native(batch.texture), indices);
        else
            DrawTriangles(device, sdl::Native(batch.texture), indices);
        ++state.drawCalls;
    }
    SDL_RenderSetClipRect(device, nullptr);
}

// A scene loads at the end of a frame; at the start of its first, the workers rasterise the sprites
// it shows while the frame runs up to its drawing.
void PrepareNewScene() {
    State& state = Get();
    const Scene* scene = Scenes::Active();
    if (scene == state.preparedScene) return;
    state.preparedScene = scene;
    if (scene) Image::PrepareShowing(scene->Root());
}

SDL_Renderer* Device() {
    return Get().window ? sdl::Device() : nullptr;
}

}  // namespace

void Renderer::Install(Window& window) {
    Uninstall();
    Get().window = &window;
    Sprites::InstallChecker();
    TextTextures::Set(
        [](const TextPixels& pixels) {
            return Textures::Create({pixels.width, pixels.height}, pixels.rgba);
        },
        [](TextureId texture) { Textures::Destroy(texture); });
    // The window's size reaches Screen and the canvases first thing in the frame, so that input
    // and layout already work in the new shape.
    Engine::AddStep(Phase::Services, kSizeStepName, [] {
        FollowWindowSize();
        PrepareNewScene();
    });
    Engine::AddStep(Phase::Draw, kStepName, [] { DrawFrame(); });
}

void Renderer::Uninstall() {
    Engine::RemoveStep(kStepName);
    Engine::RemoveStep(kSizeStepName);
    TextTextures::Clear();
    Get().preparedScene = nullptr;
    Get().window = nullptr;
    Get().list.Clear();
    Get().rasterise = true;
}

Window* Renderer::Target() {
    return Get().window;
}

void Renderer::CollectObject(const Object& object, DrawList& list, float alpha) {
    Visit(object, list, alpha, Apart::InPlace);
}

void Renderer::Collect(DrawList& list) {
    list.Clear();
    Sprites::MatchScale(Screen::Scale());
    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    for (Canvas* canvas : canvases) canvas->FitToScreen();
    for (const DrawStep& step : DrawingSteps(canvases)) {
        if (step.canvas)
            Visit(step.canvas->GetObject(), list, step.alpha, Apart::Wait);
        else
            step.graphic->Populate(list, step.alpha);
    }
}

void Renderer::FollowWindowSize() {
    State& state = Get();
    if (!state.window) return;
    state.window->SyncSize();
    for (Canvas* canvas : Canvas::InDrawingOrder()) canvas->FitToScreen();
}

void Renderer::DrawFrame() {
    State& state = Get();
    if (!state.window) return;
    state.window->SyncSize();
    Collect(state.list);
    if (!state.rasterise) return;
    const auto start = std::chrono::steady_clock::now();
    Submit(Device(), state.list);
    state.window->Present();
    state.deviceSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::SetRasterising(bool rasterise) {
    Get().rasterise = rasterise;
}

bool Renderer::Screenshot(const std::string& path) {
    SDL_Renderer* device = Device();
    if (!device) {
        Log::Error("cannot take a picture to {}: nothing is drawing", path);
        return false;
    }
    // Draws the last frame again without showing it, so that a window's buffer is complete too.
    Submit(device, Get().list);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(device, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    bool saved = surface &&
                 SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0 &&
                 IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("cannot write the picture {}: {}", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

const DrawList& Renderer::LastFrame() {
    return Get().list;
}

int Renderer::DrawCalls() {
    return Get().drawCalls;
}

double Renderer::DeviceSeconds() {
    return Get().deviceSeconds;
}

}  // namespace engine
