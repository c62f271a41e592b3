#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/canvas_fit.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/text_layout.h"

namespace sdl {

// Draws plain and rich labels: lays the text out at the output's real pixel size (so it stays
// crisp when the window is scaled), renders each run once with SDL_ttf and keeps the textures
// while they are in use.
class TextPainter {
  public:
    TextPainter(SDL_Renderer& renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws a Text or RichText command; returns where its links landed, in logical coordinates.
    std::vector<engine::RichLabel::LinkArea> Draw(const engine::DrawCommand& command, const CanvasFit& fit);
    // Works out the one size of each fit group among the frame's commands; Draw uses it for them.
    void PrepareFitGroups(const std::vector<engine::DrawCommand>& commands, const CanvasFit& fit);
    // The output pixel size a Text or RichText command is drawn at: its own, shrunk to fit, or
    // its fit group's.
    int DrawnPixelSize(const engine::DrawCommand& command, const CanvasFit& fit);
    // Forgets layouts and textures not drawn since the previous sweep.
    void Sweep();

    std::size_t CachedTextureCount() const { return runs_.size(); }

  private:
    struct LayoutKey {
        bool rich;
        std::string text;
        FontKey font;
        int boxWidth;
        engine::TextAlign align;
        friend auto operator<=>(const LayoutKey&, const LayoutKey&) = default;
    };
    struct CachedLayout {
        std::vector<engine::RichSpan> spans;
        TextLayout layout;
        bool used = true;
    };
    struct RunKey {
        std::string text;
        FontKey font;
        friend auto operator<=>(const RunKey&, const RunKey&) = default;
    };
    struct CachedRun {
        TexturePtr texture;
        int w = 0;
        int h = 0;
        bool used = true;
    };

    struct FitKey {
        bool rich;
        std::string text;
        FontKey font;
        int boxWidth;
        friend auto operator<=>(const FitKey&, const FitKey&) = default;
    };
    // Sizes worked out for shrink-to-fit labels are kept up to this many, then forgotten at once.
    static constexpr std::size_t kMaxFittedSizes = 512;

    const CachedLayout& Layout(const LayoutKey& key);
    // The output font of a command before any shrinking.
    static FontKey FullFont(const engine::DrawCommand& command, const CanvasFit& fit);
    // The pixel size a shrink-to-fit label is drawn at in a box `boxWidth` output pixels wide.
    int OwnFittedPixelSize(bool rich, const std::string& text, const FontKey& font, float boxWidth);
    // The white texture of `text`, or nullptr when there is nothing to draw.
    CachedRun* Run(const std::string& text, const FontKey& font);
    // A turn of a whole text block: `degrees` clockwise about `pivot`, in output pixels.
    struct BlockTurn {
        float degrees = 0.0f;
        engine::Vec2 pivot;
        engine::Vec2 Apply(engine::Vec2 p) const;
    };
    void DrawRun(const LayoutRun& run, const FontKey& font, float x, float y, engine::Color color,
                 const BlockTurn& turn);
    void DrawUnderline(const SDL_FRect& line, engine::Color color, const BlockTurn& turn);

    SDL_Renderer& renderer_;
    FontSet& fonts_;
    std::map<LayoutKey, CachedLayout> layouts_;
    std::map<RunKey, CachedRun> runs_;
    std::map<FitKey, int> fitted_;
    std::map<std::string, int> groupSizes_;
};

}  // namespace sdl
