#include "fakes/ManualExecutor.h"

#include <stdexcept>

namespace korvanta {

void ManualExecutor::runBackground(std::size_t index) {
    runAt(background_, index);
}

void ManualExecutor::runMain(std::size_t index) {
    runAt(main_, index);
}

void ManualExecutor::runAll() {
    while (!background_.empty() || !main_.empty()) {
        if (!background_.empty())
            runBackground();
        else
            runMain();
    }
}

void ManualExecutor::runInParallel(std::size_t count, const std::function<void(std::size_t)> &work) {
    for (std::size_t index = 0; index < count; ++index) work(index);
}

void ManualExecutor::runAt(std::vector<std::function<void()>> &tasks, std::size_t index) {
    if (index >= tasks.size()) throw std::out_of_range("ManualExecutor: no task held at that index");
    // Taken out first: the task may hold new tasks, which moves the others.
    std::function<void()> task = std::move(tasks[index]);
    tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(index));
    task();
}

} // namespace korvanta
