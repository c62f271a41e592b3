// Voices on SDL_mixer channels with SDL's dummy audio driver, and the silent path of a machine
// without a sound device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_services.h"
#include "platform/sdl/mixer_audio_device.h"
#include "platform/sdl/mixer_voice.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Writes a 16-bit mono PCM WAV of `seconds` of a quiet square wave.
void WriteWav(const fs::path& file, double seconds, int rate = 22050) {
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16((i / 50) % 2 ? 1000 : static_cast<std::uint16_t>(-1000));
}

using testsupport::ScopedEnv;

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteWav(folder_ / "long.wav", 5.0);
        WriteWav(folder_ / "short.wav", 0.25);
    }

    int LinesContaining(const std::string& fragment) const {
        int n = 0;
        for (const auto& line : log_.Lines()) n += line.find(fragment) != std::string::npos;
        return n;
    }

    testsupport::TempFolder temp_{"audio_test"};
    const fs::path folder_ = temp_.Path();
    headless::CapturedLog log_;
    double clock_ = 0.0;
};

TEST_F(AudioTest, VoicesPlayPauseResumeAndStopOnTheirChannels) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    sdl::MixerAudioDevice device(folder_, log_, clock_, true);
    device.Open();
    ASSERT_TRUE(device.HasDevice()) << (log_.Lines().empty() ? "" : log_.Lines().front());
    const auto clip = device.LoadClip("long");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 5.0f, 0.01f);
    auto voice = device.CreateVoice();
    voice->SetClip(clip);
    EXPECT_FALSE(voice->IsPlaying());

    voice->Play();
    // Asked to play: it counts as playing at once and starts at the end of the frame.
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(dynamic_cast<sdl::MixerVoice&>(*voice).Channel(), -1);
    device.Update();
    const int channel = dynamic_cast<sdl::MixerVoice&>(*voice).Channel();
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(Mix_Playing(channel));

    voice->Pause();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_TRUE(Mix_Paused(channel));
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_FALSE(Mix_Paused(channel));

    voice->SetVolume(0.5f);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);

    voice->Stop();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FALSE(Mix_Playing(channel));
}

// A long effect's samples are held only while a voice plays it (or has it paused); a short one
// stays decoded. Played again, the long one is decoded again and sounds as before.
TEST_F(AudioTest, ALongEffectIsDecodedOnlyWhilePlayedAndAShortOneStays) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    sdl::MixerAudioDevice device(folder_, log_, clock_, true);
    device.Open();
    ASSERT_TRUE(device.HasDevice());
    const auto longClip = device.LoadClip("long");
    const auto shortClip = device.LoadClip("short");
    ASSERT_TRUE(longClip && shortClip);
    const auto& longEffect = dynamic_cast<const sdl::MixerClip&>(*longClip);
    const auto& shortEffect = dynamic_cast<const sdl::MixerClip&>(*shortClip);
    device.Update();
    EXPECT_EQ(longEffect.Chunk(), nullptr);
    EXPECT_NE(shortEffect.Chunk(), nullptr);

    auto voice = device.CreateVoice();
    auto& mixerVoice = dynamic_cast<sdl::MixerVoice&>(*voice);
    voice->SetClip(longClip);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first play" : "played again");
        voice->Play();
        device.Update();
        ASSERT_NE(longEffect.Chunk(), nullptr);
        EXPECT_TRUE(Mix_Playing(mixerVoice.Channel()));
        voice->Pause();
        device.Update();
        EXPECT_NE(longEffect.Chunk(), nullptr) << "a paused effect keeps its samples";
        voice->Play();
        device.Update();
        EXPECT_TRUE(voice->IsPlaying());
        voice->Stop();
        device.Update();
        EXPECT_EQ(longEffect.Chunk(), nullptr);
    }
    EXPECT_NE(shortEffect.Chunk(), nullptr);
    EXPECT_EQ(LinesContaining("cannot"), 0);
}

