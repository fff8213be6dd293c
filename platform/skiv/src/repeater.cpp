#include <velk/skiv/repeater.h>

#include <algorithm>
#include <string>

#include <velk/metaobject_builder.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/morl/value_print_form.h>
#include <velk/morl/warning.h>
#include <velk/skiv/model_entries.h>

const VelMetaObject VelSkivRepeater::staticMetaObject =
    VelMetaObjectBuilder<VelSkivRepeater>("VelSkivRepeater", &VelSkivItem::staticMetaObject)
        .classInfo("DefaultProperty", "delegate")
        .signals({VEL_SKIV_REPEATER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("itemAt", &VelSkivRepeater::itemAt, {"index"})
        .property("model", &VelSkivRepeater::model, &VelSkivRepeater::setModel, "modelChanged")
        .property("delegate", &VelSkivRepeater::delegate, &VelSkivRepeater::setDelegate, "delegateChanged")
        .readOnlyProperty("count", &VelSkivRepeater::count, "countChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivRepeater, VelSkivItem)

VelSkivRepeater::VelSkivRepeater(VelSkivItem *parent) : VelSkivItem(parent) {}

VelSkivRepeater::~VelSkivRepeater()
{
    m_creating = true; // handlers of the items' destruction make nothing any more
    clear();
}

void VelSkivRepeater::setModel(const VelVariant &model)
{
    if (model == m_model)
        return;
    m_model = model;
    velEmit(this, ModelChanged);
    regenerate();
}

void VelSkivRepeater::setDelegate(VelMorlComponent *delegate)
{
    if (delegate == m_maker.delegate())
        return;
    m_maker.setDelegate(delegate);
    velEmit(this, DelegateChanged);
    regenerate();
}

VelSkivItem *VelSkivRepeater::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[std::size_t(index)].data() : nullptr;
}

void VelSkivRepeater::componentComplete()
{
    VelSkivItem::componentComplete();
    regenerate();
}

void VelSkivRepeater::childEvent(VelChildEvent *event)
{
    // The items it makes are its own, but they belong to its parent item.
    if (m_adopting)
        VelObject::childEvent(event);
    else
        VelSkivItem::childEvent(event);
}

void VelSkivRepeater::itemChange(Change change, VelSkivItem *other)
{
    VelSkivItem::itemChange(change, other);
    if (change == Change::ParentHasChanged)
        for (const VelPointer<VelSkivItem> &item : m_items)
            if (item)
                item->setParentItem(parentItem());
}

void VelSkivRepeater::clear()
{
    std::vector<VelPointer<VelSkivItem>> items;
    items.swap(m_items);
    for (std::size_t i = items.size(); i-- > 0;) {
        if (VelSkivItem *item = items[i].data()) {
            velEmit(this, ItemRemoved, int(i), item);
            delete item;
        }
    }
}

namespace {

std::string countText(double n)
{
    return n < 1e15 ? std::to_string(std::uint64_t(n)) : velMorlPrintForm(VelMorlValue(n));
}

} // namespace

void VelSkivRepeater::regenerate()
{
    if (!isComponentComplete())
        return;
    // A change of the model or the delegate by a handler that runs while the items are made (a delegate's
    // completion, itemAdded) makes them again once this round ends, rather than from inside it.
    if (m_creating) {
        m_changedWhileCreating = true;
        return;
    }
    // One batch: the layouts of the new items' parent settle once, after all of them.
    const VelMorlEngine::OperationScope operation;
    VelPointer<VelSkivRepeater> guard(this);
    const int before = count();
    for (int round = 0;; ++round) {
        m_changedWhileCreating = false;
        m_creating = true; // also while the old items go, whose handlers may change the model as well
        clear();
        if (!guard)
            return;
        if (round == maxRounds) {
            m_creating = false;
            velMorlObjectWarning(this,
                                 "the Repeater's model or delegate changed each time its items were made; it stays "
                                 "without items");
            break;
        }
        createItems(guard);
        if (!guard)
            return;
        m_creating = false;
        if (!m_changedWhileCreating)
            break;
    }
    if (count() != before)
        velEmit(this, CountChanged);
}

void VelSkivRepeater::createItems(const VelPointer<VelSkivRepeater> &guard)
{
    if (!m_maker.delegate())
        return;
    // A copy: a handler may set another model while the items are made.
    const VelVariant model = m_model;
    const VelSkivModelEntries entries(model);
    if (entries.size() > maxCount) {
        velMorlObjectWarning(this, "the Repeater's model has " + countText(entries.size()) +
                                       " entries, more than the " + std::to_string(maxCount) +
                                       " a Repeater makes items for; it makes the first " + std::to_string(maxCount));
    }
    const auto total = std::size_t(std::min(entries.size(), double(maxCount)));
    // Handlers run by each step may destroy the repeater or its delegate, or change what it makes.
    const auto interrupted = [this, &guard] { return !guard || m_changedWhileCreating || !m_maker.delegate(); };
    for (std::size_t i = 0; i < total; ++i) {
        VelSkivItem *item = m_maker.make(this, int(i), entries.at(i));
        if (!guard)
            return;
        if (!item) {
            if (interrupted())
                return;
            continue;
        }
        // The item is the repeater's from here on, whatever the handlers below do.
        m_adopting = true;
        item->setParent(this);
        m_adopting = false;
        m_items.emplace_back(item);
        item->setParentItem(parentItem());
        if (interrupted())
            return;
        velEmit(this, ItemAdded, int(i), item);
        if (interrupted())
            return;
    }
}
