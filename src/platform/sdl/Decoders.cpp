/*
 * Turns picture and WAV files into textures and sound clips. A picture file is read whole,
 * inspected for its format and declared size, and its pixels are decoded only if that succeeds;
 * the PictureInfo from the inspection is what the decoding step works from. A WAV file has its
 * chunk lengths checked against the bytes held, then goes through SDL to become 16-bit samples. A
 * step that fails returns an empty result and leaves the reason in the caller's error string, so
 * the callers stop at the first empty result.
 */
#include "platform/data/Decoders.h"
#include "platform/data/PictureDecoder.h"
#include "platform/data/PngEncoder.h"
#include "platform/data/SvgAttributes.h"
#include "platform/data/SvgWork.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// The comparison is case-sensitive, so InspectPicture refuses a name ending in ".PNG".
bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Each byte passes through uint8_t first: where char is signed, 0x89 would otherwise widen to
// 0xFFFFFF89 and overwrite the higher bytes. The caller must make sure that four bytes exist from
// `at` on, as the view's index operator checks nothing.
uint32_t Be32(std::string_view b, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3]));
}

// The low byte comes first, as RIFF stores its numbers: 24 08 00 00 in hexadecimal reads as
// 0x0824, which is 2084. The caller checks the bounds, as for Be32.
uint32_t Le32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
}

// Cut to 32 bytes, so that a long attribute value from the file cannot swell an error message.
std::string Quoted(std::string_view s) {
    std::string out(1, '\'');
    out.append(s.substr(0, 32));
    out.push_back('\'');
    return out;
}

std::optional<PictureInfo> InspectPng(std::string_view b, std::string& error) {
    static constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    if (b.size() < 8 || b.substr(0, 8) != signature) {
        error = "not a PNG file";
        return std::nullopt;
    }
    PictureInfo info{PictureFormat::Png, 0, 0};
    // Every chunk must fit in the file: libpng believes a chunk's length and waits for its bytes.
    for (size_t at = 8, index = 0;; ++index) {
        // Twelve bytes are the least a chunk takes: length, type and checksum, four each. The
        // subtraction cannot wrap, because `at` starts at 8 in a file of at least 8 bytes and
        // moves only past chunks found to fit.
        if (b.size() - at < 12) {
            error = "PNG ends before its IEND chunk";
            return std::nullopt;
        }
        const uint32_t length = Be32(b, at);
        const std::string_view type = b.substr(at + 4, 4);
        // Written as a subtraction so that a huge length cannot overflow a sum. In a file of 57
        // bytes the first chunk, at 8, may hold up to 57 - 8 - 12 = 37 bytes; a header of 13 fits
        // and the next chunk starts at 33.
        if (length > b.size() - at - 12) {
            error = "PNG chunk " + Quoted(type) + " declares " + std::to_string(length) + " bytes, more than the file holds";
            return std::nullopt;
        }
        // Requiring a length of 13 here also guarantees that the two sides read below, just after
        // the chunk's length and type, lie inside the file.
        if (index == 0) {
            if (type != "IHDR" || length != 13) {
                error = "PNG does not start with its header chunk";
                return std::nullopt;
            }
            const uint32_t w = Be32(b, at + 8), h = Be32(b, at + 12);
            if (w == 0 || h == 0 || w > maxPictureSide || h > maxPictureSide) {
                error = "declares " + std::to_string(w) + " x " + std::to_string(h) +
                        " pixels, more than a texture may have";
                return std::nullopt;
            }
            info.width = static_cast<int>(w);
            info.height = static_cast<int>(h);
        }
        // The only successful way out; bytes after IEND are ignored. Each other chunk moves `at`
        // on by at least 12, so the loop ends.
        if (type == "IEND") return info;
        at += 12 + static_cast<size_t>(length);
    }
}

