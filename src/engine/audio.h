#pragma once

#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {

// A loaded sound. Backends may hang their decoded data off it.
class AudioClip {
  public:
    AudioClip(std::string name, float lengthSeconds) : name_(std::move(name)), length_(lengthSeconds) {}
    virtual ~AudioClip() = default;
    const std::string& Name() const { return name_; }
    float Length() const { return length_; }

  private:
    std::string name_;
    float length_;
};
using ClipRef = std::shared_ptr<const AudioClip>;

// One playing voice of the backend.
class AudioVoice {
  public:
    virtual ~AudioVoice() = default;
    virtual void SetClip(ClipRef clip) = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() = 0;
};

// The audio backend: loads clips by name (assets/audio/NAME.ogg, or NAME.wav) and makes voices. A machine
// with no sound device still gets voices; they keep time but make no sound.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // The clip, or nullptr (with a log line) when it cannot be loaded.
    virtual ClipRef LoadClip(const std::string& name) = 0;
    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
};

// An audio source on a scene object: a clip, a volume, looping, play / pause / stop.
class AudioSource : public Component {
  public:
    void SetClip(ClipRef clip);
    const ClipRef& Clip() const { return clip_; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying();

  protected:
    void OnDestroy() override;

  private:
    AudioVoice& Voice();
    std::unique_ptr<AudioVoice> voice_;
    ClipRef clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
};

}  // namespace engine
