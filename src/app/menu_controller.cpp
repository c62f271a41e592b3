#include "app/menu_controller.h"

#include "app/game_manager.h"
#include "app/menu_click_sound.h"
#include "app/stats_panel.h"
#include "engine/animator.h"
#include "engine/app.h"
#include "engine/image.h"
#include "engine/node.h"

namespace app {

int Ctrl_Menu::IndiceDeJuego(juegos juego) {
    for (std::size_t i = 0; i < kJuegoDeIndice.size(); ++i) {
        if (kJuegoDeIndice[i] == juego) return static_cast<int>(i);
    }
    return kIndiceAjedrez;
}

// The menu starts its music and shows every game with its normal picture.
void Ctrl_Menu::Start() {
    if (GameManager* manager = GameManager::Instance()) manager->IniciarMusica(true);
    SetJuegosDesactivados();
}

void Ctrl_Menu::ClickAjedrez() {
    ElegirJuego(kIndiceAjedrez);
}
void Ctrl_Menu::ClickMolino() {
    ElegirJuego(kIndiceMolino);
}
void Ctrl_Menu::ClickReversi() {
    ElegirJuego(kIndiceReversi);
}
void Ctrl_Menu::ClickDamas() {
    ElegirJuego(kIndiceDamas);
}

// The game at menu position `indice` becomes the chosen one, its button shows the selected
// picture, and the screen moves on to the match-type choice.
void Ctrl_Menu::ElegirJuego(int indice) {
    PlayMenuClick();
    const juegos juego = kJuegoDeIndice[static_cast<std::size_t>(indice)];
    if (GameManager* manager = GameManager::Instance()) manager->juegoAct = juego;
    guardada_ = partidaGuardada ? partidaGuardada(juego) : std::nullopt;
    if (mostrarContinuar) mostrarContinuar(guardada_.has_value());
    ShowPicture(indice, lSpritesJuegosSelect);
    FireTrigger(kTriggerJuegoSeleccionado);
}

void Ctrl_Menu::ClickVsCpu() {
    ElegirTipo(tipoPartida::vsCpu);
}
void Ctrl_Menu::Click2Players() {
    ElegirTipo(tipoPartida::multiLocal);
}

// The match type is set immediately before the game manager loads the chosen game's scene.
void Ctrl_Menu::ElegirTipo(tipoPartida tipo) {
    PlayMenuClick();
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    manager->tipoAct = tipo;
    manager->IniciarJuegoAct();
}

void Ctrl_Menu::ClickContinuar() {
    PlayMenuClick();
    GameManager* manager = GameManager::Instance();
    if (!manager || !guardada_) return;
    manager->tipoAct = *guardada_;
    manager->continuarPartida = true;
    manager->IniciarJuegoAct();
}

void Ctrl_Menu::ClickEstadisticas() {
    PlayMenuClick();
    const GameManager* manager = GameManager::Instance();
    if (pEstadisticas && manager) pEstadisticas->Mostrar(manager->juegoAct);
}

void Ctrl_Menu::ClickCancelarVS() {
    PlayMenuClick();
    SetJuegosDesactivados();
    FireTrigger(kTriggerCancelarJuego);
}

void Ctrl_Menu::ClickSettings() {
    PlayMenuClick();
    if (GameManager* manager = GameManager::Instance()) manager->MostrarSettings(true);
}

// Rating from the menu counts as the rating prompt's answer.
void Ctrl_Menu::ClickRate() {
    PlayMenuClick();
    if (GameManager* manager = GameManager::Instance()) manager->RateSi();
}

void Ctrl_Menu::SetJuegosDesactivados() {
    for (std::size_t i = 0; i < lImgsJuegos.size(); ++i) ShowPicture(static_cast<int>(i), lSpritesJuegos);
}

void Ctrl_Menu::ShowPicture(int indice, const std::vector<std::string>& sprites) {
    const auto i = static_cast<std::size_t>(indice);
    if (i < lImgsJuegos.size() && i < sprites.size() && lImgsJuegos[i]) lImgsJuegos[i]->picture = sprites[i];
}

void Ctrl_Menu::FireTrigger(const char* trigger) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace app
