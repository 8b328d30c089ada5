/*
 * Turns an image's settings into textured triangles. Populate makes the tint and BuildMesh does
 * the rest: it resolves the sprite, chooses the drawn rectangle, lays out plain, sliced or tiled
 * quads in the object's local units, cuts them to the fill, and last moves the vertices to canvas
 * units. The cut comes before that move because its shapes are built from the local rectangle. The
 * sprite lookup is cached in mutable fields, so the const methods can share it.
 */
#include "Image.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Sprites.h"

namespace engine {

ENGINE_TYPE(Image);

namespace {

constexpr int kMaxTiles = 4096;         // a tiny sprite on a huge rectangle stops here
constexpr float kMaxWedgeDegrees = 45;  // radial fill wedges stay this narrow, so chords cover the rectangle

// Runs bottom-left, top-left, top-right, bottom-right, with y upwards.
std::array<glm::vec2, 4> Corners(Rect r) {
    return {r.min, glm::vec2(r.min.x, r.max.y), r.max, glm::vec2(r.max.x, r.min.y)};
}

// Splits `length` between two insets, shrinking both alike when they do not fit.
glm::vec2 FitInsets(float first, float second, float length) {
    const float total = first + second;
    if (total <= length || total <= 0) return {first, second};
    // Insets of 30 and 10 in a length of 20 shrink by half, to 15 and 5, so they meet without
    // crossing.
    const float shrink = length / total;
    return {first * shrink, second * shrink};
}

// Cuts the rectangle into three by three parts. The border holds left, bottom, right and top in x,
// y, z and w; corners keep their size while the edges and the middle stretch.
void AddSliced(Mesh& mesh, Rect r, const Sprite& sprite, Rect uv, Color32 tint) {
    const glm::vec2 x = FitInsets(sprite.border.x, sprite.border.z, r.Size().x);
    const glm::vec2 y = FitInsets(sprite.border.y, sprite.border.w, r.Size().y);
    const float xs[4] = {r.min.x, r.min.x + x[0], r.max.x - x[1], r.max.x};
    const float ys[4] = {r.min.y, r.min.y + y[0], r.max.y - y[1], r.max.y};
    const glm::vec2 texel = uv.Size() / sprite.size;  // uv per canvas unit of the sprite
    // The uv cuts use the full borders even when FitInsets has shrunk the drawn ones, so a cramped
    // corner is squeezed, not cropped.
    const float us[4] = {uv.min.x, uv.min.x + sprite.border.x * texel.x, uv.max.x - sprite.border.z * texel.x,
                         uv.max.x};
    // uv runs downwards, so the bottom row is at uv.max.y
    const float vs[4] = {uv.max.y, uv.max.y - sprite.border.y * texel.y, uv.min.y + sprite.border.w * texel.y,
                         uv.min.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A border of zero, or insets that use up the whole length, leave parts without area;
            // these are skipped.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            const Rect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            mesh.AddQuad(Corners(part), {{us[column], vs[row + 1]}, {us[column + 1], vs[row]}}, tint);
        }
    }
}

// Tiles from the bottom-left, shifted left and down by `offset` tiles; the tiles at the edges show
// only their part inside the rectangle.
void AddTiled(Mesh& mesh, Rect r, glm::vec2 tile, Rect uv, Color32 tint, glm::vec2 offset) {
    // Only the fraction of the offset matters, since whole tiles repeat. Taking away the floor
    // keeps it from 0 up to 1 for negative offsets too: -0.25 acts as 0.75.
    const glm::vec2 shift = (offset - glm::floor(offset)) * tile;
    // The shift uncovers room on the far side: 250 wide with tiles of 100 shifted by 50 needs 300
    // / 100 = 3 columns.
    const glm::ivec2 count(glm::ceil((r.Size() + shift) / tile));
    // Beyond the limit the sprite is stretched once over the whole rectangle instead of repeated.
    if (count.x <= 0 || count.y <= 0 || count.x * count.y > kMaxTiles) {
        mesh.AddQuad(Corners(r), uv, tint);
        return;
    }
    const glm::vec2 origin = r.min - shift;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const glm::vec2 from = origin + glm::vec2(column, row) * tile;
            const glm::vec2 low = glm::max(from, r.min);
            const glm::vec2 high = glm::min(from + tile, r.max);
            if (high.x <= low.x || high.y <= low.y) continue;
            const glm::vec2 a = (low - from) / tile;  // the shown part, as fractions of the tile from its bottom-left
            const glm::vec2 b = (high - from) / tile;
            // The fractions are measured upwards but v runs downwards, so the part's top edge,
            // b.y, gives the smaller v.
            const Rect part{{uv.min.x + a.x * uv.Size().x, uv.max.y - b.y * uv.Size().y},
                            {uv.min.x + b.x * uv.Size().x, uv.max.y - a.y * uv.Size().y}};
            mesh.AddQuad(Corners({low, high}), part, tint);
        }
    }
}

