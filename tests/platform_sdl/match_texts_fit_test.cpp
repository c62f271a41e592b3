// Every text of the four match screens (with the rating prompt that may open over their result)
// and of the menu (with its Continue button and statistics panel), in every language and both
// match types, stays inside its box when drawn with the app's font: no line wider than its label,
// no more lines than the box is high, and labels that shrink to fit keep to their own lines.
// Hidden panels and notices count too, with their texts looked up as they would show. Siblings
// that shrink together (a panel's buttons, the two badges' names, the difficulty levels, the
// menu's game cards) form one group each, laid out at the one size the group's longest text
// needs. Each text the keyboard's notice and typed-move pill can show is tried too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "app/scenes.h"
#include "engine/label.h"
#include "engine/node.h"
#include "localization/language_code.h"
#include "localization/set_text.h"
#include "platform/headless/harness.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/text_layout.h"
#include "scene_registry.h"

namespace {

constexpr const char* kBootScene = "Test/Boot";
// Rounding of the layout's pixel widths.
constexpr float kSlack = 1.0f;

struct Screen {
    const char* scene;
    const char* root;
    juegos game;
    // A match screen, with the keyboard's notice and typed-move pill.
    bool match = true;
};
constexpr Screen kScreens[] = {
    {app::kSceneReversi, "Reversi", juegos::reversi},
    {app::kSceneDamas, "Damas", juegos::damas},
    {app::kSceneAjedrez, "Ajedrez", juegos::ajedrez},
    {app::kSceneMolino, "Molino", juegos::molino},
    // The menu's match-type step with its Continue button and the statistics panel.
    {app::kSceneMenu, "Menu", juegos::molino, false},
};

std::string PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* up = node.Parent(); up && up->Parent(); up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

void CollectLabels(engine::Node& node, std::vector<engine::Node*>& out) {
    if (node.GetComponent<engine::Label>()) out.push_back(&node);
    for (const auto& child : node.Children()) CollectLabels(*child, out);
}

// The groups each screen has and how many labels each holds.
struct Group {
    const char* name;
    std::size_t members;
};
constexpr Group kMatchGroups[] = {
    {"badge_names", 2},
    {"difficulty_levels", 4},
    {"result_buttons", 3},
    {"confirm_buttons", 2},
};
constexpr Group kMenuGroups[] = {{"menu_game_names", 4}};

// Looks every label's text up, as it shows.
std::vector<engine::Node*> LabelsWithTexts(const std::vector<engine::Node*>& roots) {
    std::vector<engine::Node*> labels;
    for (engine::Node* root : roots) CollectLabels(*root, labels);
    for (engine::Node* node : labels) {
        // A hidden label has not started, so it has neither found its label nor looked its text up.
        if (auto* setText = node->GetComponent<localization::SetText>()) {
            if (!setText->textComponent) setText->textComponent = node->GetComponent<engine::Label>();
            setText->CheckAndChangeText();
        }
    }
    return labels;
}

// The size the painter draws a label at when it is alone: its own, shrunk to fit when it may.
int OwnPixelSize(const engine::Label& label, float boxWidth, sdl::FontSet& fonts) {
    const sdl::FontKey font{static_cast<int>(std::lround(label.style.fontSize)), label.style.bold};
    if (!label.style.shrinkToFit) return font.pixelSize;
    return sdl::FittedPixelSize(sdl::PlainSpans(label.text), font, boxWidth, sdl::FontSet::kMinPixelSize,
                                fonts);
}

// Checks that a label fits its box at the size it is drawn at: its group's for a member.
void ExpectFits(engine::Node& node, const std::map<std::string, int>& groupSizes, sdl::FontSet& fonts) {
    const engine::Label& label = *node.GetComponent<engine::Label>();
    if (label.text.empty()) return;
    const engine::Rect box = node.WorldRect();
    const auto spans = sdl::PlainSpans(label.text);
    sdl::FontKey font{OwnPixelSize(label, box.w, fonts), label.style.bold};
    if (const auto group = groupSizes.find(label.style.fitGroup); group != groupSizes.end()) {
        font.pixelSize = group->second;
    }
    const sdl::TextLayout layout = sdl::LayOutText(spans, font, box.w, label.style.align, fonts);
    const std::size_t ownLines = sdl::LayOutText(spans, font, 0.0f, label.style.align, fonts).lines.size();
    const std::string what = PathOf(node) + " \"" + label.text + "\"";
    for (const auto& line : layout.lines) {
        EXPECT_LE(line.width, box.w + kSlack) << what << " is wider than its box";
    }
    EXPECT_LE(layout.Height(), box.h + kSlack) << what << " is taller than its box";
    if (label.style.shrinkToFit) {
        EXPECT_LE(layout.lines.size(), ownLines) << what << " wraps";
    }
}

// Checks that every label fits its box at the size it is drawn at (its group's, for a member)
// and that the screen's groups hold the labels they should.
void ExpectEveryTextFits(const std::vector<engine::Node*>& labels, const std::vector<Group>& groups,
                         sdl::FontSet& fonts) {
    std::vector<sdl::FitGroupMember> members;
    std::map<std::string, std::size_t> counts;
    for (engine::Node* node : labels) {
        const engine::Label& label = *node->GetComponent<engine::Label>();
        if (label.style.fitGroup.empty()) continue;
        EXPECT_TRUE(label.style.shrinkToFit) << PathOf(*node) << " is in a group but does not shrink";
        ++counts[label.style.fitGroup];
        if (!label.text.empty()) {
            members.push_back({label.style.fitGroup, OwnPixelSize(label, node->WorldRect().w, fonts)});
        }
    }
    for (const Group& group : groups) {
        EXPECT_EQ(counts[group.name], group.members) << "the labels of group " << group.name;
    }
    const std::map<std::string, int> groupSizes = sdl::FitGroupPixelSizes(members);

    for (engine::Node* node : labels) ExpectFits(*node, groupSizes, fonts);
}

// Labels a controller fills when its panel opens, with the text codes they may show; "{0}" and
// "{1}" stand for the widest counts.
struct FilledLabel {
    const char* path;  // below the match's root
    std::vector<const char*> codes;
};
const FilledLabel kFilledLabels[] = {
    {"FinPartida/Card/Resultado", {"has_ganado", "has_perdido", "ttt_draw"}},
    {"FinPartida/Card/Motivo",
     {"end_checkmate", "end_no_move", "end_no_pieces", "end_blocked", "end_two_pieces", "end_discs"}},
    {"Confirmar/Card/Pregunta", {"confirm_restart", "confirm_leave"}},
};

void ExpectFilledTextsFit(engine::Node& root, sdl::FontSet& fonts) {
    const app::GameManager& gm = *app::GameManager::Instance();
    for (const FilledLabel& filled : kFilledLabels) {
        engine::Node* node = root.Find(filled.path);
        ASSERT_NE(node, nullptr) << filled.path;
        auto& label = *node->GetComponent<engine::Label>();
        for (const char* code : filled.codes) {
            std::string text = gm.GetTraduccion(code);
            for (const char* mark : {"{0}", "{1}"}) {
                if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, 3, "64");
            }
            label.text = text;
            ExpectFits(*node, {}, fonts);
        }
    }
}

