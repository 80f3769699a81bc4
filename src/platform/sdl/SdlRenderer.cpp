#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/data/AtomicFile.h"
#include "platform/data/Decoders.h"
#include "platform/data/Resources.h"
#include "platform/sdl/RenderTargetRelease.h"
#include "platform/render/ConvexClip.h"
#include "platform/scene/Engine.h"
#include "platform/data/RasterSlot.h"
#include "platform/data/Texture.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) { return {Texture::ToByte(c.r), Texture::ToByte(c.g), Texture::ToByte(c.b), Texture::ToByte(c.a)}; }

// The software renderer has sampled outside the texture for coordinates beyond the edges.
float ClampUv(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

SdlRenderer::SdlRenderer(Key, SDL_Renderer* renderer_, SDL_Surface* surface_) : renderer(renderer_), surface(surface_) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        if (info.max_texture_width > 0) maxTargetSide = std::min(maxTargetSide, info.max_texture_width);
        if (info.max_texture_height > 0) maxTargetSide = std::min(maxTargetSide, info.max_texture_height);
    }
    const uint8_t px[4] = {255, 255, 255, 255};
    white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white) {
        SDL_UpdateTexture(white, nullptr, px, 4);
        SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (!surface) windowRenderer = this;
}

SdlRenderer::~SdlRenderer() {
    if (windowRenderer == this) windowRenderer = nullptr;
    if (kept) SDL_DestroyTexture(kept);
    if (under) SDL_DestroyTexture(under);
    for (auto& [texture, entry] : cache) SDL_DestroyTexture(entry.sdl);
    if (white) SDL_DestroyTexture(white);
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool vsync) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!r) r = SDL_CreateRenderer(window, -1, 0);
    if (!r) return nullptr;
    return std::make_unique<SdlRenderer>(Key{}, r, nullptr);
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(Key{}, r, s);
}

int SdlRenderer::TargetWidth() const {
    if (surface) return surface->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int SdlRenderer::TargetHeight() const {
    if (surface) return surface->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

bool SdlRenderer::TargetTooLarge() const {
    if (surface) return false;
    const int w = TargetWidth(), h = TargetHeight();
    return w > maxTargetSide || h > maxTargetSide || uint64_t(w) * uint64_t(h) * 4 > maxTargetBytes;
}

void SdlRenderer::FitToCap(int& width, int& height) const {
    width = std::max(width, 1);
    height = std::max(height, 1);
    double scale = std::min({1.0, double(maxTargetSide) / width, double(maxTargetSide) / height});
    scale = std::min(scale, std::sqrt(double(maxTargetBytes / 4) / (double(width) * height)));
    if (scale >= 1) return;
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

const char* SdlRenderer::BackendName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
}

void SdlRenderer::Render(Engine& engine) {
    const bool shownBefore = frame > 0;
    RenderWorld(engine.World());
    // Once the first frame has been on screen, what the scene can open may start loading.
    if (shownBefore) engine.RunPreloads();
}

GameArea SdlRenderer::Area() const {
    const int width = TargetWidth();
    const int height = TargetHeight();
    return fitsGameArea ? GameArea::Fit(width, height) : GameArea{0, 0, width, height};
}

void SdlRenderer::RenderWorld(Element& world) {
    if (TargetTooLarge()) {
        presented = false;
        drawnPixels = 0;
        return;
    }
    const int width = TargetWidth();
    const int height = TargetHeight();
    const GameArea area = Area();
    CollectDrawList(world, area, width, height, list);
    areaOffset = {static_cast<float>(area.x), static_cast<float>(area.y)};
    Show(list, width, height);
}

void SdlRenderer::RenderDrawList(const DrawList& items) {
    areaOffset = {0, 0};
    Show(items, TargetWidth(), TargetHeight());
}

void SdlRenderer::Show(const DrawList& items, int width, int height) {
    uploadedBytes = 0;
    waitedSeconds = 0;
    drawnPixels = 0;
    presented = !skipsUnchanged || damage.Compare(items, areaOffset, width, height, clearColor);
    if (!presented) return;
    ++frame;
    if (skipsUnchanged && (windowKeeps || EnsureKept(width, height))) {
        DrawDamage(items, width, height);
        return;
    }
    // Without a kept picture (a renderer that cannot draw into textures) every frame is whole.
    drawnPixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    Draw(items, height);
}

bool SdlRenderer::EnsureKept(int width, int height) {
    if (kept && keptWidth == width && keptHeight == height) return true;
    RenderTargetRelease::Destroy(renderer, kept);
    kept = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, std::max(width, 1),
                             std::max(height, 1));
    if (!kept) return false;
    // Shown as it is, pixel for pixel.
    SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept, SDL_ScaleModeNearest);
    keptWidth = width;
    keptHeight = height;
    keptFresh = true;
    return true;
}

