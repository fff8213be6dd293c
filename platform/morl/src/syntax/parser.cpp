#include <velk/morl/parser.h>

#include <unordered_map>

#include "syntax/duplicate_name.h"
#include "syntax/script_parser.h"
#include "syntax/token_stream.h"

namespace {

using K = VelMorlTokenKind;

// `onClicked` is a handler name; `on` and `online` are not, because the third character must be an
// upper-case letter.
bool isHandlerName(std::string_view name)
{
    return name.size() > 2 && name.starts_with("on") && name[2] >= 'A' && name[2] <= 'Z';
}

// Stricter than the lexer's identifiers: a name starting with `$` is refused, as are reserved
// words.
bool isIdName(std::string_view name)
{
    return !name.empty() && ((name.front() >= 'a' && name.front() <= 'z') || name.front() == '_') &&
           !velMorlIsReservedWord(name);
}

// Imports and pragmas, then one root object. Ids are unique per component: the document, every inline
// component and the content of every `Component { }` each have their own.
class DocumentParser
{
public:
    // The stream is built from the document's source and url, so both must be set before the
    // parser is constructed.
    explicit DocumentParser(VelMorlDocument &document)
        : m_s(document.source, document.url), m_doc(document), m_script(m_s, document)
    {}

    void parse();
    std::vector<VelMorlLocatedError> takeErrors() { return m_s.takeErrors(); }

private:
    using IdScope = std::unordered_map<std::string, VelMorlLocation>; // id -> where it was first given

    bool parseDottedName(std::vector<std::string> &segments, std::string_view missing);
    bool parseTypeName(VelMorlTypeName &type);
    bool looksLikeObject(std::size_t ahead);
    void parseImport();
    void parsePragma();
    std::unique_ptr<VelMorlObject> parseObjectAt(std::size_t idScope);
    std::unique_ptr<VelMorlObject> parseObject(std::vector<std::string> type, const VelMorlToken &first,
                                               std::size_t idScope);
    void parseMember(VelMorlObject &object, std::size_t idScope, std::size_t memberScope);
    void parseId(VelMorlObject &object, std::size_t idScope);
    void parseProperty(VelMorlMember &member, std::size_t scope);
    void parseSignal(VelMorlMember &member);
    void parseFunction(VelMorlMember &member);
    void parseInlineComponent(VelMorlMember &member);
    void parseGroup(VelMorlObject &object, const std::vector<std::string> &prefix, std::size_t scope);
    std::unique_ptr<VelMorlBinding> parseBinding(std::vector<std::string> name, VelMorlLocation loc, std::size_t scope);

