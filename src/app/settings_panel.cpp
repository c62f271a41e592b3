#include "app/settings_panel.h"

#include "app/board_options.h"
#include "app/game_manager.h"
#include "app/menu_click_sound.h"
#include "audio/audio_manager.h"
#include "engine/app.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/preference_store.h"

namespace app {

// The panel starts the first time it is shown: marks, flags and the version label are drawn then.
void Ctrl_Settings::Start() {
    ActualizarMarcadorVolumen();
    ActualizarIdioma();
    ActualizarOpcionesTablero();
    if (txtVersion) txtVersion->text = kVersionPrefix + GetApp().Services().appInfo.version;
}

// Makes language `iIdioma` of lIdiomas the display language and remembers it for the next run.
// The store is not flushed here: the choice is saved with the next flush or when the app closes.
void Ctrl_Settings::ClickIdioma(int iIdioma) {
    GameManager* manager = GameManager::Instance();
    if (manager && iIdioma >= 0 && static_cast<std::size_t>(iIdioma) < lIdiomas.size()) {
        const localization::LanguageCode language = lIdiomas[static_cast<std::size_t>(iIdioma)];
        manager->language_ = language;
        GetApp().Services().preferences.SetString(GameManager::PP_language,
                                                  std::string(localization::LanguageName(language)));
        ActualizarIdioma();
    }
    PlayMenuClick();
}

// Switches sound on (kSonidoOn) or off (anything else). The click comes after the switch, so it
// is silent when sound was just turned off.
void Ctrl_Settings::ClickSonido(int iSonido) {
    if (audio::AudioManager* audio = audio::AudioManager::Instance()) audio->SetVolume(iSonido == kSonidoOn);
    ActualizarMarcadorVolumen();
    PlayMenuClick();
}

void Ctrl_Settings::CerrarSettings() {
    GetNode().SetActive(false);
    PlayMenuClick();
}

void Ctrl_Settings::ClickMoreGames() {
    PlayMenuClick();
    if (!GetApp().Services().system.OpenUrl(moreGamesAndroid))
        GetApp().LogLine("Ctrl_Settings: the maker's page " + moreGamesAndroid + " did not open");
}

// Opens this app's page in the store, at the game manager's store address. Unlike the menu's
// rate button it leaves the rating prompt's answer alone, so the prompt still comes after matches.
void Ctrl_Settings::ClickRate() {
    PlayMenuClick();
    if (const GameManager* manager = GameManager::Instance()) {
        manager->AbrirPaginaTienda("Ctrl_Settings: rating");
    } else {
        GetApp().LogLine("Ctrl_Settings: no game manager, so no store address; nothing opened");
    }
}

// Each switch flips its option in the preferences; a match started afterwards follows it.
void Ctrl_Settings::ClickCoordenadas() {
    engine::PreferenceStore& preferences = GetApp().Services().preferences;
    preferences.SetInt(kCoordinatesKey, CoordinatesShown(preferences) ? 0 : 1);
    ActualizarOpcionesTablero();
    PlayMenuClick();
}

void Ctrl_Settings::ClickCaraACara() {
    engine::PreferenceStore& preferences = GetApp().Services().preferences;
    preferences.SetInt(kFaceToFaceKey, FaceToFace(preferences) ? 0 : 1);
    ActualizarOpcionesTablero();
    PlayMenuClick();
}

void Ctrl_Settings::ActualizarOpcionesTablero() {
    const engine::PreferenceStore& preferences = GetApp().Services().preferences;
    if (goCoordenadasOn) goCoordenadasOn->SetActive(CoordinatesShown(preferences));
    if (goCaraACaraOn) goCaraACaraOn->SetActive(FaceToFace(preferences));
}

void Ctrl_Settings::ActualizarMarcadorVolumen() {
    const audio::AudioManager* audio = audio::AudioManager::Instance();
    const bool on = audio ? audio->volume_ : true;
    if (lImgsSonidos.size() > kMarcaSonidoOff && lImgsSonidos[kMarcaSonidoOff])
        lImgsSonidos[kMarcaSonidoOff]->SetActive(!on);
    if (lImgsSonidos.size() > kMarcaSonidoOn && lImgsSonidos[kMarcaSonidoOn])
        lImgsSonidos[kMarcaSonidoOn]->SetActive(on);
}

void Ctrl_Settings::ActualizarIdioma() {
    const GameManager* manager = GameManager::Instance();
    if (!manager) return;
    for (std::size_t i = 0; i < lIdiomas.size(); ++i) {
        const bool elegido = lIdiomas[i] == manager->language_;
        if (i < lMarcasIdiomas.size() && lMarcasIdiomas[i]) lMarcasIdiomas[i]->SetActive(elegido);
        if (i < lChecksIdiomas.size() && lChecksIdiomas[i]) lChecksIdiomas[i]->SetActive(elegido);
        if (i >= lImgsIdiomas.size() || !lImgsIdiomas[i]) continue;
        const std::vector<std::string>& sprites =
            lIdiomas[i] == manager->language_ ? lSpritesIdiomasOn : lSpritesIdiomasOff;
        if (i < sprites.size()) lImgsIdiomas[i]->picture = sprites[i];
    }
}

}  // namespace app
