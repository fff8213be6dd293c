// Spinning the Estrel Tumbler made from the plugin's compiled document through a model of 1,000 entries with
// the simulated pointer: one iteration is one step, a move of one entry (the delegate height, 40) while
// pressed. Every fourth step the pointer is let go and pressed again at the bottom, after the clock has
// settled the wheel, so that a run goes round the whole model. The counters give the delegate items alive
// (the view reuses the items of entries that leave the path) and the heap allocations per step.

#include <memory>

#include <benchmark/benchmark.h>

#include <velk/morl/input_simulator.h>
#include <velk/morl/test_clock.h>
#include <velk/skiv/animation.h>
#include <velk/skiv/path_view.h>
#include <velk/controls/tumbler.h>

#include "allocation_counter.h"
#include "compiled_control.h"

namespace {

constexpr int modelEntries = 1000;
constexpr int stepsPerPress = 4;
constexpr double entryHeight = 40;
constexpr double bottom = 180;

void BM_TumblerSpin(benchmark::State &state)
{
    CompiledControl control("Tumbler");
    std::unique_ptr<VelObject> object(control.isReady() ? control.create() : nullptr);
    auto *tumbler = velobject_cast<VelSkivTumbler>(object.get());
    if (!tumbler) {
        state.SkipWithError("the document did not load");
        return;
    }
    tumbler->setModel(VelVariant(modelEntries));
    VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
    VelMorlTestClock &clock = VelSkivAnimationTicker::clockFor(tumbler);
    long long step = 0;
    const auto spinOneEntry = [&] {
        const long long inPress = step % stepsPerPress;
        if (inPress == 0) {
            if (step > 0) {
                input->release(tumbler);
                clock.advance(VelSkivPathView::settleDuration);
            }
            input->pointer(tumbler, 30, bottom);
            input->press(tumbler);
        }
        input->pointer(tumbler, 30, bottom - double(inPress + 1) * entryHeight);
        ++step;
    };
    for (auto _ : state)
        spinOneEntry();

    AllocationCount heap;
    {
        AllocationCounter counter;
        for (int i = 0; i < modelEntries; ++i)
            spinOneEntry();
        heap = counter.count();
    }
    input->release(tumbler);
    clock.advance(VelSkivPathView::settleDuration);
    state.counters["allocationsPerStep"] = double(heap.allocations) / modelEntries;
    state.counters["items"] = double(tumbler->contentItem()->childItems().size());
    state.counters["currentIndex"] = tumbler->currentIndex();
    input->unhover(tumbler);
}
BENCHMARK(BM_TumblerSpin);

} // namespace
