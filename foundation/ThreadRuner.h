#pragma once

#include <any>
#include <memory>
#include <shared_mutex>
#include <vector>

#include "foundation/IThread.h"
#include "foundation/ThreadTask.h"

// Runs tasks on the worker pool, at once or once their delay on the game clock has passed, and
// hands completion, result or failure back to the main thread through ThreadManager (which must
// exist by then). Make runners with std::make_shared: tasks keep their runner alive.
// The owner calls Update once a frame on the main thread to release delayed tasks.
class ThreadRuner : public IThread, public std::enable_shared_from_this<ThreadRuner> {
public:
    std::shared_ptr<ITask> Task(std::function<void()> action) override;
    std::shared_ptr<ITask> Task(std::function<std::any()> function) override;

    std::shared_ptr<ITaskHandler> AddTask(std::shared_ptr<ThreadTask> task);
    // Takes a task out while it waits for its delay; one already on the pool is not affected.
    void Cancel(const std::shared_ptr<ThreadTask>& task);
    void Update();

    // Worker-pool entry point: `state` must hold a std::shared_ptr<ThreadTask>.
    static void ThreadExecuter(const std::any& state);
    static void RunTaskThread(const std::shared_ptr<ThreadTask>& task);

    size_t WaitingCount() const;

private:
    std::vector<std::shared_ptr<ThreadTask>> taskRunner;
    mutable std::shared_mutex taskRunnerLocker;
};
