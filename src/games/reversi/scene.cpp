/*
 * Assembles the reversi match from the shared match widgets and adds the parts special to this
 * game: cells, disc counters, hint layer, last-move ring and pass notice. The controllers go on
 * the root node first, then GuardedActions wraps home, restart, undo and hint into one set of
 * callbacks. The bar, keyboard, difficulty panel, result panel and back handler take their
 * callbacks from that set, so they share the same questions before leaving. The rest of the
 * building fills the game's pointers to the nodes it updates, and some later steps read pointers
 * set by earlier ones.
 */
#include "games/reversi/scene.h"

#include <memory>
#include <string>

#include "app/end_of_match_panel.h"
#include "app/match_widgets.h"
#include "app/ui/translated.h"
#include "app/ui/ui_kit.h"
#include "engine/app.h"
#include "engine/back_handler.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "games/common/board_coordinates.h"
#include "games/common/board_layout.h"
#include "games/common/face_to_face.h"
#include "games/common/match_keyboard_widgets.h"
#include "games/common/saved_match.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/ctrl_reversi.h"
#include "games/reversi/disc_animation.h"
#include "games/reversi/hint.h"
#include "games/reversi/ia_reversi.h"
#include "games/reversi/notation.h"
#include "games/reversi/reversi_keys.h"

