/*
 * Times writing a list of colours as JSON text and reading it back. Each round writes the same
 * layers a batch of times, then parses the last text just as often, and stores the mean time per
 * text for both halves.
 */
#include "ValueTextBench.h"

#include <string>
#include <vector>

#include "drink/GameplayExtensions.h"
#include "platform/data/Json.h"

using kivo::GlobalExtensions::GameplayExtensions;

ValueTextFigures RunValueTextBench(int rounds) {
    std::vector<engine::Color> layers;
    // Thirds, sevenths and long decimals give the number writer many digits: layer 8 is about
    // 0.143, 0.370, 0.091.
    for (int i = 0; i < 20; ++i)
        layers.push_back({(i % 7) / 7.0f, 0.123456789f * (i % 5), 1.0f / (i + 3), 1});
    ValueTextFigures f;
    // Volatile, so that the compiler cannot drop the reading as unused work.
    volatile float sink = 0;
    constexpr int batch = 50;  // texts per sample, so the clock's grain does not show
    for (int r = 0; r < rounds; ++r) {
        std::string text;
        double t0 = BenchStats::Now();
        for (int b = 0; b < batch; ++b) {
            engine::Json filling = engine::Json::array();
            for (const engine::Color& c : layers) filling.push_back(GameplayExtensions::ToJSON(c));
            text = engine::JsonWrite(filling);
        }
        double t1 = BenchStats::Now();
        for (int b = 0; b < batch; ++b) {
            const engine::Json filling = *engine::JsonRead(text);
            for (const engine::Json& layer : filling) sink = sink + GameplayExtensions::ToColor(layer.get<std::string>()).r;
        }
        double t2 = BenchStats::Now();
        f.write.Add((t1 - t0) / batch);
        f.read.Add((t2 - t1) / batch);
        f.textBytes = text.size();
    }
    return f;
}
