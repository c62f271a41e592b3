// The app's mixer, run pass by pass without a device: effects summed on their channels with their
// volumes, loops, pauses and early ends, and the music stream read from its source as it plays.
#include "platform/sdl/sound_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using sdl::SoundMixer;

// A stereo sound at the mixer's rate whose every sample (both sides) is `value`.
std::shared_ptr<const sdl::PcmSound> Constant(Sint16 value, int frames) {
    auto sound = std::make_shared<sdl::PcmSound>();
    sound->bytesPerFrame = 4;
    sound->bytes.resize(static_cast<std::size_t>(frames) * 4);
    std::vector<Sint16> samples(static_cast<std::size_t>(frames) * 2, value);
    std::memcpy(sound->bytes.data(), samples.data(), sound->bytes.size());
    return sound;
}

// A music source of `frames` stereo frames at the mixer's rate counting up 1, 2, 3 ... on both sides.
class CountingSource final : public sdl::PcmSource {
  public:
    explicit CountingSource(int frames) : frames_(frames) {}
    int Channels() const override { return 2; }
    int Rate() const override { return SoundMixer::kRate; }
    int Read(Uint8* out, int bytes) override {
        int written = 0;
        while (written + 4 <= bytes && at_ < frames_) {
            const Sint16 v[2] = {static_cast<Sint16>(at_ + 1), static_cast<Sint16>(at_ + 1)};
            std::memcpy(out + written, v, 4);
            written += 4;
            ++at_;
        }
        return written;
    }
    void Rewind() override { at_ = 0; }

  private:
    int frames_;
    int at_ = 0;
};

// The left side of one mixing pass of `frames` frames.
std::vector<int> Pass(SoundMixer& mixer, int frames) {
    std::vector<Sint16> out(static_cast<std::size_t>(frames) * 2);
    mixer.MixInto(reinterpret_cast<Uint8*>(out.data()), frames * 4);
    std::vector<int> left;
    for (int i = 0; i < frames; ++i) left.push_back(out[static_cast<std::size_t>(i) * 2]);
    return left;
}

TEST(SoundMixerTest, EffectsAreSummedWithTheirVolumesAndSaturate) {
    auto mixer = SoundMixer::Offline();
    ASSERT_EQ(mixer->AllocateChannels(3), 3);
    mixer->Play(0, Constant(1000, 100), false);
    mixer->Play(1, Constant(3000, 100), false);
    mixer->SetVolume(1, SoundMixer::kMaxVolume / 2);
    EXPECT_EQ(Pass(*mixer, 4), (std::vector<int>{2500, 2500, 2500, 2500}));
    // Loud sounds together stop at full scale instead of wrapping around.
    mixer->Play(0, Constant(30000, 100), false);
    mixer->Play(2, Constant(30000, 100), false);
    EXPECT_EQ(Pass(*mixer, 1).front(), 32767);
}

TEST(SoundMixerTest, AnEffectEndsOnceOrLoopsFromItsStart) {
    auto mixer = SoundMixer::Offline();
    mixer->AllocateChannels(2);
    mixer->Play(0, Constant(100, 3), false);
    EXPECT_EQ(Pass(*mixer, 5), (std::vector<int>{100, 100, 100, 0, 0}));
    EXPECT_FALSE(mixer->Playing(0));
    mixer->Play(1, Constant(100, 3), true);
    EXPECT_EQ(Pass(*mixer, 7), (std::vector<int>(7, 100)));
    EXPECT_TRUE(mixer->Playing(1));
}

TEST(SoundMixerTest, PauseSilencesAndResumeGoesOnFromTheSameSample) {
    auto mixer = SoundMixer::Offline();
    mixer->AllocateChannels(1);
    mixer->Play(0, Constant(100, 4), false);
    EXPECT_EQ(Pass(*mixer, 2), (std::vector<int>{100, 100}));
    mixer->Pause(0);
    EXPECT_TRUE(mixer->Paused(0));
    EXPECT_EQ(Pass(*mixer, 3), (std::vector<int>{0, 0, 0}));
    mixer->Resume(0);
    EXPECT_EQ(Pass(*mixer, 4), (std::vector<int>{100, 100, 0, 0}));
    // Halt ends it at once; a halted channel is neither playing nor paused.
    mixer->Play(0, Constant(100, 4), true);
    mixer->Halt(0);
    EXPECT_EQ(Pass(*mixer, 2), (std::vector<int>{0, 0}));
    EXPECT_FALSE(mixer->Playing(0));
    EXPECT_FALSE(mixer->Paused(0));
}

TEST(SoundMixerTest, AnExpiredLoopStopsAfterItsTime) {
    auto mixer = SoundMixer::Offline();
    mixer->AllocateChannels(1);
    mixer->Play(0, Constant(100, 10), true);
    mixer->Expire(0, 1);  // 1 ms: 44 frames at 44.1 kHz
    const std::vector<int> out = Pass(*mixer, 50);
    EXPECT_EQ(std::count(out.begin(), out.end(), 100), SoundMixer::kRate / 1000);
    EXPECT_FALSE(mixer->Playing(0));
}

TEST(SoundMixerTest, MusicPlaysItsSourceInOrderAndLoopsWithoutAGap) {
    auto mixer = SoundMixer::Offline();
    ASSERT_TRUE(mixer->PlayMusic(std::make_unique<CountingSource>(5), true));
    EXPECT_EQ(Pass(*mixer, 12), (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2}));
    mixer->SetMusicVolume(SoundMixer::kMaxVolume / 2);
    EXPECT_EQ(Pass(*mixer, 2), (std::vector<int>{1, 2}));  // 3 and 4 at half volume
    mixer->PauseMusic();
    EXPECT_TRUE(mixer->MusicPaused());
    EXPECT_EQ(Pass(*mixer, 2), (std::vector<int>{0, 0}));
    mixer->ResumeMusic();
    mixer->SetMusicVolume(SoundMixer::kMaxVolume);
    EXPECT_EQ(Pass(*mixer, 2), (std::vector<int>{5, 1}));

    // Not looping, it plays to the end and the stream is free.
    ASSERT_TRUE(mixer->PlayMusic(std::make_unique<CountingSource>(3), false));
    EXPECT_EQ(Pass(*mixer, 5), (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_FALSE(mixer->MusicPlaying());
}

TEST(SoundMixerTest, MusicAndEffectsMixTogether) {
    auto mixer = SoundMixer::Offline();
    mixer->AllocateChannels(1);
    mixer->PlayMusic(std::make_unique<CountingSource>(100), true);
    mixer->Play(0, Constant(1000, 2), false);
    EXPECT_EQ(Pass(*mixer, 3), (std::vector<int>{1001, 1002, 3}));
}

}  // namespace