void SdlRenderer::UpdateUnder(const DrawList& items, int width, int height) {
    const size_t prefix = std::min(damage.SamePrefix(), items.items.size());
    if (underValid && prefix >= underCount) return;
    if (underValid) {
        underValid = false;
        underFrames = 0;
    }
    underCandidate = underFrames == 0 ? prefix : std::min(underCandidate, prefix);
    if (++underFrames < underSettleFrames) return;
    underFrames = 0;
    if (underCandidate < underMinItems) return;
    if (under && (underWidth != width || underHeight != height)) {
        RenderTargetRelease::Destroy(renderer, under);
        under = nullptr;
    }
    if (!under) {
        under = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!under) return;
        SDL_SetTextureBlendMode(under, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(under, SDL_ScaleModeNearest);
        underWidth = width;
        underHeight = height;
    }
    if (SDL_SetRenderTarget(renderer, under) != 0) return;
    frameHeight = static_cast<float>(height);
    const SDL_Color clear = ToSdl(clearColor);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    SDL_Texture* batchTexture = nullptr;
    DrawItems(items, 0, underCandidate, batchTexture);
    Flush(batchTexture);
    SDL_SetRenderTarget(renderer, nullptr);
    underCount = underCandidate;
    underValid = true;
}

void SdlRenderer::DrawDamage(const DrawList& items, int width, int height) {
    UpdateUnder(items, width, height);
    if (!windowKeeps && SDL_SetRenderTarget(renderer, kept) != 0) {
        SDL_DestroyTexture(kept);
        kept = nullptr;
        drawnPixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
        Draw(items, height);
        return;
    }
    frameHeight = static_cast<float>(height);
    const SDL_Color clear = ToSdl(clearColor);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    const size_t from = underValid ? underCount : 0;
    for (size_t i = 0; i < from; ++i) KeepDrawn(items.items[i].texture);
    SDL_Texture* batchTexture = nullptr;
    if (damage.Whole() || keptFresh) {
        if (from > 0) SDL_RenderCopy(renderer, under, nullptr, nullptr);
        else SDL_RenderClear(renderer);
        DrawItems(items, from, items.items.size(), batchTexture);
        Flush(batchTexture);
        drawnPixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
        keptFresh = false;
    } else {
        for (const DamageTracker::Box& box : damage.Boxes()) {
            // SDL's rows run down from the top.
            const SDL_Rect rect{box.x0, height - box.y1, box.x1 - box.x0, box.y1 - box.y0};
            SDL_RenderSetClipRect(renderer, &rect);
            if (from > 0) {
                SDL_RenderCopy(renderer, under, &rect, &rect);
            } else {
                // A clear ignores the clip: the rectangle is filled instead, its colour replacing.
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(renderer, &rect);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            }
            DrawItems(items, from, items.items.size(), batchTexture, &box);
            Flush(batchTexture);
            batchTexture = nullptr;
            drawnPixels += static_cast<uint64_t>(box.Area());
        }
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    if (!windowKeeps) {
        SDL_SetRenderTarget(renderer, nullptr);
        // The window's own buffer holds nothing after a present: the kept picture is shown whole.
        SDL_RenderCopy(renderer, kept, nullptr, nullptr);
    }
    Sweep();
    SDL_RenderPresent(renderer);
}

void SdlRenderer::KeepDrawn(const Texture* texture) {
    if (!texture) return;
    if (auto it = cache.find(texture->Id()); it != cache.end()) it->second.lastUsedFrame = frame;
}

void SdlRenderer::Draw(const DrawList& items, int height) {
    const SDL_Color clear = ToSdl(clearColor);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);

    frameHeight = static_cast<float>(height);
    SDL_Texture* batchTexture = nullptr;
    DrawItems(items, 0, items.items.size(), batchTexture);
    Flush(batchTexture);
    Sweep();
    SDL_RenderPresent(renderer);
}

