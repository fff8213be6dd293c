/*
 * Decodes the bytes of a compiled unit into a document, or into one error. checkHeader() settles
 * the magic, version, size and checksum first, then UnitReader reads the sections in a fixed
 * order, and finally the shape validation checks what the decoded fields refer to. Each stage runs
 * only if the one before left no error. Within UnitReader, m_error holds the first fault and a
 * failed Reader yields zeros, so loops can run on briefly without reading out of bounds.
 */
#include <velk/morl/compiled_unit.h>

#include <cstring>
#include <string>

#include "units/compiled_unit_format.h"
#include "units/compiled_unit_validation.h"

using namespace VelMorlUnitFormat;

namespace {

// Rebuilds the document section by section. Byte-level faults (lengths, tags, string ids, binding indices,
// object nesting) are found here; the shape of the script is the validation's.
class UnitReader
{
public:
    // The unit must hold at least headerSize bytes, which checkHeader() ensures. The base offset
    // makes reported positions count from the start of the unit.
    UnitReader(std::span<const unsigned char> unit, VelMorlDocument &document)
        : m_in(unit.data() + headerSize, unit.data() + unit.size(), headerSize), m_doc(document)
    {}

    // Empty on success, else the first fault.
    std::string read()
    {
        // Strings come first because text() resolves ids against them in the later sections, and
        // the document section must precede the tree, which is compared with its binding count.
        section(stringsTag, "STRS", [&](Reader &in) { readStrings(in); });
        section(documentTag, "DOCU", [&](Reader &in) { readDocument(in); });
        section(importsTag, "IMPS", [&](Reader &in) { readImports(in); });
        section(pragmasTag, "PRAG", [&](Reader &in) { readPragmas(in); });
        section(exprsTag, "EXPR", [&](Reader &in) { readExprs(in); });
        section(stmtsTag, "STMT", [&](Reader &in) { readStmts(in); });
        section(functionsTag, "FUNC", [&](Reader &in) { readFunctions(in); });
        section(listsTag, "LIST", [&](Reader &in) { readLists(in); });
        section(treeTag, "TREE", [&](Reader &in) {
            // The root counts as depth 1, as it does in the shape validation.
            m_doc.root = readObject(in, 1);
            if (m_error.empty() && m_nextBinding != m_bindingCount)
                fail(in, "binding count " + std::to_string(m_bindingCount) + " but " + std::to_string(m_nextBinding) +
                             " script bindings");
        });
        if (m_error.empty() && !m_in.atEnd())
            fail(m_in, "bytes after the last section");
        return m_error;
    }

private:
    template <typename Body>
    void section(std::uint32_t expected, const char *name, Body body)
    {
        // After a fault the remaining sections are skipped, so read() can list them without a test
        // between them.
        if (!m_error.empty())
            return;
        const std::uint32_t tag = m_in.u32();
        const std::uint32_t size = m_in.u32();
        if (!m_in.ok() || tag != expected)
            return fail(m_in, std::string("expected section ") + name);
        // The body gets a reader confined to its own section, so a bad count or length inside
        // cannot run into the next one.
        Reader in = m_in.sub(size);
        if (!m_in.ok())
            return fail(m_in, std::string("section ") + name + " runs past the end");
        body(in);
        // A fault the body has already described is kept; these two messages cover reads past the
        // section's end and bytes left over.
        if (m_error.empty() && !in.ok())
            fail(in, std::string("section ") + name + " is truncated");
        else if (m_error.empty() && !in.atEnd())
            fail(in, std::string("section ") + name + " is longer than its content");
    }

    void fail(const Reader &in, const std::string &what)
    {
        if (m_error.empty())
            m_error = what + " at byte " + std::to_string(in.offset());
    }

    std::string text(Reader &in)
    {
        const std::uint32_t id = in.u32();
        // The message is set only while the reader is good: after a failed read the id is 0, and
        // truncation is the fault to report. Failing the reader then makes enclosing loops stop
        // and later counts 0.
        if (id >= m_strings.size()) {
            if (in.ok())
                fail(in, "string id out of range");
            in.fail();
            return {};
        }
        return std::string(m_strings[id]);
    }
    std::vector<std::string> texts(Reader &in)
    {
        // Each segment is a four-byte string id, so the count is bounded by the bytes left before
        // the vector is allocated.
        std::vector<std::string> out(in.count(4));
        for (std::string &segment : out)
            segment = text(in);
        return out;
    }
    static VelMorlLocation location(Reader &in)
    {
        VelMorlLocation loc;
        loc.line = in.u32();
        loc.column = in.u32();
        return loc;
    }
    static VelMorlSpan span(Reader &in)
    {
        VelMorlSpan s;
        s.begin = in.u32();
        s.end = in.u32();
        return s;
    }
    static VelMorlList list(Reader &in)
    {
        VelMorlList l;
        l.first = in.u32();
        l.count = in.u32();
        return l;
    }

