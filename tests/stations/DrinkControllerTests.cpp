/*
 * Plays the Drink scene by pressing the straw, tapping buttons and stepping time, then checks
 * sipping, sounds, the stored count of drinks, the pictures taken and what remains in the static
 * KivoRoot fields. DrinkStation::Enter is static, so tests that build their own harness can use it
 * too; several games in a row on one data folder stand for separate runs whose preferences carry
 * over. Picture tests replace an engine service, either the picture taker or the folder, and must
 * do so before they tap the camera. Most sipping tests press, step time and release, since
 * progress depends on how long the straw is held.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <set>

#include "GameHarness.h"
#include "TempDir.h"
#include "platform/data/Preferences.h"
#include "platform/render/DrawList.h"
#include "platform/render/HeadlessSubtreePicture.h"
#include "platform/services/PicturesFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextureImage.h"
#include "stations/DrinkController.h"
#include "support/AudioManager.h"

using namespace kivo;

namespace {
const std::string straw = "Canvas/KivoParent/KivoRoot/Straw";
const std::string top = "Canvas/SafeArea/TopBar/";
const std::string bottom = "Canvas/SafeArea/BottomBar/";

std::vector<std::unique_ptr<engine::Element>> EmptyScene() { return {}; }

size_t Plays(GameHarness& game, const std::string& prefix) {
    size_t n = 0;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "Drink" also counts clips whose names go on after that word.
    for (auto& play : game.Audio().Log()) n += play.clipName.rfind("Audio/" + prefix, 0) == 0;
    return n;
}

// Gives every field that a restart must clear a value unlike its empty one, so that a field left
// alone cannot pass for a cleared one.
void SetWholeDrink() {
    KivoRoot::lastCupName = "CupTest";
    KivoRoot::lastLidName = "LidTest";
    KivoRoot::lastStrawName = "StrawTest";
    KivoRoot::lastLogoName = "LogoTest";
    KivoRoot::lastFillingJson = "[[1,0,0,1]]";
    KivoRoot::lastDecalNameJson = "[\"DecalStar\"]";
    KivoRoot::lastDecalPosJson = "[[0,0,0]]";
    KivoRoot::lastDecalRotJson = "[[0,0,0]]";
    KivoRoot::lastDecalScaleJson = "[[1,1,1]]";
    // Size and content do not matter here; the tests only ask whether the pointers are null.
    KivoRoot::lastPaintCupTex = std::make_shared<engine::Texture>(4, 4);
    KivoRoot::lastPaintLidTex = std::make_shared<engine::Texture>(4, 4);
}

struct DrinkStation : ::testing::Test {
    GameHarness game;
    void SetUp() override { Enter(game); }
    // Takes the harness as an argument so that plain tests can call it, more than once if they
    // like; the Contains check keeps a neighbour scene from being registered twice.
    static void Enter(GameHarness& g) {
        for (const char* name : {"Decorate", "ChillingMinigame"})
            if (!g.Eng().Scenes().Contains(name)) g.Eng().Scenes().Register(name, EmptyScene);
        // Written before every load, so that the station opens with a straw to press whatever an
        // earlier test or entry left in the static field.
        KivoRoot::lastStrawName = "StrawTest";
        g.Load("Drink");
        g.Step();
        g.Settle();
    }
    DrinkController& Ctrl() { return *game.Find("Drink")->GetComponent<DrinkController>(); }
    KivoRoot& Kivo() { return *Ctrl().kivoRoot(); }
};
}  // namespace

// Two games of four entries each share one folder. Entry 3 falls in the first and entry 6 is the
// second entry of the next one, so the second prompt comes on time only if the count was stored
// and read back.
TEST(DrinkStationRuns, RatingPromptOnEveryThirdEntryCountedAcrossRuns) {
    TempDir device;
    std::vector<int> prompted;
    int entry = 0;
    for (int run = 0; run < 2; ++run) {
        GameHarness::Options options;
        options.dataFolder = device.Str();
        GameHarness game(options);
        for (int i = 0; i < 4; ++i) {
            // The dialogs shown so far are counted before the entry; a larger number afterwards
            // means that this entry brought the prompt.
            const size_t before = game.Dialogs().shown.size();
            DrinkStation::Enter(game);
            ++entry;
            if (game.Dialogs().shown.size() > before) prompted.push_back(entry);
        }
        EXPECT_EQ(game.Eng().Prefs().GetInt(DrinkController::kCompletedDrinkCount), entry);
    }
    EXPECT_EQ(prompted, (std::vector<int>{3, 6}));
}

// A count at the top of the int range stays there, as a JSON integer, and the rating rule holds.
TEST(DrinkStationRuns, TheDrinkCountStopsAtTheLargestIntInsteadOfOverflowing) {
    TempDir device;
    {
        engine::Preferences prefs(device.Str());
        // Two entries follow: the first raises the count from 2147483646 to 2147483647, and the
        // second must leave it there, where adding one more would overflow an int.
        prefs.SetInt(DrinkController::kCompletedDrinkCount, std::numeric_limits<int>::max() - 1);
        ASSERT_TRUE(prefs.Save());
    }
    GameHarness::Options options;
    options.dataFolder = device.Str();
    GameHarness game(options);
    for (int i = 0; i < 2; ++i) DrinkStation::Enter(game);
    EXPECT_EQ(game.Eng().Prefs().GetInt(DrinkController::kCompletedDrinkCount), std::numeric_limits<int>::max());
    EXPECT_TRUE(game.Dialogs().shown.empty()) << "2147483646 and 2147483647 are no multiples of three";
    // A second Preferences object reads the folder anew while the game still runs, so this checks
    // what the station has saved and not what the game holds in memory.
    EXPECT_EQ(engine::Preferences(device.Str()).GetInt(DrinkController::kCompletedDrinkCount),
              std::numeric_limits<int>::max());
}

// A count another program wrote as text, a float or past the largest int goes on from the count
// it means, not from 1.
TEST(DrinkStationRuns, AStoredCountOfAnotherShapeGoesOnFromWhatItMeans) {
    // The entry adds one to the value read: the text "41" gives 42 and 5.0 gives 6. 2147483648
    // does not fit an int, so the result is the largest int.
    const std::pair<const char*, int> cases[] = {
        {"\"41\"", 42}, {"5.0", 6}, {"2147483648", std::numeric_limits<int>::max()}};
    for (const auto& [stored, next] : cases) {
        SCOPED_TRACE(stored);
        TempDir device;
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before the harness opens the folder.
        std::ofstream(device.path / "preferences.json") << "{\"CompletedDrinkCount\":" << stored << "}";
        GameHarness::Options options;
        options.dataFolder = device.Str();
        GameHarness game(options);
        DrinkStation::Enter(game);
        EXPECT_EQ(engine::Preferences(device.Str()).GetInt(DrinkController::kCompletedDrinkCount), next);
    }
}

TEST(DrinkStationRuns, NeverAskAgainEndsTheRatingPromptForGood) {
    const struct {
        int answer;
        std::vector<int> prompted;
    } cases[] = {{engine::Dialogs::Decline, {3}}, {engine::Dialogs::Remind, {3, 6}}, {-1, {3, 6}}};
    // Each answer gets two games of three entries on one folder, so entries 3 and 6 are the last
    // of each game. After Decline the second game must stay silent, which needs the answer to be
    // stored; Remind and -1 both let entry 6 ask again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        TempDir device;
        std::vector<int> prompted;
        int entry = 0;
        for (int run = 0; run < 2; ++run) {
            GameHarness::Options options;
            options.dataFolder = device.Str();
            GameHarness game(options);
            // The answer is set before the first entry, so that it is ready when the third one
            // brings up the prompt.
            game.Dialogs().PressButton(c.answer);
            for (int i = 0; i < 3; ++i) {
                const size_t before = game.Dialogs().shown.size();
                DrinkStation::Enter(game);
                ++entry;
                if (game.Dialogs().shown.size() > before) prompted.push_back(entry);
            }
        }
        EXPECT_EQ(prompted, c.prompted);
    }
}

TEST_F(DrinkStation, EntryCheersAndTurnsTheStrawOn) {
    // Enter does not clear the sound log in this fixture, so the cheer of the entry itself is
    // still there to count.
    EXPECT_EQ(Plays(game, "CheeringChildren"), 1u);
    EXPECT_TRUE(Kivo().strawImage->ReceivesTouches());
    EXPECT_FALSE(Kivo().isDrinking);
}

TEST_F(DrinkStation, TheInstructionLeavesAtTheFirstSipAndNeverReturns) {
    engine::Element& card = Ctrl().instructionImage->Owner();
    const float x = card.LocalPosition().x;
    game.StepSeconds(1);
    EXPECT_EQ(card.LocalPosition().x, x) << "it waits for the first press";
    game.Input().Press(straw);
    game.StepSeconds(0.5f);
    game.Input().Release();
    // The card leaves to the right by one screen width: from x = 0 on a screen 1080 wide it ends
    // at 1080. If it left again after the refill, the last check would find it a further width
    // away.
    const float gone = x + static_cast<float>(game.Device().ScreenWidth());
    EXPECT_NEAR(card.LocalPosition().x, gone, 0.01f);
    game.Tap(top + "RefillButton");
    game.Input().Press(straw);
    game.StepSeconds(0.5f);
    game.Input().Release();
    EXPECT_NEAR(card.LocalPosition().x, gone, 0.01f);
}

TEST_F(DrinkStation, OneSlurpPerFillingAndGulpsOnlyWhileDrinking) {
    game.Input().Press(straw);
    // The filling runs out between 3.3 and 3.5 seconds of holding. The two waits stand on either
    // side of that moment: before it there are gulps and no slurp, after it exactly one slurp.
    game.StepSeconds(3.3f);
    EXPECT_EQ(Plays(game, "Slurp"), 0u);
    EXPECT_GT(Plays(game, "Drink"), 0u) << "gulps at random while drinking";
    game.StepSeconds(0.2f);
    EXPECT_TRUE(Kivo().hasBeenDrunk());
    EXPECT_EQ(Plays(game, "Slurp"), 1u);
    // Taken once the filling is gone; three more seconds of holding must leave the number as it
    // is.
    const size_t gulps = Plays(game, "Drink");
    game.StepSeconds(3);
    EXPECT_EQ(Plays(game, "Slurp"), 1u) << "holding on: no second slurp";
    EXPECT_EQ(Plays(game, "Drink"), gulps) << "and no more gulps";

    game.Tap(top + "RefillButton");
    EXPECT_FALSE(Kivo().hasBeenDrunk());
    EXPECT_EQ(Kivo().currentDrinkOffset, 0);
    game.Input().Press(straw);
    game.StepSeconds(3.5f);
    EXPECT_EQ(Plays(game, "Slurp"), 2u) << "a refill earns one more slurp";
}

TEST_F(DrinkStation, ReleasingTheStrawStopsTheGulpsAtOnce) {
    game.Input().Press(straw);
    game.StepSeconds(1);
    game.Input().Release();
    const size_t gulps = Plays(game, "Drink");
    const float offset = Kivo().currentDrinkOffset;
    // Gulps come at random moments, so the wait is long enough to let one that was still due be
    // heard. The offset must stay exactly the same as well.
    game.StepSeconds(5);
    EXPECT_EQ(Plays(game, "Drink"), gulps);
    EXPECT_EQ(Kivo().currentDrinkOffset, offset);
}

TEST_F(DrinkStation, RestartEmptiesTheWholeDrinkMemoryAndGoesHome) {
    SetWholeDrink();
    game.Tap(bottom + "RestartButton");
    game.Step();
    EXPECT_EQ(game.Scene(), "MainMenu");
    // Walks over pointers to the static fields, so that one check serves them all. Names are
    // cleared to empty text, while the lists become "[]", which still parses as a JSON array.
    for (const std::string* name : {&KivoRoot::lastCupName, &KivoRoot::lastLidName, &KivoRoot::lastStrawName,
                                    &KivoRoot::lastLogoName})
        EXPECT_EQ(*name, "");
    for (const std::string* json : {&KivoRoot::lastFillingJson, &KivoRoot::lastDecalNameJson,
                                    &KivoRoot::lastDecalPosJson, &KivoRoot::lastDecalRotJson,
                                    &KivoRoot::lastDecalScaleJson})
        EXPECT_EQ(*json, "[]");
    EXPECT_EQ(KivoRoot::lastPaintCupTex, nullptr);
    EXPECT_EQ(KivoRoot::lastPaintLidTex, nullptr);
}

// Tries three ways out: the back key, Previous and the chilling button. Each leaves the scene, so
// the station is entered again before the next one.
TEST_F(DrinkStation, PreviousAndTheBackKeyLeaveForDecorateWithTheDrinkUnchanged) {
    SetWholeDrink();
    const std::string filling = KivoRoot::lastFillingJson;
    game.Back();
    game.Step();
    EXPECT_EQ(game.Scene(), "Decorate");
    EXPECT_EQ(KivoRoot::lastCupName, "CupTest");
    EXPECT_EQ(KivoRoot::lastFillingJson, filling);
    EXPECT_NE(KivoRoot::lastPaintCupTex, nullptr);

    Enter(game);
    game.Tap(top + "PreviousButton");
    game.Step();
    EXPECT_EQ(game.Scene(), "Decorate");
    Enter(game);
    game.Tap(bottom + "ChillingButton");
    game.Step();
    EXPECT_EQ(game.Scene(), "ChillingMinigame");
    EXPECT_EQ(KivoRoot::lastCupName, "CupTest");
}

TEST(DrinkStationBackKey, DoesNothingWithoutABackKeyOrUnderAPopup) {
    {
        GameHarness::Options ios;
        // The harness with this profile gives the station no back key to act on, so the scene
        // stays although no popup is shown.
        ios.profile = "notch";
        GameHarness game(ios);
        DrinkStation::Enter(game);
        game.Back();
        game.Step();
        EXPECT_EQ(game.Scene(), "Drink");
    }
    GameHarness android;
    DrinkStation::Enter(android);
    PopupController::popupShown = true;
    android.Back();
    android.Step();
    // Reset before the expectation, because the flag is static and would otherwise still be set
    // for the tests that run after this one.
    PopupController::popupShown = false;
    EXPECT_EQ(android.Scene(), "Drink");
}

namespace {
// Records what the drink looks like at the moment its picture is taken.
class PictureWitness : public engine::SubtreePicture {
public:
    // Saves no file and returns true, so the station goes on as if the picture had been kept. The
    // measurements are taken inside the call, at the moment the station asks for the picture.
    bool SavePng(const engine::Element& root, const Request& request, const std::string&) override {
        const engine::Element* filling = root.Find("FillingMask/FillingRoot");
        // If the filling cannot be found, the value is one no real position has, so the comparison
        // in the test fails instead of a null pointer being read.
        fillingAt = filling ? filling->LocalPosition().y : 1e9f;
        engine::DrawList list;
        framed = CollectFitted(root, request, list);
        return true;
    }
    float fillingAt = 0;
    engine::Rect framed;
};
}  // namespace

// The picture is of the drink as it shows when the camera is tapped, the cup in its middle, and
// the card that flies into the camera shows the same.
TEST_F(DrinkStation, ThePictureShowsTheDrinkAsDrunkWithTheCupInTheMiddle) {
    std::string full = "[";
    // A comma goes before each entry but the first, which gives a valid JSON array of 20 equal
    // layers, each a string of its own.
    for (int i = 0; i < 20; ++i) full += std::string(i ? "," : "") + "\"[0.9,0.2,0.4,1]\"";
    KivoRoot::lastFillingJson = full + "]";
    KivoRoot::lastDecalNameJson = R"(["DecalStar"])";
    KivoRoot::lastDecalPosJson = R"(["[-100,0,0]"])";
    KivoRoot::lastDecalRotJson = R"(["[0,0,0]"])";
    KivoRoot::lastDecalScaleJson = R"(["[1.5,1.5,1]"])";
    // SetUp has already entered the station, so it is loaded again to build the drink from the
    // fields just written.
    Enter(game);
    auto witness = std::make_shared<PictureWitness>();
    // Must come before the tap on the camera, so that the station's request goes to the witness.
    game.Eng().SetService<engine::SubtreePicture>(witness);
    game.Input().Press(straw);
    game.StepSeconds(1.5f);
    game.Input().Release();
    const float drunk = Kivo().fillingRootTrans->LocalPosition().y;
    // Makes sure that the level has sunk far enough; otherwise a picture of the full drink could
    // pass the comparison below.
    ASSERT_LT(drunk, -100);
    game.Tap(bottom + "CameraButton");
    EXPECT_EQ(witness->fillingAt, drunk);
    const float cupX = Kivo().cupImage->Owner().TransformPoint({0, 0}).x;
    // The middle of the frame is its left edge plus half its width: a frame at 100 that is 400
    // wide has its middle at 300, which must be the cup's x to within half a unit.
    EXPECT_NEAR(witness->framed.x + witness->framed.width / 2, cupX, 0.5f);
    engine::DrawList list;
    // From here on this rectangle hides the path of the same name, so the straw has to be pressed
    // earlier in the test.
    const engine::Rect straw = engine::SubtreePicture::CollectFitted(Kivo().strawImage->Owner(), {}, list);
    EXPECT_GE(witness->framed.x + witness->framed.width, straw.x + straw.width - 0.5f) << "the straw is in the picture";
    KivoRoot* copy = game.Find("Canvas/Thumbnail")->GetComponentInChildren<KivoRoot>();
    ASSERT_NE(copy, nullptr);
    // The copy on the card has a KivoRoot of its own, which must take over how far the drink was
    // drunk instead of starting full.
    EXPECT_EQ(copy->currentDrinkOffset, Kivo().currentDrinkOffset);
    EXPECT_NEAR(copy->fillingRootTrans->LocalPosition().y, drunk, 2) << "its slush pictures are its own";
}

TEST_F(DrinkStation, TheCameraKeepsAPictureOfTheDrinkWithAShutterAndAFlash) {
    auto& pictures = game.Eng().GetService<engine::HeadlessSubtreePicture>();
    game.Input().Press(straw);
    game.StepSeconds(1);
    game.Input().Release();
    const engine::Vec3 drunk = Kivo().fillingRootTrans->LocalPosition();
    game.Tap(bottom + "CameraButton");
    game.Tap(bottom + "CameraButton");

    ASSERT_EQ(pictures.saved.size(), 2u);
    // The reference is taken after both taps; another picture saved later could move the vector's
    // elements and leave it dangling.
    const auto& first = pictures.saved[0];
    EXPECT_TRUE(first.ok);
    EXPECT_GT(first.drawItems, 0u);
    EXPECT_EQ(first.request.width, DrinkController::pictureWidth);
    EXPECT_EQ(first.request.height, DrinkController::pictureHeight);
    const std::filesystem::path path(first.path);
    EXPECT_EQ(path.parent_path(), std::filesystem::path(game.Eng().Config().dataFolder));
    EXPECT_TRUE(std::regex_match(path.filename().string(), std::regex(R"(KIVO-\d{4}-\d{2}-\d{2}-\d{6}\.png)")));
    // The name follows from the harness's wall clock. Only the first picture is compared with it,
    // as the second is taken at the same clock time and needs another name.
    EXPECT_EQ(path.filename().string(), DrinkController::PictureFileName(*game.wallClock));
    EXPECT_EQ(Ctrl().lastPicturePath, pictures.saved[1].path);
    EXPECT_EQ(Kivo().fillingRootTrans->LocalPosition(), drunk) << "the drink is as drunk as before";
    EXPECT_EQ(Plays(game, "Shutter"), 2u);

    engine::Graphic* flash = Ctrl().flashImage;
    EXPECT_TRUE(flash->Enabled());
    EXPECT_GT(flash->GetColor().a, 0.5f);
    // A small copy of the drink on a card shows what was kept, then flies into the camera.
    engine::Element* card = game.Find("Canvas/Thumbnail");
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->GetComponentInChildren<KivoRoot>(), nullptr);
    game.StepSeconds(DrinkController::flashDuration + 0.1f);
    // Passes if the flash is switched off or if it is still enabled but fully transparent; either
    // way nothing of it shows.
    EXPECT_FALSE(flash->Enabled() && flash->GetColor().a > 0);
    // This wait comes on top of the flash time already stepped, so the card has had more than its
    // showing and flying time before it is looked for.
    game.StepSeconds(DrinkController::thumbnailShowSeconds + DrinkController::thumbnailFlySeconds);
    EXPECT_EQ(game.Find("Canvas/Thumbnail"), nullptr);
    EXPECT_EQ(Kivo().isDrinking, false) << "the copy is not the drink";
}

// A clock that stands still (or was set back) names every picture alike: each still gets a name
// of its own, and a file already there, the player's or the game's, is never replaced.
TEST_F(DrinkStation, PicturesNeverReplaceAFileWhateverTheClockSays) {
    auto& pictures = game.Eng().GetService<engine::HeadlessSubtreePicture>();
    TempDir folder;
    game.Eng().SetService<engine::PicturesFolder>(
        std::make_shared<engine::PicturesFolder>(engine::PicturesFolder::Fixed(folder.Str())));
    const std::string first = DrinkController::PictureFileName(*game.wallClock);
    // Occupies the very name that the first picture would get, with text that is read back at the
    // end to show that the file was left alone.
    std::ofstream(folder.path / first) << "a parent's picture";
    constexpr int taken = 120;
    for (int i = 0; i < taken; ++i) game.Tap(bottom + "CameraButton");
    ASSERT_EQ(pictures.saved.size(), static_cast<size_t>(taken));
    // A set keeps equal paths once, so 120 entries for 120 pictures mean that no two share a path.
    std::set<std::string> paths;
    for (const auto& saved : pictures.saved) {
        EXPECT_TRUE(saved.ok) << saved.path;
        paths.insert(saved.path);
    }
    EXPECT_EQ(paths.size(), static_cast<size_t>(taken));
    // The default iterator marks the end, so the distance is the number of files: 120 pictures and
    // the one put there beforehand make 121.
    EXPECT_EQ(static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder.path), {})),
              static_cast<size_t>(taken + 1));
    std::ifstream in(folder.path / first);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "a parent's picture");
    // The plain name is taken, so the pictures get numbers from 2 upwards: the first ends in "-2"
    // and the 120th in "-121".
    EXPECT_EQ(std::filesystem::path(pictures.saved.back().path).filename().string(),
              std::filesystem::path(first).stem().string() + "-" + std::to_string(taken + 1) + ".png");
}

TEST_F(DrinkStation, AFolderThatCannotBeWrittenCostsOnlyThePicture) {
    auto& pictures = game.Eng().GetService<engine::HeadlessSubtreePicture>();
    game.Eng().SetService<engine::PicturesFolder>(
        std::make_shared<engine::PicturesFolder>(engine::PicturesFolder::Fixed("/nonexistent/kivo-pictures")));
    game.Tap(bottom + "CameraButton");
    // The attempt is recorded even though it fails, which shows that the station did ask for the
    // picture and asked only once.
    ASSERT_EQ(pictures.saved.size(), 1u);
    EXPECT_FALSE(pictures.saved[0].ok);
    EXPECT_EQ(Ctrl().lastPicturePath, "");
    // The shutter sounds whether or not the picture could be kept, unlike the flash and the card
    // below.
    EXPECT_EQ(Plays(game, "Shutter"), 1u);
    // Nothing shows a picture that was not kept.
    EXPECT_FALSE(Ctrl().flashImage->Enabled());
    EXPECT_EQ(game.Find("Canvas/Thumbnail"), nullptr);
    // A press after the failure shows that the straw still reacts and that drinking starts as
    // usual.
    game.Input().Press(straw);
    game.StepSeconds(0.5f);
    EXPECT_TRUE(Kivo().isDrinking) << "the station goes on as before";
}
