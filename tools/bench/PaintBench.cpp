/*
 * Measures what painting on a cup costs inside the running station scene, then what entering that
 * scene costs. RunPaintBench loads the station, holds a pointer on the cup and times batches of
 * stamps with and without their upload, beside a plain memory copy, on the cup's texture and an
 * enlarged one. The same engine then plays a one-second brush drag and repeated visits from the
 * menu. These phases share one engine and renderer, so the textures, the pointer and the scene
 * have to be put in order between them.
 */
#include "PaintBench.h"

#include "BenchGame.h"

#include <cstring>
#include <vector>

#include "GameSetup.h"
#include "app/SceneController.h"
#include "drink/KivoRoot.h"
#include "stations/CupLidSelectController.h"
#include "platform/desktop/Services.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GestureManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/services/Device.h"
#include "platform/ui/TextureImage.h"

using namespace engine;

namespace {

constexpr int batch = 200;

// The block copy that a dab is measured against: 64 rows of 64 RGBA pixels, one memcpy a row.
double BlockCopy(const std::vector<uint8_t>& texture, int width, std::vector<uint8_t>& block, int x, int y, int size) {
    // The block must lie inside the texture, as nothing is clipped: on a 320 wide texture, x 128
    // and y 240 start at byte (240 * 320 + 128) * 4 = 307712.
    const double start = BenchStats::Now();
    for (int n = 0; n < batch; ++n)
        for (int row = 0; row < size; ++row)
            std::memcpy(block.data() + static_cast<size_t>(row) * size * 4,
                        texture.data() + (static_cast<size_t>(y + row) * width + x) * 4, static_cast<size_t>(size) * 4);
    return (BenchStats::Now() - start) / batch;
}

// The upload sits inside the loop so that each dab pays for its own. Red flips between 0 and 1, so
// neighbouring dabs differ in colour. The target has to be the texture that paintCupImage shows at
// the time.
double Dabs(kivo::KivoRoot& drink, SdlRenderer& renderer, const TexturePtr& brush, const Texture& target) {
    const double start = BenchStats::Now();
    for (int n = 0; n < batch; ++n) {
        drink.Paint(brush, Color(n % 2, 0, 1, 0.5f));
        renderer.UploadChanges(target);
    }
    return (BenchStats::Now() - start) / batch;
}

// Leaves its changes waiting for upload; the caller sends them outside the timing.
double DabsOnly(kivo::KivoRoot& drink, const TexturePtr& brush) {
    const double start = BenchStats::Now();
    for (int n = 0; n < batch; ++n) drink.Paint(brush, Color(n % 2, 0, 1, 0.5f));
    return (BenchStats::Now() - start) / batch;
}

}  // namespace

