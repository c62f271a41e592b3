#include "games/chess/chess_keys.h"

#include "games/chess/ctrl_casilla.h"
#include "games/chess/ctrl_game_ajedrez.h"
#include "games/chess/ia_ajedrez.h"
#include "games/common/match_header.h"
#include "games/common/match_record.h"
#include "games/common/match_result.h"

namespace chess {

namespace {

using Watch = games::MoveWatch<PosicionAjedrez>;
constexpr int kLado = 8;
// The chooser's pieces from the left, as its buttons show them.
constexpr Ficha kOpciones[] = {Ficha::torre, Ficha::caballo, Ficha::alfil, Ficha::reina};

// The moves from `p` whose piece now stands on its target on the live board `live`.
std::vector<Watch::Next> NextStates(const PosicionAjedrez& p, const TableroAjedrez& live) {
    std::vector<Watch::Next> out;
    for (const MovimientoAjedrez& mov : LegalMovimientos(p.tablero)) {
        if (live.PiezaEn(mov.destino.x, mov.destino.y) != mov.ficha) continue;
        PosicionAjedrez after = p;
        Play(after, mov);
        out.push_back({[&p, mov] { return San(p.tablero, mov); }, std::move(after)});
    }
    return out;
}

// The position without the two counters, which the live board does not keep.
std::string BoardKey(const TableroAjedrez& t) {
    const std::string fen = FormatFen({t, 0, 1});
    std::size_t cut = fen.size();
    for (int spaces = 0; spaces < 4 && cut != std::string::npos;) {
        cut = fen.find(' ', spaces == 0 ? 0 : cut + 1);
        ++spaces;
    }
    return fen.substr(0, cut);
}

}  // namespace

ChessKeys::ChessKeys(Ctrl_GameAjedrez& game, const IA_Ajedrez& ia, engine::Node& squares,
                     engine::Node& chooser, bool twoPlayers)
    : game_(game),
      ia_(ia),
      squares_(squares),
      chooser_(chooser),
      twoPlayers_(twoPlayers),
      watch_([this](const PosicionAjedrez& p) { return NextStates(p, game_.tablero); },
             [](const PosicionAjedrez& p) { return BoardKey(p.tablero); }, true) {}

engine::Node* ChessKeys::Square(Pos pos) const {
    Ctrl_Casilla* casilla = game_.Casilla(pos);
    return casilla ? &casilla->GetNode() : nullptr;
}

std::vector<games::BoardPoint> ChessKeys::Points() {
    std::vector<games::BoardPoint> points;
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

void ChessKeys::Observe() {
    if (!game_.Iniciada()) return;
    if (!watch_.Started()) {
        watch_.Start({game_.tablero, 0, 1});
        return;
    }
    std::array<int, 65> now{};
    for (int k = 0; k < kLado * kLado; ++k)
        now[static_cast<std::size_t>(k)] = game_.ObtSituacionCasilla(k % kLado, k / kLado);
    now[64] = game_.turnoAct();
    if (now == seen_) return;
    seen_ = now;
    watch_.See(BoardKey(game_.tablero));
}

games::TypedMove ChessKeys::Read(std::string_view text) {
    if (game_.PromocionPendiente()) return {{}, "move_wait"};
    const ReadMovimiento read = ReadMoveText(text, game_.tablero);
    if (!read.mov) return {{}, read.error.starts_with("ambiguous") ? "move_ambiguous" : "move_illegal"};
    engine::Node* from = Square(read.mov->origen);
    engine::Node* to = Square(read.mov->destino);
    games::TypedMove move;
    move.gestures.push_back({[from] { return from; }, {}});
    move.gestures.push_back({[to] { return to; }, {}});
    if (read.mov->promocion) {
        int option = 0;
        for (int i = 0; i < 4; ++i) {
            if (kOpciones[i] == *read.mov->promocion) option = i;
        }
        engine::Node& chooser = chooser_;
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
    if (watch_.Current()) return FormatFen(*watch_.Current());
    return FormatFen({game_.tablero, 0, 1});
}

std::string ChessKeys::MatchText() {
    games::MatchHeader header;
    header.game = std::string(games::kGameChess);
    header.mode = twoPlayers_ ? games::MatchMode::two : games::MatchMode::cpu;
    header.level = twoPlayers_ ? 0 : ia_.nivelCPU;
    games::MatchRecord record = games::NewMatchRecord(header, false);
    for (const std::string& move : watch_.Moves()) record.AddMove(move);
    // The side to move without a legal move has lost, in check or not (the house rule).
    const auto& current = watch_.Current();
    if (current && MatchOver(current->tablero))
        games::SetResult(record, games::ResultOf(current->tablero.turnoAct == kJugador1 ? 2 : 1));
    return games::FormatMatchRecord(record);
}

}  // namespace chess
