/*
 * Adds translation to the plain builders of the UI kit. Each builder creates its label with empty
 * text and attaches a SetText holding the text code, so the wording comes from the localization
 * component and not from the caller. The label is either the returned node itself or a child named
 * "Label".
 */
#include "app/ui/translated.h"

#include "localization/set_text.h"

namespace ui {

namespace {
// Icon of an icon-and-text button: a square of this share of the button's height, inset from
// its left end by the same margin as from its top.
constexpr float kIconShare = 0.6f;
}  // namespace

engine::Node& MakeTranslatedLabel(engine::Node& parent, std::string name, engine::Rect rect,
                                  std::string textCode, engine::TextStyle style) {
    engine::Node& node = MakeLabel(parent, std::move(name), rect, "", style);
    node.AddComponent<localization::SetText>(std::move(textCode));
    return node;
}

engine::Node& MakeTranslatedTextButton(engine::Node& parent, std::string name, engine::Rect rect,
                                       std::string picture, std::string textCode,
                                       std::function<void()> onClick, float fontSize) {
    engine::Node& node =
        MakeTextButton(parent, std::move(name), rect, std::move(picture), "", std::move(onClick), fontSize);
    // Depends on MakeTextButton naming its text child "Label"; the two names must change together.
    node.Find("Label")->AddComponent<localization::SetText>(std::move(textCode));
    return node;
}

engine::Node& MakeIconTextButton(engine::Node& parent, std::string name, engine::Rect rect,
                                 std::string picture, std::string icon, std::string textCode,
                                 std::function<void()> onClick, float fontSize) {
    engine::Node& node = MakeButton(parent, std::move(name), rect, std::move(picture), std::move(onClick));
    // For a button 400 wide and 100 high, the icon is 60 square with a margin of 20, placed at x
    // 32 and y 16. The label runs from 92 to 368, leaving the same 32 at the right end.
    const float side = rect.h * kIconShare;
    const float margin = (rect.h - side) / 2.0f;
    engine::Node& iconNode = MakeImage(
        node, "Icon", {margin * kIconEndFactor, margin - kButtonShadowLift, side, side}, std::move(icon));
    iconNode.GetComponent<engine::Image>()->preserveAspect = true;
    const engine::TextStyle style = Fitted(Style(fontSize, palette::kOnButton, true));
    const float textLeft = margin * kIconEndFactor + side;
    MakeTranslatedLabel(node, "Label",
                        {textLeft, -kButtonShadowLift, rect.w - textLeft - margin * kIconEndFactor, rect.h},
                        std::move(textCode), style);
    return node;
}

}  // namespace ui
