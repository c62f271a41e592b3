// The effects' mixing, pass by pass, without a device: what each channel adds to the output.
#include "platform/sdl/effect_mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Samples = std::vector<std::int16_t>;

// Feeds short 16-bit sample lists to the mixer and compares the output sample by sample. Start
// acquires a channel, sets its volume and plays on it; Pass then pulls the next stretch of output
// and keeps in sounded_ whether the mixer reported sound. The mixer lives through a test, so each
// Pass goes on where the one before stopped.
class EffectMixerTest : public ::testing::Test {
  protected:
    // Starts `samples` on a new channel.
    int Start(const Samples& samples, bool loop, int volume = sdl::EffectMixer::kMaxVolume) {
        const int channel = mixer_.AcquireChannel();
        mixer_.SetVolume(channel, volume);
        mixer_.Play(channel, reinterpret_cast<const Uint8*>(samples.data()),
                    samples.size() * sizeof(std::int16_t), loop);
        return channel;
    }
    // The next `count` samples of output.
    Samples Pass(std::size_t count) {
        // The buffer starts with a value that no test expects, so a sample the mixer failed to
        // write shows up; silence has to be written as 0.
        Samples out(count, 12345);
        sounded_ = mixer_.MixInto(reinterpret_cast<Uint8*>(out.data()),
                                  static_cast<int>(count * sizeof(std::int16_t)), 0);
        return out;
    }

    sdl::EffectMixer mixer_{AUDIO_S16SYS};
    bool sounded_ = false;
};

TEST_F(EffectMixerTest, ASinglePassEndsAtItsLastSampleAndSilenceFollows) {
    const Samples tick{100, 200, 300};
    const int channel = Start(tick, false);
    EXPECT_EQ(Pass(5), (Samples{100, 200, 300, 0, 0}));
    EXPECT_TRUE(sounded_);
    EXPECT_FALSE(mixer_.Playing(channel));
    EXPECT_EQ(Pass(2), (Samples{0, 0}));
    EXPECT_FALSE(sounded_);
    EXPECT_FALSE(mixer_.AnySounding());
}

TEST_F(EffectMixerTest, LoopingStartsOverAcrossPassesAndSwitchedOffFinishesThePass) {
    const Samples tick{1, 2, 3};
    const int channel = Start(tick, true);
    // Seven samples are two full rounds of three and the first of a third, so the next pass must
    // begin at 2.
    EXPECT_EQ(Pass(7), (Samples{1, 2, 3, 1, 2, 3, 1}));
    EXPECT_EQ(Pass(1), (Samples{2}));
    mixer_.SetLooping(channel, false);
    // Looping is switched off with one sample of the round left: the 3 still sounds, then silence.
    EXPECT_EQ(Pass(4), (Samples{3, 0, 0, 0}));
    EXPECT_FALSE(mixer_.Playing(channel));

    // Switched on during a single pass, it goes on from where it is.
    Start(tick, false);
    EXPECT_EQ(Pass(2), (Samples{1, 2}));
    // Channel 1 is the one the second Start got, as channel 0 was never released.
    mixer_.SetLooping(1, true);
    EXPECT_EQ(Pass(4), (Samples{3, 1, 2, 3}));
}

TEST_F(EffectMixerTest, ChannelsAddUpAtTheirVolumesAndClip) {
    const Samples loud(4, 30000);
    const Samples steady(4, 1000);
    Start(steady, false);
    Start(steady, false, sdl::EffectMixer::kMaxVolume / 2);
    // Full volume gives 1000 and half gives 500, together 1500. Both effects end with this pass
    // and add nothing to the later ones.
    EXPECT_EQ(Pass(4), Samples(4, 1500));
    Start(loud, false);
    Start(loud, false);
    // The sum would be 60000, so it is held at 32767, the largest 16-bit sample. Two of the four
    // samples remain for the next pass.
    EXPECT_EQ(Pass(2), Samples(2, 32767));
    const int muted = Start(steady, false, 0);
    EXPECT_EQ(Pass(2), Samples(2, 32767));
    // A muted effect still holds its channel: two of its four samples are left.
    EXPECT_TRUE(mixer_.Playing(muted));
}

TEST_F(EffectMixerTest, PausedKeepsItsPlaceAndHaltedIsGone) {
    const Samples tick{1, 2, 3, 4};
    const int channel = Start(tick, false);
    EXPECT_EQ(Pass(1), (Samples{1}));
    mixer_.Pause(channel);
    EXPECT_EQ(Pass(2), (Samples{0, 0}));
    EXPECT_FALSE(sounded_);
    // A paused channel still counts as playing, but not as sounding.
    EXPECT_TRUE(mixer_.Playing(channel));
    EXPECT_TRUE(mixer_.Paused(channel));
    EXPECT_FALSE(mixer_.AnySounding());
    mixer_.Resume(channel);
    EXPECT_EQ(Pass(3), (Samples{2, 3, 4}));

    const int other = Start(tick, true);
    mixer_.Halt(other);
    EXPECT_FALSE(mixer_.Playing(other));
    EXPECT_EQ(Pass(2), (Samples{0, 0}));
}

TEST_F(EffectMixerTest, AReleasedChannelIsHandedOutAgainAfresh) {
    const Samples tick{1, 2};
    const int first = Start(tick, true, 10);
    const int second = mixer_.AcquireChannel();
    EXPECT_NE(first, second);
    mixer_.ReleaseChannel(first);
    EXPECT_EQ(Pass(2), (Samples{0, 0}));
    // The released number is reused before a new one is made, so the count stays at 2. Its volume
    // of 10 and its loop must not carry over to the next user.
    EXPECT_EQ(mixer_.AcquireChannel(), first);
    EXPECT_EQ(mixer_.Volume(first), sdl::EffectMixer::kMaxVolume);
    EXPECT_FALSE(mixer_.Playing(first));
    EXPECT_EQ(mixer_.ChannelCount(), 2);
    EXPECT_THROW(mixer_.Playing(7), std::out_of_range);
}

}  // namespace
