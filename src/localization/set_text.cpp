/*
 * Keeps a label showing its text code's text in the current language. Start finds the label and
 * makes the first lookup through CurrentTexts; after that, Update repeats the lookup whenever
 * Animating reports that the text is still missing or was made for another language.
 */
#include "localization/set_text.h"

#include "engine/node.h"
#include "localization/current_texts.h"

namespace localization {

void SetText::FindLabels() {
    textComponent = GetComponent<engine::Label>();
    textProUGUIComponent = nullptr;
    textProComponent = nullptr;
    for (engine::RichLabel* rich : GetNode().GetComponents<engine::RichLabel>()) {
        engine::RichLabel*& slot =
            rich->space == engine::RichLabel::Space::Screen ? textProUGUIComponent : textProComponent;
        // The first rich label of each space wins; later ones are left alone.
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
    const CurrentTexts* texts = CurrentTexts::Get();
    // textChanged stays false here, which is what makes Update try again.
    if (!texts) return;
    language_ = texts->CurrentLanguage();
    text_ = texts->TextOf(textCode);
    ApplyText(text_);
    textChanged = true;
}

void SetText::Start() {
    FindLabels();
    // Clears whatever the label held, so that it does not show while the component waits for an
    // owner.
    ApplyText({});
    if (!textCode.empty()) {
        CheckAndChangeText();
    } else {
        ApplyText(kMissingCode);
        textChanged = true;
    }
}

bool SetText::Animating() const {
    const CurrentTexts* texts = CurrentTexts::Get();
    return !textChanged || (texts && language_ != texts->CurrentLanguage());
}

void SetText::Update(float) {
    // A label that started before the game manager keeps trying until there is one.
    if (Animating()) CheckAndChangeText();
}

}  // namespace localization
