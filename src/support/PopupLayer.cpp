/*
 * Holds one replaceable function for the whole program and runs it afresh on each request; until
 * one is set, the answer is null.
 */
#include "support/PopupLayer.h"

namespace kivo {

std::function<engine::Element*()>& PopupLayer::Finder() {
    static std::function<engine::Element*()> finder;
    return finder;
}

void PopupLayer::SetFinder(std::function<engine::Element*()> finder) { Finder() = std::move(finder); }

engine::Element* PopupLayer::Current() { return Finder() ? Finder()() : nullptr; }

}  // namespace kivo
