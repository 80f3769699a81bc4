#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "EngineFixture.h"
#include "TempDir.h"
#include "platform/data/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PolygonMask.h"
#include "platform/ui/RectMask.h"
#include "platform/data/RasterSlot.h"
#include "platform/data/Texture.h"
#include "platform/sdl/SdlRenderer.h"

using namespace engine;

namespace {

// Its element's rectangle, with the whole texture (or plain colour).
class QuadGraphic : public Graphic {
public:
    TexturePtr texture;
    void Draw(DrawList& list) const override {
        const Rect r = Owner().LocalRect();
        const Vec2 corners[4] = {Owner().TransformPoint(r.Min()), Owner().TransformPoint({r.XMax(), r.YMin()}),
                                 Owner().TransformPoint(r.Max()), Owner().TransformPoint({r.XMin(), r.YMax()})};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        list.AddQuad(texture.get(), corners, uvs, color);
    }
};

constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};
constexpr Color blue{0, 0, 1, 1};
constexpr Color black{0, 0, 0, 1};

::testing::AssertionResult Near(Color actual, Color expected) {
    const float d = std::max({std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g),
                              std::fabs(actual.b - expected.b), std::fabs(actual.a - expected.a)});
    if (d <= 0.02f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << "), expected (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", " << expected.a << ")";
}

class RendererTest : public ::testing::Test {
protected:
    EngineFixture fixture;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Offscreen(100, 100);

    Element& MakeCanvas(const char* name, Vec2 reference = {100, 100}, int order = 0) {
        Element* e = fixture.Eng().World().CreateChild(name);
        auto* canvas = e->AddComponent<Canvas>();
        canvas->SetReferenceResolution(reference);
        canvas->SetSortingOrder(order);
        return *e;
    }
    // A box given by its bottom-left corner from an anchor point of its parent's rectangle
    // (bottom-left by default); pivot in the box's centre.
    static Element& Box(Element& parent, const char* name, Rect r, float degrees = 0, Vec2 anchor = {0, 0}) {
        Element* e = parent.CreateChild(name);
        e->SetAnchors(anchor, anchor);
        e->SetPivot({0.5f, 0.5f});
        e->SetSize(r.Size());
        e->SetAnchoredPosition(r.Center());
        e->SetLocalEulerAngles({0, 0, degrees});
        return *e;
    }
    static QuadGraphic& Quad(Element& parent, const char* name, Rect r, Color c, float degrees = 0,
                             Vec2 anchor = {0, 0}) {
        auto* g = Box(parent, name, r, degrees, anchor).AddComponent<QuadGraphic>();
        g->SetColor(c);
        return *g;
    }
    Color At(int x, int y) const { return renderer->ReadPixel(x, y); }
};

