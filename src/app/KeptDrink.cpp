/*
 * Carries one drink between the static drink memory, the gallery's JSON and a number that tells
 * drinks apart. One table pairs the nine texts with their keys, and the fingerprint and both JSON
 * directions walk it, so these agree on which texts make up a drink. The two paint textures are
 * outside that table and are handled apart: hashed after the texts and absent from the JSON.
 * Stickers are spread over four parallel lists, in which entry i of each describes the same
 * sticker.
 */
#include "app/KeptDrink.h"

#include <utility>

#include "drink/KivoRoot.h"
#include "platform/data/Resources.h"

namespace kivo {

namespace {
// Each text by the drink memory's own name for it.
const std::pair<const char*, std::string KeptDrink::*> textFields[] = {
    {"lastCupName", &KeptDrink::cupName},
    {"lastLidName", &KeptDrink::lidName},
    {"lastStrawName", &KeptDrink::strawName},
    {"lastLogoName", &KeptDrink::logoName},
    {"lastDecalNameJson", &KeptDrink::decalNameJson},
    {"lastDecalPosJson", &KeptDrink::decalPosJson},
    {"lastDecalRotJson", &KeptDrink::decalRotJson},
    {"lastDecalScaleJson", &KeptDrink::decalScaleJson},
    {"lastFillingJson", &KeptDrink::fillingJson},
};

// Folds the bytes into the running hash, XOR first and then multiply, as FNV-1a requires. The
// state is carried on from call to call, so the order of the calls is part of the result.
void Mix(uint64_t& h, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= bytes[i];
        h *= 1099511628211ull;
    }
}

// An absent paint still leaves a mark, so paint on the cup alone and the same paint on the lid
// alone hash differently. The size goes in before the pixels because equal pixel data can belong
// to a 2 by 8 and a 4 by 4 picture.
void MixTexture(uint64_t& h, const engine::TexturePtr& texture) {
    if (!texture) {
        Mix(h, "-", 1);
        return;
    }
    const int size[2] = {texture->Width(), texture->Height()};
    Mix(h, size, sizeof size);
    const auto& data = texture->Data();
    Mix(h, data.data(), data.size());
}
}  // namespace

// The paint is taken over as texture pointers, not as copies of the pixels, so the result refers
// to the very textures the memory holds.
KeptDrink KeptDrink::FromMemory() {
    KeptDrink d;
    d.cupName = KivoRoot::lastCupName;
    d.lidName = KivoRoot::lastLidName;
    d.strawName = KivoRoot::lastStrawName;
    d.logoName = KivoRoot::lastLogoName;
    d.decalNameJson = KivoRoot::lastDecalNameJson;
    d.decalPosJson = KivoRoot::lastDecalPosJson;
    d.decalRotJson = KivoRoot::lastDecalRotJson;
    d.decalScaleJson = KivoRoot::lastDecalScaleJson;
    d.fillingJson = KivoRoot::lastFillingJson;
    d.paintCup = KivoRoot::lastPaintCupTex;
    d.paintLid = KivoRoot::lastPaintLidTex;
    return d;
}

// Overwrites the whole memory, with empty names and absent paint too, so nothing of the former
// drink remains. A KivoRoot already in the scene is not redrawn; it reads the memory in its Awake.
void KeptDrink::ToMemory() const {
    KivoRoot::lastCupName = cupName;
    KivoRoot::lastLidName = lidName;
    KivoRoot::lastStrawName = strawName;
    KivoRoot::lastLogoName = logoName;
    KivoRoot::lastDecalNameJson = decalNameJson;
    KivoRoot::lastDecalPosJson = decalPosJson;
    KivoRoot::lastDecalRotJson = decalRotJson;
    KivoRoot::lastDecalScaleJson = decalScaleJson;
    KivoRoot::lastFillingJson = fillingJson;
    KivoRoot::lastPaintCupTex = paintCup;
    KivoRoot::lastPaintLidTex = paintLid;
}

