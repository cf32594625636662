#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/ArgumentException.h"
#include "foundation/UtilSet.h"

// Array operations in the manner of a scripting language's array library. Each returns a new
// array or replaces the caller's array; positions marked "normalised" go through
// UtilSet::NormalizationPosition (negative start from the end, negative length off the end).
// Argument errors are raised before anything changes. Containers here cannot be null, so the
// null-array checks of the original toolkit have no counterpart; empty callbacks still raise.
class Arr {
public:
    // source followed by elements; returns the new length.
    template <class T>
    static int Push(std::vector<T>& source, const std::vector<T>& elements) {
        std::vector<T> next;
        next.reserve(source.size() + elements.size());
        next.insert(next.end(), source.begin(), source.end());
        next.insert(next.end(), elements.begin(), elements.end());
        source = std::move(next);
        return static_cast<int>(source.size());
    }

    template <class T>
    static T Pop(std::vector<T>& source) {
        if (source.empty()) throw InvalidOperationException("Array is empty.");
        T last = source.back();
        source = std::vector<T>(source.begin(), source.end() - 1);
        return last;
    }

    template <class T>
    static T Shift(std::vector<T>& source) {
        if (source.empty()) throw InvalidOperationException("Array is empty.");
        T first = source.front();
        source = std::vector<T>(source.begin() + 1, source.end());
        return first;
    }

    // elements followed by source; returns the new length.
    template <class T>
    static int Unshift(std::vector<T>& source, const std::vector<T>& elements) {
        std::vector<T> next;
        next.reserve(source.size() + elements.size());
        next.insert(next.end(), elements.begin(), elements.end());
        next.insert(next.end(), source.begin(), source.end());
        source = std::move(next);
        return static_cast<int>(source.size());
    }

    // Removes the normalised range and puts `replSource` in its place; returns what was removed.
    template <class T>
    static std::vector<T> Splice(std::vector<T>& source, int start,
                                 std::optional<int> length = std::nullopt,
                                 const std::vector<T>& replSource = {}) {
        const int n = static_cast<int>(source.size());
        UtilSet::NormalizationPosition(n, start, length);
        const int l = *length;
        std::vector<T> removed(source.begin() + start, source.begin() + start + l);
        if (l == n) {
            source = replSource;
            return removed;
        }
        std::vector<T> next;
        next.reserve(static_cast<size_t>(n - l) + replSource.size());
        next.insert(next.end(), source.begin(), source.begin() + start);
        next.insert(next.end(), replSource.begin(), replSource.end());
        next.insert(next.end(), source.begin() + start + l, source.end());
        source = std::move(next);
        return removed;
    }

    template <class T>
    static std::vector<T> Slice(const std::vector<T>& source, int start,
                                std::optional<int> length = std::nullopt) {
        UtilSet::NormalizationPosition(static_cast<int>(source.size()), start, length);
        return std::vector<T>(source.begin() + start, source.begin() + start + *length);
    }

    template <class T>
    static std::vector<T> Reverse(const std::vector<T>& source, int start = 0,
                                  std::optional<int> length = std::nullopt) {
        UtilSet::NormalizationPosition(static_cast<int>(source.size()), start, length);
        return std::vector<T>(std::make_reverse_iterator(source.begin() + start + *length),
                              std::make_reverse_iterator(source.begin() + start));
    }

    // start defaults, then `length` copies of value.
    template <class T>
    static std::vector<T> Fill(int start, int length, const T& value) {
        CheckFill(start, length);
        std::vector<T> out(static_cast<size_t>(start) + static_cast<size_t>(length));
        std::fill(out.begin() + start, out.end(), value);
        return out;
    }

