// The settings panel driven by taps: languages, the sound switch, the links, closing, the version
// label, and what a restart finds of the choices made.
#include <gtest/gtest.h>

#include "app/board_options.h"
#include "app_shell/shell_fixture.h"
#include "localization/language_code.h"

namespace {

using localization::LanguageCode;
using shell_test::MenuPath;
using shell_test::SettingsPath;
using shell_test::Shell;

// Each language button, with the texts a label of the panel and one of the menu then show.
struct LanguageCase {
    LanguageCode code;
    // Serves three purposes: the button's node name under Languages, the value expected in the
    // language preference, and the trace label of a failing case.
    const char* name;
    // Picture of the flag while its language is chosen; the others show the same name with "_off"
    // added, such as flag_en_off.
    const char* flag;
    const char* settingsTitle;
    const char* chooseGame;
};
// The language test walks this table twice, once for the language tapped and once for the state of
// every flag after that tap, so a new language needs just one more row.
const LanguageCase kLanguages[] = {
    {LanguageCode::EN, "EN", "flag_en", "Settings", "Choose a game"},
    {LanguageCode::ES, "ES", "flag_es", "Ajustes", "Elige un juego"},
    {LanguageCode::FR, "FR", "flag_fr", "Paramètres", "Choisis un jeu"},
    {LanguageCode::PT, "PT", "flag_pt", "Configurações", "Escolha um jogo"},
    {LanguageCode::RU, "RU", "flag_ru", "Настройки", "Выберите игру"},
    {LanguageCode::DE, "DE", "flag_de", "Einstellungen", "Wähle ein Spiel"},
    {LanguageCode::IT, "IT", "flag_it", "Impostazioni", "Scegli un gioco"},
    {LanguageCode::ID, "ID", "flag_id", "Pengaturan", "Pilih permainan"},
};

// For "DE" this gives GameManager/Settings/Card/Languages/DE/Flag.
std::string FlagOf(const char* language) {
    return SettingsPath(std::string("Languages/") + language + "/Flag");
}

// Loads the menu and opens the panel by its button. Preferences that a test wants to be found at
// the start must be set before this call. A failed ASSERT here marks the test as failed but leaves
// only this helper, not the test that called it.
void OpenSettings(Shell& s) {
    s.h.Load(app::kSceneMenu);
    ASSERT_TRUE(s.h.Tap(MenuPath("Bar/Settings")));
    ASSERT_TRUE(s.h.IsShown("GameManager/Settings"));
}

TEST(Settings, EachFlagSwitchesTheLanguageAndEveryLabelFollowsAtOnce) {
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.name);
        Shell s;
        // Start from another language, so that every case is a change.
        s.h.Preferences().SetString(app::GameManager::PP_language, c.code == LanguageCode::IT ? "FR" : "IT");
        OpenSettings(s);
        // Clips last a full second in the fixture, so the click of the tap that opened the panel
        // may still be playing. Comparing with the count before the tap isolates the new click.
        const int clicksBefore = s.Clicks();
        ASSERT_TRUE(s.h.Tap(SettingsPath(std::string("Languages/") + c.name)));
        EXPECT_EQ(s.Clicks(), clicksBefore + 1);
        // The choice has to reach both the running manager and the preferences; the first drives
        // the labels now, the second is what a restart reads.
        EXPECT_EQ(s.Manager().language_, c.code);
        EXPECT_EQ(s.h.Preferences().GetString(app::GameManager::PP_language), c.name);
        for (const LanguageCase& other : kLanguages) {
            // With DE chosen, the DE cell must show flag_de and the EN cell flag_en_off, so a flag
            // left lit from the previous language fails as well.
            EXPECT_EQ(s.PictureOf(FlagOf(other.name)),
                      std::string(other.flag) + (other.code == c.code ? "" : "_off"));
            // Besides its colour, the chosen flag's cell is lit and checked.
            for (const char* mark : {"/Mark", "/Check"}) {
                EXPECT_EQ(s.h.IsShown(SettingsPath(std::string("Languages/") + other.name + mark)),
                          other.code == c.code)
                    << other.name << mark;
            }
        }
        // The tap's frame already shows the new texts, on the panel and on the menu beneath.
        EXPECT_EQ(s.h.TextOf(SettingsPath("Title")), c.settingsTitle);
        EXPECT_EQ(s.h.TextOf(MenuPath("Games/Title")), c.chooseGame);
    }
}

