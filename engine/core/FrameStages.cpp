/*
 * Keeps one process-wide list of stages sorted by phase, order and id, and runs a phase from a
 * snapshot of that list. Shared ownership and the `alive` flag let a running stage add, replace or
 * remove stages, itself included.
 */
#include "engine/core/FrameStages.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Stage {
    FrameStageId id;
    FramePhase phase;
    std::string name;
    std::function<void()> run;
    int order;
    bool alive = true;
};

struct Table {
    std::vector<std::shared_ptr<Stage>> stages;  // sorted by (phase, order, id)
    FrameStageId next = 1;
};

// Allocated once and never freed, so the table outlives static destruction at exit.
Table& T() {
    static Table* t = new Table();
    return *t;
}

}  // namespace

FrameStageId FrameStages::Add(FramePhase phase, std::string name, std::function<void()> run,
                              int order) {
    auto s =
        std::make_shared<Stage>(Stage{T().next++, phase, std::move(name), std::move(run), order});
    auto& v = T().stages;
    // Ids only grow, so equal orders keep the order of adding: with order 0 (id 1) and order 5 (id
    // 2) present, a new order 0 stage (id 3) lands between them.
    auto at = std::upper_bound(v.begin(), v.end(), s, [](const auto& a, const auto& b) {
        if (a->phase != b->phase) return a->phase < b->phase;
        if (a->order != b->order) return a->order < b->order;
        return a->id < b->id;
    });
    v.insert(at, s);
    return s->id;
}

FrameStageId FrameStages::AddOrReplace(FramePhase phase, std::string name,
                                       std::function<void()> run, int order) {
    auto& v = T().stages;
    for (auto it = v.begin(); it != v.end();) {
        if ((*it)->phase == phase && (*it)->name == name) {
            (*it)->alive = false;
            // Drops only the list's reference. A Run in progress holds its own, and skips the
            // stage because `alive` is now false.
            it = v.erase(it);
        } else {
            ++it;
        }
    }
    // The replacement gets a fresh id, so an id kept from the replaced stage no longer removes
    // anything.
    return Add(phase, std::move(name), std::move(run), order);
}

void FrameStages::Remove(FrameStageId id) {
    auto& v = T().stages;
    for (auto it = v.begin(); it != v.end(); ++it)
        if ((*it)->id == id) {
            (*it)->alive = false;
            v.erase(it);
            return;
        }
}

bool FrameStages::Has(const std::string& name) {
    for (auto& s : T().stages)
        if (s->name == name) return true;
    return false;
}

std::vector<std::string> FrameStages::Names(FramePhase phase) {
    std::vector<std::string> out;
    for (auto& s : T().stages)
        if (s->phase == phase) out.push_back(s->name);
    return out;
}

// The id counter is not reset, so ids handed out before a clear cannot match later stages.
void FrameStages::Clear() {
    for (auto& s : T().stages) s->alive = false;
    T().stages.clear();
}

void FrameStages::Run(FramePhase phase) {
    // The copies keep each stage's function alive even if it removes itself while running; a stage
    // added meanwhile waits for the phase's next run.
    std::vector<std::shared_ptr<Stage>> run;  // stages may add or remove stages
    for (auto& s : T().stages)
        if (s->phase == phase) run.push_back(s);
    for (auto& s : run) {
        if (!s->alive) continue;
        try {
            s->run();
        } catch (const std::exception& e) {
            Log::Get("FrameStages").error("frame stage '{}' threw: {}", s->name, e.what());
        } catch (...) {
            Log::Get("FrameStages").error("frame stage '{}' threw", s->name);
        }
    }
}

}  // namespace engine
