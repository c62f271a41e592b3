#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform_services.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/svg_document.h"

namespace sdl {

// The app's pictures (assets/pictures/NAME.svg), rasterized with SDL2_image at the pixel size they
// are drawn at and kept per (name, size) while they are in use. A picture that is missing or
// cannot be read is reported once and then answered with nothing.
class PictureCache {
  public:
    PictureCache(SDL_Renderer& renderer, std::filesystem::path folder, engine::Log& log)
        : renderer_(renderer), folder_(std::move(folder)), log_(log) {}
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture's document (its own size), or nullptr when there is no usable picture.
    const SvgDocument* Document(const std::string& name);
    // The picture rasterized at exactly `w` × `h` pixels, or nullptr.
    SDL_Texture* Texture(const std::string& name, int w, int h);

    struct Request {
        std::string name;
        int w = 0;
        int h = 0;
    };
    // Rasterizes the requested pictures that are not cached yet, several at a time on worker
    // threads (textures are then made here, on the drawing thread), so a new scene full of
    // pictures appears sooner. `meanwhile` runs here while the workers draw (or first, when there
    // are none); it must not touch this cache.
    void Prepare(const std::vector<Request>& requests, const std::function<void()>& meanwhile = {});
    // Releases textures not drawn since the previous sweep.
    void Sweep();

    std::size_t CachedTextureCount() const { return textures_.size(); }
    // Textures of larger sizes are not made; such a picture is drawn from a smaller one, scaled.
    static constexpr int kMaxTextureSide = 4096;

  private:
    void Store(const std::tuple<std::string, int, int>& key, SurfacePtr surface);

    struct Entry {
        TexturePtr texture;
        bool used = true;
    };
    std::map<std::string, std::optional<SvgDocument>> documents_;
    std::map<std::tuple<std::string, int, int>, Entry> textures_;
    SDL_Renderer& renderer_;
    std::filesystem::path folder_;
    engine::Log& log_;
};

}  // namespace sdl
