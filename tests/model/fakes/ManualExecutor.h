#pragma once

#include "model/Executor.h"

#include <cstddef>
#include <vector>

namespace korvanta {

// Holds every task until the test runs it, in any order it picks, so that tests can finish work out of
// order. Everything runs on the test's thread; parallel work runs at once, one index after the other.
class ManualExecutor : public Executor {
public:
    void runInBackground(std::function<void()> task) override { background_.push_back(std::move(task)); }
    void postToMain(std::function<void()> task) override { main_.push_back(std::move(task)); }
    void runInParallel(std::size_t count, const std::function<void(std::size_t)> &work) override;

    std::size_t backgroundCount() const { return background_.size(); }
    std::size_t mainCount() const { return main_.size(); }

    // Removes the task at `index` (in the order held) and runs it; it may hold new tasks.
    void runBackground(std::size_t index = 0);
    void runMain(std::size_t index = 0);
    // Runs every held task, and those they hold, until none is left: background tasks before main ones,
    // each kind oldest first.
    void runAll();

private:
    static void runAt(std::vector<std::function<void()>> &tasks, std::size_t index);

    std::vector<std::function<void()>> background_;
    std::vector<std::function<void()>> main_;
};

} // namespace korvanta
