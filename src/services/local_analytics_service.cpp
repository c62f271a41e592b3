#include "services/local_analytics_service.h"

#include <system_error>
#include <utility>

#include "services/analytics_record.h"

namespace services {

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file, engine::Log& log,
                                             std::uintmax_t capBytes, Clock clock)
    : file_(std::move(file)), log_(log), capBytes_(capBytes), clock_(std::move(clock)) {}

LocalAnalyticsService::~LocalAnalyticsService() {
    WaitForCheck();
}

std::filesystem::path LocalAnalyticsService::OlderFile(const std::filesystem::path& file) {
    std::filesystem::path older = file;
    older.replace_filename(file.stem().string() + ".1" + file.extension().string());
    return older;
}

void LocalAnalyticsService::CheckDependencies(ReadinessCallback answer) {
    WaitForCheck();
    worker_ = std::thread([this, answer = std::move(answer)] { Open(answer); });
}

void LocalAnalyticsService::WaitForCheck() {
    if (worker_.joinable()) worker_.join();
}

void LocalAnalyticsService::Open(const ReadinessCallback& answer) {
    bool opened = false;
    {
        std::lock_guard lock(mutex_);
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        if (!open_) {
            out_.open(file_, std::ios::binary | std::ios::app);
            open_ = out_.is_open();
            const auto size = std::filesystem::file_size(file_, ec);
            size_ = ec ? 0 : size;
        }
        opened = open_;
    }
    // Outside the lock: the answer may do anything, even log an event.
    if (answer) answer(opened ? kAvailable : kFolderNotWritable);
}

void LocalAnalyticsService::LogEvent(const std::string& name) {
    Append(AnalyticsRecordLine(clock_(), name, std::nullopt, std::nullopt));
}

void LocalAnalyticsService::LogEvent(const std::string& name, const std::string& parameter,
                                     const std::string& value) {
    Append(AnalyticsRecordLine(clock_(), name, parameter, value));
}

bool LocalAnalyticsService::Rotate() {
    out_.close();
    open_ = false;
    std::error_code ec;
    std::filesystem::rename(file_, OlderFile(file_), ec);
    if (ec) {
        log_.Write("Analytics: cannot move " + file_.string() + " aside (" + ec.message() +
                   "); no more events are written");
        return false;
    }
    out_.open(file_, std::ios::binary | std::ios::app);
    open_ = out_.is_open();
    size_ = 0;
    if (!open_) log_.Write("Analytics: cannot open a new " + file_.string() + "; no more events are written");
    return open_;
}

void LocalAnalyticsService::Append(const std::string& line) {
    std::lock_guard lock(mutex_);
    if (!open_) {
        if (!problemLogged_)
            log_.Write("Analytics: " + file_.string() + " is not open; the event is not kept");
        problemLogged_ = true;
        return;
    }
    if (size_ > 0 && size_ + line.size() > capBytes_ && !Rotate()) {
        problemLogged_ = true;
        return;
    }
    out_ << line;
    // Each line reaches the file at once, so a crash loses no event that was already logged.
    out_.flush();
    if (!out_) {
        if (!problemLogged_) log_.Write("Analytics: cannot write to " + file_.string());
        problemLogged_ = true;
        out_.clear();
        return;
    }
    size_ += line.size();
}

}  // namespace services
