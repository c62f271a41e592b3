#include "games/checkers/scene.h"

#include <memory>
#include <string>

#include "app/end_of_match_panel.h"
#include "app/match_widgets.h"
#include "app/ui/ui_kit.h"
#include "engine/app.h"
#include "engine/back_handler.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "games/checkers/checkers_keys.h"
#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/ctrl_ia_damas.h"
#include "games/checkers/hint.h"
#include "games/checkers/notation.h"
#include "games/common/board_coordinates.h"
#include "games/common/board_layout.h"
#include "games/common/face_to_face.h"
#include "games/common/match_keyboard_widgets.h"
#include "games/common/saved_match.h"

namespace checkers {

namespace {

// Layout on the 720×1280 canvas. The board picture is 640×640 with its 8×8 playing area inset by
// 32 on every side, so a square is 72×72.
constexpr engine::Rect kMarcador{0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight};
constexpr engine::Rect kTablero = ui::match_layout::kBoard;
constexpr engine::Rect kBadgeP1 = ui::match_layout::kBadgeP1;
constexpr engine::Rect kBadgeP2 = ui::match_layout::kBadgeP2;
// The pile shows a piece of the opponent: the captured ones fly to it.
constexpr engine::Rect kBadgePila{112.0f, 50.0f, 46.0f, 46.0f};
constexpr engine::Rect kBadgePuntos{168.0f, 42.0f, 170.0f, 60.0f};
constexpr float kMargenTablero = games::board_layout::kMargen;
constexpr float kGiroTablero = 90.0f;
constexpr float kCasilla = games::board_layout::kCasilla;
constexpr float kNumeroSize = 12.0f;
constexpr float kAltoNumero = 15.0f;
constexpr float kMargenNumero = 2.0f;
constexpr float kMargenFicha = 2.0f;
// The no-moves marker is the selection highlight, greyed.
constexpr engine::Color kColorNoMovs = engine::Color::Hex(0x8C8C8C, 0.85f);
constexpr float kPuntosSize = 44.0f;
// The last move's squares glow amber under the pieces, as the chess board's do in yellow.
constexpr engine::Color kColorUltimoMov = engine::Color::Hex(0xFFB52E, 0.42f);

// The badge's card holds the player's man and name above the pile of captured pieces.
ui::TurnBadgeLook BadgeLook() {
    ui::TurnBadgeLook look;
    look.pieceName = "Ficha";
    return look;
}

struct Badge {
    ui::TurnBadge turno;
    engine::Label* puntos = nullptr;
    engine::Node* pila = nullptr;
};

// A player's badge with the player's man, name, pile of captured pieces and their count.
Badge MakeBadge(engine::Node& parent, const std::string& name, engine::Rect rect, const char* ficha,
                const char* capturada, const char* nombre, bool flechaArriba) {
    Badge badge;
    badge.turno = ui::MakeTurnBadge(
        parent, name, rect, BadgeLook(), ficha, nombre, flechaArriba, [&](engine::Node& tarjeta) {
            badge.pila = &ui::MakeImage(tarjeta, "Pila", kBadgePila, capturada);
            badge.puntos = ui::MakeLabel(tarjeta, "Puntos", kBadgePuntos, "0",
                                         ui::InkStyle(kPuntosSize, true, engine::TextAlign::Left))
                               .GetComponent<engine::Label>();
        });
    return badge;
}

engine::Image& Marcador(engine::Node& casilla, const char* name, engine::Rect rect, const char* picture,
                        engine::Color color = engine::Color::White()) {
    engine::Node& node = ui::MakeImage(casilla, name, rect, picture, color);
    node.SetActive(false);
    return *node.GetComponent<engine::Image>();
}

// The 64 squares in row-major order, y = 0 first. Each draws, from the bottom up: the last-move
// glow, the selection markers, the piece, the capture ring and the destination dot.
void MakeCasillas(engine::Node& casillas) {
    const engine::Rect lleno{0.0f, 0.0f, kCasilla, kCasilla};
    const engine::Rect ficha{kMargenFicha, kMargenFicha, kCasilla - 2 * kMargenFicha,
                             kCasilla - 2 * kMargenFicha};
    for (int k = 0; k < kSquareCount; ++k) {
        const float x = static_cast<float>(k % kBoardSize) * kCasilla;
        const float y = static_cast<float>(k / kBoardSize) * kCasilla;
        engine::Node& nodo =
            ui::MakeNode(casillas, "Casilla" + std::to_string(k), {x, y, kCasilla, kCasilla});
        auto& casilla = nodo.AddComponent<Ctrl_CasillaDamas>();
        Marcador(nodo, "UltimoMov", lleno, "", kColorUltimoMov);
        casilla.imgSeleccionado = &Marcador(nodo, "Seleccionado", lleno, "square_selected");
        casilla.imgNoMovs = &Marcador(nodo, "NoMovs", lleno, "square_selected", kColorNoMovs);
        casilla.imgFicha = &Marcador(nodo, "Ficha", ficha, "");
        casilla.imgComer = &Marcador(nodo, "Comer", lleno, "marker_capture");
        casilla.imgPosibleMov = &Marcador(nodo, "PosibleMov", lleno, "marker_move");
    }
}

// The playable squares' numbers in small print in each one's top-left corner, clear of the
// round piece, above everything the square draws.
void MakeNumeros(engine::Node& tablero) {
    std::vector<games::CoordinateMark> numeros;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const int numero = SquareNumber({x, y});
            if (numero == 0) continue;
            numeros.push_back({std::to_string(numero),
                               {kMargenTablero + x * kCasilla + kMargenNumero, kMargenTablero + y * kCasilla,
                                kCasilla / 2.0f, kAltoNumero}});
        }
    }
    games::CoordinateLook look;
    look.fontSize = kNumeroSize;
    look.align = engine::TextAlign::Left;
    games::MakeBoardCoordinates(tablero, numeros, look);
}

}  // namespace

