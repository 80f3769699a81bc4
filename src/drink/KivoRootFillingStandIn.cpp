// TEMPORARY stand-in until the filling lands (drop before landing).
#include "drink/KivoRoot.h"

#include "platform/data/Json.h"

namespace kivo {
void KivoRoot::ResetLastFillingData() { lastFillingJson = "[]"; }
// Each entry is itself a JSON text of four numbers, hence the second read; entries of another
// shape are skipped. The first occurrence keeps its place, so layers A, B, A give A, B. Unreadable
// memory gives an empty list.
std::vector<engine::Color> KivoRoot::GetLastUniqueColors() {
    std::vector<engine::Color> out;
    auto array = engine::JsonRead(lastFillingJson);
    if (!array || !array->is_array()) return out;
    for (auto& item : *array) {
        if (!item.is_string()) continue;
        auto c = engine::JsonRead(item.get<std::string>());
        if (!c || !c->is_array() || c->size() != 4) continue;
        engine::Color color((*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(), (*c)[3].get<float>());
        bool seen = false;
        for (auto& o : out) seen = seen || o == color;
        if (!seen) out.push_back(color);
    }
    return out;
}
}  // namespace kivo
