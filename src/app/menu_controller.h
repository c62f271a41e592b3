#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game_types.h"
#include "engine/component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace app {

class StatsPanel;

// The main menu: four game buttons, then the choice between playing the computer and two
// players on one device, a settings button and a rate button. It writes the chosen game and
// match type into the game manager and asks it for the game's scene. What the screen does when a
// game is picked or the choice is cancelled belongs to two animation triggers on its object.
class Ctrl_Menu : public engine::Component {
  public:
    static constexpr const char* kTriggerJuegoSeleccionado = "juego_seleccionado";
    static constexpr const char* kTriggerCancelarJuego = "cancelar_juego";
    // Menu positions of the game buttons, which are not the order of juegos.
    static constexpr int kIndiceAjedrez = 0;
    static constexpr int kIndiceMolino = 1;
    static constexpr int kIndiceReversi = 2;
    static constexpr int kIndiceDamas = 3;
    static constexpr std::size_t kNumJuegos = 4;
    static constexpr std::array<juegos, kNumJuegos> kJuegoDeIndice = {juegos::ajedrez, juegos::molino,
                                                                      juegos::reversi, juegos::damas};
    // The menu position of a game.
    static int IndiceDeJuego(juegos juego);

    // Scene inputs. vVs holds the two match-type buttons; this code never touches it.
    engine::Node* vVs = nullptr;
    std::vector<std::string> lSpritesJuegos;
    std::vector<std::string> lSpritesJuegosSelect;
    std::vector<engine::Image*> lImgsJuegos;
    // Set by the layer that knows the games' rules: the type of a game's saved unfinished match
    // that replays, else nothing. Without it the menu offers no Continue.
    std::function<std::optional<tipoPartida>(juegos)> partidaGuardada;
    // Shows or hides the Continue button above the two match types (the scene moves them).
    std::function<void(bool)> mostrarContinuar;
    // The chosen game's statistics panel, opened from the match-type step.
    StatsPanel* pEstadisticas = nullptr;

    // Tap handlers; each plays the click sound first.
    void ClickAjedrez();
    void ClickMolino();
    void ClickReversi();
    void ClickDamas();
    void ClickVsCpu();
    void Click2Players();
    // Goes on with the chosen game's saved match, of the type it was saved with.
    void ClickContinuar();
    void ClickEstadisticas();
    // The chosen game has a saved match to continue.
    bool HayContinuar() const { return guardada_.has_value(); }
    void ClickCancelarVS();
    void ClickSettings();
    void ClickRate();

    // Every game button back to its normal picture.
    void SetJuegosDesactivados();

  protected:
    void Start() override;

  private:
    void ElegirJuego(int indice);
    void ElegirTipo(tipoPartida tipo);
    void FireTrigger(const char* trigger);
    void ShowPicture(int indice, const std::vector<std::string>& sprites);

    std::optional<tipoPartida> guardada_;
};

}  // namespace app
