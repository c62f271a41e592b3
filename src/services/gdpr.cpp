/*
 * Decides at start whether to show a privacy notice, fills it in the current language and records
 * the acceptance. Start reads the stored flag first, and the device country only when that flag is
 * 0; its outcomes end in EnableGDPRWindow, which on showing fills the texts and reports the event
 * before it switches the nodes on. AcceptGDPR stores the flag, hides the window and then reports.
 * Events go through the FirebaseManager instance, which may still be queueing them.
 */
#include "services/gdpr.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/preference_store.h"
#include "engine/rich_label.h"
#include "localization/current_texts.h"
#include "localization/language_code.h"
#include "services/firebase_manager.h"
#include "services/gdpr_texts.h"

namespace services {

namespace {

// An address that could end the link tag early cannot be put inside it.
bool FitsInLinkTag(const std::string& address) {
    return !address.empty() && address.find_first_of("\"<>") == std::string::npos;
}

}  // namespace

void GDPR::Start() {
    // A second game manager tree goes as it starts; its notice must not show or send anything.
    if (GetNode().IsDestroyed()) return;
    if (GDPRText) GDPRText->onLink = [this](const std::string& address) { OpenAddress(address); };

    engine::PreferenceStore& preferences = GetApp().Services().preferences;
    // 0 means not settled yet. With nothing stored, "FR" shows the notice and leaves the flag
    // alone, while "US" stores 1, so that the next start stops at this test.
    if (preferences.GetInt(kGdprShownKey, 0) != 0) {
        EnableGDPRWindow(false);
    } else if (IsUserInEurope()) {
        // Not stored: the notice comes back at every start until it is accepted.
        EnableGDPRWindow(true);
    } else {
        EnableGDPRWindow(false);
        preferences.SetInt(kGdprShownKey, 1);
        if (!preferences.Save()) GetApp().LogLine("GDPR: the preferences could not be saved");
    }
}

std::optional<std::string> GDPR::GetLocaleCode() {
    std::string country = GetApp().Services().device.LocaleCountry();
    // An empty code becomes nullopt, which IsUserInEurope counts as outside the list, so Start
    // settles such a device by storing 1.
    if (country.empty()) return std::nullopt;
    return country;
}

bool GDPR::isEu(const std::string& i) const {
    return localeCountry && i == *localeCountry;
}

bool GDPR::IsUserInEurope() {
    // Must be read before the search, since isEu compares against this member.
    localeCountry = GetLocaleCode();
    if (!localeCountry) return false;
    return std::any_of(kCountries.begin(), kCountries.end(), [this](const char* code) { return isEu(code); });
}

void GDPR::EnableGDPRWindow(bool enable) {
    if (enable) {
        // Filled on each showing, so the wording follows the language current at that moment.
        SetGDPRTexts();
        SendEvent(kShownValue);
    }
    if (blackCurtain) blackCurtain->GetNode().SetActive(enable);
    if (GDPRWindow) GDPRWindow->SetActive(enable);
}

void GDPR::SetGDPRTexts() {
    const localization::CurrentTexts* current = localization::CurrentTexts::Get();
    // English also stands in when there is no CurrentTexts object to ask.
    const localization::LanguageCode language =
        current ? current->CurrentLanguage() : localization::LanguageCode::EN;
    const GdprTexts& texts = GdprTextsFor(language);
    if (GDPRText) {
        std::string notice(texts.notice);
        if (FitsInLinkTag(linkPrivacyPolicy)) {
            notice += "<link=\"" + linkPrivacyPolicy + "\">" + std::string(texts.linkLabel) + "</link>";
        } else {
            // Without a usable address the label is still there to read, but not to tap.
            notice += texts.linkLabel;
            GetApp().LogLine("GDPR: no usable privacy policy address for the notice's link");
        }
        GDPRText->text = std::move(notice);
        GDPRText->linkColor = kLinkColor;
    }
    if (acceptButtonText) acceptButtonText->text = std::string(texts.accept);
}

void GDPR::AcceptGDPR() {
    engine::PreferenceStore& preferences = GetApp().Services().preferences;
    preferences.SetInt(kGdprShownKey, 1);
    // A failed save is only logged: the window still closes, but the acceptance may not reach the
    // next start.
    if (!preferences.Save()) GetApp().LogLine("GDPR: the preferences could not be saved");
    EnableGDPRWindow(false);
    SendEvent(kAcceptedValue);
}

void GDPR::OpenPrivacyPolicy() {
    OpenAddress(urlPrivacyPolicy);
}

void GDPR::OpenAddress(const std::string& address) {
    if (address.empty()) {
        GetApp().LogLine("GDPR: no privacy policy address to open");
        return;
    }
    GetApp().Services().system.OpenUrl(address);
}

void GDPR::SendEvent(const char* value) {
    // Looked up for each event instead of being kept, because the instance pointer turns null when
    // that manager is destroyed.
    if (FirebaseManager* analytics = FirebaseManager::Instance()) {
        analytics->FirebaseEvent(kEventName, value);
    } else {
        GetApp().LogLine(std::string("GDPR: no analytics manager; the event ") + kEventName + "/" + value +
                         " is not sent");
    }
}

}  // namespace services
