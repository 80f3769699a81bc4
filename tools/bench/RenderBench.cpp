/*
 * Compares the engine's renderer with bare SDL calls on the same picture. RunRenderBench builds a
 * canvas of tinted, partly turned quads, draws it once so that the textures are uploaded, then
 * turns the collected draw list into SDL vertices and textures of its own. Each measured round
 * draws the scene through the engine, then with one call a quad, then with one call per run of
 * equal textures. The raw ways skip walking the world, as their vertices are prepared before the
 * timing.
 */
#include "RenderBench.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/services/Device.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/desktop/Services.h"
#include "platform/sdl/SdlRenderer.h"

using namespace engine;

namespace {

// A soft-edged disc with a ring, so that blending does real work.
TexturePtr MakeBadge(int size, Color inner, Color outer) {
    auto t = std::make_shared<Texture>(size, size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance from the centre as a share of the radius. The inner colour reaches to 0.6;
            // alpha is full up to 0.875, half at 0.9375 and zero from 1 on.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            const float alpha = std::clamp((1.0f - d) * 8.0f, 0.0f, 1.0f);
            t->SetPixel(x, y, (d < 0.6f ? inner : outer).WithAlpha(alpha));
        }
    return t;
}

// Copies a texture into one that SDL owns, which the caller must destroy. The format wants blue
// first in memory, so red and blue change places, and the rows are written in reverse: of 128
// rows, row 0 lands in row 127.
SDL_Texture* Upload(SDL_Renderer* r, const Texture& t) {
    SDL_Texture* s = SDL_CreateTexture(r, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, t.Width(), t.Height());
    std::vector<uint8_t> bytes(static_cast<size_t>(t.Width()) * t.Height() * 4);
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x) {
            const uint8_t* p = &t.Data()[(static_cast<size_t>(y) * t.Width() + x) * 4];
            uint8_t* q = &bytes[(static_cast<size_t>(t.Height() - 1 - y) * t.Width() + x) * 4];
            q[0] = p[2], q[1] = p[1], q[2] = p[0], q[3] = p[3];
        }
    SDL_UpdateTexture(s, nullptr, bytes.data(), t.Width() * 4);
    SDL_SetTextureBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(s, SDL_ScaleModeLinear);
    return s;
}

SDL_Color Bytes(Color c) { return {Texture::ToByte(c.r), Texture::ToByte(c.g), Texture::ToByte(c.b), Texture::ToByte(c.a)}; }

}  // namespace

