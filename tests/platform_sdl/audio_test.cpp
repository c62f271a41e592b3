// Voices on SDL_mixer channels with SDL's dummy audio driver, and the silent path of a machine
// without a sound device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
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
#include "scripted_effect_devices.h"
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
    sdl::EffectMixer& effects = *device.Effects();
    EXPECT_TRUE(effects.Playing(channel));

    voice->Pause();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_TRUE(effects.Paused(channel));
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_FALSE(effects.Paused(channel));

    voice->SetVolume(0.5f);
    EXPECT_EQ(effects.Volume(channel), sdl::EffectMixer::kMaxVolume / 2);

    voice->Stop();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FALSE(effects.Playing(channel));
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
        EXPECT_TRUE(device.Effects()->Playing(mixerVoice.Channel()));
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

TEST_F(AudioTest, LoopingSetRightAfterPlayLoopsFromTheStartAndLateLoopingGoesOn) {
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
    EXPECT_TRUE(device.Effects()->Looping(mixerVoice.Channel()));

    // Looping switched on while a clip plays once: its channel goes on looping; switched off,
    // the channel finishes the pass it is in.
    voice->SetLoop(false);
    voice->Play();
    device.Update();
    EXPECT_FALSE(device.Effects()->Looping(mixerVoice.Channel()));
    voice->SetLoop(true);
    EXPECT_TRUE(device.Effects()->Looping(mixerVoice.Channel()));
    voice->SetLoop(false);
    EXPECT_FALSE(device.Effects()->Looping(mixerVoice.Channel()));

    // A voice not looping that ends is no longer playing.
    device.Effects()->Halt(mixerVoice.Channel());
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(AudioTest, EachVoiceHasItsOwnChannelAndAReleasedOneIsHandedOutAgain) {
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
    for (int i = 0; i < 20; ++i) {
        voices.push_back(playingVoice());
        channels.push_back(dynamic_cast<sdl::MixerVoice&>(*voices.back()).Channel());
        EXPECT_TRUE(voices.back()->IsPlaying());
    }
    std::sort(channels.begin(), channels.end());
    EXPECT_EQ(std::adjacent_find(channels.begin(), channels.end()), channels.end());
    EXPECT_EQ(device.Effects()->ChannelCount(), 20);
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

// While only music plays, the effects' device stays closed: no thread wakes for effects. An
// effect opens it and plays there to its end; once it has been quiet a while it closes, and the
// next effect opens it again.
TEST_F(AudioTest, TheEffectsDeviceIsOpenOnlyWhileEffectsSound) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    WriteWav(folder_ / "tune.wav", 12.0);
    WriteWav(folder_ / "tick.wav", 0.01);
    auto devices = std::make_shared<testsupport::ScriptedEffectDevices>();
    sdl::MixerAudioDevice device(folder_, log_, clock_, true, std::nullopt, {0.02, devices});
    device.Open();
    ASSERT_TRUE(device.HasDevice());
    ASSERT_FALSE(device.EffectsShareMusicDevice());
    using State = sdl::EffectOutput::State;
    sdl::EffectOutput& output = *device.EffectsOutput();
    // Opened first at the start, the splash chime coming next; closed when quiet.
    EXPECT_EQ(devices->Opened(), 1);
    for (int pass = 0; pass < 3; ++pass) devices->RunPass();
    ASSERT_TRUE(output.WaitFor(State::Closed, std::chrono::seconds(10)));

    auto music = device.CreateVoice();
    music->SetClip(device.LoadClip("tune"));
    music->Play();
    music->SetLoop(true);
    device.Update();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(output.GetState(), State::Closed);

    auto effect = device.CreateVoice();
    effect->SetClip(device.LoadClip("tick"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first effect" : "after the device closed");
        effect->Play();
        device.Update();
        EXPECT_EQ(output.GetState(), State::Open);
        EXPECT_EQ(devices->Opened(), 2 + round);
        EXPECT_TRUE(effect->IsPlaying());
        // The 0.01 s tick fits in one pass.
        const auto heard = devices->RunPass();
        EXPECT_GT(std::count_if(heard.begin(), heard.end(), [](std::int16_t s) { return s != 0; }), 400);
        EXPECT_FALSE(effect->IsPlaying()) << "the effect was played to its end";
        for (int pass = 0; pass < 2; ++pass) devices->RunPass();
        ASSERT_TRUE(output.WaitFor(State::Closed, std::chrono::seconds(10)));
        device.Update();
        EXPECT_EQ(output.GetState(), State::Closed);
    }
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(log_.Lines().empty());
}

// SDL's dummy driver opens one device at a time, as some phones' do: the effects are added to
// the music's device, and still play.
TEST_F(AudioTest, WhereOnlyOneDeviceOpensEffectsShareTheMusicsDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    sdl::MixerAudioDevice device(folder_, log_, clock_, true);
    device.Open();
    ASSERT_TRUE(device.HasDevice());
    EXPECT_TRUE(device.EffectsShareMusicDevice());
    EXPECT_EQ(device.EffectsOutput(), nullptr);
    EXPECT_TRUE(log_.Lines().empty());
    auto effect = device.CreateVoice();
    effect->SetClip(device.LoadClip("long"));
    effect->Play();
    device.Update();
    EXPECT_TRUE(device.Effects()->Playing(dynamic_cast<sdl::MixerVoice&>(*effect).Channel()));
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
    EXPECT_TRUE(device.Effects()->Playing(channel));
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
