// Renders every sound effect and music loop of the app into Ogg Vorbis files.
//   sound_generator [OUTPUT_DIR]   (default: the build's assets/audio, where the build puts them)
#include <cstdio>
#include <filesystem>
#include <string>

#include "sound_generator/buffer_ops.h"
#include "sound_generator/catalog.h"
#include "sound_generator/ogg_vorbis_file.h"

int main(int argc, char** argv) {
    const std::filesystem::path out =
        argc > 1 ? std::filesystem::path{argv[1]} : std::filesystem::path{SOUND_GENERATOR_DEFAULT_OUT};
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    int failures = 0;
    for (const soundgen::CatalogEntry& entry : soundgen::SoundCatalog()) {
        const soundgen::AudioBuffer buffer = entry.render();
        const std::filesystem::path file = out / (entry.name + ".ogg");
        if (const std::string problem = soundgen::WriteOggVorbis(
                file, buffer,
                entry.loops ? soundgen::kShippedVorbisQuality : soundgen::kShippedEffectQuality);
            !problem.empty()) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            ++failures;
            continue;
        }
        std::printf("%-14s %6.2f s  %d ch  peak %.3f\n", entry.name.c_str(), buffer.Seconds(),
                    buffer.channels, static_cast<double>(soundgen::Peak(buffer)));
    }
    return failures == 0 ? 0 : 1;
}
