#pragma once

#include "foundation/ui/View.h"

namespace ZanCommon {

// Base of the common forms (dialog, unlock dialog, toast): a stacked view with nothing of its own.
class UIFormBase : public View {};

}  // namespace ZanCommon
