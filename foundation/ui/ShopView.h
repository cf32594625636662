#pragma once

#include "foundation/ui/View.h"

// The shop screen's view: only the base initialisation (nothing opens it yet).
class ShopView : public View {
public:
    void Init(const ViewData& data) override { View::Init(data); }
};
