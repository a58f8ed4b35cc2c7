#pragma once
// A value over song time, stored as keys sorted by time: the curve in which
// every analysis stage keeps its data.
#include "analysis/CurveKey.h"

#include <vector>

class KeyCurve {
  public:
    KeyCurve() = default;
    explicit KeyCurve(std::vector<CurveKey> keys);

    // Number of keys.
    int length() const { return static_cast<int>(keys_.size()); }
    // The key at an index, 0 to length() - 1.
    const CurveKey& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }
    // Inserts the key at its time; a key at a time already held (or at no time, NaN) leaves the curve
    // unchanged. Returns whether the key was added.
    bool AddKey(const CurveKey& key);
    // Removes every key.
    void Clear() { keys_.clear(); }
    // All keys, in time order.
    const std::vector<CurveKey>& keys() const { return keys_; }
    // The value at `time`: the end keys' values outside them, a cubic Hermite
    // between two keys, held flat up to the right key when a tangent is infinite.
    float Evaluate(float time) const;

    friend bool operator==(const KeyCurve&, const KeyCurve&) = default;

  private:
    std::vector<CurveKey> keys_;
};
