#pragma once

// The fixed suite of the benchmark and of the search signature: the start, open and closed
// middlegames, positions full of captures (two of them from self-play, with searches of half a
// million and a million AB calls) and endgames. Row y = 0 (BLACK's home side) first;
// standard letters only, so the tool's parser reads them.

#include <array>
#include <string_view>

namespace chess_engine::testing {

struct SuitePosition {
    std::string_view name;
    std::array<std::string_view, 8> rows;
    bool heavy;  // a full middlegame: the positions the speed aim is about
};

inline constexpr std::array<SuitePosition, 16> kSuite = {{
    {"start",
     {"rnbqkbnr", "pppppppp", "........", "........", "........", "........", "PPPPPPPP", "RNBQKBNR"},
     true},
    {"open_italian",
     {"r.bqk.nr", "pppp.ppp", "..n.....", "..b.p...", "..B.P...", ".....N..", "PPPP.PPP", "RNBQK..R"},
     true},
    {"open_sicilian",
     {"r.bqkb.r", "pp..pppp", "..np.n..", "........", "...NP...", "..N.....", "PPP..PPP", "R.BQKB.R"},
     true},
    {"open_heavy",
     {"r..q.rk.", ".p..bppp", "p.n.bn..", "....p...", "....P...", ".NN.BB..", "PPPQ.PPP", "R....RK."},
     true},
    {"closed_french",
     {"r.bq.rk.", "pp.nbppp", "..n.p...", "..ppP...", "...P.P..", "..PB.N..", "PP....PP", "RNBQ.RK."},
     true},
    {"closed_chain",
     {"r..q.rk.", "pp.nbppp", "..p.p...", "...pP...", "...P....", "..PB.N..", "PP...PPP", "R..Q.RK."},
     true},
    {"captures_centre",
     {"r...k..r", "ppp..ppp", "..n.bq..", "...pN...", "..bP.B..", "..N..Q..", "PPP..PPP", "R...K..R"},
     true},
    {"captures_kiwi",
     {"r...k..r", "p.ppqpb.", "bn..pnp.", "...PN...", ".p..P...", "..N..Q.p", "PPPBBPPP", "R...K..R"},
     true},
    {"captures_lines",
     {"..rq.rk.", "pb..bppp", ".p..pn..", "..pP....", "..P.N...", ".P...NP.", "PB..QPBP", "..RR..K."},
     true},
    {"captures_hanging",
     {"r.b.k.nr", "pp.n.ppp", "..p.q...", "..bpP.B.", ".QP.n...", "..N..N..", "PP...PPP", "R...KB.R"},
     true},
    {"selfplay_king_hunt",
     {"r...kbn.", "ppp.p.p.", "..n.bpr.", ".......P", "P.......", "RP.p....", "..P.P.R.", "..BQKq.."},
     true},
    {"selfplay_knight_raid",
     {"r..qkb.r", "pbp...pp", ".p.ppn..", "........", "..PP..P.", ".PN....n", "P...PP.P", "R...KBR."},
     true},
    {"end_rooks",
     {"........", ".....k..", "........", "...r....", "........", "..R.....", "....K...", "........"},
     false},
    {"end_pawns",
     {"........", "pp...k..", "..p.....", "........", "...P....", ".....K..", "PP......", "........"},
     false},
    {"end_queens",
     {"......k.", ".....ppp", "........", "........", "........", "........", "q....PPP", "...Q..K."},
     false},
    {"end_minor",
     {"........", "...b.k..", ".p...p..", "p.p.pPp.", "P.P.P.P.", ".P.N....", ".....K..", "........"},
     false},
}};

}  // namespace chess_engine::testing
