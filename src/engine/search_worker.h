#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace engine {

// What the main thread and the worker share about one job: the stop request the job polls, and
// where the job stands. The result itself lives in the typed `JobResult` below.
class JobControl {
  public:
    enum class State { Queued, Running, Done, Skipped };

    // The job reads this as often as it likes; setting it asks the job to answer at once. A job
    // stopped before it began still runs, and finds its flag set.
    const std::atomic<bool>& StopFlag() const { return stop_; }
    void RequestStop() { stop_.store(true, std::memory_order_relaxed); }
    bool StopRequested() const { return stop_.load(std::memory_order_relaxed); }
    // Nobody wants the answer any more: stops the job, and one that has not begun never runs.
    void Cancel() {
        cancelled_.store(true, std::memory_order_relaxed);
        RequestStop();
    }

    State CurrentState() const {
        std::lock_guard lock(mutex_);
        return state_;
    }
    // True once the job has finished or was dropped before it started.
    bool Settled() const {
        std::lock_guard lock(mutex_);
        return state_ == State::Done || state_ == State::Skipped;
    }
    // Blocks the calling thread until the job is settled or `bound` has passed. For tools and
    // tests that have no frames to poll on; a scene polls `Settled()` instead.
    bool WaitSettled(std::chrono::milliseconds bound) const {
        std::unique_lock lock(mutex_);
        return settled_.wait_for(lock, bound,
                                 [&] { return state_ == State::Done || state_ == State::Skipped; });
    }

    // Called by the worker only.
    bool BeginRunning() {
        std::lock_guard lock(mutex_);
        if (cancelled_.load(std::memory_order_relaxed)) {
            state_ = State::Skipped;
            settled_.notify_all();
            return false;
        }
        state_ = State::Running;
        return true;
    }
    void Settle(State state) {
        std::lock_guard lock(mutex_);
        state_ = state;
        settled_.notify_all();
    }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> cancelled_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable settled_;
    State state_ = State::Queued;
};

// The typed result of one job, written by the worker before the job is marked done (the state's
// mutex orders the write before any read that saw the job settled).
template <class R>
class JobResult : public JobControl {
  public:
    std::optional<R> value;
    std::exception_ptr error;
};

// The main thread's handle on one job. Destroying or resetting the handle stops the job, so a scene
// that leaves or restarts stops its search by dropping the handle; the worker never calls back.
template <class R>
class Job {
  public:
    Job() = default;
    explicit Job(std::shared_ptr<JobResult<R>> state) : state_(std::move(state)) {}
    Job(Job&&) noexcept = default;
    Job& operator=(Job&& other) noexcept {
        if (this != &other) {
            Reset();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job() { Reset(); }

    bool Active() const { return state_ != nullptr; }
    // True once the job finished (or was dropped unstarted); then `Take` answers without waiting.
    bool Ready() const { return state_ && state_->Settled(); }
    bool Running() const { return state_ && state_->CurrentState() == JobControl::State::Running; }
    // Asks the job to answer now; its answer (the best found so far) still arrives through `Take`,
    // also when it had not begun yet.
    void Stop() {
        if (state_) state_->RequestStop();
    }
    // The job's answer once it is ready, and releases the handle; empty while it is not ready or when
    // it was dropped before it started. Rethrows what the job threw.
    std::optional<R> Take() {
        if (!Ready()) return std::nullopt;
        auto state = std::move(state_);
        if (state->error) std::rethrow_exception(state->error);
        return std::move(state->value);
    }
    // For tools and tests: blocks until ready or `bound` has passed; true when ready.
    bool Wait(std::chrono::milliseconds bound) const { return state_ && state_->WaitSettled(bound); }
    // Stops the job and forgets it; its answer, when it comes, is thrown away.
    void Reset() {
        if (state_) state_->Cancel();
        state_.reset();
    }

  private:
    std::shared_ptr<JobResult<R>> state_;
};

// One persistent worker thread with a queue of jobs, owned by whoever runs searches (a match
// controller, the tool). Jobs run one at a time in the order they were submitted; each gets the
// stop flag of its own handle. A job must own everything it reads (a copy of the position), since a
// job that ignores its stop flag may outlive its owner's wait.
class SearchWorker {
  public:
    static constexpr std::chrono::milliseconds kDefaultJoinBound{2000};

    explicit SearchWorker(std::chrono::milliseconds joinBound = kDefaultJoinBound);
    ~SearchWorker();
    SearchWorker(const SearchWorker&) = delete;
    SearchWorker& operator=(const SearchWorker&) = delete;

    // Queues `work(stopFlag)` and returns the handle through which its answer is collected.
    template <class R>
    Job<R> Submit(std::function<R(const std::atomic<bool>& stop)> work) {
        auto state = std::make_shared<JobResult<R>>();
        // The queue entry holds the state alive for as long as the job can run.
        JobResult<R>* target = state.get();
        Enqueue(state, [target, work = std::move(work)] {
            try {
                target->value.emplace(work(target->StopFlag()));
            } catch (...) {
                target->error = std::current_exception();
            }
        });
        return Job<R>(std::move(state));
    }

    // Stops the running job and drops every queued one (a restart).
    void StopAll();
    // Jobs waiting plus the one running.
    std::size_t Outstanding() const;
    // Stops everything and joins the thread, waiting at most the join bound; a job that ignores its
    // stop flag past the bound is left to finish on a detached thread. True when the thread joined.
    // Later submissions are dropped unstarted.
    bool Shutdown();

  private:
    struct Entry {
        std::shared_ptr<JobControl> control;
        std::function<void()> run;
    };
    struct Shared {
        mutable std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable exited;
        std::deque<Entry> queue;
        std::shared_ptr<JobControl> running;
        bool shuttingDown = false;
        bool finished = false;
    };

    void Enqueue(std::shared_ptr<JobControl> control, std::function<void()> run);
    static void Loop(const std::shared_ptr<Shared>& shared);

    std::chrono::milliseconds joinBound_;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace engine
