#include "app/rate_prompt.h"

#include "app/end_of_match_panel.h"
#include "app/game_manager.h"
#include "app/game_manager_tree.h"
#include "app/ui/translated.h"
#include "app/ui/ui_kit.h"
#include "engine/back_handler.h"
#include "engine/image.h"
#include "engine/node.h"

namespace app {

namespace {

// The card is the result card's, which it opens over after a match; its parts, in card
// coordinates, sit in the middle of its height.
constexpr engine::Rect kCard = kResultCard;
constexpr float kTop = (kCard.h - 660.0f) / 2.0f;
constexpr engine::Rect kStars{100.0f, kTop + 48.0f, 400.0f, 90.0f};
constexpr engine::Rect kTitle{30.0f, kTop + 160.0f, 540.0f, 64.0f};
constexpr engine::Rect kText{30.0f, kTop + 232.0f, 540.0f, 150.0f};
constexpr engine::Rect kYes{90.0f, kTop + 400.0f, 420.0f, 110.0f};
constexpr engine::Rect kNo{90.0f, kTop + 524.0f, 420.0f, 96.0f};
constexpr float kTitleSize = 40.0f;
constexpr float kTextSize = 28.0f;
constexpr float kYesSize = 34.0f;
constexpr float kNoSize = 28.0f;

}  // namespace

engine::Node& BuildRatePrompt(engine::Node& parent, GameManager& manager) {
    engine::Node& prompt = ui::MakeModalPanel(parent, kRatePromptObject, kCard);
    engine::Node& card = *prompt.Find("Card");
    ui::MakeImage(card, "Stars", kStars, "rate_stars").GetComponent<engine::Image>()->preserveAspect = true;

    ui::MakeTranslatedLabel(card, "Title", kTitle, "rate_title",
                            ui::Fitted(ui::Style(kTitleSize, ui::palette::kInk, true)));
    // One phrase a line: smaller rather than wrapped inside a phrase.
    ui::MakeTranslatedLabel(card, "Text", kText, "rate_text",
                            ui::Fitted(ui::Style(kTextSize, ui::palette::kInkSoft)));

    ui::MakeTranslatedTextButton(
        card, "Yes", kYes, "button", "rate_yes", [&manager] { manager.RateSi(); }, kYesSize);
    ui::MakeTranslatedTextButton(
        card, "No", kNo, "button_secondary", "rate_no", [&manager] { manager.RateNo(); }, kNoSize);
    // Back puts the question off without answering it: the prompt comes again after a later match.
    prompt.AddComponent<engine::BackHandler>([&prompt] { prompt.SetActive(false); });
    prompt.SetActive(false);
    return prompt;
}

}  // namespace app
