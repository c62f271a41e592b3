/*
 * Translates between the keyboard and the chess match: it lists the points a cursor can visit and
 * turns typed text into taps, without making moves itself. Read resolves the text against the
 * current board and returns gestures, functions that supply the node to tap when they are called.
 * The promotion chooser's state decides which points are offered and when its own gestures have a
 * target.
 */
#include "games/chess/chess_keys.h"

#include "games/chess/ctrl_casilla.h"
#include "games/chess/ctrl_game_ajedrez.h"

namespace chess {

namespace {

constexpr int kLado = 8;
// The chooser's pieces from the left, as its buttons show them.
constexpr Ficha kOpciones[] = {Ficha::torre, Ficha::caballo, Ficha::alfil, Ficha::reina};

}  // namespace

ChessKeys::ChessKeys(Ctrl_GameAjedrez& game, engine::Node& chooser) : game_(game), chooser_(chooser) {}

engine::Node* ChessKeys::Square(Pos pos) const {
    Ctrl_Casilla* casilla = game_.Casilla(pos);
    return casilla ? &casilla->GetNode() : nullptr;
}

std::vector<games::BoardPoint> ChessKeys::Points() {
    std::vector<games::BoardPoint> points;
    // While the chooser is open the squares are left out altogether, so the cursor cannot reach
    // the board behind it.
    if (chooser_.ActiveSelf()) {
        for (int i = 0; i < 4; ++i)
            points.push_back({i, 0, chooser_.Find("Card/Opcion" + std::to_string(i))});
        points.push_back({4, 0, chooser_.Find("Card/Ok")});
        return points;
    }
    for (int y = 0; y < kLado; ++y) {
        for (int x = 0; x < kLado; ++x) points.push_back({x, y, Square({x, y})});
    }
    return points;
}

bool ChessKeys::ReadyForGesture() {
    return game_.Iniciada() && !game_.Terminada() && game_.TurnoHumano() && !game_.CpuPensando();
}

games::TypedMove ChessKeys::Read(std::string_view text) {
    if (game_.PromocionPendiente()) return {{}, "move_wait"};
    const ReadMovimiento read = ReadMoveText(text, game_.tablero);
    // The start of the reader's error text selects the message, so rewording "ambiguous" there
    // would turn such moves into "move_illegal".
    if (!read.mov) return {{}, read.error.starts_with("ambiguous") ? "move_ambiguous" : "move_illegal"};
    engine::Node* from = Square(read.mov->origen);
    engine::Node* to = Square(read.mov->destino);
    games::TypedMove move;
    move.gestures.push_back({[from] { return from; }, {}});
    move.gestures.push_back({[to] { return to; }, {}});
    if (read.mov->promocion) {
        int option = 0;
        // The index doubles as the number in the button's name: reina is at index 3, so its button
        // is Card/Opcion3.
        for (int i = 0; i < 4; ++i) {
            if (kOpciones[i] == *read.mov->promocion) option = i;
        }
        engine::Node& chooser = chooser_;
        // The chooser is still closed when the move is read, so its buttons are looked up when the
        // gesture is called, and null is returned while it is not open. These functions outlive
        // Read, which is why option is copied.
        move.gestures.push_back({[&chooser, option] {
                                     return chooser.ActiveSelf()
                                                ? chooser.Find("Card/Opcion" + std::to_string(option))
                                                : nullptr;
                                 },
                                 {}});
        move.gestures.push_back(
            {[&chooser] { return chooser.ActiveSelf() ? chooser.Find("Card/Ok") : nullptr; }, {}});
    }
    return move;
}

std::string ChessKeys::PositionText() {
    return game_.TextoPosicion();
}

std::string ChessKeys::MatchText() {
    return game_.TextoPartida();
}

}  // namespace chess