TEST_F(AudioTest, LoopingSetRightAfterPlayLoopsFromTheStartAndLateLoopingRestarts) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    sdl::MixerAudioDevice device(folder_, log_, clock_, true);
    device.Open();
    ASSERT_TRUE(device.HasDevice());
    auto voice = device.CreateVoice();
    auto& mixerVoice = dynamic_cast<sdl::MixerVoice&>(*voice);
    voice->SetClip(device.LoadClip("short"));

    // As the audio manager does it: Play, then looping, in the same frame.
    voice->Play();
    voice->SetLoop(true);
    device.Update();
    EXPECT_TRUE(voice->IsPlaying());

    // Looping switched on while a clip plays once: when the channel ends, Update restarts it.
    voice->SetLoop(false);
    voice->Play();
    device.Update();
    voice->SetLoop(true);
    Mix_HaltChannel(mixerVoice.Channel());  // as if the single pass had just finished
    EXPECT_TRUE(voice->IsPlaying());
    device.Update();
    EXPECT_TRUE(Mix_Playing(mixerVoice.Channel()));

    // A voice not looping that ends is no longer playing.
    voice->SetLoop(false);
    Mix_HaltChannel(mixerVoice.Channel());
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(AudioTest, EachVoiceHasItsOwnChannelAndChannelsGrowAsNeeded) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    sdl::MixerAudioDevice device(folder_, log_, clock_, true);
    device.Open();
    ASSERT_TRUE(device.HasDevice());
    const auto clip = device.LoadClip("long");
    const auto playingVoice = [&] {
        auto voice = device.CreateVoice();
        voice->SetClip(clip);
        voice->Play();
        device.Update();
        return voice;
    };
    std::vector<std::unique_ptr<engine::AudioVoice>> voices;
    std::vector<int> channels;
    for (int i = 0; i < sdl::MixerAudioDevice::kInitialChannels + 3; ++i) {
        voices.push_back(playingVoice());
        channels.push_back(dynamic_cast<sdl::MixerVoice&>(*voices.back()).Channel());
        EXPECT_TRUE(voices.back()->IsPlaying());
    }
    std::sort(channels.begin(), channels.end());
    EXPECT_EQ(std::adjacent_find(channels.begin(), channels.end()), channels.end());
    EXPECT_GE(device.ChannelCount(), sdl::MixerAudioDevice::kInitialChannels + 3);
    // A released channel is handed out again.
    const int freed = dynamic_cast<sdl::MixerVoice&>(*voices.front()).Channel();
    voices.erase(voices.begin());
    EXPECT_EQ(dynamic_cast<sdl::MixerVoice&>(*playingVoice()).Channel(), freed);
}

TEST_F(AudioTest, LongClipsStreamOnTheMusicStreamWhichTheLastVoiceToStartHolds) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    WriteWav(folder_ / "tune.wav", 12.0);
    WriteWav(folder_ / "other_tune.wav", 11.0);
    sdl::MixerAudioDevice device(folder_, log_, clock_, true);
    device.Open();
    ASSERT_TRUE(device.HasDevice());
    auto first = device.CreateVoice();
    auto& firstVoice = dynamic_cast<sdl::MixerVoice&>(*first);
    first->SetClip(device.LoadClip("tune"));
    first->Play();
    first->SetLoop(true);
    device.Update();
    // No channel: the clip plays from its file on the music stream.
    EXPECT_EQ(firstVoice.Channel(), -1);
    EXPECT_EQ(device.MusicHolder(), &firstVoice);
    EXPECT_TRUE(Mix_PlayingMusic());
    first->SetVolume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    first->Pause();
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_FALSE(first->IsPlaying());
    first->Play();
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_TRUE(first->IsPlaying());

    // An effect beside it takes a channel and leaves the music alone.
    auto effect = device.CreateVoice();
    effect->SetClip(device.LoadClip("short"));
    effect->Play();
    device.Update();
    EXPECT_GE(dynamic_cast<sdl::MixerVoice&>(*effect).Channel(), 0);
    EXPECT_TRUE(first->IsPlaying());

    // A second streamed clip takes the stream over; the first voice has stopped.
    auto second = device.CreateVoice();
    second->SetClip(device.LoadClip("other_tune"));
    second->Play();
    device.Update();
    EXPECT_EQ(device.MusicHolder(), &dynamic_cast<sdl::MixerVoice&>(*second));
    EXPECT_FALSE(first->IsPlaying());
    device.Update();
    EXPECT_EQ(device.MusicHolder(), &dynamic_cast<sdl::MixerVoice&>(*second));
    // Stopping or dropping the first voice does not cut the second one's music.
    first->Stop();
    EXPECT_TRUE(Mix_PlayingMusic());
    first.reset();
    EXPECT_TRUE(Mix_PlayingMusic());
    // The voice that holds the stream stops it when it goes.
    second.reset();
    EXPECT_EQ(device.MusicHolder(), nullptr);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(AudioTest, TheShippedOggSoundsOpenOnTheMixer) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    const fs::path shipped = fs::path(BOARDGAMES_ASSETS_DIR) / "audio";
    sdl::MixerAudioDevice device(shipped, log_, clock_, true);
    device.Open();
    ASSERT_TRUE(device.HasDevice());
    int clips = 0;
    for (const auto& file : fs::directory_iterator(shipped)) {
        if (file.path().extension() != ".ogg") continue;
        const auto clip = device.LoadClip(file.path().stem().string());
        ASSERT_TRUE(clip) << file.path() << (log_.Lines().empty() ? "" : log_.Lines().back());
        const auto& mixerClip = dynamic_cast<const sdl::MixerClip&>(*clip);
        EXPECT_EQ(mixerClip.Streamed(), mixerClip.Music() != nullptr) << file.path();
        EXPECT_EQ(mixerClip.Streamed(), mixerClip.Chunk() == nullptr) << file.path();
        ++clips;
    }
    EXPECT_GE(clips, 10);
    const auto music = device.LoadClip("music_menu");
    ASSERT_TRUE(music);
    EXPECT_TRUE(dynamic_cast<const sdl::MixerClip&>(*music).Streamed());
}