// The language test makes every case a change; this one covers a tap on the flag that is already
// lit, which must neither turn it off nor lose the stored code.
TEST(Settings, ChoosingTheCurrentLanguageAgainChangesNothing) {
    Shell s;
    OpenSettings(s);
    ASSERT_TRUE(s.h.Tap(SettingsPath("Languages/EN")));
    EXPECT_EQ(s.Manager().language_, LanguageCode::EN);
    EXPECT_EQ(s.h.Preferences().GetString(app::GameManager::PP_language), "EN");
    EXPECT_EQ(s.PictureOf(FlagOf("EN")), "flag_en");
    EXPECT_EQ(s.h.TextOf(SettingsPath("Title")), "Settings");
}

TEST(Settings, SoundButtonsSwitchSoundAndShowTheirMark) {
    Shell s;
    OpenSettings(s);
    EXPECT_TRUE(s.h.IsShown(SettingsPath("SoundOn/Mark")));
    EXPECT_FALSE(s.h.IsShown(SettingsPath("SoundOff/Mark")));
    // The audio manager's music source is checked beside the game manager's asMusica, as both have
    // to fall silent. It is fetched before the switch, so the same source is looked at afterwards.
    engine::AudioSource* music = s.Audio().MusicSource();
    ASSERT_TRUE(s.Manager().asMusica);

    ASSERT_TRUE(s.h.Tap(SettingsPath("SoundOff")));
    EXPECT_FALSE(s.Audio().volume_);
    // The switch is a bool in the audio manager but is stored as an int, 0 for off and 1 for on.
    EXPECT_EQ(std::get<int>(s.h.Preferences().SavedValues().at(audio::AudioManager::PP_audioOnOff)), 0);
    EXPECT_FALSE(s.h.IsShown(SettingsPath("SoundOn/Mark")));
    EXPECT_TRUE(s.h.IsShown(SettingsPath("SoundOff/Mark")));
    // The menu music and the click that followed the switch are silent.
    EXPECT_EQ(s.Manager().asMusica->Volume(), 0.0f);
    EXPECT_EQ(music->Volume(), 0.0f);
    for (auto* source : s.Audio().FxSources()) EXPECT_EQ(source->Volume(), 0.0f);

    ASSERT_TRUE(s.h.Tap(SettingsPath("SoundOn")));
    EXPECT_TRUE(s.Audio().volume_);
    EXPECT_EQ(std::get<int>(s.h.Preferences().SavedValues().at(audio::AudioManager::PP_audioOnOff)), 1);
    EXPECT_TRUE(s.h.IsShown(SettingsPath("SoundOn/Mark")));
    EXPECT_FALSE(s.h.IsShown(SettingsPath("SoundOff/Mark")));
    // The volume returns to full on the same source, so the menu music needs no reload to be heard
    // again.
    EXPECT_EQ(s.Manager().asMusica->Volume(), 1.0f);
}

