/*
 * Draws a rectangle by one of three routes. Rounded ones stretch a cached white mask, tinted per
 * call; square upright ones use SDL's plain fill; square turned ones become triangles. A mask that
 * could not be made falls through to the square routes, so the shape still appears without its
 * rounding.
 */
#include "platform/sdl/shape_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/sdl/cache_sweep.h"

namespace sdl {

// Out-of-range channels are clamped first, then rounded to nearest: 0.5 gives 127.5, which becomes
// 128.
Uint8 ColorByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

namespace {

// Coverage of a pixel by a circle of `radius` centred at (cx, cy): 1 well inside, 0 well outside,
// and the distance-based blend over the one-pixel edge in between.
float CornerCoverage(float px, float py, float cx, float cy, float radius) {
    // For radius 10, a distance of 9.5 or less gives 1, 10 gives 0.5, and 10.5 or more gives 0.
    const float d = std::hypot(px - cx, py - cy);
    return std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
}

}  // namespace

// Returns the mask for this size, making it on first use. A failure is cached as a null texture,
// so it is not retried while the entry stays in the map.
SDL_Texture* ShapePainter::RoundedMask(int w, int h, int radius) {
    const auto key = std::make_tuple(w, h, radius);
    if (auto it = masks_.find(key); it != masks_.end()) {
        it->second.used = true;
        return it->second.texture.get();
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    Mask mask;
    if (surface) {
        SDL_FillRect(surface.get(), nullptr, 0xFFFFFFFFu);
        auto* pixels = static_cast<Uint8*>(surface->pixels);
        const float r = static_cast<float>(radius);
        // Only the four corner squares differ from solid white.
        for (int y = 0; y < radius; ++y) {
            for (int x = 0; x < radius; ++x) {
                // Sampled at the pixel's centre, hence the halves; the circle of the top left
                // corner is centred at (r, r).
                const float coverage = CornerCoverage(x + 0.5f, y + 0.5f, r, r, r);
                const Uint32 value = (static_cast<Uint32>(ColorByte(coverage)) << 24) | 0x00FFFFFFu;
                // One computed corner serves all four by mirroring: in a mask 20 wide, column 0
                // also sets column 19.
                const std::array<std::pair<int, int>, 4> corners{
                    {{x, y}, {w - 1 - x, y}, {x, h - 1 - y}, {w - 1 - x, h - 1 - y}}};
                for (const auto& [cx, cy] : corners) {
                    // The pitch counts bytes, so the row is found with the byte pointer before the
                    // cast to pixels.
                    reinterpret_cast<Uint32*>(pixels + cy * surface->pitch)[cx] = value;
                }
            }
        }
        mask.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        if (mask.texture) SDL_SetTextureBlendMode(mask.texture.get(), SDL_BLENDMODE_BLEND);
    }
    return masks_.emplace(key, std::move(mask)).first->second.texture.get();
}

void ShapePainter::Fill(const engine::Rect& rect, float radius, float degrees, engine::Color color) {
    const SDL_Color c{ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)};
    const int w = static_cast<int>(std::lround(rect.w));
    const int h = static_cast<int>(std::lround(rect.h));
    if (w <= 0 || h <= 0) return;
    // Half the shorter side is the limit, so corner squares never overlap: a width of 5 allows a
    // radius of at most 2.
    const int r = std::min({static_cast<int>(std::lround(radius)), w / 2, h / 2});
    if (r >= 1) {
        if (SDL_Texture* mask = RoundedMask(w, h, r)) {
            // Tint and alpha stay on the shared texture, so both must be set before each draw.
            SDL_SetTextureColorMod(mask, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(mask, c.a);
            const SDL_FRect dst{rect.x, rect.y, static_cast<float>(w), static_cast<float>(h)};
            SDL_RenderCopyExF(&renderer_, mask, nullptr, &dst, degrees, nullptr, SDL_FLIP_NONE);
            return;
        }
    }
    if (degrees == 0.0f) {
        SDL_SetRenderDrawColor(&renderer_, c.r, c.g, c.b, c.a);
        const SDL_FRect dst{rect.x, rect.y, rect.w, rect.h};
        SDL_RenderFillRectF(&renderer_, &dst);
        return;
    }
    // A turned rectangle: its four corners turned about the centre, drawn as two triangles.
    const float turn = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosA = std::cos(turn);
    const float sinA = std::sin(turn);
    const engine::Vec2 centre = rect.Center();
    std::array<SDL_Vertex, 4> vertices{};
    const std::array<engine::Vec2, 4> corners{{{-rect.w / 2, -rect.h / 2},
                                               {rect.w / 2, -rect.h / 2},
                                               {rect.w / 2, rect.h / 2},
                                               {-rect.w / 2, rect.h / 2}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const engine::Vec2 p = corners[i];
        // With y pointing down this turns clockwise: at 90 degrees the offset (10, 0) becomes (0,
        // 10), below the centre.
        vertices[i].position = {centre.x + p.x * cosA - p.y * sinA, centre.y + p.x * sinA + p.y * cosA};
        vertices[i].color = c;
    }
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void ShapePainter::Sweep() {
    SweepUnused(masks_);
}

}  // namespace sdl
