/*
 * Answers questions about a parsed document without changing it: names joined from their segments,
 * script bindings in order, and walks over expressions. Objects form a tree of pointers, which is
 * walked recursively, while expressions refer to each other by index into one table and to their
 * text by index into another.
 */
#include <velk/morl/ast.h>

#include <algorithm>

namespace {

std::string joinDotted(const std::vector<std::string> &segments)
{
    std::string out;
    for (const std::string &segment : segments) {
        if (!out.empty())
            out += '.';
        out += segment;
    }
    return out;
}

// Declared ahead because the two collectors call each other: objects hold bindings and bindings
// hold objects.
void collectBindings(const VelMorlObject &object, std::vector<const VelMorlBinding *> &out);

// A binding is added before those of the objects it holds, which makes the result a parent-first
// walk in member order.
void collectBinding(const VelMorlBinding &binding, std::vector<const VelMorlBinding *> &out)
{
    if (binding.isScript())
        out.push_back(&binding);
    for (const auto &object : binding.objects)
        collectBindings(*object, out);
}

void collectBindings(const VelMorlObject &object, std::vector<const VelMorlBinding *> &out)
{
    for (const VelMorlMember &member : object.members) {
        if (member.binding)
            collectBinding(*member.binding, out);
        if (member.object)
            collectBindings(*member.object, out);
    }
}

} // namespace

std::string VelMorlBinding::dottedName() const { return joinDotted(name); }

std::string VelMorlTypeName::toString() const
{
    return isList ? "list<" + joinDotted(segments) + ">" : joinDotted(segments);
}

std::string VelMorlObject::typeName() const { return joinDotted(type); }

std::vector<const VelMorlBinding *> VelMorlDocument::bindingsInOrder() const
{
    std::vector<const VelMorlBinding *> out;
    if (root)
        collectBindings(*root, out);
    return out;
}

void VelMorlDocument::chainLinks(VelMorlNodeId id, std::vector<VelMorlNodeId> &links) const
{
    links.clear();
    // Follows left operands from the outermost operator down, in a loop so that a long chain costs
    // no stack. For `a - b + c` it meets `+`, then `-`; the reversal puts them in reading order.
    // An id that is no chain link leaves the list empty.
    for (; velMorlIsChainLink(exprs[id].kind); id = exprs[id].a)
        links.push_back(id);
    std::reverse(links.begin(), links.end());
}

bool VelMorlDocument::castTypeName(VelMorlNodeId id, std::string_view &qualifier, std::string_view &name) const
{
    // Both indexes are range-checked, so an id outside the tables counts as no name.
    const auto isName = [&](VelMorlNodeId node) {
        return node < exprs.size() && exprs[node].kind == VelMorlExprKind::Identifier &&
               exprs[node].str < strings.size();
    };
    if (isName(id)) {
        qualifier = {};
        name = strings[exprs[id].str];
        return true;
    }
    // Beyond a plain name only `Qualifier.Name` is accepted. `a.b.c` fails because its left side
    // is itself a member access, and both outputs then stay untouched.
    if (id >= exprs.size() || exprs[id].kind != VelMorlExprKind::Member || exprs[id].str >= strings.size() ||
        !isName(exprs[id].a))
        return false;
    qualifier = strings[exprs[exprs[id].a].str];
    name = strings[exprs[id].str];
    return true;
}
