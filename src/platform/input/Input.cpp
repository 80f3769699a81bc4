/*
 * Queues input events and applies them once per frame. Push only stores an event; the hook added
 * by Install calls ApplyQueued, which takes the whole queue and handles it in order. For each
 * event the touch list, pointer position and back-key flag are updated first and the listeners
 * called after, so a listener sees the state as of its own event, not of the frame's last one.
 */
#include "platform/input/Input.h"
#include "platform/input/Overloaded.h"

#include "platform/scene/Engine.h"

#include <algorithm>

namespace engine {

Input& Input::Install(Engine& engine) {
    Input* input = engine.FindService<Input>();
    if (!input) {
        engine.SetService<Input>(std::make_shared<Input>());
        input = engine.FindService<Input>();
    }
    if (!input->installed) {
        input->installed = true;
        // Looked up each frame, so a test may still swap the service.
        engine.AddHook(Engine::Phase::Input, [eng = &engine] {
            if (Input* current = eng->FindService<Input>()) current->ApplyQueued();
        });
    }
    return *input;
}

void Input::Push(InputEvent event) { queue.push_back(std::move(event)); }

void Input::ApplyQueued() {
    // The flag lasts from one call to the next, so a press is seen for a single frame.
    backKeyDown = false;
    // Events pushed by listeners wait for the next frame.
    std::vector<InputEvent> events = std::move(queue);
    // A moved-from vector has no guaranteed content; clearing makes it surely empty for events
    // pushed by listeners.
    queue.clear();
    for (const InputEvent& event : events) {
        auto find = [this](int64_t id) {
            return std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.id == id; });
        };
        std::visit(Overloaded{
                       [&](const PointerDown& e) {
                           auto it = find(e.id);
                           // A second down with the same id replaces the old touch, which gives it
                           // a new start position and the last place in landing order.
                           if (it != touches.end()) touches.erase(it);
                           touches.push_back({e.id, e.position, e.position});
                           pointerPosition = e.position;
                       },
                       [&](const PointerMove& e) {
                           auto it = find(e.id);
                           // A move without a touch, such as a hovering mouse, changes only the
                           // pointer position.
                           if (it != touches.end()) it->position = e.position;
                           pointerPosition = e.position;
                       },
                       [&](const PointerUp& e) {
                           auto it = find(e.id);
                           if (it != touches.end()) touches.erase(it);
                           pointerPosition = e.position;
                       },
                       [&](const KeyDown& e) {
                           if (e.key == Key::Back) backKeyDown = true;
                       },
                       [&](const FocusChanged& e) {
                           if (!e.gained) touches.clear();  // their lifts will not arrive
                       },
                       [](const auto&) {},
                   },
                   event);

        // A listener may remove itself or others while the event is handed out; those removed
        // are not called any more.
        std::vector<int> ids;
        ids.reserve(listeners.size());
        // The ids are fixed before the first call, so a listener added during this event first
        // hears the next one.
        for (auto& [id, listener] : listeners) ids.push_back(id);
        for (int id : ids) {
            auto it = std::find_if(listeners.begin(), listeners.end(), [id](auto& l) { return l.first == id; });
            if (it == listeners.end()) continue;
            // The copy also keeps the callable alive if the listener removes itself while running.
            Listener call = it->second;  // the vector may grow during the call
            call(event);
        }
    }
}

int Input::AddListener(Listener listener) {
    // Ids only grow and are not reused, so an old id cannot remove a later listener.
    listeners.emplace_back(nextId, std::move(listener));
    return nextId++;
}

void Input::RemoveListener(int id) {
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](auto& l) { return l.first == id; }),
                    listeners.end());
}

}  // namespace engine
