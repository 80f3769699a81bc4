/*
 * Builds the score screen as two root elements: one carries the controller, the other the canvas
 * with everything drawn. The rows are laid out here with their place numbers, while name and score
 * start blank. The controller is handed pointers to those texts and to the table node, so it
 * reaches into the canvas tree without searching by name. The caller receives ownership of both
 * roots.
 */
#include "scenes/ChillingScoresScene.h"

#include "minigames/ChillingScoresController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

namespace kivo {

namespace {
constexpr int rows = 10;
constexpr float rowStep = 118;
constexpr float firstRowY = 530;
// Takes the zero-based row index, so places 1 to 3 get their own art and index 3, the fourth
// place, onwards shares the plain row.
const char* RowTexture(int i) {
    switch (i) {
        case 0: return "Textures/Scores/RowGold";
        case 1: return "Textures/Scores/RowSilver";
        case 2: return "Textures/Scores/RowBronze";
        default: return "Textures/Scores/Row";
    }
}
}  // namespace

std::vector<std::unique_ptr<engine::Element>> BuildChillingScoresScene() {
    std::vector<std::unique_ptr<engine::Element>> roots;
    auto scene = std::make_unique<engine::Element>("ChillingScores");
    auto* ctrl = scene->AddComponent<ChillingScoresController>();

    std::unique_ptr<engine::Element> canvasRoot = ui::MakeCanvasRoot("Canvas");
    engine::Element* canvas = canvasRoot.get();
    ctrl->mainCanvas = canvas->GetComponent<engine::Canvas>();
    ui::RunOnSideways(ui::MakeBackground(canvas, "Textures/Scores/Background"), "Textures/Scores/BackgroundSide");

    // The board stands under the rows, so that it stretches with them on taller screens.
    engine::Element* table = ui::Node(canvas, "TextRoot", {0, -95});
    ctrl->textRootTrans = table;
    ui::MakeImage(table, "Board", "Textures/Scores/Board", {0, -10}, {1300, 1360});
    for (int i = 0; i < rows; ++i) {
        // Rows go downwards: row 0 sits at 530 and row 9 at 530 - 9 * 118 = -532. Being 100 high,
        // they leave gaps of 18 and stay within the board, which spans 670 to -690.
        const float y = firstRowY - i * rowStep;
        engine::Image* row = ui::MakeImage(table, "Row" + std::to_string(i), RowTexture(i), {0, y}, {1160, 100});
        // The place number fits inside the badge's light disc, "10" too.
        engine::Text* rank = ui::MakeText(&row->Owner(), "Rank", std::to_string(i + 1), 50, {-500, 2}, {50, 56},
                                          palette::outline);
        rank->SetBestFit(true, 24);
        // Spans x from -410 to 180; the score begins at 185, so widening either box makes them
        // overlap.
        engine::Text* name = ui::MakeText(&row->Owner(), "Name", "", 58, {-115, 0}, {590, 90}, palette::outline);
        name->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
        name->SetBestFit(true, 30);
        // The score ends where the row's round end begins.
        engine::Text* score = ui::MakeText(&row->Owner(), "Score", "", 58, {350, 0}, {330, 90}, palette::outline);
        score->SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
        score->SetBestFit(true, 30);
        // The three lists grow together, so one index means the same row in each.
        ctrl->rankTextList.push_back(rank);
        ctrl->nameTextList.push_back(name);
        ctrl->scoreTextList.push_back(score);
    }

    ui::SafeBars bars = ui::MakeSafeBars(canvas, 300, 200);
    ui::MakeImage(bars.top, "Trophy", "Textures/Scores/Trophy", {0, -160}, {300, 300});
    ui::MakeSettlingButton(bars.top, "PreviousButton", "Textures/UI/ButtonPrevious", {-580, -140}, {220, 220},
                   [ctrl] { ctrl->PreviousClick(); });

    // Moving the pointers leaves the elements in place, so the controller captured by the button
    // stays valid.
    roots.push_back(std::move(scene));
    roots.push_back(std::move(canvasRoot));
    return roots;
}

}  // namespace kivo
