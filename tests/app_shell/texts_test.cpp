// Every translated label of the shell's screens names a text code the table has, in every
// language, so no screen ever shows " Key Not Found".
#include <gtest/gtest.h>

#include "app_shell/shell_fixture.h"
#include "localization/game_texts_container.h"
#include "localization/set_text.h"

namespace {

using shell_test::Shell;

void CollectCodes(const engine::Node& node, std::vector<std::string>& out) {
    for (auto* label : node.GetComponents<localization::SetText>()) out.push_back(label->textCode);
    for (const auto& child : node.Children()) CollectCodes(*child, out);
}

TEST(ShellTexts, EveryLabelOfEveryScreenHasItsCodeInTheTable) {
    for (const char* scene : {app::kSceneSplash, app::kSceneMenu}) {
        SCOPED_TRACE(scene);
        Shell s;
        s.h.Load(scene);
        std::vector<std::string> codes;
        // Hidden panels included: their labels have not started yet, but they will be shown.
        CollectCodes(s.h.App().SceneRoot(), codes);
        CollectCodes(s.h.App().PersistentRoot(), codes);
        ASSERT_FALSE(codes.empty());
        const localization::Texts& table = s.Manager().textsContainer_->GetTexts();
        ASSERT_TRUE(table.IsLoaded());
        for (const std::string& code : codes) {
            EXPECT_FALSE(code.empty());
            EXPECT_TRUE(table.HasCode(code)) << code;
        }
    }
}

}  // namespace
