#include "minigames/ChillingScoresController.h"

#include "minigames/ChillingScoreTable.h"
#include "platform/data/Translations.h"
#include "platform/data/Utf8Text.h"
#include "platform/input/Camera.h"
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
        // The rows spread over the taller screen; the letters in them keep their shape.
        for (const std::vector<engine::Text*>* list : {&scoreTextList, &nameTextList, &rankTextList})
            for (engine::Text* label : *list) {
                const engine::Vec3 l = label->Owner().LocalScale();
                label->Owner().SetLocalScale({l.x, fitted > 0 ? 1 / fitted : 1, l.z});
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

void ChillingScoresController::Update() {
    RunBackKeyRule();
    if (lastScoreRank != -1 && keyboard && keyboard->IsVisible())
        if (engine::Text* label = NameLabel(lastScoreRank))
            label->SetText(CutToCharacters(keyboard->Text(), nameCharacterLimit));
}

void ChillingScoresController::OnDestroy() {
    // Typing belongs to this board: once it is gone, keys must not go on filling a hidden name.
    if (keyboard && keyboard->IsVisible()) keyboard->Close();
}

void ChillingScoresController::PreviousClick() {
    PlayButtonSound();
    if (lastScoreRank != -1) {
        auto& prefs = engine::Engine::Get().Prefs();
        ChillingScoreTable table = ChillingScoreTable::Read(prefs);
        engine::Text* label = NameLabel(lastScoreRank);
        if (label && static_cast<size_t>(lastScoreRank) < table.names.size()) {
            table.names[lastScoreRank] = label->GetText();
            table.Write(prefs);
            prefs.Save();
        }
    }
    lastScoreRank = -1;
    LoadPreviousScene("MainMenu");
}

}  // namespace kivo
