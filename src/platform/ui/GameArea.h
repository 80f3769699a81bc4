#pragma once

namespace engine {

// The part of a window that the game is laid out in and draws to. The game is made for portrait
// screens from 9:19.5 to 3:4; a window of another shape gets the largest such shape centred in
// it, and the bars beside it show the scene's background. Pixels, origin bottom-left.
struct GameArea {
    static constexpr float narrowest = 9.0f / 19.5f;  // width over height
    static constexpr float widest = 3.0f / 4.0f;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The area for a target of that size; the whole target when its shape is supported.
    static GameArea Fit(int targetWidth, int targetHeight);
    bool Covers(int targetWidth, int targetHeight) const {
        return x == 0 && y == 0 && width == targetWidth && height == targetHeight;
    }
    bool operator==(const GameArea&) const = default;
};

}  // namespace engine
