/*
 * Walks the live element tree of the game's screens on three device profiles and fails for a
 * visible control whose touch area is too small for a finger. A table names the scenes and the
 * taps that bring up a further state, such as an open list or a popup. Every profile and table row
 * gets its own harness, so one state can't leak into the next. For a control found in the tree,
 * the touch area is gathered in pixels, then divided by the device's pixels per millimetre.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "ScreenGeometry.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "scenes/UiKit.h"

namespace {

// One matching component is enough. Whether that component is enabled isn't looked at, so a
// switched-off button still counts as a control and is still measured.
bool IsControl(const engine::Element& e) {
    for (const auto& c : e.Components())
        if (dynamic_cast<const engine::Selectable*>(c.get()) || dynamic_cast<const engine::IPointerClickHandler*>(c.get()) ||
            dynamic_cast<const engine::IPointerDownHandler*>(c.get()) || dynamic_cast<const engine::IBeginDragHandler*>(c.get()))
            return true;
    return false;
}

// A graphic counts only when it is enabled and also set to receive touches. A purely decorative
// picture therefore adds nothing to the touch area.
bool ReceivesTouches(const engine::Element& e) {
    for (const auto& c : e.Components())
        if (auto* g = dynamic_cast<const engine::Graphic*>(c.get()); g && g->Enabled() && g->ReceivesTouches()) return true;
    return false;
}

// Where a finger takes the control: its own picture and the touch areas under it that belong to it
// (those without a handler of their own), on the screen.
engine::Rect TouchRect(const engine::Element& control) {
    bool any = false;
    engine::Rect box;
    std::function<void(const engine::Element&, bool)> add = [&](const engine::Element& e, bool top) {
        // A nested control ends the walk for its whole subtree, since its touches are its own. The
        // top element is let through because it is itself a control and would otherwise be refused
        // at once.
        if (!e.ActiveInHierarchy() || (!top && IsControl(e))) return;
        if (ReceivesTouches(e)) {
            const engine::Rect r = screen::RectOf(e);
            // The first rectangle replaces the default box; uniting with that box instead would
            // stretch the result towards its corner. Afterwards the union grows: spans 10 to 30
            // and 20 to 50 give x0 = 10 and a width of 40.
            if (!any) box = r;
            const float x0 = std::min(box.x, r.x), y0 = std::min(box.y, r.y);
            box = {x0, y0, std::max(box.XMax(), r.XMax()) - x0, std::max(box.YMax(), r.YMax()) - y0};
            any = true;
        }
        for (const auto& child : e.Children()) add(*child, false);
    };
    add(control, true);
    // With nothing below that takes touches, the control's own rectangle is measured instead of an
    // empty box.
    return any ? box : screen::RectOf(control);
}

}  // namespace

// Everything a child taps is about 9 mm across or more, on every device the game is laid out for,
// measured with that device's pixel density: the screens, their lists and their popups.
TEST(TouchTargets, EveryControlIsAboutNineMillimetresOnEveryDevice) {
    const std::string top = "Canvas/SafeArea/TopBar/";
    const struct { const char* scene; std::vector<std::string> taps; } screens[] = {
        {"MainMenu", {}},
        {"MainMenu", {"Canvas/SafeArea/BottomBar/InfoButton"}},
        {"MainMenu", {"Canvas/SafeArea/BottomBar/MoreGamesButton"}},
        {"CupLidSelect", {}},
        {"CupLidSelect", {top + "CupToggle"}},
        {"CupLidSelect", {top + "LidToggle"}},
        {"CupLidSelect", {top + "PaintButton"}},
        {"CupLidSelect", {top + "PaintButton", "Canvas/PaintCupPopup/Panel/StampTool"}},
        {"CupLidSelect", {top + "PaintButton", "Canvas/PaintCupPopup/Panel/EraserTool"}},
        {"FlavorFill", {}},
        {"FlavorFill", {top + "FlavorButton"}},
        {"FlavorFill", {top + "FlavorButton", top + "FlavorPanel/Viewport/Content/MyFlavor"}},
        {"CleaningMinigame", {}},
        {"Decorate", {}},
        {"Decorate", {top + "StrawToggle"}},
        {"Decorate", {top + "LogoToggle"}},
        {"Decorate", {top + "DecalToggle"}},
        {"Drink", {}},
        {"ChillingMinigame", {}},
        {"ChillingScores", {}},
    };
    for (const char* profile : {"tablet", "phone", "notch"}) {
        for (const auto& s : screens) {
            GameHarness::Options options;
            options.profile = profile;
            GameHarness game(options);
            // These names are static and must be set before the scene loads. The paint popup opens
            // only once a cup and a lid are chosen, so the PaintButton rows depend on them.
            kivo::KivoRoot::lastCupName = "CherryCup";
            kivo::KivoRoot::lastLidName = "CherryLid";
            game.Load(s.scene);
            game.Step(2);
            std::string trace = std::string(profile) + " " + s.scene;
            for (const std::string& tap : s.taps) {
                game.Tap(tap);
                // Lets a panel finish sliding before the next tap or the measurement.
                game.StepSeconds(0.8f);
                // Keeps the last path part, so a tap on Canvas/SafeArea/TopBar/CupToggle is traced
                // as CupToggle.
                trace += " > " + tap.substr(tap.rfind('/') + 1);
            }
            SCOPED_TRACE(trace);
            const float perMm = game.Device().PixelsPerMm();
            const engine::Rect screenRect{0, 0, float(game.Device().ScreenWidth()), float(game.Device().ScreenHeight())};
            std::function<void(const engine::Element&)> check = [&](const engine::Element& e) {
                if (!e.ActiveInHierarchy()) return;
                if (IsControl(e)) {
                    const engine::Rect r = TouchRect(e);
                    // What lies off the screen (a list scrolled past its end, a panel slid away) is not tapped.
                    if (r.x >= 0 && r.XMax() <= screenRect.XMax() + 1 && screen::Overlap(r, screenRect)) {
                        // The shorter side decides: 200 by 80 pixels at 10 pixels per millimetre
                        // is 8 mm and fails. Sideways the area must lie wholly on the screen, with
                        // one pixel of slack at the right; vertically an overlap is enough.
                        EXPECT_GE(std::min(r.width, r.height) / perMm, 8.5f) << e.Name();
                    }
                }
                // The walk goes on below a control too, so a control nested in another is measured
                // on its own.
                for (const auto& child : e.Children()) check(*child);
            };
            check(game.Eng().World());
        }
    }
}
