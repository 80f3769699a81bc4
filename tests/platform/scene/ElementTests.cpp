/*
 * These tests pin the arithmetic and tree rules of Element without an engine: angles, anchored
 * layout, world matrices, reparenting and the active state. Each test builds a small tree on the
 * stack, changes one element and reads the result back from it or a relative, so stale derived
 * values would show.
 */
#include <gtest/gtest.h>

#include "platform/scene/Element.h"

using namespace engine;

namespace {
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}
}  // namespace

TEST(Element, AnglesReadBackInZeroTo360) {
    Element e;
    // Whole turns are removed: 725 - 720 = 5 and -30 + 360 = 330. The -1e-7f case is the subtle
    // one: adding 360 rounds to exactly 360 in float, which must still read back as 0.
    const struct { float in, out; } cases[] = {{-30, 330}, {360, 0}, {725, 5}, {-360, 0}, {-1e-7f, 0}, {359.5f, 359.5f}};
    for (auto c : cases) {
        e.SetLocalEulerAngles({0, 0, c.in});
        EXPECT_EQ(e.LocalEulerAngles().z, c.out) << c.in;
    }
}

TEST(Element, StretchedSizeFollowsParentAndAnchoredPositionIsFromAnchorReference) {
    Element parent;
    parent.SetSize({1000, 2000});
    Element* child = parent.CreateChild("child");
    child->SetAnchors({0, 0}, {1, 0.5f});
    child->SetSizeDelta({-100, 40});
    // Size is the anchor span times the parent's size plus the delta: 1 x 1000 - 100 = 900 and 0.5
    // x 2000 + 40 = 1040.
    ExpectNear(child->Size(), {900, 1040});
    parent.SetSize({500, 2000});
    ExpectNear(child->Size(), {400, 1040});

    // Anchored to the parent's top-left corner, pivot top-left: anchored (10, -20) sits 10 right
    // and 20 down of that corner, measured from the parent's centre pivot.
    Element* corner = parent.CreateChild("corner");
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetPivot({0, 1});
    corner->SetAnchoredPosition({10, -20});
    ExpectNear(corner->LocalPosition().XY(), {-250 + 10, 1000 - 20});
    corner->SetLocalPosition({0, 0, 3});
    // The reverse direction: the anchor corner lies at (-250, 1000), so local (0, 0) is (250,
    // -1000) away from it. Depth takes no part in anchoring and stays 3.
    ExpectNear(corner->AnchoredPosition(), {250, -1000});
    EXPECT_EQ(corner->LocalPosition().z, 3);
}

TEST(Element, WorldTransformComposesPositionRotationScale) {
    Element root;
    Element* a = root.CreateChild("a");
    a->SetLocalPosition({100, 0, 0});
    a->SetLocalEulerAngles({0, 0, 90});
    a->SetLocalScale({2, 2, 1});
    Element* b = a->CreateChild("b");
    b->SetLocalPosition({10, 0, 0});
    // Scale applies first, then rotation, then position: (10, 0) becomes (20, 0), turns to (0, 20)
    // and moves to (100, 20).
    ExpectNear(b->WorldPosition().XY(), {100, 20});
    ExpectNear(b->InverseTransformPoint({100, 20}), {0, 0});
    ExpectNear(a->InverseTransformPoint({100, 20}), {10, 0});

    b->SetWorldPosition({0, 0, 0});
    ExpectNear(b->WorldPosition().XY(), {0, 0});
    // Moving the parent afterwards moves the child with it (cached matrices are refreshed).
    a->SetLocalPosition({0, 0, 0});
    ExpectNear(b->WorldPosition().XY(), {-100, 0});
    EXPECT_NEAR(b->WorldRotationZ(), 90, 1e-4f);
}

TEST(Element, FindSiblingIndexAndReparentKeepingWorldPlacement) {
    Element root;
    Element* a = root.CreateChild("a");
    Element* b = root.CreateChild("b");
    Element* c = a->CreateChild("c");
    EXPECT_EQ(root.Find("a/c"), c);
    EXPECT_EQ(root.Find("a/x"), nullptr);
    EXPECT_EQ(root.Find(""), &root);

    b->SetAsFirstSibling();
    EXPECT_EQ(root.Child(0), b);
    EXPECT_EQ(b->SiblingIndex(), 0);
    EXPECT_EQ(a->SiblingIndex(), 1);

    a->SetLocalPosition({50, 50, 0});
    c->SetLocalPosition({5, 5, 0});
    c->SetParent(b, true);
    EXPECT_EQ(c->Parent(), b);
    ExpectNear(c->WorldPosition().XY(), {55, 55});
    // Without keeping placement the local values stay as they are, so c keeps the (55, 55) it had
    // under b, although a sits at (50, 50).
    c->SetParent(a, false);
    ExpectNear(c->LocalPosition().XY(), {55, 55});
    // A parent cannot move under its own child.
    a->SetParent(c);
    // The refused move leaves the tree as it was; accepting it would cut a and c off from root as
    // a cycle.
    EXPECT_EQ(a->Parent(), &root);
}

TEST(Element, ActiveInHierarchyFollowsAncestors) {
    Element root;
    Element* a = root.CreateChild("a");
    Element* b = a->CreateChild("b");
    a->SetActive(false);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(b->ActiveInHierarchy());
    a->SetActive(true);
    EXPECT_TRUE(b->ActiveInHierarchy());
}
