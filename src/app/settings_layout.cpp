#include "app/settings_layout.h"

#include <array>
#include <functional>
#include <string>

#include "app/game_manager_tree.h"
#include "app/settings_panel.h"
#include "app/ui/translated.h"
#include "app/ui/ui_kit.h"
#include "engine/back_handler.h"
#include "engine/button.h"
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
constexpr engine::Rect kCard{40.0f, 110.0f, 640.0f, 1070.0f};
constexpr engine::Rect kTitle{100.0f, 36.0f, 440.0f, 70.0f};
constexpr engine::Rect kClose{534.0f, 22.0f, 84.0f, 84.0f};
constexpr engine::Rect kLanguageTitle{40.0f, 120.0f, 560.0f, 44.0f};
constexpr engine::Rect kLanguageGrid{20.0f, 172.0f, 600.0f, 292.0f};
constexpr int kLanguageColumns = 4;
constexpr engine::Vec2 kLanguageCell{150.0f, 146.0f};
constexpr engine::Rect kFlagInCell{15.0f, 6.0f, 120.0f, 80.0f};
// Two lines fit for a long name ("Bahasa Indonesia").
constexpr engine::Rect kNameInCell{0.0f, 88.0f, 150.0f, 56.0f};
// The chosen language's cell: a lit rounded tile behind flag and name, and a check badge over the
// flag's top-right corner.
constexpr engine::Rect kLanguageMark{4.0f, -2.0f, 142.0f, 148.0f};
constexpr engine::Color kLanguageMarkColor = engine::Color::Hex(0x45BC5B, 0.25f);
constexpr engine::Rect kLanguageBadge{110.0f, -8.0f, 40.0f, 40.0f};
constexpr float kLanguageBadgeInset = 7.0f;
constexpr engine::Rect kSoundTitle{40.0f, 476.0f, 560.0f, 44.0f};
constexpr engine::Rect kSoundOn{40.0f, 530.0f, 270.0f, 120.0f};
constexpr engine::Rect kSoundOff{330.0f, 530.0f, 270.0f, 120.0f};
// Inside a sound tile: the icon above the text, and the check badge at the top-right corner.
constexpr engine::Rect kTileIcon{109.0f, 10.0f, 52.0f, 52.0f};
constexpr engine::Rect kTileText{10.0f, 62.0f, 250.0f, 48.0f};
constexpr engine::Rect kTileBadge{226.0f, -14.0f, 56.0f, 56.0f};
constexpr float kTileCorner = 28.0f;
constexpr float kBadgeIconInset = 10.0f;
// A sound tile that is not in effect is a quiet warm grey; the one in effect lights up green.
constexpr engine::Color kTileOff = engine::Color::Hex(0xEADFCD);
constexpr engine::Color kTileOn = engine::Color::Hex(0x45BC5B);
// The board options: switches that light up like the sound tiles while they are on.
constexpr engine::Rect kCoordinates{40.0f, 670.0f, 270.0f, 84.0f};
constexpr engine::Rect kFaceToFace{330.0f, 670.0f, 270.0f, 84.0f};
constexpr engine::Rect kSwitchText{10.0f, 0.0f, 250.0f, 84.0f};
constexpr engine::Rect kRate{70.0f, 774.0f, 500.0f, 92.0f};
constexpr engine::Rect kMoreGames{70.0f, 880.0f, 500.0f, 92.0f};
constexpr engine::Rect kVersion{0.0f, 982.0f, 640.0f, 40.0f};
constexpr float kPanelTitleSize = 44.0f;
constexpr float kLanguageNameSize = 22.0f;
constexpr float kTileTextSize = 26.0f;
constexpr float kButtonTextSize = 30.0f;

engine::Node& MakeTile(engine::Node& parent, std::string name, engine::Rect rect, engine::Color color) {
    engine::Node& tile = ui::MakeImage(parent, std::move(name), rect, "", color);
    tile.GetComponent<engine::Image>()->cornerRadius = kTileCorner;
    return tile;
}

// The icon above the text of a sound tile, in one colour.
void MakeTileContent(engine::Node& tile, const char* icon, const char* textCode, engine::Color color) {
    ui::MakeImage(tile, "Icon", kTileIcon, icon, color).GetComponent<engine::Image>()->preserveAspect = true;
    ui::MakeTranslatedLabel(tile, "Label", kTileText, textCode, ui::Style(kTileTextSize, color, true));
}

// A check badge at a lit tile's top-right corner.
void MakeCheckBadge(engine::Node& mark) {
    engine::Node& badge = ui::MakeImage(mark, "Badge", kTileBadge, "", ui::palette::kAccent);
    badge.GetComponent<engine::Image>()->cornerRadius = kTileBadge.w / 2.0f;
    ui::MakeImage(badge, "Check",
                  {kBadgeIconInset, kBadgeIconInset, kTileBadge.w - 2 * kBadgeIconInset,
                   kTileBadge.h - 2 * kBadgeIconInset},
                  "icon_check");
}

// A sound choice: a quiet tile with a mark child ("Mark") that covers it with the lit version
// and a check badge while the choice is in effect. Returns the mark.
engine::Node& MakeSoundChoice(engine::Node& card, std::string name, engine::Rect rect, const char* icon,
                              const char* textCode, std::function<void()> onClick) {
    engine::Node& tile = MakeTile(card, std::move(name), rect, kTileOff);
    tile.AddComponent<engine::Button>(std::move(onClick));
    MakeTileContent(tile, icon, textCode, ui::palette::kInkSoft);
    engine::Node& mark = MakeTile(tile, "Mark", {0.0f, 0.0f, rect.w, rect.h}, kTileOn);
    MakeTileContent(mark, icon, textCode, ui::palette::kOnButton);
    MakeCheckBadge(mark);
    return mark;
}

