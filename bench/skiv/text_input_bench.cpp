// Text input: typing into a TextInput one character at a time, with a binding that follows its length, and a
// TextEdit taking a megabyte of text: how long the load takes and how many bytes the item keeps for it.

#include <malloc.h>

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/skiv/input_simulator.h>
#include <velk/skiv/text_edit.h>
#include <velk/skiv/text_input.h>

namespace {

constexpr int charactersPerRun = 10000;

// Each iteration is one keystroke (an input method commit or a key press and release); every 10,000 of them
// the text starts again empty, outside the timing.
void typeIntoTextInput(benchmark::State &state, bool asKeys)
{
    VelMorlEngine engine;
    VelMorlComponent component(&engine,
                               "import VelkSkiv\nItem {\n    TextInput { id: input }\n"
                               "    Text { id: count; text: input.length + \" characters\" }\n}\n",
                               VelUrl("file:///bench/text_input.morl"));
    if (component.isError()) {
        state.SkipWithError(component.errorStrings().front().c_str());
        return;
    }
    const std::unique_ptr<VelObject> root(component.create());
    auto *input = velobject_cast<VelSkivTextInput>(engine.objectById(root.get(), "input"));
    VelSkivInputSimulator &simulator = VelSkivInputSimulator::instance();
    simulator.focus(input);
    int typed = 0;
    for (auto _ : state) {
        if (typed++ == charactersPerRun) {
            state.PauseTiming();
            input->setText({});
            typed = 1;
            state.ResumeTiming();
        }
        if (asKeys)
            simulator.key("a");
        else
            simulator.type("a");
    }
    simulator.unfocus();
    state.SetItemsProcessed(state.iterations());
}

void BM_TextInputTypeCharacter(benchmark::State &state) { typeIntoTextInput(state, false); }
BENCHMARK(BM_TextInputTypeCharacter)->Iterations(charactersPerRun * 10);

void BM_TextInputPressCharacterKey(benchmark::State &state) { typeIntoTextInput(state, true); }
BENCHMARK(BM_TextInputPressCharacterKey)->Iterations(charactersPerRun * 10);

// Lines of 60 bytes up to a megabyte.
std::string megabyteOfLines()
{
    const std::string line = "a line of text of some sixty bytes, written again and again\n";
    std::string text;
    text.reserve((std::size_t(1) << 20) + line.size());
    while (text.size() < (std::size_t(1) << 20))
        text += line;
    return text;
}

void BM_TextEditLoadMegabyte(benchmark::State &state)
{
    const std::string text = megabyteOfLines();
    double kept = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        auto edit = std::make_unique<VelSkivTextEdit>();
        edit->setText(text);
        state.PauseTiming();
        kept = double(mallinfo2().uordblks - before);
        edit.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["kept_per_text_byte"] = kept / double(text.size());
}
BENCHMARK(BM_TextEditLoadMegabyte)->Unit(benchmark::kMillisecond);

} // namespace
