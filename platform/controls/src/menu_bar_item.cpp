/*
 * Implements a menu bar's entry, which holds one menu and opens it when triggered.
 */
#include <velk/controls/menu_bar_item.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivMenuBarItem::staticMetaObject =
    VelMetaObjectBuilder<VelSkivMenuBarItem>("VelSkivMenuBarItem", &VelSkivMenuEntry::staticMetaObject)
        .signals({VEL_SKIV_MENU_BAR_ITEM_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("menu", &VelSkivMenuBarItem::menu, &VelSkivMenuBarItem::setMenu, "menuChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivMenuBarItem, VelSkivMenuEntry)

VelSkivMenuBarItem::VelSkivMenuBarItem(VelSkivItem *parent) : VelSkivMenuEntry(VelSkivTheme::MenuBar, parent) {}

VelSkivMenuBarItem::~VelSkivMenuBarItem() = default;

void VelSkivMenuBarItem::setMenu(VelSkivMenu *menu)
{
    // Setting the same menu again emits nothing.
    if (menu == m_menu.data())
        return;
    m_menu = menu;
    velEmit(this, MenuChanged);
}

void VelSkivMenuBarItem::triggerDone()
{
    // Runs after triggered has been emitted, by which time the bar has parented and positioned the
    // menu. An entry without a menu does nothing more.
    if (m_menu)
        m_menu->open();
}
