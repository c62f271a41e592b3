/*
 * Builds the whole morris match screen as a tree of nodes and wires it to its controller.
 * BuildMolinoScene makes the game and computer-player components first, then hangs the board,
 * badges, notice and panels under the same root and stores pointers to them in the game's public
 * fields. From then on control runs the other way: buttons and the back handler call ClickHome,
 * ClickRestart or SetDificultadIA on the game. Those handlers hold a reference to the game
 * component, so it has to outlive them. Siblings made later lie above earlier ones, so the order
 * of creation matters.
 */
#include "games/morris/molino_scene.h"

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
#include "games/morris/ctrl_ficha_molino.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/ctrl_posicion_molino.h"
#include "games/morris/geometry.h"
#include "games/morris/ia_molino.h"

namespace morris {

namespace {

// Layout on the 720×1280 canvas. The board picture is 640×640; its 24 point centres lie on a
// 7×7 lattice with lines 88 px apart, the first 56 px from the picture's edge.
constexpr engine::Rect kBarra{0.0f, 36.0f, ui::kCanvasWidth, 100.0f};
constexpr engine::Rect kHome{40.0f, 0.0f, 100.0f, 100.0f};
constexpr engine::Rect kRestart{580.0f, 0.0f, 100.0f, 100.0f};
constexpr engine::Rect kTitulo{150.0f, 10.0f, 420.0f, 80.0f};
constexpr engine::Rect kMarcador{0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight};
// Player 2 sits across the board, player 1 at the near side, as two people sharing the device do.
constexpr engine::Rect kBadgeP2{180.0f, 162.0f, 360.0f, 110.0f};
constexpr engine::Rect kTablero{40.0f, 316.0f, 640.0f, 640.0f};
constexpr engine::Rect kBadgeP1{180.0f, 1000.0f, 360.0f, 110.0f};
// The lattice lines run from 56 to 56 + 6 * 88 = 584, which leaves the same 56 px at the far edge
// of the 640 px picture. A board picture with other margins needs both numbers changed.
constexpr float kPrimeraLinea = 56.0f;
constexpr float kPasoRejilla = 88.0f;
// The side of a point's box and of a piece's. Neighbouring points are 88 px apart, so 64 leaves 24
// px between their boxes; above 88 the boxes would overlap and a tap could fall on two points.
constexpr float kPunto = 64.0f;
constexpr float kMarcaEliminar = 76.0f;
constexpr float kMarcaMolino = 84.0f;
constexpr float kAnilloIndicador = 7.0f;
constexpr engine::Rect kBadgeFicha{22.0f, 19.0f, 72.0f, 72.0f};
constexpr engine::Rect kBadgeNombre{112.0f, 12.0f, 230.0f, 40.0f};
constexpr engine::Rect kBadgeFaltan{112.0f, 52.0f, 230.0f, 46.0f};
constexpr engine::Rect kFaltanNumero{0.0f, 0.0f, 56.0f, 46.0f};
constexpr engine::Rect kFaltanTexto{60.0f, 0.0f, 170.0f, 46.0f};
constexpr engine::Vec2 kFlechaTamano{56.0f, 28.0f};
constexpr float kFlechaSeparacion = 2.0f;
constexpr float kBrazoLargo = 30.0f;
constexpr float kBrazoGrosor = 9.0f;
// MakeFlecha places the arms by the cosine below and turns them by this angle, so the two
// constants have to change together.
constexpr float kAnguloBrazo = 38.0f;
constexpr float kCosenoBrazo = 0.788f;  // cos 38°
constexpr engine::Rect kAvisoEliminar{70.0f, 1128.0f, 580.0f, 76.0f};
constexpr float kMargenAviso = 30.0f;
constexpr float kAvisoSize = 26.0f;
constexpr engine::Rect kCartaDificultad{60.0f, 330.0f, 600.0f, 620.0f};
constexpr engine::Rect kTituloDificultad{30.0f, 40.0f, 540.0f, 80.0f};
constexpr float kNivelX = 50.0f;
constexpr float kNivelY = 150.0f;
constexpr float kNivelPaso = 140.0f;
constexpr engine::Rect kNivelImagen{0.0f, 0.0f, 260.0f, 104.0f};
constexpr engine::Rect kNivelTexto{280.0f, 0.0f, 220.0f, 104.0f};
constexpr float kNivelAncho = 500.0f;
constexpr float kNombreSize = 26.0f;
constexpr float kFaltanSize = 34.0f;
constexpr float kFaltanTextoSize = 22.0f;

// One row of the difficulty panel: the number handed to SetDificultadIA, the picture's name and
// the translation key of its text.
struct Nivel {
    int nivel;
    const char* picture;
    const char* textCode;
};
// MakeDificultad gives each entry a row 140 px below the last. Three rows end at 150 + 2 * 140 +
// 104 = 534 inside the 620 px card; a fourth would end at 674, so adding one means changing the
// layout too.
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

// The centre of a point on the board picture: square q's corners are q lattice steps in from the
// outer square's, and every square's midpoints lie on the board's middle lines.
engine::Vec2 CentroPunto(int q, int posX, int posY) {
    // Maps 0, 1, 2 along one axis to a lattice line. For q = 1 the lines are 1, 3 and 5, so
    // CentroPunto(1, 2, 0) is (56 + 5 * 88, 56 + 1 * 88) = (496, 144), relative to the board
    // picture.
    auto coord = [q](int v) {
        const int linea = v == 0 ? q : v == 1 ? 3 : 6 - q;
        return kPrimeraLinea + kPasoRejilla * static_cast<float>(linea);
    };
    return {coord(posX), coord(posY)};
}

// Keeps a badge's name on the middle line once its count of pieces to place is hidden.
class NombreCentrado : public engine::Component {
  public:
    // Both pointers are null until MakeBadge fills them in; until then Animating answers false and
    // Update leaves everything alone.
    engine::Node* nombre = nullptr;
    engine::Node* faltan = nullptr;
    float yConCuenta = 0.0f;
    float ySinCuenta = 0.0f;

