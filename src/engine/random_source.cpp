/*
 * Draws numbers from a seeded engine, or from scripted queues that give way to their own seeded
 * engine once empty.
 */
#include "engine/random_source.h"

#include <algorithm>

namespace engine {

int SeededRandom::Range(int a, int b) {
    if (b <= a) return a;
    // The distribution includes both ends, so b - 1 keeps b out: Range(0, 6) yields 0 to 5.
    std::uniform_int_distribution<int> dist(a, b - 1);
    return dist(engine_);
}

float SeededRandom::RangeFloat(float a, float b) {
    if (b <= a) return a;
    std::uniform_real_distribution<float> dist(a, b);
    return std::min(dist(engine_), b);
}

int ScriptedRandom::Range(int a, int b) {
    ++intCalls_;
    if (ints_.empty()) return fallback_.Range(a, b);
    const int v = ints_.front();
    ints_.pop_front();
    if (b <= a) return a;
    // A scripted 99 asked for in [0, 6) becomes 5.
    return std::clamp(v, a, b - 1);
}

float ScriptedRandom::RangeFloat(float a, float b) {
    if (floats_.empty()) return fallback_.RangeFloat(a, b);
    const float v = floats_.front();
    floats_.pop_front();
    return std::clamp(v, a, b);
}

}  // namespace engine
