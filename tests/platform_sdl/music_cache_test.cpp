// Music decoded once into the cache folder, checked before it is used, and streamed by the
// mixer device from there once it is ready.
#include "platform/sdl/music_cache.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_services.h"
#include "platform/sdl/cache_location.h"
#include "platform/sdl/mixer_audio_device.h"
#include "platform/sdl/mixer_voice.h"
#include "support/file_contents.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FileContents;

const fs::path kShippedAudio = fs::path(BOARDGAMES_ASSETS_DIR) / "audio";
// A plain PCM WAV header: 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
// The offsets used below fall inside it: 22 for the channels, 24 for the rate, 34 for the bits per
// sample and 40 for the data size.
constexpr std::size_t kWavHeaderBytes = 44;

// What libvorbisfile's own file reader and ov_read give for `ogg`: 16-bit little-endian signed
// samples, read a packet at a time.
std::string ReferencePcm(const fs::path& ogg, int& channels, long& rate) {
    OggVorbis_File file;
    // An empty result means the file did not open; channels and rate are then left as the caller
    // set them.
    if (ov_fopen(ogg.c_str(), &file) != 0) return {};
    channels = ov_info(&file, -1)->channels;
    rate = ov_info(&file, -1)->rate;
    std::string pcm;
    char buffer[4096];
    int section = 0;
    // The arguments 0, 2, 1 ask for little-endian, two-byte, signed samples. ov_read returns 0 at
    // the end and a negative value on an error, and both end the loop, so the result is a full
    // reference only for an intact file.
    for (long got; (got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;)
        pcm.append(buffer, got);
    // This also closes the file, which ov_fopen handed over to the library.
    ov_clear(&file);
    return pcm;
}

// Reads a little-endian number by starting at its highest byte. The bytes 44 AC 00 00 give 0, 0,
// 0xAC and then 0xAC44, which is 44100. Without the cast a byte such as 0xAC could be
// sign-extended and spoil the upper bits.
std::uint32_t U32At(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before a cache looks at them. The parent folder has to exist already.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Gives each test its own audio and cache paths under a temporary folder. Only the audio folder is
// created beforehand; making the cache folder is left to the cache, and the tests with an unusable
// folder depend on that.
class MusicCacheTest : public ::testing::Test {
  protected:
    // Track `name` in the audio folder, a copy of the shipped `shipped`.ogg.
    fs::path AddTrack(const std::string& name, const std::string& shipped) {
        const fs::path file = audio_ / (name + ".ogg");
        // Overwriting lets a test change a track's contents while keeping its name.
        fs::copy_file(kShippedAudio / (shipped + ".ogg"), file, fs::copy_options::overwrite_existing);
        return file;
    }
    // Runs a cache over the folder for the tracks given, as one start of the app does.
    sdl::MusicCache& RunCache(const std::vector<std::string>& names) {
        // The old cache is destroyed before the new one is built, so two never work on the folder
        // at once; the assignment alone would build the new one first. A reference returned by an
        // earlier call is dead from here on.
        cache_.reset();
        cache_ = std::make_unique<sdl::MusicCache>(cacheFolder_, log_);
        for (const auto& name : names) cache_->Add(name, audio_ / (name + ".ogg"));
        cache_->Start();
        cache_->WaitUntilSettled();
        return *cache_;
    }
    std::vector<fs::path> CacheFiles() const {
        std::vector<fs::path> files;
        // With the error code, a folder that does not exist gives an empty list instead of an
        // exception.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(cacheFolder_, ec))
            files.push_back(entry.path().filename());
        // Directory order is unspecified, so the names are sorted to make lists comparable.
        std::sort(files.begin(), files.end());
        return files;
    }

    // The order of these members matters: the two paths are built from temp_, and destruction runs
    // backwards, so cache_ goes first while its log and folder still exist.
    testsupport::TempFolder temp_{"music_cache_test"};
    const fs::path audio_ = temp_ / "audio";
    const fs::path cacheFolder_ = temp_ / "cache" / "music";
    // Lines add up over all the RunCache calls of a test, so a check for an empty log at the end
    // covers each of them.
    headless::CapturedLog log_;
    std::unique_ptr<sdl::MusicCache> cache_;

    void SetUp() override { fs::create_directories(audio_); }
};

TEST_F(MusicCacheTest, TheCacheHoldsTheSamplesOvReadGivesAndIsReusedAtTheNextStart) {
    // A stereo music loop and a mono effect, through the same decode path.
    AddTrack("menu", "music_menu");
    AddTrack("chime", "win");
    RunCache({"menu", "chime"});
    for (const std::string name : {"menu", "chime"}) {
        SCOPED_TRACE(name);
        const fs::path ogg = audio_ / (name + ".ogg");
        const auto ready = cache_->ReadyFile(name);
        ASSERT_TRUE(ready);
        // The cache file's name is derived from both the track's name and the bytes of its .ogg,
        // so changed contents lead to another file.
        EXPECT_EQ(*ready, cacheFolder_ / sdl::MusicCache::FileName(name, FileContents(ogg)));
        int channels = 0;
        long rate = 0;
        const std::string pcm = ReferencePcm(ogg, channels, rate);
        ASSERT_FALSE(pcm.empty());
        const std::string wav = FileContents(*ready);
        ASSERT_EQ(wav.size(), kWavHeaderBytes + pcm.size());
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        // The channel count is a 16-bit field; its low byte is enough for mono and stereo.
        EXPECT_EQ(wav[22], static_cast<char>(channels));
        EXPECT_EQ(U32At(wav, 24), static_cast<std::uint32_t>(rate));
        EXPECT_EQ(U32At(wav, 40), pcm.size());
        // Compared inside EXPECT_TRUE so that a failure does not print the whole of both sample
        // strings.
        EXPECT_TRUE(wav.compare(kWavHeaderBytes, std::string::npos, pcm) == 0) << "the samples differ";
    }
    // Only the length is checked: the name, a dash, 16 characters and the extension.
    EXPECT_EQ(sdl::MusicCache::FileName("menu", FileContents(audio_ / "menu.ogg")).size(),
              std::string("menu-0123456789abcdef.wav").size());

    // The next start finds both caches good and writes neither again.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (const auto& file : CacheFiles()) fs::last_write_time(cacheFolder_ / file, old);
    const auto before = CacheFiles();
    RunCache({"menu", "chime"});
    EXPECT_TRUE(cache_->ReadyFile("menu") && cache_->ReadyFile("chime"));
    EXPECT_EQ(CacheFiles(), before);
    for (const auto& file : CacheFiles()) EXPECT_EQ(fs::last_write_time(cacheFolder_ / file), old) << file;
    EXPECT_TRUE(log_.Lines().empty());
}

// "tune" is also the beginning of "tune_b", so clearing the old files of the first by a bare
// prefix would delete the cache of the second.
TEST_F(MusicCacheTest, AChangedTrackGetsANewCacheAndTheOldOnesOfItsNameGo) {
    AddTrack("tune", "win");
    AddTrack("tune_b", "lose");
    RunCache({"tune", "tune_b"});
    const fs::path oldCache = *cache_->ReadyFile("tune");
    const fs::path otherTrack = *cache_->ReadyFile("tune_b");
    // A temporary left by a start that was cut short while it wrote.
    const fs::path leftover = cacheFolder_ / (oldCache.filename().string() + ".tmp.Ab12Cd");
    WriteFile(leftover, "half");

    // The track now has the same bytes as tune_b, which allows the comparison of contents at the
    // end.
    AddTrack("tune", "lose");
    // Only "tune" is added this time; the cache of a track that is not part of the run has to
    // survive.
    RunCache({"tune"});
    const auto newCache = cache_->ReadyFile("tune");
    ASSERT_TRUE(newCache);
    EXPECT_NE(*newCache, oldCache);
    // The exact list shows that the old cache and the temporary are both gone. It is in sorted
    // order, because '-' comes before '_'.
    EXPECT_EQ(CacheFiles(), (std::vector<fs::path>{newCache->filename(), otherTrack.filename()}));
    EXPECT_EQ(FileContents(*newCache), FileContents(otherTrack));
}

TEST_F(MusicCacheTest, ACacheThatDoesNotCheckIsRemovedAndDecodedAgain) {
    AddTrack("tune", "win");
    RunCache({"tune"});
    const fs::path file = *cache_->ReadyFile("tune");
    const std::string good = FileContents(file);
    // Each call starts from the intact bytes, so a case differs from a good file in exactly one
    // byte.
    const auto withByte = [&](std::size_t at, char value) {
        std::string bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // The changed bytes keep the file's length, so the header itself has to be checked. Byte 25 is
    // the second byte of the rate, and flipping its lowest bit moves the rate by 256; flipping bit
    // 1 of byte 40 moves the data size by 2, one 16-bit sample. The FIFO has no writer, so an
    // ordinary blocking open for reading would hang the run.
    const struct {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"cut short", [&] { WriteFile(file, good.substr(0, good.size() / 2)); }},
        {"empty", [&] { WriteFile(file, ""); }},
        {"one sample too many", [&] { WriteFile(file, good + std::string(2, '\0')); }},
        {"not RIFF", [&] { WriteFile(file, withByte(0, 'X')); }},
        {"8-bit samples", [&] { WriteFile(file, withByte(34, 8)); }},
        {"another rate", [&] { WriteFile(file, withByte(25, static_cast<char>(good[25] ^ 0x01))); }},
        {"another data size", [&] { WriteFile(file, withByte(40, static_cast<char>(good[40] ^ 0x02))); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a folder",
         [&] {
             fs::create_directory(file);
             // A file inside means that removing the folder takes a recursive delete.
             WriteFile(file / "inside", "x");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the last round left, whatever its kind; mkfifo and the folder case need the
        // path to be free.
        fs::remove_all(file);
        c.damage();
        RunCache({"tune"});
        // The .ogg has not changed, so neither has the name: the repaired cache has to appear at
        // the same path.
        ASSERT_EQ(cache_->ReadyFile("tune"), file);
        EXPECT_TRUE(fs::is_regular_file(file));
        EXPECT_EQ(FileContents(file), good);
    }
    // Damaged caches are replaced silently; none of the cases may add a log line.
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(MusicCacheTest, AFolderThatCannotBeMadeIsReportedOnceAndNothingIsCached) {
    AddTrack("tune", "win");
    AddTrack("other", "lose");
    // A file where the cache's parent folder should be: no folder can be made under it.
    WriteFile(temp_ / "cache", "not a folder");
    RunCache({"tune", "other"});
    EXPECT_FALSE(cache_->ReadyFile("tune"));
    EXPECT_FALSE(cache_->ReadyFile("other"));
    // Two tracks but one line: the trouble is the folder's, so it is not repeated for each track.
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_NE(log_.Lines().front().find("no music cache in " + cacheFolder_.string()), std::string::npos)
        << log_.Lines().front();
}

TEST_F(MusicCacheTest, ATrackThatCannotBeDecodedIsReportedAndTheOthersAreCached) {
    AddTrack("good", "win");
    // Pages in the middle overwritten: the headers read, the samples do not.
    std::string bytes = FileContents(kShippedAudio / "lose.ogg");
    // Swaps 2000 bytes for as many others, starting at the middle, so the file keeps its length
    // and its beginning.
    bytes.replace(bytes.size() / 2, 2000, 2000, '\x55');
    WriteFile(audio_ / "damaged.ogg", bytes);
    WriteFile(audio_ / "noise.ogg", std::string(5000, 'n'));
    // The good track comes last, so it is cached only if the failures before it do not stop the
    // work. "absent" has no file at all.
    RunCache({"noise", "damaged", "absent", "good"});
    EXPECT_TRUE(cache_->ReadyFile("good"));
    EXPECT_FALSE(cache_->ReadyFile("noise"));
    EXPECT_FALSE(cache_->ReadyFile("absent"));
    EXPECT_FALSE(cache_->ReadyFile("damaged"));
    EXPECT_EQ(log_.Lines().size(), 3u);
    EXPECT_TRUE(log_.Contains("no cache of the music noise"));
    EXPECT_TRUE(log_.Contains("no cache of the music damaged"));
    EXPECT_TRUE(log_.Contains("no cache of the music absent"));
    // Nothing half-written stays behind.
    for (const auto& file : CacheFiles()) EXPECT_EQ(file.extension(), ".wav") << file;
}

// The function takes the two environment values as arguments, so the cases need not touch the real
// environment. An empty or relative XDG value counts as unset, and a home that is missing or
// relative gives no folder rather than one under the current directory.
TEST(MusicCacheFolder, IsTheXdgCacheFolderOrTheHomeCacheThenTheAppsOwnNames) {
    const struct {
        const char* xdg;
        const char* home;
        std::optional<fs::path> folder;
    } cases[] = {
        {"/x/cache", "/home/u", fs::path("/x/cache/tablerogames/boardgames")},
        {nullptr, "/home/u", fs::path("/home/u/.cache/tablerogames/boardgames")},
        {"", "/home/u", fs::path("/home/u/.cache/tablerogames/boardgames")},
        {"relative/cache", "/home/u", fs::path("/home/u/.cache/tablerogames/boardgames")},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "relative", std::nullopt},
    };
    for (const auto& c : cases) {
        // The pointers may be null, and a null string must not be streamed, hence the replacement
        // text.
        EXPECT_EQ(sdl::AppCacheFolder(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

// The mixer device with SDL's dummy audio driver and a cache folder.
class CachedMusicDeviceTest : public MusicCacheTest {
  protected:
    std::unique_ptr<sdl::MixerAudioDevice> OpenDevice(bool useDevice = true) {
        auto device = std::make_unique<sdl::MixerAudioDevice>(audio_, log_, clock_, useDevice, cacheFolder_);
        return device;
    }
    // The cast throws if the clip is of another type. The result refers into the clip and can
    // change with a later play, so a test that wants to compare over time has to copy it.
    const fs::path& StreamedFrom(const engine::ClipRef& clip) {
        return dynamic_cast<const sdl::MixerClip&>(*clip).StreamedFrom();
    }

    // As a member of the fixture this is set before a test body can open a device.
    testsupport::ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
    double clock_ = 0.0;
};

TEST_F(CachedMusicDeviceTest, MusicStreamsFromTheCacheFromThePlayAfterItIsReady) {
    const fs::path ogg = AddTrack("tune", "music_menu");
    // A damaged cache from an earlier run: refused, and made again while the .ogg plays.
    fs::create_directories(cacheFolder_);
    // Computed just as the cache names its files, so the damaged file lies exactly where the cache
    // will look.
    const fs::path cached = cacheFolder_ / sdl::MusicCache::FileName("tune", FileContents(ogg));
    WriteFile(cached, "RIFF, but not much more");
    auto device = OpenDevice();
    const auto clip = device->LoadClip("tune");
    ASSERT_TRUE(clip);
    auto voice = device->CreateVoice();
    voice->SetClip(clip);
    // The play is requested before the device is open; it has to be kept until Open and the first
    // Update can start the music.
    voice->Play();
    voice->SetLoop(true);
    device->Open();
    ASSERT_TRUE(device->HasDevice());
    device->Update();
    EXPECT_TRUE(Mix_PlayingMusic());
    // A copy, not a reference, so that the later comparison has the old value.
    const fs::path firstPlay = StreamedFrom(clip);
    // Both answers are right: the cache is remade while the device starts, and either may be
    // first.
    EXPECT_TRUE(firstPlay == ogg || firstPlay == cached) << firstPlay;

    ASSERT_TRUE(device->Cache());
    device->Cache()->WaitUntilSettled();
    ASSERT_EQ(device->Cache()->ReadyFile("tune"), cached);
    // The music playing keeps its stream: a change now would jump.
    device->Update();
    EXPECT_EQ(StreamedFrom(clip), firstPlay);
    EXPECT_TRUE(voice->IsPlaying());

    // The next play streams from the cache.
    voice->Stop();
    voice->Play();
    device->Update();
    EXPECT_EQ(StreamedFrom(clip), cached);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(device->MusicHolder(), &dynamic_cast<sdl::MixerVoice&>(*voice));
    // Effects are never cached.
    AddTrack("click", "click");
    ASSERT_TRUE(device->LoadClip("click"));
    device->Cache()->WaitUntilSettled();
    EXPECT_FALSE(device->Cache()->ReadyFile("click"));
    EXPECT_TRUE(log_.Lines().empty()) << log_.Lines().front();
}

TEST_F(CachedMusicDeviceTest, WithoutAUsableFolderMusicStreamsFromItsOggWithOneLogLine) {
    const fs::path ogg = AddTrack("tune", "music_menu");
    WriteFile(temp_ / "cache", "not a folder");
    auto device = OpenDevice();
    const auto clip = device->LoadClip("tune");
    device->Open();
    ASSERT_TRUE(device->HasDevice());
    // Waiting here makes sure the folder's failure is already known when the music is first
    // played.
    device->Cache()->WaitUntilSettled();
    auto voice = device->CreateVoice();
    voice->SetClip(clip);
    voice->Play();
    device->Update();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(StreamedFrom(clip), ogg);
    EXPECT_EQ(log_.Lines().size(), 1u);
}

TEST_F(CachedMusicDeviceTest, SilentRunsStartNoCacheWork) {
    AddTrack("tune", "music_menu");
    {
        // Sound switched off (the screenshot mode): there is no cache at all.
        auto device = OpenDevice(false);
        EXPECT_FALSE(device->Cache());
        ASSERT_TRUE(device->LoadClip("tune"));
        device->Open();
    }
    {
        // No sound device found.
        testsupport::ScopedEnv noDriver("SDL_AUDIODRIVER", "no-such-driver");
        auto device = OpenDevice();
        ASSERT_TRUE(device->LoadClip("tune"));
        device->Open();
        EXPECT_FALSE(device->HasDevice());
        // The wait has to return even though the device never opened; otherwise the test would
        // hang here.
        device->Cache()->WaitUntilSettled();
    }
    // The cache creates its folder when it works, so a missing folder shows that neither run did
    // any of that work.
    EXPECT_FALSE(fs::exists(cacheFolder_));
}

}  // namespace
