#pragma once
#include "platform/services/Dialogs.h"

namespace engine {

// SDL's message box, which blocks until the player chooses. Without a display nothing shows and
// the dialog counts as dismissed.
class SdlDialogs : public Dialogs {
public:
    explicit SdlDialogs(bool verbose = false) : verbose(verbose) {}

protected:
    int Choose(const std::string& title, const std::string& text, const std::vector<std::string>& buttons) override;

private:
    bool verbose;
};

}  // namespace engine
