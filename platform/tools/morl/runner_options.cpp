/*
 * Turns the command line into options and a list of actions, or into one message that says what is
 * wrong. A single loop goes through the arguments: fixed options are handled by name, actions are
 * looked up in a table that says which operands follow, and what is left is the document. An
 * action's operands are stored first and then checked and converted, so the runner gets its
 * numbers ready to use. Only the text is checked here; whether an id or a style exists is found
 * out once the engine runs.
 */
#include "runner_options.h"

#include <cmath>
#include <string_view>

#include <velk/morl/script_ops.h>
#include <velk/morl/value_print_form.h>

// Printed on standard error after a message about bad usage, and on standard output ahead of the
// full help, so it must read well in both places.
const char velMorlRunnerUsage[] =
    "usage: morl [-I DIR]... [--style NAME] [--pixel-ratio R] [ACTION]... [--eval EXPR]... FILE.morl\n"
    "ACTION: --set ID.PROP=EXPR | --run EXPR | --advance MS\n"
    "      | --hover ID | --unhover ID | --pointer ID X,Y | --press ID | --release ID | --wheel ID DX,DY\n"
    "      | --focus ID | --unfocus | --key NAME | --type TEXT | --preedit TEXT\n";

// The parser does not draw on this text: an option added to the table or to the loop has to be
// described here and in the usage by hand.
const char velMorlRunnerHelp[] =
    "Loads a document, instantiates it and prints its object tree (or the values of --eval).\n"
    "\n"
    "  -I DIR            add an import path, searched before the built-in one\n"
    "  --style NAME      the style that `import VelkSkiv.Controls` stands for (default: the environment\n"
    "                    variable VELK_SKIV_CONTROLS_STYLE, else Tabor)\n"
    "  --pixel-ratio R   the windows' device pixel ratio (default 1), from which images pick their\n"
    "                    NAME@2x.png, @3x or @4x variant\n"
    "The actions, in the order given:\n"
    "  --set ID.PROP=EXPR  assign EXPR as a script assignment would (ID.PROP, ID.Attached.PROP,\n"
    "                    ID.PROP.SUB), replacing the property's binding\n"
    "  --run EXPR        evaluate EXPR for its effect, in the root's context\n"
    "  --advance MS      move the clock on, running timers and animations\n"
    "  --hover ID, --unhover ID, --focus ID, --unfocus\n"
    "                    simulated input on the object with the id\n"
    "  --pointer ID X,Y  move the pointer to (X, Y) in the object's coordinates (with a press held: a drag)\n"
    "  --press ID, --release ID\n"
    "                    press or release at the pointer when it is over the object, else at its centre\n"
    "                    (a release over the pressed object is a click)\n"
    "  --wheel ID DX,DY  turn the wheel over the object, 120 a notch\n"
    "  --key NAME        press and release a key for the item with active focus: Tab, Backtab, Escape,\n"
    "                    Return, Enter, Space, Up, Down, Left, Right, Home, End, PageUp, PageDown,\n"
    "                    Backspace, Delete, or one printable character\n"
    "  --type TEXT       commit text input to the item with active focus\n"
    "  --preedit TEXT    set its input-method composition text (empty: clear it)\n"
    "  --eval EXPR       after the actions, print EXPR's value, evaluated in the root's context\n"
    "Numbers are written as the script writes them, and must be finite.\n"
    "\n"
    "The tree: one object per line, indented two spaces per level:\n"
    "  TYPE[#ID] NAME=VALUE NAME=VALUE ...\n"
    "with each property that the document, or the document behind the object's type, binds or sets.\n"
    "Values: numbers as the script prints them (negative zero as -0), colours #AARRGGBB, strings in JSON\n"
    "quotes, true/false, enumerations as integers, null, undefined, objects as TYPE or TYPE#ID, URLs as text.\n"
    "\n"
    "Exit status: 0 on success, 1 on a document error (FILE:LINE:COLUMN: message), 2 on bad usage.\n";

