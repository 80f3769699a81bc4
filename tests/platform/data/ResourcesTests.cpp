/*
 * Runs Resources against real files that the tests write to a temporary folder and load by path
 * without an extension. Loading gives a Texture at once, while its pixels for the screen arrive as
 * a Raster in the texture's slot, where Need() asks for one, Expecting() tells whether one is due
 * and Take() hands it over. The fixture owns the folder, the template registry and the Resources
 * in use. Tests that follow the disk cache or background work call FinishLoads() before they look
 * at the result. Replacing the Resources drops what it held in memory but leaves the disk cache
 * folder alone, which is how the two caches are told apart.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/data/RasterSlot.h"
#include "platform/data/Resources.h"
#include "platform/data/WorkerPool.h"
#include "platform/scene/TemplateRegistry.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Missing parent folders are made first, so a test can name a nested path directly. The stream is
// a temporary that closes at the end of its statement, so the bytes are in the file before the
// next line loads it.
void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Canonical 44-byte header of a PCM WAV file, then the samples as given.
std::string Wav(int channels, int rate, int bits, const std::string& data) {
    std::string out;
    // Appends the lowest byte first, as WAV needs whatever the machine's own byte order: 8000 is
    // 0x1F40 and goes out as 40 1F 00 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    // Bytes in one sample frame across all channels: 16-bit mono and 8-bit stereo both give 2.
    const int blockAlign = channels * bits / 8;
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so a 44-byte header contributes 36 and the
    // samples the rest.
    u32(36 + static_cast<uint32_t>(data.size()));
    out += "WAVEfmt ";
    // Length of the format fields that follow, up to the "data" tag: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    u32(16);
    u16(1);  // PCM
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * blockAlign));
    u16(static_cast<uint16_t>(blockAlign));
    u16(static_cast<uint16_t>(bits));
    out += "data";
    u32(static_cast<uint32_t>(data.size()));
    return out + data;
}

// Writes a PNG whose rows are given top row first, as SDL and image files list them.
void WritePng(const fs::path& file, int w, int h, const std::vector<uint32_t>& rgbaTopDown) {
    // The ASSERT macros return from the function they stand in, which is why this one returns
    // void. A failure here ends only the helper; the calling test runs on, already marked as
    // failed.
    fs::create_directories(file.parent_path());
    // This format is defined on the whole 32-bit value, 0xRRGGBBAA, so the literals in the tests
    // can be copied in unchanged on any byte order.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    ASSERT_NE(s, nullptr);
    // Copied row by row because the surface may pad its rows: pitch is the distance between them
    // in bytes and can be larger than w * 4.
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, &rgbaTopDown[y * w], w * 4);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Gives each test its own folder, registry and Resources, and checks at the end that the set of
// running SDL subsystems is the same as at the start.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers in the name keep test processes that run side by side out of each
        // other's folders.
        root = fs::temp_directory_path() / ("kivo-assets-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root);
        // Taken before the first Resources exists, so that its construction is covered by the
        // comparison in TearDown too.
        sdlBefore = SDL_WasInit(SDL_INIT_EVERYTHING);
        MakeResources();
    }
    // As a window has them: pictures are rasterised for the screen as they load.
    void MakeResources() {
        // Assigning destroys the previous Resources with its memory cache, so a test can call this
        // again to start as a new run of the program would. The folder and the registered
        // templates stay.
        resources = std::make_unique<Resources>(root.string(), templates);
        resources->SetRasteriseOnLoad(true);
    }
    void TearDown() override {
        EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), sdlBefore) << "loading must not start video or audio";
        // With an error code, remove_all reports a folder it cannot delete here instead of
        // throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Looks up the current object on each call. A reference kept from here dangles once
    // MakeResources or a test replaces the object.
    Resources& Res() { return *resources; }

    fs::path root;
    Uint32 sdlBefore = 0;
    // Declared before resources so that it is destroyed after it: Resources goes on using this
    // registry, as templates registered after its construction are found as well.
    TemplateRegistry templates;
    std::unique_ptr<Resources> resources;
};

TEST_F(ResourcesTest, PngIsDecodedWithRowZeroAtTheBottom) {
    WritePng(root / "Textures/Cups/Blue.png", 3, 2,
             {0xFF0000FF, 0x00FF00FF, 0x0000FFFF,    // top row: red, green, blue
              0xFFFFFFFF, 0x000000FF, 0x80808080});  // bottom row: white, black, half grey
    TexturePtr t = Res().LoadTexture("Textures/Cups/Blue");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), 3);
    EXPECT_EQ(t->Height(), 2);
    EXPECT_EQ(t->Name(), "Textures/Cups/Blue");
    // Row 0 is the bottom one, so (0, 0) is the fourth value of the list above, not the first.
    EXPECT_EQ(t->GetPixel(0, 0), Color::White());
    EXPECT_EQ(t->GetPixel(1, 0), Color::Black());
    // Pixel (2, 0) starts at byte 2 * 4 = 8. Half-transparent grey shows whether colour was
    // multiplied by alpha: it would then read 0x40 instead of 0x80.
    EXPECT_EQ(std::vector<uint8_t>(t->Data().begin() + 8, t->Data().begin() + 12),
              (std::vector<uint8_t>{0x80, 0x80, 0x80, 0x80}))
        << "straight alpha, channels in R G B A order";
    EXPECT_EQ(t->GetPixel(0, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(t->GetPixel(1, 1), Color(0, 1, 0, 1));
    EXPECT_EQ(t->GetPixel(2, 1), Color(0, 0, 1, 1));
    // Compares pointers: the second load must return the very same texture, not an equal one.
    EXPECT_EQ(Res().LoadTexture("Textures/Cups/Blue"), t) << "cached";
}

TEST_F(ResourcesTest, SvgIsRasterizedAtItsIntrinsicSizeAndPngWins) {
    // Red over the top half only, so orientation shows.
    WriteFile(root / "Textures/Logos/Star.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="6">)"
              R"(<rect x="0" y="0" width="12" height="3" fill="#ff0000"/></svg>)");
    TexturePtr svg = Res().LoadTexture("Textures/Logos/Star");
    ASSERT_NE(svg, nullptr);
    EXPECT_EQ(svg->Width(), 12);
    EXPECT_EQ(svg->Height(), 6);
    // The rectangle covers the upper three rows, which are y = 3 to 5 when counted from the
    // bottom. So y = 5 is red and y = 0 has nothing drawn on it.
    EXPECT_EQ(svg->GetPixel(6, 5), Color(1, 0, 0, 1));
    EXPECT_EQ(svg->GetPixel(6, 0).a, 0.0f);

    WritePng(root / "Textures/Logos/Star.png", 1, 1, {0x00FF00FF});
    // The path is cached as the drawing by now; without this the new PNG would not be looked for.
    // Width 1 instead of 12 then shows which file was used.
    Res().ClearCache();
    TexturePtr png = Res().LoadTexture("Textures/Logos/Star");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->Width(), 1);
}

TEST_F(ResourcesTest, WavIsConvertedToSigned16KeepingChannelsAndRate) {
    // 16-bit mono at 8000 Hz, half a second.
    std::string mono(8000, '\0');
    const int16_t probe = -1234;
    // Byte 2 is where the second 16-bit sample starts, so the value must come back as samples[1].
    // The 8000 bytes are 4000 samples, half a second at 8000 Hz.
    std::memcpy(&mono[2], &probe, 2);
    WriteFile(root / "Audio/Pop.wav", Wav(1, 8000, 16, mono));
    // 8-bit unsigned stereo at 11025 Hz, one second: left silent, right at full positive swing.
    std::string stereo;
    // Unsigned 8-bit sound has its zero at 0x80, so the left channel must become exactly 0.
    // Neither byte is a NUL, so the literal appends both.
    for (int i = 0; i < 11025; ++i) stereo += "\x80\xff";
    WriteFile(root / "Audio/Music.wav", Wav(2, 11025, 8, stereo));

    AudioClipPtr pop = Res().LoadAudioClip("Audio/Pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->name, "Audio/Pop");
    EXPECT_EQ(pop->channels, 1);
    EXPECT_EQ(pop->sampleRate, 8000);
    EXPECT_FLOAT_EQ(pop->Length(), 0.5f);
    ASSERT_GE(pop->samples.size(), 2u);
    EXPECT_EQ(pop->samples[1], probe);

    AudioClipPtr music = Res().LoadAudioClip("Audio/Music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->channels, 2);
    EXPECT_EQ(music->sampleRate, 11025);
    EXPECT_FLOAT_EQ(music->Length(), 1.0f);
    // 11025 frames of two channels, interleaved: even indexes are left, odd ones right.
    ASSERT_EQ(music->samples.size(), 22050u);
    EXPECT_EQ(music->samples[0], 0);
    // A lower bound, since converters scale differently: shifting gives (255 - 128) * 256 = 32512,
    // while stretching to the full range gives 32767.
    EXPECT_GT(music->samples[1], 32000);
}

TEST_F(ResourcesTest, TextPrefersJsonOverTxt) {
    WriteFile(root / "Definitions/Cups.json", "[1]");
    WriteFile(root / "Definitions/Cups.txt", "txt");
    WriteFile(root / "Notes/Readme.txt", "plain");
    WriteFile(root / "Notes/Empty.json", "");
    EXPECT_EQ(Res().LoadText("Definitions/Cups"), "[1]");
    EXPECT_EQ(Res().LoadText("Notes/Readme"), "plain");
    // An empty file is found and gives an empty string, which must stay distinct from the nullopt
    // of a missing one.
    EXPECT_EQ(Res().LoadText("Notes/Empty"), "");
    EXPECT_EQ(Res().LoadText("Notes"), std::nullopt) << "a folder is not a resource";

    // A factory that returns no element is enough here, because the test looks only at the
    // template's path.
    templates.Register("Prefabs/KivoRoot", [] { return std::unique_ptr<Element>(); });
    EXPECT_EQ(Res().LoadTemplate("Prefabs/KivoRoot").Path(), "Prefabs/KivoRoot");
    EXPECT_FALSE(Res().LoadTemplate("Prefabs/Missing"));
}

TEST_F(ResourcesTest, MissingResourceIsCachedAsNothingUntilForgottenOrTheCacheIsCleared) {
    Resources& res = Res();
    WritePng(root / "Textures/Found.png", 1, 1, {0xFFFFFFFF});
    // Both rounds use the same Resources and differ only in how the remembered misses are dropped.
    for (const bool forgetOnly : {true, false}) {
        SCOPED_TRACE(forgetOnly ? "ForgetMissing" : "ClearCache");
        // The second round needs a name of its own, as the files of the first exist by then and
        // would be found straight away.
        const std::string late = forgetOnly ? "Late" : "LateToo";
        const TexturePtr found = res.LoadTexture("Textures/Found");
        EXPECT_EQ(res.LoadTexture("Textures/" + late), nullptr);
        EXPECT_EQ(res.LoadText(late), std::nullopt);
        EXPECT_EQ(res.LoadAudioClip("Audio/" + late), nullptr);

        WritePng(root / ("Textures/" + late + ".png"), 1, 1, {0xFFFFFFFF});
        WriteFile(root / (late + ".txt"), "here");
        WriteFile(root / ("Audio/" + late + ".wav"), Wav(1, 8000, 16, std::string(16, '\0')));
        // The files exist now, yet the misses remembered above still answer. A file that turns up
        // while the program runs stays invisible until one of the two calls below.
        EXPECT_EQ(res.LoadTexture("Textures/" + late), nullptr);
        EXPECT_EQ(res.LoadText(late), std::nullopt);
        EXPECT_EQ(res.LoadAudioClip("Audio/" + late), nullptr);

        if (forgetOnly) res.ForgetMissing();
        else res.ClearCache();
        EXPECT_NE(res.LoadTexture("Textures/" + late), nullptr);
        EXPECT_EQ(res.LoadText(late), "here");
        EXPECT_NE(res.LoadAudioClip("Audio/" + late), nullptr);
        // Forgetting what was missing keeps what was found as it is.
        if (forgetOnly) {
            // Pointer equality again: ForgetMissing must not cause found textures to be loaded a
            // second time, or their holders and later callers would have different objects.
            EXPECT_EQ(res.LoadTexture("Textures/Found"), found);
        }
    }
}

TEST_F(ResourcesTest, PicturesThatDeclareAnEnormousSizeAreRefusedBeforeDecoding) {
    // The viewBox and the shape are tiny, so the declared size alone is the reason to refuse. At
    // four bytes a pixel it would take 6.4 GB.
    WriteFile(root / "Textures/Huge.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="40000" height="40000" viewBox="0 0 10 10">)"
              R"(<rect width="9" height="9"/></svg>)");
    WritePng(root / "Small.png", 2, 2, std::vector<uint32_t>(4, 0xFFFFFFFF));
    std::ifstream in(root / "Small.png", std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), {});
    // In a PNG the width and height follow the 8-byte signature, the 4-byte chunk length and the
    // 4-byte chunk type, hence offset 16. They are big-endian, and 0xEA60 is 60000. The length 8
    // is passed because the literal contains zero bytes.
    png.replace(16, 8, std::string("\0\0\xEA\x60\0\0\xEA\x60", 8));  // claims 60000 x 60000
    WriteFile(root / "Textures/Claims.png", png);
    EXPECT_EQ(Res().LoadTexture("Textures/Huge"), nullptr);
    EXPECT_EQ(Res().LoadTexture("Textures/Claims"), nullptr);
    // An ordinary size in single quotes must still be read. The 9 x 9 shape must not be mistaken
    // for the size of the picture.
    WriteFile(root / "Textures/Fine.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width='64' height='32'><rect width="9" height="9"/></svg>)");
    auto fine = Res().LoadTexture("Textures/Fine");
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->Width(), 64);
}

TEST_F(ResourcesTest, CorruptFilesGiveNothingAndExplainThemselvesOnceWhenVerbose) {
    WritePng(root / "Whole.png", 8, 8, std::vector<uint32_t>(64, 0x123456FF));
    std::ifstream in(root / "Whole.png", std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), {});
    // Half of a real PNG begins correctly and still holds its width and height, so it fails later
    // than the junk file below.
    WriteFile(root / "Textures/Cut.png", png.substr(0, png.size() / 2));
    WriteFile(root / "Textures/Junk.png", "definitely not a picture");
    // The length is given because of the zero bytes inside: 4 + 4 + 4 + 8 = 20. Without it the
    // string would stop after the fifth byte.
    WriteFile(root / "Audio/Junk.wav", std::string("RIFF\x10\0\0\0WAVEjunkjunk", 20));
    // A cut at byte 30 falls inside the format fields, which run up to byte 36.
    WriteFile(root / "Audio/Short.wav", Wav(1, 8000, 16, "").substr(0, 30));
    WriteFile(root / "Audio/Theme.ogg", "OggS");  // not decoded by this build

    Resources& res = Res();
    res.SetVerbose(true);
    // No broken SVG here: SDL_image 2.6 leaks the parsed image when an SVG has no size.
    const char* textures[] = {"Textures/Cut", "Textures/Junk"};
    const char* clips[] = {"Audio/Junk", "Audio/Short", "Audio/Theme", "Audio/Missing"};
    testing::internal::CaptureStderr();
    // The first pass fails for real and the second meets the remembered misses. Two textures and
    // four clips therefore give six lines, not twelve.
    for (int pass = 0; pass < 2; ++pass) {
        for (const char* t : textures) EXPECT_EQ(res.LoadTexture(t), nullptr) << t;
        for (const char* c : clips) EXPECT_EQ(res.LoadAudioClip(c), nullptr) << c;
    }
    const std::string err = testing::internal::GetCapturedStderr();
    int ours = 0;
    // Counts only lines with our own prefix, because the decoding libraries may write to stderr as
    // well.
    for (size_t at = err.find("kivo: "); at != std::string::npos; at = err.find("kivo: ", at + 1)) ++ours;
    EXPECT_EQ(ours, 6) << "one line per failed load, none for cached misses:\n" << err;
    EXPECT_NE(err.find("\"Audio/Theme\""), std::string::npos) << err;

    res.SetVerbose(false);
    // Needed to make the silence below mean something: a remembered miss prints nothing even when
    // verbose.
    res.ClearCache();
    testing::internal::CaptureStderr();
    res.LoadTexture("Textures/Junk");
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("kivo: "), std::string::npos);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Red over the top half of 12 x 6.
const char* halfRedSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="6">)"
                         R"(<rect x="0" y="0" width="12" height="3" fill="#ff0000"/></svg>)";

// The raster the workers hand over next (waiting for it).
Raster NextRaster(const Texture& t) {
    Raster r;
    // The slot is tested first, so a texture without one fails the test instead of crashing it.
    // After a failure the caller gets a default Raster.
    EXPECT_TRUE(t.Slot() && t.Slot()->Take(r, true));
    return r;
}

uint32_t TopLeft(const Raster& r) {
    // Rows run bottom-up, so the top one is the last: for 12 x 6 it starts at byte 5 * 12 * 4 =
    // 240. The raster must have at least one pixel. The result is packed as 0xRRGGBBAA, like the
    // values given to WritePng.
    const uint8_t* p = &r.rgba[static_cast<size_t>(r.height - 1) * r.width * 4];
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

TEST_F(ResourcesTest, PicturesAreMadeAtThePixelScaleAndRemadeWhenItGrowsOrFallsFar) {
    WriteFile(root / "Textures/Star.svg", halfRedSvg);
    WriteFile(root / "Textures/Idle.svg", halfRedSvg);
    Res().SetPixelScale(0.5f);
    TexturePtr star = Res().LoadTexture("Textures/Star");
    ASSERT_NE(star, nullptr);
    // Width() stays at the declared size whatever the scale; only the raster shrinks, here from 12
    // x 6 to 6 x 3.
    EXPECT_EQ(star->Width(), 12);
    EXPECT_FALSE(star->HasPixels());
    Raster half = NextRaster(*star);
    EXPECT_EQ(half.width, 6);
    EXPECT_EQ(half.height, 3);
    EXPECT_EQ(TopLeft(half), 0xFF0000FFu) << "rows bottom-up";
    Res().LoadTexture("Textures/Idle");  // loaded, then held by nothing but the cache
    // Takes the raster of the first load, so the one of width 18 further down can only be a newly
    // made one. The temporary pointer is gone after this line, which leaves the picture unused.
    NextRaster(*Res().LoadTexture("Textures/Idle"));

    // At this scale 3 pixels would do and there are 6. That is exactly twice as many, not more, so
    // nothing is remade.
    Res().SetPixelScale(0.25f);
    EXPECT_FALSE(star->Slot()->Expecting()) << "a smaller screen keeps what it has";
    Res().SetPixelScale(1.5f);
    EXPECT_EQ(NextRaster(*star).width, 18) << "a picture in use is made again at once";
    TexturePtr idle = Res().LoadTexture("Textures/Idle");
    EXPECT_EQ(NextRaster(*idle).width, 18) << "one not in use when it is next asked for";
    // Back from a huge window: pixels more than twice too large on each side are let go.
    Res().SetPixelScale(0.5f);
    // 18 pixels where 6 are needed is three times too many, beyond the factor of two. Both
    // pictures are held by variables now, so both are remade without being loaded again.
    EXPECT_EQ(NextRaster(*star).width, 6);
    EXPECT_EQ(NextRaster(*idle).width, 6);
}

TEST_F(ResourcesTest, ReadingALoadedPictureGivesItsDeclaredSize) {
    WriteFile(root / "Textures/Star.svg", halfRedSvg);
    Res().SetPixelScale(0.5f);
    TexturePtr star = Res().LoadTexture("Textures/Star");
    ASSERT_NE(star, nullptr);
    // Read at declared coordinates: (11, 5) would lie outside the 6 x 3 raster made for the screen
    // at this scale.
    EXPECT_EQ(star->GetPixel(11, 5), Color(1, 0, 0, 1));
    EXPECT_EQ(star->GetPixel(0, 0).a, 0.0f);
    EXPECT_EQ(star->Data().size(), 12u * 6u * 4u);
    EXPECT_EQ(star->Copy()->GetPixel(5, 4), Color(1, 0, 0, 1));
    EXPECT_EQ(star->Resized(4, 2)->Width(), 4);
}

TEST_F(ResourcesTest, WithoutAScreenNoRasterIsMadeUntilARendererAsks) {
    WriteFile(root / "Textures/Star.svg", halfRedSvg);
    // Built without SetRasteriseOnLoad, unlike the one from the fixture, so this also checks that
    // it is off by default.
    resources = std::make_unique<Resources>(root.string(), templates);
    Res().SetPixelScale(0.5f);
    TexturePtr star = Res().LoadTexture("Textures/Star");
    ASSERT_NE(star, nullptr);
    Res().SetPixelScale(2.0f);
    // Lets any work that was queued by mistake finish first, so that the checks below cannot pass
    // merely by being early.
    Res().FinishLoads();
    EXPECT_FALSE(star->Slot()->Expecting());
    EXPECT_EQ(star->Slot()->Deliveries(), 0u);
    EXPECT_EQ(star->GetPixel(11, 5), Color(1, 0, 0, 1)) << "code that reads pixels still has them";
    star->Slot()->Need();  // what a renderer does on its first draw
    // 24 is 12 at the current scale of 2; the scale at load time would have given 6.
    EXPECT_EQ(NextRaster(*star).width, 24) << "made at the scale of the time it is asked for";
}

TEST_F(ResourcesTest, DiskCacheServesByContentAndSizeAndDamagedEntriesAreRewritten) {
    const fs::path cache = root / "cache";
    WriteFile(root / "Textures/Star.svg", halfRedSvg);
    // Loads the picture as a new run of the program would: nothing in memory, the disk cache as
    // the last call left it.
    auto fresh = [&] {
        MakeResources();
        Res().SetDiskCache(cache.string());
        TexturePtr t = Res().LoadTexture("Textures/Star");
        EXPECT_NE(t, nullptr);
        Raster r = t ? NextRaster(*t) : Raster{};
        // Waits for the cache entry to be written, since the test reads or overwrites that file
        // right after.
        Res().FinishLoads();
        return r;
    };
    EXPECT_EQ(TopLeft(fresh()), 0xFF0000FFu);
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(cache)) entries.push_back(e.path());
    ASSERT_EQ(entries.size(), 1u);
    // The name ends in the size in pixels, so rasters of one drawing at different scales do not
    // overwrite each other.
    EXPECT_NE(entries[0].filename().string().find("-12x6.png"), std::string::npos) << entries[0];

    // An entry of the right kind is believed: a green one comes back green.
    WritePng(entries[0], 12, 6, std::vector<uint32_t>(72, 0x00FF00FF));
    // The drawing has no green in it, so this colour can only have come from the cache file.
    EXPECT_EQ(TopLeft(fresh()), 0x00FF00FFu);
    // A damaged one, or one of another size, is ignored and written again.
    for (const std::string& damage : {std::string("junk"), std::string()}) {
        // The empty string stands for the second kind of damage: a valid PNG, but 3 x 3 under a
        // name that says 12 x 6. It is green, so using it by mistake would show in the colour.
        if (damage.empty()) WritePng(entries[0], 3, 3, std::vector<uint32_t>(9, 0x00FF00FF));
        else WriteFile(entries[0], damage);
        EXPECT_EQ(TopLeft(fresh()), 0xFF0000FFu);
        std::string ignored;
        std::ifstream in(entries[0], std::ios::binary);
        const std::string png((std::istreambuf_iterator<char>(in)), {});
        // Reads the entry back from disk. Width 12 shows that it was written again and not just
        // passed over.
        const std::optional<PictureInfo> info = InspectPicture(entries[0].string(), png, ignored);
        ASSERT_TRUE(info) << ignored;
        EXPECT_EQ(info->width, 12);
    }
    // Another content is another entry: the old one is not used for it.
    WriteFile(root / "Textures/Star.svg", std::string(halfRedSvg).replace(std::string(halfRedSvg).find("#ff0000"), 7, "#0000ff"));
    // Path and size are unchanged and only the colour differs, so a cache that went by name or
    // size would still answer red.
    EXPECT_EQ(TopLeft(fresh()), 0x0000FFFFu);
}

TEST_F(ResourcesTest, ACacheThatCannotBeWrittenCostsOnlySpeed) {
    WriteFile(root / "Textures/Star.svg", halfRedSvg);
    // No folder can be made below a regular file, whatever rights the user has, so this fails the
    // same way everywhere.
    WriteFile(root / "NotAFolder", "a file where the cache folder would go");
    Res().SetVerbose(true);
    testing::internal::CaptureStderr();
    Res().SetDiskCache((root / "NotAFolder" / "cache").string());
    // Captured before any picture is loaded: the problem is reported when the cache is set, not
    // with a load.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no picture cache"), std::string::npos) << said;
    TexturePtr star = Res().LoadTexture("Textures/Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(TopLeft(NextRaster(*star)), 0xFF0000FFu);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(ResourcesTest, PreloadedTemplatesLoadTheirPicturesOnceWhenRun) {
    WriteFile(root / "Textures/Star.svg", halfRedSvg);
    int builds = 0;
    templates.Register("Prefabs/Popup", [&] {
        ++builds;
        auto e = std::make_unique<Element>("Popup");
        Res().LoadTexture("Textures/Star");
        return e;
    });
    Res().Preload(templates.Find("Prefabs/Popup"));
    // Asking twice must build once, and a template that was not found must be accepted without
    // effect.
    Res().Preload(templates.Find("Prefabs/Popup"));
    Res().Preload(templates.Find("Prefabs/Missing"));
    EXPECT_EQ(builds, 0) << "nothing before a frame is on screen";
    Res().RunPreloads();
    EXPECT_EQ(builds, 1);
    TexturePtr star = Res().LoadTexture("Textures/Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(NextRaster(*star).width, 12);
    // Asked for again after it has run, which a queue that merely drops duplicates still waiting
    // would not catch.
    Res().Preload(templates.Find("Prefabs/Popup"));
    Res().RunPreloads();
    EXPECT_EQ(builds, 1) << "each template once";
}

// What is built ahead keeps no pixels where they are cheap to make again: a PNG file is its own
// copy, a drawing gets its disk cache entry. Only a drawing without a cache keeps its raster.
// Loaded again when its scene is built, it is made at once.
TEST_F(ResourcesTest, PicturesAskedForAheadKeepNoPixelsWhereTheyAreCheapToMakeAgain) {
    struct Case {
        const char* name;
        bool png;
        bool cache;
        bool keepsPixels;
    };
    // Each case names the file kind, whether there is a disk cache, and whether a raster should be
    // waiting after the load ahead.
    for (const Case& c : {Case{"png", true, false, false}, Case{"drawing, cached", false, true, false},
                          Case{"drawing, no cache", false, false, true}}) {
        SCOPED_TRACE(c.name);
        const fs::path cache = root / ("cache-" + std::string(c.name));
        MakeResources();
        if (c.cache) Res().SetDiskCache(cache.string());
        // The PNG of the first case has to go, as it would win over the drawing that the next
        // cases write under the same name.
        fs::remove_all(root / "Textures");
        if (c.png) WritePng(root / "Textures/Star.png", 4, 2, std::vector<uint32_t>(8, 0xFF0000FF));
        else WriteFile(root / "Textures/Star.svg", halfRedSvg);
        // Marks the loads up to the matching call as made ahead. The same load without it, further
        // down, has its raster made at once.
        Res().SetPreparing(true);
        TexturePtr ahead = Res().LoadTexture("Textures/Star");
        Res().SetPreparing(false);
        ASSERT_NE(ahead, nullptr);
        // Brings all work to an end, so that no raster in the slot means none is kept, not that it
        // is still on its way.
        Res().FinishLoads();
        EXPECT_EQ(ahead->Slot()->Expecting(), c.keepsPixels);
        if (c.cache) {
            EXPECT_FALSE(fs::is_empty(cache)) << "its cache entry is made ahead";
        }
        TexturePtr shown = Res().LoadTexture("Textures/Star");  // its scene is built
        // The scene gets the same texture that was loaded ahead, so the request for pixels reaches
        // everyone who holds it.
        EXPECT_EQ(shown, ahead);
        EXPECT_TRUE(shown->Slot()->Expecting());
        EXPECT_EQ(TopLeft(NextRaster(*shown)), 0xFF0000FFu);
    }
}


TEST_F(ResourcesTest, PicturesNotShownSoonLetGoOfTheirPixelsWhereTheyAreCheapToMakeAgain) {
    WritePng(root / "Textures/Png.png", 4, 2, std::vector<uint32_t>(8, 0xFF0000FF));
    WritePng(root / "Textures/Shown.png", 4, 2, std::vector<uint32_t>(8, 0xFF0000FF));
    WriteFile(root / "Textures/Drawing.svg", halfRedSvg);
    // A second Resources on the same folder but without a disk cache. The two share no textures,
    // so the same drawing can be tested both ways side by side.
    Resources uncached(root.string(), templates);
    uncached.SetRasteriseOnLoad(true);
    Res().SetDiskCache((root / "cache").string());
    struct Case {
        const char* name;
        Resources& resources;
        const char* path;
        bool keepsPixels;
    };
    const Case cases[] = {{"png", Res(), "Textures/Png", false},
                          {"drawing, cached", Res(), "Textures/Drawing", false},
                          {"drawing, no cache", uncached, "Textures/Drawing", true},
                          {"shown, newer pixels waiting", Res(), "Textures/Shown", true}};
    std::vector<TexturePtr> loaded;
    for (const Case& c : cases) loaded.push_back(c.resources.LoadTexture(c.path));
    ASSERT_NE(loaded[3], nullptr);
    // Takes the first raster of the last case, so whatever waits in that slot after the scale
    // change is the newer one.
    NextRaster(*loaded[3]);
    Res().SetPixelScale(2);
    Res().FinishLoads();
    uncached.FinishLoads();
    // Pictures are let go only after unshownSeconds without being shown; the extra tenth of a
    // second keeps the test off the exact limit.
    std::this_thread::sleep_for(std::chrono::duration<double>(Resources::unshownSeconds + 0.1));
    Res().LetGoOfUnshown();
    uncached.LetGoOfUnshown();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_NE(loaded[i], nullptr);
        EXPECT_EQ(loaded[i]->Slot()->Expecting(), cases[i].keepsPixels);
        // Those that let go have to be made again, and those that kept their raster must still
        // hand it over. The result is the same for both.
        loaded[i]->Slot()->Need();  // its first draw
        EXPECT_EQ(TopLeft(NextRaster(*loaded[i])), 0xFF0000FFu);
    }
}

// A page without threads makes pictures on its one thread: what is asked for ahead (and a cache
// entry) waits for slices between frames, while a picture the screen or the code needs is made
// the moment it is needed.
TEST_F(ResourcesTest, WithoutThreadsWorkWaitsForSlicesButAPictureNeededIsMadeAtOnce) {
    const fs::path cache = root / "cache";
    const std::string svg = halfRedSvg;
    // The comment added to each drawing changes its content but not its look. With equal content
    // the three would share one cache entry and the count of 3 below would not come out.
    for (const char* name : {"Star", "Moon", "Sun"})
        WriteFile(root / "Textures" / (std::string(name) + ".svg"), svg + "<!-- " + name + " -->");
    int builds = 0;
    templates.Register("Prefabs/Popup", [&] {
        ++builds;
        return std::make_unique<Element>("Popup");
    });
    resources = std::make_unique<Resources>(root.string(), templates);
    Res().SetWorkerThreads(WorkerPool::noThreads);
    Res().SetRasteriseOnLoad(true);
    Res().SetDiskCache(cache.string());
    // Counts the files in the cache folder, which has to exist by then or the iterator throws.
    auto entries = [&] { return std::distance(fs::directory_iterator(cache), fs::directory_iterator()); };

    Res().SetPreparing(true);  // a scene built ahead
    TexturePtr ahead = Res().LoadTexture("Textures/Star");
    Res().SetPreparing(false);
    TexturePtr shown = Res().LoadTexture("Textures/Moon");
    TexturePtr read = Res().LoadTexture("Textures/Sun");
    ASSERT_TRUE(ahead && shown && read);
    EXPECT_EQ(entries(), 0) << "nothing made while the frame is built";
    EXPECT_EQ(shown->Slot()->Deliveries(), 0u);
    // Work is left over, and without threads it moves on only in RunPreloads or when someone needs
    // a picture.
    EXPECT_TRUE(Res().Behind());

    shown->Slot()->Need();  // a renderer about to draw it
    // Need() has already made the raster by the time it returns, as there is no other thread that
    // could deliver it later.
    EXPECT_EQ(shown->Slot()->Deliveries(), 1u);
    EXPECT_EQ(TopLeft(NextRaster(*shown)), 0xFF0000FFu);
    EXPECT_EQ(read->GetPixel(11, 5), Color(1, 0, 0, 1)) << "code that reads pixels has them at once";
    EXPECT_EQ(entries(), 0) << "their cache entries wait too";

    Res().Preload(templates.Find("Prefabs/Popup"));
    Res().RunPreloads();
    // This call spends its slice on the pictures still due. Building a template on top would make
    // the same frame longer.
    EXPECT_EQ(builds, 0) << "a frame with pictures' work left builds nothing more";
    // One round stands for one frame. The bound of 100 turns work that never ends into a failed
    // check below instead of a hang.
    for (int frame = 0; frame < 100 && Res().Behind(); ++frame) Res().RunPreloads();
    EXPECT_FALSE(Res().Behind());
    // One entry for each drawing, however it was asked for: ahead, for the screen or to read its
    // pixels.
    EXPECT_EQ(entries(), 3);
    Res().RunPreloads();
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(ahead->Slot()->Expecting()) << "made ahead: only its cache entry";
}

}  // namespace
}  // namespace engine
