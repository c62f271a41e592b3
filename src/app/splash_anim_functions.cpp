#include "app/splash_anim_functions.h"

#include "engine/app.h"
#include "engine/node.h"
#include "engine/preference_store.h"

namespace app {

// Takes the object's audio source (adding one when there is none) and gives it the splash
// sound without playing it: the animation decides when it plays.
void SplashAnimFunctions::Start() {
    AS = GetComponent<engine::AudioSource>();
    if (!AS) AS = &GetNode().AddComponent<engine::AudioSource>();
    AS->SetLoop(false);
    if (sound) AS->SetClip(sound);
}

// Plays the splash sound on a first launch, or when the stored sound-and-music choice is on.
void SplashAnimFunctions::PlaySound() {
    const engine::PreferenceStore& prefs = GetApp().Services().preferences;
    const bool firstLaunch = prefs.GetInt(kPrefLaunched, 0) == 0;
    const bool soundChosen = prefs.GetInt(kPrefSoundAndMusic, 0) == 1;
    if (!firstLaunch && !soundChosen) return;
    if (AS) AS->Play();
}

// Leaves the splash for the scene named in sceneToGo.
void SplashAnimFunctions::GoToScene() {
    GetApp().LoadScene(sceneToGo);
}

}  // namespace app