// A switch: a quiet tile with its name, and a lit cover ("Mark") with a check badge shown while
// it is on. Returns the mark.
engine::Node& MakeSwitch(engine::Node& card, std::string name, engine::Rect rect, const char* textCode,
                         std::function<void()> onClick) {
    engine::Node& tile = MakeTile(card, std::move(name), rect, kTileOff);
    tile.AddComponent<engine::Button>(std::move(onClick));
    ui::MakeTranslatedLabel(tile, "Label", kSwitchText, textCode,
                            ui::Fitted(ui::Style(kTileTextSize, ui::palette::kInkSoft, true)));
    engine::Node& mark = MakeTile(tile, "Mark", {0.0f, 0.0f, rect.w, rect.h}, kTileOn);
    ui::MakeTranslatedLabel(mark, "Label", kSwitchText, textCode,
                            ui::Fitted(ui::Style(kTileTextSize, ui::palette::kOnButton, true)));
    MakeCheckBadge(mark);
    return mark;
}

void BuildLanguages(engine::Node& card, Ctrl_Settings& settings) {
    ui::MakeTranslatedLabel(card, "LanguageTitle", kLanguageTitle, "settings_language",
                            ui::Style(ui::kBodySize, ui::palette::kInkSoft, true));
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
        cell.GetComponent<engine::Image>()->color = ui::palette::kClear;
        engine::Node& mark = MakeTile(cell, "Mark", kLanguageMark, kLanguageMarkColor);
        mark.SetActive(false);
        engine::Node& flag =
            ui::MakeImage(cell, "Flag", kFlagInCell, std::string(entry.flag) + kFlagOffSuffix);
        ui::MakeTranslatedLabel(cell, "Name", kNameInCell, entry.nameCode,
                                ui::Style(kLanguageNameSize, ui::palette::kInk, false));
        // Drawn over the flag, so built after it.
        engine::Node& badge = ui::MakeImage(cell, "Check", kLanguageBadge, "", ui::palette::kAccent);
        badge.GetComponent<engine::Image>()->cornerRadius = kLanguageBadge.w / 2.0f;
        ui::MakeImage(badge, "Icon",
                      {kLanguageBadgeInset, kLanguageBadgeInset, kLanguageBadge.w - 2 * kLanguageBadgeInset,
                       kLanguageBadge.h - 2 * kLanguageBadgeInset},
                      "icon_check");
        badge.SetActive(false);
        settings.lChecksIdiomas.push_back(&badge);
        settings.lMarcasIdiomas.push_back(&mark);
        settings.lIdiomas.push_back(entry.code);
        settings.lSpritesIdiomasOn.emplace_back(entry.flag);
        settings.lSpritesIdiomasOff.push_back(std::string(entry.flag) + kFlagOffSuffix);
        settings.lImgsIdiomas.push_back(flag.GetComponent<engine::Image>());
    }
}

void BuildSound(engine::Node& card, Ctrl_Settings& settings) {
    ui::MakeTranslatedLabel(card, "SoundTitle", kSoundTitle, "settings_sound",
                            ui::Style(ui::kBodySize, ui::palette::kInkSoft, true));
    engine::Node& onMark = MakeSoundChoice(card, "SoundOn", kSoundOn, "icon_sound_on", "settings_sound_on",
                                           [&settings] { settings.ClickSonido(Ctrl_Settings::kSonidoOn); });
    engine::Node& offMark =
        MakeSoundChoice(card, "SoundOff", kSoundOff, "icon_sound_off", "settings_sound_off",
                        [&settings] { settings.ClickSonido(Ctrl_Settings::kSonidoOff); });
    settings.lImgsSonidos = {&offMark, &onMark};
}

void BuildBoardOptions(engine::Node& card, Ctrl_Settings& settings) {
    settings.goCoordenadasOn = &MakeSwitch(card, "Coordinates", kCoordinates, "settings_coordinates",
                                           [&settings] { settings.ClickCoordenadas(); });
    settings.goCaraACaraOn = &MakeSwitch(card, "FaceToFace", kFaceToFace, "settings_face_to_face",
                                         [&settings] { settings.ClickCaraACara(); });
}

}  // namespace

Ctrl_Settings& BuildSettingsPanel(engine::Node& parent) {
    engine::Node& panel = ui::MakeModalPanel(parent, kSettingsObject, kCard);
    auto& settings = panel.AddComponent<Ctrl_Settings>();
    panel.AddComponent<engine::BackHandler>([&settings] { settings.CerrarSettings(); });
    engine::Node& card = *panel.Find("Card");

    ui::MakeTranslatedLabel(card, "Title", kTitle, "settings_title",
                            ui::Fitted(ui::Style(kPanelTitleSize, ui::palette::kInk, true)));
    ui::MakeIconButton(card, "Close", kClose, "icon_close", [&settings] { settings.CerrarSettings(); });
    BuildLanguages(card, settings);
    BuildSound(card, settings);
    BuildBoardOptions(card, settings);
    ui::MakeIconTextButton(
        card, "Rate", kRate, "button", "icon_star", "settings_rate", [&settings] { settings.ClickRate(); },
        kButtonTextSize);
    ui::MakeIconTextButton(
        card, "MoreGames", kMoreGames, "button_secondary", "icon_more_games", "settings_more_games",
        [&settings] { settings.ClickMoreGames(); }, kButtonTextSize);
    engine::Node& version =
        ui::MakeLabel(card, "Version", kVersion, "", ui::Style(ui::kSmallSize, ui::palette::kInkSoft, false));
    settings.txtVersion = version.GetComponent<engine::Label>();

    panel.SetActive(false);
    return settings;
}

}  // namespace app
