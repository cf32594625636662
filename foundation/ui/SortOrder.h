#pragma once

#include "engine/core/Behaviour.h"

// Fixes the sorting order of the renderer on its object (tool tips, sticker images): callers set
// MyOrder and Apply; it also applies when the component starts.
class SortOrder : public engine::Behaviour {
public:
    int MyOrder = 0;
    void Apply();

protected:
    void Start() override { Apply(); }
};
