/*
 * Fills in a task through chained setters, then passes it to its runner, which reads these fields.
 */
#include "foundation/ThreadTask.h"

#include "foundation/ThreadRuner.h"

ITask* ThreadTask::Delay(float time) {
    DelayTime = time;
    return this;
}

ITask* ThreadTask::OnComplete(std::function<void()> action) {
    // Kept apart from the callback that takes a result, so setting one does not replace the other.
    Complete = std::move(action);
    return this;
}

ITask* ThreadTask::OnComplete(std::function<void(const std::any&)> action) {
    CompleteWithResult = std::move(action);
    return this;
}

ITask* ThreadTask::OnError(std::function<void(const std::exception&)> action) {
    Error = std::move(action);
    return this;
}

std::shared_ptr<ITaskHandler> ThreadTask::Start() {
    return runner->AddTask(shared_from_this());
}

void ThreadTask::Cancel() {
    runner->Cancel(shared_from_this());
}
