// Every text of the four match screens (and of the menu, with its Continue button and statistics
// panel), in every language and both match types, stays inside its
// box when drawn with the app's font: no line wider than its label, no more lines than the box is
// high, and labels that shrink to fit keep to their own lines. Hidden panels and notices count
// too, with their texts looked up as they would show, and each text the keyboard's notice and
// typed-move pill can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// What the painter does with a label's text at the canvas's own scale: the size it draws at and
// the lines it lays out.
struct Drawn {
    sdl::TextLayout layout;
    std::size_t ownLines = 0;
};

Drawn Lay(const engine::Label& label, float boxWidth, sdl::FontSet& fonts) {
    const auto spans = sdl::PlainSpans(label.text);
    sdl::FontKey font{static_cast<int>(std::lround(label.style.fontSize)), label.style.bold};
    if (label.style.shrinkToFit) {
        const int minSize =
            std::max(sdl::FontSet::kMinPixelSize,
                     static_cast<int>(std::lround(font.pixelSize * engine::TextStyle::kMinShrink)));
        font.pixelSize = sdl::ShrunkPixelSize(spans, font, boxWidth, minSize, fonts);
    }
    Drawn drawn;
    drawn.layout = sdl::LayOutText(spans, font, boxWidth, label.style.align, fonts);
    drawn.ownLines = sdl::LayOutText(spans, font, 0.0f, label.style.align, fonts).lines.size();
    return drawn;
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
                headless::HarnessOptions options;
                options.preferences[app::GameManager::PP_language] = languageName;
                headless::Harness h(std::move(options));
                app::RegisterScenes(h.App());
                h.App().RegisterScene(kBootScene,
                                      [](engine::Node& root) { app::BuildGameManagerTree(root); });
                h.Load(kBootScene);
                app::GameManager::Instance()->tipoAct = tipo;
                app::GameManager::Instance()->juegoAct = screen.game;
                h.Load(screen.scene);
                engine::Node* root = h.App().FindObject(screen.root);
                ASSERT_NE(root, nullptr);

                std::vector<engine::Node*> labels;
                CollectLabels(*root, labels);
                ASSERT_FALSE(labels.empty());
                const auto check = [&fonts](engine::Node* node) {
                    const engine::Label& label = *node->GetComponent<engine::Label>();
                    if (label.text.empty()) return;
                    const engine::Rect box = node->WorldRect();
                    const Drawn drawn = Lay(label, box.w, fonts);
                    const std::string what = PathOf(*node) + " \"" + label.text + "\"";
                    for (const auto& line : drawn.layout.lines) {
                        EXPECT_LE(line.width, box.w + kSlack) << what << " is wider than its box";
                    }
                    EXPECT_LE(drawn.layout.Height(), box.h + kSlack) << what << " is taller than its box";
                    if (label.style.shrinkToFit) {
                        EXPECT_LE(drawn.layout.lines.size(), drawn.ownLines) << what << " wraps";
                    }
                };
                for (engine::Node* node : labels) {
                    // A hidden label has not looked its text up yet.
                    if (auto* setText = node->GetComponent<localization::SetText>())
                        setText->CheckAndChangeText();
                    check(node);
                }
                if (!screen.match) continue;
                // The keyboard's notice shows one of its texts at a time, and the typed-move pill
                // the longest moves players type.
                engine::Node& notice = h.Get(std::string(screen.root) + "/Tablero/KeyNotice/Texto");
                for (const char* code : {"move_illegal", "move_ambiguous", "move_wait"}) {
                    notice.GetComponent<localization::SetText>()->textCode = code;
                    notice.GetComponent<localization::SetText>()->CheckAndChangeText();
                    check(&notice);
                }
                engine::Node& typed = h.Get(std::string(screen.root) + "/Tablero/KeyMove/Jugada");
                for (const char* move : {"Nbxd2+", "e7e8=Q#", "26x17x10x3", "d6-d5xa1"}) {
                    typed.GetComponent<engine::Label>()->text = move;
                    check(&typed);
                }
            }
        }
    }
}

}  // namespace
