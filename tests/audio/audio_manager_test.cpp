/*
 * Exercises the life of sound sources, their fades and the volume switch on a headless harness
 * whose clock the tests move by hand. Three kinds of source are told apart: effects from
 * PlaySound, which a sweep discards once they no longer play; manual ones from PlayManualSound,
 * which stay until deleted; and the one music source that PlayMusic fades from track to track.
 * Fades last 0.3 seconds, and the checks are timed around that. A swept source is destroyed, so a
 * test that asks about it later holds a SourceRef, which then turns false, instead of a raw
 * pointer.
 */
#include "audio/audio_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_manager.h"
#include "engine/button.h"
#include "support/game_manager_fixture.h"

namespace {

using audio::AudioManager;
using audio::ManagedSource;
using audio::SourceRef;
using testsupport::kEffectClipSeconds;

// One harness frame in seconds. Added to or taken from a clip or fade length, it puts a check a
// known number of frames before or after the moment of change.
constexpr float kFrame = headless::Harness::kFrameTime;

class AudioManagerTest : public testsupport::GameManagerFixture {
  protected:
    engine::ClipRef Clip(const std::string& name) { return H().Audio().LoadClip(name); }
    // Reads the switch from the saved preferences, not from the manager, so a change that was
    // never stored is caught. An absent key gives nullopt, which is distinct from a stored 0; a
    // value held as another type than int makes std::get throw and fails the test.
    std::optional<int> SavedSwitch() {
        const auto& saved = H().Preferences().SavedValues();
        const auto it = saved.find(audio::AudioManager::PP_audioOnOff);
        if (it == saved.end()) return std::nullopt;
        return std::get<int>(it->second);
    }
};

TEST_F(AudioManagerTest, EachSoundGetsASourceThatTheSweepDiscardsWhenItEnds) {
    AudioManager& audio = Audio();
    ManagedSource* click = audio.PlaySound(Clip("click"), 0.4f, true);
    ManagedSource* move = audio.PlaySound(Clip("move"), false);
    EXPECT_EQ(&click->GetNode(), &audio.GetNode());
    EXPECT_FLOAT_EQ(click->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(move->Volume(), 1.0f);
    EXPECT_TRUE(click->IsPlaying());
    EXPECT_FALSE(click->Loop());
    // The three lists run in parallel: index 0 is the click and index 1 the move, in the order
    // they were played.
    EXPECT_EQ(audio.FxSources(), (std::vector<ManagedSource*>{click, move}));
    EXPECT_EQ(audio.FxSceneDependant(), (std::vector<bool>{true, false}));
    EXPECT_EQ(audio.FxFadingOut(), (std::vector<bool>{false, false}));

    SourceRef clickRef = click;
    // Two frames short of the clips' end both sources must remain. Three frames more lands one
    // frame past the end, time enough for the sweep. From there click and move dangle, so just
    // clickRef may be asked.
    H().Advance(kEffectClipSeconds - 2 * kFrame);
    EXPECT_EQ(audio.FxSources().size(), 2u);
    H().Advance(3 * kFrame);
    EXPECT_TRUE(audio.FxSources().empty());
    EXPECT_FALSE(clickRef) << "the source is gone from the object";
    EXPECT_EQ(audio.GetNode().GetComponents<engine::AudioSource>().size(), 1u)
        << "only the music source is left";
}

// The sweep goes by whether a source is playing, so a pause costs an effect its source just as a
// stop does: it cannot be resumed afterwards. Waiting three clip lengths first shows that looping
// keeps it alive beyond its natural end.
TEST_F(AudioManagerTest, ALoopingSoundStaysUntilStoppedOrPaused) {
    for (bool pause : {false, true}) {
        ManagedSource* loop = Audio().PlaySound(Clip("music_match1"), 1.0f, true);
        loop->SetLoop(true);
        SourceRef ref = loop;
        H().Advance(3 * testsupport::kMusicClipSeconds);
        ASSERT_TRUE(ref);
        if (pause) {
            loop->Pause();
        } else {
            EXPECT_TRUE(Audio().StopSound(loop));
        }
        H().Frame();
        EXPECT_FALSE(ref) << (pause ? "paused" : "stopped");
        EXPECT_TRUE(Audio().FxSources().empty());
    }
}

// StopSound answers false and touches nothing for a source it did not create as an effect, here
// one added to another node, a manual one and null.
TEST_F(AudioManagerTest, StopSoundStopsOnlyItsOwnEffectSources) {
    AudioManager& audio = Audio();
    ManagedSource* manual = audio.PlayManualSound(Clip("point"), nullptr, 1.0f);
    auto& foreign = H().Get("GameManager/Canvas").AddComponent<engine::AudioSource>();
    foreign.SetClip(Clip("click"));
    foreign.Play();
    EXPECT_FALSE(audio.StopSound(&foreign));
    EXPECT_FALSE(audio.StopSound(manual));
    EXPECT_FALSE(audio.StopSound(nullptr));
    EXPECT_TRUE(foreign.IsPlaying());
    EXPECT_TRUE(manual->IsPlaying());
}

TEST_F(AudioManagerTest, ManualSourcesBelongToTheirCallers) {
    AudioManager& audio = Audio();
    ManagedSource* manual = audio.PlayManualSound(Clip("point"), nullptr, 0.7f);
    ASSERT_NE(manual, nullptr);
    EXPECT_FLOAT_EQ(manual->Volume(), 0.7f);
    EXPECT_TRUE(audio.IsManualSoundPlaying(manual));
    H().Advance(2 * kEffectClipSeconds);
    EXPECT_FALSE(audio.IsManualSoundPlaying(manual));
    EXPECT_EQ(audio.ManualSources().size(), 1u) << "the sweep leaves manual sources alone";

    // Handing a manual source back plays the new clip on the same object, so a caller can keep one
    // source for many sounds. An effect source is refused with null, since the sweep could destroy
    // it under the caller.
    EXPECT_EQ(audio.PlayManualSound(Clip("move"), manual, 0.5f), manual) << "reused";
    EXPECT_EQ(manual->Clip()->Name(), "move");
    EXPECT_TRUE(audio.IsManualSoundPlaying(manual));
    ManagedSource* effect = audio.PlaySound(Clip("click"), true);
    EXPECT_EQ(audio.PlayManualSound(Clip("move"), effect, 1.0f), nullptr) << "not a manual source";
    EXPECT_FALSE(audio.IsManualSoundPlaying(effect));

    SourceRef ref = manual;
    EXPECT_TRUE(audio.DeleteManualAudioSource(manual));
    // A second delete of the same source answers false, as does one of an effect. The reference is
    // checked a frame later, when the removal has taken place.
    EXPECT_FALSE(audio.DeleteManualAudioSource(manual));
    EXPECT_FALSE(audio.DeleteManualAudioSource(effect));
    H().Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(audio.ManualSources().empty());
}

// A scene load marks the scene dependant effects as fading and leaves the rest alone. The lists
// hold the match music, the click and the lasting sound in that order, hence true, true, false;
// the manual source and the music source are not in them.
TEST_F(AudioManagerTest, ASceneLoadFadesTheSceneSoundsOutOverAFadeTime) {
    AudioManager& audio = Audio();
    app::GameManager& gm = Gm();
    gm.IniciarMusica(false);
    SourceRef music = gm.asMusica;
    SourceRef click = audio.PlaySound(Clip("click"), 1.0f, true);
    SourceRef lasting = audio.PlaySound(Clip("win"), 1.0f, false);
    ManagedSource* manual = audio.PlayManualSound(Clip("point"), nullptr, 1.0f);
    audio.PlayMusic(Clip("music_menu"));

    H().Load(testsupport::kEmptyScene);  // the first frame after the load is one fade step
    EXPECT_EQ(audio.FxFadingOut(), (std::vector<bool>{true, true, false}));
    // The load already ran one fade step, so these eight frames make nine of the eighteen in a 0.3
    // second fade: the volume is 1 - 9/18 = 0.5.
    for (int frame = 1; frame < 9; ++frame) H().Frame();
    EXPECT_NEAR(music->Volume(), 0.5f, 1e-3f);
    EXPECT_NEAR(click->Volume(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(lasting->Volume(), 1.0f);

    // Nine more frames complete the eighteen steps. The volume is then zero but the source still
    // exists, because its removal is left to a later sweep.
    for (int frame = 9; frame < 18; ++frame) H().Frame();
    EXPECT_TRUE(music) << "silent, but it goes on the next sweep";
    EXPECT_NEAR(music->Volume(), 0.0f, 1e-3f);
    H().Advance(2 * kFrame);
    EXPECT_FALSE(music);
    EXPECT_FALSE(click);
    EXPECT_TRUE(lasting);
    EXPECT_FLOAT_EQ(manual->Volume(), 1.0f) << "manual sources are not touched";
    EXPECT_TRUE(audio.IsMusicPlaying()) << "nor is the music source";
    EXPECT_FLOAT_EQ(audio.MusicSource()->Volume(), 1.0f);
}

// The fade must mark the sources that exist when the scene is loaded, not those its components
// create in Start. The click comes before LoadScene and fades; the music started by MenuStart is
// scene dependant too, yet has to keep its full volume.
TEST_F(AudioManagerTest, TheClickThatLoadsASceneFadesButTheNewScenesOwnSoundsPlayOn) {
    struct MenuStart : engine::Component {
        void Start() override { app::GameManager::Instance()->IniciarMusica(true); }
    };
    H().App().RegisterScene("Test/Button", [](engine::Node& root) {
        engine::Node& button = root.AddChild("Go");
        button.size = {200.0f, 100.0f};
        button.AddComponent<engine::Button>([] {
            AudioManager::Instance()->PlayClick();
            app::GameManager::Instance()->GetApp().LoadScene("Test/NewMenu");
        });
    });
    H().App().RegisterScene("Test/NewMenu",
                            [](engine::Node& root) { root.AddChild("Menu").AddComponent<MenuStart>(); });
    H().Load("Test/Button");
    ASSERT_TRUE(H().Tap("Go"));
    ASSERT_EQ(H().App().CurrentSceneName(), "Test/NewMenu");
    ASSERT_EQ(Audio().FxSources().size(), 2u);
    EXPECT_EQ(Audio().FxSources()[0]->Clip()->Name(), "click");
    EXPECT_EQ(Audio().FxFadingOut(), (std::vector<bool>{true, false}));
    // Longer than the 0.3 second fade, so a music source wrongly marked would be silent or gone by
    // now.
    H().Advance(0.5);
    ASSERT_TRUE(Gm().asMusica);
    EXPECT_FLOAT_EQ(Gm().asMusica->Volume(), 1.0f);
    EXPECT_EQ(Audio().FxSources().size(), 1u);
}

// Toggling does not remember volumes: effects and music come back at 1.0, so 0.4 and 0.8 are lost.
// Manual sources are skipped both ways. A sound begun while the switch is off gets a source at
// volume 0, which lets the next toggle make it audible partway through.
TEST_F(AudioManagerTest, ToggleVolumeSilencesAndRestoresEffectsAndMusicButNotManualSources) {
    AudioManager& audio = Audio();
    ManagedSource* quiet = audio.PlaySound(Clip("move"), 0.4f, true);
    ManagedSource* manual = audio.PlayManualSound(Clip("point"), nullptr, 0.6f);
    audio.PlayMusic(Clip("music_menu"), 0.8f);

    audio.ToggleVolume();
    EXPECT_FALSE(audio.GetVolume());
    EXPECT_FLOAT_EQ(quiet->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.MusicSource()->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(manual->Volume(), 0.6f);
    EXPECT_EQ(SavedSwitch(), 0);
    ManagedSource* later = audio.PlaySound(Clip("click"), 1.0f, true);
    EXPECT_FLOAT_EQ(later->Volume(), 0.0f);
    EXPECT_TRUE(later->IsPlaying()) << "a silent sound still plays out";

    audio.ToggleVolume();
    EXPECT_TRUE(audio.GetVolume());
    EXPECT_FLOAT_EQ(quiet->Volume(), 1.0f) << "whatever volume it started with";
    EXPECT_FLOAT_EQ(later->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.MusicSource()->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(manual->Volume(), 0.6f);
    EXPECT_EQ(SavedSwitch(), 1);
}

// Unlike ToggleVolume, SetVolume reaches manual sources too, and switching on gives the music its
// track volume of 0.8 back instead of 1.0. Effects and manual sources still return at 1.0,
// whatever they began with.
TEST_F(AudioManagerTest, SetVolumeSetsEverySourceIncludingManualOnesAndTheTrackVolume) {
    AudioManager& audio = Audio();
    ManagedSource* effect = audio.PlaySound(Clip("move"), 0.4f, true);
    ManagedSource* manual = audio.PlayManualSound(Clip("point"), nullptr, 0.6f);
    audio.PlayMusic(Clip("music_menu"), 0.8f);
    const int savesBefore = H().Preferences().SaveCount();

    audio.SetVolume(false);
    // The casts give the list one element type; a mix of ManagedSource and AudioSource pointers
    // would not deduce.
    for (const engine::AudioSource* source :
         {static_cast<engine::AudioSource*>(effect), static_cast<engine::AudioSource*>(manual),
          audio.MusicSource()}) {
        EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    }
    EXPECT_EQ(SavedSwitch(), 0);
    audio.SetVolume(true);
    EXPECT_FLOAT_EQ(effect->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(manual->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.MusicSource()->Volume(), 0.8f);
    EXPECT_EQ(SavedSwitch(), 1);
    // Each of the two calls saves the preferences exactly once.
    EXPECT_EQ(H().Preferences().SaveCount(), savesBefore + 2);
}

// One stored value and the switch state expected from it. An empty optional means the key is left
// out altogether, which is not the same as storing 0.
struct SwitchCase {
    const char* name;
    std::optional<int> stored;
    bool on;
};

class StoredSwitchTest : public AudioManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(StoredSwitchTest, TheSwitchStartsFromTheStoredValue) {
    headless::HarnessOptions options;
    if (GetParam().stored) options.preferences[audio::AudioManager::PP_audioOnOff] = *GetParam().stored;
    // The preference is in the options before Start, so the manager meets it while starting up.
    Start(options);
    EXPECT_EQ(Audio().GetVolume(), GetParam().on);
    EXPECT_FLOAT_EQ(Audio().PlayClick()->Volume(), GetParam().on ? 1.0f : 0.0f);
    Audio().PlayMusic(Clip("music_menu"));
    EXPECT_FLOAT_EQ(Audio().MusicSource()->Volume(), GetParam().on ? 1.0f : 0.0f);
}

// Among these cases just 0 means off; an absent key and an odd value such as 7 both mean on. The
// names become part of the test names, where GoogleTest allows no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, StoredSwitchTest,
                         ::testing::Values(SwitchCase{"Absent", std::nullopt, true},
                                           SwitchCase{"Off", 0, false}, SwitchCase{"On", 1, true},
                                           SwitchCase{"AnyOtherValue", 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fade shows nothing on screen, so while one runs the manager asks for the next frame: a
// backend that sleeps when nothing changes must not stall it. Once done, frames may stop.
TEST_F(AudioManagerTest, FadesAskForTheFramesThatCarryThem) {
    AudioManager& audio = Audio();
    H().Frame();
    EXPECT_FALSE(H().App().NextFrameRequested()) << "nothing to fade";
    // The first track starts at once with no fade; the second, a different one, is what sets a
    // change going.
    audio.PlayMusic(Clip("music_menu"));
    audio.PlayMusic(Clip("music_match1"));
    H().Frame();
    EXPECT_TRUE(H().App().NextFrameRequested()) << "changing the track";
    H().Advance(0.3 + kFrame);
    EXPECT_FALSE(H().App().NextFrameRequested());

    audio.PlaySound(Clip("click"), 1.0f, true);
    H().Load(testsupport::kEmptyScene);
    EXPECT_TRUE(H().App().NextFrameRequested()) << "fading a scene's sound after a load";
    // The extra frames beyond the fade cover the sweep that removes the silent source, after which
    // no more frames are asked for.
    H().Advance(0.3 + 3 * kFrame);
    EXPECT_FALSE(H().App().NextFrameRequested());
}

// Asking for the current track again is ignored, its new volume included, so 0.9 stays. Another
// track fades the old one out first, then swaps the clip and starts at its own volume with no fade
// in.
TEST_F(AudioManagerTest, PlayMusicFadesOutTheCurrentTrackBeforeTheNext) {
    AudioManager& audio = Audio();
    audio.PlayMusic(Clip("music_menu"), 0.9f);
    engine::AudioSource* music = audio.MusicSource();
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_TRUE(music->Loop());
    EXPECT_FLOAT_EQ(music->Volume(), 0.9f);

    audio.PlayMusic(Clip("music_menu"), 0.2f);
    EXPECT_FALSE(audio.IsChangingMusic()) << "the same track does nothing";
    EXPECT_FLOAT_EQ(music->Volume(), 0.9f);

    audio.PlayMusic(Clip("music_match1"), 0.6f);
    EXPECT_TRUE(audio.IsChangingMusic());
    H().Advance(0.15);
    EXPECT_EQ(music->Clip()->Name(), "music_menu");
    // Halfway through, the volume is near 0.5 and not 0.45, so the fade runs down from 1.0 and not
    // from the track's 0.9.
    EXPECT_NEAR(music->Volume(), 0.5f, 0.02f);
    H().Advance(0.15 + kFrame);
    EXPECT_FALSE(audio.IsChangingMusic());
    EXPECT_EQ(music->Clip()->Name(), "music_match1");
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.currentMusicVolume_, 0.6f);
}

TEST_F(AudioManagerTest, StopMusicNowOrWithAFade) {
    AudioManager& audio = Audio();
    audio.PlayMusic(Clip("music_menu"));
    audio.StopMusic(true);
    H().Advance(0.15);
    EXPECT_TRUE(audio.IsMusicPlaying());
    H().Advance(0.15 + kFrame);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_FALSE(audio.IsChangingMusic());

    audio.PlayMusic(Clip("music_menu"));
    audio.PlayMusic(Clip("music_match2"));  // a change under way...
    audio.StopMusic(false);                 // ...is called off by a stop
    EXPECT_FALSE(audio.IsMusicPlaying());
    // Had the change survived the stop, the new track would have started after 0.3 seconds, so the
    // wait goes past that.
    H().Advance(0.5);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

// ChangeMusicVolume adjusts the source alone: the track volume stays 0.8. With no music playing,
// or with the switch off, it does nothing, so it cannot make muted music audible.
TEST_F(AudioManagerTest, ChangeMusicVolumeOnlyWhileMusicPlaysWithTheSwitchOn) {
    AudioManager& audio = Audio();
    audio.ChangeMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(audio.MusicSource()->Volume(), 1.0f) << "no music playing";
    audio.PlayMusic(Clip("music_menu"), 0.8f);
    audio.ChangeMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(audio.MusicSource()->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(audio.currentMusicVolume_, 0.8f);
    audio.SetVolume(false);
    audio.ChangeMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.MusicSource()->Volume(), 0.0f);
}

TEST_F(AudioManagerTest, TheDefaultClipsAreLoadedByName) {
    AudioManager& audio = Audio();
    const std::pair<const engine::ClipRef*, const char*> clips[] = {
        {&audio.audioClick, "click"}, {&audio.audioMover, "move"}, {&audio.audioComer, "capture"},
        {&audio.audioWin, "win"},     {&audio.audioLose, "lose"},  {&audio.audioPunto, "point"}};
    for (const auto& [clip, name] : clips) {
        ASSERT_TRUE(*clip) << name;
        EXPECT_EQ((*clip)->Name(), name);
    }
}

// Runs on a bare harness, since the case needs a scene in which no manager exists yet. The first
// one to come up becomes the instance, creates the music source and is kept across scenes; the
// second does none of this.
TEST(AudioManagerInstance, ALaterManagerStaysInert) {
    headless::Harness h;
    h.App().RegisterScene("Two", [](engine::Node& root) {
        root.AddChild("First").AddComponent<AudioManager>();
        root.AddChild("Second").AddComponent<AudioManager>();
    });
    h.Load("Two");
    AudioManager* first = h.Get("First").GetComponent<AudioManager>();
    AudioManager* second = h.Get("Second").GetComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_NE(first->MusicSource(), nullptr);
    EXPECT_EQ(second->MusicSource(), nullptr);
    EXPECT_TRUE(h.Get("First").KeptAcrossScenes());
    EXPECT_FALSE(h.Get("Second").KeptAcrossScenes());
}

}  // namespace