TEST_F(AudioTest, SoundsAskedForBeforeTheDeviceOpensStartWhenItDoes) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    sdl::MixerAudioDevice device(folder_, log_, clock_, true);
    auto voice = device.CreateVoice();
    voice->SetClip(device.LoadClip("long"));
    voice->Play();
    voice->SetLoop(true);
    device.Update();
    EXPECT_TRUE(voice->IsPlaying());
    device.Open();
    device.Update();
    const int channel = dynamic_cast<sdl::MixerVoice&>(*voice).Channel();
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(AudioTest, SoundsAskedForBeforeFindingNoDeviceKeepTimeSilently) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    sdl::MixerAudioDevice device(folder_, log_, clock_, true);
    auto voice = device.CreateVoice();
    voice->SetClip(device.LoadClip("short"));
    voice->Play();
    clock_ = 1.0;
    device.Open();
    EXPECT_FALSE(device.HasDevice());
    // It starts keeping time when the device is found missing: 0.25 s from then.
    clock_ = 1.2;
    EXPECT_TRUE(voice->IsPlaying());
    clock_ = 1.3;
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(log_.Lines().size(), 1u);
}

TEST_F(AudioTest, MissingClipsAreNothingAndReportedOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    sdl::MixerAudioDevice device(folder_, log_, clock_, true);
    device.Open();
    EXPECT_EQ(device.LoadClip("absent"), nullptr);
    EXPECT_EQ(device.LoadClip("absent"), nullptr);
    EXPECT_EQ(LinesContaining("absent"), 1);
    EXPECT_EQ(device.LoadClip("../long"), nullptr);
    // A voice without a clip never plays.
    auto voice = device.CreateVoice();
    voice->Play();
    device.Update();
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(AudioTest, WithoutADeviceItRunsSilentAndVoicesKeepTime) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    sdl::MixerAudioDevice device(folder_, log_, clock_, true);
    device.Open();
    EXPECT_FALSE(device.HasDevice());
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_NE(log_.Lines().front().find("running silent"), std::string::npos);

    const auto clip = device.LoadClip("short");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.25f, 0.001f);
    auto voice = device.CreateVoice();
    voice->SetClip(clip);
    voice->Play();
    clock_ = 0.2;
    EXPECT_TRUE(voice->IsPlaying());
    voice->Pause();
    clock_ = 10.0;
    EXPECT_FALSE(voice->IsPlaying());
    voice->Play();  // resumes with 0.05 s left
    clock_ = 10.04;
    EXPECT_TRUE(voice->IsPlaying());
    clock_ = 10.06;
    EXPECT_FALSE(voice->IsPlaying());

    voice->SetLoop(true);
    voice->Play();
    clock_ = 100.0;
    EXPECT_TRUE(voice->IsPlaying());
    voice->Stop();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(log_.Lines().size(), 1u);
}

}  // namespace
