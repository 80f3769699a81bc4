/*
 * Turns a block of RGBA pixels into a PNG file held in memory. The constructor checks the size and
 * opens a zlib stream, each Step filters and compresses a batch of rows, and the last batch wraps
 * the result in PNG chunks. Take runs the remaining steps and hands the file over, or an empty
 * string after a failure. The pixels are read in place, so they must outlive the last Step.
 */
#include "platform/data/PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

#include "platform/data/Decoders.h"

namespace engine {

namespace {

// Most significant byte first, as PNG stores its numbers: 258 gives 0, 0, 1, 2.
std::string Be32Bytes(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

}  // namespace

struct PngEncoder::State {
    const uint8_t* rgba = nullptr;
    int width = 0;
    int height = 0;
    int row = 0;  // the next row to go in, top-down
    bool open = false;
    bool done = false;
    // zlib's own state points back at this struct, so it must keep its address until deflateEnd.
    z_stream z{};
    std::vector<uint8_t> rows;
    std::string compressed;
    std::string out;
    ~State() {
        if (open) deflateEnd(&z);
    }
    void Fail() {
        done = true;
        out.clear();
    }
    void Finish();
};

PngEncoder::PngEncoder(const uint8_t* rgba, int width, int height) : state(std::make_unique<State>()) {
    state->rgba = rgba;
    state->width = width;
    state->height = height;
    if (width < 1 || height < 1 || width > maxPictureSide || height > maxPictureSide || !rgba) {
        state->done = true;
        return;
    }
    // Written here rather than by SDL_image: its PNG writer compresses hard, which costs more than
    // rasterising. zlib only looks for runs (see Step).
    if (deflateInit2(&state->z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
        state->done = true;
        return;
    }
    state->open = true;
    const size_t all = (static_cast<size_t>(width) * 4 + 1) * static_cast<size_t>(height);
    // Room for the worst case is made once, so no step has to grow the buffer while zlib points
    // into it. A 2 x 3 picture feeds in (2 * 4 + 1) * 3 = 27 bytes.
    state->compressed.resize(deflateBound(&state->z, static_cast<uLong>(all)));
    state->z.next_out = reinterpret_cast<Bytef*>(state->compressed.data());
    state->z.avail_out = static_cast<uInt>(state->compressed.size());
}

PngEncoder::~PngEncoder() = default;

bool PngEncoder::Step() {
    State& s = *state;
    if (s.done) return false;
    // Each row gets the "Sub" filter (every byte less the one a pixel to its left), so that flat
    // colour becomes runs of zeros.
    const size_t rowBytes = static_cast<size_t>(s.width) * 4;
    // At least one row goes in even when a row is larger than stepBytes, otherwise the loop in
    // Take would never end.
    const int count = std::min(s.height - s.row, std::max(1, static_cast<int>(stepBytes / rowBytes)));
    s.rows.resize((rowBytes + 1) * static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int y = s.row + i;
        const uint8_t* src = s.rgba + static_cast<size_t>(s.height - 1 - y) * rowBytes;  // PNG rows run top-down
        uint8_t* dst = s.rows.data() + static_cast<size_t>(i) * (rowBytes + 1);
        dst[0] = 1;
        // Differences wrap modulo 256, so 5 after 10 is stored as 251.
        for (size_t k = 0; k < rowBytes; ++k) dst[1 + k] = static_cast<uint8_t>(src[k] - (k >= 4 ? src[k - 4] : 0));
    }
    s.row += count;
    const bool last = s.row == s.height;
    s.z.next_in = s.rows.data();
    s.z.avail_in = static_cast<uInt>(s.rows.size());
    const int result = deflate(&s.z, last ? Z_FINISH : Z_NO_FLUSH);
    // The next step overwrites the rows, so zlib must have taken in the whole batch by now.
    if (last ? result != Z_STREAM_END : (result != Z_OK || s.z.avail_in != 0)) {
        s.Fail();
        return false;
    }
    if (last) s.Finish();
    return !s.done;
}

void PngEncoder::State::Finish() {
    done = true;
    compressed.resize(z.total_out);
    // Clearing open afterwards keeps the destructor from ending the stream twice.
    deflateEnd(&z);
    open = false;
    out.assign("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&](const char* type, const std::string& data) {
        out += Be32Bytes(static_cast<uint32_t>(data.size()));
        const size_t start = out.size();
        out.append(type, 4);
        out += data;
        // The checksum covers the type and the data but not the length before them.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
        out += Be32Bytes(static_cast<uint32_t>(crc));
    };
    std::string header = Be32Bytes(static_cast<uint32_t>(width)) + Be32Bytes(static_cast<uint32_t>(height));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, filtered rows, no interlace
    chunk("IHDR", header);
    chunk("IDAT", compressed);
    chunk("IEND", {});
}

std::string PngEncoder::Take() {
    while (Step()) {
    }
    return std::move(state->out);
}

}  // namespace engine
