#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/screen.h"
#include "engine/templates/template.h"

namespace tallygrid {
namespace {

// The largest board, with every image of every cell showing and one of them changing.
void FrameOf1225Cells(benchmark::State& state) {
    screen::SetPixelSize({540, 960});
    SceneObject& board = Template("Board", R"(
        <Object size="1050">
          <GridLayout columns="35"/>
          <Repeat count="1225">
            <Object>
              <Image fill="parent" color="#ffffff"/>
              <Image fill="parent" margin="6" sprite="Icons/cross"/>
              <Image fill="parent" margin="2" color="#27304f" radius="4"/>
              <Image fill="parent" color="#5b63e6" radius="4" border="2"/>
            </Object>
          </Repeat>
        </Object>)")
                             .Instantiate();
    Image& changing = board.Child(600).Child(2).Require<Image>();
    DrawList frame;
    for (auto _ : state) {
        changing.SetAlpha(changing.Alpha() == 1 ? 0.5f : 1);
        engine::RunFrame(1.f / 60);
        frame.Record();
    }
    state.counters["DrawCalls"] = static_cast<double>(frame.Batches.size());
    engine::Shutdown();
}
BENCHMARK(FrameOf1225Cells)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallygrid
