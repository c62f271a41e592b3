/*
 * Plays the click through the audio manager's single instance, and returns without a sound when
 * there is none.
 */
#include "app/menu_click_sound.h"

#include "audio/audio_manager.h"

namespace app {

namespace {
constexpr float kClickVolume = 1.0f;
constexpr bool kClickBelongsToScene = true;
}  // namespace

void PlayMenuClick() {
    audio::AudioManager* audio = audio::AudioManager::Instance();
    if (!audio) return;
    audio->PlaySound(audio->audioClick, kClickVolume, kClickBelongsToScene);
}

}  // namespace app
