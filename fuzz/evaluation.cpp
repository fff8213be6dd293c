// Script text given to the runner (--eval EXPR, --set ID.PROP=EXPR) is run in the context of a document.
// The input is a sequence of steps separated by NUL bytes, run on a fresh instance of one document: a step
// "--set ID.PROP=EXPR" assigns as the runner does, "--advance MS" moves the clock (at most a few seconds),
// anything else is an expression evaluated and printed. An evaluation gives a value or a located error; a
// syntax error is never reported as a failure while running, nor the other way round.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_engine.h"

namespace {

// Names of every kind for the script to reach: Estrel buttons, a row that switches its subtree's theme, plain
// objects with properties of the value types, a timer and a function.
constexpr std::string_view contextDocument = R"(import VelkMorl
import VelkSkiv
import VelkSkiv.Controls.Estrel

Row {
    id: app
    spacing: 4
    property real a: 1
    property real b: a * 2
    property int count: 3
    property color tint: "#80ff0000"
    property string name: "say \"hi\""
    property url icon: "images/x.png"
    property var nothing: undefined
    property var list: [1, "two", plain]
    property var holder: plain
    function twice(x) { return x * 2 }

    Button { id: plain; text: "Plain" }
    Button { id: toggle; checkable: true; flat: true; Estrel.theme: Estrel.Dark }
    Item {
        id: box
        width: app.count * 10
        height: width / 2
        Timer { id: timer; interval: 100; onTriggered: app.a = app.a + 1 }
    }
}
)";

constexpr std::size_t maxSteps = 8;
constexpr double maxAdvanceMs = 5000;

void check(const VelMorlEvaluation &evaluation)
{
    if (evaluation.ok()) {
        if (evaluation.syntaxError)
            std::abort();
        VelMorlEngine::printForm(evaluation.value);
    } else if (evaluation.error->message.empty()) {
        std::abort();
    }
}

void runStep(VelMorlEngine &engine, VelObject *root, std::string_view step)
{
    if (step.starts_with("--set ")) {
        // As the runner: ID.PROP before the first "=", with an id of the document.
        step.remove_prefix(6);
        const std::size_t equals = step.find('=');
        if (equals == std::string_view::npos)
            return;
        const std::string_view target = step.substr(0, equals);
        const std::size_t dot = target.find('.');
        if (dot == std::string_view::npos || !engine.objectById(root, target.substr(0, dot)))
            return;
        check(engine.evaluate(root, std::string(target) + " = (" + std::string(step.substr(equals + 1)) + ")"));
    } else if (step.starts_with("--advance ")) {
        double ms = 0;
        const std::string_view text = step.substr(10);
        if (std::from_chars(text.data(), text.data() + text.size(), ms).ec == std::errc() && ms >= 0 &&
            ms <= maxAdvanceMs)
            engine.clock().advance(ms);
    } else {
        check(engine.evaluate(root, step));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    VelFuzz::engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    VelFuzz::Instance instance(contextDocument);
    if (!instance.root)
        std::abort();
    std::string_view input(reinterpret_cast<const char *>(data), size);
    for (std::size_t steps = 0; steps < maxSteps; ++steps) {
        const std::size_t end = input.find('\0');
        runStep(VelFuzz::engine(), instance.root.get(), input.substr(0, end));
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(end + 1);
    }
    return 0;
}
