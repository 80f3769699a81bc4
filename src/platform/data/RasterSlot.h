#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

// Pixels of a picture at some size: RGBA, rows bottom-up.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Where a loaded picture's pixels cross from the loader's worker threads to the main thread: a
// worker delivers a raster, the renderer takes it once, uploads it and lets it go.
class RasterSlot {
public:
    // A raster will be delivered (call before handing the work to a worker).
    void Expect();
    // A worker's raster (an empty one when decoding failed); it replaces one not taken yet.
    void Deliver(Raster raster);
    // The newest raster not taken yet. With `wait`, waits while one is still expected, unless
    // waiting has been stopped. False when there is none (or an empty one came).
    bool Take(Raster& out, bool wait);
    // Ends every wait in Take, now and later, for a program that is to end (safe in a signal
    // handler); false lets them wait again.
    static void StopWaiting(bool stop);
    // Lets go of a raster that has waited at least `seconds` and that nothing has ever taken (a
    // picture not shown yet); true when one went. The next Need makes it again.
    bool DropUntaken(double seconds);
    // Rasters delivered so far.
    uint64_t Deliveries() const;
    bool Expecting() const;
    // Tells the loader that the raster is wanted now (a renderer about to wait for it): one still
    // queued goes ahead of the preloads, one already taken is made again. Nothing when the loader
    // is gone. Main thread only.
    void SetNeed(std::function<void()> need) { needRaster = std::move(need); }
    void Need() const {
        if (needRaster) needRaster();
    }

    // Tells the loader that the picture shows `factor` times larger than its raster (a sticker
    // pinched larger): it may make a sharper one, within its memory rules. Main thread only.
    void SetGrow(std::function<void(float)> grow) { growRaster = std::move(grow); }
    void Grow(float factor) const {
        if (growRaster) growRaster(factor);
    }

private:
    mutable std::mutex mutex;
    std::condition_variable arrived;
    std::optional<Raster> pending;
    int expected = 0;
    uint64_t deliveries = 0;
    bool everTaken = false;
    std::chrono::steady_clock::time_point deliveredAt;
    std::function<void()> needRaster;
    std::function<void(float)> growRaster;
};

}  // namespace engine
