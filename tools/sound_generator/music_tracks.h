#pragma once

#include "sound_generator/audio_buffer.h"
#include "sound_generator/score.h"

namespace soundgen {

// The three background loops. Each is stereo, an exact number of bars long and wraps without a seam.

// Menu: F major, 75 beats a minute, eight bars of four; marimba tune over piano, pad and bass.
LoopPlan MenuMusicPlan();
AudioBuffer RenderMenuMusic();

// First match loop: A minor, 80 beats a minute, eight bars of four; glass bell over piano arpeggios.
LoopPlan MatchMusic1Plan();
AudioBuffer RenderMatchMusic1();

// Second match loop: a G major waltz, 84 beats a minute, twelve bars of three; harp over piano and pad.
LoopPlan MatchMusic2Plan();
AudioBuffer RenderMatchMusic2();

}  // namespace soundgen
