// The runner: loads a document, instantiates it, applies the actions and prints the tree or the values
// asked for.

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <velk/env.h>
#include <velk/log_capture.h>
#include <velk/url.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/morl/input_simulator.h>
#include <velk/skiv/window.h>
#include <velk/controls/style_selection.h>

#include "runner_options.h"
#include "tool_support.h"
#include "tree_printer.h"

namespace {

// These numbers are the exit status that velMorlRunnerHelp promises, so a change here needs one in
// that text.
enum Exit { Success = 0, DocumentError = 1, Usage = 2 };

// Returns the status so that a caller can report and leave in one statement. The text goes to
// standard error, which keeps standard output for the tree and the values.
int usage(const std::string &message)
{
    std::cerr << "morl: " << message << '\n' << velMorlRunnerUsage;
    return Usage;
}

// Errors in a file on disk name the file by its path.
std::string errorText(const VelMorlLocatedError &error)
{
    // A copy, because only the shown URL changes; an error whose URL is not a local file keeps it
    // as it is.
    VelMorlLocatedError shown = error;
    const VelUrl url(error.url);
    if (url.isLocalFile())
        shown.url = url.toLocalFile();
    return shown.toString();
}

int documentErrors(const std::vector<VelMorlLocatedError> &errors)
{
    for (const VelMorlLocatedError &error : errors)
        std::cerr << errorText(error) << '\n';
    return DocumentError;
}

// Text from the command line as messages show it: in JSON quotes, so that quotes, control characters and
// broken UTF-8 in it stay readable.
std::string quoted(const std::string &text) { return VelMorlEngine::printForm(VelMorlValue(text)); }

// The outcome of running the script text of an option (--set, --eval); the exit status when it failed. The
// message names the option and its text, and a syntax error's place in that text.
std::optional<int> failed(const std::string &option, const std::string &text, const VelMorlEvaluation &evaluation)
{
    if (evaluation.ok())
        return std::nullopt;
    // A failed evaluation must carry an error, as it is dereferenced without a test.
    const VelMorlLocatedError &error = *evaluation.error;
    std::string message = option + ' ' + quoted(text) + ": ";
    if (evaluation.syntaxError && error.line > 1)
        message += "line " + std::to_string(error.line) + ", ";
    if (evaluation.syntaxError && error.column > 0)
        message += "column " + std::to_string(error.column) + ": ";
    message += error.message;
    // A syntax error is a mistake in the command line, so it prints the usage and gives 2; an
    // error while running the script gives 1.
    if (evaluation.syntaxError)
        return usage(message);
    std::cerr << "morl: " << message << '\n';
    return DocumentError;
}

using Kind = VelMorlRunnerAction::Kind;

// Whether the action drives the object with the id it names (the others act on the item with active focus).
bool targetsObject(Kind kind)
{
    // A new kind that names an object must be added here, or simulate passes a null object to the
    // simulator.
    return kind == Kind::Hover || kind == Kind::Unhover || kind == Kind::Pointer || kind == Kind::Press ||
           kind == Kind::Release || kind == Kind::Wheel || kind == Kind::Focus;
}

// Gives the simulator's own verdict. Set, Run and Advance end in false, but run deals with them
// before it calls simulate.
bool perform(VelMorlInputSimulator &input, const VelMorlRunnerAction &action, VelObject *object)
{
    switch (action.kind) {
    case Kind::Hover: return input.hover(object);
    case Kind::Unhover: return input.unhover(object);
    case Kind::Pointer: return input.pointer(object, action.x, action.y);
    case Kind::Press: return input.press(object);
    case Kind::Release: return input.release(object);
    case Kind::Wheel: return input.wheel(object, action.x, action.y);
    case Kind::Focus: return input.focus(object);
    case Kind::Unfocus: return input.unfocus();
    case Kind::Key: return input.key(action.argument);
    case Kind::Type: return input.type(action.argument);
    case Kind::Preedit: return input.preedit(action.argument);
    case Kind::Set:
    case Kind::Run:
    case Kind::Advance: break;
    }
    return false;
}

// The option and its operands as messages name them: --pointer "knob" "10,5".
std::string written(const VelMorlRunnerAction &action)
{
    std::string text = action.option;
    // Unfocus is the one kind that reaches this function without an operand.
    if (action.kind != Kind::Unfocus)
        text += ' ' + quoted(action.argument);
    if (action.kind == Kind::Pointer || action.kind == Kind::Wheel)
        text += ' ' + quoted(action.pair);
    return text;
}

int simulate(VelMorlEngine &engine, VelObject *root, const VelMorlRunnerAction &action)
{
    VelObject *object = nullptr;
    // The id is looked up when the action's turn comes, in the tree as the earlier actions left
    // it. For keys, text and unfocus the object stays null.
    if (targetsObject(action.kind)) {
        object = engine.objectById(root, action.argument);
        if (!object)
            return usage("no object with the id " + quoted(action.argument));
    }
    VelMorlInputSimulator *input = engine.inputSimulator();
    if (!input) {
        std::cerr << "morl: simulated input is not available: no layer of this build provides it\n";
        return Usage;
    }
    // The simulator warns of why an object cannot take the input: naming an object that cannot is bad usage.
    std::vector<VelLogCapture::Entry> warnings;
    bool ok = false;
    {
        // The capture lives only in this block, so its entries are copied out before it ends and
        // the messages sent below are not captured again.
        const VelLogCapture capture;
        ok = perform(*input, action, object);
        warnings = capture.entries();
    }
    // Warnings of an input that succeeded go on to the log with their type and category. Those of
    // a refused input become the reason in the error message instead.
    if (ok) {
        for (const VelLogCapture::Entry &warning : warnings)
            velMessage(warning.type, warning.category, warning.text);
        return Success;
    }
    // Makes sure that a refusal without a warning still prints a reason.
    if (warnings.empty())
        warnings.push_back({VelMsgType::Warning, {}, "the object cannot take this input"});
    for (const VelLogCapture::Entry &warning : warnings)
        std::cerr << "morl: " << written(action) << ": " << warning.text << '\n';
    std::cerr << velMorlRunnerUsage;
    return Usage;
}

// Works in a fixed order: engine and style, pixel ratio, document, actions, then output. The first
// failure ends the run with its status, so a failed action means that no tree or value is printed.
int run(const VelMorlRunnerOptions &options)
{
    std::vector<std::string> importPaths = options.importPaths;
    // The built-in directory comes last, so a module in a directory given with -I is found first.
    importPaths.push_back(VELK_IMPORTS_DIR);
    VelMorlEngine engine(importPaths);
    // The option wins over the environment variable, and Tabor is the fallback when neither is
    // there.
    engine.setStyleName(options.style ? *options.style : velgetenv("VELK_SKIV_CONTROLS_STYLE").value_or("Tabor"));
    // Importing the style's module up front turns a wrong --style into a usage error that names
    // the option, before the document is looked at. A style from the environment is not checked
    // here.
    if (options.style) {
        const auto style = engine.importResolver().importModule(VelSkivStyleSelection::moduleOf(*options.style));
        if (!style)
            return usage("--style " + quoted(*options.style) + ": " + style.error.message);
    }

    // Windows take the ratio when the document creates them.
    if (options.pixelRatio)
        VelSkivWindow::setDefaultDevicePixelRatio(*options.pixelRatio);

    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(options.file, ec);
    if (ec || !std::filesystem::exists(path, ec))
        return usage("no such document " + options.file);
    if (const std::string problem = velToolFileProblem(path.string()); !problem.empty())
        return usage("cannot read document " + options.file + ": " + problem);
    // The normal form is worked out from the text alone: "/w/a/../b.morl" becomes "/w/b.morl", so
    // the document's URL has no dot segments.
    VelMorlComponent component(&engine, VelUrl::fromLocalFile(path.lexically_normal().string()));
    if (component.isError())
        return documentErrors(component.errors());
    // Creation can fail after a clean load, so the errors are asked for again. The root is
    // declared after the engine and the component and is therefore destroyed before them.
    std::unique_ptr<VelObject> root(component.create());
    if (!root)
        return documentErrors(component.errors());

    for (const VelMorlRunnerAction &action : options.actions) {
        if (action.kind == Kind::Advance) {
            engine.clock().advance(action.milliseconds);
        } else if (action.kind == Kind::Set) {
            // The parser has made sure of an equals sign. Cutting at the first one keeps dots and
            // further equals signs of the expression out of the target: "box.width=a.b==c" gives
            // "box.width", and the id is "box".
            const std::size_t equals = action.argument.find('=');
            const std::string target = action.argument.substr(0, equals);
            if (target.find('.') == std::string::npos ||
                !engine.objectById(root.get(), target.substr(0, target.find('.'))))
                return usage("--set needs ID.PROP=EXPR with an id of the document, not " + quoted(action.argument));
            // The whole argument goes to the engine; the split above serves only to report a bad
            // target as bad usage.
            if (auto status = failed(action.option, action.argument, engine.assign(root.get(), action.argument)))
                return *status;
        } else if (action.kind == Kind::Run) {
            if (auto status = failed(action.option, action.argument, engine.evaluate(root.get(), action.argument)))
                return *status;
        } else if (const int status = simulate(engine, root.get(), action); status != Success) {
            return status;
        }
    }

    // The tree is the default output, and a single --eval replaces it.
    if (options.evaluations.empty()) {
        velMorlPrintTree(std::cout, engine, *root);
        return Success;
    }
    // Values are printed as they are computed, so if the third expression fails, the first two are
    // already on standard output.
    for (const std::string &expression : options.evaluations) {
        const VelMorlEvaluation evaluation = engine.evaluate(root.get(), expression);
        if (auto status = failed("--eval", expression, evaluation))
            return *status;
        std::cout << VelMorlEngine::printForm(evaluation.value) << '\n';
    }
    return Success;
}

} // namespace

int main(int argc, char **argv)
{
    const VelMorlRunnerParse parsed = velMorlParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Help is a success and goes to standard output. The parser stops at the help option, so
    // whatever follows it is not checked.
    if (parsed.options.help) {
        std::cout << velMorlRunnerUsage << '\n' << velMorlRunnerHelp;
        return Success;
    }
    if (!parsed.error.empty())
        return usage(parsed.error);
    return run(parsed.options);
}