std::vector<uint8_t> SdlRenderer::DrawPicture(const DrawList& items, int width, int height, Color background) {
    std::vector<uint8_t> rgba;
    if (width <= 0 || height <= 0 || !SDL_RenderTargetSupported(renderer)) return rgba;
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return rgba;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, target) != 0) {
        SDL_DestroyTexture(target);
        return rgba;
    }
    const float shownHeight = frameHeight;
    const Vec2 shownOffset = areaOffset;
    frameHeight = static_cast<float>(height);
    areaOffset = {0, 0};
    const SDL_Color clear = ToSdl(background);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    SDL_Texture* batchTexture = nullptr;
    DrawItems(items, 0, items.items.size(), batchTexture);
    Flush(batchTexture);
    const int pitch = width * 4;
    rgba.resize(static_cast<size_t>(pitch) * height);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), pitch) != 0) {
        rgba.clear();
    } else {
        // SDL's rows run top-down, a texture's bottom-up.
        std::vector<uint8_t> row(static_cast<size_t>(pitch));
        for (int y = 0; y < height / 2; ++y) {
            uint8_t* top = rgba.data() + static_cast<size_t>(y) * pitch;
            uint8_t* bottom = rgba.data() + static_cast<size_t>(height - 1 - y) * pitch;
            std::memcpy(row.data(), top, pitch);
            std::memcpy(top, bottom, pitch);
            std::memcpy(bottom, row.data(), pitch);
        }
    }
    frameHeight = shownHeight;
    areaOffset = shownOffset;
    SDL_SetRenderTarget(renderer, previous);
    RenderTargetRelease::Destroy(renderer, target);
    return rgba;
}

void SdlRenderer::DrawItems(const DrawList& items, size_t from, size_t to, SDL_Texture*& batchTexture,
                            const DamageTracker::Box* within) {
    for (size_t i = from; i < to && i < items.items.size(); ++i) {
        const DrawItem& item = items.items[i];
        // Wholly clear, it leaves every pixel as it was (a surface that only takes touches).
        if (std::all_of(item.vertices.begin(), item.vertices.end(), [](const DrawVertex& v) { return v.color.a <= 0; }))
            continue;
        if (within) {
            const DamageTracker::Box b =
                DamageTracker::Bounds(item, item.clip < 0 ? nullptr : &items.Clip(item.clip), areaOffset);
            if (b.x1 <= within->x0 || b.x0 >= within->x1 || b.y1 <= within->y0 || b.y0 >= within->y1) {
                KeepDrawn(item.texture);  // still on screen, in the kept picture
                continue;
            }
        }
        SDL_Texture* texture = item.texture ? Prepare(item.texture) : white;
        if (!texture) continue;
        if (item.texture && item.texture->Slot()) AskSharper(item);
        if (texture != batchTexture) {
            Flush(batchTexture);
            batchTexture = texture;
        }
        if (item.clip < 0) {
            EmitQuad(item.vertices.data());
        } else {
            // A quad is convex: cut it whole, so that an uncut or rectangular result stays a quad.
            polygon.assign(item.vertices.begin(), item.vertices.end());
            ConvexClip::ClipPolygon(polygon, items.Clip(item.clip));
            EmitPolygon(polygon);
        }
    }
}

void SdlRenderer::AskSharper(const DrawItem& item) {
    const auto it = cache.find(item.texture->Id());
    if (it == cache.end() || !it->second.fromRaster || it->second.width <= 0 || it->second.height <= 0) return;
    const float w = static_cast<float>(it->second.width), h = static_cast<float>(it->second.height);
    // Screen pixels per raster pixel along two sides of the quad.
    auto along = [&](const DrawVertex& a, const DrawVertex& b) {
        const Vec2 texels{(b.uv.x - a.uv.x) * w, (b.uv.y - a.uv.y) * h};
        const float t = texels.Length();
        return t > 0.5f ? (b.position - a.position).Length() / t : 0.0f;
    };
    const auto& v = item.vertices;
    const float factor = std::max(along(v[0], v[1]), along(v[0], v[3]));
    if (factor > Resources::growStep) item.texture->Slot()->Grow(factor);
}

