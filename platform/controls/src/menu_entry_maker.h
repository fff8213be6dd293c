#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include <velk/morl/component.h>
#include <velk/morl/warning.h>
#include <velk/controls/menu.h>
#include <velk/controls/pending_menu.h>

// Makes the entries of the menus waiting in pending through component, as owner's children, and empties pending;
// without a component they keep waiting. Each entry shows its menu's title as it changes; attach gives it its
// menu, place puts it where it waited to go. A menu gone meanwhile is passed over. What the component makes
// instead of an Entry is destroyed after the warning wrongEntry on owner, noEntry when it makes nothing.
template <typename Entry, typename Attach, typename Place>
void velSkivMakeMenuEntries(VelObject *owner, VelMorlComponent *component, std::vector<VelSkivPendingMenu> &pending,
                            std::string_view wrongEntry, std::string_view noEntry, Attach attach, Place place)
{
    if (!component)
        return;
    const std::vector<VelSkivPendingMenu> waitingMenus = std::move(pending);
    pending.clear();
    for (const VelSkivPendingMenu &waiting : waitingMenus) {
        VelSkivMenu *menu = waiting.menu.data();
        if (!menu)
            continue;
        VelObject *object = component->create(owner);
        auto *entry = velobject_cast<Entry>(object);
        if (!entry) {
            velMorlObjectWarning(owner, object ? wrongEntry : noEntry);
            delete object;
            continue;
        }
        entry->setText(menu->title());
        attach(*entry, *menu);
        VelObject::connect(menu, "titleChanged", entry, [entry, menu](void **) { entry->setText(menu->title()); });
        place(waiting.index, *entry);
    }
}