namespace reversi {

namespace {

// Layout on the 720×1280 canvas. The board picture is 640×640 with its 8×8 playing area inset
// by 32 on every side, so a cell is 72×72.
constexpr engine::Rect kMarcador{0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight};
// Board, badges and cell size come from the shared match layout, so a change there moves this
// board too; the notice and the counter are placed by the numbers below.
constexpr engine::Rect kTablero = ui::match_layout::kBoard;
constexpr engine::Rect kBadgeP1 = ui::match_layout::kBadgeP1;
constexpr engine::Rect kBadgeP2 = ui::match_layout::kBadgeP2;
constexpr engine::Rect kBadgeFichas{112.0f, 40.0f, 230.0f, 60.0f};
constexpr float kMargenTablero = games::board_layout::kMargen;
constexpr float kCelda = games::board_layout::kCasilla;
constexpr float kMargenDisco = 4.0f;
constexpr engine::Rect kAvisoPasar{50.0f, 265.0f, 540.0f, 110.0f};
// The notice's text keeps clear of the pill's rounded ends.
constexpr float kMargenAviso = 52.0f;
constexpr float kAvisoSize = 30.0f;
constexpr float kFichasSize = 48.0f;

// The badge's card holds the player's disc and name above the count of discs.
ui::TurnBadgeLook BadgeLook() {
    ui::TurnBadgeLook look;
    look.pieceName = "Disco";
    return look;
}

// The shared turn display together with the disc counter that only this game adds to the card.
struct Badge {
    ui::TurnBadge turno;
    engine::Label* fichas = nullptr;
};

// A player's badge with the player's disc, name and count of discs.
Badge MakeBadge(engine::Node& parent, const std::string& name, engine::Rect rect, const char* disco,
                const char* nombre, bool flechaArriba) {
    // The callback writes into this local through a reference, so MakeTurnBadge has to run it
    // before returning and must not keep it for later. It fills only the counter, which the
    // assignment to turno leaves untouched.
    Badge badge;
    badge.turno = ui::MakeTurnBadge(
        parent, name, rect, BadgeLook(), disco, nombre, flechaArriba, [&badge](engine::Node& tarjeta) {
            badge.fichas = ui::MakeLabel(tarjeta, "Fichas", kBadgeFichas, "",
                                         ui::InkStyle(kFichasSize, true, engine::TextAlign::Left))
                               .GetComponent<engine::Label>();
        });
    return badge;
}

// Cells are numbered row by row: k = 44 is column 4, row 5, at x 288, y 360 with 72-wide cells.
// The images of a cell come first, since the animation and the cell controller are given pointers
// to them. The second disc image and the move marker start switched off.
void MakeCeldas(engine::Node& fichas) {
    for (int k = 0; k < kCellCount; ++k) {
        const float x = static_cast<float>(k % kBoardSize) * kCelda;
        const float y = static_cast<float>(k / kBoardSize) * kCelda;
        engine::Node& celda = ui::MakeNode(fichas, "Ficha" + std::to_string(k), {x, y, kCelda, kCelda});
        const engine::Rect disco{kMargenDisco, kMargenDisco, kCelda - 2 * kMargenDisco,
                                 kCelda - 2 * kMargenDisco};
        auto& imgFicha = *ui::MakeImage(celda, "Disco", disco, "").GetComponent<engine::Image>();
        auto& cubierta = *ui::MakeImage(celda, "Volteo", disco, "").GetComponent<engine::Image>();
        cubierta.GetNode().SetActive(false);
        auto& posible = *ui::MakeImage(celda, "Posible", {0.0f, 0.0f, kCelda, kCelda}, "marker_move")
                             .GetComponent<engine::Image>();
        posible.GetNode().SetActive(false);

        auto& animacion = celda.AddComponent<DiscAnimation>();
        animacion.disco = &imgFicha;
        animacion.cubierta = &cubierta;
        auto& ficha = celda.AddComponent<Ctrl_FichaReversi>();
        ficha.imgFicha = &imgFicha;
        ficha.imgPosible = &posible;
        ficha.animacion = &animacion;
    }
}

}  // namespace

void BuildReversiScene(engine::Node& sceneRoot) {
    const ui::MatchRoot match = ui::MakeMatchRoot(sceneRoot, objetos::kJuego);
    engine::Node& raiz = *match.node;
    auto& game = raiz.AddComponent<Ctrl_GameReversi>();
    auto& ia = raiz.AddComponent<IA_Reversi>();
    ia.game = &game;
    raiz.AddComponent<Ctrl_Reversi>();
    // Added before the actions are put together, because the hint callback captures it by
    // reference. Its board field is filled further down, once the board exists.
    auto& pista = raiz.AddComponent<PistaReversi>();
    pista.game = &game;
    // While the match runs, leaving or restarting asks first.
    const ui::MatchActions acciones =
        ui::GuardedActions(raiz, {[&game] { game.ClickHome(); }, [&game] { game.ClickRestart(); },
                                  [&game] { game.Deshacer(); }, [&pista] { pista.Request(); }});

    ui::MakeMatchBackground(raiz);
    engine::Node& barra = ui::MakeMatchBar(raiz, "game_reversi", ui::kTitleSize, acciones);
    // The undo button is looked up by name in the finished bar and dereferenced at once, so the
    // bar must contain a child called "Deshacer".
    game.btnDeshacer = barra.Find("Deshacer")->GetComponent<engine::Button>();

    engine::Node& marcador = ui::MakeNode(raiz, "Marcador", kMarcador);
    const Badge p1 =
        MakeBadge(marcador, "P1", kBadgeP1, "disc_light", ui::PlayerNameCode(1, match.twoPlayers), true);
    const Badge p2 =
        MakeBadge(marcador, "P2", kBadgeP2, "disc_dark", ui::PlayerNameCode(2, match.twoPlayers), false);
    ui::AssignTurnDisplay(game, p1.turno, p2.turno);
    game.txtFichasP1 = p1.fichas;
    game.txtFichasP2 = p2.fichas;

    engine::Node& tablero = ui::MakeImage(raiz, "Tablero", kTablero, "board_reversi");
    engine::Node& fichas = ui::MakeNode(
        tablero, "Fichas", {kMargenTablero, kMargenTablero, kBoardSize * kCelda, kBoardSize * kCelda});
    MakeCeldas(fichas);
    game.goFichas = &fichas;
    // The edge labels are cut out of the move notation itself: the first character is the column,
    // the rest the row, as "f5" splits into "f" and "5". A change to MoveText therefore changes
    // the labels as well.
    games::MakeBoardCoordinates(tablero, games::SquareBoardEdges(
                                             [](int x) {
                                                 return MoveText({false, {x, 0}}).substr(0, 1);
                                             },
                                             [](int y) {
                                                 return MoveText({false, {0, y}}).substr(1);
                                             }));
    // The hint's marks go over the discs, in a layer of their own.
    pista.board = &ui::MakeNode(tablero, "Pistas",
                                {kMargenTablero, kMargenTablero, kBoardSize * kCelda, kBoardSize * kCelda});
    // After the cells, so that the ring is drawn over the disc it marks.
    engine::Node& ultima =
        ui::MakeImage(fichas, "UltimaJugada", {0.0f, 0.0f, kCelda, kCelda}, "marker_last_move");
    // Hidden until there is a move to mark. The ring is a child of the same node as the cells, so
    // code that walks over that node's children meets one that is not a cell.
    ultima.SetActive(false);
    game.goUltimaJugada = &ultima;
    engine::Node& aviso = ui::MakePillNotice(tablero, "AvisoPasar", kAvisoPasar, "reversi_pass", kAvisoSize,
                                             kMargenAviso, 4.0f);
    game.goAvisoPasar = &aviso;
    if (games::FaceToFace(raiz.GetApp(), match.twoPlayers)) {
        // Done after both badges are built, as it alters player 2's finished badge. The notice's
        // direction depends on a question asked of the game, so it follows the turn instead of
        // being fixed here.
        games::TurnBadgeToTop(p2.turno);
        // The notice stands in the board's middle: turned in place, player 2 reads it.
        raiz.AddComponent<games::NoticeFacing>().Add(aviso,
                                                     [&game] { return game.turnoJugador == kPlayer2; });
    }
    // The keyboard takes ownership of the ReversiKeys, which itself holds only references to the
    // game and to the cells' node, so both must outlive it.
    games::MatchKeyboard& teclado =
        games::AddMatchKeyboard(raiz, tablero, kCelda, std::make_unique<ReversiKeys>(game, fichas));
    // Undo and hint from the keyboard go through the same callbacks as the bar's buttons.
    teclado.onUndo = acciones.undo;
    teclado.onHint = acciones.hint;

    // The panel's node has to be stored before the leave confirmation is wired below, which is
    // given this pointer.
    game.pDificultad = &ui::MakeDifficultyPanel(
        raiz, [&game](int nivel) { game.SetDificultad(nivel); }, acciones.home);

    app::Ctrl_FinAjedrez& fin = app::BuildEndOfMatchPanel(raiz);
    ui::WireResultPanel(fin, acciones, {&p1.turno.flecha->GetNode(), &p2.turno.flecha->GetNode(), &aviso});
    game.pFin = &fin;
    // A match saved for Continue (after its first move) is left without a question.
    ui::WireLeaveConfirmation(raiz, fin, game.pDificultad, [&raiz] {
        // Asked anew each time the callback runs, so the answer reflects whether a saved match
        // exists at that moment and not when the scene was built.
        return games::SavedMatch(raiz.GetApp().Services(), games::kGameReversi).Exists();
    });
    // Back leaves the match as the home button does, from the board and from either panel.
    raiz.AddComponent<engine::BackHandler>(acciones.home);
}

}  // namespace reversi
