#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform_services.h"

namespace sdl {

// Music tracks decoded once into a folder of the user's cache, so that they stream from a 16-bit
// PCM WAV, which costs next to nothing to play, instead of being decoded from their Ogg Vorbis
// file again on every pass.
//
// A track NAME is kept as NAME-HASH.wav, HASH being 16 hex digits of a 64-bit hash of the .ogg's
// bytes, so a changed track never meets the cache of the old one; other files of the same NAME
// are removed. A file found there is used only when it checks (a regular file with the header of
// the track's rate, channels and length, and as long as that says); anything else at its name is
// removed and the track decoded again. It is written to a temporary in the same folder, in
// pieces, and renamed into place.
//
// One background thread does the work, the tracks in the order they were added, once Start was
// called; it stops when the cache goes. A track whose cache cannot be made (its .ogg unreadable or
// damaged) gets one log line; a folder that cannot be made or written, or a full disk, gets one
// line and ends the work. The tracks then stream from their .ogg files as before. Log lines are
// written on the caller's thread, by WriteLogLines and WaitUntilSettled.
class MusicCache {
  public:
    MusicCache(std::filesystem::path folder, engine::Log& log);
    MusicCache(const MusicCache&) = delete;
    MusicCache& operator=(const MusicCache&) = delete;
    ~MusicCache();

    // Queues track `name`, whose file is `ogg`; a name already added is not queued again.
    void Add(const std::string& name, const std::filesystem::path& ogg);
    // Starts the work on the tracks added and those added later; once.
    void Start();
    // The checked WAV of `name` once it is ready.
    std::optional<std::filesystem::path> ReadyFile(const std::string& name) const;
    // Writes the worker's log lines so far to the log.
    void WriteLogLines();
    // Waits until every track added so far is ready or given up (after Start), then writes the
    // log lines.
    void WaitUntilSettled();

    const std::filesystem::path& Folder() const { return folder_; }
    // The name of the cache of track `name` whose .ogg holds `oggBytes`.
    static std::string FileName(const std::string& name, std::string_view oggBytes);

  private:
    struct Track {
        std::string name;
        std::filesystem::path ogg;
    };
    // What became of a track: ready, skipped (its own fault), or the folder is of no use.
    enum class Outcome { kReady, kSkipped, kFolderUnusable };

    void Run(std::stop_token stop);
    // Caches the queued tracks until the cache goes or the folder turns out of no use.
    void Work(const std::stop_token& stop);
    Outcome Cache(const Track& track, const std::stop_token& stop);
    void RemoveOthers(const std::string& name, const std::filesystem::path& keep);
    void Report(std::string line);

    const std::filesystem::path folder_;
    engine::Log& log_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Track> queue_;
    std::vector<std::string> added_;
    std::map<std::string, std::filesystem::path> ready_;
    std::vector<std::string> pendingLines_;
    bool busy_ = false;
    bool givenUp_ = false;
    // The worker has ended.
    bool finished_ = false;
    std::jthread worker_;
};

}  // namespace sdl
