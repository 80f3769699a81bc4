/*
 * Covers the queue between incoming events and visible input state: Push only stores an event, and
 * ApplyQueued, standing for one frame, updates touches, pointer position and the back key and
 * calls the listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"

using namespace engine;

TEST(Input, TracksTouchesAndTheLastPointerPosition) {
    Input input;
    input.Push(PointerDown{1, {10, 10}});
    input.Push(PointerDown{2, {50, 50}});
    input.Push(PointerMove{1, {20, 30}});
    input.ApplyQueued();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].id, 1);
    EXPECT_EQ(input.Touches()[0].position, Vec2(20, 30));
    EXPECT_EQ(input.Touches()[0].startPosition, Vec2(10, 10));
    // The last event applied sets the pointer, so finger 1's move wins over finger 2's later
    // press.
    EXPECT_EQ(input.PointerPosition(), Vec2(20, 30));

    input.Push(PointerUp{1, {25, 35}});
    input.ApplyQueued();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].id, 2);
    // A lifted finger still leaves its position behind; the pointer does not jump to finger 2 at
    // (50, 50).
    EXPECT_EQ(input.PointerPosition(), Vec2(25, 35));
}

TEST(Input, BackKeyIsDownOnlyInTheFrameItArrived) {
    Input input;
    input.Push(KeyDown{Key::Enter});
    input.ApplyQueued();
    EXPECT_FALSE(input.BackKeyDown());
    input.Push(KeyDown{Key::Back});
    input.ApplyQueued();
    EXPECT_TRUE(input.BackKeyDown());
    // Even with nothing queued, this call must run to clear the flag.
    input.ApplyQueued();
    EXPECT_FALSE(input.BackKeyDown());
}

TEST(Input, ListenersGetEveryEventInOrderAndMayRemoveEachOtherMeanwhile) {
    Input input;
    std::vector<std::string> log;
    // Captured by reference, so the first listener sees the real id assigned below before any
    // dispatch.
    int second = 0;
    const int first = input.AddListener([&](const InputEvent& e) {
        log.push_back("first " + std::to_string(e.index()));
        // Runs for both events, so removing an id that is already gone must be harmless.
        input.RemoveListener(second);
        // Pushed during dispatch: waits for the next frame.
        if (std::holds_alternative<PointerDown>(e)) input.Push(QuitRequested{});
    });
    second = input.AddListener([&](const InputEvent&) { log.push_back("second"); });
    input.Push(PointerDown{0, {1, 1}});
    input.Push(PointerUp{0, {1, 1}});
    input.ApplyQueued();
    EXPECT_EQ(log, (std::vector<std::string>{"first 0", "first 2"}));

    input.RemoveListener(first);
    input.AddListener([&](const InputEvent& e) { log.push_back("third " + std::to_string(e.index())); });
    input.ApplyQueued();
    // Index 6 is the QuitRequested held over from the earlier dispatch.
    EXPECT_EQ(log.back(), "third 6");
}
