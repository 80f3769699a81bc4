/*
 * Passes rasters from workers to the main thread through a single pending place under a mutex,
 * beside a count of deliveries still owed. Expect must precede its Deliver, or a waiting Take
 * finds nothing owed and returns at once.
 */
#include "platform/data/RasterSlot.h"

#include <chrono>

namespace engine {

namespace {
std::atomic<bool> waitsStopped{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
}  // namespace

// Notifies nobody: a waiting Take, in whichever slot, sees the flag when its current 20 ms step
// runs out.
void RasterSlot::StopWaiting(bool stop) { waitsStopped.store(stop); }

void RasterSlot::Expect() {
    std::lock_guard lock(mutex);
    ++expected;
}

void RasterSlot::Deliver(Raster raster) {
    {
        std::lock_guard lock(mutex);
        pending = std::move(raster);
        deliveredAt = std::chrono::steady_clock::now();
        // Held at 0: an unannounced delivery counted as -1 would cancel out the next Expect.
        if (expected > 0) --expected;
        ++deliveries;
    }
    arrived.notify_all();
}

bool RasterSlot::Take(Raster& out, bool wait) {
    std::unique_lock lock(mutex);
    // In short steps, so that a quit signal ends the wait however long a picture takes.
    if (wait)
        while (!arrived.wait_for(lock, std::chrono::milliseconds(20), [&] { return pending.has_value() || expected == 0; }))
            if (waitsStopped.load()) break;
    if (!pending) return false;
    out = std::move(*pending);
    pending.reset();
    everTaken = true;
    // An empty raster is used up too, though the answer is false.
    return out.width > 0 && out.height > 0 && !out.rgba.empty();
}

bool RasterSlot::DropUntaken(double seconds) {
    std::lock_guard lock(mutex);
    if (!pending || expected > 0 || everTaken) return false;
    if (std::chrono::steady_clock::now() - deliveredAt < std::chrono::duration<double>(seconds)) return false;
    pending.reset();
    return true;
}

uint64_t RasterSlot::Deliveries() const {
    std::lock_guard lock(mutex);
    return deliveries;
}

bool RasterSlot::Expecting() const {
    std::lock_guard lock(mutex);
    // Stays true after delivery until the raster is taken or dropped.
    return expected > 0 || pending.has_value();
}

}  // namespace engine
