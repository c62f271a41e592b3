#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/file_descriptor.h"
#include "engine/platform_services.h"
#include "engine/ports/analytics_service.h"

namespace services {

// An analytics service that keeps events on this device: each event is one JSON line (see
// AnalyticsRecordLine) appended to a file. When a line would take the file past its cap, the file
// becomes the one older file (NAME.1.EXT, replacing an earlier one) and a new file begins, so the
// two never hold much more than twice the cap together.
//
// The readiness check opens the file on a worker thread and answers there: available once the
// file is open, kFolderNotWritable when it cannot be opened for appending (the caller's events
// then stay where they are). Events are written from the caller's thread.
//
// The file is opened without blocking and without following a link (O_NONBLOCK | O_NOFOLLOW);
// anything but a regular file at its name (a FIFO, a link, a device, a folder) is set aside as
// NAME.damaged with a log line and a new file begins. A file whose last line has no newline gets
// one before the first new event. Ending the service waits for the worker at most kQuitWait.
class LocalAnalyticsService final : public engine::AnalyticsService {
  public:
    static constexpr int kFolderNotWritable = 2;
    static constexpr std::uintmax_t kDefaultCapBytes = 1024 * 1024;
    static constexpr std::chrono::seconds kQuitWait{2};
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Problems writing go to `log`, which must outlive the service.
    LocalAnalyticsService(std::filesystem::path file, engine::Log& log,
                          std::uintmax_t capBytes = kDefaultCapBytes,
                          Clock clock = std::chrono::system_clock::now);
    LocalAnalyticsService(const LocalAnalyticsService&) = delete;
    LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;
    ~LocalAnalyticsService() override;

    void CheckDependencies(ReadinessCallback answer) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    std::string SelectContentEventName() const override { return "select_content"; }

    // Waits until the readiness check has answered (returns at once when none was asked).
    void WaitForCheck();

    const std::filesystem::path& File() const { return file_; }
    // The file the events before the last rotation are in, e.g. "analytics.1.jsonl".
    static std::filesystem::path OlderFile(const std::filesystem::path& file);

  private:
    // What the worker and the service share. It outlives the service when a worker is still
    // busy at the end, so that worker touches nothing that is gone.
    struct Shared {
        std::mutex mutex;
        engine::FileDescriptor out;
        std::uintmax_t size = 0;
        // A write problem is logged once, not for every event after it.
        bool problemLogged = false;
        // What the worker had to say; written to the log on the caller's thread.
        std::vector<std::string> pendingLog;
        std::condition_variable finished;
        bool done = true;
        // Held while the answer runs; once cancelled, a late worker answers nobody.
        std::mutex answerMutex;
        bool cancelled = false;
    };

    static void Open(const std::filesystem::path& file, Shared& shared);
    void Append(const std::string& line);
    bool Rotate();
    // Writes what the worker left for the log; the caller holds shared_->mutex.
    void FlushPendingLog();

    const std::filesystem::path file_;
    engine::Log& log_;
    const std::uintmax_t capBytes_;
    const Clock clock_;

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::thread worker_;
};

}  // namespace services
