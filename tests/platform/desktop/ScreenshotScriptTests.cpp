/*
 * Checks the small script language that drives screenshots, first as parsed commands and error
 * messages, then by running it. For the runs, an input driver turns commands into queued events,
 * and a step callback applies them to the listeners, standing in for the engine's frame loop.
 * Syntax errors appear while parsing, a missing element when its command runs, and both carry the
 * script's line number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "platform/desktop/ScreenshotScript.h"
#include "platform/services/HeadlessKeyboard.h"

using namespace engine;
using Kind = ScreenshotScript::Kind;

namespace {

TEST(ScreenshotScriptTest, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
    // Mixes in indentation, trailing spaces, a Windows line ending and comments after a command,
    // none of which may end up in the parsed text.
    const ScreenshotScript s = ScreenshotScript::Parse(
        "# warm up\n"
        "wait 1.5\n"
        "\n"
        "  tap MainMenu/Canvas/Play Button  \n"
        "press A/B\r\n"
        "release\n"
        "drag Decorate/Canvas/Sticker One 100 -20.5\n"
        "back # closes the popup\n"
        "shot after drag\t# the sticker moved\n");
    const auto& c = s.Commands();
    // Nine lines, of which the comment and the blank one produce no command. The test stops on a
    // wrong count, since the elements are indexed below.
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(c[0].seconds, 1.5f);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, Kind::Tap);
    EXPECT_EQ(c[1].text, "MainMenu/Canvas/Play Button");
    EXPECT_EQ(c[2].kind, Kind::Press);
    EXPECT_EQ(c[2].text, "A/B");
    EXPECT_EQ(c[3].kind, Kind::Release);
    EXPECT_EQ(c[4].kind, Kind::Drag);
    // The path may contain spaces: the last two words of a drag are the offsets and everything
    // before them is the path.
    EXPECT_EQ(c[4].text, "Decorate/Canvas/Sticker One");
    EXPECT_EQ(c[4].point, Vec2(100, -20.5f));
    EXPECT_EQ(c[5].kind, Kind::Back);
    EXPECT_EQ(c[6].kind, Kind::Shot);
    EXPECT_EQ(c[6].text, "after drag");
    EXPECT_TRUE(s.HasShot());
}

TEST(ScreenshotScriptTest, BadLinesNameTheirLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jump A", "s.txt:1: unknown command 'jump'"},
        {"wait", "s.txt:1: wait wants"},
        {"wait -1", "wait wants"},
        {"wait soon", "wait wants"},
        {"\n\ntap", "s.txt:3: tap wants an element path"},
        {"release now", "release takes nothing"},
        {"drag A 10", "drag wants"},
        {"drag 10 20", "drag wants"},
        {"drag A x 20", "drag wants"},
        {"shot ../up", "shot wants a plain file name"},
        {"shot", "shot wants"},
        {"move 10", "move wants"},
        {"move 10 up", "move wants"},
        {"move 1 2 3", "move wants"},
        {"type", "type wants"},
        {"wait # soon", "wait wants"},
    };
    for (auto& [text, mentions] : cases) {
        try {
            ScreenshotScript::Parse(text, "s.txt");
            ADD_FAILURE() << "no error for " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(mentions), std::string::npos) << e.what();
        }
    }
}

TEST(ScreenshotScriptTest, RunsActionsThroughTheDriverFrameByFrame) {
    EngineFixture fixture;
    auto input = std::make_shared<Input>();
    // Puts this test's own input object into the engine, so the listener and the step callback
    // below work on the same queue as the driver.
    fixture.Eng().SetService(input);
    Element* target = fixture.Eng().World().CreateChild("Target");
    target->SetSize({20, 20});
    target->SetLocalPosition({100, 50, 0});

    std::vector<std::string> log;
    input->AddListener([&](const InputEvent& e) {
        if (auto* d = std::get_if<PointerDown>(&e)) log.push_back("down " + std::to_string(int(d->position.x)) + "," +
                                                                   std::to_string(int(d->position.y)));
        if (std::holds_alternative<PointerUp>(e)) log.push_back("up");
        if (auto* k = std::get_if<KeyDown>(&e); k && k->key == Key::Back) log.push_back("back");
    });
    int frames = 0;
    // Each call is one frame. Without ApplyQueued the driver's events would stay queued and the
    // listener would hear nothing.
    InputDriver driver(fixture.Eng(), [&](float) {
        ++frames;
        input->ApplyQueued();
    });
    const ScreenshotScript s = ScreenshotScript::Parse("press Target\nwait 0.5\nrelease\nback\nshot end\n");
    s.Run(driver, 1.0f / 60, [&](const std::string& name) { log.push_back("shot " + name + " after " + std::to_string(frames)); });
    // The press lands at the target's position, 100,50. The wait of 0.5 s at 1/60 s per frame
    // takes 30 of the 33 frames; the rest of the script uses the other three.
    EXPECT_EQ(log, (std::vector<std::string>{"down 100,50", "up", "back", "shot end after 33"}));

    try {
        ScreenshotScript::Parse("wait 0\ntap Nowhere\n", "s.txt").Run(driver, 1.0f / 60, [](const std::string&) {});
        ADD_FAILURE() << "a missing element should stop the script";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("s.txt:2:"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos) << e.what();
    }
}

TEST(ScreenshotScriptTest, MoveShiftsTheHeldFingerAndTypeFillsTheOpenKeyboard) {
    EngineFixture fixture;
    auto input = std::make_shared<Input>();
    fixture.Eng().SetService(input);
    auto keyboard = std::make_shared<HeadlessKeyboard>();
    // Registered under the interface type, which is how code that knows nothing of the headless
    // class finds it.
    fixture.Eng().SetService<OnScreenKeyboard>(keyboard);
    Element* target = fixture.Eng().World().CreateChild("Target");
    target->SetSize({20, 20});
    target->SetLocalPosition({100, 50, 0});
    InputDriver driver(fixture.Eng(), [&](float) { input->ApplyQueued(); });
    // The script only types, so the keyboard has to be open before it runs.
    keyboard->Open("");
    ScreenshotScript::Parse("press Target\nmove 0 -60\ntype Mint \xC3\xA9t\xC3\xA9\n").Run(driver, 1.0f / 60,
                                                                                     [](const std::string&) {});
    // Moves are relative to the held position: 50 - 60 = -10. The result is not clamped at zero.
    EXPECT_EQ(driver.PointerPosition(), Vec2(100, -10));
    // The script has no release, so the finger stays down after it ends.
    EXPECT_TRUE(driver.IsPressed());
    EXPECT_EQ(keyboard->Text(), "Mint \xC3\xA9t\xC3\xA9");
}

}  // namespace
