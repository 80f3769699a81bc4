#pragma once
#include <cstdint>
#include <string>

#include "platform/data/Json.h"
#include "platform/data/Texture.h"

namespace engine {
class Resources;
}

namespace kivo {

// A finished drink as the gallery keeps it: the drink memory's names and texts as they are, and
// the two paint textures.
struct KeptDrink {
    std::string cupName;
    std::string lidName;
    std::string strawName;
    std::string logoName;
    std::string decalNameJson = "[]";
    std::string decalPosJson = "[]";
    std::string decalRotJson = "[]";
    std::string decalScaleJson = "[]";
    std::string fillingJson = "[]";
    engine::TexturePtr paintCup;
    engine::TexturePtr paintLid;

    // The drink in the drink memory now, and back into it.
    static KeptDrink FromMemory();
    void ToMemory() const;
    // Nothing chosen, poured or painted: no drink to keep.
    bool IsEmpty() const;
    // The same for the same drink: its names, texts and every paint pixel.
    uint64_t Fingerprint() const;
    // Parts and stickers whose pictures the game no longer has are left out, so that the drink
    // shows what is left of it rather than a fault.
    void LeaveOutMissing(engine::Resources& res);

    // The texts as the gallery's drink file holds them; nothing when a field is missing or not a
    // text (the paint is not in it).
    engine::Json ToJson() const;
    static bool FromJson(const engine::Json& json, KeptDrink& out);
};

}  // namespace kivo
