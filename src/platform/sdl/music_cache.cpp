/*
 * Decodes music tracks to WAV files on one worker thread and tells the caller which are ready. Add
 * puts a track in the queue, Work takes it out and hands it to Cache, which reuses a file that
 * checks or decodes a new one and then enters its path in ready_ for ReadyFile. The queue, the
 * results, the waiting log lines and the flags are guarded by mutex_, while changed_ wakes both
 * the worker and a caller in WaitUntilSettled. The worker does not write to the log itself; its
 * lines wait until the caller's thread collects them.
 */
#include "platform/sdl/music_cache.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <variant>

#include "engine/atomic_file.h"
#include "engine/regular_file.h"
#include "platform/sdl/pcm_wav_file.h"
#include "platform/sdl/vorbis_pcm_decoder.h"

namespace sdl {

namespace {

// Music files beyond this are not read for the cache (the longest shipped track is under 1 MB).
constexpr std::size_t kMaxOggBytes = 64 * 1024 * 1024;
// Decoded samples are written in pieces of this size, so the whole track is never in memory.
constexpr std::size_t kPieceBytes = 64 * 1024;
// Four bits to a digit, so 16 digits hold the 64-bit hash.
constexpr int kHashHexDigits = 16;

// FNV-1a, 64 bits: enough to tell one version of a track from the next.
std::uint64_t ContentHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        // Where char is signed, a byte above 127 would otherwise be sign-extended and flip the
        // upper bits of the hash too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Lower case only, matching what FileName prints.
bool IsHexDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Whether `file` is a cache of track `name` under some hash, or a temporary of one.
bool IsCacheOf(const std::string& name, const std::string& file) {
    // For track "boss", "boss-0123456789abcdef.wav" matches, but a file of track "boss-two" does
    // not, since "two-" is not hex.
    const std::string prefix = name + "-";
    constexpr std::string_view kWav = ".wav";
    if (!file.starts_with(prefix) || file.size() < prefix.size() + kHashHexDigits + kWav.size()) return false;
    const std::string_view rest = std::string_view(file).substr(prefix.size());
    if (!IsHexDigits(rest.substr(0, kHashHexDigits))) return false;
    // Cuts off whatever follows ".wav", so that a temporary's name can be compared with the cache
    // name it was made from.
    const std::string own(rest.substr(0, kHashHexDigits + kWav.size()));
    if (!own.ends_with(kWav)) return false;
    const std::string cache = prefix + own;
    return file == cache || engine::IsTemporaryOf(cache, file);
}

}  // namespace

MusicCache::MusicCache(std::filesystem::path folder, engine::Log& log)
    : folder_(std::move(folder)), log_(log) {}

// The worker is joined before the lines are written, so its last ones are included. The stop
// request also wakes it from waiting on an empty queue.
MusicCache::~MusicCache() {
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
    WriteLogLines();
}

std::string MusicCache::FileName(const std::string& name, std::string_view oggBytes) {
    char hex[kHashHexDigits + 1];
    // Padding with zeros keeps the length fixed, as IsCacheOf expects: a hash of 0x1f becomes
    // 000000000000001f.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(ContentHash(oggBytes)));
    return name + "-" + hex + ".wav";
}

void MusicCache::Add(const std::string& name, const std::filesystem::path& ogg) {
    {
        std::lock_guard lock(mutex_);
        // added_ keeps names after their tracks are done, so a skipped track is not tried again.
        if (givenUp_ || std::find(added_.begin(), added_.end(), name) != added_.end()) return;
        added_.push_back(name);
        queue_.push_back(Track{name, ogg});
    }
    changed_.notify_all();
}

void MusicCache::Start() {
    // A worker that has ended by itself stays joinable until joined, so a second call does not
    // revive one that gave up.
    if (worker_.joinable()) return;
    worker_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

std::optional<std::filesystem::path> MusicCache::ReadyFile(const std::string& name) const {
    std::lock_guard lock(mutex_);
    if (auto it = ready_.find(name); it != ready_.end()) return it->second;
    return std::nullopt;
}

void MusicCache::WriteLogLines() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        // Taking the lines out under the lock and writing them after it keeps slow log output from
        // holding up the worker.
        lines.swap(pendingLines_);
    }
    for (const auto& line : lines) log_.Write(line);
}

void MusicCache::WaitUntilSettled() {
    // Before Start nobody would empty the queue, and the wait could last forever.
    if (worker_.joinable()) {
        std::unique_lock lock(mutex_);
        // busy_ accounts for the track already taken from the queue but not yet finished.
        changed_.wait(lock, [this] { return finished_ || (queue_.empty() && !busy_); });
    }
    WriteLogLines();
}

void MusicCache::Report(std::string line) {
    std::lock_guard lock(mutex_);
    pendingLines_.push_back(std::move(line));
}

void MusicCache::Run(std::stop_token stop) {
    Work(stop);
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
}

