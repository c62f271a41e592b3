// The desktop opens the app's own documents by file: address, and no other local file; and the
// analytics switch of its command line.
#include <gtest/gtest.h>

#include <variant>

#include "engine/asset_text_resources.h"
#include "engine/file_address.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/launch_options.h"
#include "platform/sdl/sdl_system_actions.h"

namespace {

// Checks which file addresses may be opened, first through the bare rule and then through the
// system actions, which log what they did with an address. The command line is parsed separately,
// straight from argument lists.
TEST(DocumentAddresses, TheShippedPolicyOpensAndNoFileOutsideTheAssetsDoes) {
    const auto assets = engine::DefaultAssetsFolder();
    engine::AssetTextResources resources(assets);
    const std::string policy = resources.AddressOf("PRIVACY.md");
    ASSERT_FALSE(policy.empty());
    EXPECT_TRUE(sdl::IsOpenableAssetAddress(policy, assets));
    EXPECT_FALSE(sdl::IsOpenableAssetAddress(policy, {}));  // a backend that names no assets folder
    // This address starts with the assets path but climbs out of it through "..", so comparing the
    // beginnings of the paths would not be enough.
    EXPECT_FALSE(sdl::IsOpenableAssetAddress(engine::FileAddress(assets / ".." / "CMakeLists.txt"), assets));
    EXPECT_FALSE(sdl::IsOpenableAssetAddress("file:///etc/passwd", assets));
    EXPECT_EQ(resources.AddressOf("../CMakeLists.txt"), "");
    EXPECT_EQ(resources.AddressOf("NO_SUCH.md"), "");

    headless::CapturedLog log;
    // With false, even an allowed address is only logged, so the test opens nothing on the machine
    // and tells the two outcomes apart by their lines.
    sdl::SdlSystemActions actions(log, false, assets);
    actions.OpenUrl(policy);
    actions.OpenUrl("file:///etc/passwd");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].find("not opened in this mode"), std::string::npos);
    EXPECT_NE(log.Lines()[1].find("refused"), std::string::npos);
}

TEST(DocumentAddresses, NoAnalyticsIsASwitchOfTheWindowMode) {
    const auto plain = std::get<sdl::LaunchOptions>(sdl::ParseLaunchOptions({}));
    EXPECT_TRUE(plain.analytics);
    // std::get throws if parsing gave something other than options, so a rejected command line
    // fails the test. The scene after the switch shows that the switch takes no value.
    const auto off =
        std::get<sdl::LaunchOptions>(sdl::ParseLaunchOptions({"--no-analytics", "--scene", "Scenes/Menu"}));
    EXPECT_FALSE(off.analytics);
    EXPECT_EQ(off.scene, "Scenes/Menu");
}

}  // namespace