void SdlRenderer::Emit(const DrawVertex& v) {
    const float x = v.position.x + areaOffset.x;
    const float y = frameHeight - (v.position.y + areaOffset.y);
    // Texture rows sit in SDL bottom row first: v = 0 (the picture's top) is SDL's v = 1.
    vertices.push_back({{x, y}, ToSdl(v.color), {ClampUv(v.uv.x), 1.0f - ClampUv(v.uv.y)}});
}

void SdlRenderer::EmitQuad(const DrawVertex* v) {
    // SDL's software renderer copies an upright quad as a rectangle, and then reads vertices 0 and 2
    // as the top-left and bottom-right corners and the picture as upright: start the quad where
    // that holds, and hand it a quarter-turned picture as a fan, which it draws as triangles.
    const Vec2 d = v[0].position - v[2].position;
    const int start = d.x * d.y > 0 ? 1 : 0;  // y up: the diagonal runs bottom-left to top-right
    const int base = static_cast<int>(vertices.size());
    if (IsQuarterTurned(v)) {
        DrawVertex centre{{0, 0}, {0, 0}, {0, 0, 0, 0}};
        for (int i = 0; i < 4; ++i) {
            centre.position += v[i].position * 0.25f;
            centre.uv += v[i].uv * 0.25f;
            centre.color = {centre.color.r + v[i].color.r * 0.25f, centre.color.g + v[i].color.g * 0.25f,
                            centre.color.b + v[i].color.b * 0.25f, centre.color.a + v[i].color.a * 0.25f};
        }
        Emit(centre);
        for (int i = 0; i < 4; ++i) Emit(v[i]);
        for (int i = 0; i < 4; ++i) {
            indices.push_back(base);
            indices.push_back(base + 1 + i);
            indices.push_back(base + 1 + (i + 1) % 4);
        }
        return;
    }
    for (int i = 0; i < 4; ++i) Emit(v[(start + i) % 4]);
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
}

bool SdlRenderer::IsQuarterTurned(const DrawVertex* v) {
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    const Vec2 p0 = v[0].position, p1 = v[1].position, p2 = v[2].position, p3 = v[3].position;
    const bool firstEdgeAcross = same(p0.y, p1.y) && same(p1.x, p2.x) && same(p2.y, p3.y) && same(p3.x, p0.x);
    const bool firstEdgeUp = same(p0.x, p1.x) && same(p1.y, p2.y) && same(p2.x, p3.x) && same(p3.y, p0.y);
    if (!firstEdgeAcross && !firstEdgeUp) return false;  // not upright: drawn as triangles anyway
    // Along the edge that runs across the screen the picture must run across too.
    const Vec2 du = firstEdgeAcross ? v[1].uv - v[0].uv : v[3].uv - v[0].uv;
    if (std::fabs(du.y) > std::fabs(du.x)) return true;
    // And the right way round: u grows to the right and v (top row 0) downwards, as y goes up.
    const Vec2 across = firstEdgeAcross ? p1 - p0 : p3 - p0;
    const Vec2 up = firstEdgeAcross ? p3 - p0 : p1 - p0;
    const float dv = (firstEdgeAcross ? v[3].uv - v[0].uv : v[1].uv - v[0].uv).y;
    return across.x * du.x < 0 || up.y * dv > 0;
}

void SdlRenderer::EmitPolygon(const std::vector<DrawVertex>& p) {
    if (p.size() < 3) return;
    const int base = static_cast<int>(vertices.size());
    if (p.size() == 3) {
        for (const DrawVertex& v : p) Emit(v);
        for (int k = 0; k < 3; ++k) indices.push_back(base + k);
        return;
    }
    if (p.size() == 4) {
        EmitQuad(p.data());
        return;
    }
    // A fan around the centre: neighbouring triangles never pair up into an upright rectangle.
    DrawVertex centre{{0, 0}, {0, 0}, {0, 0, 0, 0}};
    const float share = 1.0f / static_cast<float>(p.size());
    for (const DrawVertex& v : p) {
        centre.position += v.position * share;
        centre.uv += v.uv * share;
        centre.color = {centre.color.r + v.color.r * share, centre.color.g + v.color.g * share,
                        centre.color.b + v.color.b * share, centre.color.a + v.color.a * share};
    }
    Emit(centre);
    for (const DrawVertex& v : p) Emit(v);
    const int n = static_cast<int>(p.size());
    for (int i = 0; i < n; ++i) {
        indices.push_back(base);
        indices.push_back(base + 1 + i);
        indices.push_back(base + 1 + (i + 1) % n);
    }
}

