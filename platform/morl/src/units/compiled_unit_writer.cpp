/*
 * Turns a parsed document into the byte form of a compiled unit. The body sections are serialized
 * into one buffer while the names they mention are gathered into a string table; the header and
 * that table are then put in front and the whole is sealed. The flat pools of expressions,
 * statements, functions and lists are copied record by record with their indices unchanged, while
 * the object tree is written by recursion, depth first. The document must stay alive and unchanged
 * during the write, since the table holds views into its strings.
 */
#include <velk/morl/compiled_unit.h>

#include <string>
#include <unordered_map>

#include "units/compiled_unit_format.h"

using namespace VelMorlUnitFormat;

namespace {

// Good for one write(): the body buffer, the string table and the binding counter are not reset,
// so a second call would append another set of sections after the first.
class UnitWriter
{
public:
    explicit UnitWriter(const VelMorlDocument &document) : m_doc(document)
    {
        // The script's strings keep their ids, so that the pools are written as they are.
        for (const std::string &text : document.strings) {
            // A repeated string keeps both places in the table but maps to the first. With the
            // pool "a", "b", "a" the table has ids 0, 1 and 2, and intern("a") gives 0. Leaving
            // out the repeat would shift the ids after it, which the pools hold as plain numbers.
            m_ids.try_emplace(text, std::uint32_t(m_strings.size()));
            m_strings.push_back(text);
        }
    }

    std::vector<unsigned char> write()
    {
        // The sections after the string table first: they add the names they use to it.
        writeDocument();
        writeImports();
        writePragmas();
        writeExprs();
        writeStmts();
        writeFunctions();
        writeLists();
        writeTree();

        Writer unit;
        unit.bytes.assign(std::begin(magic), std::end(magic));
        unit.u32(version);
        unit.u32(0);
        unit.u32(0);
        const std::size_t strings = unit.beginSection(stringsTag);
        unit.u32(std::uint32_t(m_strings.size()));
        // The count before this one covers the whole table, this one only its leading part, the
        // script's own strings. A pool of 3 strings with 2 new names from the sections gives 5 and
        // 3.
        unit.u32(std::uint32_t(m_doc.strings.size()));
        for (const std::string_view text : m_strings)
            unit.text(text);
        unit.endSection(strings);
        unit.bytes.insert(unit.bytes.end(), m_out.bytes.begin(), m_out.bytes.end());
        // Sealing comes after the last append, so it is handed the full unit, header included.
        velMorlSealCompiledUnit(unit.bytes);
        // A member of a local is not moved implicitly on return; without std::move the buffer
        // would be copied.
        return std::move(unit.bytes);
    }

private:
    // Gives the id of a text, adding it at the end of the table on first use, so ids already
    // written stay valid. The view is stored, not the characters, so the text must live in the
    // document; a temporary would leave a dangling entry.
    std::uint32_t intern(std::string_view text)
    {
        const auto [it, added] = m_ids.try_emplace(text, std::uint32_t(m_strings.size()));
        if (added)
            m_strings.push_back(text);
        return it->second;
    }
    void name(std::string_view text) { m_out.u32(intern(text)); }
    void names(const std::vector<std::string> &segments)
    {
        m_out.u32(std::uint32_t(segments.size()));
        for (const std::string &segment : segments)
            name(segment);
    }
    void location(VelMorlLocation loc)
    {
        m_out.u32(loc.line);
        m_out.u32(loc.column);
    }
    void span(VelMorlSpan span)
    {
        m_out.u32(span.begin);
        m_out.u32(span.end);
    }
    void list(VelMorlList list)
    {
        m_out.u32(list.first);
        m_out.u32(list.count);
    }

    void writeDocument()
    {
        const std::size_t s = m_out.beginSection(documentTag);
        name(m_doc.source);
        // writeBinding() numbers the script bindings in the order of this same list, so a change
        // to the order of the tree walk must be made in both.
        m_out.u32(std::uint32_t(m_doc.bindingsInOrder().size()));
        m_out.endSection(s);
    }

    void writeImports()
    {
        const std::size_t s = m_out.beginSection(importsTag);
        m_out.u32(std::uint32_t(m_doc.imports.size()));
        for (const VelMorlImport &import : m_doc.imports) {
            m_out.u8(std::uint8_t(import.kind));
            name(import.uri);
            m_out.i32(import.version.major);
            m_out.i32(import.version.minor);
            name(import.qualifier);
            location(import.loc);
        }
        m_out.endSection(s);
    }

    void writePragmas()
    {
        const std::size_t s = m_out.beginSection(pragmasTag);
        m_out.u32(std::uint32_t(m_doc.pragmas.size()));
        for (const VelMorlPragma &pragma : m_doc.pragmas) {
            name(pragma.name);
            names(pragma.values);
            location(pragma.loc);
        }
        m_out.endSection(s);
    }

