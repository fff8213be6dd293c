/*
 * Stores a reference to a menu as a plain object and checks the type by class name when one is
 * assigned from a general object.
 */
#include <velk/controls/menu_reference.h>

#include <cstring>
#include <string>

#include <velk/metaobject.h>
#include <velk/morl/engine.h>
#include <velk/morl/warning.h>

namespace {

bool isMenu(const VelObject *object)
{
    // Walks up the superclasses, so types derived from the menu pass too. The name must equal the
    // one the menu's meta-object is built with.
    for (const VelMetaObject *mo = object->effectiveMetaObject(); mo; mo = mo->superClass()) {
        if (std::strcmp(mo->className(), "VelSkivMenu") == 0)
            return true;
    }
    return false;
}

} // namespace

// This cast adjusts no address, so it relies on VelObject lying at the start of VelSkivMenu.
VelSkivMenu *VelSkivMenuReference::menu() const { return reinterpret_cast<VelSkivMenu *>(m_object.data()); }

bool VelSkivMenuReference::setMenu(VelSkivMenu *menu) { return set(reinterpret_cast<VelObject *>(menu)); }

bool VelSkivMenuReference::assign(VelObject *object, const VelObject *owner, std::string_view property)
{
    // Null passes and clears the reference.
    if (object && !isMenu(object)) {
        velMorlObjectWarning(owner, std::string(property) + ": " + VelMorlEngine::objectLabel(*object).typeName +
                                        " is not a Menu; the " + std::string(property) + " stays as it was");
        return false;
    }
    return set(object);
}

bool VelSkivMenuReference::set(VelObject *object)
{
    // The result tells callers whether the reference changed; a refused object gives false as
    // well.
    if (object == m_object.data())
        return false;
    m_object = object;
    return true;
}
