/*
 * Checks the pictures made of one element and its children: what they show, how they are fitted,
 * and what is left on disk when writing fails. The tests build small scenes from Block and
 * HalfPicture, have SdlSubtreePicture write or return a PNG, and decode it with SDL_image to
 * compare single pixels. Two tests go to SdlRenderer itself, to see that drawing a picture leaves
 * the frame alone and that an open window's renderer gives the same result. The file size limit,
 * the signal handling, the umask and SDL's video subsystem belong to the whole process, so the
 * tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "EngineFixture.h"
#include "TempDir.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Texture.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSubtreePicture.h"
#include "platform/ui/Graphic.h"

using namespace engine;

namespace {

// Its element's rectangle in plain colour.
class Block : public Graphic {
public:
    void Draw(DrawList& list) const override {
        const Rect r = Owner().LocalRect();
        // The corners run from the lower left anticlockwise with y upwards, and the texture
        // coordinates are matched to them by index: the lower left takes (0, 1) and the upper left
        // (0, 0).
        const Vec2 corners[4] = {Owner().TransformPoint(r.Min()), Owner().TransformPoint({r.XMax(), r.YMin()}),
                                 Owner().TransformPoint(r.Max()), Owner().TransformPoint({r.XMin(), r.YMax()})};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        list.AddQuad(nullptr, corners, uvs, color);
    }
};

// The position is relative to the parent and marks the block's centre: a 50 high block at y 75 in
// a 200 high parent reaches up to 100, the parent's top edge.
Element& AddBlock(Element& parent, const char* name, Vec2 position, Vec2 size, Color c) {
    Element* e = parent.CreateChild(name);
    e->SetLocalPosition({position.x, position.y, 0});
    e->SetSize(size);
    e->AddComponent<Block>()->SetColor(c);
    return *e;
}

// (r, g, b) of a pixel of a picture read back from disk, (0, 0) at the top left.
std::array<int, 3> PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    // Rows are found by the pitch, which is in bytes and may include padding. Just the pixel's own
    // bytes are copied, since a three-byte pixel is not aligned for a Uint32 read and the last one
    // has no fourth byte to read.
    std::memcpy(&value, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    // SDL_GetRGB converts from the surface's own format, so the checks do not depend on the
    // channel order the PNG loader chose.
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

}  // namespace

TEST(SdlSubtreePicture, WritesTheSubtreeAloneFittedAndCentredOverTheBackground) {
    EngineFixture fx;
    Element& world = fx.Eng().World();
    Element& drink = AddBlock(world, "Drink", {300, 300}, {100, 200}, {1, 0, 0, 1});
    AddBlock(drink, "Top", {0, 75}, {50, 50}, {0, 0, 1, 1});
    // Begins at y 400, exactly where the drink ends, and is wider than it. Drawing the whole world
    // instead of the subtree would bring green into the upper margin.
    AddBlock(world, "Elsewhere", {300, 600}, {400, 400}, {0, 1, 0, 1});

    TempDir folder;
    const std::string path = (folder.path / "drink.png").string();
    SubtreePicture::Request request;
    request.width = 200;
    request.height = 200;
    // A tenth of 200 is 20 pixels on each side, which leaves 160 and a scale of 160 / 200 = 0.8.
    // The drink then covers columns 60 to 140 and rows 20 to 180, and the blue square columns 80
    // to 120 and rows 20 to 60.
    request.margin = 0.1f;
    request.background = {1, 1, 1, 1};
    SdlSubtreePicture pictures(false);
    ASSERT_TRUE(pictures.SavePng(drink, request, path));

    SDL_Surface* picture = IMG_Load(path.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 200);
    EXPECT_EQ(picture->h, 200);
    // 200 high fits into 160: the drink is 80 x 160, centred, the blue square in its upper part.
    using Rgb = std::array<int, 3>;
    EXPECT_EQ(PixelAt(picture, 100, 150), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(picture, 100, 50), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAt(picture, 55, 100), (Rgb{255, 255, 255})) << "left of the drink";
    EXPECT_EQ(PixelAt(picture, 100, 5), (Rgb{255, 255, 255})) << "the margin";
    // A grid with a step of 7 is fine enough to hit any green area of 7 x 7 pixels or more.
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 200; x += 7) ASSERT_NE(PixelAt(picture, x, y), (Rgb{0, 255, 0})) << "nothing else of the world";
    SDL_FreeSurface(picture);
}

TEST(SdlSubtreePicture, AnUnwritableFolderOrAnEmptySubtreeWritesNothing) {
    EngineFixture fx;
    Element& drink = AddBlock(fx.Eng().World(), "Drink", {300, 300}, {100, 200}, {1, 0, 0, 1});
    // An element without a graphic has nothing to draw and so nothing to fit the picture to.
    Element& empty = *fx.Eng().World().CreateChild("Empty");
    SdlSubtreePicture pictures(false);
    TempDir folder;
    EXPECT_FALSE(pictures.SavePng(drink, {}, "/nonexistent/kivo/drink.png"));
    EXPECT_FALSE(pictures.SavePng(empty, {}, (folder.path / "empty.png").string()));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "empty.png"));
}

// A full disk, as a file size limit makes one: the picture is refused whole, the name it was to
// take stays free, an earlier picture stays as it was, and nothing half-written is left behind.
TEST(SdlSubtreePicture, AFullDiskLeavesNoBrokenPictureAndSaysSo) {
    EngineFixture fx;
    Element& drink = AddBlock(fx.Eng().World(), "Drink", {300, 300}, {100, 200}, {1, 0, 0, 1});
    AddBlock(drink, "Top", {0, 75}, {50, 50}, {0, 0, 1, 1});
    SubtreePicture::Request request;
    // Large enough for the PNG to exceed the 1024 bytes allowed below. The check on earlierSize
    // makes sure of it, as otherwise the limit would never be reached.
    request.width = 600;
    request.height = 900;
    TempDir folder;
    const std::filesystem::path earlier = folder.path / "earlier.png";
    SdlSubtreePicture pictures(false);
    ASSERT_TRUE(pictures.SavePng(drink, request, earlier.string()));
    const auto earlierSize = std::filesystem::file_size(earlier);
    ASSERT_GT(earlierSize, 1024u);

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write that crosses the limit fail
    // with an error that SavePng can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = old;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again afterwards.
    full.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    // The results are kept and checked after the limit is lifted: a failed assertion here would
    // leave the test with the limit still in force, and the test's own output could run into it.
    const bool written = pictures.SavePng(drink, request, (folder.path / "new.png").string());
    const bool overwritten = pictures.SavePng(drink, request, earlier.string());
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(overwritten);
    std::vector<std::string> names;
    // Lists the whole folder rather than asking for new.png, so a temporary file under any name is
    // found too.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"earlier.png"});
    EXPECT_EQ(std::filesystem::file_size(earlier), earlierSize);
}

// A picture is the player's to share: it gets what the umask gives any new file, while the data
// folder's own files stay the player's alone.
TEST(SdlSubtreePicture, APictureFollowsTheUmaskAndTheSavesStayPrivate) {
    EngineFixture fx;
    Element& drink = AddBlock(fx.Eng().World(), "Drink", {300, 300}, {100, 200}, {1, 0, 0, 1});
    SubtreePicture::Request request;
    request.width = 60;
    request.height = 90;
    SdlSubtreePicture pictures(false);
    // A new file asks for 0666 and loses the bits of the mask: 0666 without 022 is 0644, without
    // 002 it is 0664 and without 077 it is 0600.
    const std::pair<mode_t, mode_t> cases[] = {{022, 0644}, {002, 0664}, {077, 0600}};
    for (const auto& [mask, mode] : cases) {
        SCOPED_TRACE(mask);
        TempDir folder;
        // The mask is set after TempDir has made its folder and put back before the assertions,
        // which may leave the test early.
        const mode_t old = ::umask(mask);
        const bool written = pictures.SavePng(drink, request, (folder.path / "p.png").string());
        const bool saved = AtomicFile::Write((folder.path / "preferences.json").string(), "{}");
        ::umask(old);
        ASSERT_TRUE(written);
        ASSERT_TRUE(saved);
        struct stat info {};
        ASSERT_EQ(::stat((folder.path / "p.png").c_str(), &info), 0);
        // The mask 0777 drops the file type bits that st_mode also holds.
        EXPECT_EQ(info.st_mode & 0777, mode);
        ASSERT_EQ(::stat((folder.path / "preferences.json").c_str(), &info), 0);
        // The saved file has 0600 under all three masks, even under 002, which would let the group
        // write.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

namespace {

// `from` is the lower left corner and `to` the upper right one, with y upwards.
DrawList Square(Vec2 from, Vec2 to, Color c) {
    DrawList list;
    const Vec2 corners[4] = {from, {to.x, from.y}, to, {from.x, to.y}};
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.AddQuad(nullptr, corners, uvs, c);
    return list;
}

// (r, g, b) of PNG file bytes at (x, y), (0, 0) at the top left.
std::array<int, 3> PngPixel(const std::string& png, int x, int y) {
    // The 1 has SDL_image close the stream. The stream only refers to the bytes of `png`, but the
    // decoded surface has its own pixels.
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    // No channel of a decoded pixel can be -1, so an unreadable PNG never passes for a real
    // colour.
    if (!s) return {-1, -1, -1};
    const std::array<int, 3> rgb = PixelAt(s, x, y);
    SDL_FreeSurface(s);
    return rgb;
}

}  // namespace

// A picture drawn beside the frame comes back with its rows bottom-up, and the frame shown is
// as it was.
TEST(SdlSubtreePicture, APictureDrawnBesideTheFrameLeavesTheFrameAlone) {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Offscreen(40, 40);
    ASSERT_NE(renderer, nullptr);
    // The frame is filled with green first, a colour the picture lacks, so any trace of the
    // picture in it shows.
    renderer->RenderDrawList(Square({0, 0}, {40, 40}, {0, 1, 0, 1}));
    // Red in the lower half of a 20 x 10 picture over blue.
    const std::vector<uint8_t> rgba = renderer->DrawPicture(Square({0, 0}, {20, 5}, {1, 0, 0, 1}), 20, 10, {0, 0, 1, 1});
    ASSERT_EQ(rgba.size(), 20u * 10 * 4);
    // Four bytes a pixel, 20 pixels a row: (10, 1) starts at byte (20 + 10) * 4 = 120. The fourth
    // byte, alpha, is not compared.
    auto at = [&](int x, int y) { return std::array<int, 3>{rgba[(y * 20 + x) * 4], rgba[(y * 20 + x) * 4 + 1], rgba[(y * 20 + x) * 4 + 2]}; };
    using Rgb = std::array<int, 3>;
    EXPECT_EQ(at(10, 1), (Rgb{255, 0, 0})) << "the first row is the bottom one";
    EXPECT_EQ(at(10, 8), (Rgb{0, 0, 255}));
    for (const auto& [x, y] : {std::pair{0, 0}, {39, 39}, {20, 20}}) {
        const Color c = renderer->ReadPixel(x, y);
        EXPECT_TRUE(c.g > 0.99f && c.r < 0.01f && c.b < 0.01f) << x << ", " << y;
    }
}

// Its element's rectangle with a picture whose left half is clear: only the right half shows.
class HalfPicture : public Graphic {
public:
    HalfPicture() {
        // All zero means clear everywhere. The loop then makes columns 4 to 7 opaque green by
        // setting the second and fourth byte of their pixels.
        std::vector<uint8_t> rgba(8 * 8 * 4, 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 4; x < 8; ++x) {
                uint8_t* p = &rgba[(y * 8 + x) * 4];
                p[1] = p[3] = 255;
            }
        picture = std::make_shared<Texture>(8, 8, std::move(rgba));
    }
    void Draw(DrawList& list) const override {
        const Rect r = Owner().LocalRect();
        const Vec2 corners[4] = {Owner().TransformPoint(r.Min()), Owner().TransformPoint({r.XMax(), r.YMin()}),
                                 Owner().TransformPoint(r.Max()), Owner().TransformPoint({r.XMin(), r.YMax()})};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        // White as the quad's colour leaves the texture's green as it is.
        list.AddQuad(picture.get(), corners, uvs, {1, 1, 1, 1});
    }
    // Keeps the texture alive, as Draw passes just a bare pointer to it.
    TexturePtr picture;
};

// With a window open its renderer draws the picture, the same one as without, fitted to what
// shows of the pictures.
TEST(SdlSubtreePicture, TheOpenWindowDrawsTheSamePicture) {
    EngineFixture fx;
    Element& drink = AddBlock(fx.Eng().World(), "Drink", {300, 300}, {100, 200}, {1, 0, 0, 1});
    AddBlock(drink, "Top", {0, 75}, {50, 50}, {0, 0, 1, 1});
    Element* half = drink.CreateChild("Half");
    // Reaches from -170 to -50 beside the drink, which begins at -50, but its clear half ends at
    // -110. What shows is thus 160 wide and 200 high; counting the clear part would make it 220
    // wide and shrink everything in the picture.
    half->SetLocalPosition({-110, 0, 0});
    half->SetSize({120, 40});
    half->AddComponent<HalfPicture>();
    SubtreePicture::Request request;
    request.width = 60;
    request.height = 80;
    request.background = {1, 1, 1, 1};
    SdlSubtreePicture pictures(false);
    ASSERT_EQ(SdlRenderer::OfWindow(), nullptr);
    // Drawn while no window has a renderer, as the reference for the picture drawn later.
    const std::string alone = pictures.DrawPng(drink, request);
    ASSERT_FALSE(alone.empty());

    // The dummy driver lets the window be made on a machine without a display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 120, 160, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // Lives in its own block so that it is gone before its window is destroyed, and so that
        // OfWindow can be seen to return to null.
        std::unique_ptr<SdlRenderer> shown = SdlRenderer::ForWindow(window, false);
        ASSERT_NE(shown, nullptr) << SDL_GetError();
        EXPECT_EQ(SdlRenderer::OfWindow(), shown.get());
        const std::string drawn = pictures.DrawPng(drink, request);
        ASSERT_FALSE(drawn.empty());
        // Points spread over the picture, some at its very edge, so a difference in scale,
        // position or row order between the two ways of drawing would show.
        for (const auto& [x, y] : {std::pair{12, 40}, {40, 40}, {40, 15}, {20, 70}, {59, 40}, {40, 1}})
            EXPECT_EQ(PngPixel(drawn, x, y), PngPixel(alone, x, y)) << x << ", " << y;
    }
    EXPECT_EQ(SdlRenderer::OfWindow(), nullptr);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
