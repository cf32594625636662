#pragma once

// What a started worker task hands back: a way to take it out while it still waits for its delay.
class ITaskHandler {
public:
    virtual ~ITaskHandler() = default;
    virtual void Cancel() = 0;
};
