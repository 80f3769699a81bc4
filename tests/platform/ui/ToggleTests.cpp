/*
 * Checks a single toggle's state, its checkmark and its notifications. The fixture hooks up a
 * checkmark and a listener that records each reported state, so a test can compare the whole
 * history with the calls it made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

using namespace engine;

namespace {

struct ToggleTest : ::testing::Test {
    ToggleTest() {
        element = fx.Eng().World().CreateChild("Toggle");
        element->AddComponent<Image>();
        checkmark = element->CreateChild("Checkmark");
        toggle = element->AddComponent<Toggle>();
        toggle->SetCheckmark(checkmark);
        toggle->AddListener([this](bool on) { changes.push_back(on); });
    }
    // Sends the full press, release and click sequence that a tap produces, not the click alone.
    void Click() {
        PointerEventData e;
        toggle->OnPointerDown(e);
        toggle->OnPointerUp(e);
        toggle->OnPointerClick(e);
    }
    EngineFixture fx;
    Element* element = nullptr;
    Element* checkmark = nullptr;
    Toggle* toggle = nullptr;
    std::vector<bool> changes;
};

TEST_F(ToggleTest, OnlyRealChangesNotify) {
    // Handing over the checkmark already hides it, as the toggle starts off.
    EXPECT_FALSE(checkmark->ActiveSelf());
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    EXPECT_TRUE(checkmark->ActiveSelf());
    // The silent setter still updates the checkmark, and only the listener is skipped.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(checkmark->ActiveSelf());
    toggle->SetIsOn(false);
    // Of the five calls, just the first switch to on is both a change and announced.
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(ToggleTest, ClickFlipsUnlessNotInteractableButCodeStillSetsIt) {
    Click();
    Click();
    Click();
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
    toggle->SetInteractable(false);
    Click();
    EXPECT_TRUE(toggle->IsOn());
    toggle->SetIsOn(false);
    // Blocking interaction stops clicks only; a change made by code goes through and notifies.
    EXPECT_EQ(changes.back(), false);
}

}  // namespace
