#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/ObjectPoolContainer.h"

// Items made by a factory and handed out again and again. A free item is found by a cyclic
// search that starts after the slot examined last, so a fresh pool of three hands out slots
// 1, 2, 0; when every item is out the pool grows by one. Slots are never removed. Main thread.
template <class T>
class ObjectPool {
public:
    ObjectPool(std::function<T()> factoryFunc, int initialSize)
        : factoryFunc(std::move(factoryFunc)) {
        if (initialSize > 0) {
            list.reserve(static_cast<size_t>(initialSize));
            lookup.reserve(static_cast<size_t>(initialSize));
        }
        Warm(initialSize);
    }

    void Warm(int capacity) {
        for (int i = 0; i < capacity; ++i) CreateContainer();
    }

    ObjectPoolContainer<T>* CreateContainer() {
        list.push_back(std::make_unique<ObjectPoolContainer<T>>(factoryFunc ? factoryFunc() : T{}));
        return list.back().get();
    }

    T GetItem() {
        ObjectPoolContainer<T>* container = nullptr;
        for (int i = 0; i < Count(); ++i) {
            ++lastIndex;
            if (lastIndex > Count() - 1) lastIndex = 0;
            if (!list[static_cast<size_t>(lastIndex)]->Used) {
                container = list[static_cast<size_t>(lastIndex)].get();
                break;
            }
        }
        if (!container) container = CreateContainer();
        container->Consume();
        lookup[container->Item] = container;
        return container->Item;
    }

    void ReleaseItem(const T& item) {
        auto it = lookup.find(item);
        if (it == lookup.end()) return;
        it->second->Release();
        lookup.erase(it);
    }

    // The same for an item given as a general value; a value of another type throws
    // std::bad_any_cast (a type error reported to the caller).
    void ReleaseItem(const std::any& item) { ReleaseItem(std::any_cast<const T&>(item)); }

    // Every handed-out item, in slot order, is deactivated (scene objects) and released.
    void ReleaseAllItem() {
        for (auto& container : list) {
            if (!container->Used) continue;
            Deactivate(container->Item);
            ReleaseItem(container->Item);
        }
    }

    int Count() const { return static_cast<int>(list.size()); }
    int CountUsedItems() const { return static_cast<int>(lookup.size()); }

private:
    static void Deactivate(const T& item) {
        if constexpr (std::is_same_v<T, engine::Ref<engine::GameObject>>) {
            if (engine::GameObject* go = item.Get()) go->SetActive(false);
        } else if constexpr (std::is_same_v<T, engine::GameObject*>) {
            if (item) item->SetActive(false);
        }
    }

    std::vector<std::unique_ptr<ObjectPoolContainer<T>>> list;
    std::unordered_map<T, ObjectPoolContainer<T>*> lookup;
    std::function<T()> factoryFunc;
    int lastIndex = 0;
};
