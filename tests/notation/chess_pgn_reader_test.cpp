// Chess matches written by the saved-match writer are read by a standard PGN reader (pgn-extract,
// a Debian package) as legal games ending on the same position. Skipped when the reader is not
// installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "games/chess/notation.h"

namespace {

constexpr const char* kReader = "/usr/games/pgn-extract";

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The house rule lets the king castle out of check or across an attacked square; standard chess
// does not, so the games for the reader leave those castlings out.
bool StandardChess(const chess::TableroAjedrez& t, const chess::MovimientoAjedrez& m,
                   const std::vector<chess::MovimientoAjedrez>& legal) {
    if (t.P(m.ficha).ficha != chess::Ficha::rey || std::abs(m.destino.x - m.origen.x) < 2) return true;
    if (t.ComprobarJaqueRey(t.turnoAct)) return false;
    const chess::Pos paso{m.destino.x > m.origen.x ? m.origen.x + 1 : m.origen.x - 1, m.origen.y};
    for (const chess::MovimientoAjedrez& o : legal) {
        if (o.ficha == m.ficha && o.destino == paso) return true;
    }
    return false;
}

TEST(ChessPgnReader, ExportedMatchesAreLegalGamesWithTheSameEnd) {
    if (!std::filesystem::exists(kReader))
        GTEST_SKIP() << kReader << " is not installed (apt-get install pgn-extract)";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "boardgames-pgn-reader-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::mt19937 random(1225);
    std::string pgn;
    std::vector<std::string> ends;
    for (int game = 0; game < 12; ++game) {
        std::string error;
        chess::PosicionAjedrez pos = *chess::ReadFen(chess::kFenInicial, error);
        games::MatchRecord record =
            games::NewMatchRecord({.game = "chess", .mode = games::MatchMode::cpu, .level = 2}, false);
        for (int ply = 0; ply < 160; ++ply) {
            std::vector<chess::MovimientoAjedrez> legal = chess::LegalMovimientos(pos.tablero);
            const std::vector<chess::MovimientoAjedrez> all = legal;
            std::erase_if(legal, [&](const chess::MovimientoAjedrez& m) {
                return !StandardChess(pos.tablero, m, all);
            });
            if (legal.empty()) break;
            const auto& m = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
            record.AddMove(chess::San(pos.tablero, m));
            chess::Play(pos, m);
        }
        // A mate carries its result; the house rule's loss without check stays unfinished for the
        // reader, for which it is a draw.
        if (!record.moves.empty() && record.moves.back().text.back() == '#')
            games::SetResult(record, pos.tablero.turnoAct == chess::kJugador2 ? games::kResultPlayer1
                                                                              : games::kResultPlayer2);
        pgn += games::FormatMatchRecord(record) + "\n";
        ends.push_back(chess::FormatFen(pos));
    }
    std::ofstream(folder / "export.pgn", std::ios::binary) << pgn;
    const std::string command = std::string(kReader) + " -s -F -o " + (folder / "read.pgn").string() + " " +
                                (folder / "export.pgn").string() + " 2> " + (folder / "errors.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << Read(folder / "errors.txt");
    EXPECT_EQ(Read(folder / "errors.txt"), "") << "the reader found a problem";
    // The reader appends each game's final position as a FEN comment.
    const std::string read = Read(folder / "read.pgn");
    std::vector<std::string> readEnds;
    for (std::size_t at = read.find("{ \""); at != std::string::npos; at = read.find("{ \"", at + 1)) {
        const std::size_t end = read.find('"', at + 3);
        readEnds.push_back(read.substr(at + 3, end - at - 3));
    }
    EXPECT_EQ(readEnds, ends);
    std::filesystem::remove_all(folder);
}

}  // namespace
