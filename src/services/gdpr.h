#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class Image;
class Label;
class Node;
class RichLabel;
}  // namespace engine

namespace services {

// The one-time privacy notice for users whose device country is in a fixed list of European
// codes. Accepting is stored ("GDPR_SHOWN" = 1), so the notice never comes back; a user outside
// the list is settled at the first start and never sees it; a European user who leaves without
// accepting sees it again at the next start. Showing and accepting are analytics events.
//
// It runs its start-up decision when it starts, so it sits where it starts after the game manager
// (whose language it reads) and the analytics manager (which it sends its events through).
class GDPR : public engine::Component {
  public:
    static constexpr const char* kGdprShownKey = "GDPR_SHOWN";
    static constexpr const char* kEventName = "GDPR";
    static constexpr const char* kShownValue = "Mostrar";
    static constexpr const char* kAcceptedValue = "Aceptar";
    // The link's label colour.
    static constexpr engine::Color kLinkColor = engine::Color::Hex(0x0000FF);
    // The countries that see the notice, compared exactly: Czechia ("CZ") is not among them.
    static constexpr std::array<const char*, 27> kCountries = {
        "AT", "BE", "BG", "HR", "CY", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
        "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

    // Dark full-screen curtain behind the window; shown and hidden with it.
    engine::Image* blackCurtain = nullptr;
    engine::Node* GDPRWindow = nullptr;
    engine::Label* acceptButtonText = nullptr;
    engine::RichLabel* GDPRText = nullptr;
    // The device's country code as last read; nothing when the device reported none.
    std::optional<std::string> localeCountry;
    // The privacy policy: the notice's link target, and the page OpenPrivacyPolicy opens.
    std::string linkPrivacyPolicy;
    std::string urlPrivacyPolicy;

    // Reads the device country into localeCountry and tests it against the list.
    bool IsUserInEurope();
    // The list test: `i` equals localeCountry exactly (case-sensitive).
    bool isEu(const std::string& i) const;
    // The device's country code, or nothing when it reports none.
    std::optional<std::string> GetLocaleCode();
    // Shows the window (with its texts filled and a "GDPR"/"Mostrar" event) or hides it.
    void EnableGDPRWindow(bool enable);
    // Fills the notice and the button caption for the game manager's current language.
    void SetGDPRTexts();
    // The accept button: stores and saves the answer, hides the window, sends "GDPR"/"Aceptar".
    void AcceptGDPR();
    // Opens the privacy policy in the user's browser.
    void OpenPrivacyPolicy();

  protected:
    // The start-up decision.
    void Start() override;

  private:
    void SendEvent(const char* value);
    void OpenAddress(const std::string& address);
};

}  // namespace services
