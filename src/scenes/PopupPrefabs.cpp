/*
 * Builds four popups as element trees in code: game information, more games, a parental gate and a
 * message dialog. Each builder makes a root element, lets PopupFrame set up the frame and hand
 * back the controller, then hangs pictures, texts and buttons under that controller's rootTrans.
 * Input runs the other way, through small lambdas that hold the controller's raw pointer and call
 * it. Texts and buttons that change later are stored in the controller's fields, so those must be
 * filled before the dialog or gate is used. The caller owns the returned tree.
 */
#include "scenes/PopupPrefabs.h"

#include "BuildSettings.h"
#include "app/InfoController.h"
#include "app/MoreGamesController.h"
#include "platform/data/Translations.h"
#include "platform/ui/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/input/PointerListener.h"
#include "scenes/Palette.h"
#include "scenes/PopupFrame.h"
#include "scenes/UiKit.h"
#include "support/MessageDialogController.h"
#include "support/ParentalGateController.h"

namespace kivo {

namespace {
// A picture that sounds on press and acts on a completed click.
engine::PointerListener* Link(engine::Element* parent, const char* name, const char* texture, engine::Vec2 position,
                              engine::Vec2 size) {
    engine::Image* image = ui::MakeImage(parent, name, texture, position, size);
    // MakeImage turns touches off, so they have to be turned on again here for the listener below
    // to be pressed.
    image->SetReceivesTouches(true);
    return image->Owner().AddComponent<engine::PointerListener>();
}
}  // namespace

std::unique_ptr<engine::Element> BuildInfoPopupPrefab() {
    auto root = std::make_unique<engine::Element>("InfoPopup");
    auto* info = ui::PopupFrame<InfoController>(root.get());
    engine::Element* panel = info->rootTrans;
    // Top to bottom under the header: the developer's tile (a link), the name and version on a
    // plain band, and a picture that fills the rest of the panel.
    auto* icon = Link(panel, "DeveloperIcon", "Textures/Popups/DeveloperIcon", {0, 265}, {380, 380});
    icon->onDown = [info](engine::PointerEventData&) { info->IconDown(); };
    icon->onClick = [info](engine::PointerEventData&) { info->IconClick(); };
    // The band's element, not the panel, is the parent of the two texts, so their positions count
    // from the band. The version at -62 therefore stands at -45 - 62 = -107 in the panel, and
    // moving the band moves both texts with it.
    engine::Element* band = &ui::MakeImage(panel, "TextBand", "Textures/Popups/TextBand", {0, -45}, {900, 220})->Owner();
    ui::MakeText(band, "Title", settings::productName, 110, {0, 35}, {860, 130}, palette::outline);
    ui::MakeText(band, "Version", engine::Format(engine::Tr("version %s"), {KIVO_VERSION}), 48, {0, -62}, {860, 70},
                 palette::outline.WithAlpha(0.7f));
    // With centred pivots the parts stack without overlap: the icon reaches down to 75, the band
    // spans 65 to -155, and this picture starts at -172.5. A change to one height means shifting
    // its neighbours.
    ui::MakeImage(panel, "Illustration", "Textures/Popups/InfoIllustration", {0, -400}, {700, 455});
    return root;
}

std::unique_ptr<engine::Element> BuildMoreGamesPopupPrefab() {
    auto root = std::make_unique<engine::Element>("MoreGamesPopup");
    auto* more = ui::PopupFrame<MoreGamesController>(root.get());
    auto* promo = Link(more->rootTrans, "Promotion", "Textures/Popups/MoreGamesPromo", {0, -40}, {1000, 1000});
    promo->onDown = [more](engine::PointerEventData&) { more->BackgroundDown(); };
    promo->onClick = [more](engine::PointerEventData&) { more->BackgroundClick(); };
    return root;
}

std::unique_ptr<engine::Element> BuildParentalGatePopupPrefab() {
    auto root = std::make_unique<engine::Element>("ParentalGatePopup");
    auto* gate = ui::PopupFrame<ParentalGateController>(root.get());
    engine::Element* panel = gate->rootTrans;
    ui::MakeImage(panel, "Padlock", "Textures/ParentalGate/Padlock", {0, 400}, {220, 240});
    ui::MakeText(panel, "Title", engine::Tr("For grown-ups"), 84, {0, 240}, {1000, 110}, palette::outline);
    // TRANSLATORS: above a number written in words, which a grown-up taps as digits.
    ui::MakeText(panel, "Prompt", engine::Tr("Tap this number:"), 56, {0, 150}, {1000, 80}, palette::outline.WithAlpha(0.75f));
    // Question and entry start blank and are kept as pointers on the gate, which can then write to
    // them. The padlock, title and prompt above are fixed, so no pointer to them is kept.
    gate->questionText = ui::MakeText(panel, "Question", "", 104, {0, 50}, {1080, 130}, palette::outline);
    gate->entryText = ui::MakeText(panel, "Entry", "", 104, {0, -90}, {600, 130}, palette::outline);
    // Ten keys, 1 to 9 and then 0, as on a telephone's last row.
    engine::Element* keys = ui::Node(panel, "Keys", {0, -420});
    for (int i = 0; i < 10; ++i) {
        // Maps the index to the key's digit: i = 0 gives 1, i = 8 gives 9, and i = 9 wraps round
        // to 0.
        const int digit = (i + 1) % 10;
        // Two rows of five, counted from the middle of the Keys node. Columns run from -440 to 440
        // in steps of 220, which leaves 30 units between keys 190 wide. For i = 7 (digit 8) the
        // place is x = -440 + 220 * 2 = 0, y = -110.
        const engine::Vec2 at{-440.0f + 220.0f * (i % 5), i < 5 ? 110.0f : -110.0f};
        // The digit is captured by value, so each key keeps its own after the loop has moved on.
        engine::Button* key = ui::MakeButton(keys, "Key" + std::to_string(digit), "Textures/ParentalGate/Key", at,
                                             {190, 190}, [gate, digit] { gate->DigitClick(digit); });
        ui::MakeText(&key->Owner(), "Digit", std::to_string(digit), 110, {0, 6}, {190, 190}, palette::outline);
    }
    return root;
}

std::unique_ptr<engine::Element> BuildMessageDialogPrefab() {
    auto root = std::make_unique<engine::Element>("MessageDialog");
    auto* dialog = ui::PopupFrame<MessageDialogController>(root.get());
    engine::Element* panel = dialog->rootTrans;
    dialog->titleText = ui::MakeText(panel, "Title", "", 84, {0, 585}, {900, 130}, palette::outline);
    dialog->messageText = ui::MakeText(panel, "Message", "", 60, {0, 270}, {1000, 400}, palette::outline);
    dialog->messageText->SetWrap(true);
    // Replaces the lower limit that MakeText worked out from the font size, 60 * 0.4 = 24, so a
    // long message shrinks no further than 36.
    dialog->messageText->SetBestFit(true, 36);
    // As many choices as a rating prompt has; the dialog shows those it needs, centred below.
    for (int i = 0; i < 3; ++i) {
        // Choices go downwards at y = -120, -330 and -540; a step of 210 for a height of 190
        // leaves a gap of 20.
        engine::Button* choice = ui::MakeButton(panel, "Choice" + std::to_string(i), "Textures/Popups/TextBand",
                                                {0, -120.0f - 210.0f * i}, {900, 190},
                                                [dialog, i] { dialog->ChoiceClick(i); });
        // Button, label and the number given to ChoiceClick share one index. Both lists must grow
        // once per pass, in the same order, or a label would end up on the wrong choice.
        dialog->choiceButtons.push_back(&choice->Owner());
        engine::Text* label = ui::MakeText(&choice->Owner(), "Label", "", 64, {0, 4}, {840, 150}, palette::outline);
        label->SetBestFit(true, 32);
        dialog->choiceTexts.push_back(label);
    }
    return root;
}

}  // namespace kivo
