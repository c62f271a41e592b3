/*
 * Tests the game manager inside a headless app: start-up and its single instance, language choice,
 * CPU levels and match counts, the rating prompt, advert pacing, scene choice, music and
 * translations. The tests call its methods or tap its buttons, then read the results from the
 * harness: saved preferences, advert counters, opened addresses, log lines and audio sources.
 * Tests that need stored preferences pass them to Start first and fetch Gm() afterwards. Removing
 * a second tree, switching to a game's scene and discarding a stopped music source are checked
 * after a further frame.
 */
#include "app/game_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "audio/audio_manager.h"
#include "localization/game_texts_container.h"
#include "support/game_manager_fixture.h"

namespace {

using app::GameManager;
using localization::LanguageCode;
using testsupport::GameManagerFixture;

// The clip names of the effect sources the audio manager is playing, oldest first.
std::vector<std::string> PlayingEffects(const audio::AudioManager& audio) {
    std::vector<std::string> names;
    for (auto* source : audio.FxSources()) {
        // A source without a clip has no name to report and is passed over.
        if (source->Clip()) names.push_back(source->Clip()->Name());
    }
    return names;
}

// Reads the saved values directly instead of through GetInt, so a missing key (nullopt) can be
// told from a stored number. A value of another kind makes std::get throw, which fails the test.
std::optional<int> SavedInt(headless::Harness& h, const std::string& key) {
    const auto& saved = h.Preferences().SavedValues();
    const auto it = saved.find(key);
    if (it == saved.end()) return std::nullopt;
    return std::get<int>(it->second);
}

class GameManagerTest : public GameManagerFixture {};

TEST_F(GameManagerTest, StartUpKeepsTheScreenOnInitialisesAdvertsAndGrantsConsent) {
    GameManager& gm = Gm();
    EXPECT_EQ(GameManager::Instance(), &gm);
    EXPECT_TRUE(H().System().screenKeptOn);
    EXPECT_EQ(H().Ads().initializeCalls, 1);
    EXPECT_TRUE(H().Ads().consentGranted);
    EXPECT_FALSE(H().IsShown("GameManager/Rate"));
    EXPECT_FALSE(H().IsShown("GameManager/Settings"));
    EXPECT_EQ(gm.tipoAct, tipoPartida::vsCpu);
    EXPECT_EQ(gm.juegoAct, juegos::ajedrez);
}

TEST_F(GameManagerTest, AnAdvertisingServiceAlreadyInitialisedIsNotInitialisedAgain) {
    // The callback makes the one Initialize call that is counted below. A count of 2 would mean
    // that start-up had initialised the service again, while consent must be granted either way.
    Start({}, [](headless::Harness& h) { h.Ads().Initialize(); });
    EXPECT_EQ(H().Ads().initializeCalls, 1);
    EXPECT_TRUE(H().Ads().consentGranted);
}

TEST_F(GameManagerTest, TheGameManagerTreeSurvivesSceneLoads) {
    GameManager* gm = &Gm();
    H().Load(testsupport::kEmptyScene);
    H().Advance(0.5);
    EXPECT_EQ(GameManager::Instance(), gm);
    // The tree survives because it hangs under the persistent root and not under the scene root
    // that a load replaces.
    EXPECT_EQ(&H().App().PersistentRoot(), H().Get("GameManager").Parent());
    EXPECT_NE(audio::AudioManager::Instance(), nullptr);
}

// One start-up: what is stored under the language key (nullopt for no key at all, a text, or a
// number of the wrong kind), the system's language and the language that must result. logsFallback
// is true where a stored value exists but cannot be used; a fresh device falls back without a log
// line.
struct LanguageCase {
    const char* name;
    std::optional<engine::PreferenceStore::Value> stored;
    const char* systemLanguage;
    LanguageCode expected;
    bool logsFallback;
};

class GameManagerLanguageTest : public GameManagerFixture,
                                public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(GameManagerLanguageTest, ReadsTheStoredLanguageOrFallsBackToTheSystemLanguage) {
    const LanguageCase& c = GetParam();
    headless::HarnessOptions options;
    options.systemLanguage = c.systemLanguage;
    // The key is written just for cases that have a value, so a fresh device really has no entry.
    if (c.stored) options.preferences[GameManager::PP_language] = *c.stored;
    Start(options);
    EXPECT_EQ(Gm().language_, c.expected);
    EXPECT_EQ(H().Log().Contains("; using the system language"), c.logsFallback);
    // A number in the key's place: the store's line shows it.
    if (c.stored && std::holds_alternative<int>(*c.stored)) {
        // The text contains the 3 of the WrongKind case, so another case with a number must use 3
        // as well or this line has to change.
        EXPECT_TRUE(
            H().Log().Contains("Preferences: \"PP_language\" holds the number 3 where a text belongs"));
    }
}

// A fresh German device gets EN although LanguageCode also has DE. Stored names must match
// exactly: "es" in lower case is refused and the system's Portuguese wins. The last argument turns
// the case name into the test name, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerLanguageTest,
    ::testing::Values(LanguageCase{"FreshItalianDevice", std::nullopt, "Italian", LanguageCode::IT, false},
                      LanguageCase{"FreshGermanDevice", std::nullopt, "German", LanguageCode::EN, false},
                      LanguageCase{"FreshMexicanDevice", std::nullopt, "Spanish (Mexico)", LanguageCode::ES,
                                   false},
                      LanguageCase{"StoredRussian", std::string("RU"), "Italian", LanguageCode::RU, false},
                      LanguageCase{"StoredIndonesian", std::string("ID"), "English", LanguageCode::ID, false},
                      LanguageCase{"DamagedText", std::string("Klingon"), "French", LanguageCode::FR, true},
                      LanguageCase{"LowerCaseName", std::string("es"), "Portuguese", LanguageCode::PT, true},
                      LanguageCase{"EmptyText", std::string(""), "German", LanguageCode::EN, true},
                      LanguageCase{"WrongKind", 3, "Italian", LanguageCode::IT, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, ASecondGameManagerRemovesItselfAndTheFirstKeepsItsValues) {
    GameManager* first = &Gm();
    audio::AudioManager* firstAudio = &Audio();
    // These three values differ from what start-up sets here, so the checks below would notice if
    // the second manager reset them.
    first->tipoAct = tipoPartida::multiLocal;
    first->juegoAct = juegos::molino;
    first->language_ = LanguageCode::DE;

    H().Load(testsupport::kBootScene);  // a scene that holds another game manager tree
    H().Frame();

    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(audio::AudioManager::Instance(), firstAudio);
    EXPECT_EQ(H().App().SceneRoot().Find("GameManager"), nullptr);
    EXPECT_EQ(H().App().PersistentRoot().ChildCount(), 1u);
    EXPECT_EQ(first->tipoAct, tipoPartida::multiLocal);
    EXPECT_EQ(first->juegoAct, juegos::molino);
    EXPECT_EQ(first->language_, LanguageCode::DE);
    // Still one call, so the second manager went away without starting the adverts again.
    EXPECT_EQ(H().Ads().initializeCalls, 1);
}

// Uses its own harness instead of the fixture, because the app has to end inside the test. The
// second run shows that a new app can register its instance after the first one has gone.
TEST(GameManagerInstance, GoesWithTheAppThatRanIt) {
    for (int run = 0; run < 2; ++run) {
        {
            // Lives in the inner scope, so the harness and its app are destroyed before the two
            // null checks that follow.
            headless::Harness h;
            h.App().RegisterScene("Boot",
                                  [](engine::Node& root) { testsupport::BuildGameManagerTree(root); });
            h.Load("Boot");
            ASSERT_NE(GameManager::Instance(), nullptr) << "run " << run;
            ASSERT_NE(audio::AudioManager::Instance(), nullptr);
            EXPECT_EQ(&GameManager::Instance()->GetApp(), &h.App());
        }
        EXPECT_EQ(GameManager::Instance(), nullptr);
        EXPECT_EQ(audio::AudioManager::Instance(), nullptr);
    }
}

TEST(GameManagerWiring, FindsTheTranslationContainerOfItsTreeWhenTheSceneLeftItEmpty) {
    headless::Harness h;
    // The pointer is cleared while the scene is being built, before the manager starts, so
    // start-up has to find the container in its own tree.
    h.App().RegisterScene("Boot", [](engine::Node& root) {
        testsupport::BuildGameManagerTree(root).gm->textsContainer_ = nullptr;
    });
    h.Load("Boot");
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::Instance()->textsContainer_,
              h.Get("GameManager/Texts").GetComponent<localization::GameTextsContainer>());
    EXPECT_EQ(GameManager::Instance()->GetTraduccion("turn_cpu"), "Computer");
}

// One finished match. In resultado 0 is a draw, 1 a win for player 1 and 2 a win for the other
// side, which is the CPU in a vsCpu match. Without a storedLevel the match is played at
// kInitNivelCpu.
struct EndCase {
    const char* name;
    tipoPartida tipo;
    int resultado;
    std::optional<int> storedLevel;
    std::optional<int> expectedLevel;  // nothing: no level stored afterwards
    const char* expectedSound;         // nullptr: no sound
};

class PartidaTerminadaTest : public GameManagerFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PartidaTerminadaTest, AdjustsTheLevelPlaysTheSoundAndCountsTheMatch) {
    const EndCase& c = GetParam();
    headless::HarnessOptions options;
    if (c.storedLevel) options.preferences["cpu_reversi"] = *c.storedLevel;
    // A level for a game that is not being played; it must still be 4 after the match.
    options.preferences["cpu_damas"] = 4;
    Start(options);
    GameManager& gm = Gm();
    gm.juegoAct = juegos::reversi;
    gm.tipoAct = c.tipo;
    // Music has to be playing beforehand, or the checks at the end would have nothing to stop.
    gm.IniciarMusica(false);
    ASSERT_TRUE(gm.asMusica);

