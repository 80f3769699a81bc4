#pragma once
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 5489u) : generator(seed) {}
    void Seed(uint32_t seed) { generator.seed(seed); }
    // Integer in [min, max); min when max <= min.
    int Range(int min, int max);
    // Float in [min, max], both ends included.
    float Range(float min, float max);
    // Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 generator;
};

}  // namespace engine
