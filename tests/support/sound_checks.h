#pragma once

// The sounds that mark a move, counted the same way in every game: how many sources play the
// move, capture and point clips. The scene match gives every clip a long length, so a sound
// played earlier in a test is still counted, and the difference between two counts is what was
// played between them.

#include <ostream>

#include "audio/audio_manager.h"

namespace testsupport {

struct MoveSounds {
    int move = 0;
    int capture = 0;
    int point = 0;
    friend bool operator==(const MoveSounds&, const MoveSounds&) = default;
    friend MoveSounds operator-(const MoveSounds& a, const MoveSounds& b) {
        return {a.move - b.move, a.capture - b.capture, a.point - b.point};
    }
    friend void PrintTo(const MoveSounds& s, std::ostream* os) {
        *os << "{move " << s.move << ", capture " << s.capture << ", point " << s.point << "}";
    }
};

// The move, capture and point sounds playing now in the match `m` (a SceneMatch).
template <class Match>
MoveSounds MoveSoundsPlaying(Match& m) {
    audio::AudioManager& a = m.Audio();
    return {m.Playing(a.audioMover), m.Playing(a.audioComer), m.Playing(a.audioPunto)};
}

}  // namespace testsupport