TEST_F(RendererTest, DrawsPlainTexturedRotatedAndMaskedQuadsWhereTheyBelong) {
    ASSERT_NE(renderer, nullptr);
    Element& canvas = MakeCanvas("Canvas");
    Quad(canvas, "Red", {10, 10, 20, 20}, red);

    // 2 x 2 picture, rows bottom-up: the bottom-left pixel must land bottom-left on screen.
    auto picture = std::make_shared<Texture>(2, 2);
    picture->SetPixel(0, 0, red);
    picture->SetPixel(1, 0, green);
    picture->SetPixel(0, 1, blue);
    picture->SetPixel(1, 1, Color::White());
    Quad(canvas, "Picture", {40, 10, 20, 20}, Color::White()).texture = picture;

    // A 20 x 20 square turned by 45 degrees is a diamond reaching 14.1 px from its centre.
    Quad(canvas, "Diamond", {70, 10, 20, 20}, blue, 45);

    // Mask 10..50 wide whose own (blue) graphic is hidden; the green bar below it is 0..90 wide.
    Element& masked = Box(canvas, "Mask", {10, 45, 40, 20});
    masked.AddComponent<QuadGraphic>()->SetColor(blue);
    masked.AddComponent<RectMask>()->SetShowMaskGraphic(false);
    Box(masked, "Bar", {-10, 5, 90, 10}).AddComponent<QuadGraphic>()->SetColor(green);

    // A triangle mask (given clockwise) over a red square 60..90 x 40..90.
    Element& triangle = Box(canvas, "Triangle", {60, 60, 30, 30});
    triangle.AddComponent<PolygonMask>()->SetPoints({{-15, -15}, {-15, 15}, {15, -15}});
    Box(triangle, "Fill", {0, 0, 30, 30}).AddComponent<QuadGraphic>()->SetColor(red);

    renderer->RenderWorld(fixture.Eng().World());

    EXPECT_TRUE(Near(At(20, 20), red));
    EXPECT_TRUE(Near(At(5, 5), black));
    EXPECT_TRUE(Near(At(31, 20), black));

    EXPECT_TRUE(Near(At(44, 14), red));
    EXPECT_TRUE(Near(At(55, 14), green));
    EXPECT_TRUE(Near(At(44, 25), blue));
    EXPECT_TRUE(Near(At(55, 25), Color::White()));

    EXPECT_TRUE(Near(At(80, 32), blue));   // outside the square unturned, inside the diamond
    EXPECT_TRUE(Near(At(68, 20), blue));
    EXPECT_TRUE(Near(At(88, 28), black));  // a corner of the square unturned
    EXPECT_TRUE(Near(At(72, 12), black));

    EXPECT_TRUE(Near(At(30, 55), green));
    EXPECT_TRUE(Near(At(12, 55), green));
    EXPECT_TRUE(Near(At(5, 55), black));   // bar cut at the mask's left edge
    EXPECT_TRUE(Near(At(60, 55), black));  // and at its right edge
    EXPECT_TRUE(Near(At(30, 62), black));  // hidden mask graphic

    EXPECT_TRUE(Near(At(65, 65), red));    // lower-left half of the square: inside the triangle
    EXPECT_TRUE(Near(At(85, 85), black));
    EXPECT_TRUE(Near(At(80, 75), black));
}

// A landscape window: the game is laid out in the 3:4 middle (75 x 100 of 200 x 100). A
// picture covering that area goes on into the bars as in mirrors at its edges; anything else
// stays inside the area, even where it reaches past it.
TEST(RendererGameArea, BarsShowTheBackgroundsEdgesAndNothingElse) {
    EngineFixture fixture;
    auto renderer = SdlRenderer::Offscreen(200, 100);
    renderer->SetFitsGameArea(true);
    EXPECT_EQ(renderer->Area(), (GameArea{62, 0, 75, 100}));
    Element* canvasRoot = fixture.Eng().World().CreateChild("Canvas");
    canvasRoot->AddComponent<Canvas>()->SetReferenceResolution({75, 100});
    // Left half red, right half blue.
    auto picture = std::make_shared<Texture>(16, 1);
    for (int x = 0; x < 16; ++x) picture->SetPixel(x, 0, x < 8 ? red : blue);
    Element* background = canvasRoot->CreateChild("Background");
    background->Stretch();
    auto* quad = background->AddComponent<QuadGraphic>();
    quad->texture = picture;
    // A green bar hanging off both sides of the area.
    Element* bar = canvasRoot->CreateChild("Bar");
    bar->SetSize({300, 10});
    bar->AddComponent<QuadGraphic>()->SetColor(green);

    renderer->RenderWorld(fixture.Eng().World());
    auto at = [&](int x, int y) { return renderer->ReadPixel(x, y); };
    EXPECT_TRUE(Near(at(50, 20), red)) << "the left edge's own colour beside it";
    EXPECT_TRUE(Near(at(10, 20), blue)) << "and further out the mirrored far side";
    EXPECT_TRUE(Near(at(150, 80), blue));
    EXPECT_TRUE(Near(at(190, 80), red));
    EXPECT_TRUE(Near(at(100, 50), green)) << "the bar inside the area";
    EXPECT_TRUE(Near(at(64, 50), green));
    EXPECT_TRUE(Near(at(50, 50), red)) << "but not in the bars";
    EXPECT_TRUE(Near(at(150, 50), blue));
}

