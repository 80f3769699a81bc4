/*
 * Checks how a drink adds, shows, moves, removes and remembers its stickers, driving a real scene
 * with simulated fingers, mouse wheel and frames. The fixture puts one drink on the menu's canvas;
 * the tests add stickers through the drink and read the results from the children of its decal
 * root, where a later child is a newer sticker. Stickers pass to the next drink through four
 * static JSON texts on KivoRoot, so a test of restoring fills those texts before it makes that
 * drink. Removed stickers stay in the tree until a later step.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "platform/input/GestureManager.h"
#include "platform/input/Input.h"
#include "platform/input/RotateGestureRecognizer.h"
#include "platform/input/ScaleGestureRecognizer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextureImage.h"
#include "support/DraggableGraphic.h"

using namespace kivo;
using engine::Vec3;

namespace {

// A drink on the main menu's canvas, on top of everything and clear of its buttons, so that
// fingers beside a sticker touch nothing.
struct Decals : ::testing::Test {
    GameHarness game;
    KivoRoot* drink = nullptr;
    const Vec3 zero{0, 0, 0};

    void SetUp() override { MakeDrink(); }
    // SetUp makes the first drink here, and some tests call it again to get a second one. Loading
    // the scene discards the former drink, so elements taken from it before the call must not be
    // used afterwards.
    void MakeDrink() {
        game.Load("MainMenu");
        engine::Element* canvas = &SceneController::currentSceneCtrl()->mainCanvas->Owner();
        drink = game.Eng().Instantiate(SceneController::kivoRootPrefabPath, canvas)->GetComponent<KivoRoot>();
        drink->Owner().SetLocalPosition({0, 400, 0});
        game.Step();
    }
    // Counts children as the tree holds them, and a sticker removed in this frame is still among
    // them until the next step.
    engine::Element* Decal(size_t i) { return drink->decalRootTrans->Child(i); }
    // Looks the sticker up by its name, not its index, so the tests that use this give the
    // stickers on a drink different names.
    engine::Vec2 ScreenOf(size_t i) { return game.Input().ScreenPointOf("Canvas/KivoRoot/DecalRoot/" + Decal(i)->Name()); }
    // Lists the stickers still in place, oldest first. Destruction waits for a step, so without
    // the pending check a sticker would still be listed right after its removal.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& c : drink->decalRootTrans->Children())
            if (!c->IsPendingDestroy()) names.push_back(c->Name());
        return names;
    }
    engine::GestureManager& Gestures() { return game.Eng().GetService<engine::GestureManager>(); }
};

// A zero scale asks for a default: 1.5 for DecalStar but 1 for NewDecalCat and DecalBearPanda, so
// beginning with Decal does not alone earn the larger size. The last two rows bracket what counts
// as zero: 5e-6 still does, 2e-5 is taken as given.
TEST_F(Decals, NewStickersTakeTheirScaleFromTheNameUnlessAScaleIsGiven) {
    const struct Case {
        const char* name;
        Vec3 scale;
        Vec3 expected;
    } cases[] = {
        {"DecalStar", {0, 0, 0}, {1.5f, 1.5f, 1}},
        {"NewDecalCat", {0, 0, 0}, {1, 1, 1}},
        {"DecalBearPanda", {0, 0, 0}, {1, 1, 1}},
        {"DecalStar", {2, 2, 1}, {2, 2, 1}},        // restored: kept whatever the name
        {"NewDecalCat", {0.5f, 0.5f, 1}, {0.5f, 0.5f, 1}},
        {"DecalStar", {5e-6f, 0, 0}, {1.5f, 1.5f, 1}},  // as good as zero
        {"DecalStar", {2e-5f, 0, 0}, {2e-5f, 0, 0}},    // not zero any more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drink->AddDecal(c.name, {12, -40, 0}, {0, 0, 30}, c.scale);
        // Stickers from earlier cases stay on the drink, so the one just added is the last child.
        engine::Element* e = Decal(drink->decalRootTrans->ChildCount() - 1);
        EXPECT_EQ(e->Name(), c.name);
        EXPECT_EQ(e->LocalScale(), c.expected);
        EXPECT_EQ(e->LocalPosition(), Vec3(12, -40, 0));
        EXPECT_EQ(e->LocalEulerAngles(), Vec3(0, 0, 30));
    }
    // Shown at the picture's own size.
    auto tex = game.Eng().Res().LoadTexture("Textures/Decals/DecalStar");
    ASSERT_TRUE(tex);
    // Decal(0) is the DecalStar of the first case.
    EXPECT_EQ(Decal(0)->Size(), engine::Vec2(static_cast<float>(tex->Width()), static_cast<float>(tex->Height())));
    EXPECT_EQ(Decal(0)->GetComponent<engine::TextureImage>()->GetTexture(), tex);

    drink->AddDecal("", zero, zero, zero);
    // The seven cases above left one sticker each, so 7 means that this last call added none.
    EXPECT_EQ(drink->DecalCount(), 7) << "an empty name adds nothing";
}

// The sticker is added even though its picture cannot be found, so Decal(0) exists and carries a
// substitute, recognised by the texture's name.
TEST_F(Decals, MissingPictureShowsTheMissingTexturePicture) {
    drink->AddDecal("DecalNoSuchPicture", zero, zero, zero);
    auto* image = Decal(0)->GetComponent<engine::TextureImage>();
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_EQ(image->GetTexture()->Name(), KivoRoot::missingTexturePath);
}

TEST_F(Decals, UndoTakesTheNewestAndRemoveAllCounts) {
    EXPECT_FALSE(drink->RemovePriorDecal());
    for (const char* name : {"DecalStar", "DecalHeart", "DecalMoon"}) drink->AddDecal(name, zero, zero, zero);
    EXPECT_TRUE(drink->RemovePriorDecal());
    EXPECT_EQ(Names(), (std::vector<std::string>{"DecalStar", "DecalHeart"}));
    // Twice in one frame takes two, not the same one twice.
    EXPECT_TRUE(drink->RemovePriorDecal());
    EXPECT_EQ(Names(), std::vector<std::string>{"DecalStar"});
    // The two removed elements leave the tree in this step, which brings the raw child count down
    // from three to one.
    game.Step();
    EXPECT_EQ(drink->decalRootTrans->ChildCount(), 1u);

    drink->AddDecal("DecalHeart", zero, zero, zero);
    // Names a sticker that this drink does not hold, so that a rewrite from the drink's own state
    // would be noticed as well as a clearing.
    KivoRoot::lastDecalNameJson = "[\"DecalSun\"]";
    EXPECT_EQ(drink->RemoveAllDecals(false), 2);
    EXPECT_EQ(KivoRoot::lastDecalNameJson, "[\"DecalSun\"]") << "the drink memory is left as it was";
    // The two stickers just removed still wait for destruction and must not be counted twice,
    // hence 0. Passing true resets the four memory texts even when there is nothing left to
    // remove.
    EXPECT_EQ(drink->RemoveAllDecals(true), 0);
    for (const std::string* text : {&KivoRoot::lastDecalNameJson, &KivoRoot::lastDecalPosJson,
                                    &KivoRoot::lastDecalRotJson, &KivoRoot::lastDecalScaleJson})
        EXPECT_EQ(*text, "[]");
    game.Step();
    EXPECT_EQ(drink->decalRootTrans->ChildCount(), 0u);
}

TEST_F(Decals, StickersTakeTouchesOnlyWhileEnabled) {
    drink->AddDecal("DecalStar", zero, zero, zero);
    auto* first = Decal(0)->GetComponent<engine::TextureImage>();
    EXPECT_FALSE(drink->AreDecalsCurrentlyEnabled());
    EXPECT_FALSE(first->ReceivesTouches());
    drink->EnableAllDecals(true);
    EXPECT_TRUE(first->ReceivesTouches());
    drink->AddDecal("DecalHeart", zero, zero, zero);
    EXPECT_TRUE(Decal(1)->GetComponent<engine::TextureImage>()->ReceivesTouches()) << "a new one follows";

    // Dragged by a finger while enabled, not before.
    drink->EnableAllDecals(false);
    // Both stickers lie at zero, so this point is over the two of them and the newer one on top
    // takes the drag. The point can serve for both drags because the first must move nothing.
    const engine::Vec2 start = ScreenOf(1);
    game.Input().DragTo(start, start + engine::Vec2{60, 0});
    EXPECT_EQ(Decal(1)->LocalPosition(), zero);
    drink->EnableAllDecals(true);
    game.Input().DragTo(start, start + engine::Vec2{60, 0});
    EXPECT_GT(Decal(1)->LocalPosition().x, 0);
    EXPECT_EQ(Decal(0)->LocalPosition(), zero);
}

// The fingers are placed around the older sticker on purpose: where they land does not choose the
// sticker, its age does.
TEST_F(Decals, PinchAndTwistActOnTheNewestStickerOnly) {
    drink->AddDecal("DecalStar", {-100, -150, 0}, zero, zero);
    drink->AddDecal("DecalHeart", {100, 150, 0}, zero, zero);
    const engine::Vec2 overOlder = ScreenOf(0);

    game.Input().Pinch(overOlder, 200, 300);
    EXPECT_EQ(Decal(1)->LocalScale(), Vec3(1.5f, 1.5f, 1)) << "stickers are not enabled";

    drink->EnableAllDecals(true);
    // The fingers go from 200 to 300 apart, but growth is measured from 210, where the gesture has
    // woken: 1.5 * 300 / 210 is about 2.143, not the 2.25 that 300 / 200 would give.
    game.Input().Pinch(overOlder, 200, 300);
    // The first step wakes the gesture; the rest scale.
    EXPECT_NEAR(Decal(1)->LocalScale().x, 1.5f * 300 / 210, 1e-3);
    EXPECT_EQ(Decal(0)->LocalScale(), Vec3(1.5f, 1.5f, 1));

    game.Input().Twist(overOlder, 300, 90);
    const float turned = Decal(1)->LocalEulerAngles().z;
    EXPECT_GT(turned, 80);  // anticlockwise, less the waking step
    EXPECT_LE(turned, 90);
    EXPECT_EQ(Decal(0)->LocalEulerAngles(), zero);
}

TEST_F(Decals, TheMouseWheelScalesAndTurnsTheNewestSticker) {
    drink->AddDecal("NewDecalCat", zero, zero, zero);
    drink->EnableAllDecals(true);
    auto& input = game.Eng().GetService<engine::Input>();
    // With the last argument false the wheel scales, by 1.1 a notch: two notches take the cat from
    // 1 to 1.1 * 1.1 = 1.21.
    input.Push(engine::MouseWheel{ScreenOf(0), 2, false});
    game.Step();
    EXPECT_NEAR(Decal(0)->LocalScale().x, 1.21f, 1e-4);
    // With the last argument true the wheel turns instead. One notch back is -15 degrees, which
    // reads as 345.
    input.Push(engine::MouseWheel{ScreenOf(0), -1, true});
    game.Step();
    EXPECT_NEAR(Decal(0)->LocalEulerAngles().z, 345, 1e-3);
}

// However hard the pinch or however long the wheel turns, the newest sticker stays between what a
// finger can still hold and the cup's width, and nothing that is drawn or stored stops being a number.
TEST_F(Decals, ScaleStaysBetweenAFingertipAndTheCupWhateverThePinchOrTheWheel) {
    drink->AddDecal("DecalStar", zero, zero, zero);
    drink->EnableAllDecals(true);
    auto& input = game.Eng().GetService<engine::Input>();
    // The limits apply to the width shown, scale times picture width, so they stand for different
    // scales on pictures of different sizes.
    auto side = [&] { return Decal(0)->LocalScale().x * Decal(0)->Size().x; };
    // Looks at what would be drawn and at what would be stored. JSON has no number for infinity or
    // NaN, so one of those would show up as null in the scale text. Calling this also refreshes
    // the memory texts.
    auto allFinite = [&] {
        engine::DrawList list;
        engine::Renderer::CollectDrawList(game.Eng().World(), 1536, 2048, list);
        for (const engine::DrawItem& item : list.items)
            for (const auto& v : item.vertices)
                if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return false;
        drink->UpdateLastDecalData();
        return KivoRoot::lastDecalScaleJson.find("null") == std::string::npos;
    };
    // Growing comes first, so the shrinking run starts at the upper limit and has to come all the
    // way down. Without a limit, 100 pushes of 10 notches at 1.1 a notch would multiply the scale
    // by about 2.5e41, more than a float can hold.
    for (float notches : {10.0f, -10.0f}) {
        SCOPED_TRACE(notches);
        for (int i = 0; i < 100; ++i) {
            input.Push(engine::MouseWheel{ScreenOf(0), notches, false});
            game.Step();
        }
        EXPECT_NEAR(side(), notches > 0 ? KivoRoot::maxDecalSide : KivoRoot::minDecalSide, 0.01f);
        EXPECT_FLOAT_EQ(Decal(0)->LocalScale().x, Decal(0)->LocalScale().y) << "it keeps its shape";
        // z is held and stored as x and y are: in the same ratio as the sticker began with.
        EXPECT_FLOAT_EQ(Decal(0)->LocalScale().z, Decal(0)->LocalScale().x / 1.5f);
        EXPECT_TRUE(allFinite());
    }
    // The sticker is at its smallest here and at its largest before the next pinch, so both
    // pinches cross the whole range.
    game.Input().Pinch(ScreenOf(0), 60, 1800);
    EXPECT_NEAR(side(), KivoRoot::maxDecalSide, 0.01f);
    game.Input().Pinch(ScreenOf(0), 1800, 30);
    EXPECT_NEAR(side(), KivoRoot::minDecalSide, 0.01f);
    EXPECT_TRUE(allFinite());
}

TEST_F(Decals, DrinkMemoryCarriesStickersToTheNextDrink) {
    drink->UpdateLastDecalData();
    for (const std::string* text : {&KivoRoot::lastDecalNameJson, &KivoRoot::lastDecalPosJson,
                                    &KivoRoot::lastDecalRotJson, &KivoRoot::lastDecalScaleJson})
        EXPECT_EQ(*text, "[]");

    drink->AddDecal("DecalStar", {12, -40, 0}, {0, 0, 30}, {1.5f, 1.5f, 1});
    drink->AddDecal("DecalHeart", {0.5f, 0, 0}, {0, 0, -15}, {2, 2, 1});
    drink->AddDecal("NewDecalCat", zero, zero, zero);
    drink->RemovePriorDecal();  // gone already in this frame
    drink->UpdateLastDecalData();
    // The four texts run in parallel, with a sticker's entries at the same index in each. Vectors
    // are stored as strings that hold JSON themselves, hence the quotes around the inner brackets.
    EXPECT_EQ(KivoRoot::lastDecalNameJson, R"(["DecalStar","DecalHeart"])");
    EXPECT_EQ(KivoRoot::lastDecalPosJson, R"(["[12,-40,0]","[0.5,0,0]"])");
    EXPECT_EQ(KivoRoot::lastDecalRotJson, R"(["[0,0,30]","[0,0,345]"])") << "angles as 0 to under 360";
    EXPECT_EQ(KivoRoot::lastDecalScaleJson, R"(["[1.5,1.5,1]","[2,2,1]"])");

    // The new drink restores its stickers from the static texts while it is being made; nothing is
    // handed over directly.
    MakeDrink();
    ASSERT_EQ(Names(), (std::vector<std::string>{"DecalStar", "DecalHeart"}));
    EXPECT_EQ(Decal(1)->LocalScale(), Vec3(2, 2, 1)) << "a saved scale is kept whatever the name";
    EXPECT_EQ(Decal(1)->LocalPosition(), Vec3(0.5f, 0, 0));
    EXPECT_EQ(Decal(1)->LocalEulerAngles(), Vec3(0, 0, 345));
    EXPECT_FALSE(Decal(0)->GetComponent<engine::TextureImage>()->ReceivesTouches());
}

TEST_F(Decals, TextsThatDoNotFitTogetherRestoreNothing) {
    const struct Case {
        const char* name;
        const char* names;
        const char* positions;
    } cases[] = {
        {"counts differ", R"(["DecalStar","DecalHeart"])", R"(["[0,0,0]"])"},
        {"a text is empty", R"(["DecalStar"])", ""},
        {"not JSON", R"(["DecalStar"])", "[[["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before MakeDrink because the texts are read when the drink is made. Rotation and
        // scale keep one readable entry throughout, so the names and positions are what spoil a
        // case.
        KivoRoot::lastDecalNameJson = c.names;
        KivoRoot::lastDecalPosJson = c.positions;
        KivoRoot::lastDecalRotJson = R"(["[0,0,0]"])";
        KivoRoot::lastDecalScaleJson = R"(["[1,1,1]"])";
        MakeDrink();
        EXPECT_EQ(drink->DecalCount(), 0);
    }
    // One unreadable sticker stays off; the one beside it comes back.
    KivoRoot::lastDecalNameJson = R"(["DecalStar","DecalHeart"])";
    // The first position has two numbers instead of three, which costs that one sticker. The
    // arrays agree in length, so the heart is still restored.
    KivoRoot::lastDecalPosJson = R"(["[1,2]","[3,4,0]"])";
    KivoRoot::lastDecalRotJson = R"(["[0,0,0]","[0,0,0]"])";
    KivoRoot::lastDecalScaleJson = R"(["[1,1,1]","[1,1,1]"])";
    MakeDrink();
    EXPECT_EQ(Names(), std::vector<std::string>{"DecalHeart"});
}

// The gesture manager belongs to the engine and outlives the scene, so whatever a drink registers
// there has to be withdrawn when the drink goes.
TEST_F(Decals, GesturesLeaveWithTheDrink) {
    EXPECT_EQ(Gestures().RecognizerCount(), 2u);
    EXPECT_TRUE(Gestures().IsPassThroughType<DraggableGraphic>());
    // Pinch and twist come from the same two fingers, so neither may shut the other out.
    EXPECT_TRUE(drink->scaleGesture->CanExecuteSimultaneously(*drink->rotateGesture));
    // Loads the scene directly, not through MakeDrink: a new drink would register recognizers of
    // its own and hide any left behind.
    game.Load("MainMenu");
    game.Step();
    EXPECT_EQ(Gestures().RecognizerCount(), 0u);
    EXPECT_FALSE(Gestures().IsPassThroughType<DraggableGraphic>());
}

}  // namespace
