#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/math/Color.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/Renderer.h"

namespace engine {

class RasterSlot;
class Texture;

// The renderer over SDL_Renderer. Every draw item goes through SDL_RenderGeometry (runs of items
// with one texture in one call), with straight-alpha blending; masked items are cut to their clip
// first. World y runs up, SDL's target y runs down: y_target = height - y.
//
// Each engine texture gets one SDL texture, uploaded whole the first time and afterwards only in
// its dirty rectangle when its version changes; the renderer clears the texture's dirty area, so
// one renderer at a time should draw a texture that keeps changing. The SDL texture of a loaded
// picture is freed when the loader lets the picture go, or when the loader has made it again (for
// another screen size) and it was not drawn since; those of other textures when they have not
// been drawn for a while.
class SdlRenderer : public Renderer {
public:
    // Draws into a window: a hardware renderer with vsync when SDL has one, else whatever SDL picks
    // (benchmarks turn vsync off). Sizes are the window's drawable pixels (HiDPI). nullptr (and
    // SDL_GetError) on failure.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, bool vsync = true);
    // Draws into a picture in memory with the software renderer: no display needed.
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(Engine& engine) override;
    // Draws the world without the engine (benchmarks, tests); presents like Render.
    void RenderWorld(Element& world);
    // Draws geometry collected elsewhere (already in target pixels, y up); presents like Render.
    void RenderDrawList(const DrawList& items);
    // Draws geometry collected elsewhere into a picture of its own over `background`, with the
    // textures this renderer holds already (nothing shown is decoded again), and reads it back:
    // RGBA rows bottom-up, empty where this renderer cannot draw into a texture. Touches neither
    // the frame shown nor the next one.
    std::vector<uint8_t> DrawPicture(const DrawList& items, int width, int height, Color background);
    // The renderer of the open window, if any (the one whose textures hold what is on screen).
    static SdlRenderer* OfWindow() { return windowRenderer; }
    int TargetWidth() const override;
    int TargetHeight() const override;
    uint64_t UploadedBytesLastFrame() const override { return uploadedBytes; }
    // Time the last Render spent waiting for the loader's workers to finish pictures it draws.
    double WaitedSecondsLastFrame() const { return waitedSeconds; }
    // Brings the texture's SDL copy up to date now, as drawing it would (only its dirty rectangle
    // once it has been uploaded); for benchmarks of texture writes.
    void UploadChanges(const Texture& texture) { Prepare(&texture); }

    void SetClearColor(Color c) { clearColor = c; }
    // Whether the world is laid out in a game area of a supported portrait shape centred in the
    // target (GameArea::Fit), rather than in the whole target; the window sets it.
    void SetFitsGameArea(bool on) { fitsGameArea = on; }
    GameArea Area() const;
    // Whether only what changed is drawn (a window sets it): a frame that would show exactly what
    // the screen shows already is left undrawn and unpresented (the screen keeps its picture), and
    // any other frame draws only the rectangles where it differs from the last one, scissored, into
    // a kept picture of the frame, which is then shown whole; damage over most of the target is
    // drawn whole. Off by default, so that benchmarks and pictures taken offscreen draw every
    // frame whole.
    void SetSkipsUnchangedFrames(bool on) { skipsUnchanged = on; }
    // Whether the window's own buffer keeps its picture from one present to the next (a page's
    // canvas that preserves its drawing buffer): what changed is then drawn straight into it,
    // with no kept picture of its own to switch to and copy from.
    void SetWindowKeepsPicture(bool on) { windowKeeps = on; }
    // Draws the next frame whole whatever it shows (the window system lost the picture).
    void Invalidate() { damage.Invalidate(); }
    // Pixels drawn again for the last Render (the target's for a whole frame, 0 when none).
    uint64_t DrawnPixelsLastFrame() const { return drawnPixels; }
    // Whether the last Render drew and presented.
    bool PresentedLastFrame() const { return presented; }
    // Whether presenting waits for the display (so the frame loop need not sleep).
    bool HasVsync() const { return vsync; }
    bool IsOffscreen() const { return surface != nullptr; }
    const char* BackendName() const;
    SDL_Renderer* Native() const { return renderer; }
    // SDL textures currently held for engine textures.
    size_t CachedTextureCount() const { return cache.size(); }
    // Their pixels' bytes, as the target holds them.
    uint64_t CachedTextureBytes() const;

    // The last frame as a PNG file, written whole or not at all (AtomicFile); false (and
    // SDL_GetError) when it cannot be written. With keepExisting, never over a file already
    // there (false, and nothing written, when path is taken).
    bool SavePng(const std::string& path, bool keepExisting = false) const;
    // The last frame as PNG file bytes; empty (and SDL_GetError) when it cannot be read.
    std::string EncodeFrame() const;
    // A pixel of the last offscreen frame, (0, 0) at the bottom-left; clear outside the target or
    // for a window.
    Color ReadPixel(int x, int y) const;