// An SVG length as the rasteriser reads it at 96 pixels to the inch; nothing for relative units
// (em, ex, %) or what is not a number.
std::optional<double> SvgLength(std::string_view value) {
    // strtod needs a terminating zero, which a view into the file does not have, hence the copy.
    std::string text(value);
    const char* start = text.c_str();
    while (*start == ' ' || *start == '\t' || *start == '\n' || *start == '\r') ++start;
    char* end = nullptr;
    const double v = std::strtod(start, &end);
    // No number was read. Words that strtod does accept, such as "nan" or "inf", get through here
    // and are stopped by the range check in InspectSvg.
    if (end == start) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\t' || unit.back() == '\n' || unit.back() == '\r'))
        unit.pop_back();
    constexpr double dpi = 96;
    if (unit.empty() || unit == "px") return v;
    // "36pt" gives 36 / 72 * 96 = 48 pixels, and "25.4mm" gives 96.
    if (unit == "pt") return v / 72 * dpi;
    if (unit == "pc") return v / 6 * dpi;
    if (unit == "mm") return v / 25.4 * dpi;
    if (unit == "cm") return v / 2.54 * dpi;
    if (unit == "in") return v * dpi;
    return std::nullopt;
}

// From `at` (just past '<'), the end of a tag: its '>' outside quotes; npos when it has none.
size_t TagEnd(std::string_view b, size_t at) {
    // Holds the quote character that opened the current value, or 0 outside one. Only the same
    // character closes it, so an apostrophe or a '>' inside double quotes does not end anything.
    char quote = 0;
    for (; at < b.size(); ++at) {
        const char c = b[at];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return at;
        }
    }
    return std::string_view::npos;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::optional<PictureInfo> InspectSvg(std::string_view b, std::string& error) {
    // The root element: past a byte order mark, the XML declaration, comments and a doctype, none
    // of which may pass for it.
    size_t at = b.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    // Each pass skips one item before the root. An item that is not closed leaves the loop with
    // `at` still on it, so the check for "<svg" below fails and reports it.
    for (;;) {
        while (at < b.size() && IsSpace(b[at])) ++at;
        // Must be tested before "<!", which a comment also starts with: a '>' inside the comment
        // would otherwise end it too early.
        if (b.substr(at, 4) == "<!--") {
            const size_t close = b.find("-->", at + 4);
            if (close == std::string_view::npos) break;
            at = close + 3;
        } else if (b.substr(at, 2) == "<?") {
            const size_t close = b.find("?>", at + 2);
            if (close == std::string_view::npos) break;
            at = close + 2;
        } else if (b.substr(at, 2) == "<!") {
            // A doctype may carry declarations in brackets, each with its own '>', so then the end
            // is "]>" instead of the first '>'. A '[' found after the first '>' belongs to later
            // content and does not count.
            const size_t subset = b.find('[', at);
            const size_t gt = b.find('>', at);
            size_t close = gt;
            if (subset != std::string_view::npos && subset < gt) close = b.find("]>", subset);
            if (close == std::string_view::npos) break;
            at = close + (b[close] == ']' ? 2 : 1);
        } else {
            break;
        }
    }
    // The character after the name must end it, so that "<svgx" does not pass for the root.
    if (b.substr(at, 4) != "<svg" || at + 4 >= b.size() || !(IsSpace(b[at + 4]) || b[at + 4] == '>' || b[at + 4] == '/')) {
        error = "no <svg> root element";
        return std::nullopt;
    }
    const size_t end = TagEnd(b, at + 1);
    if (end == std::string_view::npos) {
        error = "the <svg> element does not end";
        return std::nullopt;
    }
    const std::string_view tag = b.substr(at + 4, end - at - 4);
    std::optional<std::string_view> width, height, viewBox;
    // A name given twice counts with its last value.
    for (const auto& [name, value] : SvgAttributes::Read(tag).list) {
        if (name == "width") width = value;
        if (name == "height") height = value;
        if (name == "viewBox") viewBox = value;
    }
    // A side that is not given comes from the viewBox, as the rasteriser takes it.
    double boxWidth = 0, boxHeight = 0;
    if (viewBox) {
        // Commas become spaces because strtod stops at them; "0,0,24,24" and "0 0 24 24" then read
        // alike.
        std::string box(*viewBox);
        for (char& c : box)
            if (c == ',') c = ' ';
        const char* p = box.c_str();
        char* next = nullptr;
        double v[4] = {0, 0, 0, 0};
        int read = 0;
        for (; read < 4; ++read) {
            v[read] = std::strtod(p, &next);
            if (next == p) break;
            p = next;
        }
        // Only a viewBox with all four numbers counts. The first two are its origin and do not
        // affect the size; with fewer than four, both sides stay 0 and `side` treats them as not
        // given.
        if (read == 4) {
            boxWidth = v[2];
            boxHeight = v[3];
        }
    }
    // A side that is given but unreadable is an error and does not fall back to the viewBox:
    // width="100%" is refused even beside a valid box.
    auto side = [&](const std::optional<std::string_view>& given, double fromBox, const char* what) -> std::optional<double> {
        if (given) {
            std::optional<double> v = SvgLength(*given);
            if (!v) error = std::string("the SVG's ") + what + " " + Quoted(*given) + " is not a length in absolute units";
            return v;
        }
        if (fromBox > 0) return fromBox;
        error = std::string("the SVG declares no ") + what;
        return std::nullopt;
    };
    const std::optional<double> w = side(width, boxWidth, "width");
    if (!w) return std::nullopt;
    const std::optional<double> h = side(height, boxHeight, "height");
    if (!h) return std::nullopt;
    // In doubles, before any conversion to an integer: 1e20 or NaN never reaches one.
    const double cw = std::ceil(*w), ch = std::ceil(*h);
    // The condition is negated as a whole because comparisons with NaN are false: NaN fails the
    // inner test and is refused, where a test such as cw < 1 would let it pass.
    if (!(cw >= 1 && ch >= 1 && cw <= maxPictureSide && ch <= maxPictureSide)) {
        error = "declares a size of " + std::string(width.value_or("?").substr(0, 24)) + " x " +
                std::string(height.value_or("?").substr(0, 24)) + ", outside 1 to " + std::to_string(maxPictureSide) +
                " pixels a side";
        return std::nullopt;
    }
    // Bounded before any rasteriser sees it: dashes, elements and the area to fill.
    if (std::string tooMuch = SvgWork::Measure(b).Problem(); !tooMuch.empty()) {
        error = std::move(tooMuch);
        return std::nullopt;
    }
    return PictureInfo{PictureFormat::Svg, static_cast<int>(cw), static_cast<int>(ch)};
}