// The same window with a designed extension: the background's side picture (green then white,
// half and half, drawn at the background's scale across: a tile 50 wide) runs on from both of its edges, the
// right-hand tiles starting by the area and the left-hand ones ending by it. A prop that draws
// past the area shows whole there, and a dimming over everything dims the bars as well.
TEST(RendererGameArea, SidePicturesRunOnFromTheEdgesInDrawOrder) {
    EngineFixture fixture;
    auto renderer = SdlRenderer::Offscreen(200, 100);
    renderer->SetFitsGameArea(true);
    Element* canvasRoot = fixture.Eng().World().CreateChild("Canvas");
    canvasRoot->AddComponent<Canvas>()->SetReferenceResolution({75, 100});
    auto side = std::make_shared<Texture>(4, 8);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 8; ++y) side->SetPixel(x, y, x < 2 ? green : Color::White());
    Element* background = canvasRoot->CreateChild("Background");
    background->Stretch();
    auto* sky = background->AddComponent<QuadGraphic>();
    // Six texels across the area's 75: the side picture's four make a tile of 50.
    sky->texture = std::make_shared<Texture>(6, 1, red);
    sky->SetSideTexture(side);
    Element* prop = canvasRoot->CreateChild("Prop");
    prop->SetSize({300, 10});
    auto* propQuad = prop->AddComponent<QuadGraphic>();
    propQuad->SetColor(blue);
    propQuad->SetDrawsPastArea(true);

    renderer->RenderWorld(fixture.Eng().World());
    auto at = [&](int x, int y) { return renderer->ReadPixel(x, y); };
    EXPECT_TRUE(Near(at(100, 20), red));
    const struct {
        int x;
        Color c;
    } row[] = {{140, green}, {175, Color::White()}, {190, green}, {58, Color::White()}, {30, green}, {5, Color::White()}};
    for (const auto& p : row) EXPECT_TRUE(Near(at(p.x, 20), p.c)) << p.x;
    EXPECT_TRUE(Near(at(20, 50), blue)) << "the prop whole in the bars";
    EXPECT_TRUE(Near(at(180, 50), blue));

    Element* dim = canvasRoot->CreateChild("Dim");
    dim->Stretch();
    dim->AddComponent<QuadGraphic>()->SetColor({0, 0, 0, 0.5f});
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_TRUE(Near(at(140, 20), {0, 0.5f, 0, 1})) << "the dimming lies over the extension";
    EXPECT_TRUE(Near(at(20, 50), {0, 0, 0.5f, 1})) << "and over the prop";
}

TEST_F(RendererTest, CanvasesFitTheTargetAndDrawInSortingOrder) {
    // Tree order puts the green canvas last, its order puts it first.
    Element& over = MakeCanvas("Over", {100, 100}, 1);
    Element& under = MakeCanvas("Under", {100, 100}, 0);
    // Anchored at the canvas centre, so that they stay centred on any screen shape.
    Quad(over, "Red", {-10, -10, 20, 20}, red, 0, {0.5f, 0.5f});
    Quad(under, "Green", {-20, -20, 40, 40}, green, 0, {0.5f, 0.5f});
    // Not under any canvas: drawn before the canvases of order 0 and up.
    Element* loose = fixture.Eng().World().CreateChild("Loose");
    loose->SetSize({100, 100});
    loose->SetLocalPosition({50, 50, 0});
    loose->AddComponent<QuadGraphic>()->SetColor(blue);

    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_TRUE(Near(At(50, 50), red));
    EXPECT_TRUE(Near(At(35, 35), green));
    EXPECT_TRUE(Near(At(5, 5), blue));

    // A wider target keeps the whole reference area (scale 1) and centres it.
    auto wide = SdlRenderer::Offscreen(200, 100);
    wide->RenderWorld(fixture.Eng().World());
    EXPECT_TRUE(Near(wide->ReadPixel(100, 50), red));
    EXPECT_TRUE(Near(wide->ReadPixel(85, 35), green));
    EXPECT_TRUE(Near(wide->ReadPixel(75, 50), blue));

    // Half the size halves the canvas.
    auto small = SdlRenderer::Offscreen(50, 50);
    small->RenderWorld(fixture.Eng().World());
    EXPECT_TRUE(Near(small->ReadPixel(25, 25), red));
    EXPECT_TRUE(Near(small->ReadPixel(17, 17), green));
}

