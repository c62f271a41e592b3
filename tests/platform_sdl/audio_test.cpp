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

// The pace of the mixing passes: relaxed after a quiet time while only music plays, responsive again
// before anything time-critical is heard. The app clock is moved by hand; each Update is a frame.
class AudioPaceTest : public AudioTest {
  protected:
    using Pace = sdl::MixerAudioDevice::Pace;

    void SetUp() override {
        AudioTest::SetUp();
        // The shipped menu music, as Ogg Vorbis: its stream tells its position to the sample.
        fs::copy_file(fs::path(BOARDGAMES_ASSETS_DIR) / "audio" / "music_menu.ogg", folder_ / "tune.ogg");
        device_->Open();
        ASSERT_TRUE(device_->HasDevice()) << (log_.Lines().empty() ? "" : log_.Lines().front());
    }

    // One frame at app time `at`.
    void FrameAt(double at) {
        clock_ = at;
        device_->Update();
    }

    std::unique_ptr<engine::AudioVoice> PlayingVoice(const std::string& clip, bool loop = false) {
        auto voice = device_->CreateVoice();
        voice->SetClip(device_->LoadClip(clip));
        voice->Play();
        voice->SetLoop(loop);
        device_->Update();
        return voice;
    }

    static int ChannelOf(const std::unique_ptr<engine::AudioVoice>& voice) {
        return dynamic_cast<sdl::MixerVoice&>(*voice).Channel();
    }

    ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
    std::unique_ptr<sdl::MixerAudioDevice> device_ =
        std::make_unique<sdl::MixerAudioDevice>(folder_, log_, clock_, true);
};

