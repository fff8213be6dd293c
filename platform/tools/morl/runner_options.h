#pragma once

#include <optional>
#include <string>
#include <vector>

// The runner's command line:
//   morl [-I DIR]... [--style NAME] [ACTION]... [--eval EXPR]... FILE.morl
//   ACTION: --set ID.PROP=EXPR | --advance MS | --hover ID | --unhover ID | --press ID | --release ID |
//           --focus ID | --unfocus
struct VelMorlRunnerAction
{
    enum class Kind { Set, Advance, Hover, Unhover, Press, Release, Focus, Unfocus };
    Kind kind;
    std::string option;   // as written: "--set", "--press", ...
    std::string argument; // the id, the assignment "ID.PROP=EXPR", or the milliseconds
    double milliseconds = 0;
};

struct VelMorlRunnerOptions
{
    std::vector<std::string> importPaths;
    std::optional<std::string> style;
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
