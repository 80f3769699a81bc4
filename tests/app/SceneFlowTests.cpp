/*
 * Checks how scenes follow one another: the start-up of the application object, the recorded
 * previous scene, the rebuilding of the drink, the back key and leaving the game. A small station
 * built on SceneController is registered under scene names and notes what it sees in static
 * members, which outlast the scene. SwitchScene and LoadPreviousScene take effect on a later
 * frame, so a Step comes before the new scene is examined. Controllers and drinks belong to their
 * scene and are fetched again after each switch.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "app/MainMenuController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextureImage.h"
#include "scenes/UiKit.h"
#include "platform/services/AppEvents.h"
#include "support/AudioManager.h"

using namespace kivo;

namespace {
// A stand-in station: shows the drink, counts its back actions, records what its creation saw.
class TestStation : public SceneController {
public:
    // Both members are static because every load makes a new station. They carry over from test to
    // test, so they have to be reset before use.
    static inline int backActions = 0;
    static inline bool sawCupAtCreation = false;

protected:
    void Awake() override {
        // The base class goes first because it provides the drink. Reading kivoRootScript before
        // this call would miss the cup restored from memory.
        SceneController::Awake();
        // A station without a drink has no kivoRootScript, so the null check comes first and the
        // flag becomes false.
        sawCupAtCreation = kivoRootScript && kivoRootScript->hasCupBeenSet();
    }
    // The back key reaches BackAction only through this rule, so a station that didn't run it each
    // frame would never count a press.
    void Update() override { RunBackKeyRule(); }
    void BackAction() override { ++backActions; }
};

std::vector<std::unique_ptr<engine::Element>> BuildTestStation(bool withDrink, bool controllerFirst = false) {
    std::vector<std::unique_ptr<engine::Element>> roots;
    auto canvas = ui::MakeCanvasRoot("Canvas");
    auto scene = std::make_unique<engine::Element>("Station");
    auto* ctrl = scene->AddComponent<TestStation>();
    // These fields are filled in after AddComponent, so the scene relies on Awake running later,
    // once the roots are handed over. The raw pointers stay good because moving a unique_ptr
    // doesn't move the element it owns.
    ctrl->mainCanvas = canvas->GetComponent<engine::Canvas>();
    ctrl->kivoParentTrans = canvas->CreateChild("KivoParent");
    ctrl->requiresKivoRoot = withDrink;
    roots.push_back(std::move(canvas));
    roots.push_back(std::move(scene));
    // Puts the station ahead of the canvas that holds its drink, to show that the order of the
    // roots makes no difference.
    if (controllerFirst) std::swap(roots[0], roots[1]);
    return roots;
}

struct SceneFlow : ::testing::Test {
    GameHarness game;
    void SetUp() override {
        TestStation::backActions = 0;
        TestStation::sawCupAtCreation = false;
        // Takes the place of the real cup station, so the menu's Play button leads to the test
        // station in this fixture.
        game.Eng().Scenes().Register("CupLidSelect", [] { return BuildTestStation(true); });
        game.Eng().Scenes().Register("Plain", [] { return BuildTestStation(false); });
        game.Eng().Scenes().Register("ControllerFirst", [] { return BuildTestStation(true, true); });
        game.Load("MainMenu");
        game.Step();
        // A back press too soon after a scene arrives is ignored, so the tests begin once that
        // time has passed.
        game.Settle();
    }
    size_t GlobalObjects() { return game.Eng().World().GetComponentsInChildren<GlobalObject>(true).size(); }
};
}  // namespace

TEST_F(SceneFlow, FirstSceneBootstrapsOnceForTheWholeRun) {
    EXPECT_EQ(GlobalObjects(), 1u);
    EXPECT_TRUE(game.Device().FullScreen());
    game.Tap("Canvas/Play/PlayButton");
    game.Step();
    EXPECT_EQ(game.Scene(), "CupLidSelect");
    SceneController::currentSceneCtrl()->SwitchScene("MainMenu");
    game.Step();
    EXPECT_EQ(game.Scene(), "MainMenu");
    EXPECT_EQ(GlobalObjects(), 1u);
    // Three scenes have been loaded by now, MainMenu, CupLidSelect and MainMenu again, yet only
    // the first is reported.
    EXPECT_EQ(game.Analytics().Named("FirstSceneLoaded").size(), 1u);
    EXPECT_NE(AudioManager::instance(), nullptr);
}

TEST_F(SceneFlow, SecondApplicationObjectIsRefusedAndTheFirstStays) {
    GlobalObject* first = GlobalObject::instance();
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared too.
    try {
        game.Eng().Instantiate(SceneController::globalObjectPrefabPath);
        FAIL() << "expected the singleton error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Cannot have multiple instances of singleton class GlobalObject");
    }
    EXPECT_EQ(GlobalObject::instance(), first);
    // The objects are counted a frame later, when the refused one has had time to go.
    game.Step();
    EXPECT_EQ(GlobalObjects(), 1u) << "the refused object does not linger";
}

TEST_F(SceneFlow, PreviousSceneIsRecordedAndLoadPreviousFallsBackWhenNoneIs) {
    // The harness loaded MainMenu directly, which leaves no previous scene, so the call below has
    // to use its argument.
    EXPECT_EQ(SceneController::previousSceneName(), "");
    SceneController::currentSceneCtrl()->LoadPreviousScene("Plain");
    game.Step();
    EXPECT_EQ(game.Scene(), "Plain");
    EXPECT_EQ(SceneController::previousSceneName(), "MainMenu");
    SceneController::currentSceneCtrl()->SwitchScene("CupLidSelect");
    game.Step();
    // Plain is on record now, so the MainMenu given here is passed over. Going back is itself a
    // switch and records CupLidSelect, the scene being left; a second call would therefore return
    // there.
    SceneController::currentSceneCtrl()->LoadPreviousScene("MainMenu");
    game.Step();
    EXPECT_EQ(game.Scene(), "Plain");
    EXPECT_EQ(SceneController::previousSceneName(), "CupLidSelect");
}

TEST_F(SceneFlow, UnknownStationIsAClearErrorAndNothingIsRecorded) {
    // The error comes from the call itself, not from a later frame, and the name is checked before
    // the previous scene is recorded.
    EXPECT_THROW(SceneController::currentSceneCtrl()->SwitchScene("NoSuchStation"), std::invalid_argument);
    EXPECT_EQ(SceneController::previousSceneName(), "");
}

TEST_F(SceneFlow, DrinkIsRebuiltFromTheDrinkMemoryBeforeTheControllersOwnWork) {
    SceneController::currentSceneCtrl()->SwitchScene("Plain");
    game.Step();
    EXPECT_EQ(SceneController::currentSceneCtrl()->kivoRoot(), nullptr);

    SceneController::currentSceneCtrl()->SwitchScene("CupLidSelect");
    game.Step();
    KivoRoot* drink = SceneController::currentSceneCtrl()->kivoRoot();
    ASSERT_NE(drink, nullptr);
    // The drink exists at creation but has no cup yet, as nothing was chosen before.
    EXPECT_FALSE(TestStation::sawCupAtCreation);
    drink->SetCup("Blue");  // no such texture: the neutral picture stands in
    drink->SetLogo("Star");
    // The setter writes to the drink memory at once, so nothing has to be saved before the scene
    // is left.
    EXPECT_EQ(KivoRoot::lastCupName, "Blue");

    SceneController::currentSceneCtrl()->SwitchScene("CupLidSelect");
    game.Step();
    // The earlier pointer belonged to the scene just left, so the drink is fetched anew before it
    // is used.
    drink = SceneController::currentSceneCtrl()->kivoRoot();
    EXPECT_TRUE(TestStation::sawCupAtCreation);
    EXPECT_TRUE(drink->hasCupBeenSet());
    EXPECT_EQ(drink->cupImage->Owner().Size(), (engine::Vec2{320, 587}));
    ASSERT_NE(drink->cupImage->GetTexture(), nullptr);
    // A logo takes its texture's own size.
    const auto& logo = drink->logoImage->GetTexture();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(drink->logoImage->Owner().Size(),
              (engine::Vec2{static_cast<float>(logo->Width()), static_cast<float>(logo->Height())}));

    // The same whatever the order of the scene's top-level elements.
    SceneController::currentSceneCtrl()->SwitchScene("ControllerFirst");
    game.Step();
    // Each Awake sets the flag again, so this is the answer of the ControllerFirst station and not
    // one left over from before.
    EXPECT_TRUE(TestStation::sawCupAtCreation);

    drink = SceneController::currentSceneCtrl()->kivoRoot();
    drink->SetCup("");
    EXPECT_FALSE(drink->hasCupBeenSet());
    SceneController::currentSceneCtrl()->SwitchScene("CupLidSelect");
    game.Step();
    // Taking the cup away is remembered like choosing one: the rebuilt drink must not bring back
    // the earlier cup.
    EXPECT_FALSE(SceneController::currentSceneCtrl()->kivoRoot()->hasCupBeenSet());
}

TEST_F(SceneFlow, BackKeyStandsAsideWhilePopupIsShownAndDoesNothingInMainMenu) {
    game.Back();
    game.Step();
    EXPECT_EQ(game.Scene(), "MainMenu");

    SceneController::currentSceneCtrl()->SwitchScene("Plain");
    game.Step();
    game.Back();
    EXPECT_EQ(TestStation::backActions, 0) << "so soon, the press was meant for the scene before";
    game.Settle();
    game.Back();
    EXPECT_EQ(TestStation::backActions, 1);

    // The popup is created under the scene's canvas, which is also where the test later looks to
    // see that it is gone.
    engine::Element* canvas = &SceneController::currentSceneCtrl()->mainCanvas->Owner();
    game.Eng().Instantiate("Prefabs/InfoPopup", canvas);
    game.Back();  // during the show animation: the popup closes after it, the scene stays
    EXPECT_EQ(TestStation::backActions, 1);
    EXPECT_TRUE(PopupController::popupShown);
    // Long enough for the rest of the show animation and the closing that the early press asked
    // for.
    game.StepSeconds(0.9f);
    EXPECT_FALSE(PopupController::popupShown);
    EXPECT_EQ(canvas->Find("InfoPopup"), nullptr);
    game.Back();
    EXPECT_EQ(TestStation::backActions, 2);
}

TEST(SceneFlowIOS, NoBackActionWithoutABackKey) {
    // The profile has to be in the options before the game is built, so this test makes its own
    // harness. The fixture's SetUp doesn't run here, which is why the counter is reset by hand.
    GameHarness::Options iPhone;
    iPhone.profile = "notch";
    GameHarness game(iPhone);
    game.Eng().Scenes().Register("Plain", [] { return BuildTestStation(false); });
    TestStation::backActions = 0;
    game.Load("Plain");
    game.Step();
    game.Back();
    EXPECT_EQ(TestStation::backActions, 0);
    EXPECT_EQ(game.Notifications().permissionRequests, 1);
}

// Only the scenes that work on the drink make one; the cleaning game takes the splashes' colours
// from the drink memory and the menu and the score board have no use for it.
TEST(SceneTable, TheScenesThatShowTheDrinkMakeOneAndTheOthersNone) {
    const std::pair<const char*, bool> scenes[] = {
        {"MainMenu", false}, {"CupLidSelect", true}, {"FlavorFill", true}, {"CleaningMinigame", false},
        {"Decorate", true},  {"Drink", true},        {"ChillingMinigame", true}, {"ChillingScores", false},
    };
    GameHarness game;
    // Puts one colour in the drink memory so that the cleaning game has something to take its
    // splashes from.
    KivoRoot::lastFillingJson = R"(["[1,0,0,1]"])";
    for (const auto& [scene, showsDrink] : scenes) {
        game.Load(scene);
        game.Step();
        EXPECT_EQ(SceneController::currentSceneCtrl()->kivoRoot() != nullptr, showsDrink) << scene;
        // Searches the whole world as well, which would catch a drink that was made but isn't held
        // by the controller.
        EXPECT_EQ(game.Eng().World().GetComponentsInChildren<KivoRoot>(true).empty(), !showsDrink) << scene;
    }
}

// The system's own back (a browser's back button) leaves the game only from the main menu with
// nothing open over it; everywhere else it is the game's back key.
TEST(SceneFlowLeaving, TheGameMayBeLeftByTheSystemsBackOnlyFromTheBareMainMenu) {
    GameHarness game;
    const auto& events = game.Eng().GetService<engine::AppEvents>();
    game.Load("MainMenu");
    game.Step();
    EXPECT_TRUE(events.MayLeave());
    game.Tap("Canvas/SafeArea/BottomBar/InfoButton");
    game.StepSeconds(0.7f);
    EXPECT_FALSE(events.MayLeave()) << "a popup is open";
    for (const std::string& scene : SceneNames()) {
        if (scene == "MainMenu") continue;
        game.Load(scene);
        game.Step();
        // The popup opened above was never closed, and its static flag can outlast the scene. Left
        // set, it would forbid leaving by itself and the check would say nothing about the scene.
        PopupController::popupShown = false;
        EXPECT_FALSE(events.MayLeave()) << scene;
    }
}
