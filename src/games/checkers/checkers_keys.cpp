#include "games/checkers/checkers_keys.h"

#include <cstdlib>

#include "games/checkers/ctrl_casilla_damas.h"
#include "games/checkers/ctrl_game_damas.h"
#include "games/checkers/ctrl_ia_damas.h"
#include "games/common/match_header.h"
#include "games/common/match_record.h"
#include "games/common/match_result.h"

namespace checkers {

CheckersKeys::CheckersKeys(Ctrl_GameDamas& game, bool twoPlayers) : game_(game), twoPlayers_(twoPlayers) {
    game_.alMover = [this](const Ctrl_CasillaDamas& desde, const Ctrl_CasillaDamas& hasta) {
        const Casilla from{desde.posX, desde.posY};
        const Casilla to{hasta.posX, hasta.posY};
        const bool captura = std::abs(desde.posX - hasta.posX) >= 2;
        // A jump from where the last one landed, while the chain goes on, is the same turn.
        if (game_.seguirComiendo && !turns_.empty() && turns_.back().camino.back() == from) {
            turns_.back().camino.push_back(to);
        } else {
            turns_.push_back({{from, to}, captura});
        }
    };
}

engine::Node* CheckersKeys::Square(Casilla c) const {
    Ctrl_CasillaDamas* casilla =
        game_.mCasillas[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)];
    return casilla ? &casilla->GetNode() : nullptr;
}

std::vector<games::BoardPoint> CheckersKeys::Points() {
    std::vector<games::BoardPoint> points;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) points.push_back({x, y, Square({x, y})});
    }
    return points;
}

bool CheckersKeys::ReadyForGesture() {
    return game_.Iniciada() && !game_.terminado && game_.TurnoHumano() && !game_.EnPausa() &&
           !game_.CpuPensando();
}

void CheckersKeys::Observe() {
    if (started_ || !game_.Iniciada()) return;
    started_ = true;
    firstPlayer_ = game_.turnoAct;
}

games::TypedMove CheckersKeys::Read(std::string_view text) {
    // A chain under way goes on with taps on its landings.
    if (game_.seguirComiendo) return {{}, "move_wait"};
    const ReadTurno read = ReadTurnText(text, game_);
    if (!read.turno) return {{}, read.error.starts_with("ambiguous") ? "move_ambiguous" : "move_illegal"};
    games::TypedMove move;
    for (const Casilla c : read.turno->camino) {
        engine::Node* square = Square(c);
        move.gestures.push_back({[square] { return square; }, {}});
    }
    return move;
}

std::string CheckersKeys::PositionText() {
    return checkers::PositionText(game_.ObtTablero(), game_.turnoAct);
}

std::string CheckersKeys::MatchText() {
    games::MatchHeader header;
    header.game = std::string(games::kGameCheckers);
    header.mode = twoPlayers_ ? games::MatchMode::two : games::MatchMode::cpu;
    header.level = twoPlayers_ || !game_.iaDamas ? 0 : game_.iaDamas->nivelIA;
    header.firstPlayer = firstPlayer_;
    games::MatchRecord record = games::NewMatchRecord(header, true);
    for (const TurnoDamas& turn : turns_) record.AddMove(TurnText(turn));
    // The match ends when the player to move has no move left: the last turn's player won.
    if (game_.terminado && !turns_.empty()) {
        const Casilla last = turns_.back().camino.back();
        const Board board = game_.ObtTablero();
        games::SetResult(
            record, games::ResultOf(
                        board[static_cast<std::size_t>(last.x)][static_cast<std::size_t>(last.y)].player));
    }
    return games::FormatMatchRecord(record);
}

}  // namespace checkers
