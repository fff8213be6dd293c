// An Estrel Popup, and an Estrel Dialog with a title and three buttons (each modal, so that each opening makes
// its dimmer), opened and closed 1,000 times in a window: the time of one open/close pair, and whether closing
// gives back all that opening took (the bytes kept after the last close against those kept after the first).

#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/controls/popup.h>

#include "allocation_counter.h"

namespace {

constexpr int pairCount = 1000;

// A window around a modal popup of the type, with the lines given and a content item.
#define VELK_BENCH_WINDOW(type, lines)                                                                        \
    "import VelkSkiv\nimport VelkSkiv.Window\nimport VelkSkiv.Controls.Estrel\n\n"                            \
    "Window {\n    width: 400; height: 300\n    Item {\n        width: 200; height: 40\n        " type " {\n" \
    "            modal: true\n" lines "            Rectangle { implicitWidth: 50; implicitHeight: 30 }\n"     \
    "        }\n    }\n}\n"

const char *const popupDocument = VELK_BENCH_WINDOW("Popup", "");
const char *const dialogDocument =
    VELK_BENCH_WINDOW("Dialog", "            title: \"Title\"\n"
                                "            standardButtons: Dialog.Ok | Dialog.Cancel | Dialog.Help\n");

#undef VELK_BENCH_WINDOW

VelSkivPopup *popupIn(VelObject *object)
{
    if (auto *popup = velobject_cast<VelSkivPopup>(object))
        return popup;
    for (VelObject *child : object->children())
        if (VelSkivPopup *popup = popupIn(child))
            return popup;
    return nullptr;
}

void popupOpenAndClose(benchmark::State &state, const char *document)
{
    VelMorlEngine engine({VELK_IMPORTS_DIR});
    VelMorlComponent component(&engine, document, VelUrl("file:///bench/Popup.morl"));
    const std::unique_ptr<VelObject> window(component.isError() ? nullptr : component.create());
    VelSkivPopup *popup = window ? popupIn(window.get()) : nullptr;
    if (!popup) {
        for (const std::string &error : component.errorStrings())
            std::fprintf(stderr, "%s\n", error.c_str());
        state.SkipWithError("the popup did not load");
        return;
    }
    for (auto _ : state) {
        popup->open();
        popup->close();
    }

    AllocationCounter counter;
    popup->open();
    popup->close();
    const AllocationCount first = counter.count();
    for (int i = 1; i < pairCount; ++i) {
        popup->open();
        popup->close();
    }
    const AllocationCount all = counter.count();
    state.counters["keptAfterFirstClose"] = double(first.retainedBytes);
    state.counters["keptAfterLastClose"] = double(all.retainedBytes);
    state.counters["allocationsPerPair"] = double(all.allocations) / pairCount;
}

BENCHMARK_CAPTURE(popupOpenAndClose, Popup, popupDocument);
BENCHMARK_CAPTURE(popupOpenAndClose, Dialog, dialogDocument);

} // namespace