    // Members are initialized in declaration order, and m_script is built from m_s, so m_s has to
    // stay above it.
    VelMorlTokenStream m_s;
    VelMorlDocument &m_doc;
    VelMorlScriptParser m_script;
    // Used as a stack. Scopes are passed around by index, not by reference, because a nested
    // component grows the vector and may move its elements.
    std::vector<IdScope> m_idScopes;
};

void DocumentParser::parse()
{
    // Scope 0 belongs to the document itself and is the one the root object gets below.
    m_idScopes.emplace_back();
    while (m_s.ok()) {
        if (m_s.atWord("import"))
            parseImport();
        else if (m_s.atWord("pragma"))
            parsePragma();
        else
            break;
    }
    if (!m_s.ok())
        return;
    if (m_s.at(K::EndOfInput))
        return m_s.failAt(m_s.peek(), "Expected a root object");
    m_doc.root = parseObjectAt(0);
    if (!m_s.ok())
        return;
    const VelMorlToken &after = m_s.peek();
    if (after.kind == K::EndOfInput)
        return;
    // Something is left after the root object. A second object is a likely mistake and gets a
    // clearer message than a stray token.
    if (looksLikeObject(0))
        m_s.failAt(after, "Only one root object is allowed");
    else
        m_s.failUnexpected(after);
}

bool DocumentParser::parseDottedName(std::vector<std::string> &segments, std::string_view missing)
{
    // Needs at least one name, and another after each dot, so `a.` fails. Keywords are accepted as
    // segments, since the lexer delivers them as identifiers.
    do {
        const VelMorlToken &token = m_s.peek();
        if (token.kind != K::Identifier) {
            m_s.failAt(token, std::string(segments.empty() ? missing : "Expected a name after `.`"));
            return false;
        }
        segments.emplace_back(m_s.text(m_s.take()));
    } while (m_s.accept(K::Dot));
    return true;
}

bool DocumentParser::parseTypeName(VelMorlTypeName &type)
{
    type.loc = m_s.peek().loc;
    // `list` is special only with `<` after it; otherwise it is read as an ordinary type name.
    if (m_s.atWord("list") && m_s.atOperator("<", 1)) {
        m_s.take();
        m_s.take();
        type.isList = true;
        // The element is a plain dotted name, so lists do not nest: `list<list<A>>` fails at the
        // second `<`.
        return parseDottedName(type.segments, "Expected type name") && m_s.expectOperator(">");
    }
    return parseDottedName(type.segments, "Expected type name");
}

// `Type {` or `A.B.Type {`: an object, since only type names start with an upper-case letter.
bool DocumentParser::looksLikeObject(std::size_t ahead)
{
    // Only peeks, so callers can test for an object and still parse the same tokens as something
    // else.
    if (m_s.peek(ahead).kind != K::Identifier)
        return false;
    // Moves ahead to the last segment: for `A.B.C {` starting at 0 it ends at 4, and the brace is
    // token 5. Only that last segment has to start with an upper-case letter.
    while (m_s.peek(ahead + 1).kind == K::Dot && m_s.peek(ahead + 2).kind == K::Identifier)
        ahead += 2;
    return velMorlStartsUpper(m_s.text(m_s.peek(ahead))) && m_s.peek(ahead + 1).kind == K::LeftBrace;
}

void DocumentParser::parseImport()
{
    VelMorlImport import;
    import.loc = m_s.take().loc;
    const VelMorlToken &target = m_s.peek();
    if (target.kind == K::String) {
        m_s.take();
        import.uri = target.value;
        // The ending alone decides, and case matters: a quoted path with any other ending is taken
        // as a directory.
        const bool script = import.uri.ends_with(".js") || import.uri.ends_with(".mjs");
        import.kind = script ? VelMorlImport::Kind::Script : VelMorlImport::Kind::Directory;
    } else if (target.kind == K::Identifier) {
        std::vector<std::string> segments;
        if (!parseDottedName(segments, {}))
            return;
        // Joins the segments with dots again, which drops blanks or comments written between them.
        for (const std::string &segment : segments)
            import.uri += (import.uri.empty() ? "" : ".") + segment;
        if (m_s.at(K::Number)) {
            const VelMorlToken &number = m_s.take();
            // Parsed from the token's text, not its number: as doubles, 2.1 and 2.10 would be the
            // same version.
            const std::optional<VelMorlVersion> version = VelMorlVersion::parse(m_s.text(number));
            if (!version)
                return m_s.failAt(number, "Expected a version `MAJOR.MINOR`");
            import.version = *version;
        }
    } else {
        return m_s.failAt(target, "Expected a module name or a path after `import`");
    }
    if (m_s.atWord("as")) {
        m_s.take();
        const VelMorlToken &qualifier = m_s.peek();
        if (qualifier.kind != K::Identifier || !velMorlStartsUpper(m_s.text(qualifier)))
            return m_s.failAt(qualifier, "Expected a qualifier starting with an upper-case letter");
        import.qualifier = m_s.text(m_s.take());
    } else if (import.kind == VelMorlImport::Kind::Script) {
        return m_s.failAt(m_s.peek(), "Expected token `as`"); // a script's names need a qualifier
    }
    // The import is stored only once its end has been accepted, so a malformed one leaves no
    // entry.
    if (m_s.endItem())
        m_doc.imports.push_back(std::move(import));
}

void DocumentParser::parsePragma()
{
    VelMorlPragma pragma;
    pragma.loc = m_s.take().loc;
    const VelMorlToken &name = m_s.peek();
    if (name.kind != K::Identifier)
        return m_s.failAt(name, "Expected a pragma name");
    pragma.name = m_s.text(m_s.take());
    if (m_s.accept(K::Colon)) {
        // After the colon at least one value is required, and a trailing comma is an error.
        do {
            const VelMorlToken &value = m_s.peek();
            if (value.kind != K::Identifier)
                return m_s.failAt(value, "Expected a pragma value");
            pragma.values.emplace_back(m_s.text(m_s.take()));
        } while (m_s.accept(K::Comma));
    }
    if (m_s.endItem())
        m_doc.pragmas.push_back(std::move(pragma));
}

std::unique_ptr<VelMorlObject> DocumentParser::parseObjectAt(std::size_t idScope)
{
    const VelMorlToken &first = m_s.peek();
    std::vector<std::string> type;
    if (!parseDottedName(type, "Expected type name"))
        return nullptr;
    // Only the last segment is checked, so a lower-case qualifier gets through here. The error
    // still points at the first segment.
    if (!velMorlStartsUpper(type.back())) {
        m_s.failAt(first, "Expected type name");
        return nullptr;
    }
    return parseObject(std::move(type), first, idScope);
}

std::unique_ptr<VelMorlObject> DocumentParser::parseObject(std::vector<std::string> type, const VelMorlToken &first,
                                                           std::size_t idScope)
{
    // Held until the method returns, so it spans the parsing of all nested members.
    const VelMorlDepthGuard guard(m_s);
    if (!guard.ok() || !m_s.expect(K::LeftBrace))
        return nullptr;
    auto object = std::make_unique<VelMorlObject>();
    object->type = std::move(type);
    object->loc = first.loc;
    // The object's own id belongs to the enclosing component, its content's ids to its own.
    const bool isComponent = object->type.back() == "Component";
    if (isComponent)
        m_idScopes.emplace_back();
    // Outside a component the members share the scope of the object. The test above uses the last
    // segment, so `A.Component` opens a scope as well.
    const std::size_t memberScope = isComponent ? m_idScopes.size() - 1 : idScope;
    while (m_s.ok()) {
        while (m_s.accept(K::Semicolon)) {
        }
        // Leaving the loop at the end of input lets the expect() below report the missing `}`,
        // rather than parseMember() an unexpected token.
        if (m_s.at(K::RightBrace) || m_s.at(K::EndOfInput))
            break;
        parseMember(*object, idScope, memberScope);
    }
    // Done before the error check, so the stack is balanced again even when the body failed.
    if (isComponent)
        m_idScopes.pop_back();
    if (!m_s.ok() || !m_s.expect(K::RightBrace))
        return nullptr;
    // `first` is used here after the whole body has been read, so this relies on token references
    // staying valid across take(). The span runs from the type name through the closing brace.
    object->span = {first.span.begin, m_s.previousEnd()};
    return object;
}

// The first two tokens tell declarations from names; what follows the dotted name then tells
// bindings, children, groups and `on` objects apart. idScope takes the object's own id,
// memberScope the ids found inside its members.
void DocumentParser::parseMember(VelMorlObject &object, std::size_t idScope, std::size_t memberScope)
{
    const VelMorlToken &first = m_s.peek();
    if (first.kind != K::Identifier)
        return m_s.failUnexpected(first);
    const std::string_view word = m_s.text(first);
    const VelMorlTokenKind second = m_s.peek(1).kind;
    // `id` is special only directly before a colon; `id.x: 1` is an ordinary binding.
    if (word == "id" && second == K::Colon)
        return parseId(object, idScope);

    VelMorlMember member;
    member.loc = first.loc;
    // Declaration words are names where a binding or group can stand: `readonly: true`, `signal.x: 1`.
    if (second != K::Colon && second != K::Dot && second != K::LeftBrace) {
        bool declaration = true;
        if (word == "property" || word == "readonly" || word == "required" || word == "default")
            parseProperty(member, memberScope);
        else if (word == "signal")
            parseSignal(member);
        else if (word == "function")
            parseFunction(member);
        else if (word == "component")
            parseInlineComponent(member);
        else
            declaration = false;
        if (declaration) {
            // After an error the half-filled member is dropped.
            if (m_s.ok())
                object.members.push_back(std::move(member));
            return;
        }
    }

    std::vector<std::string> name;
    // The first token is known to be an identifier, so the message for a missing name can stay
    // empty.
    if (!parseDottedName(name, {}))
        return;
    const VelMorlToken &next = m_s.peek();
    const bool typeName = velMorlStartsUpper(name.back());
    if (next.kind == K::Colon) {
        member.binding = parseBinding(std::move(name), first.loc, memberScope);
    } else if (next.kind == K::LeftBrace && typeName) {
        member.kind = VelMorlMemberKind::Child;
        member.object = parseObject(std::move(name), first, memberScope);
    } else if (next.kind == K::LeftBrace) {
        // A group adds its bindings to the object directly, so the member prepared here is not
        // used.
        return parseGroup(object, name, memberScope);
    } else if (typeName && m_s.atWord("on")) {
        // `A on b.c { }`: the type comes first, and the dotted property path after `on` goes into
        // target.
        m_s.take();
        member.kind = VelMorlMemberKind::On;
        if (!parseDottedName(member.target, "Expected a property name after `on`"))
            return;
        member.object = parseObject(std::move(name), first, memberScope);
    } else {
        return m_s.failAt(next, typeName ? "Expected token `{`" : "Expected token `:`");
    }
    if (m_s.ok())
        object.members.push_back(std::move(member));
}

void DocumentParser::parseId(VelMorlObject &object, std::size_t idScope)
{
    const VelMorlToken &keyword = m_s.take();
    m_s.take(); // `:`
    const VelMorlToken &value = m_s.peek();
    if (value.kind != K::Identifier || !isIdName(m_s.text(value)))
        return m_s.failAt(value, "Expected an id starting with a lower-case letter or `_`");
    m_s.take();
    if (!m_s.endItem())
        return;
    // A second id is reported at its `id` keyword and dropped: object.id keeps the first value,
    // and the scope is left alone.
    if (!object.id.empty())
        return m_s.report(keyword.loc, "The object already has an id");
    object.id = m_s.text(value);
    object.idLoc = value.loc;
    // emplace() keeps an existing entry, so a third use of an id is also reported against the
    // first. For a `Component` this is the enclosing scope, not the one opened for its content.
    const auto [first, added] = m_idScopes[idScope].emplace(object.id, value.loc);
    if (!added)
        m_s.report(value.loc, velMorlDuplicateName("id", object.id, first->second));
}

void DocumentParser::parseProperty(VelMorlMember &member, std::size_t scope)
{
    for (;;) {
        // Modifiers may come in any order, each at most once; the flag doubles as the record that
        // it was seen.
        bool *flag = m_s.atWord("readonly")   ? &member.isReadonly
                     : m_s.atWord("required") ? &member.isRequired
                     : m_s.atWord("default")  ? &member.isDefault
                                              : nullptr;
        if (!flag)
            break;
        if (*flag)
            return m_s.failAt(m_s.peek(), "Duplicate modifier `" + std::string(m_s.text(m_s.peek())) + "`");
        *flag = true;
        m_s.take();
    }
    const VelMorlToken &keyword = m_s.peek();
    if (!m_s.atWord("property")) {
        // `required name` marks an existing property required.
        if (member.isRequired && !member.isReadonly && !member.isDefault && keyword.kind == K::Identifier) {
            // Reached only when `required` is the sole modifier. Neither a type nor a value is
            // accepted in this form, so `required a: 1` is not read as a binding.
            member.kind = VelMorlMemberKind::Required;
            member.name = m_s.text(m_s.take());
            member.nameLoc = keyword.loc;
            m_s.endItem();
            return;
        }
        return m_s.failAt(keyword, "Expected token `property`");
    }
    m_s.take();
    member.kind = VelMorlMemberKind::Property;
    if (!parseTypeName(member.type))
        return;
    const VelMorlToken &name = m_s.peek();
    if (name.kind != K::Identifier)
        return m_s.failAt(name, "Expected a property name after `property TYPE`");
    member.name = m_s.text(m_s.take());
    member.nameLoc = name.loc;
    // With a value, parseBinding() takes care of the item's end, so endItem() is called here only
    // for a bare declaration.
    if (m_s.at(K::Colon))
        member.binding = parseBinding({member.name}, name.loc, scope);
    else
        m_s.endItem();
}

void DocumentParser::parseSignal(VelMorlMember &member)
{
    m_s.take();
    member.kind = VelMorlMemberKind::Signal;
    const VelMorlToken &name = m_s.peek();
    if (name.kind != K::Identifier)
        return m_s.failAt(name, "Expected a signal name");
    m_s.take();
    member.name = m_s.text(name);
    member.nameLoc = name.loc;
    // The parentheses may be left out for a signal without parameters.
    if (m_s.accept(K::LeftParen)) {
        const bool ok = m_s.commaList(K::RightParen, [&] {
            VelMorlSignalParam param;
            // The type comes before the name: `signal moved(int x, int y)` yields params x and y,
            // both of type int.
            if (!parseTypeName(param.type))
                return false;
            const VelMorlToken &paramName = m_s.peek();
            if (paramName.kind != K::Identifier) {
                m_s.failAt(paramName, "Expected a parameter name");
                return false;
            }
            param.name = m_s.text(m_s.take());
            param.loc = paramName.loc;
            member.params.push_back(std::move(param));
            return true;
        });
        if (!ok)
            return;
    }
    m_s.endItem();
}

void DocumentParser::parseFunction(VelMorlMember &member)
{
    member.kind = VelMorlMemberKind::Function;
    // The current token is still `function`, so the name is one further on. It has to be read
    // before the script parser consumes both.
    member.nameLoc = m_s.peek(1).loc;
    member.function = m_script.parseFunctionDeclaration();
    // member.function is an index into the document's functions, whose name is in turn an index
    // into its strings. Neither is looked up after a failed parse.
    if (m_s.ok())
        member.name = m_doc.strings[m_doc.functions[member.function].name];
}

void DocumentParser::parseInlineComponent(VelMorlMember &member)
{
    m_s.take();
    member.kind = VelMorlMemberKind::Component;
    const VelMorlToken &name = m_s.peek();
    if (name.kind != K::Identifier || !velMorlStartsUpper(m_s.text(name)))
        return m_s.failAt(name, "Expected a component name starting with an upper-case letter");
    m_s.take();
    member.name = m_s.text(name);
    member.nameLoc = name.loc;
    if (!m_s.expect(K::Colon))
        return;
    // The id of the component's outermost object goes into this new scope too, unlike that of a
    // `Component { }` object, which stays in the enclosing one.
    m_idScopes.emplace_back();
    member.object = parseObjectAt(m_idScopes.size() - 1);
    m_idScopes.pop_back();
}

// `a { b: 1; c { d: 2 } }` is `a.b: 1` and `a.c.d: 2`.
void DocumentParser::parseGroup(VelMorlObject &object, const std::vector<std::string> &prefix, std::size_t scope)
{
    const VelMorlDepthGuard guard(m_s);
    if (!guard.ok())
        return;
    m_s.take(); // `{`
    while (m_s.ok()) {
        while (m_s.accept(K::Semicolon)) {
        }
        if (m_s.at(K::RightBrace) || m_s.at(K::EndOfInput))
            break;
        const VelMorlToken &first = m_s.peek();
        // A fresh copy for each entry, so siblings do not inherit each other's segments: `a { b:
        // 1; c: 2 }` yields `a.b`, then `a.c`.
        std::vector<std::string> name = prefix;
        if (!parseDottedName(name, "Expected a property name"))
            return;
        if (m_s.at(K::Colon)) {
            VelMorlMember member;
            // The location is that of the entry inside the braces, not of the group's prefix.
            member.loc = first.loc;
            member.binding = parseBinding(std::move(name), first.loc, scope);
            if (m_s.ok())
                object.members.push_back(std::move(member));
        } else if (m_s.at(K::LeftBrace) && !velMorlStartsUpper(name.back())) {
            // Nested groups carry the longer prefix down but add to the same object. An upper-case
            // name before `{` is refused, since a group cannot hold child objects.
            parseGroup(object, name, scope);
        } else {
            m_s.failAt(m_s.peek(), "Expected token `:`");
        }
    }
    if (m_s.ok())
        m_s.expect(K::RightBrace);
}

// The caller has already seen the colon. The first token of the value, with some lookahead,
// selects one of four kinds: block, object list, single object or expression.
std::unique_ptr<VelMorlBinding> DocumentParser::parseBinding(std::vector<std::string> name, VelMorlLocation loc,
                                                             std::size_t scope)
{
    m_s.take(); // `:`
    auto binding = std::make_unique<VelMorlBinding>();
    binding->name = std::move(name);
    binding->loc = loc;
    // The last segment decides, so `a.onClicked` is a handler as well.
    binding->isHandler = isHandlerName(binding->name.back());
    const VelMorlToken &value = m_s.peek();
    binding->valueLoc = value.loc;
    // A `{` after the colon opens a statement block; object literals appear only inside expressions.
    if (value.kind == K::LeftBrace) {
        binding->kind = VelMorlValueKind::Block;
        binding->block = m_script.parseBody();
    } else if (value.kind == K::LeftBracket && looksLikeObject(1)) {
        // A `[` counts as an object list only if its first element looks like an object; `[]` and
        // `[a, b]` go to the script parser as array expressions.
        binding->kind = VelMorlValueKind::ObjectList;
        m_s.take();
        m_s.commaList(K::RightBracket, [&] {
            // The first element has settled the kind, so `[A { }, 1]` is an error rather than a
            // mixed array.
            if (!looksLikeObject(0)) {
                m_s.failAt(m_s.peek(), "Expected an object");
                return false;
            }
            // A failed object adds a null entry, but the error keeps the whole document from being
            // returned.
            binding->objects.push_back(parseObjectAt(scope));
            return m_s.ok();
        });
    } else if (looksLikeObject(0)) {
        binding->kind = VelMorlValueKind::Object;
        binding->objects.push_back(parseObjectAt(scope));
    } else {
        binding->kind = VelMorlValueKind::Expression;
        binding->expr = m_script.parseExpression();
    }
    // Taken before endItem(), so a separator after an expression is not part of the span.
    binding->valueSpan = {value.span.begin, m_s.previousEnd()};
    // Blocks, objects and lists end with their own closing bracket, so another member may follow
    // on the same line; an expression needs an explicit end.
    if (m_s.ok() && binding->kind == VelMorlValueKind::Expression)
        m_s.endItem();
    return binding;
}

} // namespace

// Returns either a document or errors: a duplicate id is enough to withhold a tree that is
// otherwise well formed.
VelMorlParseResult velMorlParse(std::string_view source, std::string_view url)
{
    VelMorlParseResult result;
    // Spans are 32-bit offsets.
    if (source.size() >= VelMorlNoIndex) {
        result.errors.push_back({std::string(url), 1, 1, "Document too large"});
        return result;
    }
    // Allocated on its own so that its address stays the same when ownership moves to the result;
    // the parser holds a reference to it.
    auto document = std::make_unique<VelMorlDocument>();
    document->url = url;
    document->source = source;
    DocumentParser parser(*document);
    parser.parse();
    result.errors = parser.takeErrors();
    if (result.errors.empty())
        result.document = std::move(document);
    return result;
}