void MusicCache::Work(const std::stop_token& stop) {
    for (;;) {
        Track track;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, stop, [this] { return !queue_.empty(); });
            // The wait also returns on a stop request, and tracks still queued are then left
            // undone.
            if (stop.stop_requested()) return;
            track = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so a waiter cannot see an empty queue while this
            // track is still to be done.
            busy_ = true;
        }
        // Runs without the lock: Report and markReady take it themselves, and Add and ReadyFile
        // need not wait for a decode.
        const Outcome outcome = Cache(track, stop);
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
            if (outcome == Outcome::kFolderUnusable) {
                givenUp_ = true;
                queue_.clear();
            }
        }
        changed_.notify_all();
        if (outcome == Outcome::kFolderUnusable) return;
    }
}

void MusicCache::RemoveOthers(const std::string& name, const std::filesystem::path& keep) {
    std::error_code ec;
    // Paths are gathered first and removed afterwards, so the folder does not change while it is
    // being walked.
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (path.filename() != keep.filename() && IsCacheOf(name, path.filename().string()))
            stale.push_back(path);
    }
    for (const auto& path : stale) {
        // A file that cannot be removed is passed over, and the rest are still tried.
        std::error_code removeError;
        std::filesystem::remove_all(path, removeError);
    }
}

MusicCache::Outcome MusicCache::Cache(const Track& track, const std::stop_token& stop) {
    // The two helpers log the reason and pick how far a failure reaches: skip gives up this track,
    // unusable ends the whole worker.
    const auto skip = [&](const std::string& why) {
        Report("Audio: no cache of the music " + track.name + " (" + why + "); it streams from " +
               track.ogg.string());
        return Outcome::kSkipped;
    };
    const auto unusable = [&](const std::string& why) {
        Report("Audio: no music cache in " + folder_.string() + " (" + why +
               "); music streams from its .ogg files");
        return Outcome::kFolderUnusable;
    };

    auto read = engine::ReadRegularFile(track.ogg, kMaxOggBytes);
    if (auto* problem = std::get_if<engine::FileReadProblem>(&read)) return skip(problem->reason);
    const std::string& bytes = std::get<std::string>(read);
    auto opened = VorbisPcmDecoder::Open(bytes);
    if (auto* problem = std::get_if<std::string>(&opened)) return skip(*problem);
    VorbisPcmDecoder& decoder = *std::get<std::unique_ptr<VorbisPcmDecoder>>(opened);
    // The header goes out before any samples, so the size comes from the frame count here and is
    // compared with the decoded bytes at the end.
    const PcmWavFormat format{decoder.Channels(), decoder.Rate(), decoder.Frames()};
    const auto header = PcmWavHeader(format);
    if (!header) return skip("too long for a WAV file");

    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return unusable(ec.message());
    const std::filesystem::path file = folder_ / FileName(track.name, bytes);
    RemoveOthers(track.name, file);
    // Called after a passed check or a successful Commit, so ReadyFile does not hand out a
    // half-written file.
    const auto markReady = [&] {
        std::lock_guard lock(mutex_);
        ready_[track.name] = file;
        return Outcome::kReady;
    };
    if (!CheckPcmWavFile(file, format)) return markReady();
    // Whatever stands at the name and does not check (cut short, another header, a FIFO, a
    // folder) is not the track: it goes, and the track is decoded again.
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        // symlink_status looks at the link itself, so a link to a missing target is found too, and
        // the link is removed, not its target.
        std::filesystem::remove_all(file, ec);
        if (ec) return skip("cannot remove " + file.string() + ": " + ec.message());
    }

    engine::AtomicFileWriter writer;
    if (auto problem = writer.Begin(file)) return unusable(*problem);
    if (auto problem = writer.Write(*header)) return unusable(*problem);
    std::string piece(kPieceBytes, '\0');
    std::uint64_t decoded = 0;
    for (bool end = false; !end;) {
        std::size_t filled = 0;
        // The decoder may return less than asked, so reads are repeated until the piece is full or
        // a read of zero marks the end.
        while (filled < piece.size()) {
            // Asked before each read, so the destructor's join does not wait for a whole track.
            // This way out leaves no log line.
            if (stop.stop_requested()) return Outcome::kSkipped;
            auto got = decoder.Read(piece.data() + filled, piece.size() - filled);
            if (auto* problem = std::get_if<std::string>(&got)) return skip(*problem);
            const std::size_t n = std::get<std::size_t>(got);
            if (n == 0) {
                end = true;
                break;
            }
            filled += n;
        }
        decoded += filled;
        // Stops as soon as there is more than the header promised, so the file does not keep
        // growing; the comparison below then reports it.
        if (decoded > format.DataBytes()) break;
        // The last piece is usually short. A track of exactly 131072 bytes fills two pieces and
        // ends with an empty write.
        if (auto problem = writer.Write(std::string_view(piece.data(), filled))) return unusable(*problem);
    }
    if (decoded != format.DataBytes())
        return skip("it decodes to " + std::to_string(decoded) + " bytes of samples instead of " +
                    std::to_string(format.DataBytes()));
    if (auto problem = writer.Commit()) return unusable(*problem);
    return markReady();
}

}  // namespace sdl
