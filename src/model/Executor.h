#pragma once

#include <cstddef>
#include <functional>

namespace korvanta {

// Where the model's work runs: long work off the main thread, its results back on it.
class Executor {
public:
    virtual ~Executor() = default;

    virtual void runInBackground(std::function<void()> task) = 0;
    // Callable from any thread; the task runs later on the main thread, never inside this call.
    virtual void postToMain(std::function<void()> task) = 0;
    // Runs `work` once for each index below `count`, as many at a time as the background threads allow and
    // in any order, and returns when all have run. For background tasks, which wait meanwhile.
    virtual void runInParallel(std::size_t count, const std::function<void(std::size_t)> &work) = 0;
};

} // namespace korvanta
