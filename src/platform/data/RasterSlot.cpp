/*
 * Hands over one raster under a mutex, with a count of promised deliveries that tells a waiting
 * Take whether anything can still come.
 */
#include "platform/data/RasterSlot.h"

namespace engine {

void RasterSlot::Expect() {
    std::lock_guard lock(mutex);
    ++expected;
}

void RasterSlot::Deliver(Raster raster) {
    {
        std::lock_guard lock(mutex);
        pending = std::move(raster);
        if (expected > 0) --expected;
        ++deliveries;
    }
    arrived.notify_all();
}

bool RasterSlot::Take(Raster& out, bool wait) {
    std::unique_lock lock(mutex);
    if (wait) arrived.wait(lock, [&] { return pending.has_value() || expected == 0; });
    if (!pending) return false;
    out = std::move(*pending);
    pending.reset();
    // The slot is already emptied here, so a failed decode is used up too.
    return out.width > 0 && out.height > 0 && !out.rgba.empty();
}

uint64_t RasterSlot::Deliveries() const {
    std::lock_guard lock(mutex);
    return deliveries;
}

bool RasterSlot::Expecting() const {
    std::lock_guard lock(mutex);
    // Stays true after the last delivery until Take collects it.
    return expected > 0 || pending.has_value();
}

}  // namespace engine
