// Dragging a handle of the Estrel SplitView made from the plugin's compiled document with the simulated pointer
// held pressed: one iteration is one move, a step of a sweep of 100 steps across the two items beside the
// handle and back, so its time is what a move costs with all it sets off (the move event, the two items
// resized and the handles placed again).

#include <memory>

#include <benchmark/benchmark.h>

#include <velk/morl/input_simulator.h>
#include <velk/controls/split_view.h>

#include "compiled_control.h"

namespace {

constexpr int sweepSteps = 100;

void BM_SplitViewHandleDrag(benchmark::State &state)
{
    CompiledControl control("SplitView");
    std::unique_ptr<VelObject> object(control.isReady() ? control.create() : nullptr);
    auto *split = velobject_cast<VelSkivSplitView>(object.get());
    if (!split) {
        state.SkipWithError("the document did not load");
        return;
    }
    split->setWidth(600);
    split->setHeight(300);
    // Three items of 200 each: the handles at 200 and 406.
    for (int i = 0; i < 3; ++i) {
        auto *item = new VelSkivItem(split);
        item->setImplicitWidth(200);
    }
    VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
    if (!split->handleItem(0) || !input->pointer(split, 203, 150) || !input->press(split) || !split->isResizing()) {
        state.SkipWithError("the handle took no press");
        return;
    }
    // The handle travels over the 406 pixels the first two items share, there and back.
    const auto along = [](long long step) {
        const long long k = step % (2 * sweepSteps);
        return 3 + 406.0 * double(k < sweepSteps ? k : 2 * sweepSteps - k) / sweepSteps;
    };
    long long step = 1;
    for (auto _ : state)
        input->pointer(split, along(step++), 150);
    input->release(split);
    input->unhover(split);
}
BENCHMARK(BM_SplitViewHandleDrag);

} // namespace
