/*
 * Checks how a Canvas maps its units to a screen of a given pixel size, and in which order
 * top-level elements are drawn.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/ui/Canvas.h"

using namespace engine;

// The scale is the smaller of width / 1536 and height / 2048, and the other side gains units. At
// 1080 x 1920 these are 0.703125 and 0.9375, so the width stays 1536 and the height grows to 1920
// / 0.703125 = 2730.667.
TEST(Canvas, FitKeepsTheWholeReferenceAreaVisible) {
    EngineFixture fx;
    Element* top = fx.Eng().World().CreateChild("Canvas");
    Canvas* canvas = top->AddComponent<Canvas>();
    const struct { int w, h; float scale; Vec2 size; } cases[] = {
        {1536, 2048, 1.0f, {1536, 2048}},          // 3:4, the reference shape
        {768, 1024, 0.5f, {1536, 2048}},
        {1080, 1920, 0.703125f, {1536, 2730.667f}},  // 9:16: taller than the reference
        {2048, 1536, 0.75f, {2730.667f, 2048}},      // wide
    };
    for (auto c : cases) {
        canvas->FitToScreen(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(top->Size().x, c.size.x, 1e-2f);
        EXPECT_NEAR(top->Size().y, c.size.y, 1e-2f);
        // The canvas covers the screen exactly.
        const Rect r = top->LocalRect();
        const Vec2 min = top->TransformPoint(r.Min());
        const Vec2 max = top->TransformPoint(r.Max());
        EXPECT_NEAR(min.x, 0, 1e-2f);
        EXPECT_NEAR(min.y, 0, 1e-2f);
        EXPECT_NEAR(max.x, c.w, 1e-2f);
        EXPECT_NEAR(max.y, c.h, 1e-2f);
    }
}

TEST(Canvas, TopLevelsInDrawOrderSortByOrderThenTreeWithPlainElementsBeforeOrderZero) {
    EngineFixture fx;
    Element& world = fx.Eng().World();
    // The order is used just for elements with a canvas; without one it is ignored.
    auto make = [&](const char* name, int order, bool withCanvas) {
        Element* e = world.CreateChild(name);
        if (withCanvas) e->AddComponent<Canvas>()->SetSortingOrder(order);
        return e;
    };
    make("Popup", 10, true);
    make("Scene", 0, true);
    make("Loose", 0, false);
    make("Backdrop", -1, true);
    make("Hud", 0, true);
    // Inactive elements and disabled canvases are left out, however high their order.
    make("Hidden", 20, true)->SetActive(false);
    make("Off", 30, true)->GetComponent<Canvas>()->SetEnabled(false);

    std::vector<std::string> names;
    for (Element* e : Canvas::TopLevelsInDrawOrder(world)) names.push_back(e->Name());
    // Loose comes before Scene although it was created later; Scene and Hud share order 0 and keep
    // their creation order.
    EXPECT_EQ(names, (std::vector<std::string>{"Backdrop", "Loose", "Scene", "Hud", "Popup"}));
}