std::optional<std::string> ReadWhole(const std::string& file, std::uintmax_t limit, std::string& error) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + file;
        return std::nullopt;
    }
    // The file was opened at its end, so the position is its size. A failed tellg gives -1, which
    // must be caught before the cast to an unsigned type.
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uintmax_t>(size) > limit) {
        error = "too large";
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    in.read(bytes.data(), size);
    // A short read counts as failure, so no caller gets a tail of zero bytes. An empty file does
    // succeed here, and the format checks refuse it.
    if (in.gcount() != size) {
        error = "cannot read " + file;
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

// The name alone picks the format: PNG bytes in a file named .svg are inspected as SVG and fail.
std::optional<PictureInfo> InspectPicture(const std::string& fileName, std::string_view bytes, std::string& error) {
    if (EndsWith(fileName, ".png")) return InspectPng(bytes, error);
    if (EndsWith(fileName, ".svg")) return InspectSvg(bytes, error);
    error = "only .png and .svg pictures are read";
    return std::nullopt;
}

// The info should come from InspectPicture on the same bytes. Width and height are passed
// separately from the declared size; DecodeTexture passes the declared one and takes an empty
// result as failure.
std::vector<uint8_t> DecodePicture(std::string_view bytes, const PictureInfo& info, int width, int height,
                                   std::string& error) {
    return PictureDecoder(bytes, info, width, height).Take(error);
}

std::string EncodePng(const uint8_t* rgba, int width, int height) { return PngEncoder(rgba, width, height).Take(); }

TexturePtr DecodeTexture(const std::string& file, std::string& error) {
    // A picture that may declare 8192 x 8192 needs no file larger than its raw pixels.
    constexpr std::uintmax_t maxPictureFile = 256u << 20;
    const std::optional<std::string> bytes = ReadWhole(file, maxPictureFile, error);
    if (!bytes) return nullptr;
    const std::optional<PictureInfo> info = InspectPicture(file, *bytes, error);
    if (!info) return nullptr;
    std::vector<uint8_t> pixels = DecodePicture(*bytes, *info, info->width, info->height, error);
    if (pixels.empty()) return nullptr;
    return std::make_shared<Texture>(info->width, info->height, std::move(pixels));
}

std::shared_ptr<AudioClip> DecodeWav(const std::string& file, std::string& error) {
    // This limit also keeps the file size, at most 268,435,456, within the int that
    // SDL_RWFromConstMem takes.
    constexpr std::uintmax_t maxWavFile = 256u << 20;
    const std::optional<std::string> bytes = ReadWhole(file, maxWavFile, error);
    if (!bytes) return nullptr;
    const std::string_view b(*bytes);
    // SDL allocates what a chunk declares before it reads it: every chunk must fit in the file.
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    // The RIFF length leaves out the first eight bytes. A length smaller than the file is
    // accepted.
    if (Le32(b, 4) > b.size() - 8) {
        error = "the RIFF header declares " + std::to_string(Le32(b, 4)) + " bytes, more than the file holds";
        return nullptr;
    }
    bool hasFormat = false, hasData = false;
    // Fewer than eight bytes left over cannot hold a chunk header and are ignored. The condition
    // also covers a last chunk of odd length without its padding byte: `at` then lands one past
    // the end and the loop stops before any subtraction could wrap.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t length = Le32(b, at + 4);
        if (length > b.size() - at - 8) {
            error = "WAV chunk " + Quoted(id) + " declares " + std::to_string(length) + " bytes, more than the file holds";
            return nullptr;
        }
        // Chunk ids are four bytes long, so the space in "fmt " is part of the id.
        hasFormat = hasFormat || id == "fmt ";
        hasData = hasData || id == "data";
        at += 8 + static_cast<size_t>(length) + (length & 1);  // chunks are padded to even sizes
    }
    if (!hasFormat || !hasData) {
        error = "no format or no data chunk";
        return nullptr;
    }

    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 has SDL close the stream itself, also on failure. The stream reads straight from
    // `bytes` without copying, so that string must outlive this call.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(b.data(), static_cast<int>(b.size())), 1, &spec, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL allocated the buffer, so SDL_FreeWAV must release it; the owner does so on each return
    // below.
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);
    if (!buffer || length == 0 || spec.channels == 0) {
        error = "no samples";
        return nullptr;
    }

    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides, so only the sample format changes, to signed
    // 16-bit in the machine's byte order. The result is 0 when nothing needs converting and
    // negative on failure.
    const int needed = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                         spec.channels, spec.freq);
    if (needed < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL converts in place and may need more room on the way than the input takes, so the buffer
    // is len_mult times as large. The size of the result is len_cvt, not the size of this buffer.
    std::vector<Uint8> bytesOut(static_cast<size_t>(length) * (needed ? cvt.len_mult : 1));
    std::memcpy(bytesOut.data(), buffer, length);
    size_t converted = length;
    if (needed) {
        cvt.buf = bytesOut.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        converted = static_cast<size_t>(cvt.len_cvt);
    }
    // Only whole frames (one sample for every channel) are kept; a clip needs at least one.
    const size_t frameBytes = sizeof(int16_t) * spec.channels;
    // The division drops an incomplete last frame: 1003 bytes of stereo at 4 bytes a frame give
    // 250 frames, or 500 samples, and the last 3 bytes are left out.
    const size_t frames = converted / frameBytes;
    if (frames == 0) {
        error = "no whole sample";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = spec.freq;
    clip->channels = spec.channels;
    clip->samples.resize(frames * spec.channels);
    std::memcpy(clip->samples.data(), bytesOut.data(), clip->samples.size() * sizeof(int16_t));
    return clip;
}

}  // namespace engine
