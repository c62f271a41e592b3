/*
 * Adds the keyboard component to the top node, builds the widgets it drives and stores pointers to
 * them in its public fields. The two square marks hang from the top node and the two pills from
 * the board, where they share one rectangle.
 */
#include "games/common/match_keyboard_widgets.h"

#include "app/match_widgets.h"
#include "app/ui/translated.h"
#include "app/ui/ui_kit.h"
#include "engine/label.h"
#include "localization/set_text.h"

namespace games {

namespace {

constexpr float kPillTextSize = 30.0f;
// The texts keep clear of the pill's rounded ends.
constexpr float kPillInset = 52.0f;
constexpr float kPillLift = 4.0f;
// The typed pill's caption ("Move:") takes this share of the width, the typed text the rest.
constexpr float kCaptionShare = 0.5f;

}  // namespace

MatchKeyboard& AddMatchKeyboard(engine::Node& raiz, engine::Node& board, float cellSize,
                                std::unique_ptr<BoardKeys> keys) {
    auto& keyboard = raiz.AddComponent<MatchKeyboard>(std::move(keys));
    // Made before the cursor so that the cursor's frame draws over this mark when both stand on
    // one square.
    keyboard.picked = &ui::MakeImage(raiz, "KeyPicked", {0.0f, 0.0f, cellSize, cellSize}, "square_selected");
    keyboard.cursor = &ui::MakeImage(raiz, "KeyCursor", {0.0f, 0.0f, cellSize, cellSize}, "board_cursor");

    engine::Node& typed = ui::MakeImage(board, "KeyMove", kKeyPill, "turn_badge");
    // With the 540 wide pill this is 540 - 2 * 52 = 436, so caption and typed text get 218 each.
    const float inner = kKeyPill.w - 2 * kPillInset;
    ui::MakeTranslatedLabel(typed, "Texto", {kPillInset, -kPillLift, inner * kCaptionShare, kKeyPill.h},
                            "move_typed",
                            ui::Fitted(ui::InkStyle(kPillTextSize, true, engine::TextAlign::Left)));
    keyboard.typedLabel =
        ui::MakeLabel(
            typed, "Jugada",
            {kPillInset + inner * kCaptionShare, -kPillLift, inner * (1 - kCaptionShare), kKeyPill.h}, "",
            ui::Fitted(ui::InkStyle(kPillTextSize, true, engine::TextAlign::Left)))
            .GetComponent<engine::Label>();
    keyboard.typedPill = &typed;

    engine::Node& notice = ui::MakePillNotice(board, "KeyNotice", kKeyPill, "move_illegal", kPillTextSize,
                                              kPillInset, kPillLift);
    keyboard.noticePill = &notice;
    // Found by node name, so this needs MakePillNotice to name its label "Texto" and put a SetText
    // on it.
    keyboard.noticeText = notice.Find("Texto")->GetComponent<localization::SetText>();
    return keyboard;
}

}  // namespace games