TEST(Settings, LanguageAndSoundAreThereAfterARestart) {
    headless::HarnessOptions second;
    {
        // The first run lives in its own block so that it is gone before the second shell is
        // built: manager and audio are reached through a single Instance(), and two shells alive
        // together would compete for it.
        Shell first;
        OpenSettings(first);
        first.h.Tap(SettingsPath("SoundOff"));
        first.h.Tap(SettingsPath("Languages/DE"));
        // What the platform writes when the app closes.
        first.h.Preferences().Save();
        // Taken while the first shell still exists; these saved values are all that passes from
        // one run to the next.
        second.preferences = first.h.Preferences().SavedValues();
    }
    Shell s(second);
    // This run starts at the splash, as a real start does, instead of loading the menu directly.
    // Three seconds are enough for the splash to hand over, which the next ASSERT confirms.
    s.h.Load(app::kSceneSplash);
    s.h.Advance(3.0);
    ASSERT_EQ(s.h.App().CurrentSceneName(), app::kSceneMenu);
    // Language and sound are checked before the panel is opened, so they must have been restored
    // by the start itself and not by the panel.
    EXPECT_EQ(s.Manager().language_, LanguageCode::DE);
    EXPECT_FALSE(s.Audio().volume_);
    EXPECT_EQ(s.h.TextOf(MenuPath("Games/Title")), "Wähle ein Spiel");
    ASSERT_TRUE(s.h.Tap(MenuPath("Bar/Settings")));
    EXPECT_EQ(s.PictureOf(FlagOf("DE")), "flag_de");
    EXPECT_EQ(s.PictureOf(FlagOf("EN")), "flag_en_off");
    EXPECT_TRUE(s.h.IsShown(SettingsPath("SoundOff/Mark")));
    EXPECT_FALSE(s.h.IsShown(SettingsPath("SoundOn/Mark")));
    EXPECT_EQ(s.h.TextOf(SettingsPath("Title")), "Einstellungen");
}

TEST(Settings, VersionLabelIsVSpaceAndTheAppVersion) {
    Shell s;
    OpenSettings(s);
    // The expected text is built from the same macro as the app's version, so a new version number
    // needs no change here.
    EXPECT_EQ(s.h.TextOf(SettingsPath("Version")), std::string("v ") + BOARDGAMES_APP_VERSION);
}