    void readStrings(Reader &in)
    {
        m_strings.resize(in.count(4));
        const std::uint32_t poolSize = in.u32();
        // The entries are views into the unit's bytes, which must stay in place while the reader
        // works; text() makes strings of its own from them.
        for (std::string_view &entry : m_strings)
            entry = in.text();
        // Script nodes refer to the first poolSize strings only. With ten entries and a poolSize
        // of 4, ids 0 to 3 mean the same string in both tables, and the other six are reached only
        // through text().
        if (poolSize > m_strings.size())
            return fail(in, "script string count beyond the table");
        m_doc.strings.assign(m_strings.begin(), m_strings.begin() + poolSize);
    }

    void readDocument(Reader &in)
    {
        m_doc.source = text(in);
        m_bindingCount = in.u32();
    }

    void readImports(Reader &in)
    {
        // An import takes 25 bytes: kind 1, uri 4, version 8, qualifier 4 and location 8. These
        // sizes must follow any change of the fields read below.
        m_doc.imports.resize(in.count(25));
        // Kinds are cast from raw bytes without a test here; the shape validation refuses unknown
        // ones.
        for (VelMorlImport &import : m_doc.imports) {
            import.kind = VelMorlImport::Kind(in.u8());
            import.uri = text(in);
            import.version.major = in.i32();
            import.version.minor = in.i32();
            import.qualifier = text(in);
            import.loc = location(in);
        }
    }

    void readPragmas(Reader &in)
    {
        m_doc.pragmas.resize(in.count(16));
        for (VelMorlPragma &pragma : m_doc.pragmas) {
            pragma.name = text(in);
            pragma.values = texts(in);
            pragma.loc = location(in);
        }
    }

    void readExprs(Reader &in)
    {
        // An expression takes 56 bytes: four single bytes, location 8, span 8, three ids 12, list
        // 8, string 4, function 4 and number 8.
        m_doc.exprs.resize(in.count(56));
        for (VelMorlExpr &e : m_doc.exprs) {
            e.kind = VelMorlExprKind(in.u8());
            e.op = VelMorlOp(in.u8());
            e.boolean = in.u8() != 0;
            e.prefix = in.u8() != 0;
            e.loc = location(in);
            e.span = span(in);
            e.a = in.u32();
            e.b = in.u32();
            e.c = in.u32();
            e.list = list(in);
            e.str = in.u32();
            e.function = in.u32();
            e.number = in.f64();
        }
    }

    void readStmts(Reader &in)
    {
        // A statement takes 42 bytes: two kinds, location 8, span 8, four ids 16 and list 8.
        m_doc.stmts.resize(in.count(42));
        for (VelMorlStmt &st : m_doc.stmts) {
            st.kind = VelMorlStmtKind(in.u8());
            st.declKind = VelMorlDeclKind(in.u8());
            st.loc = location(in);
            st.span = span(in);
            st.a = in.u32();
            st.b = in.u32();
            st.c = in.u32();
            st.d = in.u32();
            st.list = list(in);
        }
    }

    void readFunctions(Reader &in)
    {
        // A function without parameters takes 33 bytes: name 4, parameter count 4, arrow flag 1,
        // body 4, expression 4, location 8 and span 8.
        m_doc.functions.resize(in.count(33));
        for (VelMorlFunction &f : m_doc.functions) {
            f.name = in.u32();
            f.params.resize(in.count(4));
            for (std::uint32_t &param : f.params)
                param = in.u32();
            f.isArrow = in.u8() != 0;
            f.body = in.u32();
            f.expression = in.u32();
            f.loc = location(in);
            f.span = span(in);
        }
    }

    void readLists(Reader &in)
    {
        m_doc.lists.resize(in.count(4));
        for (std::uint32_t &id : m_doc.lists)
            id = in.u32();
    }

    VelMorlTypeName readTypeName(Reader &in)
    {
        VelMorlTypeName type;
        type.segments = texts(in);
        type.isList = in.u8() != 0;
        type.loc = location(in);
        return type;
    }

    std::unique_ptr<VelMorlObject> readObject(Reader &in, std::uint32_t depth)
    {
        // Tested before anything is read, so nested input cannot drive the recursion deeper than
        // the limit. Failing the reader also ends the loops of all enclosing objects.
        if (depth > VelMorlMaxDepth) {
            fail(in, "objects nested too deep");
            in.fail();
            return nullptr;
        }
        auto object = std::make_unique<VelMorlObject>();
        object->type = texts(in);
        object->loc = location(in);
        object->span = span(in);
        object->id = text(in);
        object->idLoc = location(in);
        object->members.resize(in.count(40));
        for (VelMorlMember &member : object->members) {
            readMember(in, member, depth);
            if (!in.ok())
                break;
        }
        return object;
    }

