#pragma once

// One slot of an ObjectPool: the pooled item (set once) and whether it is handed out.
template <class T>
class ObjectPoolContainer {
public:
    explicit ObjectPoolContainer(T item) : Item(std::move(item)) {}

    T Item;
    bool Used = false;

    void Consume() { Used = true; }
    void Release() { Used = false; }
};
