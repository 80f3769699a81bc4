#pragma once
#include <string>
#include <vector>

#include "app/SceneController.h"

namespace engine {
class Element;
class OnScreenKeyboard;
class Text;
}  // namespace engine

namespace kivo {

// The chilling game's high-score board: the ten best results, best first. After a game that
// entered the table the keyboard opens and the name being typed shows live in the new row; it is
// stored when the keyboard is closed (its tick), when the game loses the focus or quits with a
// name typed, and when the player leaves with Previous.
class ChillingScoresController : public SceneController {
public:
    static constexpr const char* kChillingScores = "ChillingScores";
    static constexpr const char* kChillingNames = "ChillingNames";
    static constexpr int nameCharacterLimit = 20;
    // The row of the last game's new entry; -1 when there is none to name.
    static inline int lastScoreRank = -1;

    void PreviousClick();

    // The text up to its first `limit` characters (UTF-8 code points), never cutting one apart.
    static std::string CutToCharacters(const std::string& utf8, size_t limit);

    // Scene-configured.
    engine::Element* textRootTrans = nullptr;
    std::vector<engine::Text*> scoreTextList;
    std::vector<engine::Text*> nameTextList;
    // The place numbers beside the rows (they keep their shape like the other labels).
    std::vector<engine::Text*> rankTextList;

    engine::OnScreenKeyboard* keyboard = nullptr;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void BackAction() override { PreviousClick(); }

private:
    void LoadScores();
    engine::Text* NameLabel(int row) const;
    // The new row shows what the keyboard holds.
    void ShowTypedName();
    // Writes the new row's name into the stored table and saves it.
    void StoreName();

    bool wasKeyboardVisible = false;
    int inputListenerId = 0;
};

}  // namespace kivo
