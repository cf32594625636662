#pragma once

#include <any>
#include <exception>
#include <functional>
#include <memory>

#include "foundation/ITaskHandler.h"

// A worker task being configured by chained calls: `runner->Task(work)->OnComplete(done)->Start()`.
// Completion and error actions run on the main thread.
class ITask {
public:
    virtual ~ITask() = default;
    virtual ITask* Delay(float time) = 0;
    virtual ITask* OnComplete(std::function<void()> action) = 0;
    virtual ITask* OnComplete(std::function<void(const std::any&)> action) = 0;
    virtual ITask* OnError(std::function<void(const std::exception&)> action) = 0;
    virtual std::shared_ptr<ITaskHandler> Start() = 0;
};