headless::HarnessOptions InLanguage(localization::LanguageCode language) {
    headless::HarnessOptions options;
    options.preferences[app::GameManager::PP_language] = std::string(localization::LanguageName(language));
    return options;
}

TEST(MatchTextsFit, EveryTextOfEveryMatchScreenStaysInItsBox) {
    sdl::SdlLibraries libraries(0);
    headless::CapturedLog log;
    sdl::FontSet fonts(sdl::LocateFonts(log), log);
    if (!fonts.Available()) GTEST_SKIP() << "no app font on this machine";

    for (const localization::LanguageCode language : localization::kAllLanguages) {
        for (const tipoPartida tipo : {tipoPartida::vsCpu, tipoPartida::multiLocal}) {
            for (const Screen& screen : kScreens) {
                const std::string languageName(localization::LanguageName(language));
                SCOPED_TRACE(std::string(screen.scene) + " in " + languageName +
                             (tipo == tipoPartida::multiLocal ? ", two players" : ", against the computer"));
                headless::Harness h(InLanguage(language));
                app::RegisterScenes(h.App());
                h.App().RegisterScene(kBootScene,
                                      [](engine::Node& root) { app::BuildGameManagerTree(root); });
                h.Load(kBootScene);
                app::GameManager::Instance()->tipoAct = tipo;
                app::GameManager::Instance()->juegoAct = screen.game;
                h.Load(screen.scene);
                engine::Node* root = h.App().FindObject(screen.root);
                ASSERT_NE(root, nullptr);
                engine::Node* prompt =
                    h.App().FindObject(std::string("GameManager/") + app::kRatePromptObject);
                ASSERT_NE(prompt, nullptr);

                const std::vector<engine::Node*> labels = LabelsWithTexts({root, prompt});
                ASSERT_FALSE(labels.empty());
                if (!screen.match) {
                    ExpectEveryTextFits(labels, {std::begin(kMenuGroups), std::end(kMenuGroups)}, fonts);
                    continue;
                }
                ExpectEveryTextFits(labels, {std::begin(kMatchGroups), std::end(kMatchGroups)}, fonts);
                ExpectFilledTextsFit(*root, fonts);
                // The keyboard's notice shows one of its texts at a time, and the typed-move pill
                // the longest moves players type.
                engine::Node& notice = h.Get(std::string(screen.root) + "/Tablero/KeyNotice/Texto");
                for (const char* code : {"move_illegal", "move_ambiguous", "move_wait"}) {
                    notice.GetComponent<localization::SetText>()->textCode = code;
                    notice.GetComponent<localization::SetText>()->CheckAndChangeText();
                    ExpectFits(notice, {}, fonts);
                }
                engine::Node& typed = h.Get(std::string(screen.root) + "/Tablero/KeyMove/Jugada");
                for (const char* move : {"Nbxd2+", "e7e8=Q#", "26x17x10x3", "d6-d5xa1"}) {
                    typed.GetComponent<engine::Label>()->text = move;
                    ExpectFits(typed, {}, fonts);
                }
            }
        }
    }
}

}  // namespace