TEST_F(RendererTest, SkipsInactiveElementsAndDisabledGraphics) {
    Element& canvas = MakeCanvas("Canvas");
    Element& parent = Box(canvas, "Parent", {0, 0, 100, 100});
    Quad(parent, "Child", {10, 10, 20, 20}, red);
    QuadGraphic& disabled = Quad(canvas, "Disabled", {60, 60, 20, 20}, green);
    disabled.SetEnabled(false);
    parent.SetActive(false);

    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_TRUE(Near(At(20, 20), black));
    EXPECT_TRUE(Near(At(70, 70), black));

    parent.SetActive(true);
    disabled.SetEnabled(true);
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_TRUE(Near(At(20, 20), red));
    EXPECT_TRUE(Near(At(70, 70), green));
}

TEST_F(RendererTest, NestedMasksClipToTheirOverlapAndTintMultipliesTheTexture) {
    Element& canvas = MakeCanvas("Canvas");
    Element& outer = Box(canvas, "Outer", {0, 0, 60, 100});
    outer.AddComponent<RectMask>();
    Element& inner = Box(outer, "Inner", {40, 0, 60, 100});  // 40..100 in canvas units
    inner.AddComponent<RectMask>();
    auto white = std::make_shared<Texture>(4, 4, Color::White());
    QuadGraphic& q = Quad(inner, "Fill", {-40, 0, 100, 100}, Color(1, 0, 0, 1));
    q.texture = white;

    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_TRUE(Near(At(50, 50), red));    // in both masks
    EXPECT_TRUE(Near(At(30, 50), black));  // only in the outer one
    EXPECT_TRUE(Near(At(70, 50), black));  // only in the inner one
}

// SDL's software renderer takes upright quads for rectangle copies; every orientation of a
// picture must still come out as drawn, whole or cut by a mask.
TEST_F(RendererTest, PicturesKeepTheirOrientationWhenTurnedMirroredOrMasked) {
    Element& canvas = MakeCanvas("Canvas");
    // Quarters as seen: bottom-left red, bottom-right green, top-left blue, top-right white. Large
    // enough that the software renderer's triangles, which sample up to a texel off, land true.
    auto picture = std::make_shared<Texture>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) picture->SetPixel(x, y, y < 32 ? (x < 32 ? red : green) : (x < 32 ? blue : Color::White()));
    struct Case {
        const char* name;
        float degrees;
        Vec2 scale;
        Color bottomLeft, bottomRight, topLeft, topRight;  // as they should appear on screen
    };
    const Case cases[] = {
        {"upright", 0, {1, 1}, red, green, blue, Color::White()},
        {"quarter turn", 90, {1, 1}, blue, red, Color::White(), green},
        {"half turn", 180, {1, 1}, Color::White(), blue, green, red},
        {"three quarters", 270, {1, 1}, green, Color::White(), red, blue},
        {"mirrored", 0, {-1, 1}, green, red, Color::White(), blue},
        {"upside down", 0, {1, -1}, blue, Color::White(), red, green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int masked = 0; masked < 3; ++masked) {
            SCOPED_TRACE(masked);
            // 0: no mask; 1: a mask around all of it; 2: a mask cutting off the left half.
            Element& holder = Box(canvas, "Holder", masked == 2 ? Rect{50, 20, 40, 40} : Rect{0, 0, 100, 100});
            if (masked) holder.AddComponent<RectMask>();
            Element& quad = Box(holder, "Quad", masked == 2 ? Rect{-20, 0, 40, 40} : Rect{30, 20, 40, 40}, c.degrees);
            quad.SetLocalScale({c.scale.x, c.scale.y, 1});
            quad.AddComponent<QuadGraphic>()->texture = picture;
            renderer->RenderWorld(fixture.Eng().World());
            if (masked < 2) {
                EXPECT_TRUE(Near(At(35, 25), c.bottomLeft));
                EXPECT_TRUE(Near(At(65, 25), c.bottomRight));
                EXPECT_TRUE(Near(At(35, 55), c.topLeft));
                EXPECT_TRUE(Near(At(65, 55), c.topRight));
            } else {
                EXPECT_TRUE(Near(At(45, 25), black));
                EXPECT_TRUE(Near(At(65, 25), c.bottomRight));
                EXPECT_TRUE(Near(At(65, 55), c.topRight));
            }
            fixture.Eng().Destroy(&holder);
            fixture.Step();
        }
    }
}

