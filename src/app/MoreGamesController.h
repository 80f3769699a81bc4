#pragma once
#include "support/PopupController.h"

namespace kivo {

// The more-games popup: its promotion picture leads to the store page of another game.
class MoreGamesController : public PopupController {
public:
    static const char* moreGamesUrlIOS();
    static const char* moreGamesUrlAndroid();

    void CloseClick();
    void BackgroundDown();
    void BackgroundClick();
};

}  // namespace kivo
