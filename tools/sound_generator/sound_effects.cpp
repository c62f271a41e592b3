/*
 * Builds the short mono game effects from synthesized notes. Each effect creates a silent canvas
 * of fixed length, places its notes by time in seconds, may add a room, and then finishes the
 * canvas into the returned buffer. That order matters: the room only treats what is already
 * placed, and trimming, fading and levelling need the complete sound. Tonal instruments come from
 * elsewhere, while the glide and the wooden knocks are defined here.
 */
#include "sound_generator/sound_effects.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "sound_generator/buffer_ops.h"
#include "sound_generator/envelope.h"
#include "sound_generator/percussion.h"
#include "sound_generator/reverb.h"
#include "sound_generator/score.h"
#include "sound_generator/tonal_instruments.h"

namespace soundgen {

namespace {

constexpr double kEffectPeakDb = -3.0;
constexpr double kFadeInSeconds = 0.001;
// A sample level of 80 dB below full scale, compared before the peak is set.
constexpr double kTailThreshold = 1.0e-4;

// A mono canvas on which an effect places its notes at given times.
class OneShot {
  public:
    explicit OneShot(double seconds)
        : buffer_{1, std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate), 0.0f)} {}

    // Plays a note of an instrument at a time in seconds.
    void Play(const Instrument& instrument, double atSeconds, double midi, double holdSeconds, float velocity,
              float gain = 1.0f, std::uint32_t seed = 7) {
        // The seed matters only to instruments that use noise; with the default, repeated notes
        // get the same noise.
        const Note note{MidiToHz(midi), holdSeconds, velocity, seed};
        MixInto(buffer_, instrument.Render(note), static_cast<std::size_t>(atSeconds * kSampleRate), gain,
                0.0f);
    }

    // Adds a room to everything placed so far; the wet level is relative to the dry signal.
    void AddRoom(float roomSize, float damping, float wet) {
        // The tail can ring only as long as the canvas, so the canvas length must leave space for
        // it.
        Reverb reverb{roomSize, damping};
        for (float& s : buffer_.samples) {
            float left = 0.0f, right = 0.0f;
            reverb.Process(s, left, right);
            // The canvas is mono, so the two wet sides are averaged. The reverb has already read
            // the dry sample, so it can be overwritten here.
            s += wet * 0.5f * (left + right);
        }
    }

    // Trims the silent end, fades both edges to exact zero and sets the peak level.
    AudioBuffer Finish(double minSeconds, double fadeOutSeconds) {
        // Trimming goes first so that the fade-out sits on the real end. The peak is set last
        // because a fade may lower it, and scaling keeps the faded zeros at zero.
        TrimTail(buffer_, kTailThreshold, static_cast<std::size_t>(minSeconds * kSampleRate));
        FadeEdges(buffer_, kFadeInSeconds, fadeOutSeconds);
        NormalizePeak(buffer_, DbToGain(kEffectPeakDb));
        return buffer_;
    }

  private:
    AudioBuffer buffer_;
};

// Plain sine blip whose pitch glides from one frequency towards another.
class GlideBlip : public Instrument {
  public:
    // toRatio is the final pitch as a multiple of the note's pitch; both taus are time constants
    // in seconds.
    GlideBlip(double toRatio, double glideTau, double decayTau)
        : toRatio_{toRatio}, glideTau_{glideTau}, decayTau_{decayTau} {}

    std::vector<float> Render(const Note& note) const override {
        std::vector<float> out(NoteFrames(decayTau_ * 7.0, 0.0));
        double phase = 0.0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            // The factor is 1 at the start and approaches toRatio. With 0.55 and a tau of 0.012 s
            // it is about 0.72 after 12 ms.
            const double hz = note.hz * (toRatio_ + (1.0 - toRatio_) * std::exp(-t / glideTau_));
            phase += 2.0 * std::numbers::pi * hz / kSampleRate;
            const double env = SmoothAttack(t, 0.0015) * std::exp(-t / decayTau_);
            // The quieter second harmonic uses the same summed phase, so it follows the glide
            // exactly.
            out[i] =
                static_cast<float>((std::sin(phase) + 0.2 * std::sin(2.0 * phase)) * env * note.velocity);
        }
        CloseNote(out);
        return out;
    }

  private:
    double toRatio_;
    double glideTau_;
    double decayTau_;
};

// The wood of the board and pieces: low body mode and a few upper modes, measured by ear.
ModalKnock BoardKnock() {
    // Higher modes are weaker and die sooner, so the knock starts bright and ends on its body
    // tone. The slowest decay, 0.045 s, makes a note 0.315 s long, which fits the 0.4 s canvas of
    // RenderMove.
    return ModalKnock{
        {{1.0, 1.0, 0.045}, {2.61, 0.45, 0.028}, {4.93, 0.22, 0.016}, {7.8, 0.1, 0.009}}, 0.35, 2500.0};
}

// Two pieces striking each other: harder and brighter than the board.
ModalKnock PieceClack() {
    // The tap is louder and its cutoff higher than on the board, and the note is shorter, 0.21 s.
    return ModalKnock{
        {{1.0, 1.0, 0.03}, {2.17, 0.6, 0.02}, {3.71, 0.35, 0.012}, {5.9, 0.2, 0.007}}, 0.5, 6000.0};
}

}  // namespace

AudioBuffer RenderClick() {
    OneShot shot{0.12};
    // Falls to 0.55 of the starting pitch and lasts 7 * 0.011 = 0.077 s, inside the 0.12 s canvas.
    // No room is added, so the click stays dry.
    const GlideBlip pop{0.55, 0.012, 0.011};
    shot.Play(pop, 0.0, NoteNameToMidi("G6"), 0.0, 1.0f);
    return shot.Finish(0.05, 0.012);
}

