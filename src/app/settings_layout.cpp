#include "app/settings_layout.h"

#include <array>
#include <string>

#include "app/game_manager_tree.h"
#include "app/settings_panel.h"
#include "app/ui/translated.h"
#include "app/ui/ui_kit.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/node.h"
#include "localization/language_code.h"

namespace app {

namespace {

using localization::LanguageCode;

// One language button: its language, the lower-case stem of its flag pictures and the text code
// of its name (the language's own name for itself).
struct LanguageEntry {
    LanguageCode code;
    const char* flag;
    const char* nameCode;
};
constexpr std::array<LanguageEntry, 8> kLanguages = {{
    {LanguageCode::EN, "flag_en", "lang_en"},
    {LanguageCode::ES, "flag_es", "lang_es"},
    {LanguageCode::FR, "flag_fr", "lang_fr"},
    {LanguageCode::PT, "flag_pt", "lang_pt"},
    {LanguageCode::RU, "flag_ru", "lang_ru"},
    {LanguageCode::DE, "flag_de", "lang_de"},
    {LanguageCode::IT, "flag_it", "lang_it"},
    {LanguageCode::ID, "flag_id", "lang_id"},
}};
constexpr const char* kFlagOffSuffix = "_off";

// The card, in canvas coordinates, and the parts inside it, in card coordinates.
constexpr engine::Rect kCard{40.0f, 130.0f, 640.0f, 1010.0f};
constexpr engine::Rect kTitle{100.0f, 38.0f, 440.0f, 70.0f};
constexpr engine::Rect kClose{534.0f, 24.0f, 84.0f, 84.0f};
constexpr engine::Rect kLanguageTitle{40.0f, 124.0f, 560.0f, 44.0f};
constexpr engine::Rect kLanguageGrid{20.0f, 178.0f, 600.0f, 292.0f};
constexpr int kLanguageColumns = 4;
constexpr engine::Vec2 kLanguageCell{150.0f, 146.0f};
constexpr engine::Rect kFlagInCell{15.0f, 6.0f, 120.0f, 80.0f};
constexpr engine::Rect kNameInCell{0.0f, 90.0f, 150.0f, 40.0f};
constexpr engine::Rect kSoundTitle{40.0f, 486.0f, 560.0f, 44.0f};
constexpr engine::Rect kSoundOn{40.0f, 540.0f, 270.0f, 104.0f};
constexpr engine::Rect kSoundOff{330.0f, 540.0f, 270.0f, 104.0f};
constexpr engine::Rect kMarkOnButton{222.0f, -12.0f, 56.0f, 56.0f};
constexpr float kMarkIconInset = 10.0f;
constexpr engine::Rect kRate{70.0f, 694.0f, 500.0f, 108.0f};
constexpr engine::Rect kMoreGames{70.0f, 818.0f, 500.0f, 108.0f};
constexpr engine::Rect kVersion{0.0f, 948.0f, 640.0f, 40.0f};
constexpr float kLanguageNameSize = 22.0f;
constexpr float kButtonTextSize = 30.0f;

engine::TextStyle Style(float size, engine::Color color, bool bold) {
    engine::TextStyle style;
    style.fontSize = size;
    style.color = color;
    style.bold = bold;
    return style;
}

// A round accent badge with a check mark: shows which sound button is in effect.
engine::Node& MakeMark(engine::Node& parent) {
    engine::Node& mark = ui::MakeImage(parent, "Mark", kMarkOnButton, "", ui::palette::kAccent);
    mark.GetComponent<engine::Image>()->cornerRadius = kMarkOnButton.w / 2.0f;
    ui::MakeImage(mark, "Check",
                  {kMarkIconInset, kMarkIconInset, kMarkOnButton.w - 2 * kMarkIconInset,
                   kMarkOnButton.h - 2 * kMarkIconInset},
                  "icon_check");
    return mark;
}

void BuildLanguages(engine::Node& card, Ctrl_Settings& settings) {
    ui::MakeTranslatedLabel(card, "LanguageTitle", kLanguageTitle, "settings_language",
                            Style(ui::kBodySize, ui::palette::kInkSoft, true));
    engine::Node& grid = ui::MakeNode(card, "Languages", kLanguageGrid);
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const LanguageEntry& entry = kLanguages[i];
        const int column = static_cast<int>(i) % kLanguageColumns;
        const int row = static_cast<int>(i) / kLanguageColumns;
        const int index = static_cast<int>(i);
        // The whole cell, flag and name, takes the tap.
        engine::Node& cell = ui::MakeButton(
            grid, std::string(localization::LanguageName(entry.code)),
            {column * kLanguageCell.x, row * kLanguageCell.y, kLanguageCell.x, kLanguageCell.y}, "",
            [&settings, index] { settings.ClickIdioma(index); });
        cell.GetComponent<engine::Image>()->color = engine::Color::Hex(0xFFFFFF, 0.0f);
        engine::Node& flag =
            ui::MakeImage(cell, "Flag", kFlagInCell, std::string(entry.flag) + kFlagOffSuffix);
        ui::MakeTranslatedLabel(cell, "Name", kNameInCell, entry.nameCode,
                                Style(kLanguageNameSize, ui::palette::kInk, false));
        settings.lIdiomas.push_back(entry.code);
        settings.lSpritesIdiomasOn.emplace_back(entry.flag);
        settings.lSpritesIdiomasOff.push_back(std::string(entry.flag) + kFlagOffSuffix);
        settings.lImgsIdiomas.push_back(flag.GetComponent<engine::Image>());
    }
}

void BuildSound(engine::Node& card, Ctrl_Settings& settings) {
    ui::MakeTranslatedLabel(card, "SoundTitle", kSoundTitle, "settings_sound",
                            Style(ui::kBodySize, ui::palette::kInkSoft, true));
    engine::Node& on = ui::MakeIconTextButton(
        card, "SoundOn", kSoundOn, "button_secondary", "icon_sound_on", "settings_sound_on",
        [&settings] { settings.ClickSonido(Ctrl_Settings::kSonidoOn); }, kButtonTextSize);
    engine::Node& off = ui::MakeIconTextButton(
        card, "SoundOff", kSoundOff, "button_secondary", "icon_sound_off", "settings_sound_off",
        [&settings] { settings.ClickSonido(Ctrl_Settings::kSonidoOff); }, kButtonTextSize);
    settings.lImgsSonidos = {&MakeMark(off), &MakeMark(on)};
}

}  // namespace

