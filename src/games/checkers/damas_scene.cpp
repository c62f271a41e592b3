/*
 * Builds the node tree of a checkers match and wires it to its game component. BuildDamasScene
 * makes the root with Ctrl_GameDamas early, since the buttons capture that component by reference
 * and the badges, squares and panels are handed to it as pointers. Helpers build the larger parts:
 * a badge per player, the 64 squares with their hidden markers, and the difficulty panel. Nodes
 * made later lie over their earlier siblings, so the order of the calls is also the drawing order.
 */
#include "games/checkers/damas_scene.h"

#include <string>

#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "app/ui/translated.h"
#include "app/ui/turn_arrow.h"
#include "app/ui/ui_kit.h"
#include "engine/back_handler.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/ctrl_ia_damas.h"

namespace checkers {

namespace {

// Layout on the 720×1280 canvas. The board picture is 640×640 with its 8×8 playing area inset by
// 32 on every side, so a square is 72×72.
constexpr engine::Rect kBarra{0.0f, 36.0f, ui::kCanvasWidth, 100.0f};
// Positions are relative to the parent node, so the buttons and the title count from the bar's
// corner: the home button appears at y = 36 on the canvas.
constexpr engine::Rect kHome{40.0f, 0.0f, 100.0f, 100.0f};
constexpr engine::Rect kRestart{580.0f, 0.0f, 100.0f, 100.0f};
constexpr engine::Rect kTitulo{150.0f, 10.0f, 420.0f, 80.0f};
constexpr engine::Rect kMarcador{0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight};
// Player 2 sits across the board (its home rows are at the top), player 1 at the near side.
constexpr engine::Rect kBadgeP2{180.0f, 162.0f, 360.0f, 110.0f};
constexpr engine::Rect kTablero{40.0f, 316.0f, 640.0f, 640.0f};
constexpr engine::Rect kBadgeP1{180.0f, 1000.0f, 360.0f, 110.0f};
constexpr float kAnilloIndicador = 7.0f;
constexpr engine::Rect kBadgeFicha{22.0f, 17.0f, 72.0f, 72.0f};
constexpr engine::Rect kBadgeNombre{112.0f, 12.0f, 230.0f, 34.0f};
// The pile shows a piece of the opponent: the captured ones fly to it.
constexpr engine::Rect kBadgePila{112.0f, 50.0f, 46.0f, 46.0f};
constexpr engine::Rect kBadgePuntos{168.0f, 42.0f, 170.0f, 60.0f};
constexpr engine::Vec2 kFlechaTamano{56.0f, 28.0f};
constexpr float kFlechaSeparacion = 2.0f;
constexpr float kMargenTablero = 32.0f;
constexpr float kGiroTablero = 90.0f;
// Eight squares make 576, which is the 640 of the board less two margins of 32; a change to one of
// these needs the others changed too.
constexpr float kCasilla = 72.0f;
constexpr float kMargenFicha = 2.0f;
// The no-moves marker is the selection highlight, greyed.
constexpr engine::Color kColorNoMovs = engine::Color::Hex(0x8C8C8C, 0.85f);
constexpr engine::Rect kCartaDificultad{60.0f, 330.0f, 600.0f, 620.0f};
constexpr engine::Rect kTituloDificultad{30.0f, 40.0f, 540.0f, 80.0f};
constexpr float kNivelX = 50.0f;
constexpr float kNivelY = 150.0f;
// Rows 104 high at a step of 140 leave 36 between them: they start at 150, 290 and 430, and the
// last ends at 534, inside the card's 620.
constexpr float kNivelPaso = 140.0f;
constexpr engine::Rect kNivelImagen{0.0f, 0.0f, 260.0f, 104.0f};
constexpr engine::Rect kNivelTexto{280.0f, 0.0f, 220.0f, 104.0f};
constexpr float kNivelAncho = 500.0f;
constexpr float kNombreSize = 24.0f;
constexpr float kPuntosSize = 44.0f;

// One row of the difficulty panel: the number goes to SetDificultad, and textCode is the key given
// to the translated label.
struct Nivel {
    int nivel;
    const char* picture;
    const char* textCode;
};
constexpr Nivel kNiveles[] = {
    {1, "level_1", "difficulty_easy"},
    {2, "level_2", "difficulty_medium"},
    {3, "level_3", "difficulty_hard"},
};

engine::TextStyle Estilo(float size, bool bold, engine::TextAlign align = engine::TextAlign::Center) {
    engine::TextStyle style = ui::Style(size, ui::palette::kInk, bold);
    style.align = align;
    return style;
}

// Pointers to the parts of a badge that are handed on to the game. They own nothing, so they are
// of use only while the badge's nodes stand.
struct Badge {
    engine::Image* indicador = nullptr;
    engine::Image* flecha = nullptr;
    engine::Label* puntos = nullptr;
    engine::Node* pila = nullptr;
};

// A player's badge: a card with the player's man, name, pile of captured pieces and their count,
// the ring whose look says whose turn it is, and the arrow that points at the board during this
// player's turn.
Badge MakeBadge(engine::Node& parent, const std::string& name, engine::Rect rect, const char* ficha,
                const char* capturada, const char* nombre, bool flechaArriba) {
    engine::Node& badge = ui::MakeNode(parent, name, rect);
    // Made before the card so that the card lies over it and a rim of 7 shows. For a badge of
    // 360×110 the ring is 374×124.
    engine::Node& indicador = ui::MakeImage(
        badge, "Indicador",
        {-kAnilloIndicador, -kAnilloIndicador, rect.w + 2 * kAnilloIndicador, rect.h + 2 * kAnilloIndicador},
        "");
    // Half the height of the ring, 55 + 7 = 62 for a badge 110 high, which makes its ends half
    // circles.
    indicador.GetComponent<engine::Image>()->cornerRadius = rect.h / 2.0f + kAnilloIndicador;
    indicador.AddComponent<engine::CanvasGroup>();
    ui::MakeImage(badge, "Tarjeta", {0.0f, 0.0f, rect.w, rect.h}, "turn_badge");
    ui::MakeImage(badge, "Ficha", kBadgeFicha, ficha);
    ui::MakeTranslatedLabel(badge, "Nombre", kBadgeNombre, nombre,
                            Estilo(kNombreSize, false, engine::TextAlign::Left));
    engine::Node& pila = ui::MakeImage(badge, "Pila", kBadgePila, capturada);
    engine::Node& puntos =
        ui::MakeLabel(badge, "Puntos", kBadgePuntos, "0", Estilo(kPuntosSize, true, engine::TextAlign::Left));
    // An upward arrow starts at -7 - 2 - 28 = -37, a downward one at 110 + 7 + 2 = 119. In this
    // layout both stay 7 clear of the board: player 1's arrow starts at 963 and the board ends at
    // 956, player 2's ends at 309 and the board starts at 316.
    const float flechaY = flechaArriba ? -kAnilloIndicador - kFlechaSeparacion - kFlechaTamano.y
                                       : rect.h + kAnilloIndicador + kFlechaSeparacion;
    engine::Node& flecha = ui::MakeTurnArrow(
        badge, {(rect.w - kFlechaTamano.x) / 2.0f, flechaY, kFlechaTamano.x, kFlechaTamano.y}, flechaArriba);
    return {indicador.GetComponent<engine::Image>(), flecha.GetComponent<engine::Image>(),
            puntos.GetComponent<engine::Label>(), &pila};
}

engine::Image& Marcador(engine::Node& casilla, const char* name, engine::Rect rect, const char* picture,
                        engine::Color color = engine::Color::White()) {
    engine::Node& node = ui::MakeImage(casilla, name, rect, picture, color);
    // Starts hidden, so a new square shows nothing until one of its images is turned on.
    node.SetActive(false);
    return *node.GetComponent<engine::Image>();
}

// The 64 squares in row-major order, y = 0 first. Each draws, from the bottom up: the selection
// markers, the piece, the capture ring and the destination dot.
void MakeCasillas(engine::Node& casillas) {
    const engine::Rect lleno{0.0f, 0.0f, kCasilla, kCasilla};
    const engine::Rect ficha{kMargenFicha, kMargenFicha, kCasilla - 2 * kMargenFicha,
                             kCasilla - 2 * kMargenFicha};
    for (int k = 0; k < kSquareCount; ++k) {
        // The remainder gives the column and the quotient the row: k = 10 is x = 2, y = 1 and
        // stands at (144, 72).
        const float x = static_cast<float>(k % kBoardSize) * kCasilla;
        const float y = static_cast<float>(k / kBoardSize) * kCasilla;
        engine::Node& nodo =
            ui::MakeNode(casillas, "Casilla" + std::to_string(k), {x, y, kCasilla, kCasilla});
        auto& casilla = nodo.AddComponent<Ctrl_CasillaDamas>();
        casilla.imgSeleccionado = &Marcador(nodo, "Seleccionado", lleno, "square_selected");
        casilla.imgNoMovs = &Marcador(nodo, "NoMovs", lleno, "square_selected", kColorNoMovs);
        casilla.imgFicha = &Marcador(nodo, "Ficha", ficha, "");
        casilla.imgComer = &Marcador(nodo, "Comer", lleno, "marker_capture");
        casilla.imgPosibleMov = &Marcador(nodo, "PosibleMov", lleno, "marker_move");
    }
}

engine::Node& MakeDificultad(engine::Node& parent, Ctrl_GameDamas& game) {
    engine::Node& panel = ui::MakeModalPanel(parent, "Dificultad", kCartaDificultad);
    // The title and the rows belong on the child named Card that MakeModalPanel makes, so this
    // name has to match the one used there.
    engine::Node& carta = *panel.Find("Card");
    ui::MakeTranslatedLabel(carta, "Titulo", kTituloDificultad, "difficulty_title",
                            Estilo(ui::kHeadingSize, true));
    float y = kNivelY;
    for (const Nivel& nivel : kNiveles) {
        engine::Node& fila = ui::MakeNode(carta, "Nivel" + std::to_string(nivel.nivel),
                                          {kNivelX, y, kNivelAncho, kNivelImagen.h});
        // The lambda keeps its own copy of the number because it runs after the loop is over. It
        // holds the game by reference, which relies on the panel hanging below the node that
        // carries the game.
        const int level = nivel.nivel;
        fila.AddComponent<engine::Button>([&game, level] { game.SetDificultad(level); });
        ui::MakeImage(fila, "Imagen", kNivelImagen, nivel.picture);
        ui::MakeTranslatedLabel(fila, "Texto", kNivelTexto, nivel.textCode,
                                Estilo(ui::kHeadingSize, true, engine::TextAlign::Left));
        y += kNivelPaso;
    }
    // The way home stays where it is on the match screen while the panel covers it.
    ui::MakeIconButton(panel, "Home", {kHome.x, kBarra.y + kHome.y, kHome.w, kHome.h}, "icon_home",
                       [&game] { game.ClickHome(); });
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildDamasScene(engine::Node& sceneRoot) {
    app::BuildGameManagerTree(sceneRoot);
    const app::GameManager* gm = app::GameManager::Instance();
    // Without a manager this is false and the captions are those of a match against the computer.
    // Only the captions depend on it here.
    const bool dosJugadores = gm && gm->tipoAct == tipoPartida::multiLocal;

    engine::Node& raiz =
        ui::MakeNode(sceneRoot, objetos::kJuego, {0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight});
    auto& game = raiz.AddComponent<Ctrl_GameDamas>();
    // Back (Escape) leaves the match as the home button does, under any of its panels.
    raiz.AddComponent<engine::BackHandler>([&game] { game.ClickHome(); });
    // The pointer is set here, so Ctrl_IaDamas::Start keeps it and does not look the component up.
    raiz.AddComponent<Ctrl_IaDamas>().game = &game;

    ui::MakeImage(raiz, "Fondo", {0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight}, "background");

    engine::Node& barra = ui::MakeNode(raiz, "Barra", kBarra);
    ui::MakeIconButton(barra, "Home", kHome, "icon_home", [&game] { game.ClickHome(); });
    ui::MakeIconButton(barra, "Restart", kRestart, "icon_restart", [&game] { game.ClickRestart(); });
    ui::MakeTranslatedLabel(barra, "Titulo", kTitulo, "game_checkers", Estilo(ui::kTitleSize, true));

    engine::Node& marcador = ui::MakeNode(raiz, "Marcador", kMarcador);
    // Each badge shows its player's own man and, as the pile, the other colour. Player 1's arrow
    // points up and player 2's down because the board lies between the two badges.
    const Badge p1 = MakeBadge(marcador, "P1", kBadgeP1, "man_light", "man_dark",
                               dosJugadores ? "turn_player1" : "turn_you", true);
    const Badge p2 = MakeBadge(marcador, "P2", kBadgeP2, "man_dark", "man_light",
                               dosJugadores ? "turn_player2" : "turn_cpu", false);
    game.imgTurnoP1 = p1.indicador;
    game.imgTurnoP2 = p2.indicador;
    game.imgTurnoP1flecha = p1.flecha;
    game.imgTurnoP2flecha = p2.flecha;
    game.txtPuntosP1 = p1.puntos;
    game.txtPuntosP2 = p2.puntos;
    game.goFichasPuntosP1 = p1.pila;
    game.goFichasPuntosP2 = p2.pila;

    engine::Node& tablero = ui::MakeNode(raiz, "Tablero", kTablero);
    // The picture's top-left square is light; turned a quarter, the squares where x + y is even,
    // which hold the pieces, are the dark ones, as players expect.
    ui::MakeImage(tablero, "Madera", {0.0f, 0.0f, kTablero.w, kTablero.h}, "board_checkers").rotation.z =
        kGiroTablero;
    // The squares are siblings of the picture and not its children, so the quarter turn does not
    // move them: square 0 stays at the top left.
    engine::Node& casillas = ui::MakeNode(
        tablero, "Casillas", {kMargenTablero, kMargenTablero, kBoardSize * kCasilla, kBoardSize * kCasilla});
    MakeCasillas(casillas);
    game.goCasillasNodo = &casillas;

    // Made after the board so that it lies over it when shown.
    game.pDificultad = &MakeDificultad(raiz, game);

    app::Ctrl_FinAjedrez& fin = app::BuildEndOfMatchPanel(raiz, {"king_light", "king_dark"});
    fin.btnHome->onClick = [&game] { game.ClickHome(); };
    fin.btnRestart->onClick = [&game] { game.ClickRestart(); };
    fin.lGoOcultar = {&p1.flecha->GetNode(), &p2.flecha->GetNode()};
    game.pFin = &fin;
}

}  // namespace checkers
