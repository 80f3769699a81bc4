#pragma once
#include <filesystem>
#include <string>

// The game's font when the assets have it, otherwise a system font of the same kind.
inline std::string TestFontPath() {
    const std::string game = std::string(KIVO_SOURCE_ASSETS) + "/Fonts/Kivo.ttf";
    if (std::filesystem::exists(game)) return game;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}
