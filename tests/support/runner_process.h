#pragma once

// Runs the built runner `morl` as a separate process, the way a user or a script would, and collects what it
// printed. Shared by the test binaries that check the runner end to end.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct VelTestRunnerOutput
{
    int status = -1;
    std::vector<std::string> out;
    std::vector<std::string> err;
};

inline std::string velTestShellQuoted(const std::string &text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

inline std::vector<std::string> velTestLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Runs `morl ARGS...` in directory; prefix (for example "env -u NAME") stands before the program.
inline VelTestRunnerOutput velTestRunMorl(const std::string &directory, const std::string &prefix,
                                          const std::vector<std::string> &args)
{
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() / ("velk-morl-run-" + std::to_string(::getpid()) + ".err");
    std::string command = "cd " + velTestShellQuoted(directory) + " && " + prefix + " " +
                          velTestShellQuoted(VELK_BUILD_DIR "/platform/tools/morl/morl");
    for (const std::string &arg : args)
        command += ' ' + velTestShellQuoted(arg);
    command += " 2>" + velTestShellQuoted(errFile.string());
    VelTestRunnerOutput run;
    std::string out;
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            out.append(buffer.data(), n);
        const int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::stringstream err;
    err << std::ifstream(errFile).rdbuf();
    std::filesystem::remove(errFile);
    run.out = velTestLines(out);
    run.err = velTestLines(err.str());
    return run;
}
