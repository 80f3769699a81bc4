/*
 * Plays taps, drags, pinches, twists and back presses into a running engine and checks what
 * arrives. The fixture builds a button at Menu/Canvas/Play, which tests address by that path.
 * Results are read from the button's click count and from a log filled by an input listener, so
 * indices into the log count from the start of the test or from its last clear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/input/EventSystem.h"
#include "platform/data/Texture.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "platform/input/PointerHandlers.h"

using namespace engine;

namespace {

class ClickCounter : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

class InputDriverTest : public ::testing::Test {
protected:
    InputDriverTest() : driver(fx.Eng()) {
        EventSystem::Install(fx.Eng());
        Element* scene = fx.Eng().World().CreateChild("Menu");
        canvas = scene->CreateChild("Canvas");
        canvas->AddComponent<Canvas>();
        button = canvas->CreateChild("Play");
        button->SetSize({200, 100});
        button->SetPivot({0, 0});  // the centre is not the pivot
        button->SetAnchoredPosition({100, -300});
        button->AddComponent<Image>();
        counter = button->AddComponent<ClickCounter>();
        fx.Eng().GetService<Input>().AddListener([this](const InputEvent& e) { events.push_back(e); });
    }
    // Must stay above the driver: members are constructed in declaration order, and the driver's
    // initialiser already calls Eng().
    EngineFixture fx;
    InputDriver driver;
    Element* canvas = nullptr;
    Element* button = nullptr;
    ClickCounter* counter = nullptr;
    std::vector<InputEvent> events;
};

TEST_F(InputDriverTest, ScreenPointIsTheCentreOfTheRectAndMissingPathsAreNamed) {
    // The canvas stands in the middle of the 1536 x 2048 screen at scale 1.
    EXPECT_EQ(driver.ScreenPointOf("Menu/Canvas/Play"), Vec2(768 + 200, 1024 - 250));
    try {
        driver.ScreenPointOf("Menu/Canvas/Nope");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Menu/Canvas/Nope"), std::string::npos);
    }
}

TEST_F(InputDriverTest, APictureEmptyInTheMiddleIsTappedWhereItIsDrawn) {
    // Drawn only in its left quarter, and taking touches only where it is drawn.
    auto ring = std::make_shared<Texture>(8, 8, Color::Clear());
    // Each of the 8 columns is 25 units wide on the 200-wide button, so column 1 covers x 893 to
    // 918 and the centre at 968 is transparent.
    for (int y = 0; y < 8; ++y) ring->SetPixel(1, y, Color::White());
    auto* image = button->GetComponent<Image>();
    image->SetTexture(ring);
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    const Vec2 point = driver.ScreenPointOf("Menu/Canvas/Play");
    EXPECT_TRUE(image->HitTest(point));
    EXPECT_NEAR(point.y, 1024 - 250, 2) << "the drawn point nearest the centre";
    driver.Tap("Menu/Canvas/Play");
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(InputDriverTest, TapClicksAndDragAwayDoesNot) {
    driver.Tap("Menu/Canvas/Play");
    EXPECT_EQ(counter->clicks, 1);
    driver.DragTo("Menu/Canvas/Play", {100, 100}, 4);
    EXPECT_EQ(counter->clicks, 1);
    // The tap logs a down and an up; the drag logs a down, four moves and an up. Index 6 is
    // therefore the last move, which must land exactly on the target.
    ASSERT_EQ(events.size(), 2u + 6u);
    EXPECT_EQ(std::get<PointerMove>(events[6]).position, Vec2(100, 100));
}

TEST_F(InputDriverTest, TwoFingerGesturesMoveFingersOneAndTwo) {
    auto distance = [](const PointerMove& a, const PointerMove& b) { return Vec2::Distance(a.position, b.position); };
    driver.Pinch({500, 500}, 100, 300, 2);
    ASSERT_EQ(events.size(), 8u);  // two downs, two steps of two moves, two ups
    EXPECT_EQ(std::get<PointerDown>(events[0]).id, 1);
    EXPECT_EQ(std::get<PointerDown>(events[1]).id, 2);
    // The gap grows evenly from 100 to 300 over two steps, so the first step ends at 200 and the
    // second at 300.
    EXPECT_NEAR(distance(std::get<PointerMove>(events[2]), std::get<PointerMove>(events[3])), 200, 1e-3f);
    EXPECT_NEAR(distance(std::get<PointerMove>(events[4]), std::get<PointerMove>(events[5])), 300, 1e-3f);

    events.clear();
    driver.Twist({500, 500}, 200, 90, 1);
    // With one step, the two downs take indices 0 and 1, and the moves at 2 and 3 already hold the
    // final positions, each 100 from the centre.
    const Vec2 p1 = std::get<PointerMove>(events[2]).position;
    const Vec2 p2 = std::get<PointerMove>(events[3]).position;
    // Finger 2 starts to the right of the centre; a quarter turn counter-clockwise puts it above.
    EXPECT_NEAR(p2.x, 500, 1e-3f);
    EXPECT_NEAR(p2.y, 600, 1e-3f);
    EXPECT_NEAR(p1.y, 400, 1e-3f);
}

TEST_F(InputDriverTest, BackIsSeenInTheFrameItIsPressed) {
    std::vector<bool> seen;
    // Sampled once per frame. Two samples, true then false, show that Back runs exactly one frame
    // itself and that the key is released by the next.
    fx.Eng().AddHook(Engine::Phase::EndOfFrame, [&] { seen.push_back(fx.Eng().GetService<Input>().BackKeyDown()); });
    driver.Back();
    driver.Step();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
