/*
 * Backs each Object with a slot in a process-wide table, so a handle can be tested after its
 * object is gone. The constructor takes an id and a slot, the destructor gives the slot back, and
 * IsAlive compares the handle's generation with the one now in the slot. The table is created on
 * first use and never deleted.
 */
#include "engine/core/Object.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace {

// Live-object table. Chunks never move once made, so IsAlive reads without a lock while other
// threads (asset loads) create objects; allocation and release take the lock.
constexpr uint32_t kChunkBits = 12;
constexpr uint32_t kChunkSize = 1u << kChunkBits;
constexpr uint32_t kMaxChunks = 1u << 12;

struct Slot {
    std::atomic<uint32_t> generation{0};  // even: free, odd: live
};

struct ObjectTable {
    std::mutex mutex;
    std::atomic<Slot*> chunks[kMaxChunks] = {};
    std::vector<uint32_t> freeList;
    uint32_t used = 1;  // index 0 is never handed out
    std::atomic<size_t> live{0};
    std::atomic<int> nextId{0};

    // Splits the index into chunk and offset: 5000 is chunk 1, offset 904. The acquire load pairs
    // with the release store in Acquire, so a reader that sees a chunk also sees its built slots.
    Slot* At(uint32_t index) const {
        Slot* chunk = chunks[index >> kChunkBits].load(std::memory_order_acquire);
        return chunk ? &chunk[index & (kChunkSize - 1)] : nullptr;
    }

    // Reuses the last freed index before growing the table. A slot's generation goes 0, 1 (live),
    // 2 (free), 3 (live again), so a handle holding 1 fails against the second tenant.
    ObjectHandle Acquire() {
        std::lock_guard lock(mutex);
        uint32_t index;
        if (!freeList.empty()) {
            index = freeList.back();
            freeList.pop_back();
        } else {
            index = used++;
            uint32_t c = index >> kChunkBits;
            if (c >= kMaxChunks) std::abort();  // 16M live objects: a leak, not a game
            if (!chunks[c].load(std::memory_order_relaxed))
                chunks[c].store(new Slot[kChunkSize], std::memory_order_release);
        }
        Slot* s = At(index);
        uint32_t gen = s->generation.load(std::memory_order_relaxed) + 1;  // now odd
        s->generation.store(gen, std::memory_order_release);
        ++live;
        return ObjectHandle{index, gen};
    }

    void Release(ObjectHandle h) {
        std::lock_guard lock(mutex);
        Slot* s = At(h.index);
        s->generation.store(h.generation + 1, std::memory_order_release);
        freeList.push_back(h.index);
        --live;
    }
};

ObjectTable& Table() {
    static ObjectTable* table = new ObjectTable();  // outlives static objects that hold Objects
    return *table;
}

}  // namespace

Object::Object() : instanceId_(++Table().nextId), handle_(Table().Acquire()) {}

Object::Object(std::string n) : Object() {
    name = std::move(n);
}

Object::Object(const Object& other) : Object(other.name) {}

// Copies the name only; id and slot stay, so handles to this object remain valid.
Object& Object::operator=(const Object& other) {
    name = other.name;
    return *this;
}

// Runs after the derived destructors, so IsAlive still answers true while they execute.
Object::~Object() {
    Table().Release(handle_);
}

bool Object::IsAlive(ObjectHandle h) {
    if (h.generation == 0) return false;
    const Slot* s = Table().At(h.index);
    return s && s->generation.load(std::memory_order_acquire) == h.generation;
}

size_t Object::LiveCount() {
    return Table().live.load();
}

void Object::Destroy(Object* obj, float delay) {
    if (obj) obj->OnDestroyRequested(delay);
}

void Object::DestroyImmediate(Object* obj, bool) {
    if (obj) obj->OnDestroyImmediateRequested();
}

void Object::OnDestroyRequested(float) {
    MarkDestroying();
}
void Object::OnDestroyImmediateRequested() {
    MarkDestroying();
}

}  // namespace engine
