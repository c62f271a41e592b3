#pragma once

// The chess scene on the headless harness, started the way the menu starts it: a game manager
// first, then the match type, then "Scenes/Ajedrez".
//
//   chess_test::Match m(tipoPartida::multiLocal);
//   m.Play({4, 6}, {4, 4});          // taps the piece, then the square
//   m.Load("4k3/8/8/8/8/8/8/4K2R w K -");

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/end_of_match_panel.h"
#include "engine/node.h"
#include "games/chess/ctrl_casilla.h"
#include "games/chess/ctrl_ficha_ajedrez.h"
#include "games/chess/ctrl_ficha_comida.h"
#include "games/chess/ctrl_game_ajedrez.h"
#include "games/chess/ctrl_peon_promocion.h"
#include "games/chess/fen.h"
#include "games/chess/ia_ajedrez.h"
#include "games/chess/scene.h"
#include "platform/headless/harness.h"
#include "support/scene_match.h"

namespace chess_test {

using chess::Pos;

inline std::vector<Pos> Sorted(std::vector<Pos> v) {
    std::sort(v.begin(), v.end(), [](Pos a, Pos b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return v;
}

inline chess::TableroAjedrez FromFen(const std::string& fen) {
    std::string error;
    auto t = chess::ParseFen(fen, error);
    EXPECT_TRUE(t.has_value()) << fen << ": " << error;
    return t ? *t : chess::TableroAjedrez{};
}

class Match : public testsupport::SceneMatch {
  public:
    // Chess draws nothing at its start: player 1 begins.
    explicit Match(tipoPartida tipo, headless::HarnessOptions options = {})
        : SceneMatch(tipo, juegos::ajedrez, app::kSceneAjedrez, std::nullopt, std::move(options)) {}
    chess::Ctrl_GameAjedrez& Game() {
        return *h.Get(chess::objetos::kJuego).GetComponent<chess::Ctrl_GameAjedrez>();
    }
    chess::IA_Ajedrez& Ia() { return *h.Get(chess::objetos::kJuego).GetComponent<chess::IA_Ajedrez>(); }
    chess::Ctrl_Casilla& Square(Pos p) { return *Game().Casilla(p); }
    chess::Ctrl_FichaAjedrez* PieceAt(Pos p) { return Game().FichaEn(p.x, p.y); }

    bool ChooseLevel(int level) { return h.Tap(chess::objetos::kNivelPrefijo + std::to_string(level)); }
    // Taps a square on screen, as a finger would (over a piece, the tap reaches the square under it).
    bool Tap(Pos p) { return h.Tap(Square(p).GetNode()); }
    // Taps the piece on `from`, then the square `to`.
    void Play(Pos from, Pos to) {
        ASSERT_TRUE(Tap(from)) << chess::TextoPos(from);
        ASSERT_TRUE(Square(to).casillaMovPosible)
            << chess::TextoPos(from) << " to " << chess::TextoPos(to) << " is not marked";
        ASSERT_TRUE(Tap(to));
        h.Frame();
    }
    // Replaces the position on the board (the turn and en passant square with it).
    void Load(const std::string& fen) { Game().CargarPosicion(FromFen(fen)); }

    std::string Board() { return chess::FormatTablero(Game().tablero); }
    // The squares whose possible-move marker is shown, reading order; each marker agrees with its flag.
    std::vector<Pos> Marked() {
        std::vector<Pos> marks;
        for (int y = 0; y < chess::kTam; ++y) {
            for (int x = 0; x < chess::kTam; ++x) {
                chess::Ctrl_Casilla& c = Square({x, y});
                EXPECT_EQ(c.casillaMovPosible, c.imgCasillaPosible->GetNode().ActiveSelf()) << x << "," << y;
                if (c.casillaMovPosible) marks.push_back({x, y});
            }
        }
        return marks;
    }
    bool Shown(engine::Node* node) { return node && node->ActiveInHierarchy(); }
    bool RedCover(Pos p) { return Square(p).imgCubrir->GetNode().ActiveSelf(); }
    bool CheckLabel() { return h.IsShown(chess::objetos::kJaque); }
    bool CheckMarker(int jugador) {
        chess::Ctrl_FichaAjedrez* rey = jugador == 1 ? Game().ReyP1() : Game().ReyP2();
        return rey && rey->imgJaque->GetNode().ActiveSelf();
    }
    // A tray slot: tray 1 holds what player 1 took.
    chess::Ctrl_FichaComida& Slot(int tray, chess::Ficha f) {
        return *(tray == 1 ? Game().lFichasComidasP1 : Game().lFichasComidasP2)[static_cast<std::size_t>(f)];
    }
    bool ChooserShown() { return h.IsShown(chess::objetos::kPromocion); }
    bool ResultShown() { return h.IsShown(chess::objetos::kFin); }
};

}  // namespace chess_test
