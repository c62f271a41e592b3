// What the board options do to a match screen, in each game: the coordinates shown unless turned
// off, and in a face-to-face two-player match player 2's badge (and chess pieces) turned to the
// top with the turn arrow still between the badge and the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/board_options.h"
#include "engine/draw_list.h"
#include "engine/label.h"
#include "engine/node.h"
#include "support/scene_match.h"

namespace {

struct GameCase {
    const char* name;
    juegos juego;
    const char* scene;
    std::optional<int> starterDraw;
    // A name written on the board and the square or point it names, as an object's path
    // under the scene root whose centre the name lines up with (column or row, or the square).
    const char* mark;
    const char* named;
    bool sameColumn;  // the name lines up by x (else by y); checkers' numbers sit on the square
};

const GameCase kGames[] = {
    {"chess", juegos::ajedrez, app::kSceneAjedrez, std::nullopt, "a", "Tablero/Casillas/Casilla56", true},
    {"chess rows", juegos::ajedrez, app::kSceneAjedrez, std::nullopt, "8", "Tablero/Casillas/Casilla0",
     false},
    {"checkers", juegos::damas, app::kSceneDamas, testsupport::kPlayer1Starts, "5",
     "Tablero/Casillas/Casilla9", true},
    {"reversi", juegos::reversi, app::kSceneReversi, testsupport::kPlayer1Starts, "h",
     "Tablero/Fichas/Ficha7", true},
    {"morris", juegos::molino, app::kSceneMolino, testsupport::kPlayer1Starts, "7", "Tablero/Puntos/Punto0_0",
     false},
};

engine::Node* FindNamed(engine::Node& node, const std::string& name) {
    if (node.Name() == name) return &node;
    for (const auto& child : node.Children()) {
        if (engine::Node* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

struct Screen {
    testsupport::SceneMatch match;
    engine::Node& root() { return match.h.App().SceneRoot(); }
    engine::Node& Named(const std::string& name) {
        engine::Node* node = FindNamed(root(), name);
        if (!node) throw std::runtime_error("no " + name);
        return *node;
    }
    std::vector<engine::DrawCommand> Draw() {
        std::vector<engine::DrawCommand> list;
        engine::AppendDrawCommands(root(), list);
        return list;
    }
};

headless::HarnessOptions WithPreferences(bool coordinates, bool faceToFace) {
    headless::HarnessOptions options;
    options.preferences[app::kCoordinatesKey] = coordinates ? 1 : 0;
    options.preferences[app::kFaceToFaceKey] = faceToFace ? 1 : 0;
    return options;
}

TEST(BoardLooks, CoordinatesLineUpWithWhatTheyNameAndTheSettingHidesThem) {
    for (const GameCase& g : kGames) {
        SCOPED_TRACE(g.name);
        for (const bool shown : {true, false}) {
            Screen s{{tipoPartida::vsCpu, g.juego, g.scene, g.starterDraw, WithPreferences(shown, false)}};
            engine::Node& names = s.Named("Coordenadas");
            EXPECT_EQ(names.ActiveInHierarchy(), shown);
            if (!shown) continue;
            engine::Node* mark = nullptr;
            for (const auto& child : names.Children()) {
                if (child->GetComponent<engine::Label>()->text == g.mark) mark = child.get();
            }
            ASSERT_NE(mark, nullptr) << "no name " << g.mark;
            const engine::Vec2 at = mark->WorldRect().Center();
            const engine::Rect square =
                s.match.h.Get(std::string(s.root().Child(0).Name()) + "/" + g.named).WorldRect();
            const engine::Vec2 centre = square.Center();
            if (g.juego == juegos::damas) {
                EXPECT_TRUE(square.Contains(at)) << "the number is not on its square";
            } else if (g.sameColumn) {
                EXPECT_NEAR(at.x, centre.x, 0.5f);
            } else {
                EXPECT_NEAR(at.y, centre.y, 0.5f);
            }
        }
    }
}

TEST(BoardLooks, FaceToFaceTurnsPlayer2sBadgeInTwoPlayerMatchesOnly) {
    for (const GameCase& g : kGames) {
        SCOPED_TRACE(g.name);
        for (const tipoPartida tipo : {tipoPartida::multiLocal, tipoPartida::vsCpu}) {
            const bool turned = tipo == tipoPartida::multiLocal;
            Screen s{{tipo, g.juego, g.scene, g.starterDraw, WithPreferences(true, true)}};
            engine::Node& p1 = s.Named("P1");
            engine::Node& p2 = s.Named("P2");
            EXPECT_EQ(p2.rotation.z, turned ? 180.0f : 0.0f);
            EXPECT_EQ(p1.rotation.z, 0.0f);
            // The arrow is drawn between the card and the board, below player 2's card.
            engine::Node& arrow = *p2.Find("Flecha");
            arrow.SetActive(false);
            const auto without = s.Draw();
            arrow.SetActive(true);
            const auto with = s.Draw();
            const float cardBottom = p2.WorldRect().y + p2.WorldRect().h;
            int arms = 0;
            for (const auto& c : with) {
                if (std::find(without.begin(), without.end(), c) != without.end()) continue;
                ++arms;
                EXPECT_GT(c.rect.y, cardBottom);
            }
            EXPECT_GT(arms, 0);
        }
    }
    // Without the option a two-player match keeps the usual look.
    Screen plain{{tipoPartida::multiLocal, juegos::damas, app::kSceneDamas, testsupport::kPlayer1Starts,
                  WithPreferences(true, false)}};
    EXPECT_EQ(plain.Named("P2").rotation.z, 0.0f);
}

TEST(BoardLooks, FaceToFaceChessTurnsPlayer2sPiecesAndTheCheckLabelOnPlayer2sTurn) {
    Screen s{{tipoPartida::multiLocal, juegos::ajedrez, app::kSceneAjedrez, std::nullopt,
              WithPreferences(true, true)}};
    s.match.h.Frame();
    engine::Node& fichas = s.Named("Fichas");
    int turned = 0;
    for (const auto& piece : fichas.Children()) turned += piece->rotation.z == 180.0f ? 1 : 0;
    EXPECT_EQ(turned, 16);
    // Player 1 moves a pawn; on player 2's turn the check label would face player 2.
    engine::Node& jaque = s.match.h.Get(std::string(s.root().Child(0).Name()) + "/Jaque");
    EXPECT_EQ(jaque.rotation.z, 0.0f);
    ASSERT_TRUE(s.match.h.Tap(std::string(s.root().Child(0).Name()) + "/Tablero/Casillas/Casilla52"));
    ASSERT_TRUE(s.match.h.Tap(std::string(s.root().Child(0).Name()) + "/Tablero/Casillas/Casilla36"));
    s.match.h.Advance(1.0);
    EXPECT_EQ(jaque.rotation.z, 180.0f);
}

}  // namespace