// The lists are compared as text, so only the exact "[]" counts as empty. The sticker names stand
// for all four sticker lists.
bool KeptDrink::IsEmpty() const {
    return cupName.empty() && lidName.empty() && strawName.empty() && logoName.empty() && decalNameJson == "[]" &&
           fillingJson == "[]" && !paintCup && !paintLid;
}

uint64_t KeptDrink::Fingerprint() const {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const auto& [key, field] : textFields) {
        const std::string& text = this->*field;
        Mix(h, text.data(), text.size());
        // The zero byte closes each text; without it "ab" followed by "c" would hash the same as
        // "a" followed by "bc".
        Mix(h, "\0", 1);
    }
    MixTexture(h, paintCup);
    MixTexture(h, paintLid);
    return h;
}

// Loading a texture serves as the test of whether it exists. The names are cleared through
// pointers to the fields, so this object itself changes; the filling and the paint stay as they
// are.
void KeptDrink::LeaveOutMissing(engine::Resources& res) {
    const std::pair<std::string*, const char*> parts[] = {{&cupName, "Textures/Cups/"},
                                                          {&lidName, "Textures/Lids/"},
                                                          {&strawName, "Textures/Straws/"},
                                                          {&logoName, "Textures/Logos/"}};
    for (auto& [name, folder] : parts)
        if (!name->empty() && !res.LoadTexture(folder + *name)) name->clear();

    // The stickers' four lists go together, entry by entry; lists of other lengths are left to
    // the drink's own reading.
    auto names = engine::JsonRead(decalNameJson);
    auto pos = engine::JsonRead(decalPosJson);
    auto rot = engine::JsonRead(decalRotJson);
    auto scale = engine::JsonRead(decalScaleJson);
    if (!names || !pos || !rot || !scale || !names->is_array() || !pos->is_array() || !rot->is_array() ||
        !scale->is_array())
        return;
    const size_t n = names->size();
    if (pos->size() != n || rot->size() != n || scale->size() != n) return;
    engine::Json keptNames = engine::Json::array(), keptPos = engine::Json::array(), keptRot = engine::Json::array(),
                 keptScale = engine::Json::array();
    bool changed = false;
    // An entry is kept or dropped in all four lists at once. With names A, B, C and no picture for
    // B, entries 0 and 2 remain in each list, so C keeps its own position, rotation and scale.
    for (size_t i = 0; i < n; ++i) {
        const engine::Json& name = (*names)[i];
        if (!name.is_string() || !res.LoadTexture("Textures/Decals/" + name.get<std::string>())) {
            changed = true;
            continue;
        }
        keptNames.push_back(name);
        keptPos.push_back((*pos)[i]);
        keptRot.push_back((*rot)[i]);
        keptScale.push_back((*scale)[i]);
    }
    // With nothing dropped the texts stay byte for byte as they were, and so does the fingerprint;
    // writing them anew could alter their formatting.
    if (!changed) return;
    decalNameJson = engine::JsonWrite(keptNames);
    decalPosJson = engine::JsonWrite(keptPos);
    decalRotJson = engine::JsonWrite(keptRot);
    decalScaleJson = engine::JsonWrite(keptScale);
}

engine::Json KeptDrink::ToJson() const {
    engine::Json json = engine::Json::object();
    for (const auto& [key, field] : textFields) json[key] = this->*field;
    return json;
}

// Reads into a local drink and moves it out only once every text is found, so a failure leaves out
// untouched. Success replaces out's paint with empty pointers, so paint has to be put in after
// this call.
bool KeptDrink::FromJson(const engine::Json& json, KeptDrink& out) {
    if (!json.is_object()) return false;
    KeptDrink d;
    for (const auto& [key, field] : textFields) {
        auto it = json.find(key);
        if (it == json.end() || !it->is_string()) return false;
        d.*field = it->get<std::string>();
    }
    out = std::move(d);
    return true;
}

}  // namespace kivo
