#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

class FacebookInit;

// Demo of the social SDK start-up with the demo app id (a setting).
class InitDemo : public engine::Behaviour {
public:
    InitDemo();
    ~InitDemo() override;

    FacebookInit* initializer() const { return init_.get(); }

protected:
    void Awake() override;

private:
    std::unique_ptr<FacebookInit> init_;  // the SDK calls back into it
};
