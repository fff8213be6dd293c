/*
 * Implements a menu's entry, with an arrow part, an optional sub-menu and a link to the menu it is
 * in. The owning menu sets that link and listens to the item's signals; opening the sub-menu is
 * the menu's work.
 */
#include <velk/controls/menu_item.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivMenuItem::staticMetaObject =
    VelMetaObjectBuilder<VelSkivMenuItem>("VelSkivMenuItem", &VelSkivMenuEntry::staticMetaObject)
        .signals({VEL_SKIV_MENU_ITEM_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("arrow", &VelSkivMenuItem::arrow, &VelSkivMenuItem::setArrow, "arrowChanged")
        .property("subMenu", &VelSkivMenuItem::subMenu, &VelSkivMenuItem::setSubMenu, "subMenuChanged")
        .readOnlyProperty("menu", &VelSkivMenuItem::menu, "menuChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivMenuItem, VelSkivMenuEntry)

VelSkivMenuItem::VelSkivMenuItem(VelSkivItem *parent) : VelSkivMenuEntry(VelSkivTheme::Menu, parent) {}

VelSkivMenuItem::~VelSkivMenuItem()
{
    // The arrow may outlive the item and must not call back into it.
    if (m_arrow)
        m_arrow->removeChangeListener(this);
}

void VelSkivMenuItem::setArrow(VelSkivItem *arrow)
{
    if (replacePart(m_arrow, arrow))
        velEmit(this, ArrowChanged);
}

void VelSkivMenuItem::setSubMenu(VelSkivMenu *menu)
{
    if (menu == m_subMenu.data())
        return;
    m_subMenu = menu;
    // The owning menu hears this and warns if the new sub-menu leads back to it.
    velEmit(this, SubMenuChanged);
}

void VelSkivMenuItem::setMenu(VelSkivMenu *menu)
{
    // Called by the menu as the item enters or leaves it; scripts can only read the property.
    if (menu == m_menu.data())
        return;
    m_menu = menu;
    velEmit(this, MenuChanged);
}

void VelSkivMenuItem::itemDestroyed(VelSkivItem *item)
{
    VelSkivMenuEntry::itemDestroyed(item);
    if (item == m_arrow) {
        // Cleared so that the destructor does not touch an arrow that is already gone.
        m_arrow = nullptr;
        velEmit(this, ArrowChanged);
    }
}