    gm.PartidaTerminada(c.resultado);

    if (c.expectedLevel) {
        EXPECT_EQ(SavedInt(H(), "cpu_reversi"), c.expectedLevel);
    } else {
        EXPECT_FALSE(H().Preferences().HasKey("cpu_reversi"));
    }
    EXPECT_EQ(H().Preferences().GetInt("cpu_damas"), 4) << "only the game of the match changes";
    // With nothing stored, the getter answers kInitNivelCpu and the key stays absent.
    EXPECT_EQ(gm.ObtNivelCpuJuego(juegos::reversi), c.expectedLevel.value_or(GameManager::kInitNivelCpu));
    std::vector<std::string> endSounds;
    // The stopped music source can still hold its clip until the next frame, so music names are
    // filtered out and just the end sounds are compared.
    for (const std::string& name : PlayingEffects(Audio())) {
        if (!name.starts_with("music")) endSounds.push_back(name);
    }
    EXPECT_EQ(endSounds,
              c.expectedSound ? std::vector<std::string>{c.expectedSound} : std::vector<std::string>{});
    EXPECT_EQ(SavedInt(H(), GameManager::kPartidasJugadasKey), 1);
    // Stopping takes two steps: the source is silent at once but still exists, and the reference
    // turns empty after the next frame. Reading IsPlaying() after that frame would go through an
    // empty reference.
    EXPECT_FALSE(gm.asMusica->IsPlaying()) << "the music stops at the end of a match";
    H().Frame();
    EXPECT_FALSE(gm.asMusica) << "the sweep discards the stopped music source";
}

