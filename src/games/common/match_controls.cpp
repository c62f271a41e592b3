/*
 * Shared reactions of the match screens: showing whose turn it is, whether undo is possible, and
 * leaving or restarting a match. The game manager is looked up on each call and may be absent;
 * scenes still load without it.
 */
#include "games/common/match_controls.h"

#include "app/game_manager.h"
#include "app/scenes.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/image.h"

namespace games {

int JugadorHumano() {
    const app::GameManager* gm = app::GameManager::Instance();
    // With no game manager the answer is 1, as for a match against the computer.
    return gm && gm->tipoAct == tipoPartida::multiLocal ? 0 : 1;
}

void MostrarTurno(engine::Image* indicador, engine::Image* flecha, bool activo) {
    if (indicador) {
        indicador->color = activo ? engine::Color::White() : engine::Color::Black();
        // The opacity lives in an optional CanvasGroup; without one only the colour tells the
        // turns apart.
        if (auto* group = indicador->GetNode().GetComponent<engine::CanvasGroup>()) {
            group->alpha = activo ? kOpacidadTurnoActivo : kOpacidadTurnoInactivo;
        }
    }
    if (flecha) flecha->GetNode().SetActive(activo);
}

void MostrarDeshacer(engine::Button* boton, bool puede) {
    if (!boton) return;
    boton->interactable = puede;
    if (auto* group = boton->GetNode().GetComponent<engine::CanvasGroup>()) {
        group->alpha = puede ? kOpacidadDeshacer : kOpacidadDeshacerInactivo;
    }
}

void VolverAlMenu(engine::App& app) {
    if (app::GameManager* gm = app::GameManager::Instance()) {
        // Both manager calls come before the scene change is asked for.
        gm->MostrarIntersticial();
        gm->MostrarBanner(false);
    }
    app.LoadScene(app::kSceneMenu);
}

void ReiniciarEscena(engine::App& app, const std::string& escena) {
    if (app::GameManager* gm = app::GameManager::Instance()) gm->MostrarIntersticial();
    app.LoadScene(escena);
}

}  // namespace games
