#include "runner_options.h"

#include <charconv>
#include <cmath>

const char velMorlRunnerUsage[] =
    "usage: morl [-I DIR]... [--style NAME] [ACTION]... [--eval EXPR]... FILE.morl\n"
    "ACTION: --set ID.PROP=EXPR | --advance MS | --hover ID | --unhover ID | --press ID | --release ID |"
    " --focus ID | --unfocus\n";

const char velMorlRunnerHelp[] =
    "Loads a document, instantiates it and prints its object tree (or the values of --eval).\n"
    "\n"
    "  -I DIR            add an import path, searched before the built-in one\n"
    "  --style NAME      the style that `import VelkSkiv.Controls` stands for (default: the environment\n"
    "                    variable VELK_SKIV_CONTROLS_STYLE, else Tabor)\n"
    "  --set ID.PROP=EXPR  assign EXPR as a script assignment would (ID.PROP, ID.Attached.PROP,\n"
    "                    ID.PROP.SUB), replacing the property's binding\n"
    "  --advance MS      move the clock on, running timers and animations\n"
    "  --hover ID, --unhover ID, --press ID, --release ID, --focus ID, --unfocus\n"
    "                    simulated input on the object with the id\n"
    "  --eval EXPR       after the actions, print EXPR's value, evaluated in the root's context\n"
    "\n"
    "The tree: one object per line, indented two spaces per level:\n"
    "  TYPE[#ID] NAME=VALUE NAME=VALUE ...\n"
    "with each property that the document, or the document behind the object's type, binds or sets.\n"
    "Values: numbers as the script prints them (negative zero as -0), colours #AARRGGBB, strings in JSON\n"
    "quotes, true/false, enumerations as integers, null, undefined, objects as TYPE or TYPE#ID, URLs as text.\n"
    "\n"
    "Exit status: 0 on success, 1 on a document error (FILE:LINE:COLUMN: message), 2 on bad usage.\n";

namespace {

struct Named
{
    const char *option;
    VelMorlRunnerAction::Kind kind;
};

constexpr Named idActions[] = {
    {"--hover", VelMorlRunnerAction::Kind::Hover}, {"--unhover", VelMorlRunnerAction::Kind::Unhover},
    {"--press", VelMorlRunnerAction::Kind::Press}, {"--release", VelMorlRunnerAction::Kind::Release},
    {"--focus", VelMorlRunnerAction::Kind::Focus},
};

} // namespace

VelMorlRunnerParse velMorlParseRunnerOptions(const std::vector<std::string> &args)
{
    VelMorlRunnerParse result;
    VelMorlRunnerOptions &o = result.options;
    const auto fail = [&](std::string message) {
        result.error = std::move(message);
        return std::move(result);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        const auto value = [&]() -> const std::string * { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (arg == "-h" || arg == "--help") {
            o.help = true;
            return result;
        }
        if (arg.starts_with("-I") && arg.size() > 2) {
            o.importPaths.push_back(arg.substr(2));
            continue;
        }
        if (arg == "-I" || arg == "--style" || arg == "--set" || arg == "--advance" || arg == "--eval") {
            const std::string *v = value();
            if (!v)
                return fail("option " + arg + " needs a value");
            if (arg == "-I") {
                o.importPaths.push_back(*v);
            } else if (arg == "--style") {
                if (v->empty())
                    return fail("--style needs the name of a style");
                o.style = *v;
            } else if (arg == "--eval") {
                o.evaluations.push_back(*v);
            } else if (arg == "--set") {
                if (v->find('=') == std::string::npos)
                    return fail("--set needs ID.PROP=EXPR, not \"" + *v + '"');
                o.actions.push_back({VelMorlRunnerAction::Kind::Set, arg, *v});
            } else {
                double ms = 0;
                const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), ms);
                if (ec != std::errc() || end != v->data() + v->size() || !(ms >= 0) || !std::isfinite(ms))
                    return fail("--advance needs a number of milliseconds, not \"" + *v + '"');
                o.actions.push_back({VelMorlRunnerAction::Kind::Advance, arg, *v, ms});
            }
            continue;
        }
        if (arg == "--unfocus") {
            o.actions.push_back({VelMorlRunnerAction::Kind::Unfocus, arg, {}});
            continue;
        }
        bool matched = false;
        for (const Named &named : idActions) {
            if (arg == named.option) {
                const std::string *v = value();
                if (!v)
                    return fail("option " + arg + " needs an id");
                o.actions.push_back({named.kind, arg, *v});
                matched = true;
            }
        }
        if (matched)
            continue;
        if (arg.starts_with("-") && arg.size() > 1)
            return fail("unknown option " + arg);
        if (!o.file.empty())
            return fail("only one document can be given, not also " + arg);
        o.file = arg;
    }
    if (o.file.empty())
        return fail("no document given");
    return result;
}