PaintFigures RunPaintBench(SdlRenderer& renderer, int samples) {
    PaintFigures figures;
    BenchGame game("tablet");
    Engine& engine = game.Eng();
    engine.LoadSceneNow("CupLidSelect");
    engine.RunFrame(1.0f / 60);
    auto* ctrl = kivo::SceneController::currentSceneCtrl();
    kivo::KivoRoot& drink = *ctrl->kivoRoot();
    drink.SetCup("CherryCup");
    drink.SetLid("CherryLid");

    // The pointer over the cup's middle, well inside it, as a finger would be.
    const Vec2 onCup = drink.cupImage->Owner().TransformPoint({0, -60});
    // The pointer stays down through all the stamping below and is released only after the
    // sampling loop.
    engine.GetService<Input>().Push(PointerDown{0, onCup});
    engine.RunFrame(1.0f / 60);

    // A stamp shape: a disc of 64 x 64 pixels.
    const int s = figures.brushSize;
    auto brush = std::make_shared<Texture>(s, s);
    // Distances are taken from pixel centres: with s = 64 the limit is 1024, so pixel (0, 31)
    // gives 992.5 and is filled, while the corner (0, 0) gives 1984.5 and stays out.
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x)
            if ((x - s / 2 + 0.5f) * (x - s / 2 + 0.5f) + (y - s / 2 + 0.5f) * (y - s / 2 + 0.5f) < s * s / 4.0f)
                brush->SetPixel(x, y, Color::White());

    const TexturePtr cup = drink.paintCupImage->GetTexture();
    const TexturePtr large = std::make_shared<Texture>(cup->Width() * 2, cup->Height() * 2);
    std::vector<uint8_t> block(static_cast<size_t>(s) * s * 4);
    // Both textures go up once before any clock starts, so that no sample carries a first full
    // upload.
    renderer.UploadChanges(*cup);
    renderer.UploadChanges(*large);
    for (int i = 0; i < samples; ++i) {
        drink.paintCupImage->SetTexture(cup);
        figures.dab.Add(Dabs(drink, renderer, brush, *cup));
        figures.blockCopy.Add(BlockCopy(cup->Data(), cup->Width(), block, 128, 240, s));
        figures.dabOnly.Add(DabsOnly(drink, brush));
        // Sends what DabsOnly left behind, which would otherwise be charged to the next sample's
        // first dab.
        renderer.UploadChanges(*cup);
        drink.paintCupImage->SetTexture(large);
        figures.dabLarge.Add(Dabs(drink, renderer, brush, *large));
        figures.copyLarge.Add(BlockCopy(large->Data(), large->Width(), block, 288, 527, s));
    }
    // The drag needs the cup's own texture back in place of the large one.
    drink.paintCupImage->SetTexture(cup);
    engine.GetService<Input>().Push(PointerUp{0, onCup});
    engine.RunFrame(1.0f / 60);

    // A brush drag from the cup's bottom left to its top right in one second, the largest brush.
    auto* station = dynamic_cast<kivo::CupLidSelectController*>(ctrl);
    station->currentPaintMode = kivo::CupLidSelectController::PaintMode::Brush;
    station->currentPaintBrush = brush->Resized(72, 72);
    const Vec2 from = drink.cupImage->Owner().TransformPoint({-150, -280});
    const Vec2 to = drink.cupImage->Owner().TransformPoint({150, 280});
    // Drawn before the press and again after it, both untimed, so that earlier uploads and the
    // press itself stay out of the drag's figures.
    renderer.Render(engine);
    engine.GetService<Input>().Push(PointerDown{0, from});
    engine.RunFrame(1.0f / 60);
    renderer.Render(engine);
    // Frame 1 is a sixtieth of the way and frame 60 lands on the end point: steps of 5 by 9.3 in
    // the cup's own units.
    for (int f = 1; f <= 60; ++f) {
        engine.GetService<Input>().Push(PointerMove{0, Vec2::Lerp(from, to, f / 60.0f)});
        double start = BenchStats::Now();
        engine.RunFrame(1.0f / 60);
        figures.dragFrame.Add(BenchStats::Now() - start);
        start = BenchStats::Now();
        renderer.Render(engine);
        figures.dragDrawn.Add(BenchStats::Now() - start);
        figures.dragUpload.Add(static_cast<double>(renderer.UploadedBytesLastFrame()));
    }
    engine.GetService<Input>().Push(PointerUp{0, to});
    engine.RunFrame(1.0f / 60);

    // Entering the station from the main menu, warm: every picture and text already loaded once.
    for (int i = 0; i < samples + 1; ++i) {
        engine.LoadSceneNow("MainMenu");
        for (int f = 0; f < 3; ++f) engine.RunFrame(1.0f / 60);
        renderer.Render(engine);
        // Fetched again because the scene has changed since ctrl was last set.
        ctrl = kivo::SceneController::currentSceneCtrl();
        ctrl->SwitchScene("CupLidSelect");
        double start = BenchStats::Now();
        engine.RunFrame(1.0f / 60);  // the load happens at this frame's end
        const double enter = BenchStats::Now() - start;
        start = BenchStats::Now();
        engine.RunFrame(1.0f / 60);
        const double first = BenchStats::Now() - start;
        start = BenchStats::Now();
        renderer.Render(engine);
        const double drawn = BenchStats::Now() - start;
        // Skipped only after the whole visit has run, so that it still warms the caches; the extra
        // round leaves exactly the asked number of samples.
        if (i == 0) continue;  // the cold visit
        figures.enterFrame.Add(enter);
        figures.firstFrame.Add(first);
        figures.firstDrawn.Add(drawn);
    }
    return figures;
}
