#pragma once

#include <string_view>

#include <velk/object.h>

class VelSkivMenu;

// A menu as the menu's items hold it, guarded. The menu class is not visible to its items, so a menu is told
// by the class name in its meta-object's chain, and a VelSkivMenu starts with its VelObject base.
class VEL_EXPORT VelSkivMenuReference
{
public:
    VelSkivMenu *menu() const;
    VelObject *object() const { return m_object.data(); }
    // False when it held menu already.
    bool setMenu(VelSkivMenu *menu);
    // As a document assigns it: an object that is not a menu is refused with a warning on owner, naming
    // property, and leaves the reference as it was. True when the reference changed.
    bool assign(VelObject *object, const VelObject *owner, std::string_view property);

private:
    bool set(VelObject *object);

    VelPointer<VelObject> m_object;
};