TEST(Settings, LinkButtonsOpenTheirPagesAndRatingHereLeavesThePromptToCome) {
    struct Case {
        const char* button;
        std::string url;
    };
    const Case cases[] = {
        {"Rate", std::string(app::GameManager::kStoreUrlPrefix) + BOARDGAMES_PACKAGE_ID},
        {"MoreGames", app::Ctrl_Settings::kMoreGamesAndroid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A new shell for each link keeps the list of opened pages to the one that this tap adds.
        Shell s;
        OpenSettings(s);
        const int clicksBefore = s.Clicks();
        ASSERT_TRUE(s.h.Tap(SettingsPath(c.button)));
        EXPECT_EQ(s.Clicks(), clicksBefore + 1);
        EXPECT_EQ(s.h.System().openedUrls, std::vector<std::string>{c.url});
        // The menu's own Rate button stores this key and thereby answers the prompt. The panel's
        // button leaves it unset.
        EXPECT_FALSE(s.h.Preferences().HasKey(app::GameManager::kRateMostradoKey));
        EXPECT_TRUE(s.h.IsShown("GameManager/Settings"));
        // With the key still unset, a finished match brings the prompt, and it is expected at
        // once, without stepping a frame.
        s.Manager().PartidaTerminada(0);
        EXPECT_TRUE(s.h.IsShown("GameManager/RatePrompt"));
    }
}

// The panel's rate button opens the game manager's store address, the one setting for it.
TEST(Settings, RateUsesTheGameManagersStoreAddressAndAPageThatDoesNotOpenIsLogged) {
    Shell s;
    OpenSettings(s);
    // Changed after the panel was opened, so the test passes only if the address is read from the
    // manager at the tap and not kept from when the panel was built.
    s.Manager().storeUrlPrefix = "https://store.example/details?id=";
    ASSERT_TRUE(s.h.Tap(SettingsPath("Rate")));
    EXPECT_EQ(
        s.h.System().openedUrls,
        std::vector<std::string>{std::string("https://store.example/details?id=") + BOARDGAMES_PACKAGE_ID});
    EXPECT_FALSE(s.h.Log().Contains("did not open"));

    // From here the platform refuses to open pages. The log was checked for the absence of the
    // message just before, so the lines found below come from these failures.
    s.h.System().opensUrls = false;
    ASSERT_TRUE(s.h.Tap(SettingsPath("Rate")));
    EXPECT_TRUE(s.h.Log().Contains(
        std::string("Ctrl_Settings: rating: the store page https://store.example/details?id=") +
        BOARDGAMES_PACKAGE_ID + " did not open"));
    ASSERT_TRUE(s.h.Tap(SettingsPath("MoreGames")));
    EXPECT_TRUE(s.h.Log().Contains(std::string("Ctrl_Settings: the maker's page ") +
                                   app::Ctrl_Settings::kMoreGamesAndroid + " did not open"));
}

TEST(Settings, CloseHidesThePanelAndTheMenuTakesTapsAgain) {
    Shell s;
    OpenSettings(s);
    const int clicksBefore = s.Clicks();
    ASSERT_TRUE(s.h.Tap(SettingsPath("Close")));
    EXPECT_EQ(s.Clicks(), clicksBefore + 1);
    EXPECT_FALSE(s.h.IsShown("GameManager/Settings"));
    // The panel covers this card while it is open, so a tap that chooses Reversi shows that the
    // cover went away together with the card on it.
    ASSERT_TRUE(s.h.Tap(MenuPath("Games/Reversi")));
    EXPECT_EQ(s.Manager().juegoAct, juegos::reversi);
}

// The board options' switches: coordinates start on and face to face off; each tap flips the
// stored choice and lights or darkens its switch, and a panel built later shows what is stored.
TEST(Settings, BoardOptionSwitchesFlipTheirStoredChoiceAndShowIt) {
    struct SwitchCase {
        // Node name of the switch in the panel's card; its Mark child is the part that is lit or
        // dark.
        const char* name;
        const char* key;
        // State expected when nothing has been stored yet.
        bool initially;
    };
    // The type is spelled out on each element because a range-for cannot deduce it from bare
    // nested braces.
    for (const SwitchCase& c : {SwitchCase{"Coordinates", app::kCoordinatesKey, true},
                                SwitchCase{"FaceToFace", app::kFaceToFaceKey, false}}) {
        SCOPED_TRACE(c.name);
        Shell s;
        OpenSettings(s);
        const std::string mark = SettingsPath(std::string(c.name) + "/Mark");
        EXPECT_EQ(s.h.IsShown(mark), c.initially);
        ASSERT_TRUE(s.h.Tap(SettingsPath(c.name)));
        // The fallback of -1 tells a key that was not written from a stored 0. Coordinates goes
        // from on to 0 and back to 1, FaceToFace from off to 1 and back to 0.
        EXPECT_EQ(s.h.Preferences().GetInt(c.key, -1), c.initially ? 0 : 1);
        EXPECT_EQ(s.h.IsShown(mark), !c.initially);
        ASSERT_TRUE(s.h.Tap(SettingsPath(c.name)));
        EXPECT_EQ(s.h.Preferences().GetInt(c.key, -1), c.initially ? 1 : 0);
        EXPECT_EQ(s.h.IsShown(mark), c.initially);
    }
    Shell stored;
    // Both stored values are the opposite of the initial states, so a panel that ignored the
    // preferences and showed its defaults would fail both checks.
    stored.h.Preferences().SetInt(app::kCoordinatesKey, 0);
    stored.h.Preferences().SetInt(app::kFaceToFaceKey, 1);
    OpenSettings(stored);
    EXPECT_FALSE(stored.h.IsShown(SettingsPath("Coordinates/Mark")));
    EXPECT_TRUE(stored.h.IsShown(SettingsPath("FaceToFace/Mark")));
}

}  // namespace