RenderFigures RunRenderBench(SdlRenderer& renderer, int frames) {
    RenderFigures figures;
    figures.backend = renderer.BackendName();
    figures.width = renderer.TargetWidth();
    figures.height = renderer.TargetHeight();

    Engine engine;
    InstallHeadlessServices(engine, Device::Profile("phone"));
    Element* root = engine.World().CreateChild("Canvas");
    root->AddComponent<Canvas>()->SetReferenceResolution({1080, 1920});

    const std::vector<TexturePtr> textures = {
        MakeBadge(128, Color::Hex(0xFF6F91), Color::Hex(0xFFFFFF)), MakeBadge(128, Color::Hex(0x6FC3FF), Color::Hex(0x2E3A87)),
        MakeBadge(96, Color::Hex(0xFFD23F), Color::Hex(0xEE4266)),  MakeBadge(160, Color::Hex(0x3BCEAC), Color::Hex(0x0EAD69)),
        MakeBadge(64, Color::Hex(0xFFFFFF), Color::Hex(0x540D6E)),  MakeBadge(128, Color::Hex(0xF15BB5), Color::Hex(0xFEE440)),
    };
    // A fixed seed gives the same scene on each run. Braced lists are evaluated left to right, so
    // the random draws keep their order; adding or moving one changes everything after it.
    std::mt19937 rng(11);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    for (int i = 0; i < 300; ++i) {
        Element* e = root->CreateChild("Quad" + std::to_string(i));
        e->SetSize({uniform(100, 220), uniform(100, 220)});
        e->SetAnchoredPosition({uniform(-480, 480), uniform(-900, 900)});
        if (i % 3 == 0) e->SetLocalEulerAngles({0, 0, uniform(0, 360)});
        auto* image = e->AddComponent<Image>();
        // Textures go round by index, so quads 0 and 6 share one while quads next to each other
        // differ.
        image->SetTexture(textures[static_cast<size_t>(i) % textures.size()]);
        image->SetColor({uniform(0.5f, 1), uniform(0.5f, 1), uniform(0.5f, 1), uniform(0.7f, 1)});
    }

    // An untimed frame that takes the first uploads, so that the rounds below show what an
    // unchanged scene costs.
    renderer.Render(engine);
    figures.firstFrameBytes = renderer.UploadedBytesLastFrame();

    // The same quads for raw SDL, prepared once: screen vertices, own textures.
    SDL_Renderer* sdl = renderer.Native();
    // Keyed by address, which holds because the textures vector keeps the pictures alive.
    std::map<const Texture*, SDL_Texture*> rawTextures;
    for (const TexturePtr& t : textures) rawTextures[t.get()] = Upload(sdl, *t);
    DrawList list;
    Renderer::CollectDrawList(engine.World(), figures.width, figures.height, list);
    struct Quad { SDL_Texture* texture; SDL_Vertex v[4]; };
    std::vector<Quad> quads;
    const float h = static_cast<float>(figures.height);
    for (const DrawItem& item : list.items) {
        Quad q{rawTextures[item.texture], {}};
        // Start at a corner that SDL's software renderer reads right (see SdlRenderer::EmitQuad).
        const Vec2 d = item.vertices[0].position - item.vertices[2].position;
        // The diagonal from corner 2 to corner 0 decides. With corner 0 at (0, 0) and corner 2 at
        // (100, 100) the product is 10000, so the order becomes 1, 2, 3, 0. The outline stays the
        // same, but the two triangles now meet along the other diagonal.
        const int start = d.x * d.y > 0 ? 1 : 0;
        for (int k = 0; k < 4; ++k) {
            const DrawVertex& v = item.vertices[static_cast<size_t>((start + k) % 4)];
            // The draw list counts y upwards and SDL downwards: at a height of 1920, y = 1920
            // becomes 0.
            q.v[k] = {{v.position.x, h - v.position.y}, Bytes(v.color), {v.uv.x, v.uv.y}};
        }
        quads.push_back(q);
    }
    const int quadIndices[6] = {0, 1, 2, 0, 2, 3};
    struct Batch { SDL_Texture* texture; std::vector<SDL_Vertex> v; std::vector<int> i; };
    std::vector<Batch> batches;
    for (const Quad& q : quads) {
        // Only neighbours in the list are joined. Gathering all quads of one texture would change
        // which of the overlapping, see-through quads lies on top.
        if (batches.empty() || batches.back().texture != q.texture) batches.push_back({q.texture, {}, {}});
        Batch& b = batches.back();
        // Read before the insert, so a batch's second quad has base 4 and indices 4, 5, 6, 4, 6,
        // 7.
        const int base = static_cast<int>(b.v.size());
        b.v.insert(b.v.end(), q.v, q.v + 4);
        for (int k : quadIndices) b.i.push_back(base + k);
    }

    auto clear = [&] {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
    };
    // The three ways take turns within each round, so that a slow spell of the machine does not
    // fall on one alone.
    for (int f = 0; f < frames; ++f) {
        double t0 = BenchStats::Now();
        renderer.Render(engine);
        figures.ours.Add(BenchStats::Now() - t0);
        // The maximum is kept, so a single frame that uploads something is enough to show.
        figures.idleFrameBytesMax = std::max(figures.idleFrameBytesMax, renderer.UploadedBytesLastFrame());

        t0 = BenchStats::Now();
        clear();
        for (const Quad& q : quads) SDL_RenderGeometry(sdl, q.texture, q.v, 4, quadIndices, 6);
        SDL_RenderPresent(sdl);
        figures.rawPerQuad.Add(BenchStats::Now() - t0);

        t0 = BenchStats::Now();
        clear();
        for (const Batch& b : batches)
            SDL_RenderGeometry(sdl, b.texture, b.v.data(), static_cast<int>(b.v.size()), b.i.data(),
                               static_cast<int>(b.i.size()));
        SDL_RenderPresent(sdl);
        figures.rawBatched.Add(BenchStats::Now() - t0);
    }
    for (auto& [texture, s] : rawTextures) SDL_DestroyTexture(s);
    return figures;
}