    // Busy only on a frame where the name still stands on the other line.
    bool Animating() const override { return nombre && faltan && nombre->localPosition.y != Destino(); }

  protected:
    // Stores exactly the value that Animating compares with, so the float comparison holds after
    // one update and the component is idle again.
    void Update(float) override {
        if (nombre && faltan) nombre->localPosition.y = Destino();
    }

  private:
    // With MakeBadge's numbers the name stands at y = 12 while the count is shown and at y = 35
    // once it is hidden.
    float Destino() const { return faltan->ActiveSelf() ? yConCuenta : ySinCuenta; }
};

// The parts of a badge that change during the match. The pointers are borrowed from nodes under
// the badge, which BuildMolinoScene copies into the game's fields.
struct Badge {
    engine::Image* indicador = nullptr;
    engine::Image* flecha = nullptr;
    engine::Node* faltan = nullptr;
    engine::Label* numero = nullptr;
};

// Draws a chevron from two rounded bars turned in opposite directions. The bars hang under a clear
// image, and MakeBadge fetches that image from the returned node, so the parent must stay an image
// and not become a plain node.
engine::Node& MakeFlecha(engine::Node& parent, engine::Rect rect, bool arriba) {
    engine::Node& flecha = ui::MakeImage(parent, "Flecha", rect, "", ui::palette::kClear);
    // Half of a tilted arm's horizontal reach is 30 * 0.5 * 0.788 = 11.82, so in a 56 px wide box
    // this is 28 - 11.82 = 16.18, the centre of an arm that would just touch the middle.
    const float brazoX = (rect.w / 2.0f - kBrazoLargo * 0.5f * kCosenoBrazo);
    const float brazoY = (rect.h - kBrazoGrosor) / 2.0f;
    for (int lado = 0; lado < 2; ++lado) {
        // Each arm is pushed half its thickness past that point so that the rounded ends overlap
        // at the tip. The left bar starts at 16.18 - 15 + 4.5 = 5.68 and the right one at 56 -
        // 16.18 - 15 - 4.5 = 20.32, mirror images about x = 28.
        const float x = lado == 0 ? brazoX - kBrazoLargo / 2.0f + kBrazoGrosor / 2.0f
                                  : rect.w - brazoX - kBrazoLargo / 2.0f - kBrazoGrosor / 2.0f;
        engine::Node& brazo = ui::MakeImage(flecha, lado == 0 ? "Izquierda" : "Derecha",
                                            {x, brazoY, kBrazoLargo, kBrazoGrosor}, "", ui::palette::kAccent);
        brazo.GetComponent<engine::Image>()->cornerRadius = kBrazoGrosor / 2.0f;
        // The two arms always get opposite signs, and arriba swaps them: the left arm is turned by
        // -38 for an upward arrow and by +38 for a downward one.
        const bool bajaHaciaElCentro = (lado == 0) != arriba;
        brazo.rotation.z = bajaHaciaElCentro ? kAnguloBrazo : -kAnguloBrazo;
    }
    return flecha;
}

// A player's badge: a card with the player's stone, name and the count of stones still to place,
// the ring whose look says whose turn it is, and the arrow that points at the board.
Badge MakeBadge(engine::Node& parent, const std::string& name, engine::Rect rect, const char* ficha,
                const char* nombre, bool flechaArriba) {
    engine::Node& badge = ui::MakeNode(parent, name, rect);
    engine::Node& indicador = ui::MakeImage(
        badge, "Indicador",
        {-kAnilloIndicador, -kAnilloIndicador, rect.w + 2 * kAnilloIndicador, rect.h + 2 * kAnilloIndicador},
        "");
    // The ring is 110 + 2 * 7 = 124 px high, so a radius of 55 + 7 = 62 makes its ends full half
    // circles.
    indicador.GetComponent<engine::Image>()->cornerRadius = rect.h / 2.0f + kAnilloIndicador;
    indicador.AddComponent<engine::CanvasGroup>();
    // Made after the ring and so lying over it, which leaves a 7 px rim of the ring in view around
    // the card.
    ui::MakeImage(badge, "Tarjeta", {0.0f, 0.0f, rect.w, rect.h}, "turn_badge");
    ui::MakeImage(badge, "Ficha", kBadgeFicha, ficha);
    engine::Node& nombreNode = ui::MakeTranslatedLabel(badge, "Nombre", kBadgeNombre, nombre,
                                                       Estilo(kNombreSize, true, engine::TextAlign::Left));
    engine::Node& faltan = ui::MakeNode(badge, "Faltan", kBadgeFaltan);
    auto& centrado = badge.AddComponent<NombreCentrado>();
    centrado.nombre = &nombreNode;
    centrado.faltan = &faltan;
    centrado.yConCuenta = kBadgeNombre.y;
    // Centres the 40 px name in the 110 px badge: (110 - 40) / 2 = 35.
    centrado.ySinCuenta = (rect.h - kBadgeNombre.h) / 2.0f;
    engine::Node& numero = ui::MakeLabel(faltan, "Numero", kFaltanNumero, std::to_string(kFichasPorJugador),
                                         Estilo(kFaltanSize, true, engine::TextAlign::Left));
    ui::MakeTranslatedLabel(faltan, "Texto", kFaltanTexto, "morris_to_place",
                            Estilo(kFaltanTextoSize, false, engine::TextAlign::Left));
    // The arrow sits outside the ring, between badge and board. Pointing up it starts at -7 - 2 -
    // 28 = -37, pointing down at 110 + 7 + 2 = 119; with the present layout both arrows end 7 px
    // short of the board.
    const float flechaY = flechaArriba ? -kAnilloIndicador - kFlechaSeparacion - kFlechaTamano.y
                                       : rect.h + kAnilloIndicador + kFlechaSeparacion;
    engine::Node& flecha = MakeFlecha(
        badge, {(rect.w - kFlechaTamano.x) / 2.0f, flechaY, kFlechaTamano.x, kFlechaTamano.y}, flechaArriba);
    return {indicador.GetComponent<engine::Image>(), flecha.GetComponent<engine::Image>(), &faltan,
            numero.GetComponent<engine::Label>()};
}

// Fills the game's three lists in ring order, so a point's place in its list is its ring index i
// and the list tells its square. The lists are appended to and not cleared, so this must run once
// per game.
void MakePuntos(engine::Node& puntos, Ctrl_GameMolino& game) {
    for (int q = 0; q < kCuadrados; ++q) {
        std::vector<Ctrl_PosicionMolino*>& lista = q == 0   ? game.lPosicionesCuadrado0
                                                   : q == 1 ? game.lPosicionesCuadrado1
                                                            : game.lPosicionesCuadrado2;
        for (int i = 0; i < kPuntosPorCuadrado; ++i) {
            const PuntoRejilla r = kRejillaDeIndice[i];
            // CentroPunto gives a centre while a node's rect starts at its corner, hence the half
            // box taken off: a centre at (56, 56) gives a box from (24, 24).
            const engine::Vec2 c = CentroPunto(q, r.posX, r.posY);
            engine::Node& node = ui::MakeNode(puntos, "Punto" + std::to_string(q) + "_" + std::to_string(i),
                                              {c.x - kPunto / 2.0f, c.y - kPunto / 2.0f, kPunto, kPunto});
            auto& marca = *ui::MakeImage(node, "Seleccionable", {0.0f, 0.0f, kPunto, kPunto}, "point_marker")
                               .GetComponent<engine::Image>();
            auto& punto = node.AddComponent<Ctrl_PosicionMolino>();
            punto.iCuadrado = q;
            punto.posX = r.posX;
            punto.posY = r.posY;
            punto.game = &game;
            punto.imgSeleccionable = &marca;
            lista.push_back(&punto);
        }
    }
}

// The piece template: the stone, with its mill glow beneath and its removal ring above, both
// hidden on a new piece.
engine::Node& MakeFicha(engine::Node& parent, int numero) {
    engine::Node& node = ui::MakeNode(parent, "Ficha" + std::to_string(numero), {0.0f, 0.0f, kPunto, kPunto});
    // Half of what the glow exceeds the stone by, (84 - 64) / 2 = 10, so a start at -10 centres
    // it. The removal ring below works alike with 6.
    const float mm = (kMarcaMolino - kPunto) / 2.0f;
    auto& molino = *ui::MakeImage(node, "MarcaMolino", {-mm, -mm, kMarcaMolino, kMarcaMolino}, "mill_glow")
                        .GetComponent<engine::Image>();
    // The function is not told whose piece it makes, so each one starts with the light stone;
    // imgFicha gives access to the picture.
    auto& imagen = *ui::MakeImage(node, "Imagen", {0.0f, 0.0f, kPunto, kPunto}, "morris_light")
                        .GetComponent<engine::Image>();
    const float me = (kMarcaEliminar - kPunto) / 2.0f;
    auto& eliminar =
        *ui::MakeImage(node, "MarcaEliminar", {-me, -me, kMarcaEliminar, kMarcaEliminar}, "marker_capture")
             .GetComponent<engine::Image>();
    molino.GetNode().SetActive(false);
    eliminar.GetNode().SetActive(false);
    auto& ficha = node.AddComponent<Ctrl_FichaMolino>();
    ficha.imgFicha = &imagen;
    ficha.imgMarcaMolino = &molino;
    ficha.imgMarcaEliminar = &eliminar;
    return node;
}

// Returns the panel hidden; the game gets its address through pDificultad. Tapping a row only
// reports the level to the game, and nothing here closes the panel.
engine::Node& MakeDificultad(engine::Node& parent, Ctrl_GameMolino& game) {
    engine::Node& panel = ui::MakeModalPanel(parent, "Dificultad", kCartaDificultad);
    // Dereferenced without a check, so this relies on MakeModalPanel naming its inner node "Card".
    engine::Node& carta = *panel.Find("Card");
    ui::MakeTranslatedLabel(carta, "Titulo", kTituloDificultad, "difficulty_title",
                            Estilo(ui::kHeadingSize, true));
    float y = kNivelY;
    for (const Nivel& nivel : kNiveles) {
        // The row is 500 px wide, picture and text together, so the button on it covers both and
        // the gap between them.
        engine::Node& fila = ui::MakeNode(carta, "Nivel" + std::to_string(nivel.nivel),
                                          {kNivelX, y, kNivelAncho, kNivelImagen.h});
        // Copied so that the handler owns its number and keeps no reference to the loop's entry.
        const int level = nivel.nivel;
        fila.AddComponent<engine::Button>([&game, level] { game.SetDificultadIA(level); });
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

// The single entry point of the scene. The game component comes first because nearly everything
// made later stores its address or captures it.
void BuildMolinoScene(engine::Node& sceneRoot) {
    app::BuildGameManagerTree(sceneRoot);
    // Without a manager the badges are worded as for a match against the computer. The match type
    // affects only those two names here; the computer player is added in either case.
    const app::GameManager* gm = app::GameManager::Instance();
    const bool dosJugadores = gm && gm->tipoAct == tipoPartida::multiLocal;

    engine::Node& raiz =
        ui::MakeNode(sceneRoot, objetos::kJuego, {0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight});
    auto& game = raiz.AddComponent<Ctrl_GameMolino>();
    // Back (Escape) leaves the match as the home button does, under any of its panels.
    raiz.AddComponent<engine::BackHandler>([&game] { game.ClickHome(); });
    auto& ia = raiz.AddComponent<IA_Molino>();
    // The link goes both ways: the computer player reads the match through game, and the game
    // reaches its opponent through iaMolino.
    ia.game = &game;
    game.iaMolino = &ia;

    ui::MakeImage(raiz, "Fondo", {0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight}, "background");

    engine::Node& barra = ui::MakeNode(raiz, "Barra", kBarra);
    ui::MakeIconButton(barra, "Home", kHome, "icon_home", [&game] { game.ClickHome(); });
    ui::MakeIconButton(barra, "Restart", kRestart, "icon_restart", [&game] { game.ClickRestart(); });
    ui::MakeTranslatedLabel(barra, "Titulo", kTitulo, "game_morris", Estilo(ui::kHeadingSize, true));

    engine::Node& marcador = ui::MakeNode(raiz, "Marcador", kMarcador);
    const Badge p1 =
        MakeBadge(marcador, "P1", kBadgeP1, "morris_light", dosJugadores ? "turn_player1" : "turn_you", true);
    const Badge p2 =
        MakeBadge(marcador, "P2", kBadgeP2, "morris_dark", dosJugadores ? "turn_player2" : "turn_cpu", false);
    game.imgTurnoP1 = p1.indicador;
    game.imgTurnoP2 = p2.indicador;
    game.imgTurnoP1flecha = p1.flecha;
    game.imgTurnoP2flecha = p2.flecha;
    game.txtNumFichasFaltanP1 = p1.numero;
    game.txtNumFichasFaltanP2 = p2.numero;
    game.goFaltanP1 = p1.faltan;
    game.goFaltanP2 = p2.faltan;

    engine::Node& tablero = ui::MakeImage(raiz, "Tablero", kTablero, "board_morris");
    // Points and pieces get layers of the same size and origin as the board picture, so a position
    // from CentroPunto means the same place in both.
    engine::Node& puntos = ui::MakeNode(tablero, "Puntos", {0.0f, 0.0f, kTablero.w, kTablero.h});
    MakePuntos(puntos, game);
    // Pieces lie above the points and take the taps and drags made on them.
    game.goFichas = &ui::MakeNode(tablero, "Fichas", {0.0f, 0.0f, kTablero.w, kTablero.h});
    // The counter lives inside the closure, which is why the lambda is mutable. It numbers the
    // node names Ficha0, Ficha1 and so on; a copy of the function would carry its own counter and
    // repeat names.
    game.pfFicha = [creadas = 0](engine::Node& parent) mutable -> engine::Node& {
        return MakeFicha(parent, creadas++);
    };

    engine::Node& aviso = ui::MakeImage(raiz, "AvisoEliminar", kAvisoEliminar, "turn_badge");
    ui::MakeTranslatedLabel(aviso, "Texto",
                            {kMargenAviso, -2.0f, kAvisoEliminar.w - 2 * kMargenAviso, kAvisoEliminar.h},
                            "morris_remove_piece", Estilo(kAvisoSize, true));
    aviso.SetActive(false);
    game.goAvisoEliminar = &aviso;

    game.pDificultad = &MakeDificultad(raiz, game);

    app::Ctrl_FinAjedrez& fin = app::BuildEndOfMatchPanel(raiz, {"morris_light", "morris_dark"});
    // The end panel's buttons go through the same two game methods as the bar's, so a change to
    // leaving or restarting belongs in the game and not here.
    fin.btnHome->onClick = [&game] { game.ClickHome(); };
    fin.btnRestart->onClick = [&game] { game.ClickRestart(); };
    fin.lGoOcultar = {&p1.flecha->GetNode(), &p2.flecha->GetNode(), &aviso};
    game.pFin = &fin;
}

}  // namespace morris
