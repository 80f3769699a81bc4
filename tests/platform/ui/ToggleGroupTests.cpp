/*
 * Puts three toggles in one group and checks that at most one stays on as they are clicked, set,
 * added, removed or destroyed. Every toggle's listener writes its name with + or - to one shared
 * log, so the tests can check the order of notifications as well as the final state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace engine;

namespace {

struct ToggleGroupTest : ::testing::Test {
    ToggleGroupTest() {
        Element* panel = fx.Eng().World().CreateChild("Categories");
        group = panel->AddComponent<ToggleGroup>();
        for (const char* name : {"Cup", "Lid", "Straw"}) {
            Element* e = panel->CreateChild(name);
            Toggle* t = e->AddComponent<Toggle>();
            t->SetGroup(group);
            // The name is captured as a pointer, which stays valid because it points to a string
            // literal.
            t->AddListener([this, name](bool on) { log.push_back(std::string(name) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    void Click(Toggle* t) {
        PointerEventData e;
        t->OnPointerClick(e);
    }
    EngineFixture fx;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffEachNotifying) {
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    // The toggle that gives way reports before the one that replaces it.
    EXPECT_EQ(log, (std::vector<std::string>{"Cup+", "Cup-", "Lid+"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});
}

TEST_F(ToggleGroupTest, SwitchOffOnlyWhenAllowed) {
    Click(toggles[2]);
    // Clicking the lit toggle again is refused and leaves no log entry.
    Click(toggles[2]);
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(log, std::vector<std::string>{"Straw+"});

    group->SetAllowSwitchOff(true);
    Click(toggles[2]);
    EXPECT_FALSE(group->AnyTogglesOn());

    group->SetAllowSwitchOff(false);
    toggles[0]->SetIsOn(true);
    // Turning everything off by code works even while switching off by click is barred, and it
    // leaves that setting as it was.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->AllowSwitchOff());
    EXPECT_EQ(log.back(), "Cup-");
}

TEST_F(ToggleGroupTest, JoiningWhileOnAndLeavingTheGroup) {
    toggles[0]->SetIsOn(true);
    Toggle* extra = fx.Eng().World().CreateChild("Extra")->AddComponent<Toggle>();
    extra->SetIsOn(true);
    // A toggle that joins while on wins over the one already on.
    extra->SetGroup(group);
    EXPECT_FALSE(toggles[0]->IsOn());

    toggles[1]->SetGroup(nullptr);
    // Having left, this toggle no longer affects the group, so the one in it stays on.
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(extra->IsOn());

    // A destroyed member leaves the group.
    fx.Eng().Destroy(&toggles[2]->Owner());
    fx.Step();
    // Three members plus the joined one, less the one that left and the one destroyed, makes two.
    EXPECT_EQ(group->Toggles().size(), 2u);
}

}  // namespace