Ctrl_Settings& BuildSettingsPanel(engine::Node& parent) {
    engine::Node& panel = ui::MakeModalPanel(parent, kSettingsObject, kCard);
    auto& settings = panel.AddComponent<Ctrl_Settings>();
    engine::Node& card = *panel.Find("Card");

    ui::MakeTranslatedLabel(card, "Title", kTitle, "settings_title",
                            Style(ui::kTitleSize - 8.0f, ui::palette::kInk, true));
    ui::MakeIconButton(card, "Close", kClose, "icon_close", [&settings] { settings.CerrarSettings(); });
    BuildLanguages(card, settings);
    BuildSound(card, settings);
    ui::MakeIconTextButton(
        card, "Rate", kRate, "button", "icon_star", "settings_rate", [&settings] { settings.ClickRate(); },
        kButtonTextSize);
    ui::MakeIconTextButton(
        card, "MoreGames", kMoreGames, "button_secondary", "icon_more_games", "settings_more_games",
        [&settings] { settings.ClickMoreGames(); }, kButtonTextSize);
    engine::Node& version =
        ui::MakeLabel(card, "Version", kVersion, "", Style(ui::kSmallSize, ui::palette::kInkSoft, false));
    settings.txtVersion = version.GetComponent<engine::Label>();

    panel.SetActive(false);
    return settings;
}

}  // namespace app
