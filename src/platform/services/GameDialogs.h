#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/Dialogs.h"

namespace engine {

// Dialogs that the game draws inside its own window, through the presenter it sets. Unlike a
// system message box they never hold the frame loop: the window keeps drawing, its close button
// and a quit signal end the game while one is open, a tap meanwhile reaches the dialog rather
// than being replayed on the scene afterwards, and nothing can open behind the window. Without a
// presenter, or when it cannot show the dialog, the dialog counts as dismissed.
class GameDialogs : public Dialogs {
public:
    // Shows the dialog and returns true, or returns false when it cannot.
    using Presenter = std::function<bool(const std::string& title, const std::string& text,
                                         const std::vector<std::string>& buttons, Chosen onChosen)>;

    explicit GameDialogs(bool verbose = false) : verbose(verbose) {}
    void SetPresenter(Presenter p) { presenter = std::move(p); }

protected:
    void Present(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                 Chosen onChosen) override;

private:
    Presenter presenter;
    bool verbose;
};

}  // namespace engine