    void readMember(Reader &in, VelMorlMember &member, std::uint32_t depth)
    {
        member.kind = VelMorlMemberKind(in.u8());
        const std::uint8_t flags = in.u8();
        member.isDefault = flags & memberDefault;
        member.isRequired = flags & memberRequired;
        member.isReadonly = flags & memberReadonly;
        member.loc = location(in);
        member.name = text(in);
        member.nameLoc = location(in);
        member.type = readTypeName(in);
        // A parameter takes at least 25 bytes: a type name without segments 13, name 4 and
        // location 8.
        member.params.resize(in.count(25));
        for (VelMorlSignalParam &param : member.params) {
            param.type = readTypeName(in);
            param.name = text(in);
            param.loc = location(in);
        }
        member.function = in.u32();
        member.target = texts(in);
        // The flags were read before a possible failure, so the reader is tested again; otherwise
        // a binding or object would be built from zeros.
        if (in.ok() && (flags & memberHasBinding))
            member.binding = readBinding(in, depth);
        if (in.ok() && (flags & memberHasObject))
            member.object = readObject(in, depth + 1);
    }

    std::unique_ptr<VelMorlBinding> readBinding(Reader &in, std::uint32_t depth)
    {
        auto binding = std::make_unique<VelMorlBinding>();
        const std::uint32_t index = in.u32();
        binding->name = texts(in);
        binding->loc = location(in);
        binding->isHandler = in.u8() != 0;
        binding->kind = VelMorlValueKind(in.u8());
        binding->expr = in.u32();
        binding->block = in.u32();
        binding->valueLoc = location(in);
        binding->valueSpan = span(in);
        // Script bindings are numbered 0, 1, 2 in reading order, and any other binding must store
        // VelMorlNoIndex: script, object, script is stored as 0, VelMorlNoIndex, 1. Native binding
        // tables use these numbers, so a gap or swap would attach an entry to the wrong binding.
        // The number is taken before nested objects are read, which puts an outer binding ahead of
        // inner ones.
        if (in.ok() && index != (binding->isScript() ? m_nextBinding : VelMorlNoIndex)) {
            fail(in, "binding index out of order");
            in.fail();
        }
        if (binding->isScript())
            ++m_nextBinding;
        // An object with one type segment and no members takes 40 bytes: type 8, location 8, span
        // 8, id 4, id location 8 and member count 4. An object without a type is refused by the
        // validation anyway.
        binding->objects.resize(in.count(40));
        for (auto &object : binding->objects) {
            object = readObject(in, depth + 1);
            if (!in.ok())
                break;
        }
        return binding;
    }

    Reader m_in;
    VelMorlDocument &m_doc;
    std::vector<std::string_view> m_strings;
    std::uint32_t m_bindingCount = 0;
    std::uint32_t m_nextBinding = 0;
    std::string m_error;
};

std::string checkHeader(std::span<const unsigned char> bytes, std::size_t &size)
{
    if (bytes.size() < headerSize || std::memcmp(bytes.data(), magic, sizeof magic) != 0)
        return "not a compiled unit";
    const std::uint32_t unitVersion = load32(bytes.data() + sizeof magic);
    if (unitVersion != version)
        return "format version " + std::to_string(unitVersion) + " instead of " + std::to_string(version);
    size = load32(bytes.data() + sizeOffset);
    // The bounds must hold before the checksum is taken, since that cuts the span at size and
    // skips the header. Bytes beyond the declared size are allowed and ignored: of 100 bytes with
    // a declared 80, only the first 80 are read.
    if (size < headerSize || size > bytes.size())
        return "declared size " + std::to_string(size) + " but " + std::to_string(bytes.size()) + " bytes";
    if (load32(bytes.data() + checksumOffset) != checksum(bytes.first(size)))
        return "checksum mismatch";
    return {};
}

} // namespace

VelMorlParseResult velMorlReadCompiledUnit(std::span<const unsigned char> bytes, std::string_view url)
{
    VelMorlParseResult result;
    std::size_t size = 0;
    std::string error = checkHeader(bytes, size);
    auto document = std::make_unique<VelMorlDocument>();
    document->url = url;
    if (error.empty())
        error = UnitReader(bytes.first(size), *document).read();
    if (error.empty())
        error = velMorlValidateDocumentShape(*document);
    if (!error.empty()) {
        // The position is 0, 0 because the fault lies in the unit and not at a place in the
        // source. The partly filled document is dropped, so the result carries either a document
        // or an error.
        result.errors.push_back({std::string(url), 0, 0, "Invalid compiled unit: " + error});
        return result;
    }
    result.document = std::move(document);
    return result;
}
