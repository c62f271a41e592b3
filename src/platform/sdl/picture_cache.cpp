#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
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

// The format SDL_CreateTextureFromSurface gives the texture of a surface of `format` (without a
// colour key) on a renderer that takes `info`'s formats: the surface's own when it is among them,
// else the first plain one that has alpha as the surface has, else the renderer's first. Safe on
// any thread.
Uint32 TextureFormatIn(const SDL_RendererInfo& info, Uint32 format) {
    const auto* first = info.texture_formats;
    const auto* last = info.texture_formats + info.num_texture_formats;
    if (std::find(first, last, format) != last) return format;
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(format);
    const auto* same = std::find_if(first, last, [alpha](Uint32 f) {
        return !SDL_ISPIXELFORMAT_FOURCC(f) && static_cast<bool>(SDL_ISPIXELFORMAT_ALPHA(f)) == alpha;
    });
    return same != last ? *same : *first;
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

void PictureCache::Prepare(const std::vector<Request>& requests, const std::function<void()>& meanwhile) {
    // Each picture is drawn by bands into one surface in the format its texture will have, so
    // that making the texture here is a plain copy: the stacking and the conversion happen on
    // the workers, beside each other.
    struct Picture {
        std::tuple<std::string, int, int> key;
        const SvgDocument* doc;
        std::vector<int> firstRows;
        std::mutex made;
        SurfacePtr whole;
        bool failed = false;
    };
    struct Band {
        std::size_t picture;
        std::size_t index;
    };
    const unsigned threads = std::min(std::max(1u, std::thread::hardware_concurrency()), kMaxRasterThreads);
    std::list<Picture> pictures;
    std::vector<Picture*> byIndex;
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
        Picture& picture = pictures.emplace_back();
        picture.key = std::move(key);
        picture.doc = doc;
        for (int i = 0; i < count; ++i) {
            picture.firstRows.push_back(h * i / count);
            bands.push_back(Band{byIndex.size(), static_cast<std::size_t>(i)});
        }
        byIndex.push_back(&picture);
    }
    if (bands.size() < 2) {
        // One picture in one piece is drawn as fast where it is needed.
        if (meanwhile) meanwhile();
        return;
    }
    // The format follows the first band drawn; the renderer is asked here, on its own thread.
    SDL_RendererInfo info{};
    const bool knowsFormats = SDL_GetRendererInfo(&renderer_, &info) == 0 && info.num_texture_formats > 0;
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t j = next++; j < bands.size(); j = next++) {
            Picture& p = *byIndex[bands[j].picture];
            const std::size_t i = bands[j].index;
            const int w = std::get<1>(p.key);
            const int h = std::get<2>(p.key);
            const int first = p.firstRows[i];
            const int end = i + 1 < p.firstRows.size() ? p.firstRows[i + 1] : h;
            SurfacePtr band = RasterizeBand(*p.doc, w, h, first, end - first);
            std::unique_lock lock(p.made);
            if (!band || p.failed) {
                p.failed = true;
                continue;
            }
            if (!p.whole) {
                const Uint32 format =
                    knowsFormats ? TextureFormatIn(info, band->format->format) : band->format->format;
                p.whole.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
                if (!p.whole) {
                    p.failed = true;
                    continue;
                }
            }
            lock.unlock();
            // Rows of their own in the shared surface: no two bands write the same bytes.
            auto* rows =
                static_cast<Uint8*>(p.whole->pixels) + static_cast<std::ptrdiff_t>(first) * p.whole->pitch;
            if (SDL_ConvertPixels(band->w, band->h, band->format->format, band->pixels, band->pitch,
                                  p.whole->format->format, rows, p.whole->pitch) != 0) {
                lock.lock();
                p.failed = true;
            }
        }
    };
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < std::min<std::size_t>(threads, bands.size()); ++t) workers.emplace_back(work);
    if (meanwhile) meanwhile();
    work();
    for (auto& w : workers) w.join();
    for (auto& p : pictures) Store(p.key, p.failed ? nullptr : std::move(p.whole));
}

void PictureCache::Sweep() {
    SweepUnused(textures_);
}

}  // namespace sdl
