// Pages pushed onto and popped off the Estrel StackView made from the plugin's compiled document: one iteration
// is a push and a pop, each with its enter and exit transitions run to their end on the engine's clock, so its
// time is what a page change costs with its animations (the transitions' x bindings read, the easing
// evaluated, the pages hidden and shown). The pages are items given to the stack view, or pages it makes from
// a component and destroys again as they leave. The counter `retainedBytesPerPair` is the heap the pairs keep,
// over a run of 1,000 after the first: 0 when nothing grows.

#include <memory>

#include <benchmark/benchmark.h>

#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/morl/test_clock.h>
#include <velk/skiv/animation.h>
#include <velk/controls/stack_view.h>

#include "allocation_counter.h"
#include "compiled_control.h"

namespace {

constexpr int countedPairs = 1000;

// Longer than any of the style's transitions.
constexpr double transitionEnd = 400;

void pushAndPop(VelSkivStackView *stack, const VelVariant &page)
{
    VelMorlTestClock &clock = VelSkivAnimationTicker::clockFor(stack);
    stack->push(page);
    clock.advance(transitionEnd);
    stack->pop();
    clock.advance(transitionEnd);
}

// The stack view, 400 by 300, holding its first page.
template <typename Pages>
void stackViewPages(benchmark::State &state, Pages makePage)
{
    CompiledControl control("StackView");
    std::unique_ptr<VelObject> object(control.isReady() ? control.create() : nullptr);
    auto *stack = velobject_cast<VelSkivStackView>(object.get());
    if (!stack) {
        state.SkipWithError("the document did not load");
        return;
    }
    stack->setWidth(400);
    stack->setHeight(300);
    VelSkivItem first;
    stack->push(VelVariant(static_cast<VelObject *>(&first)));
    const VelVariant page = makePage(stack);
    if (!stack->push(page) || !stack->pop()) {
        state.SkipWithError("the page did not come onto the stack");
        return;
    }
    VelSkivAnimationTicker::clockFor(stack).advance(transitionEnd);

    for (auto _ : state)
        pushAndPop(stack, page);

    AllocationCount heap;
    {
        AllocationCounter counter;
        for (int i = 0; i < countedPairs; ++i)
            pushAndPop(stack, page);
        heap = counter.count();
    }
    state.counters["retainedBytesPerPair"] = double(heap.retainedBytes) / countedPairs;
    state.counters["allocationsPerPair"] = double(heap.allocations) / countedPairs;
    stack->clear();
}

void BM_StackViewPushPopItem(benchmark::State &state)
{
    auto page = std::make_unique<VelSkivItem>();
    stackViewPages(state, [&page](VelSkivStackView *) { return VelVariant(static_cast<VelObject *>(page.get())); });
}
BENCHMARK(BM_StackViewPushPopItem);

void BM_StackViewPushPopComponent(benchmark::State &state)
{
    std::unique_ptr<VelMorlComponent> component;
    stackViewPages(state, [&component](VelSkivStackView *stack) {
        component = std::make_unique<VelMorlComponent>(VelMorlEngine::engineOf(stack),
                                                       "import VelkSkiv\nRectangle { color: \"steelblue\" }\n",
                                                       VelUrl("file:///bench/Page.morl"));
        return VelVariant(static_cast<VelObject *>(component.get()));
    });
}
BENCHMARK(BM_StackViewPushPopComponent);

} // namespace