AudioBuffer RenderMove() {
    OneShot shot{0.4};
    const ModalKnock knock = BoardKnock();
    shot.Play(knock, 0.0, NoteNameToMidi("D#4"), 0.0, 1.0f);
    shot.AddRoom(0.5f, 0.6f, 0.25f);
    return shot.Finish(0.15, 0.03);
}

AudioBuffer RenderCapture() {
    OneShot shot{0.7};
    const ModalKnock clack = PieceClack();
    const ModalKnock knock = BoardKnock();
    // The clack comes first, the board knock 75 ms later and a weaker, higher knock at 150 ms,
    // like a small bounce. Separate seeds give each hit its own tap noise.
    shot.Play(clack, 0.0, NoteNameToMidi("B5"), 0.0, 0.9f, 1.0f, 11);
    shot.Play(knock, 0.075, NoteNameToMidi("A3"), 0.0, 1.0f, 1.0f, 12);
    shot.Play(knock, 0.15, NoteNameToMidi("D4"), 0.0, 0.45f, 1.0f, 13);
    shot.AddRoom(0.55f, 0.55f, 0.3f);
    return shot.Finish(0.3, 0.04);
}

// A rising C major run at 0, 0.11, 0.22 and 0.33 s leads to a held chord at 0.5 s.
AudioBuffer RenderWin() {
    OneShot shot{2.6};
    const Marimba marimba;
    const GlassBell bell;
    const ElectricPiano piano;
    const char* rise[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i) {
        const double at = 0.11 * i;
        shot.Play(marimba, at, NoteNameToMidi(rise[i]), 0.15, 0.9f, 0.8f);
        // Adding 12 semitones puts the bell one octave above the marimba.
        shot.Play(bell, at, NoteNameToMidi(rise[i]) + 12.0, 0.1, 0.35f, 0.5f);
    }
    const double chordAt = 0.5;
    for (const char* n : {"C4", "G4", "C5", "E5", "G5"})
        shot.Play(piano, chordAt, NoteNameToMidi(n), 1.1, 0.7f, 0.35f);
    for (const char* n : {"C6", "E6", "G6"}) shot.Play(bell, chordAt, NoteNameToMidi(n), 1.0, 0.55f, 0.4f);
    // Sparkles high above the chord.
    const char* sparkle[] = {"G6", "C7", "E7", "G7"};
    // The four notes start at 0.68, 0.75, 0.82 and 0.89 s, while the chord is still held.
    for (int i = 0; i < 4; ++i)
        shot.Play(marimba, chordAt + 0.18 + 0.07 * i, NoteNameToMidi(sparkle[i]), 0.05, 0.5f, 0.35f);
    shot.AddRoom(0.8f, 0.35f, 0.5f);
    return shot.Finish(2.6, 0.4);
}

// Three falling notes lead to a C minor chord at 0.74 s.
AudioBuffer RenderLose() {
    OneShot shot{2.3};
    const ElectricPiano piano;
    const SoftPad pad;
    const char* fall[] = {"G4", "Eb4", "D4"};
    const double times[] = {0.0, 0.24, 0.48};
    for (int i = 0; i < 3; ++i) shot.Play(piano, times[i], NoteNameToMidi(fall[i]), 0.25, 0.75f, 0.8f);
    const double endAt = 0.74;
    // The final C4 is played apart from the chord to stand out: velocity times gain is 0.64,
    // against 0.225 for each chord note.
    shot.Play(piano, endAt, NoteNameToMidi("C4"), 0.9, 0.8f, 0.8f);
    for (const char* n : {"C3", "G3", "Eb4"}) shot.Play(piano, endAt, NoteNameToMidi(n), 0.9, 0.5f, 0.45f);
    // The pad enters at 0.54 s, ahead of the chord, so it is already sounding when the piano
    // lands.
    for (const char* n : {"C3", "Eb3", "G3"})
        shot.Play(pad, endAt - 0.2, NoteNameToMidi(n), 0.9, 0.6f, 0.35f);
    shot.AddRoom(0.78f, 0.45f, 0.45f);
    return shot.Finish(2.3, 0.4);
}

// Two notes a fourth apart, B5 and then E6 after 75 ms; the second is stronger, so the sound leans
// upwards.
AudioBuffer RenderPoint() {
    OneShot shot{0.65};
    const GlassBell bell;
    const Marimba marimba;
    shot.Play(marimba, 0.0, NoteNameToMidi("B5"), 0.05, 0.8f, 0.7f);
    shot.Play(bell, 0.0, NoteNameToMidi("B5"), 0.05, 0.5f, 0.5f);
    shot.Play(marimba, 0.075, NoteNameToMidi("E6"), 0.1, 1.0f, 0.8f);
    shot.Play(bell, 0.075, NoteNameToMidi("E6"), 0.1, 0.6f, 0.55f);
    shot.AddRoom(0.6f, 0.4f, 0.3f);
    return shot.Finish(0.65, 0.25);
}

AudioBuffer RenderSplash() {
    OneShot shot{1.9};
    const GlassBell bell;
    const SoftPad pad;
    const char* chime[] = {"F5", "A5", "C6", "E6", "G6"};
    // The chimes start 75 ms apart, from 0.06 to 0.36 s, over a pad that begins at zero.
    for (int i = 0; i < 5; ++i) shot.Play(bell, 0.06 + 0.075 * i, NoteNameToMidi(chime[i]), 0.6, 0.6f, 0.55f);
    for (const char* n : {"F3", "C4", "A4", "E5"}) shot.Play(pad, 0.0, NoteNameToMidi(n), 0.7, 0.6f, 0.4f);
    shot.AddRoom(0.82f, 0.3f, 0.55f);
    return shot.Finish(1.9, 0.45);
}

}  // namespace soundgen
