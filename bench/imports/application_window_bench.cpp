// An Estrel ApplicationWindow holding 10, 100 or 1,000 controls of one type, each placed by a y binding from a
// Repeater: what making the window takes per control (time, allocations, bytes kept, beyond the empty window's),
// with the controls side by side in the content item or each in an item of its own, so that a cost growing
// with the number of siblings shows apart from one growing with the size of the window; and what moving
// keyboard focus from one of 1,000 controls to the next costs, the window's focus frame following onto each
// (its parent, size and visibility bindings) on top of the control's own focus look, which the same move in a
// plain window costs alone.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/skiv/namespace.h>
#include <velk/skiv/repeater.h>
#include <velk/controls/application_window.h>
#include <velk/controls/estrel_focus_rectangle.h>

#include "allocation_counter.h"

namespace {

constexpr int controlCount = 1000;

// Where the Repeater puts the controls: all in the window's content item, or each alone in an item there.
enum class Placement { Siblings, Apart };

// A window of the type (ApplicationWindow, or the plain Window, which draws no focus frame) holding count
// controls of the type.
std::string windowDocument(const std::string &window, const std::string &type, int count, Placement placement)
{
    const std::string placed = "required property int index; y: index * 40; ";
    const std::string control = "width: 200; text: \"Entry\"";
    const std::string delegate = placement == Placement::Siblings
                                     ? type + " { " + placed + control + " }"
                                     : "Item { " + placed + type + " { " + control + " } }";
    return "import VelkSkiv\nimport VelkSkiv.Window\nimport VelkSkiv.Controls.Estrel\n\n" + window +
           " {\n    width: 400; height: 800\n    Repeater {\n        model: " + std::to_string(count) + "\n        " +
           delegate + "\n    }\n}\n";
}

// The window's document compiled once in an engine of its own; null (and the benchmark skipped) when it
// does not compile.
class WindowOfControls
{
public:
    WindowOfControls(benchmark::State &state, const std::string &window, const std::string &type, int count,
                     Placement placement = Placement::Siblings)
        : m_engine({VELK_IMPORTS_DIR}),
          m_component(&m_engine, windowDocument(window, type, count, placement), VelUrl("file:///bench/Window.morl"))
    {
        if (m_component.isError()) {
            for (const std::string &error : m_component.errorStrings())
                std::fprintf(stderr, "%s\n", error.c_str());
            state.SkipWithError("the window did not load");
        }
    }

    bool ok() const { return !m_component.isError(); }
    VelObject *create() { return m_component.create(); }

private:
    VelMorlEngine m_engine;
    VelMorlComponent m_component;
};

VelSkivRepeater *repeaterOf(VelSkivWindow *window)
{
    for (VelSkivItem *item : window->contentItem()->childItems())
        if (auto *repeater = velobject_cast<VelSkivRepeater>(item))
            return repeater;
    return nullptr;
}

// What a window of `count` controls keeps on the heap.
AllocationCount footprint(WindowOfControls &windows)
{
    AllocationCounter counter;
    std::unique_ptr<VelObject> window(windows.create());
    return counter.count();
}

// Creates and destroys the window of as many controls as the argument per iteration; the counters are per
// control (timePerControl includes the window's own share, which weighs at 10 controls).
void windowCreation(benchmark::State &state, const std::string &type, Placement placement)
{
    const int count = int(state.range(0));
    WindowOfControls windows(state, "ApplicationWindow", type, count, placement);
    WindowOfControls empty(state, "ApplicationWindow", type, 0, placement);
    if (!windows.ok() || !empty.ok())
        return;
    for (auto _ : state) {
        std::unique_ptr<VelObject> window(windows.create());
        benchmark::DoNotOptimize(window.get());
    }
    const AllocationCount full = footprint(windows);
    const AllocationCount none = footprint(empty);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["timePerControl"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocationsPerControl"] = double(full.allocations - none.allocations) / count;
    state.counters["retainedBytesPerControl"] = double(full.retainedBytes - none.retainedBytes) / count;
}
BENCHMARK_CAPTURE(windowCreation, ItemDelegate, "ItemDelegate", Placement::Siblings)
    ->Arg(10)
    ->Arg(100)
    ->Arg(controlCount)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowCreation, Button, "Button", Placement::Siblings)
    ->Arg(10)
    ->Arg(100)
    ->Arg(controlCount)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowCreation, ButtonEachInAnItem, "Button", Placement::Apart)
    ->Arg(10)
    ->Arg(100)
    ->Arg(controlCount)
    ->Unit(benchmark::kMillisecond);

// Keyboard focus (the reason the Tab key gives) moves to the next control on each iteration, round the
// 1,000; in the application window the frame follows onto it (and shows on a button). The plain window gives
// what the controls' own focus looks cost, without a frame.
void focusMove(benchmark::State &state, const std::string &windowType, const std::string &type)
{
    WindowOfControls windows(state, windowType, type, controlCount);
    if (!windows.ok())
        return;
    std::unique_ptr<VelObject> root(windows.create());
    auto *window = velobject_cast<VelSkivWindow>(root.get());
    VelSkivRepeater *repeater = window ? repeaterOf(window) : nullptr;
    if (!repeater || repeater->count() != controlCount) {
        state.SkipWithError("the window holds no repeater of the controls");
        return;
    }
    std::vector<VelSkivItem *> controls;
    for (int i = 0; i < controlCount; ++i)
        controls.push_back(repeater->itemAt(i));
    VelSkivEstrelFocusRectangle *frame = nullptr;
    for (VelObject *child : root->children())
        if (auto *found = velobject_cast<VelSkivEstrelFocusRectangle>(child))
            frame = found;
    if (!frame != (windowType == "Window")) {
        state.SkipWithError("a focus frame where there should be none, or none where there should be one");
        return;
    }

    std::size_t next = 0;
    for (auto _ : state) {
        controls[next]->forceActiveFocus(VelSkivNamespace::TabFocusReason);
        next = next + 1 == controls.size() ? 0 : next + 1;
    }
    const VelSkivItem *last = controls[next == 0 ? controls.size() - 1 : next - 1];
    if (frame &&
        (frame->parentItem() != last || frame->width() != last->width() || frame->isPainted() != (type == "Button")))
        state.SkipWithError("the focus frame did not follow");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(focusMove, ItemDelegate, "ApplicationWindow", "ItemDelegate");
BENCHMARK_CAPTURE(focusMove, ItemDelegateInAPlainWindow, "Window", "ItemDelegate");
BENCHMARK_CAPTURE(focusMove, Button, "ApplicationWindow", "Button");
BENCHMARK_CAPTURE(focusMove, ButtonInAPlainWindow, "Window", "Button");

} // namespace