    void writeExprs()
    {
        const std::size_t s = m_out.beginSection(exprsTag);
        m_out.u32(std::uint32_t(m_doc.exprs.size()));
        // Each record has the same fields in the same order, whatever its kind. The indices in it
        // go out unchanged, which works only while the pools are written whole and in order.
        for (const VelMorlExpr &e : m_doc.exprs) {
            // Enumerations take one byte here and in the other sections, so a value above 255
            // would be cut.
            m_out.u8(std::uint8_t(e.kind));
            m_out.u8(std::uint8_t(e.op));
            m_out.u8(e.boolean);
            m_out.u8(e.prefix);
            location(e.loc);
            span(e.span);
            m_out.u32(e.a);
            m_out.u32(e.b);
            m_out.u32(e.c);
            list(e.list);
            m_out.u32(e.str);
            m_out.u32(e.function);
            m_out.f64(e.number);
        }
        m_out.endSection(s);
    }

    void writeStmts()
    {
        const std::size_t s = m_out.beginSection(stmtsTag);
        m_out.u32(std::uint32_t(m_doc.stmts.size()));
        for (const VelMorlStmt &st : m_doc.stmts) {
            m_out.u8(std::uint8_t(st.kind));
            m_out.u8(std::uint8_t(st.declKind));
            location(st.loc);
            span(st.span);
            m_out.u32(st.a);
            m_out.u32(st.b);
            m_out.u32(st.c);
            m_out.u32(st.d);
            list(st.list);
        }
        m_out.endSection(s);
    }

    void writeFunctions()
    {
        const std::size_t s = m_out.beginSection(functionsTag);
        m_out.u32(std::uint32_t(m_doc.functions.size()));
        for (const VelMorlFunction &f : m_doc.functions) {
            // The name and the parameters are numbers already, so they bypass name(), which takes
            // text.
            m_out.u32(f.name);
            m_out.u32(std::uint32_t(f.params.size()));
            for (const std::uint32_t param : f.params)
                m_out.u32(param);
            m_out.u8(f.isArrow);
            m_out.u32(f.body);
            m_out.u32(f.expression);
            location(f.loc);
            span(f.span);
        }
        m_out.endSection(s);
    }

    void writeLists()
    {
        const std::size_t s = m_out.beginSection(listsTag);
        m_out.u32(std::uint32_t(m_doc.lists.size()));
        for (const std::uint32_t id : m_doc.lists)
            m_out.u32(id);
        m_out.endSection(s);
    }

    void writeTree()
    {
        const std::size_t s = m_out.beginSection(treeTag);
        // The root is dereferenced unchecked: a document to be written must have one.
        writeObject(*m_doc.root);
        m_out.endSection(s);
    }

    void writeTypeName(const VelMorlTypeName &type)
    {
        names(type.segments);
        m_out.u8(type.isList);
        location(type.loc);
    }

    // Recurses through the members and their bindings, so stack use grows with the nesting of the
    // document.
    void writeObject(const VelMorlObject &object)
    {
        names(object.type);
        location(object.loc);
        span(object.span);
        name(object.id);
        location(object.idLoc);
        m_out.u32(std::uint32_t(object.members.size()));
        for (const VelMorlMember &member : object.members)
            writeMember(member);
    }

    // Binding before object: the order of bindingsInOrder().
    void writeMember(const VelMorlMember &member)
    {
        m_out.u8(std::uint8_t(member.kind));
        // The last two bits tell whether a binding and an object follow the rest of the member, as
        // nothing is written in place of an absent one.
        m_out.u8((member.isDefault ? memberDefault : 0) | (member.isRequired ? memberRequired : 0) |
                 (member.isReadonly ? memberReadonly : 0) | (member.binding ? memberHasBinding : 0) |
                 (member.object ? memberHasObject : 0));
        location(member.loc);
        name(member.name);
        location(member.nameLoc);
        writeTypeName(member.type);
        m_out.u32(std::uint32_t(member.params.size()));
        for (const VelMorlSignalParam &param : member.params) {
            writeTypeName(param.type);
            name(param.name);
            location(param.loc);
        }
        m_out.u32(member.function);
        names(member.target);
        if (member.binding)
            writeBinding(*member.binding);
        if (member.object)
            writeObject(*member.object);
    }

    void writeBinding(const VelMorlBinding &binding)
    {
        // The number is taken before the nested objects are written, so an outer binding comes
        // before those inside it. A binding that is no script uses up no number: script, other,
        // script give 0, VelMorlNoIndex, 1.
        m_out.u32(binding.isScript() ? m_nextBinding++ : VelMorlNoIndex);
        names(binding.name);
        location(binding.loc);
        m_out.u8(binding.isHandler);
        m_out.u8(std::uint8_t(binding.kind));
        m_out.u32(binding.expr);
        m_out.u32(binding.block);
        location(binding.valueLoc);
        span(binding.valueSpan);
        m_out.u32(std::uint32_t(binding.objects.size()));
        for (const auto &object : binding.objects)
            writeObject(*object);
    }

    const VelMorlDocument &m_doc;
    Writer m_out;
    std::vector<std::string_view> m_strings;
    std::unordered_map<std::string_view, std::uint32_t> m_ids;
    std::uint32_t m_nextBinding = 0;
};

} // namespace

std::vector<unsigned char> velMorlWriteCompiledUnit(const VelMorlDocument &document)
{
    return UnitWriter(document).write();
}
