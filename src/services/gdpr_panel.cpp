/*
 * Builds the node tree of the privacy notice and wires it to a GDPR component. The component is
 * added to `root` first, so that the later steps can store the curtain, window, text and caption
 * in its pointers. Curtain and window start inactive and the texts empty; EnableGDPRWindow later
 * fills the texts and switches both nodes.
 */
#include "services/gdpr_panel.h"

#include "app/ui/ui_kit.h"
#include "engine/app.h"
#include "engine/back_handler.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/rich_label.h"
#include "services/gdpr.h"

namespace services {

namespace {

// The window, in canvas coordinates, and its parts, in window coordinates.
constexpr engine::Rect kWindow{40.0f, 180.0f, 640.0f, 880.0f};
// The parts are centred in the 640-wide window: 250 + 140 + 250, 44 + 552 + 44 and 110 + 420 +
// 110. Downwards, the shield ends at 172, the text runs from 184 to 684 and the button from 724 to
// 834, within a height of 880.
constexpr engine::Rect kShield{250.0f, 32.0f, 140.0f, 140.0f};
constexpr engine::Rect kText{44.0f, 184.0f, 552.0f, 500.0f};
constexpr engine::Rect kAccept{110.0f, 724.0f, 420.0f, 110.0f};
constexpr float kTextSize = 29.0f;
constexpr float kAcceptSize = 36.0f;

}  // namespace

void BuildGdprPanel(engine::Node& root) {
    auto& gdpr = root.AddComponent<GDPR>();
    const std::string policy = root.GetApp().Services().texts.AddressOf(kPrivacyPolicyFile);
    if (policy.empty()) root.GetApp().LogLine(std::string("GDPR: the app ships no ") + kPrivacyPolicyFile);
    // An empty address is stored as it is: the notice then shows its label without a link, and
    // opening the policy only logs a line.
    gdpr.linkPrivacyPolicy = policy;
    gdpr.urlPrivacyPolicy = policy;

    engine::Node& panel = ui::MakeNode(root, kGdprObject, {0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight});
    engine::Node& curtain = ui::MakeImage(
        panel, kGdprCurtainObject, {0.0f, 0.0f, ui::kCanvasWidth, ui::kCanvasHeight}, "", ui::palette::kDim);
    // Nothing beneath the notice can be tapped while it is open.
    curtain.AddComponent<engine::InputBlocker>();
    // The curtain is the window's sibling, not its parent, so each has to be hidden and shown
    // separately.
    curtain.SetActive(false);
    gdpr.blackCurtain = curtain.GetComponent<engine::Image>();

    engine::Node& window = ui::MakeImage(panel, kGdprWindowObject, kWindow, "panel");
    window.SetActive(false);
    gdpr.GDPRWindow = &window;
    // The notice must be answered: back neither closes it nor reaches the scene beneath.
    window.AddComponent<engine::BackHandler>(engine::BackHandler::kStayOpen);

    engine::Node& shield = ui::MakeImage(window, "Shield", kShield, "privacy_shield");
    shield.GetComponent<engine::Image>()->preserveAspect = true;

    engine::TextStyle textStyle = ui::Style(kTextSize, ui::palette::kInk);
    textStyle.align = engine::TextAlign::Left;
    engine::Node& text = ui::MakeNode(window, kGdprTextObject, kText);
    gdpr.GDPRText = &text.AddComponent<engine::RichLabel>(std::string(), textStyle);

    engine::Node& accept = ui::MakeTextButton(
        window, kGdprAcceptObject, kAccept, "button", "", [&gdpr] { gdpr.AcceptGDPR(); }, kAcceptSize);
    // Relies on the button having a child named "Label" that carries a Label component; the lookup
    // result is used untested.
    gdpr.acceptButtonText = accept.Find("Label")->GetComponent<engine::Label>();
}

}  // namespace services
