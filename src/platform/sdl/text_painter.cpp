/*
 * Draws text commands with SDL_ttf and reports where their links ended up. Draw settles the pixel
 * size, gets the layout from a cache, and draws each run as a cached white texture tinted in its
 * colour, with an underline if it is a link. PrepareFitGroups must see the commands before they
 * are drawn, or members of a fit group are drawn at their own sizes. Layouts and run textures are
 * dropped through Sweep, while the fitted sizes have a limit of their own.
 */
#include "platform/sdl/text_painter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/sdl/cache_sweep.h"
#include "platform/sdl/shape_painter.h"

namespace sdl {

namespace {

// Underlines of links: thickness and gap below the baseline, as fractions of the font size.
constexpr float kUnderlineThickness = 1.0f / 16.0f;
constexpr float kUnderlineGap = 1.0f / 12.0f;

}  // namespace

// The reference points into layouts_, so it must not be kept past a Sweep.
const TextPainter::CachedLayout& TextPainter::Layout(const LayoutKey& key) {
    if (auto it = layouts_.find(key); it != layouts_.end()) {
        it->second.used = true;
        return it->second;
    }
    CachedLayout entry;
    // The spans are stored beside the layout because its runs name them by index; Draw looks up a
    // run's link there.
    entry.spans = key.rich ? RichSpans(key.text) : PlainSpans(key.text);
    entry.layout = LayOutText(entry.spans, key.font, static_cast<float>(key.boxWidth), key.align, fonts_);
    return layouts_.emplace(key, std::move(entry)).first->second;
}

// The size before any shrinking, in whole output pixels: a font size of 20 at a scale of 1.5 gives
// 30.
FontKey TextPainter::FullFont(const engine::DrawCommand& command, const CanvasFit& fit) {
    return FontKey{static_cast<int>(std::lround(command.style.fontSize * fit.scale)), command.style.bold};
}

int TextPainter::OwnFittedPixelSize(bool rich, const std::string& text, const FontKey& font, float boxWidth) {
    // The width is rounded for the key, and the fit below uses that rounded width too, so a stored
    // size holds for every box that shares the key.
    const FitKey key{rich, text, font, static_cast<int>(std::lround(boxWidth))};
    if (auto it = fitted_.find(key); it != fitted_.end()) return it->second;
    // Fitting lays the text out many times, so its results are kept across sweeps and thrown away
    // all at once when there are too many. The check comes before the insert, so the table can
    // reach one entry more than kMaxFittedSizes.
    if (fitted_.size() > kMaxFittedSizes) fitted_.clear();
    const int size = sdl::FittedPixelSize(rich ? RichSpans(text) : PlainSpans(text), font,
                                          static_cast<float>(key.boxWidth), FontSet::kMinPixelSize, fonts_);
    fitted_.emplace(key, size);
    return size;
}

TextPainter::CachedRun* TextPainter::Run(const std::string& text, const FontKey& font) {
    // Empty or blank text has nothing to draw and takes no cache entry; its width is already in
    // the layout.
    if (text.find_first_not_of(" \t") == std::string::npos) return nullptr;
    RunKey key{text, font};
    if (auto it = runs_.find(key); it != runs_.end()) {
        it->second.used = true;
        // An entry without a texture records a failed rendering, so the text is not rendered again
        // on each draw while the entry lasts.
        return it->second.texture ? &it->second : nullptr;
    }
    CachedRun entry;
    if (TTF_Font* ttf = fonts_.Get(font)) {
        // Rendered white once; each draw tints it with its colour and opacity.
        SurfacePtr surface(TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (surface) {
            // The texture has its own copy of the pixels, so the surface can go at the end of this
            // block; its size is kept for drawing.
            entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
            entry.w = surface->w;
            entry.h = surface->h;
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    auto& stored = runs_.emplace(std::move(key), std::move(entry)).first->second;
    return stored.texture ? &stored : nullptr;
}

// With y growing downwards a positive angle turns clockwise on screen, as in SDL_RenderCopyEx. At
// 90 degrees a point 10 to the right of the pivot lands 10 below it.
engine::Vec2 TextPainter::BlockTurn::Apply(engine::Vec2 p) const {
    if (degrees == 0.0f) return p;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const engine::Vec2 d = p - pivot;
    return pivot + engine::Vec2{c * d.x - s * d.y, s * d.x + c * d.y};
}

void TextPainter::DrawRun(const LayoutRun& run, const FontKey& font, float x, float y, engine::Color color,
                          const BlockTurn& turn) {
    CachedRun* texture = Run(run.text, font);
    if (!texture) return;
    // The tint belongs to the texture, which every draw of the same text and font shares, so
    // colour and opacity are set anew each time.
    SDL_SetTextureColorMod(texture->texture.get(), ColorByte(color.r), ColorByte(color.g),
                           ColorByte(color.b));
    SDL_SetTextureAlphaMod(texture->texture.get(), ColorByte(color.a));
    if (turn.degrees == 0.0f) {
        const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), texture->w,
                           texture->h};
        SDL_RenderCopy(&renderer_, texture->texture.get(), nullptr, &dst);
        return;
    }
    // Each run turns about the block's pivot: its centre goes round, and the run turns in place.
    const float w = static_cast<float>(texture->w);
    const float h = static_cast<float>(texture->h);
    const engine::Vec2 centre = turn.Apply({x + w / 2.0f, y + h / 2.0f});
    // Without a given centre SDL turns the texture about the middle of `dst`, so `dst` is the
    // unturned box moved to the turned centre.
    const SDL_Rect dst{static_cast<int>(std::lround(centre.x - w / 2.0f)),
                       static_cast<int>(std::lround(centre.y - h / 2.0f)), texture->w, texture->h};
    SDL_RenderCopyEx(&renderer_, texture->texture.get(), nullptr, &dst, turn.degrees, nullptr, SDL_FLIP_NONE);
}

void TextPainter::DrawUnderline(const SDL_FRect& line, engine::Color color, const BlockTurn& turn) {
    const SDL_Color c{ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)};
    if (turn.degrees == 0.0f) {
        SDL_SetRenderDrawColor(&renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(&renderer_, &line);
        return;
    }
    // A filled rectangle cannot be turned, so the underline becomes four turned corners drawn as
    // two triangles that share the diagonal from corner 0 to corner 2.
    std::array<SDL_Vertex, 4> vertices{};
    const std::array<engine::Vec2, 4> corners{{{line.x, line.y},
                                               {line.x + line.w, line.y},
                                               {line.x + line.w, line.y + line.h},
                                               {line.x, line.y + line.h}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const engine::Vec2 p = turn.Apply(corners[i]);
        vertices[i].position = {p.x, p.y};
        vertices[i].color = c;
    }
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

std::vector<engine::RichLabel::LinkArea> TextPainter::Draw(const engine::DrawCommand& command,
                                                           const CanvasFit& fit) {
    std::vector<engine::RichLabel::LinkArea> links;
    if (!fonts_.Available()) return links;
    const engine::Rect box = fit.ToOutput(command.rect);
    FontKey font = FullFont(command, fit);
    // Tested on the full size: text that is too small before any shrinking is not drawn and gives
    // no links.
    if (font.pixelSize < FontSet::kMinPixelSize) return links;
    const bool rich = command.kind == engine::DrawCommand::Kind::RichText;
    // From here on `font` has the size really drawn, which goes into the layout key, the run
    // textures and the underline alike.
    font.pixelSize = DrawnPixelSize(command, fit);
    // The box width is rounded as in OwnFittedPixelSize, so a text wraps here just as it did when
    // its size was chosen.
    const CachedLayout& entry = Layout(
        LayoutKey{rich, command.text, font, static_cast<int>(std::lround(box.w)), command.style.align});
    const TextLayout& layout = entry.layout;
    // The block of lines sits in the middle of the box, as on a button.
    const float top = std::round(box.y + (box.h - layout.Height()) / 2.0f);
    const float left = std::round(box.x);
    const BlockTurn turn{command.rotationDegrees, box.Center()};
    for (const auto& line : layout.lines) {
        for (const auto& run : line.runs) {
            const std::string& address = entry.spans[run.span].link;
            const engine::Color color = address.empty() ? command.color : command.linkColor;
            const float x = left + run.x;
            const float y = top + line.y;
            DrawRun(run, font, x, y, color, turn);
            if (address.empty()) continue;
            // At 48 pixels the line is 3 thick and starts 4 below the baseline; in small fonts
            // both stay at least 1 pixel.
            const float thickness = std::max(1.0f, std::round(font.pixelSize * kUnderlineThickness));
            // `y` is the top of the line, so the font's ascent leads down to the baseline.
            const float baseline = y + fonts_.Ascent(font);
            const SDL_FRect underline{x,
                                      std::round(baseline + std::max(1.0f, font.pixelSize * kUnderlineGap)),
                                      run.width, thickness};
            DrawUnderline(underline, color, turn);
            // A link's tap area is the run's box as drawn, turned with the block.
            const engine::Vec2 p = turn.Apply({x, y});
            const engine::Vec2 q = turn.Apply({x + run.width, y + layout.lineHeight});
            // A turn can change which corner is left or on top: at 180 degrees `p` ends up at the
            // lower right. Taking the smaller and larger coordinates keeps the area's width and
            // height from going negative.
            const engine::Vec2 a = fit.ToLogical({std::min(p.x, q.x), std::min(p.y, q.y)});
            const engine::Vec2 b = fit.ToLogical({std::max(p.x, q.x), std::max(p.y, q.y)});
            links.push_back(
                engine::RichLabel::LinkArea{engine::Rect{a.x, a.y, b.x - a.x, b.y - a.y}, address});
        }
    }
    return links;
}

int TextPainter::DrawnPixelSize(const engine::DrawCommand& command, const CanvasFit& fit) {
    const FontKey font = FullFont(command, fit);
    if (!command.style.shrinkToFit || font.pixelSize < FontSet::kMinPixelSize) return font.pixelSize;
    // The group's shared size goes before the text's own. A command without a group finds nothing
    // here, since FitGroupPixelSizes skips empty names.
    if (const auto group = groupSizes_.find(command.style.fitGroup); group != groupSizes_.end())
        return group->second;
    const bool rich = command.kind == engine::DrawCommand::Kind::RichText;
    return OwnFittedPixelSize(rich, command.text, font, fit.ToOutput(command.rect).w);
}

void TextPainter::PrepareFitGroups(const std::vector<engine::DrawCommand>& commands, const CanvasFit& fit) {
    // Cleared before anything can return early, so sizes from an earlier set of commands are not
    // used for this one.
    groupSizes_.clear();
    std::vector<FitGroupMember> members;
    for (const auto& command : commands) {
        const bool text = command.kind == engine::DrawCommand::Kind::Text ||
                          command.kind == engine::DrawCommand::Kind::RichText;
        if (!text || !command.style.shrinkToFit || command.style.fitGroup.empty()) continue;
        // Asked only when there is text to fit: a frame without any needs no fonts yet.
        if (!fonts_.Available()) return;
        const FontKey font = FullFont(command, fit);
        // Draw leaves out text this small, so it must not pull down the size of its group.
        if (font.pixelSize < FontSet::kMinPixelSize) continue;
        const bool rich = command.kind == engine::DrawCommand::Kind::RichText;
        members.push_back({command.style.fitGroup,
                           OwnFittedPixelSize(rich, command.text, font, fit.ToOutput(command.rect).w)});
    }
    groupSizes_ = FitGroupPixelSizes(members);
}

// Must not run while a layout or run from these caches is in use, as Draw holds references into
// both. Fitted and group sizes are left alone.
void TextPainter::Sweep() {
    SweepUnused(layouts_);
    SweepUnused(runs_);
}

}  // namespace sdl
