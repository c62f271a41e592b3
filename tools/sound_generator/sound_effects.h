#pragma once

#include "sound_generator/audio_buffer.h"

namespace soundgen {

// The one-shot effects: mono, starting and ending at silence, peaks at about -3 dBFS.

// Button tap: a short soft pop.
AudioBuffer RenderClick();
// A piece set down on the board: a wooden knock.
AudioBuffer RenderMove();
// A piece taken: a brighter clack followed by a low knock.
AudioBuffer RenderCapture();
// Match won: a rising bell arpeggio that opens into a bright chord.
AudioBuffer RenderWin();
// Match lost: a gentle falling minor phrase.
AudioBuffer RenderLose();
// A point scored or a mill closed: a two-note ding.
AudioBuffer RenderPoint();
// The opening splash: a soft chime swelling up over a warm chord.
AudioBuffer RenderSplash();

}  // namespace soundgen
