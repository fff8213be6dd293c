// morlc: the ahead-of-time document compiler.
//
//     morlc FILE.morl -o OUT.unit --cpp OUT.cpp --symbol NAME [--url URL]
//
// Parses the document and writes its compiled unit to OUT.unit and to OUT.cpp a C++ source that holds the
// same unit, the native functions of the bindings it can compile, the document's NativeBindingTable and its
// CompiledDocumentRecord, defined as NAME (an identifier), with the document's URL (default: the file's) as
// NAME_url. Errors in the document (its syntax, and casts to types that it shows to be unknown) are printed
// as "FILE:LINE:COLUMN: message" and nothing is written.
// Exit status: 0 on success, 1 on a document or file error, 2 on bad usage.

#include "tool_support.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <velk/url.h>
#include <velk/morl/cast_type_check.h>
#include <velk/morl/compiled_unit.h>
#include <velk/morl/parser.h>

#include "document_source.h"
#include "native_code_generator.h"

namespace fs = std::filesystem;

namespace {

struct Options
{
    std::string input;
    std::string unit;
    std::string cpp;
    std::string symbol;
    std::string url;
};

constexpr const char *Usage = "usage: morlc FILE.morl -o OUT.unit --cpp OUT.cpp --symbol NAME [--url URL]\n";

std::optional<Options> parseOptions(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string *value = arg == "-o"         ? &options.unit
                             : arg == "--cpp"    ? &options.cpp
                             : arg == "--symbol" ? &options.symbol
                             : arg == "--url"    ? &options.url
                                                 : nullptr;
        if (value) {
            if (++i == argc) {
                std::cerr << "morlc: " << arg << " needs a value\n";
                return std::nullopt;
            }
            *value = argv[i];
        } else if (arg.starts_with('-') || !options.input.empty()) {
            std::cerr << "morlc: unexpected argument '" << arg << "'\n";
            return std::nullopt;
        } else {
            options.input = arg;
        }
    }
    if (options.input.empty() || options.unit.empty() || options.cpp.empty() || options.symbol.empty()) {
        std::cerr << "morlc: a document, -o, --cpp and --symbol are required\n";
        return std::nullopt;
    }
    if (!velToolIsIdentifier(options.symbol)) {
        std::cerr << "morlc: the symbol '" << options.symbol << "' is not an identifier\n";
        return std::nullopt;
    }
    if (options.url.empty())
        options.url = VelUrl::fromLocalFile(fs::absolute(options.input).lexically_normal().string()).toString();
    return options;
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << Usage;
        return 2;
    }
    std::string source, error;
    if (!velToolReadFile(options->input, &source, &error)) {
        std::cerr << "morlc: cannot read '" << options->input << "': " << error << "\n";
        return 1;
    }
    const VelMorlParseResult parsed = velMorlParse(source, options->input);
    const std::vector<VelMorlLocatedError> errors =
        parsed.ok() ? velMorlCheckCastTypes(*parsed.document) : parsed.errors;
    if (!errors.empty()) {
        for (const VelMorlLocatedError &error : errors)
            std::cerr << error.toString() << "\n";
        return 1;
    }
    const VelMorlDocument &document = *parsed.document;
    std::vector<VelMorlcNativeBinding> bindings;
    auto functions = VelMorlNativeCodeGenerator(document).generate();
    for (std::size_t i = 0; i < functions.size(); ++i)
        if (functions[i])
            bindings.push_back({int(i), std::move(*functions[i])});

    const std::vector<unsigned char> unit = velMorlWriteCompiledUnit(document);
    const std::string cpp = velMorlcDocumentSource(unit, bindings, options->symbol, options->url, options->input);
    const std::string_view unitBytes(reinterpret_cast<const char *>(unit.data()), unit.size());
    return velToolWriteFiles("morlc", {{options->unit, unitBytes}, {options->cpp, cpp}}) ? 0 : 1;
}