    // The largest drawable a window's renderer is asked to fill: no side past the largest texture
    // it reports, no more than maxTargetBytes. Drivers have crashed on far larger ones, so a
    // window beyond it is not drawn into at all until it is back within (the window sets its size
    // back, FitToCap). An offscreen picture is made at its own size and never capped.
    static constexpr uint64_t maxTargetBytes = uint64_t{128} << 20;
    bool TargetTooLarge() const;
    // The largest size of about that shape within the cap (unchanged when it is within).
    void FitToCap(int& width, int& height) const;
    int MaxTargetSide() const { return maxTargetSide; }

    // Drawn frames the same items must start the list before their picture is kept, and how many
    // they must at least be.
    static constexpr int underSettleFrames = 6;
    static constexpr size_t underMinItems = 2;

    // Frames a texture made in code may go undrawn before its SDL texture is freed.
    static constexpr uint64_t keepUnusedFrames = 120;

private:
    struct Key {};

public:
    // Use ForWindow or Offscreen; takes ownership of both.
    SdlRenderer(Key, SDL_Renderer* renderer, SDL_Surface* surface);

private:
    // Draws what changed of the items (all of them when not skipping) and presents.
    void Show(const DrawList& items, int width, int height);
    // Draws the damaged rectangles of the kept picture again, or all of it, then shows it.
    void DrawDamage(const DrawList& items, int width, int height);
    bool EnsureKept(int width, int height);

    struct CachedTexture {
        SDL_Texture* sdl = nullptr;
        int width = 0;
        int height = 0;
        uint64_t version = 0;
        uint64_t lastUsedFrame = 0;
        uint64_t deliveries = 0;  // of the loader's rasters, for a loaded picture
        bool fromRaster = false;  // holds a loader's raster, not the texture's own pixels
        std::weak_ptr<RasterSlot> slot;  // a loaded picture's, alive while the loader keeps it
    };

    bool Create(CachedTexture& entry, int width, int height);
    // Draws the items and presents.
    void Draw(const DrawList& items, int height);
    SDL_Texture* Prepare(const Texture* texture);
    // A loaded picture shown larger than its raster asks the loader for a sharper one.
    void AskSharper(const DrawItem& item);
    void Upload(const Texture& texture, SDL_Texture* target, int x, int y, int w, int h);
    void Sweep();
    bool Superseded(const CachedTexture& entry) const;
    // Items [from, to) that reach into `within` (all when it is null).
    void DrawItems(const DrawList& items, size_t from, size_t to, SDL_Texture*& batchTexture,
                   const DamageTracker::Box* within = nullptr);
    // The SDL copy of a picture still on screen without being drawn again is kept as if it were.
    void KeepDrawn(const Texture* texture);
    // Keeps the picture of the items at the start of the list that have stayed the same for a
    // while, drawn over which the rest give the frame.
    void UpdateUnder(const DrawList& items, int width, int height);
    void Flush(SDL_Texture* texture);
    void Emit(const DrawVertex& v);
    void EmitQuad(const DrawVertex* corners);
    void EmitPolygon(const std::vector<DrawVertex>& polygon);
    static bool IsQuarterTurned(const DrawVertex* corners);

    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen target, owned
    SDL_Texture* white = nullptr;
    bool vsync = false;
    int maxTargetSide = 16384;
    Color clearColor = Color::Black();
    uint64_t frame = 0;
    uint64_t uploadedBytes = 0;
    double waitedSeconds = 0;
    std::unordered_map<uint64_t, CachedTexture> cache;  // by Texture::Id
    bool fitsGameArea = false;
    DrawList list;
    Vec2 areaOffset;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<DrawVertex> polygon;
    float frameHeight = 0;
    static inline SdlRenderer* windowRenderer = nullptr;
    bool skipsUnchanged = false;
    bool presented = false;
    uint64_t drawnPixels = 0;
    DamageTracker damage;
    // The kept picture of the frame, which only what changed is drawn into.
    SDL_Texture* kept = nullptr;
    int keptWidth = 0;
    int keptHeight = 0;
    bool keptFresh = false;  // made since it was last drawn whole
    bool windowKeeps = false;
    // The picture of the first underCount items alone, while they stay the same: damage is drawn
    // from it, so that what lies under whatever moves is not drawn again layer by layer.
    SDL_Texture* under = nullptr;
    int underWidth = 0;
    int underHeight = 0;
    size_t underCount = 0;
    bool underValid = false;
    size_t underCandidate = 0;
    int underFrames = 0;
};

}  // namespace engine
