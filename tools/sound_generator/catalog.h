#pragma once

#include <string>
#include <vector>

#include "sound_generator/audio_buffer.h"

namespace soundgen {

// One file the generator writes: its name under assets/audio (without ".wav") and how to render it.
struct CatalogEntry {
    std::string name;
    bool loops{false};  // background music that must wrap seamlessly
    AudioBuffer (*render)(){nullptr};
};

// Every sound of the app, effects first, then the music loops.
std::vector<CatalogEntry> SoundCatalog();

}  // namespace soundgen
