// An Estrel ComboBox in a window: its creation with models of 10 and 10,000 entries against a Button's (the
// list makes items only for the entries in view, so the model's length should not count), the opening of its
// popup over 10,000 entries (the first, which makes the entries in view, and later ones), and making the last entry current while the popup is open.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/controls/combo_box.h>
#include <velk/controls/popup.h>

#include "allocation_counter.h"

namespace {

std::string windowDocument(const std::string &control)
{
    return "import VelkSkiv\nimport VelkSkiv.Window\nimport VelkSkiv.Controls.Estrel\n\n"
           "Window {\n    width: 400; height: 300\n    " +
           control + "\n}\n";
}

template <class T>
T *findIn(VelObject *object)
{
    if (auto *found = velobject_cast<T>(object))
        return found;
    for (VelObject *child : object->children())
        if (T *found = findIn<T>(child))
            return found;
    return nullptr;
}

// A window holding the control, kept while the benchmark runs; skips the benchmark when it does not load.
struct Loaded
{
    Loaded(benchmark::State &state, const std::string &control)
        : engine({VELK_IMPORTS_DIR}), component(&engine, windowDocument(control), VelUrl("file:///bench/Combo.morl")),
          window(component.isError() ? nullptr : component.create())
    {
        if (window)
            return;
        for (const std::string &error : component.errorStrings())
            std::fprintf(stderr, "%s\n", error.c_str());
        state.SkipWithError("the document did not load");
    }

    VelMorlEngine engine;
    VelMorlComponent component;
    std::unique_ptr<VelObject> window;
};

void creation(benchmark::State &state, const std::string &control)
{
    VelMorlEngine engine({VELK_IMPORTS_DIR});
    VelMorlComponent component(&engine, windowDocument(control), VelUrl("file:///bench/Combo.morl"));
    if (component.isError()) {
        state.SkipWithError("the document did not load");
        return;
    }
    for (auto _ : state)
        delete component.create();
    AllocationCounter counter;
    const std::unique_ptr<VelObject> kept(component.create());
    const AllocationCount count = counter.count();
    state.counters["allocations"] = double(count.allocations);
    state.counters["bytesKept"] = double(count.retainedBytes);
}

BENCHMARK_CAPTURE(creation, Button, std::string("Button { text: \"Save\" }"));
BENCHMARK_CAPTURE(creation, ComboBoxOf10, std::string("ComboBox { model: 10 }"));
BENCHMARK_CAPTURE(creation, ComboBoxOf10000, std::string("ComboBox { model: 10000 }"));

void popupOpening(benchmark::State &state)
{
    Loaded loaded(state, "ComboBox { model: 10000 }");
    auto *popup = loaded.window ? findIn<VelSkivPopup>(loaded.window.get()) : nullptr;
    if (!popup)
        return;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        popup->open();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        popup->close();
    }
}

BENCHMARK(popupOpening)->UseManualTime();

// The first opening, which makes the entries in view.
void firstPopupOpening(benchmark::State &state)
{
    Loaded loaded(state, "ComboBox { model: 10000 }");
    if (!loaded.window)
        return;
    for (auto _ : state) {
        const std::unique_ptr<VelObject> window(loaded.component.create());
        auto *popup = findIn<VelSkivPopup>(window.get());
        const auto start = std::chrono::steady_clock::now();
        {
            // Its end lays out what the opening asked for: the entries in view.
            const VelMorlEngine::OperationScope scope;
            popup->open();
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

BENCHMARK(firstPopupOpening)->UseManualTime();

// Alternates between the last and the first entry, the popup open: each change moves the list to it.
void selectingTheLastEntryWhileOpen(benchmark::State &state)
{
    Loaded loaded(state, "ComboBox { model: 10000 }");
    auto *box = loaded.window ? findIn<VelSkivComboBox>(loaded.window.get()) : nullptr;
    if (!box)
        return;
    box->popup()->open();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        box->setCurrentIndex(9999);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        box->setCurrentIndex(0);
    }
}

BENCHMARK(selectingTheLastEntryWhileOpen)->UseManualTime();

} // namespace
