#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/asset_text_resources.h"

namespace sdl {

const SvgDocument* PictureCache::Document(const std::string& name) {
    if (auto it = documents_.find(name); it != documents_.end()) return it->second ? &*it->second : nullptr;
    std::optional<SvgDocument> doc;
    if (!engine::AssetTextResources::IsPlainName(name)) {
        log_.Write("Pictures: \"" + name + "\" is not a plain picture name; drawing a placeholder");
    } else {
        const auto path = folder_ / (name + ".svg");
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            log_.Write("Pictures: " + path.string() + " not found; drawing a placeholder");
        } else {
            std::ostringstream text;
            text << in.rdbuf();
            doc = SvgDocument::Parse(text.str());
            if (!doc)
                log_.Write("Pictures: " + path.string() +
                           " is not an SVG with a size; drawing a placeholder");
        }
    }
    auto& stored = documents_.emplace(name, std::move(doc)).first->second;
    return stored ? &*stored : nullptr;
}

SDL_Texture* PictureCache::Texture(const std::string& name, int w, int h) {
    w = std::clamp(w, 1, kMaxTextureSide);
    h = std::clamp(h, 1, kMaxTextureSide);
    const auto key = std::make_tuple(name, w, h);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.used = true;
        return it->second.texture.get();
    }
    const SvgDocument* doc = Document(name);
    if (!doc) return nullptr;
    const std::string sized = doc->SizedText(w, h);
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SurfacePtr surface(rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr);
    if (rw) SDL_RWclose(rw);
    Entry entry;
    if (surface) {
        entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    if (!entry.texture) log_.Write("Pictures: cannot draw \"" + name + "\": " + SDL_GetError());
    return textures_.emplace(key, std::move(entry)).first->second.texture.get();
}

void PictureCache::Sweep() {
    std::erase_if(textures_, [](const auto& e) { return !e.second.used; });
    for (auto& [key, e] : textures_) e.used = false;
}

}  // namespace sdl
