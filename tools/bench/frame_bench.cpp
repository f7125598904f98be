/*
 * Times an engine frame together with recording and comparing its draw list, over a board of 1225
 * cells. Two thin benchmarks share one body and differ only in a flag. Each pass alters the board,
 * runs the engine, records into `frame` and swaps it with `shown`, so that the next pass compares
 * with this one. The counters describe the last frame that differed.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/screen.h"
#include "engine/templates/template.h"

namespace tallygrid {
namespace {

// The largest board, with every image of every cell showing, recorded and compared with the last frame as the
// window does before it draws. Either one image changes, or the whole board moves, which is drawn whole.
void FramesOf1225Cells(benchmark::State& state, bool isMoving) {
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
    // With 35 columns, child 600 stands in row 17, column 5, counted from 0. Its child 2 is the
    // third image, the one with margin 2.
    Image& changing = board.Child(600).Child(2).Require<Image>();
    DrawList frame;
    DrawList shown;
    double damagedShare = 0;
    for (auto _ : state) {
        if (isMoving) {
            board.SetLocalPosition(board.LocalPosition() == Vec2(0) ? Vec2(2) : Vec2(0));
        } else {
            changing.SetAlpha(changing.Alpha() == 1 ? 0.5f : 1);
        }
        engine::RunFrame(1.f / 60);
        frame.Record();
        if (frame == shown) continue;
        damagedShare = 0;
        for (const Rect& region : frame.Damage(shown)) damagedShare += region.Width() * region.Height();
        // From pixels to a share: in a frame of 540 by 960, 518400 pixels, a region of 5184 gives
        // 0.01, which the counter shows as 1.
        damagedShare /= frame.PixelSize.x * frame.PixelSize.y;
        std::swap(frame, shown);
    }
    state.counters["DrawCalls"] = static_cast<double>(shown.Batches.size());
    state.counters["Damaged%"] = damagedShare * 100;
    engine::Shutdown();
}
void FrameOf1225Cells(benchmark::State& state) {
    FramesOf1225Cells(state, false);
}
BENCHMARK(FrameOf1225Cells)->Unit(benchmark::kMillisecond);

void FrameOf1225CellsMoving(benchmark::State& state) {
    FramesOf1225Cells(state, true);
}
BENCHMARK(FrameOf1225CellsMoving)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallygrid
