#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ui/turn_arrow.h"
#include "app/ui/ui_kit.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"

namespace app {
class Ctrl_ConfirmarSalida;
class Ctrl_FinAjedrez;
}  // namespace app

// The widgets every match screen has: the top bar, the players' turn badges, the difficulty panel,
// pill notices and the wiring of the result panel. What a game shows of its own (its board, the counters on
// its badges, its notices) stays in its scene; these builders take that as parameters.
namespace ui {

// What the match screen's buttons do; the scene binds them to its controller.
struct MatchActions {
    std::function<void()> home;
    std::function<void()> restart;
    // Takes back a move; the bar has no undo button without it.
    std::function<void()> undo;
    // Asks for a hint for the person to move; the bar has no hint button without it.
    std::function<void()> hint;
};

// Where the common widgets stand: the top bar the same on every match screen, the board and the
// wide badges wherever a game has no trays beside them.
namespace match_layout {
inline constexpr engine::Rect kBar{0.0f, 36.0f, kCanvasWidth, 100.0f};
// In the bar's space. Four round buttons and the title share the bar: home and restart at its
// ends, undo and the hint beside home, the title in what is left (the longest, "Mill Sembilan
// Bidak", needs 320 px at its smallest).
inline constexpr engine::Rect kHome{24.0f, 8.0f, 84.0f, 84.0f};
inline constexpr engine::Rect kRestart{612.0f, 8.0f, 84.0f, 84.0f};
inline constexpr engine::Rect kTitle{112.0f, 10.0f, 496.0f, 80.0f};
// With an undo button beside home, the title keeps the rest of the bar.
inline constexpr engine::Rect kUndo{112.0f, 8.0f, 84.0f, 84.0f};
inline constexpr engine::Rect kTitleBesideUndo{200.0f, 10.0f, 408.0f, 80.0f};
// With a hint button too, beside undo (or in undo's place without one).
inline constexpr engine::Rect kHint{200.0f, 8.0f, 84.0f, 84.0f};
inline constexpr engine::Rect kTitleBesideUndoAndHint{288.0f, 10.0f, 320.0f, 80.0f};
// The square board between the players' wide badges: player 2's across the board, player 1's at
// the near side, as two people sharing the device sit.
inline constexpr engine::Rect kBoard{40.0f, 316.0f, 640.0f, 640.0f};
inline constexpr engine::Rect kBadgeP2{180.0f, 162.0f, 360.0f, 110.0f};
inline constexpr engine::Rect kBadgeP1{180.0f, 1000.0f, 360.0f, 110.0f};
}  // namespace match_layout

// The match screens' texts are in ink unless said otherwise; only size, weight and alignment vary.
engine::TextStyle InkStyle(float size, bool bold, engine::TextAlign align = engine::TextAlign::Center,
                           engine::Color color = palette::kInk);

// The scene's root object `name`, filling the canvas, under a game manager tree built first (so the
// scene also works when started directly).
struct MatchRoot {
    engine::Node* node = nullptr;
    // The match is for two people on one device rather than against the computer.
    bool twoPlayers = false;
};
MatchRoot MakeMatchRoot(engine::Node& sceneRoot, const char* name);

// The full-canvas background picture "Fondo".
engine::Node& MakeMatchBackground(engine::Node& root);

// The top bar "Barra": the "Home" and "Restart" buttons at its ends and the game's title
// "Titulo" (text code `titleCode`, bold, of `titleSize`, drawn smaller when long) between them;
// with an undo action, the "Deshacer" button (with a CanvasGroup for its faded look) beside home,
// and with a hint action the "Pista" button beside that.
engine::Node& MakeMatchBar(engine::Node& root, const char* titleCode, float titleSize,
                           const MatchActions& actions);

// The text code of a player's name on its badge: "you" and "computer" against the computer,
// "player 1" and "player 2" between two people.
const char* PlayerNameCode(int player, bool twoPlayers);

// How a game draws its turn badges. The ring and the arrow are alike on every screen; the piece
// picture and the name label sit where the game's card has room for them, by default at the left
// and top of the wide badge card.
struct TurnBadgeLook {
    // The turn ring's thickness around the card.
    float ring = 7.0f;
    // The name and place of the piece picture on the card.
    std::string pieceName;
    engine::Rect piece{22.0f, 17.0f, 72.0f, 72.0f};
    engine::Rect name{112.0f, 12.0f, 230.0f, 34.0f};
    float nameSize = 24.0f;
    bool nameBold = false;
    engine::Vec2 arrowSize{56.0f, 28.0f};
    TurnArrowShape arrowShape;
};

// A player's badge as built: the ring whose look says whose turn it is, the arrow that shows it
// too, and the name label (which a game may move).
struct TurnBadge {
    engine::Node* node = nullptr;
    engine::Image* indicador = nullptr;
    engine::Image* flecha = nullptr;
    engine::Node* nombre = nullptr;
};

// Builds a player's badge `name` at `rect`: the ring "Indicador", the card "Tarjeta", the piece
// `picture`, the translated name "Nombre" (text code `nameCode`; kept clear of the card's round
// end and drawn smaller when long), then whatever `contents` adds to the badge (a game's
// counters), and last the arrow "Flecha", above the card when `arrowUp` and below it otherwise,
// pointing the same way.
TurnBadge MakeTurnBadge(engine::Node& parent, const std::string& name, engine::Rect rect,
                        const TurnBadgeLook& look, const std::string& picture, const char* nameCode,
                        bool arrowUp, const std::function<void(engine::Node& badge)>& contents = {});

// Hands the controller the two badges' rings and arrows, which it lights for the player to move.
template <class Game>
void AssignTurnDisplay(Game& game, const TurnBadge& p1, const TurnBadge& p2) {
    game.imgTurnoP1 = p1.indicador;
    game.imgTurnoP2 = p2.indicador;
    game.imgTurnoP1flecha = p1.flecha;
    game.imgTurnoP2flecha = p2.flecha;
}

// The difficulty panel "Dificultad", hidden: a modal card with its title (drawn smaller rather
// than on two lines when long) and the buttons "Nivel1" to "Nivel4" (4 is the Expert), each passing
// its level to `onLevel`, and the home button where the match screen has it.
engine::Node& MakeDifficultyPanel(engine::Node& root, std::function<void(int level)> onLevel,
                                  std::function<void()> onHome);

// A notice on a pill, hidden: the badge card picture `name` at `rect` with the bold translated
// text "Texto" (text code `textCode`, of `textSize`), kept `inset` clear of each round end, lifted
// by `lift` and drawn smaller rather than on two lines when long.
engine::Node& MakePillNotice(engine::Node& parent, const std::string& name, engine::Rect rect,
                             const char* textCode, float textSize, float inset, float lift);

// Wires the result panel's buttons to the match's actions and names the match screen's objects
// the panel hides when it opens.
void WireResultPanel(app::Ctrl_FinAjedrez& fin, const MatchActions& actions,
                     std::vector<engine::Node*> hiddenOnOpen);

// The match's home and restart asked through the question WireLeaveConfirmation puts on `root`:
// while the match runs, restart (and home, unless the match is saved) asks first.
MatchActions GuardedActions(engine::Node& root, MatchActions raw);

// Builds that question on `root`, over every panel of the match. The match runs once the
// difficulty panel (`difficulty`, none in a two-player match) is gone and until its result shows;
// `saved` says whether it is kept for Continue right now.
app::Ctrl_ConfirmarSalida& WireLeaveConfirmation(engine::Node& root, const app::Ctrl_FinAjedrez& fin,
                                                 const engine::Node* difficulty, std::function<bool()> saved);

}  // namespace ui