TEST_F(RendererTest, UploadsTexturesOnlyWhenAndWhereTheyChange) {
    Element& canvas = MakeCanvas("Canvas");
    auto picture = std::make_shared<Texture>(16, 16, Color::White());
    // 16 x 16 texels over 64 x 64 pixels: one texel is 4 x 4 pixels, starting at (20, 20).
    Quad(canvas, "Picture", {20, 20, 64, 64}, Color::White()).texture = picture;

    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_EQ(renderer->UploadedBytesLastFrame(), 16u * 16u * 4u);
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_EQ(renderer->UploadedBytesLastFrame(), 0u);

    // A 2 x 3 block near the bottom-left: only it goes up, and it shows where it was written.
    picture->SetPixels(1, 0, 2, 3, std::vector<Color>(6, red));
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_EQ(renderer->UploadedBytesLastFrame(), 2u * 3u * 4u);
    // Texel centres are 4 px apart from (22, 22); pictures are filtered, so look between centres.
    EXPECT_TRUE(Near(At(28, 26), red));
    EXPECT_TRUE(Near(At(28, 38), Color::White()));
    EXPECT_TRUE(Near(At(38, 26), Color::White()));
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_EQ(renderer->UploadedBytesLastFrame(), 0u);

    // A texture that stops being drawn is let go after a while.
    EXPECT_EQ(renderer->CachedTextureCount(), 1u);
    canvas.SetActive(false);
    for (uint64_t i = 0; i <= SdlRenderer::keepUnusedFrames; ++i) renderer->RenderWorld(fixture.Eng().World());
    EXPECT_EQ(renderer->CachedTextureCount(), 0u);
    canvas.SetActive(true);
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_EQ(renderer->UploadedBytesLastFrame(), 16u * 16u * 4u);
    EXPECT_TRUE(Near(At(28, 26), red));
}

TEST_F(RendererTest, AFrameThatShowsNothingNewIsNeitherDrawnNorPresented) {
    renderer->SetSkipsUnchangedFrames(true);
    Element& canvas = MakeCanvas("Canvas");
    auto picture = std::make_shared<Texture>(4, 4, Color::White());
    QuadGraphic& quad = Quad(canvas, "Picture", {20, 20, 40, 40}, Color::White());
    quad.texture = picture;
    Quad(canvas, "Other", {70, 70, 10, 10}, blue);
    Element& other = *canvas.Find("Other");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move", [&] { other.SetAnchoredPosition({60, 60}); }},
        {"a colour", [&] { quad.SetColor(green); }},
        {"a texture written to", [&] { picture->SetPixel(0, 0, red); }},
        {"an element hidden", [&] { other.SetActive(false); }},
        {"an element shown", [&] { other.SetActive(true); }},
        {"the clear colour", [&] { renderer->SetClearColor(blue); }},
        {"a lost picture", [&] { renderer->Invalidate(); }},
    };
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_TRUE(renderer->PresentedLastFrame());
    for (const auto& [what, change] : changes) {
        renderer->RenderWorld(fixture.Eng().World());
        EXPECT_FALSE(renderer->PresentedLastFrame()) << "before " << what;
        change();
        renderer->RenderWorld(fixture.Eng().World());
        EXPECT_TRUE(renderer->PresentedLastFrame()) << what;
    }
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_FALSE(renderer->PresentedLastFrame());
    EXPECT_TRUE(Near(At(45, 45), green)) << "the last frame stays on screen";
    EXPECT_TRUE(Near(At(65, 65), blue));
}

