#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/KeptDrink.h"
#include "platform/data/Decoders.h"

// A small picture to stand for a drink's thumbnail, and a drink with every part, stickers, a
// filling and a dab of paint on the cup.
inline std::string SmallPng(uint8_t shade = 200) {
    std::vector<uint8_t> rgba(8 * 6 * 4, shade);
    return engine::EncodePng(rgba.data(), 8, 6);
}

inline kivo::KeptDrink ADrink(const std::string& cup = "OceanCup") {
    kivo::KeptDrink d;
    d.cupName = cup;
    d.lidName = "CherryLid";
    d.strawName = "StrawCherry";
    d.logoName = "LogoHeart";
    d.decalNameJson = R"(["DecalStar","DecalHeart"])";
    d.decalPosJson = R"(["[0,60,0]","[40,-20,0]"])";
    d.decalRotJson = R"(["[0,0,0]","[0,0,30]"])";
    d.decalScaleJson = R"(["[1,1,1]","[1.5,1.5,1]"])";
    d.fillingJson = R"(["[1,0,0,1]","[1,1,0,1]"])";
    d.paintCup = std::make_shared<engine::Texture>(320, 587);
    d.paintCup->SetPixel(160, 293, engine::Color{1, 0, 0.5f, 0.5f});
    return d;
}
