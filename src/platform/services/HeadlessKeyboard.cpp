/*
 * Plays text into the keyboard in runs split at '\b' and logs each opening.
 */
#include "platform/services/HeadlessKeyboard.h"

namespace engine {

void HeadlessKeyboard::TypeText(const std::string& utf8) {
    // Gathered into runs because Insert cleans what it gets, and lone bytes of a multi-byte
    // character are not valid UTF-8.
    std::string run;
    for (char c : utf8) {
        if (c != '\b') {
            run += c;
            continue;
        }
        Insert(run);
        run.clear();
        DeleteLastCharacter();
    }
    Insert(run);
}

void HeadlessKeyboard::VisibilityChanged(bool visible) {
    if (visible) opened.push_back({Text(), Kind(), Placeholder()});
}

}  // namespace engine
