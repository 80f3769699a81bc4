/*
 * Plays the icon's sound on the press and opens the store link on the click, while the close
 * button sounds and closes in one click.
 */
#include "app/InfoController.h"

#include "BuildSettings.h"
#include "support/UiActions.h"

namespace kivo {

const char* InfoController::devStoreUrlIOS() { return settings::devStoreUrlIOS; }
const char* InfoController::devStoreUrlAndroid() { return settings::devStoreUrlAndroid; }

void InfoController::CloseClick() {
    PlayButtonSound();
    Close();
}

void InfoController::IconDown() { PlayButtonSound(); }

void InfoController::IconClick() { OpenStoreLink(devStoreUrlIOS(), devStoreUrlAndroid()); }

}  // namespace kivo