// Drawing only the rectangles that changed, into the kept picture or straight into a target that
// keeps its own, gives frame after frame the picture a whole redraw gives, and draws no more than
// the change needs; most of the screen changing is drawn whole.
TEST_F(RendererTest, OnlyWhatChangedIsDrawnAndThePictureIsTheWholeRedrawsOne) {
    renderer->SetSkipsUnchangedFrames(true);
    std::unique_ptr<SdlRenderer> straight = SdlRenderer::Offscreen(100, 100);
    straight->SetSkipsUnchangedFrames(true);
    straight->SetWindowKeepsPicture(true);
    std::unique_ptr<SdlRenderer> whole = SdlRenderer::Offscreen(100, 100);
    Element& canvas = MakeCanvas("Canvas");
    auto stripes = std::make_shared<Texture>(4, 4, Color::White());
    for (int x = 0; x < 4; ++x) stripes->SetPixel(x, x, blue);
    QuadGraphic& back = Quad(canvas, "Back", {0, 0, 100, 100}, Color::White());
    back.texture = stripes;
    QuadGraphic& pebble = Quad(canvas, "Pebble", {70, 70, 8, 8}, {0.5f, 0.2f, 0.2f, 0.7f});
    QuadGraphic& small = Quad(canvas, "Small", {10, 10, 10, 10}, red);
    Quad(canvas, "Turned", {60, 10, 16, 16}, {0, 1, 0, 0.5f}, 30);
    Element& masked = Box(canvas, "Mask", {10, 60, 30, 30});
    masked.AddComponent<RectMask>();
    QuadGraphic& inMask = Quad(masked, "Inside", {-5, -5, 20, 20}, blue);
    QuadGraphic& over = Quad(canvas, "Over", {12, 12, 10, 10}, {1, 1, 0, 0.5f});
    Element& turned = *canvas.Find("Turned");

    const uint64_t all = 100 * 100;
    float drift = 0;
    const struct {
        const char* what;
        std::function<void()> change;
        bool wholeFrame;
        int frames = 1;  // made again each frame
    } changes[] = {
        {"a small move under a half-clear one", [&] { small.Owner().SetAnchoredPosition({18, 18}); }, false},
        {"a turn", [&] { turned.SetLocalEulerAngles({0, 0, 50}); }, false},
        {"a recolour", [&] { over.SetColor({0, 1, 1, 0.5f}); }, false},
        // Long enough for what lies under it to be kept as one picture.
        {"an animation over the rest", [&] { turned.SetAnchoredPosition({60 + (drift += 1.5f), 20}); }, false, 12},
        {"a move inside a mask", [&] { inMask.Owner().SetAnchoredPosition({15, 15}); }, false},
        {"under the animation", [&] { pebble.SetColor({0.2f, 0.2f, 0.9f, 0.7f}); }, false},
        {"the mask moved", [&] { masked.SetAnchoredPosition({30, 70}); }, false},
        {"hidden", [&] { turned.SetActive(false); }, false},
        {"shown again", [&] { turned.SetActive(true); }, false},
        {"drawn last", [&] { small.Owner().SetAsLastSibling(); }, false},
        {"drawn first", [&] { over.Owner().SetAsFirstSibling(); }, false},
        {"two far apart", [&] {
             small.Owner().SetAnchoredPosition({85, 85});
             inMask.SetColor(red);
         }, false},
        {"another animation", [&] { small.Owner().SetAnchoredPosition({85 - (drift += 2), 85}); }, false, 12},
        {"the background's picture", [&] { stripes->SetPixel(0, 3, red); }, true},
        {"the background moved", [&] { back.Owner().SetAnchoredPosition({52, 50}); }, true},
        {"the clear colour", [&] {
             for (SdlRenderer* r : {renderer.get(), straight.get(), whole.get()}) r->SetClearColor(green);
         }, true},
    };
    for (SdlRenderer* r : {renderer.get(), straight.get()}) {
        r->RenderWorld(fixture.Eng().World());
        EXPECT_EQ(r->DrawnPixelsLastFrame(), all);
    }
    for (const auto& c : changes) {
        for (int frame = 0; frame < c.frames; ++frame) {
            SCOPED_TRACE(std::string(c.what) + ", frame " + std::to_string(frame));
            c.change();
            whole->RenderWorld(fixture.Eng().World());
            for (SdlRenderer* r : {renderer.get(), straight.get()}) {
                SCOPED_TRACE(r == straight.get() ? "straight into the target" : "into the kept picture");
                r->RenderWorld(fixture.Eng().World());
                EXPECT_TRUE(r->PresentedLastFrame());
                if (c.wholeFrame) EXPECT_EQ(r->DrawnPixelsLastFrame(), all);
                else EXPECT_LT(r->DrawnPixelsLastFrame(), all / 4);
                int differing = 0;
                for (int y = 0; y < 100; ++y)
                    for (int x = 0; x < 100; ++x)
                        if (!(r->ReadPixel(x, y) == whole->ReadPixel(x, y))) ++differing;
                EXPECT_EQ(differing, 0);
            }
        }
    }
}

}  // namespace

