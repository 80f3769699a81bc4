/*
 * Checks how AspectRatioFitter sizes an element for a given ratio of width to height, either from
 * its parent's rectangle or from one of its own sides. Setting the mode takes effect at once, with
 * no frame stepped; a parent resized later is followed on the next step.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/ui/AspectRatioFitter.h"

using namespace engine;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The child's rectangle centre in the parent's space.
Vec2 CentreInParent(const Element& child) {
    // Goes through world space. With the parent's pivot at its lower left corner, a centred child
    // gives half the parent's size.
    return child.Parent()->InverseTransformPoint(child.TransformPoint(child.LocalRect().Center()));
}

TEST(AspectRatioFitter, FitAndEnvelopeInTallAndWideParents) {
    EngineFixture fx;
    Element* parent = fx.Eng().World().CreateChild("Cell");
    parent->SetPivot({0, 0});
    Element* child = parent->CreateChild("Thumb");
    child->SetPivot({0.2f, 0.9f});  // off-centre pivots are still centred
    auto* fitter = child->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(0.5f);
    // At ratio 0.5 a 200 x 1000 parent holds at most 200 x 400, limited by its width; covering it
    // takes the full height, so 500 x 1000, which overhangs at the sides.
    const struct { AspectRatioFitter::Mode mode; Vec2 parent, size; } cases[] = {
        {AspectRatioFitter::Mode::FitInParent, {200, 1000}, {200, 400}},
        {AspectRatioFitter::Mode::FitInParent, {1000, 200}, {100, 200}},
        {AspectRatioFitter::Mode::EnvelopeParent, {200, 1000}, {500, 1000}},
        {AspectRatioFitter::Mode::EnvelopeParent, {1000, 200}, {1000, 2000}},
    };
    for (auto c : cases) {
        parent->SetSize(c.parent);
        fitter->SetMode(c.mode);
        ExpectNear(child->Size(), c.size);
        ExpectNear(CentreInParent(*child), c.parent / 2);
    }
    // It follows a parent that changes later, frame by frame.
    fitter->SetMode(AspectRatioFitter::Mode::FitInParent);
    parent->SetSize({300, 300});
    fx.Step();
    ExpectNear(child->Size(), {150, 300});
}

TEST(AspectRatioFitter, OneSideControlsTheOther) {
    EngineFixture fx;
    Element* e = fx.Eng().World().CreateChild("Lid");
    e->SetSize({341, 10});
    auto* fitter = e->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(341.0f / 164.0f);
    fitter->SetMode(AspectRatioFitter::Mode::WidthControlsHeight);
    ExpectNear(e->Size(), {341, 164});
    e->SetSize({10, 328});
    fitter->SetMode(AspectRatioFitter::Mode::HeightControlsWidth);
    // Height is the input now: 328 * 341 / 164 = 682, and the width of 10 is overwritten.
    ExpectNear(e->Size(), {682, 328});
    fitter->SetAspectRatio(0);  // no ratio: left as it is
    ExpectNear(e->Size(), {682, 328});
}

}  // namespace
