// Dragging the Estrel Slider made from the plugin's compiled document with the simulated pointer held
// pressed: one iteration is one move, a step of a sweep of 100 steps along the slider and back, so its time is
// what a move costs with all it sets off (hit testing, the move event, the value, position and visual
// position, and the bindings of the handle and the fill that read them). The counter `changes` gives the
// property notifications of the parts per move, that is the re-evaluated bindings that changed a value.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <velk/morl/input_simulator.h>
#include <velk/skiv/item.h>
#include <velk/controls/slider.h>

#include "compiled_control.h"

namespace {

constexpr int sweepSteps = 100;

// Connects to every notify signal of the slider's handle and of its background's items, counting.
std::vector<VelConnection> countPartChanges(VelSkivSlider *slider, long long &changes)
{
    std::vector<VelObject *> parts = {slider->handle(), slider->background()};
    for (VelSkivItem *child : slider->background()->childItems())
        parts.push_back(child);
    std::vector<VelConnection> connections;
    for (VelObject *part : parts) {
        const VelMetaObject *mo = part->effectiveMetaObject();
        for (int i = 0; i < mo->propertyCount(); ++i)
            if (const int signal = mo->property(i).notifySignalIndex(); signal >= 0)
                connections.push_back(VelObject::connect(part, signal, nullptr, [&changes](void **) { ++changes; }));
    }
    return connections;
}

void BM_SliderDrag(benchmark::State &state)
{
    CompiledControl control("Slider");
    std::unique_ptr<VelObject> object(control.isReady() ? control.create() : nullptr);
    auto *slider = velobject_cast<VelSkivSlider>(object.get());
    if (!slider) {
        state.SkipWithError("the document did not load");
        return;
    }
    slider->setWidth(212);
    slider->setHeight(36);
    VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
    if (!input->pointer(slider, 10, 18) || !input->press(slider)) {
        state.SkipWithError("the slider took no press");
        return;
    }
    // The handle's centre travels from 10 to 202; the sweep's points lie on it, there and back.
    const auto along = [](long long step) {
        const long long k = step % (2 * sweepSteps);
        return 10 + 192.0 * double(k < sweepSteps ? k : 2 * sweepSteps - k) / sweepSteps;
    };
    long long step = 1;
    for (auto _ : state)
        input->pointer(slider, along(step++), 18);

    long long changes = 0;
    const std::vector<VelConnection> connections = countPartChanges(slider, changes);
    for (int i = 0; i < sweepSteps; ++i)
        input->pointer(slider, along(step++), 18);
    for (const VelConnection &connection : connections)
        VelObject::disconnect(connection);
    state.counters["changes"] = double(changes) / sweepSteps;
    input->release(slider);
    input->unhover(slider);
}
BENCHMARK(BM_SliderDrag);

} // namespace
