#include "drink/GameplayExtensions.h"
#include <charconv>
#include <stdexcept>
#include "platform/data/Json.h"
namespace kivo::GlobalExtensions {
namespace {
std::string Num(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
    return std::string(buf, r.ptr);
}
}
std::string ToJSON(engine::Color c) { return "[" + Num(c.r) + "," + Num(c.g) + "," + Num(c.b) + "," + Num(c.a) + "]"; }
engine::Color ToColor(const std::string& s) {
    engine::Json j = engine::Json::parse(s);
    if (!j.is_array() || j.size() < 4) throw std::invalid_argument("not a colour");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}
}
