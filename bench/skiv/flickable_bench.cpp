// A flickable holding 100 items, 40 high each: a drag of 100 pointer moves across it (each move through the
// child mouse event filter, then the content following the pointer), and a flick run to rest on the clock.

#include <memory>

#include <benchmark/benchmark.h>

#include <velk/morl/test_clock.h>
#include <velk/skiv/animation.h>
#include <velk/skiv/flickable.h>
#include <velk/skiv/input_simulator.h>

namespace {

constexpr int itemCount = 100;
constexpr int movesPerDrag = 100;

struct Scene
{
    std::unique_ptr<VelSkivItem> root = std::make_unique<VelSkivItem>();
    VelSkivFlickable *view = new VelSkivFlickable(root.get());

    Scene()
    {
        root->setWidth(200);
        root->setHeight(400);
        view->setWidth(200);
        view->setHeight(400);
        view->setContentHeight(itemCount * 40);
        for (int i = 0; i < itemCount; ++i) {
            auto *item = new VelSkivItem(view->contentItem());
            item->setY(i * 40);
            item->setWidth(200);
            item->setHeight(40);
        }
    }
};

// Press, 100 moves of 3 pixels up, 16 ms apart, release; the flick the release starts is cancelled.
void BM_FlickableDragMoves(benchmark::State &state)
{
    Scene scene;
    VelSkivInputSimulator &simulator = VelSkivInputSimulator::instance();
    VelMorlTestClock &clock = VelSkivAnimationTicker::clockFor(scene.view);
    for (auto _ : state) {
        simulator.pointer(scene.view, 100, 350);
        simulator.press(scene.view);
        for (int move = 1; move <= movesPerDrag; ++move) {
            clock.advance(16);
            simulator.pointer(scene.view, 100, 350 - 3 * move);
        }
        simulator.release(scene.view);
        scene.view->cancelFlick();
        scene.view->setContentY(0);
    }
    simulator.unhover(scene.root.get());
    state.SetItemsProcessed(state.iterations() * movesPerDrag);
}
BENCHMARK(BM_FlickableDragMoves);

// A flick at the maximum velocity, frame by frame until it rests.
void BM_FlickRunToRest(benchmark::State &state)
{
    Scene scene;
    VelMorlTestClock &clock = VelSkivAnimationTicker::clockFor(scene.view);
    long frames = 0;
    for (auto _ : state) {
        scene.view->setContentY(0);
        scene.view->flick(0, -scene.view->maximumFlickVelocity());
        while (scene.view->isMoving()) {
            clock.advance(VelMorlTestClock::frameInterval);
            ++frames;
        }
    }
    state.SetItemsProcessed(frames);
    state.counters["frames per flick"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_FlickRunToRest);

} // namespace
