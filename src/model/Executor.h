#pragma once

#include <functional>

namespace korvanta {

// Where the model's work runs: long work off the main thread, its results back on it.
class Executor {
public:
    virtual ~Executor() = default;

    virtual void runInBackground(std::function<void()> task) = 0;
    // Callable from any thread; the task runs later on the main thread, never inside this call.
    virtual void postToMain(std::function<void()> task) = 0;
};

} // namespace korvanta
