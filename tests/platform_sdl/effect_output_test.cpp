// When the effects' own device opens and closes, with devices that play a pass when the test says.
#include "platform/sdl/effect_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/headless/headless_services.h"
#include "scripted_effect_devices.h"

namespace {

using State = sdl::EffectOutput::State;
using Samples = std::vector<std::int16_t>;
constexpr auto kPatience = std::chrono::seconds(10);

class EffectOutputTest : public ::testing::Test {
  protected:
    // Two quiet passes close the device.
    static constexpr double kQuietSeconds = 2.0 * sdl::EffectOutput::kPassFrames / 44100;

    // Starts an effect of `frames` stereo frames of the value 1000.
    int StartEffect(int frames) {
        effect_.assign(static_cast<std::size_t>(frames) * 2, 1000);
        const int channel = mixer_.AcquireChannel();
        mixer_.Play(channel, reinterpret_cast<const Uint8*>(effect_.data()),
                    effect_.size() * sizeof(std::int16_t), false);
        return channel;
    }
    static int Loud(const Samples& samples) {
        return static_cast<int>(std::count(samples.begin(), samples.end(), 1000));
    }

    headless::CapturedLog log_;
    sdl::EffectMixer mixer_{AUDIO_S16SYS};
    std::shared_ptr<testsupport::ScriptedEffectDevices> devices_ =
        std::make_shared<testsupport::ScriptedEffectDevices>();
    sdl::EffectOutput output_{mixer_, {}, log_, kQuietSeconds, devices_};
    Samples effect_;
};

TEST_F(EffectOutputTest, OpensForAnEffectAndClosesAfterTheQuietPasses) {
    EXPECT_EQ(output_.GetState(), State::Closed);
    EXPECT_EQ(devices_->Opened(), 0);

    const int channel = StartEffect(600);
    ASSERT_TRUE(output_.EnsureOpen());
    EXPECT_EQ(output_.GetState(), State::Open);
    EXPECT_EQ(devices_->Asked().samples, sdl::EffectOutput::kPassFrames);
    EXPECT_EQ(devices_->Asked().freq, 44100);
    EXPECT_EQ(Loud(devices_->RunPass()), 512 * 2);
    EXPECT_EQ(Loud(devices_->RunPass()), 88 * 2);
    EXPECT_FALSE(mixer_.Playing(channel));
    // Opening again while open changes nothing.
    EXPECT_TRUE(output_.EnsureOpen());
    EXPECT_EQ(devices_->Opened(), 1);

    EXPECT_EQ(Loud(devices_->RunPass()), 0);
    EXPECT_EQ(output_.GetState(), State::Open) << "one quiet pass is not enough";
    devices_->RunPass();
    ASSERT_TRUE(output_.WaitFor(State::Closed, kPatience));
    EXPECT_EQ(devices_->Closed(), std::vector<SDL_AudioDeviceID>{1});

    // The next effect opens a device again and is heard from its first sample.
    StartEffect(100);
    ASSERT_TRUE(output_.EnsureOpen());
    EXPECT_EQ(devices_->Opened(), 2);
    EXPECT_EQ(Loud(devices_->RunPass()), 100 * 2);
    EXPECT_TRUE(log_.Lines().empty());
}

// The device's thread may find it quiet and decide to close just after the main thread saw it
// open and started an effect: the effect is not left unheard until a later frame asks again, and
// the main thread does not wait for the close (SDL takes two passes to drain a device).
TEST_F(EffectOutputTest, AnEffectStartedAsTheDeviceClosesOpensItAgainAtOnce) {
    StartEffect(10);
    ASSERT_TRUE(output_.EnsureOpen());
    devices_->HoldClosing(true);
    for (int pass = 0; pass < 3; ++pass) devices_->RunPass();
    ASSERT_TRUE(output_.WaitFor(State::Closing, kPatience));
    StartEffect(50);
    // Should the main thread wait for the close after all, the close is let go after a while and
    // the state below tells.
    std::jthread watchdog([this](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        never.wait_for(lock, stop, kPatience, [] { return false; });
        devices_->HoldClosing(false);
    });
    EXPECT_TRUE(output_.EnsureOpen());
    EXPECT_EQ(output_.GetState(), State::Closing) << "the main thread waited for the close";
    devices_->HoldClosing(false);
    ASSERT_TRUE(output_.WaitFor(State::Open, kPatience));
    EXPECT_EQ(devices_->Opened(), 2);
    EXPECT_EQ(Loud(devices_->RunPass()), 50 * 2);
}

// Without any device the output stops what it was asked to play (nothing would ever finish it)
// and says so once.
TEST_F(EffectOutputTest, WithoutADeviceItsChannelsStopAndOneLineSaysWhy) {
    devices_->FailWith("no such device");
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int channel = StartEffect(100);
        EXPECT_FALSE(output_.EnsureOpen());
        EXPECT_FALSE(mixer_.Playing(channel));
        EXPECT_EQ(output_.GetState(), State::Closed);
    }
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_NE(log_.Lines().front().find("no such device"), std::string::npos);
}

}  // namespace
