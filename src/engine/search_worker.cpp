/*
 * Runs queued jobs one after another on a single thread. Enqueue adds an entry and wakes Loop,
 * which runs it and settles its control; StopAll and Shutdown empty the queue from outside. The
 * queue, the running job and the shutdown flags live in Shared and are touched under its mutex,
 * while jobs run with that mutex released.
 */
#include "engine/search_worker.h"

namespace engine {

SearchWorker::SearchWorker(std::chrono::milliseconds joinBound)
    : joinBound_(joinBound), shared_(std::make_shared<Shared>()) {
    // The thread shares the queue's state rather than the worker, so a thread left to finish a
    // stubborn job after a bounded shutdown never touches a destroyed worker.
    thread_ = std::thread([shared = shared_] { Loop(shared); });
}

SearchWorker::~SearchWorker() {
    Shutdown();
}

void SearchWorker::Enqueue(std::shared_ptr<JobControl> control, std::function<void()> run) {
    {
        std::lock_guard lock(shared_->mutex);
        if (!shared_->shuttingDown) {
            shared_->queue.push_back({std::move(control), std::move(run)});
            shared_->wake.notify_one();
            return;
        }
    }
    control->Cancel();
    control->BeginRunning();  // marks it skipped
}

void SearchWorker::StopAll() {
    std::deque<Entry> dropped;
    {
        std::lock_guard lock(shared_->mutex);
        // Once swapped out under the lock, these entries are beyond Loop's reach and can be
        // settled without holding it.
        dropped.swap(shared_->queue);
        if (shared_->running) shared_->running->RequestStop();
    }
    for (auto& entry : dropped) {
        entry.control->Cancel();
        entry.control->BeginRunning();
    }
}

std::size_t SearchWorker::Outstanding() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->queue.size() + (shared_->running ? 1 : 0);
}

bool SearchWorker::Shutdown() {
    if (!thread_.joinable()) return true;
    {
        std::lock_guard lock(shared_->mutex);
        // Set before StopAll, so no job can slip into the queue after it was emptied.
        shared_->shuttingDown = true;
        shared_->wake.notify_one();
    }
    StopAll();
    bool joined = false;
    {
        std::unique_lock lock(shared_->mutex);
        // std::thread has no timed join, so the wait is for Loop's finished flag.
        joined = shared_->exited.wait_for(lock, joinBound_, [&] { return shared_->finished; });
    }
    if (joined) {
        thread_.join();
    } else {
        // Destroying a thread that is still joinable would terminate the program.
        thread_.detach();
    }
    return joined;
}

void SearchWorker::Loop(const std::shared_ptr<Shared>& shared) {
    for (;;) {
        Entry entry;
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->shuttingDown || !shared->queue.empty(); });
            // An empty queue after the wait means shutdown was requested.
            if (shared->queue.empty()) {
                shared->finished = true;
                shared->exited.notify_all();
                return;
            }
            entry = std::move(shared->queue.front());
            shared->queue.pop_front();
            if (!entry.control->BeginRunning()) continue;
            shared->running = entry.control;
        }
        entry.run();
        {
            std::lock_guard lock(shared->mutex);
            // Cleared before Settle, so a caller who sees the job settled no longer finds it
            // counted in Outstanding.
            shared->running.reset();
        }
        entry.control->Settle(JobControl::State::Done);
    }
}

}  // namespace engine