namespace {
// An SVG of 40 x 20 whose top half is red and bottom half blue, in a fresh assets folder.
struct SvgAssets {
    TempDir dir;
    SvgAssets() {
        std::filesystem::create_directories(dir.path / "Textures");
        std::ofstream(dir.path / "Textures/Flag.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
               R"(<rect width="40" height="10" fill="#ff0000"/><rect y="10" width="40" height="10" fill="#0000ff"/></svg>)";
    }
    EngineConfig Config() const {
        EngineConfig config;
        config.assetsRoot = dir.Str();
        return config;
    }
};
}  // namespace

TEST(LoadedPictureRenderTest, UploadsTheShownSizeKeepsNoPixelsAndGoesUpWholeOnceWritten) {
    SvgAssets assets;
    EngineFixture fixture(assets.Config());
    Resources& res = fixture.Eng().Res();
    res.SetPixelScale(0.5f);
    TexturePtr flag = res.LoadTexture("Textures/Flag");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->Width(), 40) << "laid out at its declared size";
    auto renderer = SdlRenderer::Offscreen(100, 100);
    Element* canvas = fixture.Eng().World().CreateChild("Canvas");
    canvas->AddComponent<Canvas>()->SetReferenceResolution({100, 100});
    Element* e = canvas->CreateChild("Flag");
    e->SetAnchors({0, 0}, {0, 0});
    e->SetSize({80, 40});
    e->SetAnchoredPosition({50, 50});
    e->AddComponent<QuadGraphic>()->texture = flag;

    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_EQ(renderer->UploadedBytesLastFrame(), 20u * 10u * 4u) << "rasterised at half size";
    EXPECT_FALSE(flag->HasPixels()) << "no CPU copy once uploaded";
    EXPECT_TRUE(Near(renderer->ReadPixel(50, 60), red));
    EXPECT_TRUE(Near(renderer->ReadPixel(50, 40), blue));

    // Another renderer (a picture of part of the world) finds the pixels gone and asks again.
    auto second = SdlRenderer::Offscreen(100, 100);
    second->RenderWorld(fixture.Eng().World());
    EXPECT_TRUE(Near(second->ReadPixel(50, 60), red));

    // Reading gives the declared size; a write makes the renderer send the texture's own pixels.
    EXPECT_EQ(flag->GetPixel(20, 15), red);
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_EQ(renderer->UploadedBytesLastFrame(), 0u) << "a read alone changes nothing on screen";
    flag->Fill(green);
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_EQ(renderer->UploadedBytesLastFrame(), 40u * 20u * 4u);
    EXPECT_TRUE(Near(renderer->ReadPixel(50, 60), green));
}

// Back from a huge window, a picture that is held but not drawn again is made again smaller: the
// renderer's large copy goes at once, and the new one goes up when it is drawn.
TEST(LoadedPictureRenderTest, AnUndrawnCopyMadeAgainSinceIsFreed) {
    SvgAssets assets;
    EngineFixture fixture(assets.Config());
    Resources& res = fixture.Eng().Res();
    res.SetRasteriseOnLoad(true);
    res.SetPixelScale(2.0f);
    TexturePtr flag = res.LoadTexture("Textures/Flag");
    ASSERT_NE(flag, nullptr);
    auto renderer = SdlRenderer::Offscreen(100, 100);
    Element* canvas = fixture.Eng().World().CreateChild("Canvas");
    canvas->AddComponent<Canvas>()->SetReferenceResolution({100, 100});
    Element* e = canvas->CreateChild("Flag");
    e->SetSize({80, 40});
    e->AddComponent<QuadGraphic>()->texture = flag;
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_EQ(renderer->CachedTextureBytes(), 80u * 40u * 4u);

    e->SetActive(false);
    res.SetPixelScale(0.25f);
    res.FinishLoads();
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_EQ(renderer->CachedTextureCount(), 0u);
    e->SetActive(true);
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_EQ(renderer->UploadedBytesLastFrame(), 10u * 5u * 4u);
}

