/*
 * Draws images into a DrawList and checks the recorded quads: positions, texture coordinates,
 * colours, textures and their order. Later items lie over earlier ones, which is why an outline
 * has to come before its picture. Hit tests take points in the same coordinates as the drawn
 * vertices.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/TextureImage.h"

using namespace engine;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class ImageTest : public ::testing::Test {
protected:
    // A 200 x 100 element centred at (300, 400).
    ImageTest() {
        element = fx.Eng().World().CreateChild("Picture");
        element->SetSize({200, 100});
        // The pivot is left at its default, the centre, so the unrotated rectangle runs from (200,
        // 350) to (400, 450).
        element->SetLocalPosition({300, 400, 0});
    }
    EngineFixture fx;
    Element* element = nullptr;
};

TEST_F(ImageTest, QuadCoversTheRectWithTheTopOfThePictureAtVZero) {
    auto* image = element->AddComponent<Image>();
    auto texture = std::make_shared<Texture>(4, 2);
    image->SetTexture(texture);
    image->SetColor({1, 0, 0, 0.5f});
    DrawList list;
    image->Draw(list);
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    EXPECT_EQ(item.texture, texture.get());
    const Vec2 corners[4] = {{200, 350}, {400, 350}, {400, 450}, {200, 450}};
    // Corners go round from the lower left. World y runs up but v runs down, so the lower corners
    // have v = 1.
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        ExpectNear(item.vertices[i].position, corners[i]);
        ExpectNear(item.vertices[i].uv, uvs[i]);
        EXPECT_EQ(item.vertices[i].color, Color(1, 0, 0, 0.5f));
    }
}

TEST_F(ImageTest, FillAmountCutsQuadAndTextureFromTheLeft) {
    auto* image = element->AddComponent<Image>();
    element->SetLocalEulerAngles({0, 0, 90});  // the cut follows the element's own axes
    // The cut lies at -100 + 200 * fill along local x: 0 for a half, -50 for a quarter. A fill of
    // 2 counts as 1. u equals the fill, so the texture is cut and not squeezed.
    const struct { float fill; float right; float u; } cases[] = {{0.5f, 0, 0.5f}, {0.25f, -50, 0.25f}, {2, 100, 1}};
    for (auto c : cases) {
        image->SetFillAmount(c.fill);
        DrawList list;
        image->Draw(list);
        ASSERT_EQ(list.items.size(), 1u);
        const auto& v = list.items[0].vertices;
        // Turned a quarter to the left: local x runs up the screen.
        ExpectNear(v[0].position, {350, 300});
        // The quarter turn maps local (x, y) to (-y, x), so the local corner (right, -50) lands at
        // (300 + 50, 400 + right).
        ExpectNear(v[1].position, {350, 400 + c.right});
        EXPECT_NEAR(v[1].uv.x, c.u, 1e-6f);
        EXPECT_NEAR(v[2].uv.x, c.u, 1e-6f);
    }
    image->SetFillAmount(0);
    DrawList empty;
    image->Draw(empty);
    EXPECT_TRUE(empty.items.empty());
    // Hits count over the whole rectangle, filled or not.
    EXPECT_TRUE(image->HitTest({300, 480}));
}

TEST_F(ImageTest, PreserveAspectFitsTheTextureInsideTheRect) {
    auto* image = element->AddComponent<TextureImage>();
    image->SetTexture(std::make_shared<Texture>(10, 10));
    // A square in 200 x 100 becomes 100 x 100 in the middle: x from 250 to 350, y from 350 to 450.
    image->SetPreserveAspect(true);
    DrawList list;
    image->Draw(list);
    ExpectNear(list.items[0].vertices[0].position, {250, 350});
    ExpectNear(list.items[0].vertices[2].position, {350, 450});
}

TEST_F(ImageTest, EnabledOutlineDrawsTintedOffsetCopiesBehind) {
    auto* image = element->AddComponent<TextureImage>();
    image->SetColor({1, 1, 1, 0.5f});
    auto* outline = element->AddComponent<Outline>();
    outline->SetColor({0, 0, 1, 1});
    outline->SetDistance({3, 2});
    DrawList list;
    image->Draw(list);
    ASSERT_EQ(list.items.size(), 5u);
    EXPECT_EQ(list.items[4].vertices[0].color, Color(1, 1, 1, 0.5f));  // the picture itself last
    ExpectNear(list.items[4].vertices[0].position, {200, 350});
    for (int i = 0; i < 4; ++i) {
        // The outline's own colour with its alpha multiplied by the picture's, 1 * 0.5, so a faded
        // picture fades its outline.
        EXPECT_EQ(list.items[i].vertices[0].color, Color(0, 0, 1, 0.5f));
        const Vec2 offset = list.items[i].vertices[0].position - Vec2{200, 350};
        EXPECT_NEAR(std::abs(offset.x), 3, 1e-3f);
        EXPECT_NEAR(std::abs(offset.y), 2, 1e-3f);
    }
    outline->SetEnabled(false);
    DrawList plain;
    image->Draw(plain);
    EXPECT_EQ(plain.items.size(), 1u);
}

TEST_F(ImageTest, OutlineIsTheShapeInTheOutlineColourWhateverThePicturesColours) {
    auto* image = element->AddComponent<TextureImage>();
    auto picture = std::make_shared<Texture>(2, 1);
    picture->SetPixel(0, 0, {1, 0, 0, 1});
    picture->SetPixel(1, 0, {0, 0, 0, 0.5f});
    image->SetTexture(picture);
    element->AddComponent<Outline>()->SetColor({0, 0, 1, 1});
    DrawList list;
    image->Draw(list);
    const Texture* shape = list.items[0].texture;
    ASSERT_NE(shape, nullptr);
    // The copies use a white texture with the picture's alpha; multiplied by the vertex colour it
    // gives the pure outline colour, where the picture's red or black would have altered it.
    EXPECT_EQ(shape->GetPixel(0, 0), Color(1, 1, 1, 1));
    EXPECT_EQ(shape->GetPixel(1, 0).r, 1);
    EXPECT_EQ(shape->GetPixel(1, 0).a, Texture::FromByte(Texture::ToByte(0.5f)));
    EXPECT_EQ(list.items[4].texture, picture.get());

    // The texture object stays the same and just a pixel changes, so a shape derived from it has
    // to notice the edit.
    picture->SetPixel(1, 0, {0, 0, 0, 0});  // the shape follows the picture
    DrawList again;
    image->Draw(again);
    EXPECT_EQ(again.items[0].texture->GetPixel(1, 0).a, 0);
}

TEST_F(ImageTest, AlphaThresholdLimitsHitsToOpaquePixels) {
    auto* image = element->AddComponent<Image>();
    // Left half opaque, right half at alpha 0.1.
    auto texture = std::make_shared<Texture>(2, 1);
    // Stretched over the element, each pixel covers 100 units: x from 200 to 300 and from 300 to
    // 400.
    texture->SetPixel(0, 0, {1, 1, 1, 1});
    texture->SetPixel(1, 0, {1, 1, 1, 0.1f});
    image->SetTexture(texture);
    EXPECT_TRUE(image->HitTest({350, 400}));  // threshold 0: the whole rectangle
    image->SetAlphaHitTestMinimumThreshold(0.1f);
    EXPECT_TRUE(image->HitTest({250, 400}));
    EXPECT_FALSE(image->HitTest({350, 400}));  // exactly at the threshold is not above it
    EXPECT_FALSE(image->HitTest({450, 400}));  // outside the rectangle
}

}  // namespace
