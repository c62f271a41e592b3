#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_types.h"
#include "audio/managed_source.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "localization/current_texts.h"
#include "localization/language_code.h"

namespace engine {
class Node;
}
namespace localization {
class GameTextsContainer;
}

namespace app {

class Ctrl_FichaMovAnim;

// The one object that lives for the whole run: the chosen game and match type, the display
// language, the music, advert pacing, the rating prompt, the stored per-game computer level and
// the bookkeeping at the end of every match.
//
// The first game manager that starts becomes the instance and keeps its object (with the
// translation container, the audio manager, the panels and the canvas under it) across scene
// loads; a later one removes its object at once. The instance is cleared when its component goes,
// so every app (every test harness) starts without one.
class GameManager : public engine::Component, public localization::CurrentTexts {
  public:
    // Preference keys.
    static constexpr const char* PP_language = "PP_language";
    static constexpr const char* kCpuLevelKeyPrefix = "cpu_";
    static constexpr const char* kPartidasJugadasKey = "partidasJugadas";
    static constexpr const char* kRateMostradoKey = "rate_mostrado";

    // Default settings.
    static constexpr float kFrecuenciaIntersticial = 60.0f;
    static constexpr float kFrecuenciaIntersticialAjedrez = 180.0f;
    static constexpr int kMaxNivelCpu = 5;
    static constexpr int kMinNivelCpu = 1;
    static constexpr int kInitNivelCpu = 2;
    // The store's details page of an app is this prefix followed by the package identifier. The
    // web form: every platform opens it, the desktop included.
    static constexpr const char* kStoreUrlPrefix = "https://play.google.com/store/apps/details?id=";
    // Music loaded at start when the scene gave no tracks: the menu track first, then the match tracks.
    static constexpr const char* kMusicClips[] = {"music_menu", "music_match1", "music_match2"};

    // The running game manager, or nullptr before the first one starts.
    static GameManager* Instance();

    tipoPartida tipoAct = tipoPartida::vsCpu;
    juegos juegoAct = juegos::ajedrez;
    // The next match scene goes on with the saved unfinished match of juegoAct (the menu's
    // Continue) instead of beginning a new one; the scene clears it.
    bool continuarPartida = false;
    // App time of the last full-screen advert.
    double tUltimoIntersticial = 0.0;
    float frecuenciaIntersticial = kFrecuenciaIntersticial;
    float frecuenciaIntersticialAjedrez = kFrecuenciaIntersticialAjedrez;
    // The settings panel and the rating prompt: hidden at start, shown by the operations below.
    engine::Node* pSettings = nullptr;
    engine::Node* pRate = nullptr;
    localization::LanguageCode language_ = localization::LanguageCode::EN;
    // Holder of the translation table; when the scene leaves it empty, the first one in this tree.
    localization::GameTextsContainer* textsContainer_ = nullptr;
    int maxNivelCpu = kMaxNivelCpu;
    int minNivelCpu = kMinNivelCpu;
    int initNivelCpu = kInitNivelCpu;
    // Element 0 is the menu track, elements 1 and up the match tracks.
    std::vector<engine::ClipRef> aMusicas;
    // The source playing the current music; empty once the audio manager has discarded it.
    audio::SourceRef asMusica;
    // Builds a flying piece (an object with an image and a Ctrl_FichaMovAnim) under the given
    // parent and returns it.
    std::function<engine::Node&(engine::Node& parent)> pfFichaMov;
    engine::Node* goCanvas = nullptr;
    // The one setting for the store's address, used by the rating prompt, the menu's rate button
    // and the settings panel's.
    std::string storeUrlPrefix = kStoreUrlPrefix;

    // Loads the scene of juegoAct.
    void IniciarJuegoAct();
    // The rating prompt's yes button (and the menu's rate button): hides the prompt, remembers the
    // answer and opens the app's page in the store.
    void RateSi();
    // The rating prompt's no button: hides the prompt and remembers the answer.
    void RateNo();
    // This app's page in the store.
    std::string StorePageUrl() const;
    // Opens the app's page in the store; a page that does not open gets a log line naming `from`.
    void AbrirPaginaTienda(std::string_view from) const;
    // Starts a flying piece under goCanvas; returns its component, or nullptr (with a log line)
    // when the template or the canvas is missing.
    Ctrl_FichaMovAnim* IniciarFichaAnimada(engine::Vec3 pPosIni, engine::Vec3 pPosFin,
                                           const std::string& pSprite, float tiempo);
    void MostrarBanner(bool mostrar);
    // Paced full-screen adverts: shown only when one is ready and more than the gap has passed
    // since the last one (of either kind).
    void MostrarIntersticial();
    void MostrarIntersticialAjedrez();
    void MostrarRewarded();
    void MostrarSettings(bool mostrar);
    // End-of-match bookkeeping: music off, win or loss sound, level step, match count, rating prompt.
    void PartidaTerminada(int resultado);
    void ActualizarNivelCPUJuego(juegos juego, int cantidad);
    int ObtNivelCpuJuego(juegos juego) const;
    void IniciarMusica(bool esMenu);
    void PausarMusica();
    std::string GetTraduccion(std::string_view sCode) const;
    // The language and the table's texts for translated labels and the privacy notice.
    localization::LanguageCode CurrentLanguage() const override { return language_; }
    std::string TextOf(std::string_view code) const override { return GetTraduccion(code); }
    void DebugPrint(std::string_view v) const;

    // The preference key of a game's stored level, e.g. "cpu_reversi".
    static std::string CpuLevelKey(juegos juego);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void ReadLanguage();
    void MostrarIntersticialPaced(float gap);
    void MarkRatingAnswered();
    void FlushPreferences() const;
    int ClampLevel(long long level) const;
};

}  // namespace app