namespace {

using Kind = VelMorlRunnerAction::Kind;

// What follows an action's option on the command line.
enum class Operands { None, Id, IdAndPair, Text };

// A row ties the spelling of an option to its kind and to the number of arguments it takes from
// the command line. A new action needs a row here, its checks in completeAction if it has some,
// and its handling in the runner.
struct ActionOption
{
    const char *option;
    Kind kind;
    Operands operands;
    // Must be set in a row with IdAndPair: the messages append it to a string, which a null
    // pointer does not allow. The other rows leave it null, and nothing reads it there.
    const char *pairName = nullptr; // how the usage names the pair of numbers
};

// Set and Advance count as Text, since their operand is one argument; what it must look like is up
// to completeAction.
constexpr ActionOption actionOptions[] = {
    {"--set", Kind::Set, Operands::Text},
    {"--run", Kind::Run, Operands::Text},
    {"--advance", Kind::Advance, Operands::Text},
    {"--hover", Kind::Hover, Operands::Id},
    {"--unhover", Kind::Unhover, Operands::Id},
    {"--pointer", Kind::Pointer, Operands::IdAndPair, "X,Y"},
    {"--press", Kind::Press, Operands::Id},
    {"--release", Kind::Release, Operands::Id},
    {"--wheel", Kind::Wheel, Operands::IdAndPair, "DX,DY"},
    {"--focus", Kind::Focus, Operands::Id},
    {"--unfocus", Kind::Unfocus, Operands::None},
    {"--key", Kind::Key, Operands::Text},
    {"--type", Kind::Type, Operands::Text},
    {"--preedit", Kind::Preedit, Operands::Text},
};

// A finite number as the script reads one from text (decimal, 0x/0o/0b, white space around it), or none.
std::optional<double> finiteNumber(std::string_view text)
{
    // Blank text reads as 0 in the script; every number written out has a digit.
    if (text.find_first_of("0123456789") == std::string_view::npos)
        return std::nullopt;
    // A digit does not make a number yet: "5px" is not a number to the script, and "1e999"
    // overflows to infinity. Both are refused by the test for a finite result, while a word such
    // as "Infinity" has no digit and is gone before.
    const double number = velMorlStringToNumber(text);
    return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

// Text from the command line in JSON quotes, so that quotes and control characters in it stay readable.
std::string shown(const std::string &text) { return velMorlPrintForm(VelMorlValue(text)); }

// What follows the option, as a message for a missing value names it.
std::string operandsNeeded(const ActionOption &option)
{
    // None shares the general answer only to complete the switch; an option without operands
    // cannot lack one.
    switch (option.operands) {
    case Operands::Id: return "an id";
    case Operands::IdAndPair: return std::string("an id and ") + option.pairName;
    case Operands::None:
    case Operands::Text: break;
    }
    return "a value";
}

// Checks the operands of an action and reads its numbers; the reason when they are not usable.
std::string completeAction(const ActionOption &option, VelMorlRunnerAction &action)
{
    // Runs after the operands were stored in the action. Kinds that are not listed take their
    // operand as it is, and an empty result means that the action can be used.
    switch (action.kind) {
    case Kind::Set:
        // Only the equals sign is asked for here. The id before the dot needs the loaded document,
        // so the runner checks it later.
        if (action.argument.find('=') == std::string::npos)
            return "--set needs ID.PROP=EXPR, not " + shown(action.argument);
        break;
    case Kind::Advance: {
        const std::optional<double> ms = finiteNumber(action.argument);
        // Zero is allowed, a negative time is not: the clock only moves on.
        if (!ms || !(*ms >= 0))
            return "--advance needs a number of milliseconds, not " + shown(action.argument);
        action.milliseconds = *ms;
        break;
    }
    case Kind::Pointer:
    case Kind::Wheel: {
        const std::string_view pair = action.pair;
        // Splits at the first comma: "10,5" gives "10" and "5". In "10,5,3" the second part is
        // "5,3", which is not a number, and in ",5" the first part is blank, so both are refused.
        // Without a comma neither half is read.
        const std::size_t comma = pair.find(',');
        const std::optional<double> first = comma == pair.npos ? std::nullopt : finiteNumber(pair.substr(0, comma));
        const std::optional<double> second = comma == pair.npos ? std::nullopt : finiteNumber(pair.substr(comma + 1));
        if (!first || !second)
            return action.option + " needs " + option.pairName + ", two finite numbers, not " + shown(action.pair);
        action.x = *first;
        action.y = *second;
        break;
    }
    case Kind::Type:
        // Committing no text would do nothing, so an empty operand is taken for a mistake. For
        // --preedit the empty text has a meaning, to clear the composition, and it passes.
        if (action.argument.empty())
            return "--type needs the text to commit";
        break;
    default: break;
    }
    return {};
}

} // namespace

VelMorlRunnerParse velMorlParseRunnerOptions(const std::vector<std::string> &args)
{
    VelMorlRunnerParse result;
    VelMorlRunnerOptions &o = result.options;
    // Moves the result out, so its value must be returned at once and result not be used again.
    // Options read before the error are still in what is returned.
    const auto fail = [&](std::string message) {
        result.error = std::move(message);
        return std::move(result);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // Takes the next argument and steps the loop past it, whatever it looks like. That is why
        // "--pointer knob -5,3" works although the pair starts with a dash, and why "--eval
        // --help" evaluates "--help". Null means that the command line has ended.
        const auto value = [&]() -> const std::string * { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (arg == "-h" || arg == "--help") {
            o.help = true;
            return result;
        }
        // The joined form: "-Ilib" adds "lib". A bare "-I" is too short for this test and takes
        // the next argument below.
        if (arg.starts_with("-I") && arg.size() > 2) {
            o.importPaths.push_back(arg.substr(2));
            continue;
        }
        if (arg == "-I" || arg == "--style" || arg == "--pixel-ratio" || arg == "--eval") {
            const std::string *v = value();
            if (!v)
                return fail("option " + arg + " needs a value");
            if (arg == "-I") {
                o.importPaths.push_back(*v);
            } else if (arg == "--style") {
                if (v->empty())
                    return fail("--style needs the name of a style");
                // A later --style replaces an earlier one, whereas a second --pixel-ratio is an
                // error.
                o.style = *v;
            } else if (arg == "--pixel-ratio") {
                const std::optional<double> ratio = finiteNumber(*v);
                // Zero is refused along with negative numbers, unlike the time of --advance.
                if (!ratio || !(*ratio > 0))
                    return fail("--pixel-ratio needs a finite number above 0, not " + shown(*v));
                if (o.pixelRatio)
                    return fail("--pixel-ratio can be given only once");
                o.pixelRatio = *ratio;
            } else {
                o.evaluations.push_back(*v);
            }
            continue;
        }
        const ActionOption *named = nullptr;
        for (const ActionOption &candidate : actionOptions)
            if (arg == candidate.option)
                named = &candidate;
        if (named) {
            VelMorlRunnerAction action{named->kind, arg, {}, {}};
            if (named->operands != Operands::None) {
                const std::string *v = value();
                // The second operand is taken only when the first was there. With "--pointer knob"
                // at the end of the line the id is found and the pair is null, and the message
                // asks for "an id and X,Y".
                const std::string *pair = v && named->operands == Operands::IdAndPair ? value() : nullptr;
                if (!v || (named->operands == Operands::IdAndPair && !pair))
                    return fail("option " + arg + " needs " + operandsNeeded(*named));
                action.argument = *v;
                if (pair)
                    action.pair = *pair;
            }
            // The checks come before the action joins the list, so a successful parse hands over
            // no action with unusable operands.
            if (std::string problem = completeAction(*named, action); !problem.empty())
                return fail(std::move(problem));
            o.actions.push_back(std::move(action));
            continue;
        }
        // Operands that start with a dash were consumed with their option, so one that gets here
        // is unknown. A lone "-" is let through as the name of a document.
        if (arg.starts_with("-") && arg.size() > 1)
            return fail("unknown option " + arg);
        if (!o.file.empty())
            return fail("only one document can be given, not also " + arg);
        o.file = arg;
    }
    // Can only be known after the last argument, as the document may stand anywhere among the
    // options.
    if (o.file.empty())
        return fail("no document given");
    return result;
}
