#pragma once

#include <any>
#include <exception>
#include <functional>
#include <memory>

#include "foundation/ITask.h"
#include "foundation/ITaskHandler.h"

class ThreadRuner;

// One task of a ThreadRuner: the work (with or without a result), what to run on the main thread
// when it completes or fails, and its delay on the game clock.
class ThreadTask : public ITask,
                   public ITaskHandler,
                   public std::enable_shared_from_this<ThreadTask> {
public:
    explicit ThreadTask(std::shared_ptr<ThreadRuner> runner) : runner(std::move(runner)) {}

    std::shared_ptr<ThreadRuner> runner;
    std::function<std::any()> TaskWithResult;
    std::function<void()> Task;
    std::function<void(const std::any&)> CompleteWithResult;
    std::function<void()> Complete;
    std::function<void(const std::exception&)> Error;
    bool ReturnResult = false;
    float DelayTime = 0;
    float StartTime = 0;

    ITask* Delay(float time) override;
    ITask* OnComplete(std::function<void()> action) override;
    ITask* OnComplete(std::function<void(const std::any&)> action) override;
    ITask* OnError(std::function<void(const std::exception&)> action) override;
    std::shared_ptr<ITaskHandler> Start() override;
    void Cancel() override;
};
