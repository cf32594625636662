#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of nested tweens and callbacks, each placed at a start time; the sequence's own time
// (with its loops, ease and delay) drives every child to its local time. Children ahead of the
// timeline are left untouched until reached, so they read their start values then. Built before
// it starts; inserts after that are refused.
class SequenceCore : public TweenCore {
public:
    explicit SequenceCore(std::shared_ptr<TweenShared> shared);
    ~SequenceCore() override;

    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }
    bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastInsertStart_, tween); }
    bool InsertCallback(double at, std::function<void()> callback);
    bool AppendInterval(double interval);
    bool PrependInterval(double interval);

    bool TargetsAlive() const override;
    void KillSilently() override;

protected:
    bool Startup() override { return true; }
    void Apply(double prev, double now, bool fire) override;
    void ApplyStart() override;

private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        bool fired = false;
    };

    bool CanChange(const char* what) const;
    void RunLoop(int cycle, double from, double to, bool fire);
    void Drive(double from, double to, bool fire);
    double MapTime(int cycle, double pos) const;

    std::vector<Item> items_;
    double lastInsertStart_ = 0;
};

}  // namespace engine