void BuildDamasScene(engine::Node& sceneRoot) {
    const ui::MatchRoot match = ui::MakeMatchRoot(sceneRoot, objetos::kJuego);
    engine::Node& raiz = *match.node;
    auto& game = raiz.AddComponent<Ctrl_GameDamas>();
    auto& pista = raiz.AddComponent<PistaDamas>();
    pista.game = &game;
    // While the match runs, leaving or restarting asks first.
    const ui::MatchActions acciones =
        ui::GuardedActions(raiz, {[&game] { game.ClickHome(); }, [&game] { game.ClickRestart(); },
                                  [&game] { game.Deshacer(); }, [&pista] { pista.Request(); }});
    // Back (Escape) leaves the match as the home button does, under any of its panels.
    raiz.AddComponent<engine::BackHandler>(acciones.home);
    raiz.AddComponent<Ctrl_IaDamas>().game = &game;

    ui::MakeMatchBackground(raiz);
    engine::Node& barra = ui::MakeMatchBar(raiz, "game_checkers", ui::kTitleSize, acciones);
    game.btnDeshacer = barra.Find("Deshacer")->GetComponent<engine::Button>();

    engine::Node& marcador = ui::MakeNode(raiz, "Marcador", kMarcador);
    const Badge p1 = MakeBadge(marcador, "P1", kBadgeP1, "man_light", "man_dark",
                               ui::PlayerNameCode(1, match.twoPlayers), true);
    const Badge p2 = MakeBadge(marcador, "P2", kBadgeP2, "man_dark", "man_light",
                               ui::PlayerNameCode(2, match.twoPlayers), false);
    ui::AssignTurnDisplay(game, p1.turno, p2.turno);
    if (games::FaceToFace(raiz.GetApp(), match.twoPlayers)) games::TurnBadgeToTop(p2.turno);
    game.txtPuntosP1 = p1.puntos;
    game.txtPuntosP2 = p2.puntos;
    game.goFichasPuntosP1 = p1.pila;
    game.goFichasPuntosP2 = p2.pila;

    engine::Node& tablero = ui::MakeNode(raiz, "Tablero", kTablero);
    // The picture's top-left square is light; turned a quarter, the squares where x + y is even,
    // which hold the pieces, are the dark ones, as players expect.
    ui::MakeImage(tablero, "Madera", {0.0f, 0.0f, kTablero.w, kTablero.h}, "board_checkers").rotation.z =
        kGiroTablero;
    engine::Node& casillas = ui::MakeNode(
        tablero, "Casillas", {kMargenTablero, kMargenTablero, kBoardSize * kCasilla, kBoardSize * kCasilla});
    MakeCasillas(casillas);
    game.goCasillasNodo = &casillas;
    MakeNumeros(tablero);
    // The hint's marks go over the pieces, in a layer of their own.
    pista.board = &ui::MakeNode(
        tablero, "Pistas", {kMargenTablero, kMargenTablero, kBoardSize * kCasilla, kBoardSize * kCasilla});
    games::MatchKeyboard& teclado =
        games::AddMatchKeyboard(raiz, tablero, kCasilla, std::make_unique<CheckersKeys>(game));
    teclado.onUndo = acciones.undo;
    teclado.onHint = acciones.hint;

    game.pDificultad = &ui::MakeDifficultyPanel(
        raiz, [&game](int nivel) { game.SetDificultad(nivel); }, acciones.home);

    app::Ctrl_FinAjedrez& fin = app::BuildEndOfMatchPanel(raiz, {"king_light", "king_dark"});
    ui::WireResultPanel(fin, acciones, {&p1.turno.flecha->GetNode(), &p2.turno.flecha->GetNode()});
    game.pFin = &fin;
    // A match saved for Continue (after its first move) is left without a question.
    ui::WireLeaveConfirmation(raiz, fin, game.pDificultad, [&raiz] {
        return games::SavedMatch(raiz.GetApp().Services(), games::kGameCheckers).Exists();
    });
}

}  // namespace checkers
