#pragma once

#include <optional>
#include <string>
#include <vector>

// The runner's command line:
//   morl [-I DIR]... [--style NAME] [--pixel-ratio R] [ACTION]... [--eval EXPR]... FILE.morl
//   ACTION: --set ID.PROP=EXPR | --run EXPR | --advance MS
//         | --hover ID | --unhover ID | --pointer ID X,Y | --press ID | --release ID | --wheel ID DX,DY
//         | --focus ID | --unfocus | --key NAME | --type TEXT | --preedit TEXT
struct VelMorlRunnerAction
{
    enum class Kind {
        Set,
        Run,
        Advance,
        Hover,
        Unhover,
        Pointer,
        Press,
        Release,
        Wheel,
        Focus,
        Unfocus,
        Key,
        Type,
        Preedit
    };
    Kind kind;
    std::string option;   // as written: "--set", "--press", ...
    std::string argument; // the id, "ID.PROP=EXPR", the expression, the milliseconds, the key name or the text
    std::string pair;     // --pointer X,Y and --wheel DX,DY as written
    double milliseconds = 0;
    double x = 0; // --pointer: the point; --wheel: the turn
    double y = 0;
};

struct VelMorlRunnerOptions
{
    std::vector<std::string> importPaths;
    std::optional<std::string> style;
    std::optional<double> pixelRatio;
    std::vector<VelMorlRunnerAction> actions;
    std::vector<std::string> evaluations;
    std::string file;
    bool help = false;
};

// The options, or the reason they are not usable (empty when they are).
struct VelMorlRunnerParse
{
    VelMorlRunnerOptions options;
    std::string error;
};

VelMorlRunnerParse velMorlParseRunnerOptions(const std::vector<std::string> &args);

extern const char velMorlRunnerUsage[];
extern const char velMorlRunnerHelp[];