// A win against the CPU raises the level by one and a loss lowers it, within 1 to 5: 3 becomes 4,
// while 5 stays 5 after a win and 1 stays 1 after a loss. FirstWin gives 3 and FirstLoss gives 1,
// so the initial level is 2. Two-player matches leave the level alone and play "win" even for a
// draw, whereas a draw against the CPU is silent.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartidaTerminadaTest,
    ::testing::Values(
        EndCase{"FirstWin", tipoPartida::vsCpu, 1, std::nullopt, 3, "win"},
        EndCase{"FirstLoss", tipoPartida::vsCpu, 2, std::nullopt, 1, "lose"},
        EndCase{"WinAtTheTop", tipoPartida::vsCpu, 1, 5, 5, "win"},
        EndCase{"LossAtTheBottom", tipoPartida::vsCpu, 2, 1, 1, "lose"},
        EndCase{"WinInTheMiddle", tipoPartida::vsCpu, 1, 3, 4, "win"},
        EndCase{"DrawChangesNothing", tipoPartida::vsCpu, 0, 4, 4, nullptr},
        EndCase{"DrawStoresNothing", tipoPartida::vsCpu, 0, std::nullopt, std::nullopt, nullptr},
        EndCase{"TwoPlayersSecondWins", tipoPartida::multiLocal, 2, 3, 3, "win"},
        EndCase{"TwoPlayersDraw", tipoPartida::multiLocal, 0, std::nullopt, std::nullopt, "win"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, StoredLevelsOutsideTheBoundsAreReadAndSteppedWithinThem) {
    headless::HarnessOptions options;
    options.preferences = {{"cpu_ajedrez", 99}, {"cpu_molino", -7}};
    Start(options);
    GameManager& gm = Gm();
    EXPECT_EQ(gm.ObtNivelCpuJuego(juegos::ajedrez), 5);
    EXPECT_EQ(gm.ObtNivelCpuJuego(juegos::molino), 1);
    // The step is added to the stored 99 and the sum 98 is then limited to 5; stepping from the
    // already limited 5 would have saved 4.
    gm.ActualizarNivelCPUJuego(juegos::ajedrez, -1);
    EXPECT_EQ(SavedInt(H(), "cpu_ajedrez"), 5);
    // A huge step must end at the upper bound too: -7 plus two thousand million is limited to 5.
    gm.ActualizarNivelCPUJuego(juegos::molino, 2'000'000'000);
    EXPECT_EQ(SavedInt(H(), "cpu_molino"), 5);
}

TEST_F(GameManagerTest, EveryFinishedMatchIsCounted) {
    GameManager& gm = Gm();
    // Covers both match types, with draws as well as decided matches, since none of them may be
    // left out of the count.
    const std::pair<tipoPartida, int> matches[] = {{tipoPartida::vsCpu, 1},
                                                   {tipoPartida::vsCpu, 0},
                                                   {tipoPartida::multiLocal, 2},
                                                   {tipoPartida::multiLocal, 0}};
    int count = 0;
    for (const auto& [tipo, resultado] : matches) {
        gm.tipoAct = tipo;
        gm.PartidaTerminada(resultado);
        EXPECT_EQ(SavedInt(H(), GameManager::kPartidasJugadasKey), ++count);
    }
}

TEST_F(GameManagerTest, TheMatchCountStopsAtTheLargestInteger) {
    // From one below the maximum the count still rises by one; from the maximum it must stay
    // there, because adding one would overflow a signed int.
    for (const int stored : {std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(stored);
        headless::HarnessOptions options;
        options.preferences = {{GameManager::kPartidasJugadasKey, stored}};
        Start(options);
        Gm().PartidaTerminada(1);
        EXPECT_EQ(SavedInt(H(), GameManager::kPartidasJugadasKey), std::numeric_limits<int>::max());
    }
}

// One way to answer the prompt, run against the fixture, and whether it must open the store page.
struct RatingAnswer {
    const char* name;
    std::function<void(GameManagerFixture&)> answer;
    bool opensStore;
};

class RatingPromptTest : public GameManagerFixture, public ::testing::WithParamInterface<RatingAnswer> {};

TEST_P(RatingPromptTest, ComesBackAfterEveryMatchUntilAnswered) {
    GameManager& gm = Gm();
    for (int match = 0; match < 2; ++match) {
        gm.PartidaTerminada(1);
        H().Frame();
        EXPECT_TRUE(H().IsShown("GameManager/Rate")) << "match " << match;
        // Hiding the panel directly stores no answer, so the next match has to bring the prompt
        // back.
        gm.pRate->SetActive(false);  // the player leaves the match without answering
    }
    gm.pRate->SetActive(true);
    H().Frame();
    GetParam().answer(*this);

    EXPECT_FALSE(H().IsShown("GameManager/Rate"));
    // Yes and No both store 1: the key records that the player answered, not which answer was
    // given.
    EXPECT_EQ(SavedInt(H(), GameManager::kRateMostradoKey), 1);
    const std::vector<std::string> expectedUrls =
        GetParam().opensStore
            ? std::vector<std::string>{GameManager::kStoreUrlPrefix + H().App().Services().appInfo.packageId}
            : std::vector<std::string>{};
    EXPECT_EQ(H().System().openedUrls, expectedUrls);

    // With the answer stored, further matches must leave the prompt closed.
    for (int match = 0; match < 3; ++match) gm.PartidaTerminada(2);
    H().Frame();
    EXPECT_FALSE(H().IsShown("GameManager/Rate"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RatingPromptTest,
    ::testing::Values(
        RatingAnswer{"NoButton", [](GameManagerFixture& f) { EXPECT_TRUE(f.H().Tap("GameManager/Rate/No")); },
                     false},
        RatingAnswer{"YesButton",
                     [](GameManagerFixture& f) { EXPECT_TRUE(f.H().Tap("GameManager/Rate/Yes")); }, true},
        RatingAnswer{"RateFromTheMenu", [](GameManagerFixture& f) { f.Gm().RateSi(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, TheStorePrefixIsASetting) {
    // The package id is appended directly to the prefix, so the prefix has to bring its own final
    // slash.
    Gm().storeUrlPrefix = "https://store.example/app/";
    Gm().RateSi();
    ASSERT_EQ(H().System().openedUrls.size(), 1u);
    EXPECT_EQ(H().System().openedUrls[0],
              "https://store.example/app/" + H().App().Services().appInfo.packageId);
}

TEST_F(GameManagerTest, AStorePageThatDoesNotOpenIsLoggedAndTheAnswerStillCounts) {
    // Makes the system refuse to open addresses. The prompt must still close and the answer be
    // saved, so the player is not asked again.
    H().System().opensUrls = false;
    Gm().pRate->SetActive(true);
    ASSERT_TRUE(H().Tap("GameManager/Rate/Yes"));
    EXPECT_TRUE(
        H().Log().Contains("GameManager: rating: the store page " + Gm().StorePageUrl() + " did not open"));
    EXPECT_FALSE(H().IsShown("GameManager/Rate"));
    EXPECT_EQ(SavedInt(H(), GameManager::kRateMostradoKey), 1);
}

enum class Advert { Normal, Chess };

// Two advert requests, each of a kind, with the app time between them. The kind of the second
// request decides which gap applies.
struct AdvertCase {
    const char* name;
    Advert first;
    Advert second;
    double secondsBetween;
    bool secondShown;
};

class AdvertPacingTest : public GameManagerFixture, public ::testing::WithParamInterface<AdvertCase> {
  protected:
    void Request(Advert kind) {
        if (kind == Advert::Normal) {
            Gm().MostrarIntersticial();
        } else {
            Gm().MostrarIntersticialAjedrez();
        }
    }
};

TEST_P(AdvertPacingTest, ShowsAnAdvertOnlyAfterTheGapSinceTheLastOne) {
    const AdvertCase& c = GetParam();
    // Well past the first minute and also past the 180 s chess gap, so the first request is shown
    // whichever kind it is.
    H().Advance(200.0);
    Request(c.first);
    ASSERT_EQ(H().Ads().interstitialsShown, 1);
    const double shownAt = Gm().tUltimoIntersticial;
    EXPECT_DOUBLE_EQ(shownAt, H().App().AppTime());
    H().Advance(c.secondsBetween);
    Request(c.second);
    EXPECT_EQ(H().Ads().interstitialsShown, c.secondShown ? 2 : 1);
    // A refused request must leave the time of the last advert alone; otherwise repeated requests
    // would keep pushing the next advert back.
    EXPECT_DOUBLE_EQ(Gm().tUltimoIntersticial, c.secondShown ? H().App().AppTime() : shownAt);
}

// The normal gap is 60 s and the chess gap 180 s, both counted from the last advert of either
// kind. So 100 s after a normal advert is too soon for a chess one, while 60.1 s after a chess
// advert is enough for a normal one.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdvertPacingTest,
    ::testing::Values(AdvertCase{"JustUnderTheGap", Advert::Normal, Advert::Normal, 59.9, false},
                      AdvertCase{"JustOverTheGap", Advert::Normal, Advert::Normal, 60.1, true},
                      AdvertCase{"ChessGapAfterAnAdvert", Advert::Normal, Advert::Chess, 100.0, false},
                      AdvertCase{"JustUnderTheChessGap", Advert::Chess, Advert::Chess, 179.9, false},
                      AdvertCase{"JustOverTheChessGap", Advert::Chess, Advert::Chess, 180.1, true},
                      AdvertCase{"TheGapIsShared", Advert::Chess, Advert::Normal, 60.1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, NoAdvertInTheFirstMinuteNorAtExactlyTheGapNorWhenNoneIsReady) {
    GameManager& gm = Gm();
    H().Advance(59.0);
    gm.MostrarIntersticial();
    EXPECT_EQ(H().Ads().interstitialsShown, 0) << "the first minute";

    H().Advance(2.0);
    // App time is now past the first minute, so setting the last advert exactly one gap back
    // leaves the strict comparison as the reason for refusing.
    gm.tUltimoIntersticial = H().App().AppTime() - gm.frecuenciaIntersticial;
    gm.MostrarIntersticial();
    EXPECT_EQ(H().Ads().interstitialsShown, 0) << "exactly the gap is not more than it";

    H().Ads().interstitialReady = false;
    H().Advance(100.0);
    // Kept to show that a request with no advert ready does not restart the gap.
    const double before = gm.tUltimoIntersticial;
    gm.MostrarIntersticial();
    gm.MostrarIntersticialAjedrez();
    EXPECT_EQ(H().Ads().interstitialsShown, 0) << "nothing ready";
    EXPECT_EQ(gm.tUltimoIntersticial, before);
}

TEST_F(GameManagerTest, BannerRewardedAdvertAndSettingsPanel) {
    GameManager& gm = Gm();
    gm.MostrarBanner(true);
    EXPECT_TRUE(H().Ads().bannerVisible);
    gm.MostrarBanner(false);
    EXPECT_FALSE(H().Ads().bannerVisible);

    // A rewarded advert depends on one being ready; the request is dropped, not queued, when there
    // is none.
    gm.MostrarRewarded();
    EXPECT_EQ(H().Ads().rewardedShown, 0) << "none ready";
    H().Ads().rewardedReady = true;
    gm.MostrarRewarded();
    EXPECT_EQ(H().Ads().rewardedShown, 1);

    gm.MostrarSettings(true);
    EXPECT_TRUE(H().IsShown("GameManager/Settings"));
    gm.MostrarSettings(false);
    EXPECT_FALSE(H().IsShown("GameManager/Settings"));
}

TEST_F(GameManagerTest, LoadsTheSceneOfTheChosenGame) {
    const std::pair<juegos, const char*> cases[] = {{juegos::ajedrez, "Scenes/Ajedrez"},
                                                    {juegos::damas, "Scenes/Damas"},
                                                    {juegos::reversi, "Scenes/Reversi"},
                                                    {juegos::molino, "Scenes/Molino"}};
    // The same manager is used for all four games, so each pass also shows that juegoAct is read
    // afresh at every start.
    for (const auto& [juego, scene] : cases) {
        Gm().juegoAct = juego;
        Gm().IniciarJuegoAct();
        H().Frame();
        EXPECT_EQ(H().App().CurrentSceneName(), scene);
    }
}

TEST_F(GameManagerTest, MenuMusicIsTheFirstTrackAndReplacesTheMusicPlaying) {
    GameManager& gm = Gm();
    gm.IniciarMusica(false);
    // A second reference to the match track, needed because asMusica is about to point to the menu
    // track. It turns empty once the audio manager discards the source.
    audio::SourceRef match = gm.asMusica;
    gm.IniciarMusica(true);
    ASSERT_TRUE(gm.asMusica);
    EXPECT_EQ(gm.asMusica->Clip()->Name(), "music_menu");
    EXPECT_TRUE(gm.asMusica->Loop());
    EXPECT_TRUE(gm.asMusica->IsPlaying());
    EXPECT_FALSE(match->IsPlaying()) << "the match track was paused";
    H().Frame();
    EXPECT_FALSE(match) << "and discarded";
    EXPECT_EQ(PlayingEffects(Audio()), std::vector<std::string>{"music_menu"});
    // Twice the clip's length, by which time a track that does not loop would have ended and been
    // swept away.
    H().Advance(2 * testsupport::kMusicClipSeconds);
    EXPECT_TRUE(gm.asMusica) << "a looping track plays on";
}

TEST_F(GameManagerTest, MatchMusicIsARandomMatchTrackNeverTheMenuTrack) {
    GameManager& gm = Gm();
    ASSERT_EQ(gm.aMusicas.size(), 3u);
    for (int scripted : {1, 2}) {
        // Scripts the next random number, which is used as the index into aMusicas. Index 0 is the
        // menu track, so a match draws from 1 upwards.
        H().Random().PushInt(scripted);
        gm.IniciarMusica(false);
        EXPECT_EQ(gm.asMusica->Clip()->Name(), "music_match" + std::to_string(scripted));
    }
    // With two tracks left, index 1 is the sole valid choice; twenty unscripted draws would be
    // likely to reveal a range that included 0 or went past the end.
    gm.aMusicas.resize(2);
    for (int i = 0; i < 20; ++i) {
        gm.IniciarMusica(false);
        EXPECT_EQ(gm.asMusica->Clip()->Name(), "music_match1");
    }
}

TEST_F(GameManagerTest, MusicWithoutEnoughTracksOrAudioManagerPlaysNothing) {
    GameManager& gm = Gm();
    // Leaves just the menu track, which a match must not borrow; the empty list after it takes
    // away the menu music as well.
    gm.aMusicas.resize(1);
    gm.IniciarMusica(false);
    EXPECT_FALSE(gm.asMusica);
    EXPECT_TRUE(H().Log().Contains("no match music track"));
    gm.aMusicas.clear();
    gm.IniciarMusica(true);
    EXPECT_FALSE(gm.asMusica);

    // The tracks are put back so that the missing audio manager is what keeps the music from
    // starting.
    gm.aMusicas = {H().Audio().LoadClip("music_menu"), H().Audio().LoadClip("music_match1")};
    Audio().GetNode().RemoveComponent(Audio());
    H().Frame();
    ASSERT_EQ(audio::AudioManager::Instance(), nullptr);
    gm.IniciarMusica(true);
    // Ending a match also plays a sound, so this path has to cope without an audio manager too.
    gm.PartidaTerminada(1);
    EXPECT_FALSE(gm.asMusica);
    EXPECT_TRUE(H().Log().Contains("no audio manager"));
}

TEST_F(GameManagerTest, PausarMusicaStopsTheMusic) {
    GameManager& gm = Gm();
    gm.IniciarMusica(true);
    gm.PausarMusica();
    // The frame lets the audio manager sweep the stopped source, which empties asMusica and the
    // list of effects.
    H().Frame();
    EXPECT_FALSE(gm.asMusica);
    EXPECT_TRUE(PlayingEffects(Audio()).empty());
    gm.PausarMusica();  // nothing left to stop
}

TEST_F(GameManagerTest, TranslatesInTheCurrentLanguageAndLogsDebugLines) {
    GameManager& gm = Gm();
    // Assigning language_ is enough to switch: the next lookup already uses it, with no reload of
    // the texts.
    gm.language_ = LanguageCode::ES;
    EXPECT_EQ(gm.GetTraduccion("has_ganado"), "¡Has ganado!");
    gm.language_ = LanguageCode::DE;
    EXPECT_EQ(gm.GetTraduccion("ttt_draw"), "Unentschieden!");
    // An unknown code comes back with a visible suffix, while without a container the bare code is
    // returned, so a label still has some text.
    EXPECT_EQ(gm.GetTraduccion("no_such_code"), "no_such_code Key Not Found");
    gm.textsContainer_ = nullptr;
    EXPECT_EQ(gm.GetTraduccion("has_ganado"), "has_ganado");

    gm.DebugPrint("token abc");
    EXPECT_EQ(H().Log().Lines().back(), "--Debug: token abc");
}

}  // namespace
