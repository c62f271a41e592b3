#include "app/game_manager.h"

#include <algorithm>
#include <limits>

#include "app/flying_piece.h"
#include "app/scenes.h"
#include "audio/audio_manager.h"
#include "engine/app.h"
#include "engine/debug_prefix.h"
#include "engine/node.h"
#include "engine/ports/advertising_service.h"
#include "engine/preference_store.h"
#include "engine/random_source.h"
#include "localization/game_texts_container.h"
#include "localization/texts.h"

namespace app {

namespace {

GameManager* gInstance = nullptr;

}  // namespace

GameManager* GameManager::Instance() {
    return gInstance;
}

std::string GameManager::CpuLevelKey(juegos juego) {
    return kCpuLevelKeyPrefix + NombreJuego(juego);
}

void GameManager::Start() {
    // A later copy (a game manager in a scene loaded again) goes with its whole tree.
    if (gInstance) {
        GetNode().Destroy();
        return;
    }
    // The first one stays for the whole run.
    gInstance = this;
    localization::CurrentTexts::Register(*this);
    GetNode().KeepAcrossScenes();
    engine::PlatformServices& services = GetApp().Services();
    // The screen must not dim during a match.
    services.system.KeepScreenOn(true);
    // Then advertising starts, the saved language is read and the data-privacy consent is granted.
    if (!services.ads.IsInitialized()) services.ads.Initialize();
    ReadLanguage();
    services.ads.GrantDataPrivacyConsent();

    // The translation container lives in this tree; a scene that did not wire it still gets it.
    if (!textsContainer_)
        textsContainer_ = GetNode().GetComponentInChildren<localization::GameTextsContainer>();
    if (pSettings) pSettings->SetActive(false);
    if (pRate) pRate->SetActive(false);
    if (aMusicas.empty()) {
        for (const char* name : kMusicClips) aMusicas.push_back(services.audio.LoadClip(name));
    }
}

void GameManager::OnDestroy() {
    if (gInstance != this) return;
    gInstance = nullptr;
    localization::CurrentTexts::Unregister(*this);
}

void GameManager::ReadLanguage() {
    engine::PlatformServices& services = GetApp().Services();
    const localization::LanguageCode system = localization::Texts::GetSystemLanguage(services.device);
    if (!services.preferences.HasKey(PP_language)) {
        language_ = system;
        return;
    }
    const std::string stored = services.preferences.GetString(PP_language);
    if (const auto parsed = localization::ParseLanguageCode(stored)) {
        language_ = *parsed;
        return;
    }
    // A damaged or hand-edited preference file must not keep the app from starting. A number in
    // the key's place reads as an empty text; the store has logged what it held.
    language_ = system;
    const std::string held = stored.empty() ? "no language" : "\"" + stored + "\", which is not a language";
    GetApp().LogLine(std::string("GameManager: \"") + PP_language + "\" holds " + held +
                     "; using the system language " + std::string(localization::LanguageName(system)));
}

void GameManager::IniciarJuegoAct() {
    switch (juegoAct) {
        case juegos::ajedrez:
            GetApp().LoadScene(kSceneAjedrez);
            return;
        case juegos::damas:
            GetApp().LoadScene(kSceneDamas);
            return;
        case juegos::reversi:
            GetApp().LoadScene(kSceneReversi);
            return;
        case juegos::molino:
            GetApp().LoadScene(kSceneMolino);
            return;
    }
    GetApp().LogLine("GameManager: juegoAct holds no game (" + std::to_string(static_cast<int>(juegoAct)) +
                     "); no scene loaded");
}

void GameManager::FlushPreferences() const {
    if (!GetApp().Services().preferences.Save())
        GetApp().LogLine("GameManager: the preferences could not be saved");
}

void GameManager::MarkRatingAnswered() {
    if (pRate) pRate->SetActive(false);
    GetApp().Services().preferences.SetInt(kRateMostradoKey, 1);
    FlushPreferences();
}

// The answer counts even when the page does not open: the user said yes, and asking again after
// every match would not make the page open.
void GameManager::RateSi() {
    MarkRatingAnswered();
    AbrirPaginaTienda("GameManager: rating");
}

std::string GameManager::StorePageUrl() const {
    return storeUrlPrefix + GetApp().Services().appInfo.packageId;
}

void GameManager::AbrirPaginaTienda(std::string_view from) const {
    const std::string url = StorePageUrl();
    if (!GetApp().Services().system.OpenUrl(url))
        GetApp().LogLine(std::string(from) + ": the store page " + url + " did not open");
}

void GameManager::RateNo() {
    MarkRatingAnswered();
}

Ctrl_FichaMovAnim* GameManager::IniciarFichaAnimada(engine::Vec3 pPosIni, engine::Vec3 pPosFin,
                                                    const std::string& pSprite, float tiempo) {
    if (!pfFichaMov || !goCanvas) {
        GetApp().LogLine("GameManager: no flying-piece template or canvas; the piece does not fly");
        return nullptr;
    }
    engine::Node& piece = pfFichaMov(*goCanvas);
    auto* flight = piece.GetComponentInChildren<Ctrl_FichaMovAnim>();
    if (!flight) {
        GetApp().LogLine("GameManager: the flying-piece template has no Ctrl_FichaMovAnim");
        piece.Destroy();
        return nullptr;
    }
    flight->Iniciar(pPosIni, pPosFin, pSprite, tiempo);
    return flight;
}

void GameManager::MostrarBanner(bool mostrar) {
    engine::AdvertisingService& ads = GetApp().Services().ads;
    if (mostrar) {
        ads.ShowBanner();
    } else {
        ads.HideBanner();
    }
}

void GameManager::MostrarIntersticialPaced(float gap) {
    engine::AdvertisingService& ads = GetApp().Services().ads;
    if (!ads.IsInterstitialReady()) return;
    const double now = GetApp().AppTime();
    if (now > tUltimoIntersticial + gap) {
        ads.ShowInterstitial();
        tUltimoIntersticial = now;
    }
}

void GameManager::MostrarIntersticial() {
    MostrarIntersticialPaced(frecuenciaIntersticial);
}

void GameManager::MostrarIntersticialAjedrez() {
    MostrarIntersticialPaced(frecuenciaIntersticialAjedrez);
}

void GameManager::MostrarRewarded() {
    engine::AdvertisingService& ads = GetApp().Services().ads;
    if (ads.IsRewardedReady()) ads.ShowRewarded();
}

void GameManager::MostrarSettings(bool mostrar) {
    if (pSettings) pSettings->SetActive(mostrar);
}

void GameManager::PartidaTerminada(int resultado) {
    // The music stops; the next IniciarMusica starts it again.
    if (asMusica) asMusica->Stop();
    // The result's sound plays, and a result against the computer moves its level.
    audio::AudioManager* audioManager = audio::AudioManager::Instance();
    engine::ClipRef clip;
    if (tipoAct == tipoPartida::multiLocal) {
        if (audioManager) clip = audioManager->audioWin;
    } else if (resultado == 2) {
        ActualizarNivelCPUJuego(juegoAct, -1);
        if (audioManager) clip = audioManager->audioLose;
    } else if (resultado == 1) {
        ActualizarNivelCPUJuego(juegoAct, +1);
        if (audioManager) clip = audioManager->audioWin;
    }
    if (clip) audioManager->PlaySound(clip, 1.0f, true);
    // Every finished match counts.
    engine::PreferenceStore& preferences = GetApp().Services().preferences;
    // A hand-edited file may hold the largest integer: the count stops there.
    const int jugadas = preferences.GetInt(kPartidasJugadasKey, 0);
    preferences.SetInt(kPartidasJugadasKey,
                       jugadas == std::numeric_limits<int>::max() ? jugadas : jugadas + 1);
    FlushPreferences();
    // The rating prompt comes back until the user has answered it.
    if (preferences.GetInt(kRateMostradoKey, 0) == 0 && pRate) pRate->SetActive(true);
}

int GameManager::ClampLevel(long long level) const {
    return static_cast<int>(std::min<long long>(maxNivelCpu, std::max<long long>(minNivelCpu, level)));
}

void GameManager::ActualizarNivelCPUJuego(juegos juego, int cantidad) {
    engine::PreferenceStore& preferences = GetApp().Services().preferences;
    const std::string key = CpuLevelKey(juego);
    const long long level = preferences.GetInt(key, initNivelCpu);
    preferences.SetInt(key, ClampLevel(level + cantidad));
    FlushPreferences();
}

int GameManager::ObtNivelCpuJuego(juegos juego) const {
    // A hand-edited preference file may hold anything; the level always stays within bounds.
    return ClampLevel(GetApp().Services().preferences.GetInt(CpuLevelKey(juego), initNivelCpu));
}

void GameManager::IniciarMusica(bool esMenu) {
    // The track playing now stops; the audio manager discards its source.
    if (asMusica && asMusica->IsPlaying()) asMusica->Pause();
    // The menu gets the first track; a match any other track, never the menu's.
    const int tracks = static_cast<int>(aMusicas.size());
    if (tracks == 0 || (!esMenu && tracks < 2)) {
        GetApp().LogLine(std::string("GameManager: no ") + (esMenu ? "menu" : "match") +
                         " music track; none plays");
        return;
    }
    const int index = esMenu ? 0 : GetApp().Services().random.Range(1, tracks);
    // The track plays as a looping scene sound, so it fades out when the scene changes.
    audio::AudioManager* audioManager = audio::AudioManager::Instance();
    if (!audioManager) {
        GetApp().LogLine("GameManager: no audio manager; the music does not play");
        return;
    }
    audio::ManagedSource* source =
        audioManager->PlaySound(aMusicas[static_cast<std::size_t>(index)], 1.0f, true);
    source->SetLoop(true);
    source->Play();
    asMusica = source;
}

void GameManager::PausarMusica() {
    if (asMusica) asMusica->Stop();
}

std::string GameManager::GetTraduccion(std::string_view sCode) const {
    if (!textsContainer_) return std::string(sCode);
    return textsContainer_->GetTexts().GetText(language_, sCode);
}

void GameManager::DebugPrint(std::string_view v) const {
    GetApp().LogLine(engine::kDebugPrefix + std::string(v));
}

}  // namespace app
