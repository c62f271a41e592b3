#include "games/morris/scene.h"

#include <map>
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
#include "games/common/face_to_face.h"
#include "games/common/match_keyboard_widgets.h"
#include "games/common/saved_match.h"
#include "games/morris/ctrl_ficha_molino.h"
#include "games/morris/ctrl_game_molino.h"
#include "games/morris/ctrl_posicion_molino.h"
#include "games/morris/geometry.h"
#include "games/morris/hint.h"
#include "games/morris/ia_molino.h"
#include "games/morris/morris_keys.h"
#include "games/morris/notation.h"

namespace morris {

namespace {

// Layout on the 720×1280 canvas. The board picture is 640×640; its 24 point centres lie on a
// 7×7 lattice with lines 88 px apart, the first 56 px from the picture's edge.
constexpr engine::Rect kMarcador{0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight};
constexpr engine::Rect kTablero = ui::match_layout::kBoard;
constexpr engine::Rect kBadgeP1 = ui::match_layout::kBadgeP1;
constexpr engine::Rect kBadgeP2 = ui::match_layout::kBadgeP2;
constexpr float kPrimeraLinea = 56.0f;
constexpr float kPasoRejilla = 88.0f;
// The wooden frame round the board's surface, where the coordinates are written.
constexpr float kMarco = 32.0f;
constexpr float kPunto = 64.0f;
// Wide enough that the ring shows around a piece on its point.
constexpr float kAnilloUltima = 88.0f;
constexpr engine::Color kColorQuitada = engine::Color::Hex(0xE5534B);
constexpr float kMarcaEliminar = 76.0f;
constexpr float kMarcaMolino = 84.0f;
constexpr engine::Rect kBadgeNombre{112.0f, 12.0f, 230.0f, 40.0f};
constexpr engine::Rect kBadgeFaltan{112.0f, 52.0f, 230.0f, 46.0f};
constexpr engine::Rect kFaltanNumero{0.0f, 0.0f, 56.0f, 46.0f};
// The words after the count end clear of the card's round end.
constexpr engine::Rect kFaltanTexto{
    60.0f, 0.0f, kBadgeP1.w - kBadgeP1.h* ui::kPillTextInset - kBadgeFaltan.x - 60.0f, 46.0f};
constexpr engine::Rect kAvisoEliminar{70.0f, 1128.0f, 580.0f, 76.0f};
constexpr float kMargenAviso = 30.0f;
constexpr float kAvisoSize = 26.0f;
constexpr float kFaltanSize = 34.0f;
// The badge's body text: the player's name, and the words after the count no smaller.
constexpr float kNombreSize = 26.0f;
constexpr float kFaltanTextoSize = kNombreSize;

// The centre of a point on the board picture: square q's corners are q lattice steps in from the
// outer square's, and every square's midpoints lie on the board's middle lines.
engine::Vec2 CentroPunto(int q, int posX, int posY) {
    auto coord = [q](int v) {
        const int linea = v == 0 ? q : v == 1 ? 3 : 6 - q;
        return kPrimeraLinea + kPasoRejilla * static_cast<float>(linea);
    };
    return {coord(posX), coord(posY)};
}

// Keeps a badge's name on the middle line once its count of pieces to place is hidden.
class NombreCentrado : public engine::Component {
  public:
    engine::Node* nombre = nullptr;
    engine::Node* faltan = nullptr;
    float yConCuenta = 0.0f;
    float ySinCuenta = 0.0f;

    // Busy only on a frame where the name still stands on the other line.
    bool Animating() const override { return nombre && faltan && nombre->localPosition.y != Destino(); }

  protected:
    void Update(float) override {
        if (nombre && faltan) nombre->localPosition.y = Destino();
    }

