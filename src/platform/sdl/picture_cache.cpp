#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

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

namespace {

// Worker threads used to rasterize the pictures of one frame.
constexpr unsigned kMaxRasterThreads = 8;

int ClampSide(int side) {
    return std::clamp(side, 1, PictureCache::kMaxTextureSide);
}

// The picture drawn at `w` × `h` pixels; safe to call from any thread.
SurfacePtr Rasterize(const SvgDocument& doc, int w, int h) {
    const std::string sized = doc.SizedText(w, h);
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    if (!rw) return nullptr;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    return surface;
}

}  // namespace

void PictureCache::Store(const std::tuple<std::string, int, int>& key, SurfacePtr surface) {
    Entry entry;
    if (surface) {
        entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    if (!entry.texture) log_.Write("Pictures: cannot draw \"" + std::get<0>(key) + "\": " + SDL_GetError());
    textures_.emplace(key, std::move(entry));
}

SDL_Texture* PictureCache::Texture(const std::string& name, int w, int h) {
    const auto key = std::make_tuple(name, ClampSide(w), ClampSide(h));
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.used = true;
        return it->second.texture.get();
    }
    const SvgDocument* doc = Document(name);
    if (!doc) return nullptr;
    Store(key, Rasterize(*doc, std::get<1>(key), std::get<2>(key)));
    return textures_.at(key).texture.get();
}

void PictureCache::Prepare(const std::vector<Request>& requests) {
    struct Job {
        std::tuple<std::string, int, int> key;
        const SvgDocument* doc;
        SurfacePtr surface;
    };
    std::vector<Job> jobs;
    for (const auto& r : requests) {
        auto key = std::make_tuple(r.name, ClampSide(r.w), ClampSide(r.h));
        if (textures_.count(key)) continue;
        const bool queued = std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; });
        const SvgDocument* doc = queued ? nullptr : Document(r.name);
        if (doc) jobs.push_back(Job{std::move(key), doc, nullptr});
    }
    if (jobs.size() < 2) return;  // one picture is drawn as fast where it is needed
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            jobs[i].surface = Rasterize(*jobs[i].doc, std::get<1>(jobs[i].key), std::get<2>(jobs[i].key));
        }
    };
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    const auto threads = std::min<std::size_t>({jobs.size(), hardware, kMaxRasterThreads});
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    for (auto& w : workers) w.join();
    for (auto& job : jobs) Store(job.key, std::move(job.surface));
}

void PictureCache::Sweep() {
    std::erase_if(textures_, [](const auto& e) { return !e.second.used; });
    for (auto& [key, e] : textures_) e.used = false;
}

}  // namespace sdl
