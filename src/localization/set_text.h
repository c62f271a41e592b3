#pragma once

#include <string>

#include "engine/component.h"
#include "engine/label.h"
#include "engine/rich_label.h"
#include "localization/language_code.h"

namespace localization {

// Gives the label on its object the text of one text code in the game manager's language, and
// looks it up again whenever that language changes. It writes to a plain label if the object has
// one, else to a screen-space rich label, else to a world-space rich label.
class SetText : public engine::Component {
  public:
    static constexpr const char* kMissingCode = "Missing";

    SetText() = default;
    explicit SetText(std::string code) : textCode(std::move(code)) {}

    std::string textCode;
    bool textChanged = false;
    engine::Label* textComponent = nullptr;
    engine::RichLabel* textProUGUIComponent = nullptr;  // screen space
    engine::RichLabel* textProComponent = nullptr;      // world space
    std::string text_;
    LanguageCode language_ = LanguageCode::EN;

    void ApplyText(const std::string& text);
    // Looks the code up in the game manager's language and shows it; nothing without a game manager.
    void CheckAndChangeText();
    const std::string& GetRawText() const { return text_; }

    // Busy until it has its text in the current language.
    bool Animating() const override;

  protected:
    void Start() override;
    void Update(float frameTime) override;

  private:
    void FindLabels();
};

}  // namespace localization
