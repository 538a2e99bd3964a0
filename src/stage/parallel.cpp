#include "stage/parallel.h"

#include <atomic>

#include <QSemaphore>
#include <QThreadPool>

namespace stage {
namespace {

/// Shared with the workers, since one that wakes late may find that everything is done and the caller gone.
struct Batch {
    std::size_t count = 0;
    const std::function<void(std::size_t)>* job = nullptr;
    std::atomic<std::size_t> next = 0;
    QSemaphore finished;

    void work() {
        for (std::size_t index = next++; index < count; index = next++) {
            (*job)(index);
            finished.release();
        }
    }
};

}  // namespace

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job,
                const std::function<void()>& meanwhile) {
    const auto batch = std::make_shared<Batch>();
    batch->count = count;
    batch->job = &job;

    // One of the pool's threads stays free: Qt hands it large fills, and waits for them.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int workers = std::min(static_cast<int>(count) - (meanwhile ? 0 : 1), pool.maxThreadCount() - 1);
    for (int i = 0; i < workers; ++i) pool.start([batch] { batch->work(); });

    if (meanwhile) meanwhile();
    batch->work();
    batch->finished.acquire(static_cast<int>(count));
}

}  // namespace stage
