// velrcc: the resource compiler.
//
//     velrcc --name NAME -o OUTPUT [--base-dir DIR] [--depfile FILE] [--zlib-feature] MANIFEST
//
// Packs the files MANIFEST lists (format: manifest.h) into one resource set and writes it to OUTPUT as a C++
// source that registers the set at load. NAME, an identifier, names the set's symbols. Source files are read
// relative to DIR (default: the manifest's directory). --depfile writes a make-style list of the files read,
// for the build system. --zlib-feature makes the set unregister with the zlib feature even when none of its
// files is packed (a set that holds packed files always does). Any error in the manifest or its files is reported as "MANIFEST:LINE: message", and
// then nothing is written. Exit status: 0 on success, 1 on an input error, 2 on bad usage.

#include "tool_support.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include <velk/resource_tree.h>

#include "manifest.h"
#include "source_writer.h"

namespace fs = std::filesystem;

namespace {

struct Options
{
    std::string name;
    std::string output;
    std::string baseDir;
    std::string depfile;
    std::string manifest;
    bool announceZlib = false;
};

constexpr const char *Usage =
    "usage: velrcc --name NAME -o OUTPUT [--base-dir DIR] [--depfile FILE] [--zlib-feature] MANIFEST\n";

std::optional<Options> parseOptions(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string *value = arg == "--name"       ? &options.name
                             : arg == "-o"         ? &options.output
                             : arg == "--base-dir" ? &options.baseDir
                             : arg == "--depfile"  ? &options.depfile
                                                   : nullptr;
        if (arg == "--zlib-feature") {
            options.announceZlib = true;
        } else if (value) {
            if (++i == argc) {
                std::cerr << "velrcc: " << arg << " needs a value\n";
                return std::nullopt;
            }
            *value = argv[i];
        } else if (arg.starts_with('-') || !options.manifest.empty()) {
            std::cerr << "velrcc: unexpected argument '" << arg << "'\n";
            return std::nullopt;
        } else {
            options.manifest = arg;
        }
    }
    if (options.manifest.empty() || options.output.empty() || options.name.empty()) {
        std::cerr << "velrcc: a manifest, -o and --name are required\n";
        return std::nullopt;
    }
    if (!velToolIsIdentifier(options.name)) {
        std::cerr << "velrcc: the set name '" << options.name << "' is not an identifier\n";
        return std::nullopt;
    }
    if (options.baseDir.empty())
        options.baseDir = fs::path(options.manifest).parent_path().string();
    return options;
}

std::string depfileEscaped(const std::string &path)
{
    std::string out;
    for (const char c : path) {
        if (c == ' ' || c == '#' || c == '\\')
            out += '\\';
        if (c == '$')
            out += '$';
        out += c;
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << Usage;
        return 2;
    }

    std::string text, error;
    if (!velToolReadFile(options->manifest, &text, &error)) {
        std::cerr << "velrcc: cannot read manifest '" << options->manifest << "': " << error << "\n";
        return 1;
    }
    VelRccManifest manifest = velRccParseManifest(text);

    VelResourceTreeBuilder builder;
    std::vector<std::string> sources;
    for (const VelRccManifestEntry &entry : manifest.entries) {
        const fs::path source = fs::path(options->baseDir) / entry.sourceFile;
        std::string contents;
        if (!velToolReadFile(source.string(), &contents, &error)) {
            manifest.errors.push_back({entry.line, "cannot read source file '" + entry.sourceFile + "': " + error});
            continue;
        }
        sources.push_back(fs::absolute(source).lexically_normal().string());
        if (!builder.addFile(entry.resourcePath, std::move(contents), entry.packed, &error))
            manifest.errors.push_back({entry.line, error});
    }

    if (!manifest.errors.empty()) {
        // The parser's errors and those of the files come in line order.
        std::stable_sort(manifest.errors.begin(), manifest.errors.end(),
                         [](const VelRccError &a, const VelRccError &b) { return a.line < b.line; });
        for (const VelRccError &e : manifest.errors)
            std::cerr << options->manifest << ":" << e.line << ": " << e.message << "\n";
        return 1;
    }
    VelResourceTables tables;
    if (!builder.build(&tables, &error)) {
        std::cerr << options->manifest << ": " << error << "\n";
        return 1;
    }

    const std::string origin = fs::path(options->manifest).filename().string();
    const std::string generated = velRccSource(tables, options->name, origin, options->announceZlib);
    std::vector<VelToolOutput> outputs{{options->output, generated}};
    std::string deps;
    if (!options->depfile.empty()) {
        deps = depfileEscaped(options->output) + ":";
        for (const std::string &source : sources)
            deps += " \\\n  " + depfileEscaped(source);
        deps += "\n";
        outputs.push_back({options->depfile, deps});
    }
    return velToolWriteFiles("velrcc", outputs) ? 0 : 1;
}
