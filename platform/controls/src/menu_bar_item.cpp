#include <velk/controls/menu_bar_item.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivMenuBarItem::staticMetaObject =
    VelMetaObjectBuilder<VelSkivMenuBarItem>("VelSkivMenuBarItem", &VelSkivMenuEntry::staticMetaObject)
        .signals({VEL_SKIV_MENU_BAR_ITEM_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("menu", &VelSkivMenuBarItem::menuObject, &VelSkivMenuBarItem::setMenuObject, "menuChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivMenuBarItem, VelSkivMenuEntry)

VelSkivMenuBarItem::VelSkivMenuBarItem(VelSkivItem *parent) : VelSkivMenuEntry(VelSkivTheme::MenuBar, parent) {}

VelSkivMenuBarItem::~VelSkivMenuBarItem() = default;

void VelSkivMenuBarItem::setMenu(VelSkivMenu *menu)
{
    if (m_menu.setMenu(menu))
        velEmit(this, MenuChanged);
}

void VelSkivMenuBarItem::setMenuObject(VelObject *menu)
{
    if (m_menu.assign(menu, this, "menu"))
        velEmit(this, MenuChanged);
}

void VelSkivMenuBarItem::triggerDone()
{
    VelObject *menu = m_menu.object();
    if (!menu)
        return;
    // The menu's class is not visible here: open it as a document would.
    const VelMetaObject *mo = menu->effectiveMetaObject();
    const VelMetaMethod &open = mo->method(mo->indexOfMethod("open"));
    void *args[] = {nullptr};
    open.invoke(menu, args);
}
