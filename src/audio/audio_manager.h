#pragma once

#include <cstdint>
#include <vector>

#include "audio/managed_source.h"
#include "engine/audio.h"
#include "engine/component.h"

namespace audio {

// Plays every sound of the app and owns the sound switch.
//
// Each sound effect gets a source of its own on the manager's object; a per-frame sweep discards
// sources that have stopped. Effects flagged as scene-dependent fade out over fadeTimeInSeconds_
// when another scene loads. Manual sources belong to their callers. A dedicated music source
// changes track with a fade-out followed by the new track. The switch is stored under
// "PP_audioOnOff" (1 on, 0 off). The first manager that starts is the instance; it keeps its
// object across scene loads. Later ones stay inert.
class AudioManager : public engine::Component {
  public:
    // Preference key of the sound switch.
    static constexpr const char* PP_audioOnOff = "PP_audioOnOff";
    // Default clip names, loaded at start for every clip the scene left empty.
    static constexpr const char* kClickClip = "click";
    static constexpr const char* kMoveClip = "move";
    static constexpr const char* kCaptureClip = "capture";
    static constexpr const char* kWinClip = "win";
    static constexpr const char* kLoseClip = "lose";
    static constexpr const char* kPointClip = "point";
    static constexpr float kDefaultFadeSeconds = 0.3f;

    // The running audio manager, or nullptr before the first one starts.
    static AudioManager* Instance();

    float fadeTimeInSeconds_ = kDefaultFadeSeconds;
    // The sound switch: true while sound is on. Read it freely; change it only through SetVolume
    // or ToggleVolume, which store it.
    bool volume_ = true;
    float currentMusicVolume_ = 1.0f;
    float nextMusicVolume_ = 1.0f;

    engine::ClipRef audioClick;
    engine::ClipRef audioMover;
    engine::ClipRef audioComer;
    engine::ClipRef audioWin;
    engine::ClipRef audioLose;
    engine::ClipRef audioPunto;

    // A new effect source playing `clip` once at `playVolume` (0 while the switch is off). The
    // caller may make it loop. The pointer stays valid until the sweep discards the source (keep
    // a SourceRef to hold on to it across frames).
    ManagedSource* PlaySound(engine::ClipRef clip, float playVolume, bool sceneDependant);
    ManagedSource* PlaySound(engine::ClipRef clip, bool sceneDependant);
    ManagedSource* PlayClick(float playVolume = 1.0f);
    // Stops an effect source of this manager; false (and nothing stopped) for any other source.
    bool StopSound(const engine::AudioSource* AS);

    // Plays `clip` on a manual source: a new one when `AS` is null, else `AS` if it is one of the
    // manual sources (any other source: nothing plays and the result is null).
    ManagedSource* PlayManualSound(engine::ClipRef clip, const engine::AudioSource* AS, float playVolume);
    bool IsManualSoundPlaying(const engine::AudioSource* AS);
    bool DeleteManualAudioSource(const engine::AudioSource* AS);

    bool IsMusicPlaying();
    // Sets the playing music's volume while the switch is on, without changing the track volume.
    void ChangeMusicVolume(float volume);
    // Starts `clip` as music, or fades the playing track out and then starts `clip`. The track
    // already playing is left alone.
    void PlayMusic(engine::ClipRef clip, float playVolume = 1.0f);
    // Stops the music now, or fades it out to silence.
    void StopMusic(bool withFade);

    void ToggleVolume();
    bool GetVolume() const { return volume_; }
    void SetVolume(bool opt);

    // Read access for the panels and for tests. The three effect lists are parallel.
    const std::vector<ManagedSource*>& FxSources() const { return fxSources_; }
    const std::vector<bool>& FxSceneDependant() const { return fxSources_SceneDependant; }
    const std::vector<bool>& FxFadingOut() const { return fxSources_BajarVolumen; }
    const std::vector<ManagedSource*>& ManualSources() const { return fxSourcesManual_; }
    engine::AudioSource* MusicSource() const { return musicSource_; }
    bool IsChangingMusic() const { return changingMusic_; }

    // A fade (of scene sounds or of the music) changes volumes on every frame; finished sounds
    // are swept on whichever frame comes next, which changes nothing until then.
    bool Animating() const override;

  protected:
    void Start() override;
    void Update(float frameTime) override;
    void OnDestroy() override;

  private:
    void LoadDefaultClips();
    void OnSceneLoaded();
    void RemoveEffect(std::size_t index);
    void StoreSwitch();
    ManagedSource& AddSource();
    float FadeSeconds() const;

    std::vector<ManagedSource*> fxSources_;
    std::vector<bool> fxSources_SceneDependant;
    std::vector<bool> fxSources_BajarVolumen;
    std::vector<ManagedSource*> fxSourcesManual_;
    engine::AudioSource* musicSource_ = nullptr;
    engine::ClipRef nextMusicClip_;
    bool changingMusic_ = false;
    double startTime_ = 0.0;
};

}  // namespace audio
