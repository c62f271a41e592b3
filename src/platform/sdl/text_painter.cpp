#include "platform/sdl/text_painter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/cache_sweep.h"
#include "platform/sdl/shape_painter.h"

namespace sdl {

namespace {

// Underlines of links: thickness and gap below the baseline, as fractions of the font size.
constexpr float kUnderlineThickness = 1.0f / 16.0f;
constexpr float kUnderlineGap = 1.0f / 12.0f;

}  // namespace

const TextPainter::CachedLayout& TextPainter::Layout(const LayoutKey& key) {
    if (auto it = layouts_.find(key); it != layouts_.end()) {
        it->second.used = true;
        return it->second;
    }
    CachedLayout entry;
    entry.spans = key.rich ? RichSpans(key.text) : PlainSpans(key.text);
    entry.layout = LayOutText(entry.spans, key.font, static_cast<float>(key.boxWidth), key.align, fonts_);
    return layouts_.emplace(key, std::move(entry)).first->second;
}

FontKey TextPainter::FullFont(const engine::DrawCommand& command, const CanvasFit& fit) {
    return FontKey{static_cast<int>(std::lround(command.style.fontSize * fit.scale)), command.style.bold};
}

int TextPainter::OwnFittedPixelSize(bool rich, const std::string& text, const FontKey& font, float boxWidth) {
    const FitKey key{rich, text, font, static_cast<int>(std::lround(boxWidth))};
    if (auto it = fitted_.find(key); it != fitted_.end()) return it->second;
    if (fitted_.size() > kMaxFittedSizes) fitted_.clear();
    const int size = sdl::FittedPixelSize(rich ? RichSpans(text) : PlainSpans(text), font,
                                          static_cast<float>(key.boxWidth), FontSet::kMinPixelSize, fonts_);
    fitted_.emplace(key, size);
    return size;
}

TextPainter::CachedRun* TextPainter::Run(const std::string& text, const FontKey& font) {
    if (text.find_first_not_of(" \t") == std::string::npos) return nullptr;
    RunKey key{text, font};
    if (auto it = runs_.find(key); it != runs_.end()) {
        it->second.used = true;
        return it->second.texture ? &it->second : nullptr;
    }
    CachedRun entry;
    if (TTF_Font* ttf = fonts_.Get(font)) {
        // Rendered white once; each draw tints it with its colour and opacity.
        SurfacePtr surface(TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (surface) {
            entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
            entry.w = surface->w;
            entry.h = surface->h;
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    auto& stored = runs_.emplace(std::move(key), std::move(entry)).first->second;
    return stored.texture ? &stored : nullptr;
}

void TextPainter::DrawRun(const LayoutRun& run, const FontKey& font, float x, float y, engine::Color color) {
    CachedRun* texture = Run(run.text, font);
    if (!texture) return;
    SDL_SetTextureColorMod(texture->texture.get(), ColorByte(color.r), ColorByte(color.g),
                           ColorByte(color.b));
    SDL_SetTextureAlphaMod(texture->texture.get(), ColorByte(color.a));
    const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), texture->w,
                       texture->h};
    SDL_RenderCopy(&renderer_, texture->texture.get(), nullptr, &dst);
}

std::vector<engine::RichLabel::LinkArea> TextPainter::Draw(const engine::DrawCommand& command,
                                                           const CanvasFit& fit) {
    std::vector<engine::RichLabel::LinkArea> links;
    if (!fonts_.Available()) return links;
    const engine::Rect box = fit.ToOutput(command.rect);
    FontKey font = FullFont(command, fit);
    if (font.pixelSize < FontSet::kMinPixelSize) return links;
    const bool rich = command.kind == engine::DrawCommand::Kind::RichText;
    font.pixelSize = DrawnPixelSize(command, fit);
    const CachedLayout& entry = Layout(
        LayoutKey{rich, command.text, font, static_cast<int>(std::lround(box.w)), command.style.align});
    const TextLayout& layout = entry.layout;
    // The block of lines sits in the middle of the box, as on a button.
    const float top = std::round(box.y + (box.h - layout.Height()) / 2.0f);
    const float left = std::round(box.x);
    for (const auto& line : layout.lines) {
        for (const auto& run : line.runs) {
            const std::string& address = entry.spans[run.span].link;
            const engine::Color color = address.empty() ? command.color : command.linkColor;
            const float x = left + run.x;
            const float y = top + line.y;
            DrawRun(run, font, x, y, color);
            if (address.empty()) continue;
            const float thickness = std::max(1.0f, std::round(font.pixelSize * kUnderlineThickness));
            const float baseline = y + fonts_.Ascent(font);
            const SDL_FRect underline{x,
                                      std::round(baseline + std::max(1.0f, font.pixelSize * kUnderlineGap)),
                                      run.width, thickness};
            SDL_SetRenderDrawColor(&renderer_, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b),
                                   ColorByte(color.a));
            SDL_RenderFillRectF(&renderer_, &underline);
            const engine::Vec2 a = fit.ToLogical({x, y});
            const engine::Vec2 b = fit.ToLogical({x + run.width, y + layout.lineHeight});
            links.push_back(
                engine::RichLabel::LinkArea{engine::Rect{a.x, a.y, b.x - a.x, b.y - a.y}, address});
        }
    }
    return links;
}

int TextPainter::DrawnPixelSize(const engine::DrawCommand& command, const CanvasFit& fit) {
    const FontKey font = FullFont(command, fit);
    if (!command.style.shrinkToFit || font.pixelSize < FontSet::kMinPixelSize) return font.pixelSize;
    if (const auto group = groupSizes_.find(command.style.fitGroup); group != groupSizes_.end())
        return group->second;
    const bool rich = command.kind == engine::DrawCommand::Kind::RichText;
    return OwnFittedPixelSize(rich, command.text, font, fit.ToOutput(command.rect).w);
}

void TextPainter::PrepareFitGroups(const std::vector<engine::DrawCommand>& commands, const CanvasFit& fit) {
    groupSizes_.clear();
    if (!fonts_.Available()) return;
    std::vector<FitGroupMember> members;
    for (const auto& command : commands) {
        const bool text = command.kind == engine::DrawCommand::Kind::Text ||
                          command.kind == engine::DrawCommand::Kind::RichText;
        if (!text || !command.style.shrinkToFit || command.style.fitGroup.empty()) continue;
        const FontKey font = FullFont(command, fit);
        if (font.pixelSize < FontSet::kMinPixelSize) continue;
        const bool rich = command.kind == engine::DrawCommand::Kind::RichText;
        members.push_back({command.style.fitGroup,
                           OwnFittedPixelSize(rich, command.text, font, fit.ToOutput(command.rect).w)});
    }
    groupSizes_ = FitGroupPixelSizes(members);
}

void TextPainter::Sweep() {
    SweepUnused(layouts_);
    SweepUnused(runs_);
}

}  // namespace sdl
