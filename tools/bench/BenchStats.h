/*
 * Keeps raw samples in arrival order and sorts a copy for each percentile asked for.
 */
#pragma once
#include <algorithm>
#include <chrono>
#include <vector>

// Frame times in milliseconds and their summary.
class BenchStats {
public:
    void Add(double ms) { samples.push_back(ms); }
    double Median() const { return Percentile(0.5); }
    double Percentile(double p) const {
        if (samples.empty()) return 0;
        std::vector<double> sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        // Takes the nearest rank: for 60 samples, p 0.5 gives 0.5 * 59 + 0.5 = 30, and p 1.0 gives
        // 59.5, cut to 59, the largest.
        return sorted[static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5)];
    }
    size_t Count() const { return samples.size(); }

    static double Now() {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

private:
    std::vector<double> samples;
};
