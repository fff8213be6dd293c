/*
 * Walks the object tree depth first, writing a parent's line before those of its children, so that
 * indentation alone shows the nesting.
 */
#include "tree_printer.h"

#include <string>

#include <velk/object.h>
#include <velk/morl/engine.h>

namespace {

void printObject(std::ostream &out, const VelMorlEngine &engine, const VelObject &object, int level)
{
    // Stays at level for a skipped object: with a printed root at 0, a skipped child gets level 1
    // and passes 1 on, so its own children are indented by two spaces, not four.
    int childLevel = level;
    if (VelMorlEngine::isDocumentObject(&object)) {
        const VelMorlObjectLabel label = VelMorlEngine::objectLabel(object);
        std::string line(std::size_t(level) * 2, ' ');
        line += label.typeName;
        if (!label.id.empty())
            line += '#' + label.id;
        for (const VelMorlAssignedProperty &property : engine.assignedProperties(&object))
            line += ' ' + property.name + '=' + VelMorlEngine::printForm(property.value);
        out << line << '\n';
        childLevel = level + 1;
    }
    for (const VelObject *child : object.children())
        printObject(out, engine, *child, childLevel);
}

} // namespace

void velMorlPrintTree(std::ostream &out, const VelMorlEngine &engine, const VelObject &root)
{
    printObject(out, engine, root, 0);
}
