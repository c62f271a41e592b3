/*
 * Builds the reversi match as a tree of nodes: background, bar, two player badges, board with its
 * cells, difficulty panel and result panel. One Ctrl_GameReversi sits on the root node and is
 * added before the visible parts, because the button callbacks capture it by reference. The
 * helpers create nodes and hand back pointers to the components that change during play, and
 * BuildReversiScene stores those pointers in the game's fields. The static helpers know nothing of
 * the rules; the layout constants at the top fix all positions, and a child's rectangle is
 * relative to its parent.
 */
#include "games/reversi/reversi_scene.h"

#include <string>

#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "app/ui/translated.h"
#include "app/ui/ui_kit.h"
#include "engine/back_handler.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "games/reversi/ctrl_ficha_reversi.h"
#include "games/reversi/ctrl_game_reversi.h"
#include "games/reversi/ctrl_reversi.h"
#include "games/reversi/disc_animation.h"
#include "games/reversi/ia_reversi.h"

namespace reversi {

namespace {

// Layout on the 720×1280 canvas. The board picture is 640×640 with its 8×8 playing area inset
// by 32 on every side, so a cell is 72×72.
constexpr engine::Rect kBarra{0.0f, 36.0f, ui::kCanvasWidth, 100.0f};
constexpr engine::Rect kHome{40.0f, 0.0f, 100.0f, 100.0f};
constexpr engine::Rect kRestart{580.0f, 0.0f, 100.0f, 100.0f};
// The title spans x 150 to 570, which leaves 10 clear of the home button's right edge (140) and of
// the restart button's left edge (580).
constexpr engine::Rect kTitulo{150.0f, 10.0f, 420.0f, 80.0f};
// The badges' parent covers the whole canvas from its origin, so kBadgeP1 and kBadgeP2 can be
// written in canvas coordinates.
constexpr engine::Rect kMarcador{0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight};
// Player 2 sits across the board, player 1 at the near side, as two people sharing the device do.
constexpr engine::Rect kBadgeP2{180.0f, 162.0f, 360.0f, 110.0f};
constexpr engine::Rect kTablero{40.0f, 316.0f, 640.0f, 640.0f};
constexpr engine::Rect kBadgeP1{180.0f, 1000.0f, 360.0f, 110.0f};
// The turn indicator is a ring around the badge's card.
constexpr float kAnilloIndicador = 7.0f;
constexpr engine::Rect kBadgeDisco{22.0f, 17.0f, 72.0f, 72.0f};
constexpr engine::Rect kBadgeNombre{112.0f, 12.0f, 230.0f, 34.0f};
constexpr engine::Rect kBadgeFichas{112.0f, 40.0f, 230.0f, 60.0f};
// The arrow points from the badge of the player to move at the board.
constexpr engine::Vec2 kFlechaTamano{56.0f, 28.0f};
// The gap lies between the ring's outer edge and the arrow. For player 1 the arrow spans y 963 to
// 991 and the board ends at 956; for player 2 it spans 281 to 309 and the board starts at 316, so
// both stay 7 clear of the board. A taller arrow or a thicker ring eats into that space.
constexpr float kFlechaSeparacion = 2.0f;
constexpr float kBrazoLargo = 30.0f;
constexpr float kBrazoGrosor = 9.0f;
constexpr float kAnguloBrazo = 38.0f;
// Written out by hand from kAnguloBrazo, so the two have to be changed together or the arrow's
// bars no longer meet in the middle.
constexpr float kCosenoBrazo = 0.788f;  // cos 38°
constexpr float kMargenTablero = 32.0f;
constexpr float kCelda = 72.0f;
constexpr float kMargenDisco = 4.0f;
constexpr engine::Rect kAvisoPasar{50.0f, 265.0f, 540.0f, 110.0f};
// The notice's text keeps clear of the pill's rounded ends.
constexpr float kMargenAviso = 52.0f;
constexpr float kAvisoSize = 30.0f;
constexpr engine::Rect kCartaDificultad{60.0f, 330.0f, 600.0f, 620.0f};
constexpr engine::Rect kTituloDificultad{30.0f, 40.0f, 540.0f, 80.0f};
constexpr float kNivelX = 50.0f;
constexpr float kNivelY = 150.0f;
// Rows start at y 150, 290 and 430, and the last one ends at 534 inside the card's 620. A fourth
// row at this step would start at 570 and run past the card's edge.
constexpr float kNivelPaso = 140.0f;
constexpr engine::Rect kNivelImagen{0.0f, 0.0f, 260.0f, 104.0f};
constexpr engine::Rect kNivelTexto{280.0f, 0.0f, 220.0f, 104.0f};
constexpr float kNivelAncho = 500.0f;
constexpr float kNombreSize = 24.0f;
constexpr float kFichasSize = 48.0f;

// One row of the difficulty panel: the number passed to SetDificultad, the picture's name and the
// code of the translated text.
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

// The scene's texts are in ink; only their size, weight and alignment differ.
engine::TextStyle Estilo(float size, bool bold, engine::TextAlign align = engine::TextAlign::Center) {
    engine::TextStyle style = ui::Style(size, ui::palette::kInk, bold);
    style.align = align;
    return style;
}

// The parts of a badge that the game updates during play. They are plain pointers to components
// owned by the scene's nodes, so they are good only as long as those nodes exist.
struct Badge {
    engine::Image* indicador = nullptr;
    engine::Image* flecha = nullptr;
    engine::Label* fichas = nullptr;
};

// A chevron of two rounded bars in the accent colour, pointing up or down. The object's own image
// is transparent; it is there so the arrow is an image like the rest of the turn display.
engine::Node& MakeFlecha(engine::Node& parent, engine::Rect rect, bool arriba) {
    engine::Node& flecha = ui::MakeImage(parent, "Flecha", rect, "", engine::Color::Hex(0xFFFFFF, 0.0f));
    // Half the arrow's width less half a bar's horizontal reach: 28 - 15 × 0.788 = 16.18. A bar
    // placed around this x would only just reach the middle with its tilted end.
    const float brazoX = (rect.w / 2.0f - kBrazoLargo * 0.5f * kCosenoBrazo);
    const float brazoY = (rect.h - kBrazoGrosor) / 2.0f;
    for (int lado = 0; lado < 2; ++lado) {
        // The rectangle is that of the unrotated bar, so half the length is taken off to get from
        // centre to corner. The extra half thickness (4.5) moves each bar inwards, so that the
        // rounded ends overlap at the tip. With the present sizes the left bar starts at 5.68 and
        // the right one at 20.32, their centres mirrored about x = 28.
        const float x = lado == 0 ? brazoX - kBrazoLargo / 2.0f + kBrazoGrosor / 2.0f
                                  : rect.w - brazoX - kBrazoLargo / 2.0f - kBrazoGrosor / 2.0f;
        engine::Node& brazo = ui::MakeImage(flecha, lado == 0 ? "Izquierda" : "Derecha",
                                            {x, brazoY, kBrazoLargo, kBrazoGrosor}, "", ui::palette::kAccent);
        brazo.GetComponent<engine::Image>()->cornerRadius = kBrazoGrosor / 2.0f;
        // The two bars need opposite tilts, and turning the arrow over swaps them. Pointing down,
        // the left bar gets +38 and the right one -38; pointing up, the left gets -38 and the
        // right +38.
        const bool bajaHaciaElCentro = (lado == 0) != arriba;
        brazo.rotation.z = bajaHaciaElCentro ? kAnguloBrazo : -kAnguloBrazo;
    }
    return flecha;
}

// A player's badge: a card with the player's disc, name and count, the ring around it whose
// look says whose turn it is, and the arrow that points at the board during this player's turn.
Badge MakeBadge(engine::Node& parent, const std::string& name, engine::Rect rect, const char* disco,
                const char* nombre, bool flechaArriba) {
    engine::Node& badge = ui::MakeNode(parent, name, rect);
    // The ring is a larger filled shape made before the card, so the card covers its middle and
    // only a 7-wide border stays visible. Creating it after the card would hide the card.
    engine::Node& indicador = ui::MakeImage(
        badge, "Indicador",
        {-kAnilloIndicador, -kAnilloIndicador, rect.w + 2 * kAnilloIndicador, rect.h + 2 * kAnilloIndicador},
        "");
    // Half of the ring's own height: 110 / 2 + 7 = 62 for a height of 124, which makes its ends
    // full half circles.
    indicador.GetComponent<engine::Image>()->cornerRadius = rect.h / 2.0f + kAnilloIndicador;
    indicador.AddComponent<engine::CanvasGroup>();
    ui::MakeImage(badge, "Tarjeta", {0.0f, 0.0f, rect.w, rect.h}, "turn_badge");
    ui::MakeImage(badge, "Disco", kBadgeDisco, disco);
    ui::MakeTranslatedLabel(badge, "Nombre", kBadgeNombre, nombre,
                            Estilo(kNombreSize, false, engine::TextAlign::Left));
    engine::Node& fichas =
        ui::MakeLabel(badge, "Fichas", kBadgeFichas, "", Estilo(kFichasSize, true, engine::TextAlign::Left));
    // An upward arrow goes above the card at -7 - 2 - 28 = -37, a downward one below it at 110 + 7
    // + 2 = 119, both measured from the badge's top edge.
    const float flechaY = flechaArriba ? -kAnilloIndicador - kFlechaSeparacion - kFlechaTamano.y
                                       : rect.h + kAnilloIndicador + kFlechaSeparacion;
    engine::Node& flecha = MakeFlecha(
        badge, {(rect.w - kFlechaTamano.x) / 2.0f, flechaY, kFlechaTamano.x, kFlechaTamano.y}, flechaArriba);
    return {indicador.GetComponent<engine::Image>(), flecha.GetComponent<engine::Image>(),
            fichas.GetComponent<engine::Label>()};
}

// Makes the cells in row order, so the number in a node's name gives its place: k = 19 is column
// 3, row 2, at x 216, y 144. Each cell stacks the disc, a second disc image over it and the move
// marker, the last two switched off at first. The images are created before the components so that
// their pointers can be filled in here.
void MakeCeldas(engine::Node& fichas) {
    for (int k = 0; k < kCellCount; ++k) {
        const float x = static_cast<float>(k % kBoardSize) * kCelda;
        const float y = static_cast<float>(k / kBoardSize) * kCelda;
        engine::Node& celda = ui::MakeNode(fichas, "Ficha" + std::to_string(k), {x, y, kCelda, kCelda});
        // A margin of 4 on each side leaves a 64×64 disc in a 72×72 cell; the marker uses the full
        // cell.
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

// Builds the panel hidden and returns its node, which the caller stores in the game. Every button
// captures the game by reference, so the game must live as long as the panel; both hang from the
// same root.
engine::Node& MakeDificultad(engine::Node& parent, Ctrl_GameReversi& game) {
    engine::Node& panel = ui::MakeModalPanel(parent, "Dificultad", kCartaDificultad);
    // Relies on MakeModalPanel having made a child called "Card"; the result is dereferenced
    // without a test.
    engine::Node& carta = *panel.Find("Card");
    ui::MakeTranslatedLabel(carta, "Titulo", kTituloDificultad, "difficulty_title",
                            ui::Fitted(Estilo(ui::kHeadingSize, true)));
    float y = kNivelY;
    for (const Nivel& nivel : kNiveles) {
        engine::Node& fila = ui::MakeNode(carta, "Nivel" + std::to_string(nivel.nivel),
                                          {kNivelX, y, kNivelAncho, kNivelImagen.h});
        // Copied into the callback by value, so each button keeps its own level after the loop has
        // moved on.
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

void BuildReversiScene(engine::Node& sceneRoot) {
    app::BuildGameManagerTree(sceneRoot);
    const app::GameManager* gm = app::GameManager::Instance();
    // The manager is read after its tree has been built. Without a manager the match is labelled
    // as one against the computer; the flag affects only the names on the badges.
    const bool dosJugadores = gm && gm->tipoAct == tipoPartida::multiLocal;

    engine::Node& raiz =
        ui::MakeNode(sceneRoot, objetos::kJuego, {0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight});
    auto& game = raiz.AddComponent<Ctrl_GameReversi>();
    raiz.AddComponent<IA_Reversi>().game = &game;
    raiz.AddComponent<Ctrl_Reversi>();

    ui::MakeImage(raiz, "Fondo", {0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight}, "background");

    engine::Node& barra = ui::MakeNode(raiz, "Barra", kBarra);
    ui::MakeIconButton(barra, "Home", kHome, "icon_home", [&game] { game.ClickHome(); });
    ui::MakeIconButton(barra, "Restart", kRestart, "icon_restart", [&game] { game.ClickRestart(); });
    ui::MakeTranslatedLabel(barra, "Titulo", kTitulo, "game_reversi", Estilo(ui::kTitleSize, true));

    engine::Node& marcador = ui::MakeNode(raiz, "Marcador", kMarcador);
    const Badge p1 =
        MakeBadge(marcador, "P1", kBadgeP1, "disc_light", dosJugadores ? "turn_player1" : "turn_you", true);
    const Badge p2 =
        MakeBadge(marcador, "P2", kBadgeP2, "disc_dark", dosJugadores ? "turn_player2" : "turn_cpu", false);
    // From here the game reaches the turn display and the counters through these fields, so a
    // badge part that is replaced has to be assigned again.
    game.imgTurnoP1 = p1.indicador;
    game.imgTurnoP2 = p2.indicador;
    game.imgTurnoP1flecha = p1.flecha;
    game.imgTurnoP2flecha = p2.flecha;
    game.txtFichasP1 = p1.fichas;
    game.txtFichasP2 = p2.fichas;

    engine::Node& tablero = ui::MakeImage(raiz, "Tablero", kTablero, "board_reversi");
    engine::Node& fichas = ui::MakeNode(
        tablero, "Fichas", {kMargenTablero, kMargenTablero, kBoardSize * kCelda, kBoardSize * kCelda});
    MakeCeldas(fichas);
    game.goFichas = &fichas;
    engine::Node& aviso = ui::MakeImage(tablero, "AvisoPasar", kAvisoPasar, "turn_badge");
    ui::MakeTranslatedLabel(aviso, "Texto",
                            {kMargenAviso, -4.0f, kAvisoPasar.w - 2 * kMargenAviso, kAvisoPasar.h},
                            "reversi_pass", ui::Fitted(Estilo(kAvisoSize, true)));
    aviso.SetActive(false);
    game.goAvisoPasar = &aviso;

    game.pDificultad = &MakeDificultad(raiz, game);

    app::Ctrl_FinAjedrez& fin = app::BuildEndOfMatchPanel(raiz);
    // The result panel's buttons call the same two methods as the bar's, so leaving and restarting
    // work alike in both places.
    fin.btnHome->onClick = [&game] { game.ClickHome(); };
    fin.btnRestart->onClick = [&game] { game.ClickRestart(); };
    fin.lGoOcultar = {&p1.flecha->GetNode(), &p2.flecha->GetNode(), &aviso};
    game.pFin = &fin;
    // Back leaves the match as the home button does, from the board and from either panel.
    raiz.AddComponent<engine::BackHandler>([&game] { game.ClickHome(); });
}

}  // namespace reversi
