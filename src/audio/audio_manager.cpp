/*
 * Plays sound effects, caller-held manual sounds and one music track, and keeps a stored on/off
 * switch over their volumes. Start claims the single instance, creates the music source and reads
 * the switch, so it has to run before music can play. The play and stop calls mostly record what
 * should happen: scene loads mark effects for fading, and music changes note a clip and a start
 * time. Update then carries this out frame by frame, removing ended effects, lowering fading ones
 * and swapping tracks. While the switch is off, sounds still run, but at volume 0.
 */
#include "audio/audio_manager.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/node.h"
#include "engine/preference_store.h"

namespace audio {

namespace {

AudioManager* gInstance = nullptr;

// A fade needs a length above zero; a scene that set none fades within a millisecond.
constexpr float kShortestFadeSeconds = 0.001f;

}  // namespace

AudioManager* AudioManager::Instance() {
    return gInstance;
}

void AudioManager::Start() {
    // A later manager returns before it gets a music source, which is why the music methods test
    // musicSource_ for null.
    if (gInstance) return;
    gInstance = this;
    GetNode().KeepAcrossScenes();
    musicSource_ = &GetNode().AddComponent<engine::AudioSource>();
    musicSource_->SetLoop(true);
    // With no stored value the default of 1 applies, so sound starts switched on.
    volume_ = GetApp().Services().preferences.GetInt(PP_audioOnOff, 1) != 0;
    LoadDefaultClips();
    GetApp().AddSceneLoadedListener(this, [this](const std::string&) { OnSceneLoaded(); });
}

void AudioManager::OnDestroy() {
    // The check lets a later manager be destroyed without clearing the pointer to the running one.
    if (gInstance == this) gInstance = nullptr;
}

void AudioManager::LoadDefaultClips() {
    engine::AudioDevice& device = GetApp().Services().audio;
    const std::pair<engine::ClipRef*, const char*> clips[] = {
        {&audioClick, kClickClip}, {&audioMover, kMoveClip}, {&audioComer, kCaptureClip},
        {&audioWin, kWinClip},     {&audioLose, kLoseClip},  {&audioPunto, kPointClip},
    };
    for (const auto& [clip, name] : clips) {
        if (!*clip) *clip = device.LoadClip(name);
    }
}

// Update divides by this value, so it must stay above zero. A setting of 0 gives 0.001, and a
// 0.016 s frame then lowers the volume by 16, which ends the fade at once.
float AudioManager::FadeSeconds() const {
    return std::max(fadeTimeInSeconds_, kShortestFadeSeconds);
}

ManagedSource& AudioManager::AddSource() {
    return GetNode().AddComponent<ManagedSource>();
}

ManagedSource* AudioManager::PlaySound(engine::ClipRef clip, float playVolume, bool sceneDependant) {
    ManagedSource& source = AddSource();
    source.SetClip(std::move(clip));
    source.SetVolume(volume_ ? playVolume : 0.0f);
    source.Play();
    // The three lists grow together, so one index names the same sound in each. RemoveEffect keeps
    // them in step when a sound goes.
    fxSources_.push_back(&source);
    fxSources_SceneDependant.push_back(sceneDependant);
    fxSources_BajarVolumen.push_back(false);
    return &source;
}

ManagedSource* AudioManager::PlaySound(engine::ClipRef clip, bool sceneDependant) {
    return PlaySound(std::move(clip), 1.0f, sceneDependant);
}

ManagedSource* AudioManager::PlayClick(float playVolume) {
    return PlaySound(audioClick, playVolume, true);
}

bool AudioManager::StopSound(const engine::AudioSource* AS) {
    const auto it = std::find(fxSources_.begin(), fxSources_.end(), AS);
    if (!AS || it == fxSources_.end()) return false;
    (*it)->Stop();
    // The source stays in the lists after stopping; the next sweep in Update removes it.
    return true;
}

ManagedSource* AudioManager::PlayManualSound(engine::ClipRef clip, const engine::AudioSource* AS,
                                             float playVolume) {
    ManagedSource* source = nullptr;
    if (!AS) {
        source = &AddSource();
        fxSourcesManual_.push_back(source);
    } else {
        const auto it = std::find(fxSourcesManual_.begin(), fxSourcesManual_.end(), AS);
        if (it == fxSourcesManual_.end()) return nullptr;
        source = *it;
    }
    source->SetClip(std::move(clip));
    source->SetVolume(volume_ ? playVolume : 0.0f);
    source->Play();
    return source;
}

bool AudioManager::IsManualSoundPlaying(const engine::AudioSource* AS) {
    const auto it = std::find(fxSourcesManual_.begin(), fxSourcesManual_.end(), AS);
    return AS && it != fxSourcesManual_.end() && (*it)->IsPlaying();
}

// The sweep in Update never visits manual sources, so one that has finished stays available for
// replay until this call removes it.
bool AudioManager::DeleteManualAudioSource(const engine::AudioSource* AS) {
    const auto it = std::find(fxSourcesManual_.begin(), fxSourcesManual_.end(), AS);
    if (!AS || it == fxSourcesManual_.end()) return false;
    GetNode().RemoveComponent(**it);
    fxSourcesManual_.erase(it);
    return true;
}

bool AudioManager::IsMusicPlaying() {
    return musicSource_ && musicSource_->IsPlaying();
}

void AudioManager::ChangeMusicVolume(float volume) {
    // Testing the switch keeps a muted track silent. currentMusicVolume_ is left alone, so
    // SetVolume(true) returns to the track's own level.
    if (IsMusicPlaying() && volume_) musicSource_->SetVolume(volume);
}

void AudioManager::PlayMusic(engine::ClipRef clip, float playVolume) {
    if (!musicSource_) return;
    if (!musicSource_->IsPlaying()) {
        if (volume_) currentMusicVolume_ = playVolume;
        musicSource_->SetVolume(volume_ ? playVolume : 0.0f);
        musicSource_->SetClip(std::move(clip));
        musicSource_->Play();
        return;
    }
    if (clip == musicSource_->Clip()) return;
    // A call during a running change replaces the waiting clip and restarts the fade clock, so the
    // last requested track wins.
    nextMusicClip_ = std::move(clip);
    nextMusicVolume_ = playVolume;
    startTime_ = GetApp().AppTime();
    changingMusic_ = true;
}

void AudioManager::StopMusic(bool withFade) {
    if (!musicSource_) return;
    if (withFade) {
        // With no next clip, Update ends the fade by stopping the source and starts nothing after
        // it.
        nextMusicClip_.reset();
        startTime_ = GetApp().AppTime();
        changingMusic_ = true;
        return;
    }
    // A change of track still under way would otherwise start its new track after this stop.
    changingMusic_ = false;
    nextMusicClip_.reset();
    musicSource_->Stop();
}

void AudioManager::StoreSwitch() {
    engine::PreferenceStore& preferences = GetApp().Services().preferences;
    preferences.SetInt(PP_audioOnOff, volume_ ? 1 : 0);
    // A failed save is only logged; the new setting still holds for this run.
    if (!preferences.Save()) GetApp().LogLine("Audio: the sound switch could not be saved");
}

void AudioManager::ToggleVolume() {
    volume_ = !volume_;
    const float level = volume_ ? 1.0f : 0.0f;
    for (ManagedSource* source : fxSources_) source->SetVolume(level);
    if (musicSource_) musicSource_->SetVolume(level);
    StoreSwitch();
}

void AudioManager::SetVolume(bool opt) {
    volume_ = opt;
    const float level = volume_ ? 1.0f : 0.0f;
    for (ManagedSource* source : fxSources_) source->SetVolume(level);
    for (ManagedSource* source : fxSourcesManual_) source->SetVolume(level);
    if (musicSource_) musicSource_->SetVolume(volume_ ? currentMusicVolume_ : 0.0f);
    StoreSwitch();
}

void AudioManager::RemoveEffect(std::size_t index) {
    // The component is removed first because its pointer is read from the list entry erased below.
    // Later entries then move down one index, so callers loop from the end to avoid skipping any.
    GetNode().RemoveComponent(*fxSources_[index]);
    const auto at = static_cast<std::ptrdiff_t>(index);
    fxSources_.erase(fxSources_.begin() + at);
    fxSources_SceneDependant.erase(fxSources_SceneDependant.begin() + at);
    fxSources_BajarVolumen.erase(fxSources_BajarVolumen.begin() + at);
}

void AudioManager::OnSceneLoaded() {
    // The engine reports a load before the new scene's objects start, so every scene-bound
    // sound here belongs to the scene that was left.
    for (std::size_t i = fxSources_.size(); i-- > 0;) {
        // This only sets the flag; Update lowers the volume over the following frames.
        if (fxSources_SceneDependant[i]) fxSources_BajarVolumen[i] = true;
    }
}

bool AudioManager::Animating() const {
    if (gInstance != this) return false;
    if (changingMusic_ && musicSource_) return true;
    return std::find(fxSources_BajarVolumen.begin(), fxSources_BajarVolumen.end(), true) !=
           fxSources_BajarVolumen.end();
}

void AudioManager::Update(float frameTime) {
    // A later manager stays inert; only the instance sweeps and changes the music.
    if (gInstance != this) return;
    // Sources that finished, were stopped or were paused go.
    for (std::size_t i = fxSources_.size(); i-- > 0;) {
        if (!fxSources_[i]->IsPlaying()) RemoveEffect(i);
    }
    // Fading sources get quieter, and go once silent.
    for (std::size_t i = fxSources_BajarVolumen.size(); i-- > 0;) {
        if (!fxSources_BajarVolumen[i]) continue;
        ManagedSource* source = fxSources_[i];
        if (source->Volume() <= 0.0f) {
            RemoveEffect(i);
        } else {
            // The step is a share of full volume, not of the sound's own. With a 0.3 s fade, a
            // 0.03 s frame takes off 0.1, so a sound at 1.0 needs about ten frames and one at 0.5
            // about five. The floor of 0 is what the test above looks for on the next frame.
            source->SetVolume(std::max(0.0f, source->Volume() - frameTime / FadeSeconds()));
        }
    }
    // A change of music fades the track out, then plays the next one (if any) at its own volume.
    if (changingMusic_ && musicSource_) {
        // t is the elapsed share of the fade: 0.15 s into a 0.3 s fade gives 0.5, hence volume
        // 0.5. It runs on even when sound is off, so the track still changes on time.
        const double t = (GetApp().AppTime() - startTime_) / FadeSeconds();
        if (volume_) musicSource_->SetVolume(static_cast<float>(std::clamp(1.0 - t, 0.0, 1.0)));
        if (t >= 1.0) {
            musicSource_->Stop();
            if (nextMusicClip_) {
                currentMusicVolume_ = nextMusicVolume_;
                musicSource_->SetVolume(volume_ ? nextMusicVolume_ : 0.0f);
                musicSource_->SetClip(nextMusicClip_);
                musicSource_->Play();
            }
            changingMusic_ = false;
        }
    }
    // A fade changes nothing on screen, so the frames that carry it are asked for.
    const bool fading = std::find(fxSources_BajarVolumen.begin(), fxSources_BajarVolumen.end(), true) !=
                        fxSources_BajarVolumen.end();
    if (changingMusic_ || fading) GetApp().RequestNextFrame();
}

}  // namespace audio
