#include "services/local_analytics_service.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/set_aside.h"
#include "services/analytics_record.h"

namespace services {

namespace {

constexpr int kOpenFlags = O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

// Opens `file` for appending when it is a regular file (or absent, then made): a descriptor, or
// -1 with `error` set. `notRegular` says that something else stands at the name.
engine::FileDescriptor OpenRegular(const std::filesystem::path& file, bool& notRegular, int& error) {
    notRegular = false;
    engine::FileDescriptor fd(::open(file.c_str(), kOpenFlags, 0644));
    if (!fd.IsOpen()) {
        error = errno;
        // ELOOP: a link; ENXIO: a FIFO nobody reads; EISDIR: a folder.
        notRegular = error == ELOOP || error == ENXIO || error == EISDIR;
        return fd;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        error = errno;
        return engine::FileDescriptor();
    }
    if (!S_ISREG(info.st_mode)) {
        notRegular = true;
        error = 0;
        return engine::FileDescriptor();
    }
    return fd;
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file, engine::Log& log,
                                             std::uintmax_t capBytes, Clock clock)
    : file_(std::move(file)), log_(log), capBytes_(capBytes), clock_(std::move(clock)) {}

LocalAnalyticsService::~LocalAnalyticsService() {
    if (!worker_.joinable()) return;
    {
        // Whoever asked is going away too: a worker that has not answered yet answers nobody.
        std::lock_guard answerLock(shared_->answerMutex);
        shared_->cancelled = true;
    }
    std::unique_lock lock(shared_->mutex);
    if (shared_->finished.wait_for(lock, kQuitWait, [this] { return shared_->done; })) {
        FlushPendingLog();
        lock.unlock();
        worker_.join();
        return;
    }
    lock.unlock();
    log_.Write("Analytics: opening " + file_.string() + " did not finish within " +
               std::to_string(kQuitWait.count()) + " s; quitting without it");
    // The worker keeps its own share of the state and ends on its own.
    worker_.detach();
}

std::filesystem::path LocalAnalyticsService::OlderFile(const std::filesystem::path& file) {
    std::filesystem::path older = file;
    older.replace_filename(file.stem().string() + ".1" + file.extension().string());
    return older;
}

void LocalAnalyticsService::CheckDependencies(ReadinessCallback answer) {
    WaitForCheck();
    {
        std::lock_guard lock(shared_->mutex);
        shared_->done = false;
    }
    worker_ = std::thread([file = file_, shared = shared_, answer = std::move(answer)] {
        Open(file, *shared);
        bool opened = false;
        {
            std::lock_guard lock(shared->mutex);
            opened = shared->out.IsOpen();
        }
        {
            // Outside the state's lock: the answer may do anything, even log an event.
            std::lock_guard answerLock(shared->answerMutex);
            if (!shared->cancelled && answer) answer(opened ? kAvailable : kFolderNotWritable);
        }
        std::lock_guard lock(shared->mutex);
        shared->done = true;
        shared->finished.notify_all();
    });
}

void LocalAnalyticsService::WaitForCheck() {
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(shared_->mutex);
    FlushPendingLog();
}

void LocalAnalyticsService::FlushPendingLog() {
    for (const std::string& line : shared_->pendingLog) log_.Write(line);
    shared_->pendingLog.clear();
}

void LocalAnalyticsService::Open(const std::filesystem::path& file, Shared& shared) {
    std::lock_guard lock(shared.mutex);
    if (shared.out.IsOpen()) return;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    bool notRegular = false;
    int error = 0;
    engine::FileDescriptor fd = OpenRegular(file, notRegular, error);
    if (notRegular) {
        // Never write through a link or into a FIFO or device: whatever stands there is kept
        // aside and a new file begins.
        const auto moved = engine::SetAside(file);
        if (const auto* movedTo = std::get_if<std::filesystem::path>(&moved)) {
            shared.pendingLog.push_back("Analytics: " + file.string() +
                                        " is not a regular file; kept it as " + movedTo->string() +
                                        " and began a new file");
            fd = OpenRegular(file, notRegular, error);
        } else {
            shared.pendingLog.push_back("Analytics: " + file.string() +
                                        " is not a regular file and cannot be moved aside (" +
                                        std::get<std::string>(moved) + "); no events are kept");
            shared.problemLogged = true;
            return;
        }
    }
    if (!fd.IsOpen()) {
        shared.pendingLog.push_back("Analytics: cannot open " + file.string() + " (" +
                                    (error != 0 ? ErrnoText(error) : "it is not a regular file") +
                                    "); events are not kept");
        shared.problemLogged = true;
        return;
    }
    // Writes wait for the disk as usual; only the open had to be kept from waiting.
    ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
    struct stat info {};
    shared.size = ::fstat(fd.Get(), &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    char last = '\n';
    // An earlier run cut short in the middle of a line: the next event starts on a line of its own.
    if (shared.size > 0 && ::pread(fd.Get(), &last, 1, static_cast<off_t>(shared.size - 1)) == 1 &&
        last != '\n' && engine::WriteAll(fd.Get(), "\n", 1)) {
        ++shared.size;
    }
    shared.out = std::move(fd);
}

void LocalAnalyticsService::LogEvent(const std::string& name) {
    Append(AnalyticsRecordLine(clock_(), name, std::nullopt, std::nullopt));
}

void LocalAnalyticsService::LogEvent(const std::string& name, const std::string& parameter,
                                     const std::string& value) {
    Append(AnalyticsRecordLine(clock_(), name, parameter, value));
}

bool LocalAnalyticsService::Rotate() {
    Shared& shared = *shared_;
    shared.out.Reset();
    std::error_code ec;
    std::filesystem::rename(file_, OlderFile(file_), ec);
    if (ec) {
        log_.Write("Analytics: cannot move " + file_.string() + " aside (" + ec.message() +
                   "); no more events are written");
        return false;
    }
    bool notRegular = false;
    int error = 0;
    shared.out = OpenRegular(file_, notRegular, error);
    shared.size = 0;
    if (!shared.out.IsOpen()) {
        log_.Write("Analytics: cannot open a new " + file_.string() + "; no more events are written");
        return false;
    }
    ::fcntl(shared.out.Get(), F_SETFL, ::fcntl(shared.out.Get(), F_GETFL) & ~O_NONBLOCK);
    return true;
}

void LocalAnalyticsService::Append(const std::string& line) {
    Shared& shared = *shared_;
    std::lock_guard lock(shared.mutex);
    FlushPendingLog();
    if (!shared.out.IsOpen()) {
        if (!shared.problemLogged)
            log_.Write("Analytics: " + file_.string() + " is not open; the event is not kept");
        shared.problemLogged = true;
        return;
    }
    if (shared.size > 0 && shared.size + line.size() > capBytes_ && !Rotate()) {
        shared.problemLogged = true;
        return;
    }
    // Each line reaches the file at once, so a crash loses no event that was already logged.
    if (!engine::WriteAll(shared.out.Get(), line.data(), line.size())) {
        if (!shared.problemLogged) log_.Write("Analytics: cannot write to " + file_.string());
        shared.problemLogged = true;
        return;
    }
    shared.size += line.size();
}

}  // namespace services
