#include "app/menu_transitions.h"

#include "app/game_manager.h"
#include "app/menu_controller.h"
#include "engine/animator.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "localization/set_text.h"

namespace app {

namespace {
constexpr engine::Ease kEase = engine::Ease::InOutCubic;
}  // namespace

void MenuTransitions::Bind(engine::Animator& animator) {
    animator.On(Ctrl_Menu::kTriggerJuegoSeleccionado, [this] { ShowModeChoice(); });
    animator.On(Ctrl_Menu::kTriggerCancelarJuego, [this] { ShowGameChoice(); });
}

// Fades the menu's content in. Taps are taken at once: the fade is only a look.
void MenuTransitions::Start() {
    for (engine::Node* node : intro) {
        auto* group = node->GetComponent<engine::CanvasGroup>();
        auto* tween = node->GetComponent<engine::Tween>();
        if (!group || !tween) continue;
        group->alpha = 0.0f;
        tween->FadeTo(*group, 1.0f, kIntroSeconds, engine::Ease::OutCubic);
    }
}

bool MenuTransitions::IsMoving() const {
    return cover && cover->ActiveSelf();
}

// Games out to the left, match types in from the right.
void MenuTransitions::ShowModeChoice() {
    ShowChosenGame();
    if (cover) cover->SetActive(true);
    SlideOut(games, -kSlideDistance);
    SlideIn(modes, kSlideDistance);
}

// Match types out to the right, games back in from the left.
void MenuTransitions::ShowGameChoice() {
    if (cover) cover->SetActive(true);
    SlideOut(modes, kSlideDistance);
    SlideIn(games, -kSlideDistance);
}

// Heads the match-type panel with the selected picture and the name of the game just chosen.
void MenuTransitions::ShowChosenGame() {
    const GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const auto index = static_cast<std::size_t>(Ctrl_Menu::IndiceDeJuego(manager->juegoAct));
    if (chosenPicture && menu && index < menu->lSpritesJuegosSelect.size())
        chosenPicture->picture = menu->lSpritesJuegosSelect[index];
    if (chosenName && index < gameNameCodes.size()) {
        chosenName->textCode = gameNameCodes[index];
        chosenName->CheckAndChangeText();
    }
}

// Moves a shown side off by `towardsX` while fading it, and hides it at the end so that nothing
// of it can be tapped any more.
void MenuTransitions::SlideOut(Side& side, float towardsX) {
    if (!side.node || !side.tween) return;
    engine::Node* node = side.node;
    const engine::Vec3 target = side.rest + engine::Vec3{towardsX, 0.0f, 0.0f};
    side.tween->MoveTo(target, kSeconds, kEase, [node] { node->SetActive(false); });
    if (side.group) side.tween->FadeTo(*side.group, 0.0f, kSeconds, kEase);
}

// Shows a side `fromX` away from its rest position, transparent, and brings it home; the cover
// goes when it arrives.
void MenuTransitions::SlideIn(Side& side, float fromX) {
    if (!side.node || !side.tween) return;
    side.node->SetActive(true);
    side.node->localPosition = side.rest + engine::Vec3{fromX, 0.0f, 0.0f};
    if (side.group) {
        side.group->alpha = 0.0f;
        side.tween->FadeTo(*side.group, 1.0f, kSeconds, kEase);
    }
    engine::Node* coverNode = cover;
    side.tween->MoveTo(side.rest, kSeconds, kEase, [coverNode] {
        if (coverNode) coverNode->SetActive(false);
    });
}

}  // namespace app
