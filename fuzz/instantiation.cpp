// Documents are instantiated as they come, then driven with simulated input and the engine's clock. The
// input is the document's text, then optionally a NUL and one byte per action: the low three bits choose the
// action, the others the object it acts on (its place in the instantiated tree, in depth-first order) or,
// for an advance of the clock, how far. Whatever the document does, the process keeps going and the engine
// is left as it was found: the objects the input touched are let go before its tree is destroyed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fuzz_engine.h"

namespace {

// Enough steps to reach a pressed, hovered and focused state and out again.
constexpr std::size_t maxActions = 32;
// Timers and animations of a few seconds; far longer advances only repeat the same steps.
constexpr double advanceStepMs = 40;

void collect(VelObject *object, std::vector<VelObject *> &objects)
{
    objects.push_back(object);
    for (VelObject *child : object->children())
        collect(child, objects);
}

void act(VelMorlEngine &engine, VelMorlInputSimulator &input, VelObject *root, std::string_view actions)
{
    std::vector<VelPointer<VelObject>> hovered;
    for (std::size_t i = 0; i < actions.size() && i < maxActions; ++i) {
        const unsigned byte = static_cast<unsigned char>(actions[i]);
        const unsigned kind = byte & 7;
        const unsigned argument = byte >> 3;
        if (kind == 6) {
            engine.clock().advance(argument * advanceStepMs);
            continue;
        }
        if (kind == 7) {
            input.unfocus();
            continue;
        }
        // The tree again each time: an action may create or destroy objects.
        std::vector<VelObject *> objects;
        collect(root, objects);
        VelObject *object = objects[argument % objects.size()];
        switch (kind) {
        case 0:
            if (input.hover(object))
                hovered.push_back(object);
            break;
        case 1: input.unhover(object); break;
        case 2: input.press(object); break;
        case 3: input.release(object); break;
        case 4: input.focus(object); break;
        default: break;
        }
    }
    // The pointer and the focus are process-wide: take them off the tree before it goes.
    for (const VelPointer<VelObject> &object : hovered)
        if (object)
            input.unhover(object.data());
    input.unfocus();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    VelFuzz::engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t end = input.find('\0');
    const std::string_view source = input.substr(0, end);
    const std::string_view actions = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);

    VelFuzz::Instance instance(source);
    if (!instance.root)
        return 0;
    VelMorlInputSimulator *simulator = VelFuzz::engine().inputSimulator();
    if (!simulator)
        std::abort();
    act(VelFuzz::engine(), *simulator, instance.root.get(), actions);
    return 0;
}