  private:
    float Destino() const { return faltan->ActiveSelf() ? yConCuenta : ySinCuenta; }
};

// The badge's card holds the player's stone and name above the count of stones still to place.
ui::TurnBadgeLook BadgeLook() {
    ui::TurnBadgeLook look;
    look.pieceName = "Ficha";
    look.piece = {22.0f, 19.0f, 72.0f, 72.0f};
    look.name = kBadgeNombre;
    look.nameSize = kNombreSize;
    look.nameBold = true;
    return look;
}

struct Badge {
    ui::TurnBadge turno;
    engine::Node* faltan = nullptr;
    engine::Label* numero = nullptr;
};

// A player's badge with the player's stone, name and the count of stones still to place.
Badge MakeBadge(engine::Node& parent, const std::string& name, engine::Rect rect, const char* ficha,
                const char* nombre, bool flechaArriba) {
    Badge badge;
    badge.turno = ui::MakeTurnBadge(
        parent, name, rect, BadgeLook(), ficha, nombre, flechaArriba, [&](engine::Node& tarjeta) {
            engine::Node& faltan = ui::MakeNode(tarjeta, "Faltan", kBadgeFaltan);
            auto& centrado = tarjeta.AddComponent<NombreCentrado>();
            centrado.nombre = tarjeta.Find("Nombre");
            centrado.faltan = &faltan;
            centrado.yConCuenta = kBadgeNombre.y;
            centrado.ySinCuenta = (rect.h - kBadgeNombre.h) / 2.0f;
            badge.faltan = &faltan;
            badge.numero = ui::MakeLabel(faltan, "Numero", kFaltanNumero, std::to_string(kFichasPorJugador),
                                         ui::InkStyle(kFaltanSize, true, engine::TextAlign::Left))
                               .GetComponent<engine::Label>();
            ui::MakeTranslatedLabel(
                faltan, "Texto", kFaltanTexto, "morris_to_place",
                ui::Fitted(ui::InkStyle(kFaltanTextoSize, false, engine::TextAlign::Left)));
        });
    return badge;
}

void MakePuntos(engine::Node& puntos, Ctrl_GameMolino& game) {
    for (int q = 0; q < kCuadrados; ++q) {
        std::vector<Ctrl_PosicionMolino*>& lista = q == 0   ? game.lPosicionesCuadrado0
                                                   : q == 1 ? game.lPosicionesCuadrado1
                                                            : game.lPosicionesCuadrado2;
        for (int i = 0; i < kPuntosPorCuadrado; ++i) {
            const PuntoRejilla r = kRejillaDeIndice[i];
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
    const float mm = (kMarcaMolino - kPunto) / 2.0f;
    auto& molino = *ui::MakeImage(node, "MarcaMolino", {-mm, -mm, kMarcaMolino, kMarcaMolino}, "mill_glow")
                        .GetComponent<engine::Image>();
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

// The columns' letters under the board and the rows' numbers beside it, each at the line of its
// points, from the points' own names.
void MakeCoordenadas(engine::Node& tablero, const Ctrl_GameMolino& game) {
    std::map<char, float> columnas;
    std::map<char, float> filas;
    for (const auto* cuadrado :
         {&game.lPosicionesCuadrado0, &game.lPosicionesCuadrado1, &game.lPosicionesCuadrado2}) {
        for (const Ctrl_PosicionMolino* p : *cuadrado) {
            const std::string nombre = PointText(p->Celda());
            const engine::Node& nodo = p->GetNode();
            columnas[nombre[0]] = nodo.localPosition.x + nodo.size.x / 2.0f;
            filas[nombre[1]] = nodo.localPosition.y + nodo.size.y / 2.0f;
        }
    }
    std::vector<games::CoordinateMark> marcas;
    for (const auto& [letra, x] : columnas)
        marcas.push_back({std::string(1, letra), games::BottomEdgeBox(x, kTablero.w, kMarco)});
    for (const auto& [cifra, y] : filas)
        marcas.push_back({std::string(1, cifra), games::LeftEdgeBox(y, kMarco)});
    games::MakeBoardCoordinates(tablero, marcas);
}

}  // namespace

void BuildMolinoScene(engine::Node& sceneRoot) {
    const ui::MatchRoot match = ui::MakeMatchRoot(sceneRoot, objetos::kJuego);
    engine::Node& raiz = *match.node;
    auto& game = raiz.AddComponent<Ctrl_GameMolino>();
    auto& pista = raiz.AddComponent<PistaMolino>();
    pista.game = &game;
    // While the match runs, leaving or restarting asks first.
    const ui::MatchActions acciones =
        ui::GuardedActions(raiz, {[&game] { game.ClickHome(); }, [&game] { game.ClickRestart(); },
                                  [&game] { game.Deshacer(); }, [&pista] { pista.Request(); }});
    // Back (Escape) leaves the match as the home button does, under any of its panels.
    raiz.AddComponent<engine::BackHandler>(acciones.home);
    auto& ia = raiz.AddComponent<IA_Molino>();
    ia.game = &game;
    game.iaMolino = &ia;

    ui::MakeMatchBackground(raiz);
    // The game's name is long, so its title is a size smaller than the other games'.
    engine::Node& barra = ui::MakeMatchBar(raiz, "game_morris", ui::kHeadingSize, acciones);
    game.btnDeshacer = barra.Find("Deshacer")->GetComponent<engine::Button>();

    engine::Node& marcador = ui::MakeNode(raiz, "Marcador", kMarcador);
    const Badge p1 =
        MakeBadge(marcador, "P1", kBadgeP1, "morris_light", ui::PlayerNameCode(1, match.twoPlayers), true);
    const Badge p2 =
        MakeBadge(marcador, "P2", kBadgeP2, "morris_dark", ui::PlayerNameCode(2, match.twoPlayers), false);
    ui::AssignTurnDisplay(game, p1.turno, p2.turno);
    game.txtNumFichasFaltanP1 = p1.numero;
    game.txtNumFichasFaltanP2 = p2.numero;
    game.goFaltanP1 = p1.faltan;
    game.goFaltanP2 = p2.faltan;

    engine::Node& tablero = ui::MakeImage(raiz, "Tablero", kTablero, "board_morris");
    engine::Node& puntos = ui::MakeNode(tablero, "Puntos", {0.0f, 0.0f, kTablero.w, kTablero.h});
    MakePuntos(puntos, game);
    MakeCoordenadas(tablero, game);
    // The last move's rings lie over the points and around the pieces standing on them.
    for (std::size_t k = 0; k < game.goUltimaJugada.size(); ++k) {
        engine::Node& anillo = ui::MakeImage(puntos, "UltimaJugada" + std::to_string(k),
                                             {0.0f, 0.0f, kAnilloUltima, kAnilloUltima}, "marker_last_move");
        anillo.SetActive(false);
        game.goUltimaJugada[k] = &anillo;
    }
    // The point a removal emptied: the same ring in the red of the pieces marked for removal.
    engine::Node& quitada = ui::MakeImage(puntos, "UltimaQuitada", {0.0f, 0.0f, kAnilloUltima, kAnilloUltima},
                                          "marker_last_move", kColorQuitada);
    quitada.SetActive(false);
    game.goUltimaQuitada = &quitada;
    // Pieces lie above the points and take the taps and drags made on them.
    game.goFichas = &ui::MakeNode(tablero, "Fichas", {0.0f, 0.0f, kTablero.w, kTablero.h});
    game.pfFicha = [creadas = 0](engine::Node& parent) mutable -> engine::Node& {
        return MakeFicha(parent, creadas++);
    };
    // The hint's marks go over the pieces, in a layer of their own.
    pista.board = &ui::MakeNode(tablero, "Pistas", {0.0f, 0.0f, kTablero.w, kTablero.h});

    engine::Node& aviso = ui::MakePillNotice(raiz, "AvisoEliminar", kAvisoEliminar, "morris_remove_piece",
                                             kAvisoSize, kMargenAviso, 2.0f);
    game.goAvisoEliminar = &aviso;
    if (games::FaceToFace(raiz.GetApp(), match.twoPlayers)) {
        games::TurnBadgeToTop(p2.turno);
        // Player 2's call to remove a piece covers the title bar's title, the place nearest
        // player 2 that leaves the board and player 2's badge in sight.
        const engine::Rect titulo = ui::match_layout::kTitle;
        const float centro = ui::match_layout::kBar.y + titulo.y + titulo.h / 2.0f;
        const engine::Vec3 arriba{kAvisoEliminar.x, centro - kAvisoEliminar.h / 2.0f, 0.0f};
        raiz.AddComponent<games::NoticeFacing>().Add(
            aviso, [&game] { return game.turnoJugador == kJugador2; }, arriba);
    }
    games::MatchKeyboard& teclado =
        games::AddMatchKeyboard(raiz, tablero, kPunto, std::make_unique<MorrisKeys>(game));
    teclado.onUndo = acciones.undo;
    teclado.onHint = acciones.hint;

    game.pDificultad = &ui::MakeDifficultyPanel(
        raiz, [&game](int nivel) { game.SetDificultadIA(nivel); }, acciones.home);

    app::Ctrl_FinAjedrez& fin = app::BuildEndOfMatchPanel(raiz, {"morris_light", "morris_dark"});
    ui::WireResultPanel(fin, acciones, {&p1.turno.flecha->GetNode(), &p2.turno.flecha->GetNode(), &aviso});
    game.pFin = &fin;
    // A match saved for Continue (after its first move) is left without a question.
    ui::WireLeaveConfirmation(raiz, fin, game.pDificultad, [&raiz] {
        return games::SavedMatch(raiz.GetApp().Services(), games::kGameMorris).Exists();
    });
}

}  // namespace morris
