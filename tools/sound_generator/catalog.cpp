/*
 * Binds each output name to the function that renders it, in the order callers will walk the list;
 * nothing is rendered until an entry's pointer is called, and the flag marks the music loops.
 */
#include "sound_generator/catalog.h"

#include "sound_generator/music_tracks.h"
#include "sound_generator/sound_effects.h"

namespace soundgen {

std::vector<CatalogEntry> SoundCatalog() {
    return {
        {"click", false, &RenderClick},
        {"move", false, &RenderMove},
        {"capture", false, &RenderCapture},
        {"win", false, &RenderWin},
        {"lose", false, &RenderLose},
        {"point", false, &RenderPoint},
        {"splash", false, &RenderSplash},
        {"music_menu", true, &RenderMenuMusic},
        {"music_match1", true, &RenderMatchMusic1},
        {"music_match2", true, &RenderMatchMusic2},
    };
}

}  // namespace soundgen
