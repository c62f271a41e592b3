/*
 * Assembles the smallest node tree on which the checkers controller can run, and finds it again by
 * name.
 */
#include "games/checkers/bare_board.h"

#include <string>

#include "engine/node.h"
#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/ctrl_ia_damas.h"

namespace checkers {

void BuildBareBoard(engine::Node& root) {
    engine::Node& juego = root.AddChild(tablero_suelto::kJuego);
    auto& game = juego.AddComponent<Ctrl_GameDamas>();
    game.tipoAct = tipoPartida::multiLocal;
    // With this off, a match that ends here neither removes the saved match nor enters the
    // statistics.
    game.llevarHistorial = false;
    juego.AddComponent<Ctrl_IaDamas>().game = &game;
    engine::Node& casillas = juego.AddChild("Casillas");
    // Order matters: the controller derives coordinates from the child index, so child 10 becomes
    // (2,1).
    for (int k = 0; k < kSquareCount; ++k)
        casillas.AddChild("Casilla" + std::to_string(k)).AddComponent<Ctrl_CasillaDamas>();
    game.goCasillasNodo = &casillas;
}

Ctrl_GameDamas* FindBareBoard(engine::Node& root) {
    engine::Node* juego = root.Find(tablero_suelto::kJuego);
    return juego ? juego->GetComponent<Ctrl_GameDamas>() : nullptr;
}

}  // namespace checkers
