#include "platform/sdl/frame_painter.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "engine/rich_label.h"

namespace sdl {

namespace {

// The fraction of a placeholder's shorter side that its corners are rounded by.
constexpr float kPlaceholderRounding = 0.12f;

// Whether two reports of link areas say the same.
bool SameAreas(const std::vector<engine::RichLabel::LinkArea>& a,
               const std::vector<engine::RichLabel::LinkArea>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.area == y.area && x.address == y.address;
    });
}

// The largest rect of the picture's aspect that fits in `rect`, centred.
engine::Rect FitAspect(const engine::Rect& rect, float pictureW, float pictureH) {
    if (pictureW <= 0.0f || pictureH <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) return rect;
    const float scale = std::min(rect.w / pictureW, rect.h / pictureH);
    const float w = pictureW * scale;
    const float h = pictureH * scale;
    return {rect.x + (rect.w - w) / 2.0f, rect.y + (rect.h - h) / 2.0f, w, h};
}

// A picture whose opacity rounds to no change of any pixel (the splash's logo on its first frame,
// a fade's first and last steps): neither drawn nor rasterized.
bool TooFaintToShow(const engine::DrawCommand& command) {
    return ColorByte(command.color.a) == 0;
}

// The rect with both edges on whole pixels, so neighbours neither overlap nor leave a gap.
SDL_Rect ToPixels(const engine::Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
            static_cast<int>(std::lround(r.y + r.h)) - y0};
}

}  // namespace

FramePainter::FramePainter(SDL_Renderer& renderer, std::filesystem::path picturesFolder, FontSet& fonts,
                           engine::Log& log)
    : renderer_(renderer),
      pictures_(renderer, std::move(picturesFolder), log),
      shapes_(renderer),
      text_(renderer, fonts),
      fonts_(fonts) {}

std::size_t FramePainter::CachedTextureCount() const {
    return pictures_.CachedTextureCount() + shapes_.CachedTextureCount() + text_.CachedTextureCount();
}

SDL_Rect FramePainter::PictureRect(const engine::DrawCommand& command, const SvgDocument* doc,
                                   const CanvasFit& fit) {
    engine::Rect logical = command.rect;
    if (doc && command.preserveAspect) logical = FitAspect(logical, doc->Width(), doc->Height());
    // Whole pixels at both edges, and the picture rasterized at exactly that size, so it is sharp.
    return ToPixels(fit.ToOutput(logical));
}

void FramePainter::DrawPicture(const engine::DrawCommand& command, const CanvasFit& fit) {
    if (TooFaintToShow(command)) return;
    const SvgDocument* doc = pictures_.Document(command.picture);
    const SDL_Rect px = PictureRect(command, doc, fit);
    if (px.w <= 0 || px.h <= 0) return;
    const engine::Rect out{static_cast<float>(px.x), static_cast<float>(px.y), static_cast<float>(px.w),
                           static_cast<float>(px.h)};
    SDL_Texture* texture = doc ? pictures_.Texture(command.picture, px.w, px.h) : nullptr;
    if (!texture) {
        const engine::Color shade{kPlaceholderColor.r, kPlaceholderColor.g, kPlaceholderColor.b,
                                  kPlaceholderColor.a * command.color.a};
        shapes_.Fill(out, std::min(out.w, out.h) * kPlaceholderRounding, command.rotationDegrees, shade);
        return;
    }
    SDL_SetTextureColorMod(texture, ColorByte(command.color.r), ColorByte(command.color.g),
                           ColorByte(command.color.b));
    SDL_SetTextureAlphaMod(texture, ColorByte(command.color.a));
    if (command.rotationDegrees == 0.0f) {
        SDL_RenderCopy(&renderer_, texture, nullptr, &px);
    } else {
        SDL_RenderCopyEx(&renderer_, texture, nullptr, &px, command.rotationDegrees, nullptr, SDL_FLIP_NONE);
    }
}

void FramePainter::DrawRichText(const engine::DrawCommand& command, const CanvasFit& fit) {
    auto areas = text_.Draw(command, fit);
    if (command.richLabel && !SameAreas(command.richLabel->LinkAreas(), areas)) {
        command.richLabel->SetLinkAreas(std::move(areas));
    }
}

void FramePainter::SweepCaches() {
    pictures_.Sweep();
    shapes_.Sweep();
    text_.Sweep();
    fonts_.Sweep();
    paintsSinceSweep_ = 0;
}

void FramePainter::Settle() {
    if (paintsSinceSweep_ > 0) SweepCaches();
    malloc_trim(0);
}

void FramePainter::ClearCaches() {
    // A sweep forgets what was not used since the one before: two in a row forget everything.
    SweepCaches();
    SweepCaches();
}

void FramePainter::Paint(const std::vector<engine::DrawCommand>& commands, PixelSize output) {
    // Everything cached was made for the old size; while a window is being resized, keeping it
    // all until the next sweep would pile up a full set of pictures per intermediate size.
    if (output != lastOutput_) ClearCaches();
    lastOutput_ = output;
    const CanvasFit fit = FitCanvas(output);
    const SDL_Rect canvas = ToPixels(fit.CanvasRect());
    std::vector<PictureCache::Request> pictures;
    for (const auto& command : commands) {
        if (command.kind != engine::DrawCommand::Kind::Picture || TooFaintToShow(command)) continue;
        const SDL_Rect px = PictureRect(command, pictures_.Document(command.picture), fit);
        if (px.w > 0 && px.h > 0) pictures.push_back({command.picture, px.w, px.h});
    }
    // The bars and the canvas are filled while the new pictures are drawn.
    pictures_.Prepare(pictures, [this, &canvas] {
        SDL_RenderSetClipRect(&renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&renderer_, ColorByte(kLetterboxColor.r), ColorByte(kLetterboxColor.g),
                               ColorByte(kLetterboxColor.b), 255);
        SDL_RenderClear(&renderer_);
        SDL_SetRenderDrawColor(&renderer_, ColorByte(kCanvasColor.r), ColorByte(kCanvasColor.g),
                               ColorByte(kCanvasColor.b), 255);
        SDL_RenderFillRect(&renderer_, &canvas);
        // Nothing a scene draws spills onto the bars.
        SDL_RenderSetClipRect(&renderer_, &canvas);
    });
    text_.PrepareFitGroups(commands, fit);
    for (const auto& command : commands) {
        switch (command.kind) {
            case engine::DrawCommand::Kind::Picture:
                DrawPicture(command, fit);
                break;
            case engine::DrawCommand::Kind::Rectangle:
                shapes_.Fill(fit.ToOutput(command.rect), command.cornerRadius * fit.scale,
                             command.rotationDegrees, command.color);
                break;
            case engine::DrawCommand::Kind::Text:
                text_.Draw(command, fit);
                break;
            case engine::DrawCommand::Kind::RichText:
                DrawRichText(command, fit);
                break;
        }
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
    if (++paintsSinceSweep_ >= kSweepEveryPaints) SweepCaches();
}

}  // namespace sdl
