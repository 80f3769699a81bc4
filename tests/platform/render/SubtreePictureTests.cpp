/*
 * These tests check how CollectFitted frames an element tree: its bounds cover only the pixels
 * that show, and its quads are scaled so that those bounds fill the requested size. Picture builds
 * the image elements in the fixture's world, and one request and one draw list serve both calls.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/render/DrawList.h"
#include "platform/render/SubtreePicture.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {
Image& Picture(Element& parent, const char* name, Vec2 position, Vec2 size, TexturePtr texture) {
    Element* e = parent.CreateChild(name);
    e->SetLocalPosition({position.x, position.y, 0});
    e->SetSize(size);
    auto* image = e->AddComponent<Image>();
    image->SetTexture(std::move(texture));
    return *image;
}
}  // namespace

TEST(SubtreePicture, FitsWhatShowsNotTheEmptyPartsOfItsPictures) {
    EngineFixture fx;
    // A 100 x 100 picture drawn only in its lower left quarter, and one that shows nothing.
    auto corner = std::make_shared<Texture>(10, 10, Color::Clear());
    // Rows count from the bottom, so x and y from 0 to 4 of a 10 x 10 texture are its lower left
    // quarter.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) corner->SetPixel(x, y, Color::White());
    Element& root = *fx.Eng().World().CreateChild("Drink");
    root.SetLocalPosition({500, 500, 0});
    Picture(root, "Corner", {0, 0}, {100, 100}, corner);
    Picture(root, "Clear", {300, 0}, {100, 100}, std::make_shared<Texture>(10, 10, Color::Clear()));

    SubtreePicture::Request request;
    request.width = 200;
    request.height = 200;
    request.margin = 0;
    DrawList list;
    // With a centre pivot at 500 the 100-wide picture spans 450 to 550, and its shown half 450 to
    // 500. Fitting those 50 units into 200 pixels scales by 4, so the whole quad is 400 wide.
    const Rect bounds = SubtreePicture::CollectFitted(root, request, list);
    EXPECT_NEAR(bounds.x, 450, 0.01f);
    EXPECT_NEAR(bounds.y, 450, 0.01f);
    EXPECT_NEAR(bounds.width, 50, 0.01f);
    EXPECT_NEAR(bounds.height, 50, 0.01f);
    // The shown quarter fills the picture: the quad's lower left corner lands on the picture's.
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_NEAR(list.items[0].vertices[0].position.x, 0, 0.01f);
    EXPECT_NEAR(list.items[0].vertices[2].position.x, 400, 0.01f);

    Element& empty = *fx.Eng().World().CreateChild("Empty");
    Picture(empty, "Clear", {0, 0}, {100, 100}, std::make_shared<Texture>(4, 4, Color::Clear()));
    // The list still holds two items from the first call, so finding it empty also shows that a
    // call drops earlier content.
    EXPECT_EQ(SubtreePicture::CollectFitted(empty, request, list).width, 0);
    EXPECT_TRUE(list.items.empty()) << "nothing shows: nothing to draw";
}
