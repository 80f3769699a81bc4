/*
 * Saves the pixels a stroke is about to replace and writes them back on undo. BeforeWrite has to
 * run before the texture changes; it keeps one patch per texture in `open` and widens it as dabs
 * land farther out. EndStroke moves those patches to the stroke list, dropping the oldest beyond
 * the limit, and Undo restores and removes the newest.
 */
#include "drink/PaintHistory.h"

#include <algorithm>

namespace kivo {

// Ending first stores an unfinished stroke on its own instead of mixing it with the new one.
void PaintHistory::BeginStroke() {
    EndStroke();
    isStrokeOpen = true;
}

void PaintHistory::BeforeWrite(const engine::TexturePtr& texture, int x, int y, int w, int h) {
    if (!texture || w <= 0 || h <= 0) return;
    const bool single = !isStrokeOpen;
    if (single) BeginStroke();
    auto patch = std::find_if(open.begin(), open.end(), [&](const Patch& p) { return p.texture == texture; });
    if (patch == open.end()) {
        open.push_back({texture, x, y, w, h, texture->GetPixels32(x, y, w, h)});
    } else if (x < patch->x || y < patch->y || x + w > patch->x + patch->w || y + h > patch->y + patch->h) {
        // Grow to the union. Outside the old rectangle this stroke has written nothing yet, so the
        // texture still holds the original pixels there; inside, the saved ones are the originals.
        const int ux = std::min(x, patch->x), uy = std::min(y, patch->y);
        // A patch at x 10, 20 wide, and a dab at x 25, 10 wide, give ux 10 and uw 35 - 10 = 25.
        const int uw = std::max(x + w, patch->x + patch->w) - ux, uh = std::max(y + h, patch->y + patch->h) - uy;
        std::vector<uint8_t> grown = texture->GetPixels32(ux, uy, uw, uh);
        const size_t rowBytes = static_cast<size_t>(patch->w) * 4;
        for (int row = 0; row < patch->h; ++row) {
            const auto src = patch->before.begin() + static_cast<std::ptrdiff_t>(row * rowBytes);
            const size_t dst = (static_cast<size_t>(patch->y - uy + row) * uw + (patch->x - ux)) * 4;
            std::copy_n(src, rowBytes, grown.begin() + static_cast<std::ptrdiff_t>(dst));
        }
        *patch = {texture, ux, uy, uw, uh, std::move(grown)};
    }
    if (single) EndStroke();
}

void PaintHistory::EndStroke() {
    if (!isStrokeOpen) return;
    isStrokeOpen = false;
    // An empty stroke is not stored, so no undo is spent on nothing.
    if (open.empty()) return;
    strokes.push_back(std::move(open));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    open.clear();
    while (strokes.size() > maxStrokes) strokes.pop_front();
}

bool PaintHistory::Undo() {
    EndStroke();
    if (strokes.empty()) return false;
    for (const Patch& p : strokes.back()) p.texture->SetPixels32(p.x, p.y, p.w, p.h, p.before);
    strokes.pop_back();
    return true;
}

size_t PaintHistory::BytesHeld() const {
    size_t n = 0;
    for (const Stroke& s : strokes)
        for (const Patch& p : s) n += p.before.size();
    for (const Patch& p : open) n += p.before.size();
    return n;
}

}  // namespace kivo
