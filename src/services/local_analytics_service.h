#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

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
class LocalAnalyticsService final : public engine::AnalyticsService {
  public:
    static constexpr int kFolderNotWritable = 2;
    static constexpr std::uintmax_t kDefaultCapBytes = 1024 * 1024;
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
    void Open(const ReadinessCallback& answer);
    void Append(const std::string& line);
    bool Rotate();

    const std::filesystem::path file_;
    engine::Log& log_;
    const std::uintmax_t capBytes_;
    const Clock clock_;

    std::mutex mutex_;
    std::ofstream out_;
    std::uintmax_t size_ = 0;
    bool open_ = false;
    // A write problem is logged once, not for every event after it.
    bool problemLogged_ = false;
    std::thread worker_;
};

}  // namespace services
