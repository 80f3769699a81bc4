/*
 * Scrolls a content column inside a viewport and checks where its edges end up. The fixture tests
 * call the list's drag handlers directly, which isolates the arithmetic of clamping, normalized
 * position and inertia. The last test builds a list of buttons on a canvas and sends taps, drags
 * and wheel turns through the event system, to show who gets the input. Expected positions are in
 * the viewport's own coordinates, with the origin at its centre, so the 600-high viewport reaches
 * from -300 to 300.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollList.h"

using namespace engine;

namespace {

// A 400 x 600 viewport centred on (500, 1000) with a content column anchored at its top.
struct ScrollListTest : ::testing::Test {
    // The content hangs from the viewport's top edge by its anchors and pivot. At 1500 high in a
    // 600-high viewport it can scroll 900 units, the divisor behind the normalized positions
    // expected below.
    ScrollListTest() {
        view = fx.Eng().World().CreateChild("List");
        view->SetSize({400, 600});
        view->SetLocalPosition({500, 1000, 0});
        content = view->CreateChild("Content");
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSize({400, 1500});
        list = view->AddComponent<ScrollList>();
        list->SetContent(content);
    }
    // Performs a whole drag with no frame in between, so checks made right after it see the drag's
    // own movement and no glide.
    void Drag(Vec2 from, Vec2 to) {
        PointerEventData e;
        e.position = from;
        list->OnBeginDrag(e);
        e.position = to;
        list->OnDrag(e);
        list->OnEndDrag(e);
    }
    // This is 300 when the list is at its start and grows as the content moves up.
    float ContentTop() const { return list->ContentBounds().YMax(); }
    EngineFixture fx;
    Element* view = nullptr;
    Element* content = nullptr;
    ScrollList* list = nullptr;
};

TEST_F(ScrollListTest, DraggingScrollsWithinTheEnds) {
    EXPECT_EQ(list->NormalizedPosition(), Vec2(0, 1));
    Drag({500, 1000}, {560, 1200});  // sideways movement is ignored on a vertical list
    EXPECT_NEAR(ContentTop(), 300 + 200, 1e-3f);
    EXPECT_NEAR(list->ContentBounds().XMin(), -200, 1e-3f);
    // Position 1 is the top and 0 the bottom: 200 of the 900 units are used up, which leaves 700 /
    // 900.
    EXPECT_NEAR(list->NormalizedPosition().y, 700.0f / 900.0f, 1e-4f);

    // Both drags go far past an end, and the content must stop with its edge on the viewport's
    // edge.
    Drag({500, 1000}, {500, 5000});
    EXPECT_NEAR(list->ContentBounds().YMin(), -300, 1e-3f);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 1e-4f);
    Drag({500, 1000}, {500, -5000});
    EXPECT_NEAR(ContentTop(), 300, 1e-3f);

    list->SetNormalizedPosition({0, 0.5f});
    // Halfway is 450 of the 900 units, so the content's bottom lies 450 below the viewport's.
    EXPECT_NEAR(list->ContentBounds().YMin(), -300 - 450, 1e-3f);
}

TEST_F(ScrollListTest, ContentSmallerThanTheViewportStaysAtItsStart) {
    content->SetSize({300, 200});
    // Moves the content off its start, so that the step has something to put right on both axes.
    content->SetAnchoredPosition({50, -120});
    list->SetHorizontal(true);
    fx.Step();
    EXPECT_NEAR(ContentTop(), 300, 1e-3f);
    EXPECT_NEAR(list->ContentBounds().XMin(), -200, 1e-3f);
    // With no room to scroll, a drag on either axis must leave the content where it is.
    Drag({500, 1000}, {700, 1300});
    EXPECT_NEAR(ContentTop(), 300, 1e-3f);
    EXPECT_NEAR(list->ContentBounds().XMin(), -200, 1e-3f);
}

TEST_F(ScrollListTest, ReleasedWhileMovingItGlidesAndSlowsDown) {
    PointerEventData e;
    e.position = {500, 1000};
    list->OnBeginDrag(e);
    for (int i = 0; i < 6; ++i) {
        e.position.y += 10;
        list->OnDrag(e);
        // The step gives each 10-unit move a frame's duration, from which the list can tell a
        // speed.
        fx.Step();  // 600 units per second
    }
    list->OnEndDrag(e);
    const float released = ContentTop();
    fx.Step();
    const float speed = list->Velocity().y;
    EXPECT_GT(ContentTop(), released);
    EXPECT_GT(speed, 0);
    fx.Step();
    EXPECT_LT(list->Velocity().y, speed);
    fx.StepSeconds(10);
    // The velocity must reach exactly zero, not just become small, or the content would creep on.
    EXPECT_EQ(list->Velocity(), Vec2(0, 0));
    const float stopped = ContentTop();
    fx.Step();
    EXPECT_EQ(ContentTop(), stopped);

    // With inertia off, the same kind of moving release must leave the content still from the next
    // frame on.
    list->SetInertia(false);
    list->OnBeginDrag(e);
    e.position.y -= 10;
    list->OnDrag(e);
    fx.Step();
    list->OnEndDrag(e);
    const float still = ContentTop();
    fx.Step(3);
    EXPECT_EQ(ContentTop(), still);
}

TEST(ScrollListInput, EntriesKeepTheirTapsButADragScrollsInstead) {
    EngineFixture fx;
    EventSystem::Install(fx.Eng());
    InputDriver driver(fx.Eng());
    Element* canvas = fx.Eng().World().CreateChild("Canvas");
    canvas->AddComponent<Canvas>();
    Element* view = canvas->CreateChild("Cups");
    view->SetSize({400, 600});
    view->AddComponent<Image>();
    view->AddComponent<RectMask>();
    Element* content = view->CreateChild("Content");
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* grid = content->AddComponent<GridLayout>();
    grid->SetCellSize({400, 200});
    grid->SetConstraint(GridLayout::Constraint::FixedColumnCount, 1);
    grid->SetFit(false, true);
    auto* list = view->AddComponent<ScrollList>();
    list->SetContent(content);
    std::vector<std::string> clicks;
    std::vector<Button*> buttons;
    for (int i = 0; i < 8; ++i) {
        Element* entry = content->CreateChild("Entry" + std::to_string(i));
        entry->AddComponent<Image>();
        buttons.push_back(entry->AddComponent<Button>());
        buttons.back()->AddListener([&clicks, i] { clicks.push_back("Entry" + std::to_string(i)); });
    }
    fx.Step();
    // Eight cells of 200 in one column make 1600, which the grid fits the content to; that leaves
    // 1000 units of scrolling.
    EXPECT_EQ(content->Size().y, 1600);

    driver.Tap("Canvas/Cups/Content/Entry1");
    EXPECT_EQ(clicks, std::vector<std::string>{"Entry1"});

    const Vec2 start = driver.ScreenPointOf("Canvas/Cups/Content/Entry1");
    // Six moves of 50 each. If the first is spent on passing the drag threshold, the other five
    // carry the content 250 up from 300.
    driver.DragTo(start, start + Vec2{0, 300}, 6);
    EXPECT_EQ(clicks.size(), 1u);
    // Once the drag belongs to the list, the entry it began on must let go of its press as well as
    // miss its click.
    EXPECT_FALSE(buttons[1]->IsPressed());
    // The drag starts past the threshold; what the pointer moves after that, the content moves.
    EXPECT_GE(list->ContentBounds().YMax(), 300 + 250 - 1e-3f);

    // Entries scrolled out of the viewport take no taps there.
    fx.StepSeconds(2);
    // Back at the top, Entry4 starts 800 below the content's top, beyond the 600 the viewport
    // shows.
    list->SetNormalizedPosition({0, 1});
    fx.Step();
    driver.TapAt(driver.ScreenPointOf("Canvas/Cups/Content/Entry4"));
    EXPECT_EQ(clicks.size(), 1u);

    // The wheel over an entry scrolls the list a quarter of the viewport a notch, towards the top
    // when turned away, within the ends; a twist (Shift) leaves it alone.
    const struct {
        float steps;
        bool turn;
        float top;  // of the content after the turn
    } wheel[] = {{-1, false, 450}, {-2, false, 750}, {1, false, 600}, {-3, true, 600}, {40, false, 300},
                 {-40, false, 300 + 1000}};
    // Each row starts from where the row before left the content. A quarter of 600 is 150, so from
    // 300 one step away gives 450 and two more give 750; the large turns stop at the ends, 300 and
    // 1300.
    const Vec2 over = driver.ScreenPointOf("Canvas/Cups");
    for (const auto& w : wheel) {
        fx.Eng().GetService<Input>().Push(MouseWheel{over, w.steps, w.turn});
        fx.Step();
        EXPECT_NEAR(list->ContentBounds().YMax(), w.top, 1e-3f) << w.steps;
    }
    EXPECT_TRUE(clicks.size() == 1u) << "a wheel is not a tap";
}

}  // namespace
