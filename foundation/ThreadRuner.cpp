/*
 * Carries a task from its creation through the worker pool to its callbacks on the main thread. A
 * started task goes straight to the pool or waits in a locked list until Update finds its delay
 * over. On the pool thread the work runs inside a catch-all, and its outcome is posted to
 * ThreadManager, so the callbacks do not run on the worker.
 */
#include "foundation/ThreadRuner.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/TextFormatter.h"
#include "foundation/ThreadManager.h"
#include "foundation/WorkerPool.h"

std::shared_ptr<ITask> ThreadRuner::Task(std::function<void()> action) {
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns this runner.
    auto task = std::make_shared<ThreadTask>(shared_from_this());
    task->Task = std::move(action);
    task->ReturnResult = false;
    return task;
}

std::shared_ptr<ITask> ThreadRuner::Task(std::function<std::any()> function) {
    auto task = std::make_shared<ThreadTask>(shared_from_this());
    task->TaskWithResult = std::move(function);
    task->ReturnResult = true;
    return task;
}

std::shared_ptr<ITaskHandler> ThreadRuner::AddTask(std::shared_ptr<ThreadTask> task) {
    task->StartTime = engine::Time::time();
    // A zero or negative delay skips the list, so such a task does not wait for the next Update.
    if (task->DelayTime > 0) {
        std::unique_lock lock(taskRunnerLocker);
        taskRunner.push_back(task);
        return task;
    }
    WorkerPool::QueueUserWorkItem([task] { ThreadExecuter(std::any(task)); });
    return task;
}

void ThreadRuner::Cancel(const std::shared_ptr<ThreadTask>& task) {
    std::unique_lock lock(taskRunnerLocker);
    std::erase(taskRunner, task);
}

void ThreadRuner::Update() {
    // Due tasks are collected under the lock and handed to the pool after it is released, so
    // AddTask and Cancel are not held up meanwhile. A task started at 10 with delay 2.5 leaves on
    // the first Update whose clock reads 12.5 or more.
    std::vector<std::shared_ptr<ThreadTask>> due;
    {
        std::unique_lock lock(taskRunnerLocker);
        const float now = engine::Time::time();
        std::erase_if(taskRunner, [&](const std::shared_ptr<ThreadTask>& t) {
            if (t->StartTime + t->DelayTime > now) return false;
            due.push_back(t);
            return true;
        });
    }
    for (auto& task : due)
        WorkerPool::QueueUserWorkItem([task] { ThreadExecuter(std::any(task)); });
}

size_t ThreadRuner::WaitingCount() const {
    std::shared_lock lock(taskRunnerLocker);
    return taskRunner.size();
}

void ThreadRuner::ThreadExecuter(const std::any& state) {
    // Nothing may escape into the pool thread, so even a missing ThreadManager ends up as a log
    // line.
    try {
        if (const auto* task = std::any_cast<std::shared_ptr<ThreadTask>>(&state); task && *task) {
            RunTaskThread(*task);
        } else {
            std::string typeName = state.has_value() ? engine::DemangledName(state.type()) : "null";
            engine::Debug::Log(
                TextFormatter::Format("type '{0}' not supported!", std::string_view(typeName)));
        }
    } catch (const std::exception& e) {
        engine::Debug::Log(e.what());
    } catch (...) {
        engine::Debug::Log("worker task failed");
    }
}

void ThreadRuner::RunTaskThread(const std::shared_ptr<ThreadTask>& task) {
    std::any result;
    std::exception_ptr failure;
    try {
        if (task->ReturnResult) {
            if (task->TaskWithResult) result = task->TaskWithResult();
        } else if (task->Task) {
            task->Task();
        }
    } catch (...) {
        // Kept as an exception_ptr because the failure has to outlive this handler and cross to
        // the main thread.
        failure = std::current_exception();
    }
    ThreadManager* manager = ThreadManager::Instance();
    if (!manager)
        throw std::runtime_error("ThreadManager does not exist; a worker task cannot report back");
    if (failure) {
        if (task->Error) {
            auto error = task->Error;
            manager->MainThread([error, failure] {
                try {
                    // Rethrowing inside the posted closure gives the handler the original
                    // exception object; anything not derived from std::exception arrives as a
                    // runtime_error.
                    std::rethrow_exception(failure);
                } catch (const std::exception& e) {
                    error(e);
                } catch (...) {
                    error(std::runtime_error("unknown failure"));
                }
            });
        }
        return;
    }
    // Both completion callbacks run when both are set, this one posted first. A task without a
    // result passes an empty std::any to the second.
    if (task->Complete) manager->MainThread(task->Complete);
    if (task->CompleteWithResult) {
        auto complete = task->CompleteWithResult;
        manager->MainThread([complete, result] { complete(result); });
    }
}
