/*
 * Reads the screen size from the Device service afresh on each call, so a resize or replaced
 * service shows at once and calls made without an engine still get an answer.
 */
#include "platform/input/Camera.h"

#include "platform/services/Device.h"
#include "platform/scene/Engine.h"

namespace engine {

namespace {
const Device* CurrentDevice() { return Engine::Exists() ? Engine::Get().FindService<Device>() : nullptr; }
}  // namespace

const Camera& Camera::Main() {
    static const Camera main;
    return main;
}

float Camera::Aspect() const {
    const int h = ScreenHeight();
    // A zero height gives 1 instead of a division by zero.
    return h > 0 ? static_cast<float>(ScreenWidth()) / static_cast<float>(h) : 1.0f;
}

int Camera::ScreenWidth() {
    const Device* d = CurrentDevice();
    return d ? d->ScreenWidth() : 1536;
}

int Camera::ScreenHeight() {
    const Device* d = CurrentDevice();
    return d ? d->ScreenHeight() : 2048;
}

}  // namespace engine