// The convex pieces of a pie slice from the rectangle's centre, covering the rectangle.
std::vector<std::vector<glm::vec2>> RadialWedges(Rect r, int origin, float amount, bool clockwise) {
    static constexpr float kStartDegrees[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kStartDegrees[std::clamp(origin, 0, 3)];
    // Angles grow counter-clockwise with y upwards, so a clockwise fill sweeps through negative
    // ones.
    const float sweep = 360 * amount * (clockwise ? -1.0f : 1.0f);
    // An amount of 0.6 sweeps 216 degrees, which makes 5 wedges of 43.2 each.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kMaxWedgeDegrees)));
    const glm::vec2 centre = r.Center();
    // The outer side of a wedge is a straight chord, nearer the centre than its ends. At 45
    // degrees or less it still lies beyond the rectangle's corners at this reach.
    const float reach = 2 * glm::length(r.Size()) + 1;
    std::vector<std::vector<glm::vec2>> wedges;
    for (int i = 0; i < pieces; ++i) {
        const float a = glm::radians(start + sweep * static_cast<float>(i) / static_cast<float>(pieces));
        const float b = glm::radians(start + sweep * static_cast<float>(i + 1) / static_cast<float>(pieces));
        wedges.push_back({centre, centre + reach * glm::vec2(std::cos(a), std::sin(a)),
                          centre + reach * glm::vec2(std::cos(b), std::sin(b))});
    }
    return wedges;
}

// The part of the rectangle a linear fill shows.
Rect LinearFill(Rect r, FillMethod method, int origin, float amount) {
    const int axis = method == FillMethod::Horizontal ? 0 : 1;
    const float length = r.Size()[axis] * amount;
    // An origin other than 0 counts as the far side, right or top.
    if (origin == 0)
        r.max[axis] = r.min[axis] + length;
    else
        r.min[axis] = r.max[axis] - length;
    return r;
}

Mesh ApplyFill(const Mesh& full, Rect r, FillMethod method, int origin, float amount, bool clockwise) {
    // A full or empty fill needs no clipping; the empty mesh still carries its texture.
    if (amount >= 1) return full;
    if (amount <= 0) return Mesh{full.texture, {}, {}};
    if (method != FillMethod::Radial360) {
        const auto window = Corners(LinearFill(r, method, origin, amount));
        return ClipToConvex(full, window);
    }
    Mesh result{full.texture, {}, {}};
    // A slice of more than half a turn is not convex, so the mesh is clipped to each narrow wedge
    // in turn and the pieces are joined.
    for (const auto& wedge : RadialWedges(r, origin, amount, clockwise)) {
        Mesh piece = ClipToConvex(full, wedge);
        const auto base = static_cast<uint32_t>(result.vertices.size());
        result.vertices.insert(result.vertices.end(), piece.vertices.begin(), piece.vertices.end());
        // Each piece numbers its vertices from zero, so its indices move up by the count already
        // joined.
        for (uint32_t index : piece.indices) result.indices.push_back(base + index);
    }
    return result;
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields("sprite", &Image::sprite)("type", &Image::type)("fillMethod", &Image::fillMethod);
    fields("fillOrigin", &Image::fillOrigin)("fillAmount", &Image::fillAmount)("fillClockwise", &Image::fillClockwise);
    fields("preserveAspect", &Image::preserveAspect)("tileOffset", &Image::tileOffset);
    fields.Call("SetSprite", &Image::SetSprite).Call("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(std::string name) {
    sprite.value = std::move(name);
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

const Sprite* Image::GetSprite() const {
    if (sprite.Empty()) return nullptr;
    // The cached pointer holds only for the same name and the same generation of sprites; a change
    // in either looks the sprite up again.
    if (resolvedName_ == sprite.value && resolvedGeneration_ == Sprites::Generation()) return resolved_;
    resolvedName_ = sprite.value;
    resolvedGeneration_ = Sprites::Generation();
    resolved_ = Sprites::Find(sprite.value);
    // The null result is cached too, which keeps an unknown name from being logged on each draw.
    if (!resolved_) Log::Error("{}: unknown sprite \"{}\"", GetObject().Path(), sprite.value);
    return resolved_;
}

void Image::PrepareShowing(const Object& root) {
    for (const Image* image : root.FindAllInChildren<Image>())
        if (!image->sprite.Empty()) Sprites::Prepare(image->sprite.value);
}

Rect Image::DrawnRect(const Sprite* drawn) const {
    Rect r = GetObject().LocalRect();
    // Tiles keep the sprite's own size, so a tiled image has no use for the aspect fit.
    if (!preserveAspect || !drawn || drawn->size.x <= 0 || drawn->size.y <= 0 || type == ImageType::Tiled) return r;
    // The tighter axis decides: a 50 by 50 sprite in 200 by 100 scales by min(4, 2) = 2 and is
    // drawn 100 by 100, centred.
    const float fit = std::min(r.Size().x / drawn->size.x, r.Size().y / drawn->size.y);
    const glm::vec2 size = drawn->size * fit;
    const glm::vec2 centre = r.Center();
    return {centre - size * 0.5f, centre + size * 0.5f};
}

Mesh Image::BuildMesh(Color32 tint, bool silhouette) const {
    const Sprite* drawn = GetSprite();
    const Rect r = DrawnRect(drawn);
    Mesh mesh;
    if (r.Size().x <= 0 || r.Size().y <= 0) return mesh;
    SpriteFrame frame;
    if (drawn) frame = Sprites::Frame(*drawn, silhouette);
    mesh.texture = frame.texture;
    // A filled image with borders is sliced first and then cut, so its borders do not stretch. A
    // sliced type whose sprite is not Sliced() falls through to the plain quad.
    const bool sliced = drawn && drawn->Sliced() && (type == ImageType::Sliced || type == ImageType::Filled);
    if (sliced)
        AddSliced(mesh, r, *drawn, frame.uv, tint);
    else if (type == ImageType::Tiled && drawn)
        AddTiled(mesh, r, drawn->size, frame.uv, tint, tileOffset);
    else
        mesh.AddQuad(Corners(r), frame.uv, tint);
    if (type == ImageType::Filled) mesh = ApplyFill(mesh, r, fillMethod, fillOrigin, fillAmount, fillClockwise);
    const Object& object = GetObject();
    for (Vertex& vertex : mesh.vertices) vertex.position = object.ToWorld(vertex.position);
    return mesh;
}

void Image::Populate(DrawList& list, float alpha) {
    const Color32 tint = TintBytes(alpha);
    // Fully transparent once rounded to a byte, so there is nothing to build or add.
    if (tint.a == 0) return;
    const Mesh mesh = BuildMesh(tint);
    list.Add(mesh.texture, mesh.vertices, mesh.indices);
}

}  // namespace engine
