/*
 * Splits a background tap in two, the sound on the press and the store link on the click, while
 * the close button does its work in one click.
 */
#include "app/MoreGamesController.h"

#include "BuildSettings.h"
#include "support/UiActions.h"

namespace kivo {

const char* MoreGamesController::moreGamesUrlIOS() { return settings::moreGamesUrlIOS; }
const char* MoreGamesController::moreGamesUrlAndroid() { return settings::moreGamesUrlAndroid; }

void MoreGamesController::CloseClick() {
    PlayButtonSound();
    Close();
}

void MoreGamesController::BackgroundDown() { PlayButtonSound(); }

void MoreGamesController::BackgroundClick() { OpenStoreLink(moreGamesUrlIOS(), moreGamesUrlAndroid()); }

}  // namespace kivo