    // An array of n + start + length slots: source's first min(n, start) elements, value at
    // [start, start + length), then source's elements from `start` on; other slots default.
    template <class T>
    static std::vector<T> Fill(int start, int length, const std::type_identity_t<T>& value,
                               const std::vector<T>& source) {
        CheckFill(start, length);
        const size_t n = source.size(), s = static_cast<size_t>(start),
                     l = static_cast<size_t>(length);
        std::vector<T> out(n + s + l);
        std::copy(source.begin(), source.begin() + std::min(n, s), out.begin());
        std::fill(out.begin() + start, out.begin() + start + length, value);
        if (s < n) std::copy(source.begin() + start, source.end(), out.begin() + start + length);
        return out;
    }

    template <class T>
    static std::vector<T> Filter(
        const std::vector<T>& source,
        const std::type_identity_t<std::function<bool(const T&)>>& predicate) {
        if (!predicate) throw ArgumentNullException("predicate");
        std::vector<T> out;
        for (const T& e : source)
            if (predicate(e)) out.push_back(e);
        return out;
    }

    template <class T>
    static std::vector<T> Map(const std::vector<T>& source,
                              const std::type_identity_t<std::function<T(const T&)>>& callback) {
        if (!callback) throw ArgumentNullException("callback");
        std::vector<T> out;
        out.reserve(source.size());
        for (const T& e : source) out.push_back(callback(e));
        return out;
    }

    // Folds from `initial` (null when absent); the result is null only when the fold stays null.
    template <class T>
    static std::optional<std::string> Reduce(
        const std::vector<T>& source,
        const std::type_identity_t<
            std::function<std::string(const std::optional<std::string>&, const T&)>>& callback,
        std::optional<std::string> initial = std::nullopt) {
        if (!callback) throw ArgumentNullException("callback");
        std::optional<std::string> acc = std::move(initial);
        for (const T& e : source) acc = callback(acc, e);
        return acc;
    }

    template <class T>
    static std::vector<T> Merge(const std::vector<std::vector<T>>& sources) {
        std::vector<T> out;
        for (const auto& s : sources) out.insert(out.end(), s.begin(), s.end());
        return out;
    }

    template <class T>
    static std::vector<std::vector<T>> Chunk(const std::vector<T>& source, int size) {
        const size_t step = static_cast<size_t>(std::max(1, size));
        std::vector<std::vector<T>> out;
        for (size_t at = 0; at < source.size(); at += step)
            out.emplace_back(source.begin() + at,
                             source.begin() + std::min(source.size(), at + step));
        return out;
    }

    // A reordered copy: for each i, swap with j drawn from [0, n - 1). The draw never reaches the
    // last index, so a two-element array always comes back swapped; callers rely on that.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& source,
                                  std::optional<int> seed = std::nullopt) {
        std::vector<T> out = source;
        const int n = static_cast<int>(out.size());
        if (n <= 1) return out;
        RandomGenerator g = UtilSet::MakeRandom(seed);
        for (int i = 0; i < n; ++i) {
            int j = g.Next(0, n - 1);
            if (i != j) std::swap(out[static_cast<size_t>(i)], out[static_cast<size_t>(j)]);
        }
        return out;
    }

    // `number` slots (at least one) holding the first shuffled elements; slots beyond n default.
    template <class T>
    static std::vector<T> Rand(const std::vector<T>& source, int number = 1) {
        number = std::max(number, 1);
        std::vector<T> shuffled = Shuffle(source);
        std::vector<T> out(static_cast<size_t>(number));
        std::copy(shuffled.begin(),
                  shuffled.begin() + std::min<size_t>(out.size(), shuffled.size()), out.begin());
        return out;
    }

    // First index at which `match` occurs as a contiguous run; -1 when absent or either is empty.
    template <class T>
    static int IndexOf(const std::vector<T>& source, const std::vector<T>& match) {
        if (source.empty() || match.empty()) return -1;
        auto it = std::search(source.begin(), source.end(), match.begin(), match.end());
        return it == source.end() ? -1 : static_cast<int>(it - source.begin());
    }

private:
    static void CheckFill(int start, int length) {
        if (start < 0) throw ArgumentOutOfRangeException("start");
        if (length <= 0) throw ArgumentOutOfRangeException("length");
    }
};
