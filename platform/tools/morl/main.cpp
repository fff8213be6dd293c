// The runner: loads a document, instantiates it, applies the actions and prints the tree or the values
// asked for.

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <velk/env.h>
#include <velk/url.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/morl/input_simulator.h>

#include "runner_options.h"
#include "tree_printer.h"

namespace {

enum Exit { Success = 0, DocumentError = 1, Usage = 2 };

int usage(const std::string &message)
{
    std::cerr << "morl: " << message << '\n' << velMorlRunnerUsage;
    return Usage;
}

// Errors in a file on disk name the file by its path.
std::string errorText(const VelMorlLocatedError &error)
{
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

// The outcome of running script text against the root; the exit status when it failed.
std::optional<int> failed(const VelMorlEvaluation &evaluation)
{
    if (evaluation.ok())
        return std::nullopt;
    if (evaluation.syntaxError)
        return usage(evaluation.error->message);
    std::cerr << "morl: " << evaluation.error->message << '\n';
    return DocumentError;
}

int simulate(VelMorlEngine &engine, VelObject *root, const VelMorlRunnerAction &action)
{
    using Kind = VelMorlRunnerAction::Kind;
    VelObject *object = nullptr;
    if (action.kind != Kind::Unfocus) {
        object = engine.objectById(root, action.argument);
        if (!object)
            return usage("no object with the id \"" + action.argument + '"');
    }
    VelMorlInputSimulator *input = engine.inputSimulator();
    if (!input) {
        std::cerr << "morl: simulated input is not available: no layer of this build provides it\n";
        return Usage;
    }
    bool ok = false;
    switch (action.kind) {
    case Kind::Hover: ok = input->hover(object); break;
    case Kind::Unhover: ok = input->unhover(object); break;
    case Kind::Press: ok = input->press(object); break;
    case Kind::Release: ok = input->release(object); break;
    case Kind::Focus: ok = input->focus(object); break;
    case Kind::Unfocus: ok = input->unfocus(); break;
    default: break;
    }
    return ok ? Success : DocumentError;
}

int run(const VelMorlRunnerOptions &options)
{
    std::vector<std::string> importPaths = options.importPaths;
    importPaths.push_back(VELK_IMPORTS_DIR);
    VelMorlEngine engine(importPaths);
    engine.setStyleName(options.style ? *options.style : velgetenv("VELK_SKIV_CONTROLS_STYLE").value_or("Tabor"));

    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(options.file, ec);
    if (ec || !std::filesystem::is_regular_file(path))
        return usage("no such document " + options.file);
    VelMorlComponent component(&engine, VelUrl::fromLocalFile(path.lexically_normal().string()));
    if (component.isError())
        return documentErrors(component.errors());
    std::unique_ptr<VelObject> root(component.create());
    if (!root)
        return documentErrors(component.errors());

    for (const VelMorlRunnerAction &action : options.actions) {
        using Kind = VelMorlRunnerAction::Kind;
        if (action.kind == Kind::Advance) {
            engine.clock().advance(action.milliseconds);
        } else if (action.kind == Kind::Set) {
            const std::size_t equals = action.argument.find('=');
            const std::string target = action.argument.substr(0, equals);
            if (target.find('.') == std::string::npos || !engine.objectById(root.get(), target.substr(0, target.find('.'))))
                return usage("--set needs ID.PROP=EXPR with an id of the document, not \"" + action.argument + '"');
            if (auto status = failed(engine.evaluate(root.get(), target + " = (" + action.argument.substr(equals + 1) + ")")))
                return *status;
        } else if (const int status = simulate(engine, root.get(), action); status != Success) {
            return status;
        }
    }

    if (options.evaluations.empty()) {
        velMorlPrintTree(std::cout, engine, *root);
        return Success;
    }
    for (const std::string &expression : options.evaluations) {
        const VelMorlEvaluation evaluation = engine.evaluate(root.get(), expression);
        if (auto status = failed(evaluation))
            return *status;
        std::cout << VelMorlEngine::printForm(evaluation.value) << '\n';
    }
    return Success;
}

} // namespace

int main(int argc, char **argv)
{
    const VelMorlRunnerParse parsed = velMorlParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.options.help) {
        std::cout << velMorlRunnerUsage << '\n' << velMorlRunnerHelp;
        return Success;
    }
    if (!parsed.error.empty())
        return usage(parsed.error);
    return run(parsed.options);
}