TEST_F(AudioPaceTest, RelaxesOnlyAfterAQuietTimeWithNoEffectAndNoInput) {
    const auto music = PlayingVoice("tune", true);
    EXPECT_EQ(device_->GetPace(), Pace::Responsive);
    EXPECT_EQ(device_->ChunkFrames(), sdl::MixerAudioDevice::kResponsiveFrames);
    // The loop wakes for the end of the quiet time even when nothing else is due.
    EXPECT_DOUBLE_EQ(device_->PaceCheckDue(), sdl::MixerAudioDevice::kQuietSecondsBeforeRelaxing);
    FrameAt(4.9);
    EXPECT_EQ(device_->GetPace(), Pace::Responsive);
    FrameAt(5.0);
    // The switch runs on its own thread; the loop keeps its frames going until it is finished.
    EXPECT_EQ(device_->GetState(), sdl::MixerAudioDevice::State::Switching);
    EXPECT_TRUE(device_->HasDevice());
    EXPECT_EQ(device_->ChunkFrames(), 0);
    EXPECT_DOUBLE_EQ(device_->PaceCheckDue(), 5.0);
    device_->WaitForSwitch();
    EXPECT_EQ(device_->GetState(), sdl::MixerAudioDevice::State::Open);
    EXPECT_EQ(device_->GetPace(), Pace::Relaxed);
    EXPECT_EQ(device_->ChunkFrames(), sdl::MixerAudioDevice::kRelaxedFrames);
    EXPECT_LT(device_->PaceCheckDue(), 0.0);
    EXPECT_TRUE(music->IsPlaying());
    // Switches are traced only when asked for.
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(AudioPaceTest, InputAndEffectsKeepItResponsiveForTheQuietTimeAfterThem) {
    const auto music = PlayingVoice("tune", true);
    // Input at 2 s, counted from the frame after it: relaxed no sooner than 7 s.
    FrameAt(1.0);
    clock_ = 2.0;
    device_->NoteInput();
    EXPECT_DOUBLE_EQ(device_->PaceCheckDue(), 2.0);
    FrameAt(2.0);
    FrameAt(6.9);
    EXPECT_EQ(device_->GetPace(), Pace::Responsive);
    // An effect started at 6.9 s that has finished by 7.5 s: relaxed no sooner than 11.9 s.
    clock_ = 6.9;
    const auto effect = PlayingVoice("short");
    FrameAt(7.5);
    Mix_HaltChannel(ChannelOf(effect));  // as if its single pass had just finished
    FrameAt(11.8);
    EXPECT_EQ(device_->GetPace(), Pace::Responsive);
    FrameAt(11.9);
    device_->WaitForSwitch();
    EXPECT_EQ(device_->GetPace(), Pace::Relaxed);
}

TEST_F(AudioPaceTest, StaysResponsiveWhileAnEffectSoundsOrWaits) {
    const auto music = PlayingVoice("tune", true);
    const auto effect = PlayingVoice("long", true);
    FrameAt(30.0);
    EXPECT_EQ(device_->GetPace(), Pace::Responsive);
    // The quiet time is over: the pace is looked at again soon, in case the effect ends.
    EXPECT_GT(device_->PaceCheckDue(), 30.0);
    EXPECT_LT(device_->PaceCheckDue(), 31.0);
    // Paused, it still holds its channel: the device is not opened again under it.
    effect->Pause();
    FrameAt(31.0);
    EXPECT_EQ(device_->GetPace(), Pace::Responsive);
    effect->Stop();
    FrameAt(31.1);
    device_->WaitForSwitch();
    EXPECT_EQ(device_->GetPace(), Pace::Relaxed);

    // Asked to play while relaxed, an effect counts from its frame on: none sounds then.
    const auto waiting = device_->CreateVoice();
    waiting->SetClip(device_->LoadClip("short"));
    waiting->Play();
    EXPECT_EQ(device_->GetPace(), Pace::Relaxed);
}

TEST_F(AudioPaceTest, InputOrAnEffectMakesARelaxedDeviceResponsiveBeforeItIsHeard) {
    const auto music = PlayingVoice("tune", true);
    FrameAt(5.0);
    device_->WaitForSwitch();
    ASSERT_EQ(device_->GetPace(), Pace::Relaxed);
    // The desktop loop says so before the app hears the event: the switch begins at once.
    device_->NoteInput();
    EXPECT_EQ(device_->GetState(), sdl::MixerAudioDevice::State::Switching);
    device_->WaitForSwitch();
    EXPECT_EQ(device_->GetPace(), Pace::Responsive);
    EXPECT_EQ(device_->ChunkFrames(), sdl::MixerAudioDevice::kResponsiveFrames);
    FrameAt(5.1);
    FrameAt(10.1);
    device_->WaitForSwitch();
    ASSERT_EQ(device_->GetPace(), Pace::Relaxed);
    // A computer's move sound after a quiet time: the device switches, then the effect starts.
    const auto effect = PlayingVoice("short");
    EXPECT_EQ(device_->GetState(), sdl::MixerAudioDevice::State::Switching);
    EXPECT_TRUE(effect->IsPlaying());
    device_->WaitForSwitch();
    device_->Update();
    EXPECT_EQ(device_->GetPace(), Pace::Responsive);
    ASSERT_GE(ChannelOf(effect), 0);
    EXPECT_TRUE(Mix_Playing(ChannelOf(effect)));
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(device_->MusicHolder(), &dynamic_cast<sdl::MixerVoice&>(*music));
}

TEST_F(AudioPaceTest, MusicAndVolumesGoOnAcrossSwitchesWhereTheyWere) {
    auto music = PlayingVoice("tune", true);
    music->SetVolume(0.5f);
    ASSERT_EQ(Mix_SetMusicPosition(6.0), 0) << Mix_GetError();
    Mix_Music* clip = dynamic_cast<const sdl::MixerClip&>(*device_->LoadClip("tune")).Music();
    const auto passSeconds = [](int frames) { return static_cast<double>(frames) / MIX_DEFAULT_FREQUENCY; };
    const double responsivePass = passSeconds(sdl::MixerAudioDevice::kResponsiveFrames);
    const double relaxedPass = passSeconds(sdl::MixerAudioDevice::kRelaxedFrames);
    // Two effects that have played, at their own volumes, and more channels than the mixer starts with.
    const auto quiet = PlayingVoice("short");
    quiet->SetVolume(0.25f);
    const auto loud = PlayingVoice("short");
    loud->SetVolume(0.75f);
    std::vector<std::unique_ptr<engine::AudioVoice>> many;
    for (int i = 0; i < sdl::MixerAudioDevice::kInitialChannels; ++i) many.push_back(PlayingVoice("short"));
    Mix_HaltChannel(-1);
    const int channels = device_->ChannelCount();
    ASSERT_GT(channels, sdl::MixerAudioDevice::kInitialChannels);

    // The music restarts a pass of the old pace before where the mixer had got to (what was mixed
    // but not yet heard), moved on by the time the switch took; since then the new device has
    // mixed about as long again: up to two passes more, or a few less on a loaded machine, where
    // the audio thread may fall behind the clock.
    Uint64 beforeTicks = 0;
    const auto secondsSinceBefore = [&] {
        return static_cast<double>(SDL_GetTicks64() - beforeTicks) / 1000.0;
    };
    const auto expectKept = [&](double before, double oldPass, double newPass) {
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_TRUE(music->IsPlaying());
        EXPECT_EQ(device_->MusicHolder(), &dynamic_cast<sdl::MixerVoice&>(*music));
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
        const double sinceBefore = secondsSinceBefore();
        const double position = Mix_GetMusicPosition(clip);
        const double sinceAfter = secondsSinceBefore();
        EXPECT_GE(position, before - oldPass + sinceBefore - 3 * newPass - 0.01);
        EXPECT_LE(position, before - oldPass + sinceAfter + 2 * newPass + 0.01);
        EXPECT_EQ(Mix_Volume(ChannelOf(quiet), -1), MIX_MAX_VOLUME / 4);
        EXPECT_EQ(Mix_Volume(ChannelOf(loud), -1), 96);
        EXPECT_EQ(Mix_AllocateChannels(-1), channels);
        EXPECT_EQ(device_->ChannelCount(), channels);
    };
    double before = Mix_GetMusicPosition(clip);
    beforeTicks = SDL_GetTicks64();
    FrameAt(5.0);
    device_->WaitForSwitch();
    ASSERT_EQ(device_->GetPace(), Pace::Relaxed);
    {
        SCOPED_TRACE("relaxed");
        expectKept(before, responsivePass, relaxedPass);
    }
    before = Mix_GetMusicPosition(clip);
    beforeTicks = SDL_GetTicks64();
    device_->NoteInput();
    device_->WaitForSwitch();
    ASSERT_EQ(device_->GetPace(), Pace::Responsive);
    {
        SCOPED_TRACE("responsive again");
        expectKept(before, relaxedPass, responsivePass);
    }

    // A paused music stays paused where it stopped, and resumes from there.
    music->Pause();
    const double pausedAt = Mix_GetMusicPosition(clip);
    FrameAt(5.1);
    FrameAt(10.1);
    device_->WaitForSwitch();
    ASSERT_EQ(device_->GetPace(), Pace::Relaxed);
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_NEAR(Mix_GetMusicPosition(clip), pausedAt, 0.001);
    music->Play();
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(log_.Lines().empty());
}

// While the switch thread has the mixer, voices take what they are asked and the device applies it
// once it is open again.
TEST_F(AudioPaceTest, WhatIsAskedForDuringASwitchHappensOnceTheDeviceIsOpenAgain) {
    const auto music = PlayingVoice("tune", true);
    const auto played = PlayingVoice("short");
    Mix_HaltChannel(ChannelOf(played));
    FrameAt(5.0);
    ASSERT_EQ(device_->GetState(), sdl::MixerAudioDevice::State::Switching);
    music->SetVolume(0.25f);
    played->SetVolume(0.5f);
    const auto waiting = device_->CreateVoice();
    waiting->SetClip(device_->LoadClip("short"));
    waiting->Play();
    EXPECT_TRUE(waiting->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    // Going relaxed, with an effect waiting: straight on to responsive, then the effect starts.
    device_->WaitForSwitch();
    EXPECT_EQ(device_->GetPace(), Pace::Responsive);
    EXPECT_EQ(ChannelOf(waiting), -1);
    device_->Update();
    ASSERT_GE(ChannelOf(waiting), 0);
    EXPECT_TRUE(Mix_Playing(ChannelOf(waiting)));
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(ChannelOf(played), -1), MIX_MAX_VOLUME / 2);

    // Input while going relaxed brings it back too; a clip first loaded during a switch plays after it.
    Mix_HaltChannel(-1);
    FrameAt(10.0);
    ASSERT_EQ(device_->GetState(), sdl::MixerAudioDevice::State::Switching);
    device_->NoteInput();
    const auto late = device_->CreateVoice();
    late->SetClip(device_->LoadClip("long"));
    device_->WaitForSwitch();
    EXPECT_EQ(device_->GetPace(), Pace::Responsive);
    late->Play();
    device_->Update();
    ASSERT_GE(ChannelOf(late), 0);
    EXPECT_TRUE(Mix_Playing(ChannelOf(late)));
}

TEST_F(AudioPaceTest, MusicPausedOrResumedDuringASwitchIsSoAfterIt) {
    const auto music = PlayingVoice("tune", true);
    Mix_Music* clip = dynamic_cast<const sdl::MixerClip&>(*device_->LoadClip("tune")).Music();
    FrameAt(5.0);
    ASSERT_EQ(device_->GetState(), sdl::MixerAudioDevice::State::Switching);
    music->Pause();
    EXPECT_FALSE(music->IsPlaying());
    device_->WaitForSwitch();
    EXPECT_TRUE(Mix_PausedMusic());
    const double pausedAt = Mix_GetMusicPosition(clip);

    device_->NoteInput();
    ASSERT_EQ(device_->GetState(), sdl::MixerAudioDevice::State::Switching);
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    device_->WaitForSwitch();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_GT(Mix_GetMusicPosition(clip), pausedAt);
    EXPECT_EQ(device_->MusicHolder(), &dynamic_cast<sdl::MixerVoice&>(*music));

    // Stopped during a switch, it is not restarted.
    FrameAt(10.0);
    music->Stop();
    device_->WaitForSwitch();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(device_->MusicHolder(), nullptr);
}

TEST_F(AudioPaceTest, DestroyedDuringASwitchItClosesTheMixerForTheNextDevice) {
    {
        const auto music = PlayingVoice("tune", true);
        FrameAt(5.0);
        ASSERT_EQ(device_->GetState(), sdl::MixerAudioDevice::State::Switching);
    }
    device_.reset();
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    device_ = std::make_unique<sdl::MixerAudioDevice>(folder_, log_, clock_, true);
    device_->Open();
    ASSERT_TRUE(device_->HasDevice());
    const auto music = PlayingVoice("tune", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(AudioPaceTest, ADeviceThatCannotBeOpenedAgainGoesSilentAndVoicesKeepTime) {
    const auto music = PlayingVoice("tune", true);
    // The sound system goes away under the mixer, as when a device is unplugged, and comes back
    // without one.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ScopedEnv gone("SDL_AUDIODRIVER", "no-such-driver");
    FrameAt(5.0);
    device_->WaitForSwitch();
    EXPECT_EQ(device_->GetState(), sdl::MixerAudioDevice::State::Silent);
    EXPECT_EQ(device_->ChunkFrames(), 0);
    EXPECT_EQ(LinesContaining("running silent"), 1);
    // The music keeps time on the app clock; a new effect keeps its length there.
    EXPECT_TRUE(music->IsPlaying());
    clock_ = 100.0;
    EXPECT_TRUE(music->IsPlaying());
    const auto effect = PlayingVoice("short");
    EXPECT_TRUE(effect->IsPlaying());
    clock_ = 100.3;
    EXPECT_FALSE(effect->IsPlaying());
    device_->NoteInput();
    EXPECT_EQ(device_->GetState(), sdl::MixerAudioDevice::State::Silent);
}
