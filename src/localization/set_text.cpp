#include "localization/set_text.h"

#include "app/game_manager.h"
#include "engine/node.h"

namespace localization {

void SetText::FindLabels() {
    textComponent = GetComponent<engine::Label>();
    textProUGUIComponent = nullptr;
    textProComponent = nullptr;
    for (engine::RichLabel* rich : GetNode().GetComponents<engine::RichLabel>()) {
        engine::RichLabel*& slot =
            rich->space == engine::RichLabel::Space::Screen ? textProUGUIComponent : textProComponent;
        if (!slot) slot = rich;
    }
}

void SetText::ApplyText(const std::string& text) {
    if (textComponent) {
        textComponent->text = text;
    } else if (textProUGUIComponent) {
        textProUGUIComponent->text = text;
    } else if (textProComponent) {
        textProComponent->text = text;
    }
}

void SetText::CheckAndChangeText() {
    const app::GameManager* gm = app::GameManager::Instance();
    if (!gm) return;
    language_ = gm->language_;
    text_ = gm->GetTraduccion(textCode);
    ApplyText(text_);
    textChanged = true;
}

void SetText::Start() {
    FindLabels();
    ApplyText({});
    if (!textCode.empty()) {
        CheckAndChangeText();
    } else {
        ApplyText(kMissingCode);
        textChanged = true;
    }
}

bool SetText::Animating() const {
    const app::GameManager* gm = app::GameManager::Instance();
    return !textChanged || (gm && language_ != gm->language_);
}

void SetText::Update(float) {
    // A label that started before the game manager keeps trying until there is one.
    if (Animating()) CheckAndChangeText();
}

}  // namespace localization
