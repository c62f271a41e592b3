#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/asset_text_resources.h"
#include "engine/regular_file.h"
#include "platform/sdl/cache_sweep.h"

namespace sdl {

namespace {

// Far beyond any picture the app ships (a few KB each).
constexpr std::size_t kMaxPictureBytes = 16 * 1024 * 1024;

}  // namespace

const SvgDocument* PictureCache::Document(const std::string& name) {
    if (auto it = documents_.find(name); it != documents_.end()) return it->second ? &*it->second : nullptr;
    std::optional<SvgDocument> doc;
    if (!engine::AssetTextResources::IsPlainName(name)) {
        log_.Write("Pictures: \"" + name + "\" is not a plain picture name; drawing a placeholder");
    } else {
        const auto path = folder_ / (name + ".svg");
        // Only a regular file of a sane size: a FIFO at the name would block the frame.
        auto read = engine::ReadRegularFile(path, kMaxPictureBytes);
        if (const auto* problem = std::get_if<engine::FileReadProblem>(&read)) {
            log_.Write("Pictures: " + path.string() +
                       (problem->kind == engine::FileReadProblem::Kind::kMissing
                            ? " not found"
                            : " refused (" + problem->reason + ")") +
                       "; drawing a placeholder");
        } else {
            doc = SvgDocument::Parse(std::get<std::string>(read));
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
// A picture at least this many rows high is cut into bands drawn side by side.
constexpr int kMinBandRows = 96;

// A texture side kept within what every renderer can hold.
int ClampSide(int side) {
    return std::clamp(side, 1, PictureCache::kMaxTextureSide);
}

// Rows `firstRow` .. `firstRow + rows` of the picture drawn `w` × `h`; safe on any thread.
SurfacePtr RasterizeBand(const SvgDocument& doc, int w, int h, int firstRow, int rows) {
    const std::string text = doc.BandText(w, h, firstRow, rows);
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return nullptr;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, w, rows));
    SDL_RWclose(rw);
    return surface;
}

// The whole picture drawn `w` × `h`; safe on any thread.
SurfacePtr Rasterize(const SvgDocument& doc, int w, int h) {
    return RasterizeBand(doc, w, h, 0, h);
}

// Stacks the bands of one picture into one surface.
SurfacePtr Stack(std::vector<SurfacePtr>& bands, const std::vector<int>& firstRows, int w, int h) {
    if (bands.size() == 1) return std::move(bands.front());
    for (const auto& b : bands) {
        if (!b) return nullptr;
    }
    SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, bands.front()->format->format));
    if (!whole) return nullptr;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Copied as they are, transparency included.
        SDL_SetSurfaceBlendMode(bands[i].get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{0, firstRows[i], bands[i]->w, bands[i]->h};
        SDL_BlitSurface(bands[i].get(), nullptr, whole.get(), &at);
    }
    return whole;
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
    struct Picture {
        std::tuple<std::string, int, int> key;
        const SvgDocument* doc;
        std::vector<int> firstRows;
        std::vector<SurfacePtr> bands;
    };
    struct Band {
        std::size_t picture;
        std::size_t index;
    };
    const unsigned threads = std::min(std::max(1u, std::thread::hardware_concurrency()), kMaxRasterThreads);
    std::vector<Picture> pictures;
    std::vector<Band> bands;
    for (const auto& r : requests) {
        auto key = std::make_tuple(r.name, ClampSide(r.w), ClampSide(r.h));
        if (textures_.count(key)) continue;
        if (std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) { return p.key == key; }))
            continue;
        const SvgDocument* doc = Document(r.name);
        if (!doc) continue;
        const int h = std::get<2>(key);
        // Tall pictures (a full-screen background) are cut into bands, so one large picture does
        // not keep the others waiting. Fills come out the same; a long thin diagonal edge may sit a
        // fraction of a pixel apart on the two sides of a cut, as the rasterizer steps along edges
        // in fixed point from where it starts.
        const int count =
            doc->HasViewBox() ? std::clamp<int>(h / kMinBandRows, 1, static_cast<int>(threads)) : 1;
        Picture picture{std::move(key), doc, {}, {}};
        for (int i = 0; i < count; ++i) {
            picture.firstRows.push_back(h * i / count);
            bands.push_back(Band{pictures.size(), static_cast<std::size_t>(i)});
        }
        picture.bands.resize(static_cast<std::size_t>(count));
        pictures.push_back(std::move(picture));
    }
    if (bands.size() < 2) return;  // one picture in one piece is drawn as fast where it is needed
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t j = next++; j < bands.size(); j = next++) {
            Picture& p = pictures[bands[j].picture];
            const std::size_t i = bands[j].index;
            const int h = std::get<2>(p.key);
            const int first = p.firstRows[i];
            const int end = i + 1 < p.firstRows.size() ? p.firstRows[i + 1] : h;
            p.bands[i] = RasterizeBand(*p.doc, std::get<1>(p.key), h, first, end - first);
        }
    };
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < std::min<std::size_t>(threads, bands.size()); ++t) workers.emplace_back(work);
    work();
    for (auto& w : workers) w.join();
    for (auto& p : pictures)
        Store(p.key, Stack(p.bands, p.firstRows, std::get<1>(p.key), std::get<2>(p.key)));
}

void PictureCache::Sweep() {
    SweepUnused(textures_);
}

}  // namespace sdl