void SdlRenderer::Flush(SDL_Texture* texture) {
    if (!vertices.empty() && !indices.empty())
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

bool SdlRenderer::Create(CachedTexture& entry, int width, int height) {
    if (entry.sdl && entry.width == width && entry.height == height) return true;
    if (entry.sdl) SDL_DestroyTexture(entry.sdl);
    // R, G, B, A in memory on every byte order: the texture's own layout, so uploads convert nothing.
    entry.sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!entry.sdl) return false;
    SDL_SetTextureBlendMode(entry.sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.sdl, SDL_ScaleModeLinear);
    entry.width = width;
    entry.height = height;
    return true;
}

SDL_Texture* SdlRenderer::Prepare(const Texture* texture) {
    if (texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
    CachedTexture& entry = cache[texture->Id()];
    entry.lastUsedFrame = frame;
    if (!texture->HasPixels() && texture->Slot()) {
        // A loaded picture: the loader's workers make its pixels at the size shown; upload them
        // and let them go. The first time, wait for them (they were started when it was loaded).
        RasterSlot& slot = *texture->Slot();
        if (!entry.sdl || slot.Deliveries() != entry.deliveries) {
            entry.slot = texture->Slot();
            if (!entry.sdl) slot.Need();  // about to wait for it: ahead of the preloads, or made again
            Raster raster;
            const Uint64 waitStart = SDL_GetPerformanceCounter();
            const bool taken = slot.Take(raster, !entry.sdl);
            waitedSeconds += static_cast<double>(SDL_GetPerformanceCounter() - waitStart) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
            if (taken) {
                if (!Create(entry, raster.width, raster.height)) {
                    cache.erase(texture->Id());
                    return nullptr;
                }
                SDL_UpdateTexture(entry.sdl, nullptr, raster.rgba.data(), raster.width * 4);
                uploadedBytes += raster.rgba.size();
                entry.fromRaster = true;
                entry.version = texture->Version();
            }
            entry.deliveries = slot.Deliveries();
        }
        if (entry.sdl) return entry.sdl;
        // Nothing came (it failed to decode): its pixels, as for any texture.
    }
    // A loaded picture only read since its raster went up still shows that raster.
    if (entry.sdl && entry.fromRaster && entry.version == texture->Version()) return entry.sdl;
    bool whole = false;
    if (!entry.sdl || entry.fromRaster || entry.width != texture->Width() || entry.height != texture->Height()) {
        // A new texture, or a loaded one written to.
        if (!Create(entry, texture->Width(), texture->Height())) {
            cache.erase(texture->Id());
            return nullptr;
        }
        entry.fromRaster = false;
        whole = true;
    }
    const Texture::Area dirty = texture->Dirty();
    const bool hasDirty = dirty.w > 0 && dirty.h > 0;
    if (whole || (entry.version != texture->Version() && !hasDirty)) {
        // The version moved but the dirty area was cleared elsewhere: only a full upload is safe.
        Upload(*texture, entry.sdl, 0, 0, entry.width, entry.height);
    } else if (hasDirty) {
        Upload(*texture, entry.sdl, dirty.x, dirty.y, dirty.w, dirty.h);
    }
    entry.version = texture->Version();
    // The renderer is the one that consumes the dirty area; the texture itself is not const.
    const_cast<Texture*>(texture)->ClearDirty();
    return entry.sdl;
}

void SdlRenderer::Upload(const Texture& texture, SDL_Texture* target, int x, int y, int w, int h) {
    x = std::clamp(x, 0, texture.Width());
    y = std::clamp(y, 0, texture.Height());
    w = std::min(w, texture.Width() - x);
    h = std::min(h, texture.Height() - y);
    if (w <= 0 || h <= 0) return;
    // Rows go up as they are (the SDL texture's first row is the picture's bottom row, and Emit
    // turns the texture coordinates over to match): the block is sent straight from the texture.
    const SDL_Rect rect{x, y, w, h};
    const uint8_t* start = texture.Data().data() + (static_cast<size_t>(y) * texture.Width() + x) * 4;
    SDL_UpdateTexture(target, &rect, start, texture.Width() * 4);
    uploadedBytes += static_cast<uint64_t>(w) * h * 4;
}

uint64_t SdlRenderer::CachedTextureBytes() const {
    uint64_t bytes = 0;
    for (const auto& [id, entry] : cache) bytes += static_cast<uint64_t>(entry.width) * entry.height * 4;
    return bytes;
}

bool SdlRenderer::Superseded(const CachedTexture& entry) const {
    // Made again since (for another screen size) and not drawn this frame, so that the new pixels
    // wait in the slot: the old ones, maybe a huge window's, go now; the new ones go up when it is
    // next drawn. What the screen keeps of it (a kept picture) stays as it is. One drawn this
    // frame stays even when a worker has just delivered: another renderer may take the new
    // pixels first, and this one would then have nothing left to show it with.
    if (entry.lastUsedFrame == frame) return false;
    const std::shared_ptr<RasterSlot> slot = entry.slot.lock();
    return slot && slot->Deliveries() != entry.deliveries && slot->Expecting();
}

void SdlRenderer::Sweep() {
    for (auto it = cache.begin(); it != cache.end();) {
        // A loaded picture stays while the loader keeps it (the scene, or one it leads to, holds
        // it); other textures while they are drawn.
        const CachedTexture& entry = it->second;
        const bool unused = entry.fromRaster ? entry.slot.expired() || Superseded(entry)
                                             : frame - entry.lastUsedFrame > keepUnusedFrames;
        if (unused) {
            SDL_DestroyTexture(it->second.sdl);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

std::string SdlRenderer::EncodeFrame() const {
    const int w = TargetWidth(), h = TargetHeight();
    if (w <= 0 || h <= 0) {
        SDL_SetError("nothing to write");
        return {};
    }
    const int pitch = w * 4;
    std::vector<uint8_t> rgba(static_cast<size_t>(pitch) * h);
    int read = -1;
    if (surface) {
        SDL_RenderFlush(renderer);
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        read = SDL_ConvertPixels(w, h, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                                 rgba.data(), pitch);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    } else {
        read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), pitch);
    }
    if (read != 0) return {};
    // SDL's rows run top-down, a texture's bottom-up.
    std::vector<uint8_t> row(static_cast<size_t>(pitch));
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* top = rgba.data() + static_cast<size_t>(y) * pitch;
        uint8_t* bottom = rgba.data() + static_cast<size_t>(h - 1 - y) * pitch;
        std::memcpy(row.data(), top, pitch);
        std::memcpy(top, bottom, pitch);
        std::memcpy(bottom, row.data(), pitch);
    }
    std::string png = EncodePng(rgba.data(), w, h);
    if (png.empty()) SDL_SetError("the picture could not be encoded");
    return png;
}

bool SdlRenderer::SavePng(const std::string& path, bool keepExisting) const {
    const std::string png = EncodeFrame();
    if (png.empty()) return false;
    // Into a folder that is there (none is made), whole or not at all: a full disk leaves no half
    // picture under the name, and no temporary.
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) return SDL_SetError("no folder %s", folder.c_str()) == 0;
    // A picture is the player's to share: it gets what the umask gives any new file.
    if (keepExisting) {
        const AtomicFile::NewFile made = AtomicFile::WriteNew(path, png, AtomicFile::Access::Shared);
        if (made == AtomicFile::NewFile::Written) return true;
        if (made == AtomicFile::NewFile::Taken) return SDL_SetError("a file of that name is already there") == 0;
    } else if (AtomicFile::Write(path, png, AtomicFile::Access::Shared)) {
        return true;
    }
    const int error = errno;
    SDL_SetError("%s", std::strerror(error ? error : EIO));
    return false;
}

Color SdlRenderer::ReadPixel(int x, int y) const {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Color::Clear();
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    uint32_t value = 0;
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(surface->h - 1 - y) * surface->pitch;
    std::memcpy(&value, row + static_cast<size_t>(x) * 4, 4);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    uint8_t r, g, b, a;
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    return {Texture::FromByte(r), Texture::FromByte(g), Texture::FromByte(b), Texture::FromByte(a)};
}

}  // namespace engine
