#include "games/chess/scene.h"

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
#include "games/chess/chess_keys.h"
#include "games/chess/ctrl_casilla.h"
#include "games/chess/ctrl_ficha_ajedrez.h"
#include "games/chess/ctrl_ficha_comida.h"
#include "games/chess/ctrl_game_ajedrez.h"
#include "games/chess/ctrl_peon_promocion.h"
#include "games/chess/hint.h"
#include "games/chess/ia_ajedrez.h"
#include "games/chess/notation.h"
#include "games/common/board_coordinates.h"
#include "games/common/board_layout.h"
#include "games/common/face_to_face.h"
#include "games/common/match_keyboard_widgets.h"
#include "games/common/saved_match.h"
#include "localization/set_text.h"

namespace chess {

namespace {

// Layout on the 720×1280 canvas. The board picture is 640×640 with its 8×8 playing area inset by
// 32 on every side, so a square is 72×72. Player 2 sits across the board, player 1 at the near
// side; each player's tray of captured pieces is beside their badge.
constexpr engine::Rect kBadgeP2{40.0f, 150.0f, 290.0f, 90.0f};
constexpr engine::Rect kBandejaP2{350.0f, 160.0f, 330.0f, 70.0f};
constexpr engine::Rect kTablero{40.0f, 276.0f, 640.0f, 640.0f};
constexpr engine::Rect kBadgeP1{40.0f, 952.0f, 290.0f, 90.0f};
constexpr engine::Rect kBandejaP1{350.0f, 962.0f, 330.0f, 70.0f};
// The check label stands over the tray beside the badge of the player in check.
constexpr engine::Rect kJaque{350.0f, 959.0f, 330.0f, 76.0f};
constexpr engine::Vec3 kJaqueP2{350.0f, 157.0f, 0.0f};
constexpr float kMargenTablero = games::board_layout::kMargen;
constexpr float kCasilla = games::board_layout::kCasilla;
// A tray: six slots in a row, each with its counter badge at the top right corner.
constexpr float kHueco = 50.0f;
constexpr float kHuecoPaso = 55.0f;
constexpr float kHuecoY = 10.0f;
constexpr float kContador = 26.0f;
constexpr float kContadorSize = 18.0f;
constexpr float kJaqueSize = 36.0f;
constexpr engine::Color kColorJaque = engine::Color::Hex(0xC62828);
constexpr engine::Color kColorUltimoMov = engine::Color::Hex(0xF6E27A, 0.45f);
constexpr engine::Color kColorSilueta = engine::Color::Hex(0x2E2A26, 0.22f);
constexpr engine::Color kColorTarjetaBandeja = engine::Color::Hex(0xFFF8EE, 0.55f);
constexpr engine::Rect kCartaPromocion{60.0f, 430.0f, 600.0f, 420.0f};
constexpr engine::Rect kTituloPromocion{30.0f, 30.0f, 540.0f, 70.0f};
constexpr float kOpcionX = 40.0f;
constexpr float kOpcionY = 125.0f;
constexpr float kOpcion = 116.0f;
constexpr float kOpcionPaso = 134.0f;
constexpr engine::Rect kOk{245.0f, 282.0f, 110.0f, 110.0f};

constexpr const char* kNombresPieza[kTiposFicha] = {"pawn", "knight", "rook", "bishop", "queen", "king"};

ListaSprites Sprites(const char* sufijo, engine::Color color = engine::Color::White()) {
    ListaSprites lista;
    for (int k = 0; k < kTiposFicha; ++k)
        lista[static_cast<std::size_t>(k)] = {std::string("chess_") + kNombresPieza[k] + sufijo, color};
    return lista;
}

// The badge's card holds the king of the player's colour and the player's name. Its turn arrow
// sits in the narrow gap between the badge and the board, so it is smaller and its tip open.
ui::TurnBadgeLook BadgeLook() {
    ui::TurnBadgeLook look;
    look.ring = 6.0f;
    look.pieceName = "Pieza";
    look.piece = {14.0f, 9.0f, 72.0f, 72.0f};
    look.name = {96.0f, 0.0f, 184.0f, 90.0f};
    look.nameSize = 30.0f;
    look.nameBold = true;
    look.arrowSize = {48.0f, 22.0f};
    look.arrowShape = {.armLength = 26.0f, .armThickness = 8.0f, .armAngle = 34.0f, .reach = 1.0f};
    return look;
}

void MakeCasillas(engine::Node& casillas) {
    for (int k = 0; k < kTam * kTam; ++k) {
        const float x = static_cast<float>(k % kTam) * kCasilla;
        const float y = static_cast<float>(k / kTam) * kCasilla;
        engine::Node& nodo =
            ui::MakeNode(casillas, "Casilla" + std::to_string(k), {x, y, kCasilla, kCasilla});
        auto& casilla = nodo.AddComponent<Ctrl_Casilla>();
        nodo.AddComponent<engine::Button>([&casilla] { casilla.Click(); });
        const engine::Rect lleno{0.0f, 0.0f, kCasilla, kCasilla};
        engine::Node& ultimo = ui::MakeImage(nodo, "UltimoMov", lleno, "", kColorUltimoMov);
        engine::Node& cubrir =
            ui::MakeImage(nodo, "Cubrir", lleno, "", Ctrl_GameAjedrez::kColorSinMovimientos);
        engine::Node& select = ui::MakeImage(nodo, "Select", lleno, "square_selected");
        engine::Node& posible = ui::MakeImage(nodo, "Posible", lleno, "marker_move");
        engine::Node& comer = ui::MakeImage(nodo, "Comer", lleno, "marker_capture");
        for (engine::Node* marca : {&ultimo, &cubrir, &select, &posible, &comer}) marca->SetActive(false);
        casilla.goUltimoMov = &ultimo;
        casilla.imgCubrir = cubrir.GetComponent<engine::Image>();
        casilla.goSelect = &select;
        casilla.imgCasillaPosible = posible.GetComponent<engine::Image>();
        casilla.goComer = &comer;
    }
}

// The piece template: the check glow under the piece's picture.
engine::Node& MakeFicha(engine::Node& parent) {
    engine::Node& nodo = ui::MakeNode(parent, "Ficha", {0.0f, 0.0f, kCasilla, kCasilla});
    auto& ficha = nodo.AddComponent<Ctrl_FichaAjedrez>();
    engine::Node& jaque = ui::MakeImage(nodo, "Jaque", {0.0f, 0.0f, kCasilla, kCasilla}, "square_check");
    jaque.SetActive(false);
    ficha.imgJaque = jaque.GetComponent<engine::Image>();
    ficha.img =
        ui::MakeImage(nodo, "Imagen", {0.0f, 0.0f, kCasilla, kCasilla}, "").GetComponent<engine::Image>();
    return nodo;
}

engine::Node& MakeBandeja(engine::Node& parent, const std::string& name, engine::Rect rect,
                          Ctrl_GameAjedrez& game, std::array<Ctrl_FichaComida*, kTiposFicha>& huecos) {
    engine::Node& bandeja = ui::MakeImage(parent, name, rect, "", kColorTarjetaBandeja);
    bandeja.GetComponent<engine::Image>()->cornerRadius = rect.h / 2.0f;
    const float inicio = (rect.w - (kTiposFicha - 1) * kHuecoPaso - kHueco) / 2.0f;
    for (int k = 0; k < kTiposFicha; ++k) {
        engine::Node& nodo = ui::MakeImage(bandeja, "Hueco" + std::to_string(k),
                                           {inicio + k * kHuecoPaso, kHuecoY, kHueco, kHueco}, "tray_slot");
        auto& hueco = nodo.AddComponent<Ctrl_FichaComida>();
        hueco.tipo = static_cast<Ficha>(k);
        hueco.ctrlGame = &game;
        hueco.img =
            ui::MakeImage(nodo, "Imagen", {0.0f, 0.0f, kHueco, kHueco}, "").GetComponent<engine::Image>();
        engine::Node& cont =
            ui::MakeImage(nodo, "Cont", {kHueco - kContador * 0.7f, -kContador * 0.3f, kContador, kContador},
                          "", ui::palette::kAccent);
        cont.GetComponent<engine::Image>()->cornerRadius = kContador / 2.0f;
        hueco.txtCont = ui::MakeLabel(cont, "Texto", {0.0f, -1.0f, kContador, kContador}, "",
                                      ui::InkStyle(kContadorSize, true, engine::TextAlign::Center,
                                                   ui::palette::kOnButton))
                            .GetComponent<engine::Label>();
        hueco.goCont = &cont;
        huecos[static_cast<std::size_t>(k)] = &hueco;
    }
    return bandeja;
}

Ctrl_PeonPromocion& MakePromocion(engine::Node& parent, Ctrl_GameAjedrez& game) {
    engine::Node& panel = ui::MakeModalPanel(parent, "Promocion", kCartaPromocion);
    auto& chooser = panel.AddComponent<Ctrl_PeonPromocion>();
    // The move waits for the choice: back does not close the chooser.
    panel.AddComponent<engine::BackHandler>(engine::BackHandler::kStayOpen);
    chooser.game = &game;
    engine::Node& carta = *panel.Find("Card");
    ui::MakeTranslatedLabel(carta, "Titulo", kTituloPromocion, "ui_chess_promotion",
                            ui::InkStyle(ui::kHeadingSize, true));
    for (int i = 0; i < Ctrl_PeonPromocion::kOpciones; ++i) {
        engine::Node& opcion = ui::MakeNode(carta, "Opcion" + std::to_string(i),
                                            {kOpcionX + i * kOpcionPaso, kOpcionY, kOpcion, kOpcion});
        opcion.AddComponent<engine::Button>([&chooser, i] { chooser.ClickPieza(i); });
        ui::MakeImage(opcion, "Fondo", {0.0f, 0.0f, kOpcion, kOpcion}, "tray_slot");
        engine::Node& seleccion =
            ui::MakeImage(opcion, "Seleccion", {0.0f, 0.0f, kOpcion, kOpcion}, "square_selected");
        seleccion.SetActive(false);
        chooser.lImgsSeleccionado[static_cast<std::size_t>(i)] = &seleccion;
        chooser.lImgsOpciones[static_cast<std::size_t>(i)] =
            ui::MakeImage(opcion, "Imagen", {8.0f, 8.0f, kOpcion - 16.0f, kOpcion - 16.0f}, "")
                .GetComponent<engine::Image>();
    }
    ui::MakeIconButton(carta, "Ok", kOk, "icon_check", [&chooser] { chooser.ClickOk(); });
    panel.SetActive(false);
    return chooser;
}

}  // namespace

void BuildChessScene(engine::Node& sceneRoot) {
    const ui::MatchRoot match = ui::MakeMatchRoot(sceneRoot, objetos::kJuego);
    engine::Node& raiz = *match.node;
    auto& game = raiz.AddComponent<Ctrl_GameAjedrez>();
    auto& pista = raiz.AddComponent<PistaAjedrez>();
    pista.game = &game;
    // While the match runs, leaving or restarting asks first.
    const ui::MatchActions acciones =
        ui::GuardedActions(raiz, {[&game] { game.ClickHome(); }, [&game] { game.ClickRestart(); },
                                  [&game] { game.Deshacer(); }, [&pista] { pista.Request(); }});
    // Back (Escape) leaves the match as the home button does, under any of its panels.
    raiz.AddComponent<engine::BackHandler>(acciones.home);
    raiz.AddComponent<IA_Ajedrez>();
    game.lSpritesBlancas = Sprites("_light");
    game.lSpritesNegras = Sprites("_dark");
    game.lSpritesSiluetas = Sprites("_light", kColorSilueta);
    game.blancasAbajo = true;

    ui::MakeMatchBackground(raiz);
    engine::Node& barra = ui::MakeMatchBar(raiz, "game_chess", ui::kTitleSize, acciones);
    game.btnDeshacer = barra.Find("Deshacer")->GetComponent<engine::Button>();

    // Each arrow points from its badge toward the board: player 2's down, player 1's up.
    const std::string reyP1 = game.blancasAbajo ? "chess_king_light" : "chess_king_dark";
    const std::string reyP2 = game.blancasAbajo ? "chess_king_dark" : "chess_king_light";
    const ui::TurnBadge p2 = ui::MakeTurnBadge(raiz, "P2", kBadgeP2, BadgeLook(), reyP2,
                                               ui::PlayerNameCode(2, match.twoPlayers), false);
    const ui::TurnBadge p1 = ui::MakeTurnBadge(raiz, "P1", kBadgeP1, BadgeLook(), reyP1,
                                               ui::PlayerNameCode(1, match.twoPlayers), true);
    ui::AssignTurnDisplay(game, p1, p2);
    game.goFichasComidasP2 = &MakeBandeja(raiz, "BandejaP2", kBandejaP2, game, game.lFichasComidasP2);
    game.goFichasComidasP1 = &MakeBandeja(raiz, "BandejaP1", kBandejaP1, game, game.lFichasComidasP1);

    engine::Node& tablero = ui::MakeImage(raiz, "Tablero", kTablero, "board_chess");
    const engine::Rect area{kMargenTablero, kMargenTablero, kTam * kCasilla, kTam * kCasilla};
    engine::Node& casillas = ui::MakeNode(tablero, "Casillas", area);
    MakeCasillas(casillas);
    game.goCasillasNodo = &casillas;
    game.goFichasNodo = &ui::MakeNode(tablero, "Fichas", area);
    // The hint's marks go over the pieces, in a layer of their own.
    pista.board = &ui::MakeNode(tablero, "Pistas", area);
    game.pfFicha = MakeFicha;
    games::MakeBoardCoordinates(tablero, games::SquareBoardEdges(
                                             [](int x) {
                                                 return SquareText({x, kTam - 1}).substr(0, 1);
                                             },
                                             [](int y) {
                                                 return SquareText({0, y}).substr(1);
                                             }));

    // The check label draws on its own pill, so hiding the label hides both.
    engine::Node& jaque = ui::MakeImage(raiz, "Jaque", kJaque, "turn_badge");
    game.txtJauqe = &jaque.AddComponent<engine::Label>(
        "", ui::InkStyle(kJaqueSize, true, engine::TextAlign::Center, kColorJaque));
    jaque.AddComponent<localization::SetText>("ui_chess_check");
    jaque.SetActive(false);
    game.posJaque = {jaque.localPosition, kJaqueP2};
    // The player in check, and the one choosing a promotion, is the one to move.
    const auto player2Moves = [&game] { return game.tablero.turnoAct == kJugador2; };
    games::NoticeFacing* facing = nullptr;
    if (games::FaceToFace(raiz.GetApp(), match.twoPlayers)) {
        games::TurnBadgeToTop(p2);
        game.piezasP2Giradas = true;
        facing = &raiz.AddComponent<games::NoticeFacing>();
        facing->Add(jaque, player2Moves);
    }

    game.pDificultad = &ui::MakeDifficultyPanel(
        raiz, [&game](int nivel) { game.SetDificultad(nivel); }, acciones.home);
    game.pPromocion = &MakePromocion(raiz, game);
    // Player 2 picks the piece from the top of the device; the chooser's card is turned about its
    // centre, so it stays in its place.
    if (facing) facing->Add(*game.pPromocion->GetNode().Find("Card"), player2Moves);
    auto& keyboard = games::AddMatchKeyboard(raiz, tablero, kCasilla,
                                             std::make_unique<ChessKeys>(game, game.pPromocion->GetNode()));
    keyboard.onUndo = acciones.undo;
    game.pPromocion->GetNode().AddComponent<games::KeyForwarder>(keyboard);
    keyboard.onHint = acciones.hint;

    app::Ctrl_FinAjedrez& fin = app::BuildEndOfMatchPanel(raiz, {"chess_king_light", "chess_king_dark"});
    fin.game = &game;
    ui::WireResultPanel(fin, acciones, {&p1.flecha->GetNode(), &p2.flecha->GetNode(), &jaque});
    game.pFin = &fin;
    // A match saved for Continue (after its first move) is left without a question.
    ui::WireLeaveConfirmation(raiz, fin, game.pDificultad, [&raiz] {
        return games::SavedMatch(raiz.GetApp().Services(), games::kGameChess).Exists();
    });
}

}  // namespace chess
