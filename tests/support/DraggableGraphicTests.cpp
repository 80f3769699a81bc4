#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "platform/ui/Image.h"
#include "support/DraggableGraphic.h"

using namespace engine;
using kivo::DraggableGraphic;

namespace {

// A 600 x 400 frame centred at (500, 500) with a 200 x 100 sticker at its centre, over a table
// that takes touches where the frame does not reach.
class DraggableGraphicTest : public ::testing::Test {
protected:
    DraggableGraphicTest() {
        EventSystem::Install(fx.Eng());
        Element* root = fx.Eng().World().CreateChild("Root");
        Element* table = root->CreateChild("Table");
        table->SetSize({1000, 1000});
        table->SetWorldPosition({500, 500, 0});
        table->AddComponent<Image>();
        frame = root->CreateChild("Frame");
        frame->SetSize({600, 400});
        frame->SetWorldPosition({500, 500, 0});
        sticker = frame->CreateChild("Sticker");
        sticker->SetSize({200, 100});
        sticker->AddComponent<Image>();
        drag = sticker->AddComponent<DraggableGraphic>();
        drag->clampToRectTransform = frame;
    }

    // One drag step straight from the centre by the offset, as the pointer system reports it.
    void DragBy(Vec2 offset) {
        PointerEventData e;
        e.pressHitScreenPosition = {500, 500};
        e.currentHitScreenPosition = Vec2{500, 500} + offset;
        drag->OnBeginDrag(e);
        drag->OnDrag(e);
    }

    EngineFixture fx;
    Element* frame = nullptr;
    Element* sticker = nullptr;
    DraggableGraphic* drag = nullptr;
};

TEST_F(DraggableGraphicTest, FindsItsOwnPicture) { EXPECT_EQ(drag->graphic, sticker->GetComponent<Image>()); }

TEST_F(DraggableGraphicTest, ClampUsesTheScaledSizeAndCrossedBoundsAsWritten) {
    const struct Case {
        const char* name;
        float width, scale;
        Vec2 offset;
        Vec2 expected;
    } cases[] = {
        {"inside at scale 1", 200, 1, {100, 50}, {100, 50}},
        {"right edge at scale 1", 200, 1, {300, 0}, {200, 0}},
        {"left edge at scale 1", 200, 1, {-300, 0}, {-200, 0}},
        {"top edge at scale 1", 200, 1, {0, 300}, {0, 150}},
        {"right edge at scale 2", 200, 2, {300, 0}, {100, 0}},
        {"bottom edge at scale 2", 200, 2, {0, -300}, {0, -100}},
        {"as wide as the frame", 300, 2, {120, 0}, {0, 0}},
        // 800 wide in a 600 frame: hx = -100, so [100, -100].
        {"crossed, below the lower bound", 400, 2, {50, 0}, {100, 0}},
        {"crossed, far left", 400, 2, {-250, 0}, {100, 0}},
        {"crossed, above the lower bound", 400, 2, {150, 0}, {-100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sticker->SetSize({c.width, 100});
        sticker->SetLocalScale({c.scale, c.scale, 1});
        sticker->SetLocalPosition({0, 0, 0});
        DragBy(c.offset);
        EXPECT_EQ(sticker->LocalPosition(), Vec3(c.expected.x, c.expected.y, 0));
    }
}

TEST_F(DraggableGraphicTest, DepthIsResetOnlyWithAFrame) {
    sticker->SetLocalPosition({0, 0, 5});
    DragBy({10, 0});
    EXPECT_EQ(sticker->LocalPosition(), Vec3(10, 0, 0));

    drag->clampToRectTransform = nullptr;
    sticker->SetLocalPosition({0, 0, 5});
    DragBy({400, 0});  // no frame holds it either
    EXPECT_EQ(sticker->LocalPosition(), Vec3(400, 0, 5));
}

TEST_F(DraggableGraphicTest, FollowsTheFingerAndFreezesOverNothing) {
    InputDriver finger(fx.Eng());
    finger.PressAt({520, 510});  // off the sticker's centre: it keeps its offset to the finger
    finger.MoveTo({560, 510}, 2);
    EXPECT_EQ(sticker->LocalPosition(), Vec3(40, 0, 0));
    finger.MoveTo({520, 510});
    EXPECT_EQ(sticker->WorldPosition(), drag->origPos) << "back where the press began";
    // Beyond the table nothing takes touches: the sticker waits where it was.
    finger.MoveTo({1100, 600});
    EXPECT_EQ(sticker->LocalPosition(), Vec3(0, 0, 0));
    finger.MoveTo({600, 550});
    EXPECT_EQ(sticker->LocalPosition(), Vec3(80, 40, 0));
    finger.Release();
}

}  // namespace
