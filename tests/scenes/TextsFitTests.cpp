// Every text a person reads fits its place, in every shipped language, on the phone and the
// tablet: the pictures of tools/shots/texts.sh are played here and, at each of them, every label
// on screen is measured against its box. The grown-ups' question, off in the game as built, is
// opened on top.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameHarness.h"
#include "UseLanguage.h"
#include "platform/desktop/ScreenshotScript.h"
#include "platform/services/GameDialogs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "support/MessageDialogController.h"

namespace {

std::string PathOf(const engine::Element& e) {
    std::string path = e.Name();
    for (const engine::Element* p = e.Parent(); p && p->Parent(); p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// What does not fit: a text wider or taller than its box as rendered (after wrapping and
// shrinking), or one cut short with an ellipsis.
std::vector<std::string> Overflows(GameHarness& game) {
    engine::Canvas::FitAll(game.Eng().World(), game.Device().ScreenWidth(), game.Device().ScreenHeight());
    std::vector<std::string> found;
    for (engine::Text* text : game.Eng().World().GetComponentsInChildren<engine::Text>()) {
        if (text->GetText().empty()) continue;
        const engine::FontPtr font = engine::Font::Load(text->FontPath());
        if (!font) continue;
        const engine::Vec2 box = text->Owner().Size();
        const engine::Vec2 size = font->Measure(text->ShownText(), text->RenderedFontSize(),
                                                static_cast<int>(std::floor(box.x + 0.5f)), text->Wrap());
        if (size.x > box.x + 0.5f || size.y > box.y + 0.5f || text->ShownText() != text->GetText()) {
            std::ostringstream line;
            line << PathOf(text->Owner()) << " \"" << text->GetText() << "\" at " << text->RenderedFontSize() << ": "
                 << size.x << "x" << size.y << " in " << box.x << "x" << box.y;
            found.push_back(line.str());
        }
    }
    return found;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Walk {
    const char* script;
    const char* scene;
    const char* preferences;
};

const Walk walks[] = {
    {"texts-menu", "MainMenu", nullptr},
    {"texts-drink", "Drink", R"({"CompletedDrinkCount": 2})"},
    {"texts-scores", "ChillingScores",
     R"({"ChillingScores": "[123,99,87,76,65,54,43,32,21,1]",)"
     R"( "ChillingNames": "[\"Alexandria\",\"Mia\",\"Noah\",\"Zoë\",\"Łucja\",\"Çağrı\",\"Ana\",\"Ben\",\"Lea\",\"\"]"})"},
};

}  // namespace

TEST(TextsFit, EveryTextFitsItsBoxInEveryLanguageOnPhoneAndTablet) {
    std::vector<std::string> languages = ShippedLanguages();
    languages.insert(languages.begin(), "en");
    for (const std::string& language : languages) {
        UseLanguage use(language);
        for (const char* profile : {"phone", "tablet"}) {
            for (const Walk& walk : walks) {
                TempDir data;
                if (walk.preferences) std::ofstream(data.path / "preferences.json") << walk.preferences;
                GameHarness game({.profile = profile, .dataFolder = data.Str()});
                // The dialogs as the program shows them, drawn in the scene.
                auto dialogs = std::make_shared<engine::GameDialogs>();
                dialogs->SetPresenter(kivo::MessageDialogController::Present);
                game.Eng().SetService<engine::Dialogs>(dialogs);
                game.Load(walk.scene);
                const std::string where = language + " " + profile + " " + walk.script;
                const std::string file = std::string(KIVO_SOURCE_TREE) + "/tools/shots/" + walk.script + ".txt";
                int shots = 0;
                engine::ScreenshotScript::Parse(ReadFile(file), file).Run(game.Input(), 1.0f / 60, [&](const std::string& shot) {
                    ++shots;
                    for (const std::string& overflow : Overflows(game)) ADD_FAILURE() << where << " " << shot << ": " << overflow;
                });
                EXPECT_GT(shots, 0) << where;
                if (std::string(walk.scene) == "MainMenu") {
                    kivo::ParentalGateController::isEnabled = true;
                    kivo::ParentalGateController::Guard([] {});
                    game.StepSeconds(0.7f);
                    ASSERT_NE(game.Find("Canvas/ParentalGatePopup"), nullptr) << where;
                    for (const std::string& overflow : Overflows(game)) ADD_FAILURE() << where << " gate: " << overflow;
                }
            }
        }
    }
}
