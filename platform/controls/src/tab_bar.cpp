/*
 * A container that adds up the sizes of its tabs into its content size and keeps the checked tab
 * and the current item in step. currentChanged passes the current item on to the tabs, and the
 * handler from watchEntry carries a newly checked tab back to the index.
 */
#include <velk/controls/tab_bar.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/controls/part_size.h>
#include <velk/controls/tab_button.h>

const VelMetaObject VelSkivTabBar::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTabBar>("VelSkivTabBar", &VelSkivContainer::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTabBar, VelSkivContainer)

VelSkivTabBar::VelSkivTabBar(VelSkivItem *parent) : VelSkivContainer(VelSkivTheme::Navigation, parent)
{
    static const int signal = VelSkivControl::staticMetaObject.indexOfSignal("spacingChanged");
    m_spacingChanged = VelObject::connect(
        this, signal, [](void *bar, void **) { static_cast<VelSkivTabBar *>(bar)->measureTabs(); }, this);
    measureTabs();
}

VelSkivTabBar::~VelSkivTabBar() { VelObject::disconnect(m_spacingChanged); }

void VelSkivTabBar::measureTabs()
{
    double width = 0;
    double height = 0;
    for (const VelSkivItem *tab : entries()) {
        width += VelSkivPartSize::counted(tab->isWidthSet() ? tab->width() : tab->implicitWidth());
        height = std::max(height, VelSkivPartSize::counted(tab->isHeightSet() ? tab->height() : tab->implicitHeight()));
    }
    // Three tabs counted as 80 wide with spacing counted as 4 give 240 + 2 * 4 = 248. The check
    // keeps an empty bar from adding a gap of minus one.
    if (count() > 1)
        width += (count() - 1) * VelSkivPartSize::counted(spacing());
    setMeasuredContentSize(width, height);
}

void VelSkivTabBar::entriesChanged() { measureTabs(); }

void VelSkivTabBar::currentChanged()
{
    const VelSkivItem *current = currentItem();
    // Loops over a copy, as setChecked can trigger handlers that change the entries.
    for (VelSkivItem *entry : std::vector<VelSkivItem *>(entries()))
        if (auto *tab = velobject_cast<VelSkivTabButton>(entry))
            tab->setChecked(entry == current);
}

void VelSkivTabBar::watchEntry(VelSkivItem *item, std::vector<VelConnection> &watches)
{
    auto *tab = velobject_cast<VelSkivTabButton>(item);
    if (!tab)
        return;
    watches.push_back(VelObject::connect(tab, "checkedChanged", this, [this, tab](void **) {
        // The currentItem test ends the circle: when currentChanged checks the current tab, the
        // index is not set again.
        if (tab->isChecked() && tab != currentItem())
            setCurrentIndex(contentModel()->indexOf(tab));
    }));
}
