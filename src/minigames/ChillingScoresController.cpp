#include "minigames/ChillingScoresController.h"

#include "minigames/ChillingScoreTable.h"
#include "platform/data/Translations.h"
#include "platform/data/Utf8Text.h"
#include "platform/input/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/services/OnScreenKeyboard.h"
#include "platform/ui/Text.h"
#include "support/UiActions.h"

namespace kivo {

std::string ChillingScoresController::CutToCharacters(const std::string& utf8, size_t limit) {
    return engine::Utf8Text::CutToCharacters(utf8, limit);
}

void ChillingScoresController::Awake() {
    SceneController::Awake();
    if (textRootTrans) {
        const float a = engine::Camera::Main().Aspect();
        const engine::Vec3 s = textRootTrans->LocalScale();
        const float fitted = 0.75f / a;
        textRootTrans->SetLocalScale({s.x, fitted, s.z});
        // The rows spread over the taller screen; each row, with its medal and its letters,
        // keeps its shape.
        for (engine::Text* label : rankTextList) {
            engine::Element* row = label->Owner().Parent();
            if (!row || row == textRootTrans) continue;
            const engine::Vec3 l = row->LocalScale();
            row->SetLocalScale({l.x, fitted > 0 ? 1 / fitted : 1, l.z});
        }
    }
    LoadScores();
    if (lastScoreRank != -1) {
        keyboard = engine::Engine::Get().FindService<engine::OnScreenKeyboard>();
        if (keyboard) {
            // TRANSLATORS: shown in the empty name field of a new high score.
            keyboard->Open("", engine::KeyboardKind::AsciiCapable, engine::Tr("Player"));
            keyboard->SetCharacterLimit(nameCharacterLimit);
        }
    }
    // A name typed and then the window closed, the game quit or the page put away: it is kept.
    if (auto* input = engine::Engine::Get().FindService<engine::Input>())
        inputListenerId = input->AddListener([this](const engine::InputEvent& event) {
            const auto* focus = std::get_if<engine::FocusChanged>(&event);
            if ((focus && !focus->gained) || std::holds_alternative<engine::QuitRequested>(event)) StoreName();
        });
}

void ChillingScoresController::LoadScores() {
    const ChillingScoreTable table = ChillingScoreTable::Read(engine::Engine::Get().Prefs());
    for (size_t i = 0; i < static_cast<size_t>(ChillingScoreTable::maxEntries); ++i) {
        if (i < scoreTextList.size())
            // TRANSLATORS: a score on the board of the 30-second drinking game; KIVO is the drink.
            scoreTextList[i]->SetText(i < table.scores.size() ? engine::TrN("%d KIVOs", "%d KIVOs", table.scores[i]) : "");
        if (i < nameTextList.size()) nameTextList[i]->SetText(i < table.names.size() ? table.names[i] : "");
    }
}

engine::Text* ChillingScoresController::NameLabel(int row) const {
    return row >= 0 && static_cast<size_t>(row) < nameTextList.size() ? nameTextList[row] : nullptr;
}

void ChillingScoresController::ShowTypedName() {
    if (lastScoreRank != -1 && keyboard && keyboard->IsVisible())
        if (engine::Text* label = NameLabel(lastScoreRank))
            label->SetText(CutToCharacters(keyboard->Text(), nameCharacterLimit));
}

void ChillingScoresController::StoreName() {
    if (lastScoreRank == -1) return;
    ShowTypedName();
    auto& prefs = engine::Engine::Get().Prefs();
    ChillingScoreTable table = ChillingScoreTable::Read(prefs);
    engine::Text* label = NameLabel(lastScoreRank);
    if (label && static_cast<size_t>(lastScoreRank) < table.names.size()) {
        table.names[lastScoreRank] = label->GetText();
        table.Write(prefs);
        prefs.Save();
    }
}

void ChillingScoresController::Update() {
    RunBackKeyRule();
    ShowTypedName();
    // The keyboard's tick (or its return key) closes it: the name is done.
    const bool visible = keyboard && keyboard->IsVisible();
    if (wasKeyboardVisible && !visible) StoreName();
    wasKeyboardVisible = visible;
}

void ChillingScoresController::OnDestroy() {
    if (inputListenerId != 0)
        if (auto* input = engine::Engine::Get().FindService<engine::Input>()) input->RemoveListener(inputListenerId);
    // Typing belongs to this board: once it is gone, keys must not go on filling a hidden name.
    if (keyboard && keyboard->IsVisible()) keyboard->Close();
}

void ChillingScoresController::PreviousClick() {
    PlayButtonSound();
    StoreName();
    lastScoreRank = -1;
    LoadPreviousScene("MainMenu");
}

}  // namespace kivo
