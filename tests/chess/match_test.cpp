// The chess match through its scene, as people play it: selection and markers, the red cover,
// en passant, castling, promotion with the chooser and the trays, check, the end by having no
// legal move, the computer's turn, and leaving.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chess/chess_fixture.h"
#include "chess_engine/board.h"
#include "chess_engine/tile.h"
#include "support/result_checks.h"
#include "support/temp_folder.h"
#include "support/wait_checks.h"

namespace {

using chess::Ficha;
using chess::Pos;
using chess_test::Match;
using chess_test::Sorted;

constexpr const char* kStart =
    "rnbqkbnr\npppppppp\n........\n........\n........\n........\nPPPPPPPP\nRNBQKBNR\n";

std::vector<std::pair<Ficha, Pos>> Pieces(chess::Ctrl_GameAjedrez& g, int jugador) {
    std::vector<std::pair<Ficha, Pos>> out;
    for (const chess::Ctrl_FichaAjedrez* f : g.FichasJugador(jugador))
        out.push_back({f->Datos().ficha, f->Posicion()});
    return out;
}

TEST(ChessMatch, StartsWithThirtyTwoPiecesInCreationOrder) {
    Match m(tipoPartida::vsCpu);
    EXPECT_EQ(m.Board(), kStart);
    EXPECT_EQ(m.Game().turnoAct(), 1);
    EXPECT_TRUE(m.h.IsShown(chess::objetos::kDificultad));
    EXPECT_TRUE(m.h.Ads().bannerVisible);
    for (const int j : {1, 2}) {
        const int pawns = j == 1 ? 6 : 1;
        const int back = j == 1 ? 7 : 0;
        std::vector<std::pair<Ficha, Pos>> expected;
        for (int x = 0; x < 8; ++x) expected.push_back({Ficha::peon, {x, pawns}});
        for (const auto& [f, x] : std::vector<std::pair<Ficha, int>>{{Ficha::torre, 0},
                                                                     {Ficha::torre, 7},
                                                                     {Ficha::caballo, 1},
                                                                     {Ficha::caballo, 6},
                                                                     {Ficha::alfil, 2},
                                                                     {Ficha::alfil, 5},
                                                                     {Ficha::reina, 3},
                                                                     {Ficha::rey, 4}}) {
            expected.push_back({f, {x, back}});
        }
        EXPECT_EQ(Pieces(m.Game(), j), expected) << "player " << j;
    }
    // White is player 1; each tray shows the opponent's colour, as silhouettes.
    EXPECT_EQ(m.PieceAt({4, 7})->Datos().color, chess::Color::blanco);
    EXPECT_EQ(m.Slot(1, Ficha::reina).color, chess::Color::negro);
    EXPECT_EQ(m.Slot(2, Ficha::reina).color, chess::Color::blanco);
    EXPECT_FALSE(m.Shown(m.Slot(1, Ficha::peon).goCont));
    EXPECT_EQ(m.Slot(1, Ficha::peon).img->color, m.Game().lSpritesSiluetas[0].color);
}

TEST(ChessMatch, TapsSelectMarkAndMove) {
    Match m(tipoPartida::multiLocal);
    EXPECT_FALSE(m.h.IsShown(chess::objetos::kDificultad));
    // The opponent's piece and an empty square take nothing.
    ASSERT_TRUE(m.Tap({4, 1}));
    ASSERT_TRUE(m.Tap({4, 4}));
    EXPECT_TRUE(m.Marked().empty());
    EXPECT_EQ(m.Game().fichaSelect, nullptr);

    ASSERT_TRUE(m.Tap({4, 6}));
    EXPECT_EQ(m.Marked(), (std::vector<Pos>{{4, 4}, {4, 5}}));
    EXPECT_TRUE(m.Shown(m.Square({4, 6}).goSelect));
    // Tapping another own piece moves the selection and its markers.
    ASSERT_TRUE(m.Tap({6, 7}));
    EXPECT_EQ(m.Marked(), (std::vector<Pos>{{5, 5}, {7, 5}}));
    EXPECT_FALSE(m.Shown(m.Square({4, 6}).goSelect));

    m.Play({4, 6}, {4, 4});
    EXPECT_TRUE(m.Marked().empty());
    EXPECT_EQ(m.Game().turnoAct(), 2);
    EXPECT_TRUE(m.Shown(m.Square({4, 6}).goUltimoMov));
    EXPECT_TRUE(m.Shown(m.Square({4, 4}).goUltimoMov));
    EXPECT_EQ(m.Square({4, 4}).ficha, m.PieceAt({4, 4}));
    EXPECT_EQ(m.Square({4, 6}).ficha, nullptr);
    // The piece's picture stands on its square.
    EXPECT_EQ(m.PieceAt({4, 4})->GetNode().WorldPosition().y, m.Square({4, 4}).GetNode().WorldPosition().y);
    // The badges follow the turn.
    EXPECT_TRUE(m.Shown(&m.Game().imgTurnoP2flecha->GetNode()));
    EXPECT_FALSE(m.Shown(&m.Game().imgTurnoP1flecha->GetNode()));

    // White's pieces no longer answer; black's do.
    ASSERT_TRUE(m.Tap({3, 6}));
    EXPECT_TRUE(m.Marked().empty());
    m.Play({3, 1}, {3, 3});
    // A capture: the capture marker shows on the rival piece, and the piece goes to the tray.
    ASSERT_TRUE(m.Tap({4, 4}));
    EXPECT_TRUE(m.Shown(m.Square({3, 3}).goComer));
    EXPECT_FALSE(m.Shown(m.Square({4, 3}).goComer));
    m.Play({4, 4}, {3, 3});
    EXPECT_EQ(m.Slot(1, Ficha::peon).cont, 1);
    EXPECT_EQ(m.Slot(1, Ficha::peon).txtCont->text, "1");
    EXPECT_TRUE(m.Shown(m.Slot(1, Ficha::peon).goCont));
    EXPECT_EQ(m.Slot(1, Ficha::peon).img->picture, "chess_pawn_dark");
    EXPECT_EQ(m.Slot(1, Ficha::peon).img->color, engine::Color::White());
    EXPECT_EQ(static_cast<int>(m.Game().FichasJugador(2).size()), 15);
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
}

TEST(ChessMatch, APieceWithoutMovesShowsARedSquare) {
    Match m(tipoPartida::multiLocal);
    ASSERT_TRUE(m.Tap({0, 7}));
    EXPECT_TRUE(m.RedCover({0, 7}));
    EXPECT_TRUE(m.Marked().empty());
    ASSERT_TRUE(m.Tap({1, 7}));
    EXPECT_FALSE(m.RedCover({0, 7}));
    EXPECT_FALSE(m.RedCover({1, 7}));
    EXPECT_EQ(m.Marked(), (std::vector<Pos>{{0, 5}, {2, 5}}));
}

TEST(ChessMatch, EnPassantIsThereForOneReplyOnly) {
    // After d7-d5 beside the e5 pawn, e5xd6 takes the d5 pawn, not a piece on d6.
    Match m(tipoPartida::multiLocal);
    m.Play({4, 6}, {4, 4});
    m.Play({0, 1}, {0, 2});
    m.Play({4, 4}, {4, 3});
    m.Play({3, 1}, {3, 3});
    ASSERT_TRUE(m.Tap({4, 3}));
    EXPECT_EQ(m.Marked(), (std::vector<Pos>{{3, 2}, {4, 2}}));
    // The en passant square holds no piece, so it has no capture marker.
    EXPECT_FALSE(m.Shown(m.Square({3, 2}).goComer));
    m.Play({4, 3}, {3, 2});
    EXPECT_EQ(m.PieceAt({3, 3}), nullptr);
    EXPECT_EQ(m.PieceAt({3, 2})->Datos().ficha, Ficha::peon);
    EXPECT_EQ(m.Slot(1, Ficha::peon).cont, 1);

    // The same chance not taken at once is gone.
    Match n(tipoPartida::multiLocal);
    n.Play({4, 6}, {4, 4});
    n.Play({0, 1}, {0, 2});
    n.Play({4, 4}, {4, 3});
    n.Play({3, 1}, {3, 3});
    n.Play({7, 6}, {7, 5});
    n.Play({0, 2}, {0, 3});
    ASSERT_TRUE(n.Tap({4, 3}));
    EXPECT_EQ(n.Marked(), (std::vector<Pos>{{4, 2}}));
}

TEST(ChessMatch, EnPassantThatUncoversTheKingIsRefused) {
    // Both pawns leave row 3 in the capture, opening the h5 rook's line to the a5 king.
    Match m(tipoPartida::multiLocal);
    m.Load("7k/8/8/KPp4r/8/8/8/8 w - c6");
    ASSERT_TRUE(m.Tap({1, 3}));
    EXPECT_EQ(m.Marked(), (std::vector<Pos>{{1, 2}}));
}

TEST(ChessMatch, CastlingMovesKingAndRookOnBothSides) {
    struct Case {
        Pos king;
        Pos rookFrom;
        Pos rookTo;
    };
    for (const Case c : {Case{{6, 7}, {7, 7}, {5, 7}}, Case{{2, 7}, {0, 7}, {3, 7}}}) {
        Match m(tipoPartida::multiLocal);
        m.Load("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
        chess::Ctrl_FichaAjedrez* rook = m.PieceAt(c.rookFrom);
        m.Play({4, 7}, c.king);
        EXPECT_EQ(m.PieceAt(c.king)->Datos().ficha, Ficha::rey);
        EXPECT_EQ(m.PieceAt(c.rookTo), rook);
        EXPECT_EQ(rook->GetNode().WorldPosition().x, m.Square(c.rookTo).GetNode().WorldPosition().x);
        EXPECT_EQ(m.Game().ConsistencyProblem(), "");
        // Black castles the same way at the top.
        m.Play({4, 0}, {c.king.x, 0});
        EXPECT_EQ(m.PieceAt({c.rookTo.x, 0})->Datos().ficha, Ficha::torre);
    }
}

TEST(ChessMatch, AKingOrRookThatMovedAndCameBackNoLongerCastles) {
    Match m(tipoPartida::multiLocal);
    m.Load("r3k2r/p7/8/8/8/8/P7/R3K2R w KQkq -");
    m.Play({7, 7}, {7, 6});
    m.Play({0, 1}, {0, 2});
    m.Play({7, 6}, {7, 7});
    m.Play({0, 2}, {0, 3});
    ASSERT_TRUE(m.Tap({4, 7}));
    std::vector<Pos> marks = m.Marked();
    EXPECT_EQ(std::find(marks.begin(), marks.end(), Pos{6, 7}), marks.end());
    EXPECT_NE(std::find(marks.begin(), marks.end(), Pos{2, 7}), marks.end());

    m.Play({4, 7}, {4, 6});
    m.Play({4, 0}, {4, 1});
    m.Play({4, 6}, {4, 7});
    m.Play({4, 1}, {4, 0});
    ASSERT_TRUE(m.Tap({4, 7}));
    marks = m.Marked();
    EXPECT_EQ(std::find(marks.begin(), marks.end(), Pos{2, 7}), marks.end());
}

TEST(ChessMatch, PromotionByCaptureFillsTheTrayThenWaitsForTheChooser) {
    Match m(tipoPartida::multiLocal);
    m.Load("1n5k/P7/8/8/8/8/7K/1r6 w - -");
    chess::Ctrl_FichaAjedrez* pawn = m.PieceAt({0, 1});
    m.Play({0, 1}, {1, 0});
    // The knight is in the tray before anything is chosen; the turn waits.
    EXPECT_EQ(m.Slot(1, Ficha::caballo).cont, 1);
    EXPECT_TRUE(m.ChooserShown());
    EXPECT_EQ(m.Game().turnoAct(), 1);
    EXPECT_TRUE(m.Shown(m.Game().pPromocion->lImgsSeleccionado[3]));
    EXPECT_EQ(m.Game().pPromocion->lImgsOpciones[3]->picture, "chess_queen_light");
    // The chooser covers the board: a tap there reaches no square.
    ASSERT_TRUE(m.Tap({7, 7}));
    EXPECT_EQ(m.Game().fichaSelect, pawn);
    // Confirming untouched gives a queen; a second confirm does nothing more.
    ASSERT_TRUE(m.h.Tap(chess::objetos::kPromocionOk));
    EXPECT_FALSE(m.ChooserShown());
    EXPECT_EQ(pawn->Datos().ficha, Ficha::reina);
    EXPECT_EQ(pawn->img->picture, "chess_queen_light");
    EXPECT_FALSE(pawn->Datos().sinMover);
    EXPECT_EQ(m.Game().turnoAct(), 2);
    m.Game().PromocionarPeon(Ficha::torre);
    EXPECT_EQ(pawn->Datos().ficha, Ficha::reina);
    EXPECT_EQ(m.Game().turnoAct(), 2);

    // Taken, the promoted piece counts as a queen.
    m.Play({1, 7}, {1, 0});
    EXPECT_EQ(m.Slot(2, Ficha::reina).cont, 1);
    EXPECT_EQ(m.Slot(2, Ficha::peon).cont, 0);
    EXPECT_EQ(m.Slot(2, Ficha::reina).img->picture, "chess_queen_light");
}

TEST(ChessMatch, TheChooserGivesThePickedPiece) {
    const std::pair<int, Ficha> cases[] = {
        {0, Ficha::torre}, {1, Ficha::caballo}, {2, Ficha::alfil}, {3, Ficha::reina}};
    for (const auto& [option, ficha] : cases) {
        Match m(tipoPartida::multiLocal);
        m.Load("7k/P7/8/8/8/8/8/7K w - -");
        m.Play({0, 1}, {0, 0});
        ASSERT_TRUE(m.h.Tap(chess::objetos::kOpcionPrefijo + std::to_string(option)));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(m.Shown(m.Game().pPromocion->lImgsSeleccionado[i]), i == option);
        ASSERT_TRUE(m.h.Tap(chess::objetos::kPromocionOk));
        EXPECT_EQ(m.PieceAt({0, 0})->Datos().ficha, ficha) << option;
    }
}

TEST(ChessMatch, CheckIsShownForThePlayerToMoveOnly) {
    Match m(tipoPartida::multiLocal);
    m.Load("4k3/8/8/8/8/8/8/R3K3 w - -");
    EXPECT_FALSE(m.CheckLabel());
    m.Play({0, 7}, {0, 0});
    EXPECT_TRUE(m.CheckLabel());
    EXPECT_EQ(m.Game().txtJauqe->text, "Check!");
    // The label stands beside the badge of the player in check: player 2's at the top.
    const engine::Rect top = m.h.App().FindObject("Ajedrez/P2")->WorldRect();
    EXPECT_NEAR(m.Game().txtJauqe->GetNode().WorldRect().y, top.y, top.h);
    EXPECT_TRUE(m.CheckMarker(2));
    EXPECT_FALSE(m.CheckMarker(1));
    // In check, only the moves that answer it are marked.
    ASSERT_TRUE(m.Tap({4, 0}));
    EXPECT_EQ(m.Marked(), (std::vector<Pos>{{3, 1}, {4, 1}, {5, 1}}));
    m.Play({4, 0}, {4, 1});
    EXPECT_FALSE(m.CheckLabel());
    EXPECT_FALSE(m.CheckMarker(2));
    // Player 1 in check: the label moves beside the bottom badge.
    m.Load("4k3/8/8/8/8/8/r7/4K3 b - -");
    m.Play({0, 6}, {0, 7});
    ASSERT_TRUE(m.CheckLabel());
    const engine::Rect bottom = m.h.App().FindObject("Ajedrez/P1")->WorldRect();
    EXPECT_NEAR(m.Game().txtJauqe->GetNode().WorldRect().y, bottom.y, bottom.h);
}

TEST(ChessMatch, NoLegalMoveLosesEvenWithoutCheck) {
    struct Case {
        const char* name;
        const char* fen;
        Pos from;
        Pos to;
        const char* reason;
        bool checkLabel;
    };
    const Case cases[] = {
        {"stalemate", "k7/8/8/1Q6/8/8/8/7K w - -", {1, 3}, {1, 2}, "No legal move", false},
        {"checkmate", "k7/8/1K6/8/8/8/7Q/8 w - -", {7, 6}, {7, 0}, "Checkmate", true},
    };
    for (const Case& c : cases) {
        Match m(tipoPartida::vsCpu);
        ASSERT_TRUE(m.ChooseLevel(1));
        m.Load(c.fen);
        m.Play(c.from, c.to);
        EXPECT_TRUE(m.Game().Terminada()) << c.name;
        // At a mate the check label says so until the result covers it.
        EXPECT_EQ(m.CheckLabel(), c.checkLabel) << c.name;
        if (c.checkLabel) {
            EXPECT_EQ(m.Game().txtJauqe->text, "Checkmate!");
        }
        m.h.Advance(1.9);
        EXPECT_FALSE(m.ResultShown()) << c.name;
        m.h.Advance(0.2);
        ASSERT_TRUE(m.ResultShown()) << c.name;
        EXPECT_EQ(m.Game().pFin->txtResultado->text, "You won!") << c.name;
        EXPECT_EQ(m.Game().pFin->txtMotivo->text, c.reason) << c.name;
        EXPECT_TRUE(m.Shown(m.Game().pFin->fichaWinBlancas));
        EXPECT_FALSE(m.Shown(m.Game().pFin->fichaWinNegras));
        // The computer's task found nothing to play.
        EXPECT_EQ(m.PieceAt({0, 0})->Datos().ficha, Ficha::rey) << c.name;
        EXPECT_EQ(m.h.Preferences().GetInt("cpu_ajedrez", 0), 3) << c.name;
    }
}

// A search answer for tests: the move between two squares of the engine board.
chess_engine::Move EngineMove(Pos from, Pos to) {
    chess_engine::Board& b = chess_engine::Board::Instance();
    chess_engine::Move move;
    move.firstPosition = b.GetTileFromBoard({static_cast<float>(from.x), static_cast<float>(from.y)});
    move.secondPosition = b.GetTileFromBoard({static_cast<float>(to.x), static_cast<float>(to.y)});
    move.pieceMoved = move.firstPosition->CurrentPiece();
    return move;
}

TEST(ChessMatch, TheComputerAnswersTwoSecondsLaterAndIgnoresTapsMeanwhile) {
    Match m(tipoPartida::vsCpu);
    ASSERT_TRUE(m.ChooseLevel(3));
    EXPECT_EQ(m.Ia().nivelCPU, 3);
    ASSERT_TRUE(m.Tap({4, 6}));
    ASSERT_TRUE(m.Tap({4, 4}));  // the tap's frame moves the pawn and starts the wait
    const double moved = m.h.App().AppTime();
    EXPECT_TRUE(m.Game().CpuPensando());
    // The search starts when the turn passes, in the background, with its depth drawn and logged.
    EXPECT_TRUE(m.Ia().BusquedaPendiente());
    EXPECT_TRUE(m.h.Log().Contains("maxDepth----> 4"));
    // Black's pieces take no taps on the computer's turn.
    ASSERT_TRUE(m.Tap({4, 1}));
    EXPECT_TRUE(m.Marked().empty());
    const std::string before = m.Board();
    testsupport::ExpectTheWaitEndsOnItsFrame(m, moved, 2.0, [&] { return m.Board() != before; });
    EXPECT_FALSE(m.Ia().BusquedaPendiente());
    EXPECT_EQ(m.Game().turnoAct(), 1);
    EXPECT_TRUE(m.h.Log().Contains("----CalcularMovIA_externa---- FIN"));
    EXPECT_FALSE(m.h.Log().Contains("random legal move"));
    EXPECT_EQ(m.Game().ConsistencyProblem(), "");
}

TEST(ChessMatch, TheComputersMateLosesTheMatchForThePlayer) {
    Match m(tipoPartida::vsCpu);
    ASSERT_TRUE(m.ChooseLevel(3));
    m.Load("1r5k/8/8/8/8/8/P4PPP/6K1 w - -");
    m.Ia().buscar = [](int, engine::RandomSource&) { return EngineMove({1, 0}, {1, 7}); };
    m.Play({0, 6}, {0, 5});
    m.h.Advance(2.1);
    EXPECT_TRUE(m.Game().Terminada());
    EXPECT_TRUE(m.CheckLabel());
    m.h.Advance(2.1);
    ASSERT_TRUE(m.ResultShown());
    const app::Ctrl_FinAjedrez& fin = *m.Game().pFin;
    EXPECT_EQ(fin.txtResultado->text, "You lost");
    EXPECT_EQ(fin.txtMotivo->text, "Checkmate");
    EXPECT_TRUE(m.Shown(fin.coronaLose));
    EXPECT_FALSE(m.Shown(fin.coronaWin));
    EXPECT_TRUE(m.Shown(fin.fichaWinNegras));
    EXPECT_FALSE(m.Shown(fin.fichaWinBlancas));
    EXPECT_EQ(m.h.Preferences().GetInt("cpu_ajedrez", 0), 1);
    testsupport::ExpectTheResultShows(m, fin, juegos::ajedrez, 2);
}

TEST(ChessMatch, AMateByThePersonOrByPlayer2InATwoPlayerMatchIsAWinnersPanel) {
    struct Case {
        tipoPartida tipo;
        const char* fen;
        Pos from, to;  // the mating move: a rook along the back row
        int winner;
    };
    const Case cases[] = {
        {tipoPartida::vsCpu, "6k1/5ppp/8/8/8/8/8/R5K1 w - -", {0, 7}, {0, 0}, 1},
        {tipoPartida::multiLocal, "r5k1/8/8/8/8/8/5PPP/6K1 b - -", {0, 0}, {0, 7}, 2},
    };
    for (const Case& c : cases) {
        Match m(c.tipo);
        if (c.tipo == tipoPartida::vsCpu) {
            ASSERT_TRUE(m.ChooseLevel(3));
        }
        m.Load(c.fen);
        m.Play(c.from, c.to);
        m.h.Advance(4.5);
        ASSERT_TRUE(m.Game().Terminada());
        testsupport::ExpectTheResultShows(m, *m.Game().pFin, juegos::ajedrez, c.winner);
    }
}

TEST(ChessMatch, TheComputersPawnBecomesAQueenAtOnce) {
    Match m(tipoPartida::vsCpu);
    ASSERT_TRUE(m.ChooseLevel(2));
    m.Load("7k/8/8/8/8/8/p7/4K3 w - -");
    m.Ia().buscar = [](int, engine::RandomSource&) { return EngineMove({0, 6}, {0, 7}); };
    m.Play({4, 7}, {4, 6});
    m.h.Advance(2.1);
    EXPECT_FALSE(m.ChooserShown());
    EXPECT_EQ(m.PieceAt({0, 7})->Datos().ficha, Ficha::reina);
    EXPECT_EQ(m.PieceAt({0, 7})->img->picture, "chess_queen_dark");
    EXPECT_EQ(m.Game().turnoAct(), 1);
}

TEST(ChessMatch, SoundsAndThePacedAdvertFollowTheMoves) {
    Match m(tipoPartida::multiLocal);
    const auto playing = [&m](const engine::ClipRef& clip) {
        int n = 0;
        for (auto* source : m.Audio().FxSources()) n += source->Clip() == clip && source->IsPlaying();
        return n;
    };
    EXPECT_TRUE(m.Gm().asMusica);
    // The chess advert waits its gap from the last one; it is asked for after player 1's moves only.
    m.Gm().frecuenciaIntersticialAjedrez = 1.0f;
    m.h.Advance(1.1);
    m.Play({4, 6}, {4, 4});
    EXPECT_EQ(m.h.Ads().interstitialsShown, 1);
    EXPECT_EQ(playing(m.Audio().audioMover), 1);
    m.h.Advance(1.1);
    m.Play({3, 1}, {3, 3});
    EXPECT_EQ(m.h.Ads().interstitialsShown, 1);
    m.Play({4, 4}, {3, 3});
    EXPECT_EQ(m.h.Ads().interstitialsShown, 2);
    EXPECT_EQ(playing(m.Audio().audioComer), 1);
    // A check sounds the point clip.
    m.Play({3, 0}, {3, 3});
    m.Play({5, 7}, {1, 3});
    EXPECT_TRUE(m.CheckLabel());
    EXPECT_EQ(playing(m.Audio().audioPunto), 1);
}

TEST(ChessMatch, RestartAndHomeAskBeforeThrowingARunningMatchAway) {
    Match m(tipoPartida::multiLocal);
    m.Play({4, 6}, {4, 4});
    const std::string question = std::string(chess::objetos::kJuego) + "/Confirmar";
    const std::string afterMove = m.Board();
    ASSERT_TRUE(m.h.Tap(chess::objetos::kRestart));
    ASSERT_TRUE(m.h.IsShown(question));
    EXPECT_EQ(m.h.TextOf(question + "/Card/Pregunta"), "Restart this match?");
    // "Keep playing" closes the question and the match goes on as it was.
    ASSERT_TRUE(m.h.Tap(question + "/Card/No"));
    EXPECT_FALSE(m.h.IsShown(question));
    EXPECT_EQ(m.Board(), afterMove);
    ASSERT_TRUE(m.Tap({3, 1})) << "the board takes taps again";

    ASSERT_TRUE(m.h.Tap(chess::objetos::kRestart));
    ASSERT_TRUE(m.h.Tap(question + "/Card/Si"));
    m.h.Frame();
    EXPECT_EQ(m.Board(), kStart);

    // A two-player match runs from its start, so home asks too.
    ASSERT_TRUE(m.h.Tap(chess::objetos::kHome));
    EXPECT_EQ(m.h.TextOf(question + "/Card/Pregunta"), "Leave this match?");
    ASSERT_TRUE(m.h.Tap(question + "/Card/Si"));
    m.h.Frame();
    EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMenu);
    EXPECT_FALSE(m.h.Ads().bannerVisible);
}

TEST(ChessMatch, AMatchSavedForContinueIsLeftWithoutAQuestionButRestartStillAsks) {
    testsupport::TempFolder folder;
    headless::HarnessOptions options;
    options.data = {folder.Path(), true};
    Match m(tipoPartida::multiLocal, options);
    const std::string question = std::string(chess::objetos::kJuego) + "/Confirmar";
    // Before its first move nothing is saved, so home asks.
    ASSERT_TRUE(m.h.Tap(chess::objetos::kHome));
    ASSERT_TRUE(m.h.IsShown(question));
    ASSERT_TRUE(m.h.Tap(question + "/Card/No"));

    m.Play({4, 6}, {4, 4});
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "saved-chess.pgn"));
    // Restart would give the saved match up: it still asks.
    ASSERT_TRUE(m.h.Tap(chess::objetos::kRestart));
    EXPECT_TRUE(m.h.IsShown(question));
    ASSERT_TRUE(m.h.Tap(question + "/Card/No"));
    ASSERT_TRUE(m.h.Tap(chess::objetos::kHome));
    m.h.Frame();
    EXPECT_EQ(m.h.App().CurrentSceneName(), app::kSceneMenu);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "saved-chess.pgn")) << "kept for Continue";
}

}  // namespace
