#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// A tween of one value of type T through a getter and a setter. The start value is read when the
// tween starts (after its delay), so a tween made now from "the current value" sees the value of
// the moment it begins. Subclasses change how a point of the eased time becomes a value (paths,
// punches, shakes) or how the change is worked out (Euler angles).
template <class T>
class TweenerCore : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    TweenerCore(std::shared_ptr<TweenShared> shared, Getter get, Setter set, T end, double dur)
        : TweenCore(std::move(shared), false),
          getter(std::move(get)),
          setter(std::move(set)),
          endValue(std::move(end)) {
        duration = dur;
    }

    Getter getter;
    Setter setter;
    T startValue{};
    T endValue{};
    T changeValue{};
    bool hasManualStart = false;

    bool MakeFrom(bool relativeFrom) override {
        if (startupDone) return false;
        T current{};
        if (!Read(current)) return false;
        startValue =
            (relativeFrom || relative) ? TweenValue<T>::Offset(current, endValue) : endValue;
        endValue = current;
        relative = false;
        hasManualStart = true;
        Write(startValue);
        return true;
    }

protected:
    bool Startup() override {
        if (!hasManualStart && !Read(startValue)) return false;
        if (relative && !hasManualStart) endValue = TweenValue<T>::Offset(startValue, endValue);
        ComputeChange();
        if (speedBased) {
            // A speed-based tween in a sequence keeps its number as a duration: the sequence's
            // layout was fixed when it was built.
            if (parent == nullptr) {
                double speed = duration;
                duration = speed > 0 ? SpeedDistance() / speed : 0;
            }
        }
        return true;
    }

    // The change from start to end; called once the start value is known.
    virtual void ComputeChange() { changeValue = TweenValue<T>::Change(startValue, endValue); }
    // What speed-based tweens divide by their speed.
    virtual double SpeedDistance() const { return TweenValue<T>::Distance(changeValue); }
    // The value at `eased` (0 at start, 1 at end) of loop `increment` of incremental loops.
    virtual T ValueAt(double eased, int increment) const {
        return TweenValue<T>::At(startValue, changeValue, eased + increment);
    }

    void Apply(double /*prev*/, double now, bool /*fire*/) override {
        CyclePoint p = PointAt(now);
        double t = duration > 0 ? p.pos / duration : 1.0;
        if (loopType == LoopType::Yoyo && (p.cycle & 1)) t = 1.0 - t;
        double eased = (t >= 1.0 && !ease.curve) ? 1.0 : double(ease.Evaluate(float(t)));
        if (t <= 0.0 && !ease.curve) eased = 0.0;
        Write(ValueAt(eased, loopType == LoopType::Incremental ? p.cycle : 0));
    }

    void ApplyStart() override { Write(ValueAt(0.0, 0)); }

    bool Read(T& out) {
        if (!getter) return false;
        try {
            out = getter();
            return true;
        } catch (const std::exception& e) {
            Log::Get("TweenManager").error("Tween getter threw: {}", e.what());
        } catch (...) {
            Log::Get("TweenManager").error("Tween getter threw");
        }
        return false;
    }

    void Write(const T& value) {
        if (!setter) return;
        try {
            setter(value);
        } catch (const std::exception& e) {
            Log::Get("TweenManager").error("Tween setter threw: {}; the tween is killed", e.what());
            KillSilently();
        } catch (...) {
            Log::Get("TweenManager").error("Tween setter threw; the tween is killed");
            KillSilently();
        }
    }
};

}  // namespace engine