// A picture shown larger than it is laid out (a sticker pinched larger) is made again at the size
// it shows, as sharp as one made that size; one as large as the screen never grows past it.
TEST(LoadedPictureRenderTest, APictureShownLargerIsMadeAgainAtTheShownSizeWithinAScreensWorth) {
    struct Case { const char* path; Vec2 size; float scale; int width, height; } cases[] = {
        {"Textures/Flag", {40, 20}, 3, 40 * 3, 20 * 3},      // rasterised at least as large as shown
        {"Textures/Screen", {1536, 2048}, 3, 1536, 2048},  // a screen's worth already: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SvgAssets assets;
        std::ofstream(assets.dir.path / "Textures/Screen.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1536" height="2048"><rect width="1536" height="2048" fill="#ff0000"/></svg>)";
        EngineFixture fixture(assets.Config());
        Resources& res = fixture.Eng().Res();
        res.SetPixelScale(1);
        auto renderer = SdlRenderer::Offscreen(200, 200);
        Element* canvas = fixture.Eng().World().CreateChild("Canvas");
        canvas->AddComponent<Canvas>()->SetReferenceResolution({200, 200});
        TexturePtr picture = res.LoadTexture(c.path);
        ASSERT_NE(picture, nullptr);
        Element* e = canvas->CreateChild("Picture");
        e->SetAnchors({0, 0}, {0, 0});
        e->SetSize(c.size);
        e->SetAnchoredPosition({100, 100});
        e->SetLocalScale({c.scale, c.scale, 1});
        e->AddComponent<QuadGraphic>()->texture = picture;
        renderer->RenderWorld(fixture.Eng().World());
        res.FinishLoads();
        renderer->RenderWorld(fixture.Eng().World());
        const uint64_t bytes = renderer->CachedTextureBytes();
        EXPECT_GE(bytes, uint64_t(c.width) * c.height * 4);
        EXPECT_LE(bytes, uint64_t(c.width) * c.height * 4 * 2) << "and not much larger";
    }
}

// A picture freed and a new one made at the same address (as the allocator often does when a
// scene changes) must not show the old one's pixels.
TEST_F(RendererTest, APictureMadeWhereAFreedOneLivedShowsItsOwnPixels) {
    auto loaded = [](Color c) {
        auto slot = std::make_shared<RasterSlot>();
        slot->Expect();
        Raster raster{4, 4, {}};
        for (int i = 0; i < 16; ++i)
            raster.rgba.insert(raster.rgba.end(), {Texture::ToByte(c.r), Texture::ToByte(c.g), Texture::ToByte(c.b), 255});
        slot->Deliver(std::move(raster));
        return slot;
    };
    alignas(Texture) unsigned char storage[sizeof(Texture)];
    auto* first = new (storage) Texture(4, 4, loaded(red), [] { return std::vector<uint8_t>(64, 0); });
    Element& canvas = MakeCanvas("Canvas");
    QuadGraphic& quad = Quad(canvas, "Quad", {0, 0, 100, 100}, Color::White());
    quad.texture = TexturePtr(first, [](Texture*) {});
    renderer->RenderWorld(fixture.Eng().World());
    ASSERT_TRUE(Near(At(50, 50), red));

    first->~Texture();
    auto* second = new (storage) Texture(4, 4, loaded(blue), [] { return std::vector<uint8_t>(64, 0); });
    quad.texture = TexturePtr(second, [](Texture*) {});
    renderer->RenderWorld(fixture.Eng().World());
    EXPECT_TRUE(Near(At(50, 50), blue));
    quad.texture.reset();
    second->~Texture();
}
