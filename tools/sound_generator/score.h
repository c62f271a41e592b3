#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "sound_generator/audio_buffer.h"
#include "sound_generator/instrument.h"

namespace soundgen {

// A note of a score, placed in beats.
struct ScoreNote {
    double beat{0.0};
    double beats{1.0};
    double midi{60.0};
    float velocity{1.0f};
};

// MIDI number of a note name such as "C4" (60), "F#3" or "Bb2".
double NoteNameToMidi(std::string_view name);

// Appends a written line of notes starting at startBeat and returns the beat after its last token.
// Tokens are separated by spaces: "A4/1" is A4 for one beat, "F3+A3+C4/4" a chord, "r/0.5" a rest.
double AppendLine(std::vector<ScoreNote>& notes, double startBeat, std::string_view line, float velocity);

// One instrument's notes in a piece, with its level, stereo position and reverb send.
struct Part {
    const Instrument* instrument{nullptr};
    std::vector<ScoreNote> notes;
    float gain{1.0f};
    float pan{0.0f};
    float reverbSend{0.2f};
};

// The frame of a looping piece: tempo, metre and length, the room, and the final peak level.
struct LoopPlan {
    int bpm{80};
    int beatsPerBar{4};
    int bars{8};
    float roomSize{0.8f};
    float damping{0.4f};
    double peakDb{-5.0};
};

// Frames in one beat; the tempo must divide the sample rate evenly so every bar is a whole number of frames.
std::size_t FramesPerBeat(const LoopPlan& plan);

// Frames in one pass of the loop.
std::size_t LoopFrames(const LoopPlan& plan);

// Renders a seamless stereo loop of exactly LoopFrames frames. The piece is played twice and only the
// second pass is kept, so the release tails and the reverb of its end are already heard under its
// start, and playback can wrap from the last frame to the first without a break.
AudioBuffer RenderLoop(const LoopPlan& plan, const std::vector<Part>& parts);

}  // namespace soundgen
