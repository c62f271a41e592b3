#pragma once

#include <string>
#include <string_view>

#include "localization/language_code.h"

namespace localization {

// What a translated label needs from the owner of the display language and the translation table
// (the game manager): the language in use and a text code's text in it. The owner registers itself
// while it runs, so this layer reads the table without knowing who holds it; with no owner, labels
// wait for one and the privacy notice speaks English.
class CurrentTexts {
  public:
    virtual LanguageCode CurrentLanguage() const = 0;
    virtual std::string TextOf(std::string_view code) const = 0;

    // The registered owner, or nullptr.
    static const CurrentTexts* Get();
    static void Register(const CurrentTexts& owner);
    // Clears the registration when `owner` is the registered one.
    static void Unregister(const CurrentTexts& owner);

  protected:
    ~CurrentTexts() = default;
};

}  // namespace localization
