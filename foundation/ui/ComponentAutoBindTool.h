#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ZanCommon {

// The ordered list of controls a form template binds by index (set on the template).
class ComponentAutoBindTool : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Component>> m_BindComs;

    // The component at `index` as a T; throws "索引无效" for an index out of range and "类型无效"
    // for a missing component or one of another type.
    template <class T>
    T* GetBindComponent(int index) const {
        if (index < 0 || size_t(index) >= m_BindComs.size()) throw std::out_of_range("索引无效");
        T* c = dynamic_cast<T*>(m_BindComs[size_t(index)].Get());
        if (!c) throw std::invalid_argument("类型无效");
        return c;
    }
    void Clear() { m_BindComs.clear(); }
};

}  // namespace ZanCommon
