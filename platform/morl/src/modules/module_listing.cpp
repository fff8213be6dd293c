#include <velk/morl/module_listing.h>

#include <algorithm>
#include <array>

namespace {

struct Token
{
    std::string_view text;
    int column;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

bool isIdentifierStart(char c) { return isUpper(c) || (c >= 'a' && c <= 'z') || c == '_'; }

bool isIdentifierChar(char c) { return isIdentifierStart(c) || (c >= '0' && c <= '9'); }

bool isIdentifier(std::string_view text)
{
    if (text.empty() || !isIdentifierStart(text.front()))
        return false;
    for (char c : text)
        if (!isIdentifierChar(c))
            return false;
    return true;
}

// Dotted identifiers: "VelkSkiv.Controls.Estrel".
bool isModuleName(std::string_view text)
{
    for (;;) {
        const auto dot = text.find('.');
        if (!isIdentifier(text.substr(0, dot)))
            return false;
        if (dot == std::string_view::npos)
            return true;
        text.remove_prefix(dot + 1);
    }
}

// The words of a line up to a comment.
std::vector<Token> tokenize(std::string_view line)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#')
            break;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        tokens.push_back({line.substr(start, i - start), int(start) + 1});
    }
    return tokens;
}

enum class Kind { Module, LinkTarget, Plugin, ClassName, TypeInfo, Import, Depends, Prefer };

struct Directive
{
    std::string_view name;
    Kind kind;
    std::size_t minArguments;
    std::size_t maxArguments;
    std::string_view expects;
};

constexpr std::array<Directive, 8> directives{{
    {"module", Kind::Module, 1, 1, "a module name"},
    {"linktarget", Kind::LinkTarget, 1, 1, "a link target"},
    {"plugin", Kind::Plugin, 1, 2, "a library name and an optional path"},
    {"classname", Kind::ClassName, 1, 1, "a class name"},
    {"typeinfo", Kind::TypeInfo, 1, 1, "a file name"},
    {"import", Kind::Import, 1, 2, "a module and an optional version"},
    {"depends", Kind::Depends, 1, 2, "a module and an optional version"},
    {"prefer", Kind::Prefer, 1, 1, "a path"},
}};

std::string quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

class Parser
{
public:
    explicit Parser(std::string_view url) { m_result.error.url = url; }

    VelMorlModuleListingResult run(std::string_view text)
    {
        int lineNumber = 0;
        for (std::size_t start = 0; start <= text.size();) {
            const auto end = std::min(text.find('\n', start), text.size());
            ++lineNumber;
            if (!parseLine(tokenize(text.substr(start, end - start)), lineNumber))
                return std::move(m_result);
            start = end + 1;
        }
        m_result.listing = std::move(m_listing);
        return std::move(m_result);
    }

private:
    bool fail(int line, int column, std::string message)
    {
        m_result.error.line = line;
        m_result.error.column = column;
        m_result.error.message = std::move(message);
        return false;
    }

    bool parseLine(const std::vector<Token> &tokens, int line)
    {
        if (tokens.empty())
            return true;
        const Token &first = tokens.front();
        if (isUpper(first.text.front()) || first.text == "singleton" || first.text == "internal")
            return parseType(tokens, line);
        for (const Directive &directive : directives)
            if (first.text == directive.name)
                return parseDirective(directive, tokens, line);
        return fail(line, first.column, "unknown directive " + quoted(first.text));
    }

    bool parseDirective(const Directive &directive, const std::vector<Token> &tokens, int line)
    {
        const std::size_t arguments = tokens.size() - 1;
        if (arguments < directive.minArguments || arguments > directive.maxArguments) {
            const int column =
                arguments > directive.maxArguments ? tokens[directive.maxArguments + 1].column : tokens.front().column;
            return fail(line, column, quoted(directive.name) + " expects " + std::string(directive.expects));
        }
        const Token &value = tokens[1];
        const auto single = [&](std::string &field) {
            if (!field.empty())
                return fail(line, tokens.front().column, "duplicate " + quoted(directive.name) + " directive");
            field = value.text;
            return true;
        };
        switch (directive.kind) {
        case Kind::Module:
            if (!isModuleName(value.text))
                return fail(line, value.column, "invalid module name " + quoted(value.text));
            return single(m_listing.module);
        case Kind::LinkTarget: return single(m_listing.linkTarget);
        case Kind::ClassName: return single(m_listing.className);
        case Kind::TypeInfo: return single(m_listing.typeInfo);
        case Kind::Prefer: return single(m_listing.prefer);
        case Kind::Plugin:
            m_listing.plugins.push_back(
                {std::string(value.text), tokens.size() > 2 ? std::string(tokens[2].text) : std::string(), line});
            return true;
        case Kind::Import:
        case Kind::Depends:
            return parseImport(tokens, line, directive.kind == Kind::Import ? m_listing.imports : m_listing.depends);
        }
        return true;
    }

    bool parseImport(const std::vector<Token> &tokens, int line, std::vector<VelMorlListingImport> &into)
    {
        VelMorlListingImport import;
        import.module = tokens[1].text;
        import.line = line;
        if (!isModuleName(import.module))
            return fail(line, tokens[1].column, "invalid module name " + quoted(import.module));
        if (tokens.size() > 2) {
            const Token &version = tokens[2];
            if (version.text == "auto") {
                import.autoVersion = true;
            } else if (const auto parsed = VelMorlVersion::parse(version.text)) {
                import.version = *parsed;
            } else {
                return fail(line, version.column, "invalid version " + quoted(version.text));
            }
        }
        into.push_back(std::move(import));
        return true;
    }

    bool parseType(const std::vector<Token> &tokens, int line)
    {
        VelMorlListingType type;
        type.line = line;
        std::size_t i = 0;
        for (; i < tokens.size(); ++i) {
            bool *flag = tokens[i].text == "singleton"  ? &type.singleton
                         : tokens[i].text == "internal" ? &type.internal
                                                        : nullptr;
            if (!flag)
                break;
            if (*flag)
                return fail(line, tokens[i].column, "duplicate " + quoted(tokens[i].text));
            *flag = true;
        }
        const std::size_t words = tokens.size() - i;
        if (words != 3) {
            const int column = words > 3 ? tokens[i + 3].column : tokens[i == tokens.size() ? i - 1 : i].column;
            return fail(line, column, "a type line expects a type name, a version and a file");
        }
        const Token &name = tokens[i];
        const Token &version = tokens[i + 1];
        if (!isIdentifier(name.text) || !isUpper(name.text.front()))
            return fail(line, name.column, "invalid type name " + quoted(name.text));
        const auto parsed = VelMorlVersion::parse(version.text);
        if (!parsed)
            return fail(line, version.column, "invalid version " + quoted(version.text));
        type.name = name.text;
        type.version = *parsed;
        type.file = tokens[i + 2].text;
        type.fileColumn = tokens[i + 2].column;
        m_listing.types.push_back(std::move(type));
        return true;
    }

    VelMorlModuleListing m_listing;
    VelMorlModuleListingResult m_result;
};

} // namespace

VelMorlModuleListingResult velMorlParseModuleListing(std::string_view text, std::string_view url)
{
    return Parser(url).run(text);
}
