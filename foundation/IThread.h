#pragma once

#include <any>
#include <functional>
#include <memory>

#include "foundation/ITask.h"

// Makes worker tasks of plain work or of work with a result.
class IThread {
public:
    virtual ~IThread() = default;
    virtual std::shared_ptr<ITask> Task(std::function<void()> action) = 0;
    virtual std::shared_ptr<ITask> Task(std::function<std::any()> function) = 0;
};
