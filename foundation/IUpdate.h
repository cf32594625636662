#pragma once

// An object called once per frame by ThreadManager, after the frame's updates.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void Update() = 0;
};
