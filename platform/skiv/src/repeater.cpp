#include <velk/skiv/repeater.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <velk/log.h>
#include <velk/metaobject_builder.h>
#include <velk/morl/component.h>

const VelMetaObject VelSkivRepeater::staticMetaObject =
    VelMetaObjectBuilder<VelSkivRepeater>("VelSkivRepeater", &VelSkivItem::staticMetaObject)
        .classInfo("DefaultProperty", "delegate")
        .signal("modelChanged")
        .signal("delegateChanged")
        .signal("countChanged")
        .signal<int, VelSkivItem *>("itemAdded", {"index", "item"})
        .signal<int, VelSkivItem *>("itemRemoved", {"index", "item"})
        .method("itemAt", &VelSkivRepeater::itemAt, {"index"})
        .property("model", &VelSkivRepeater::model, &VelSkivRepeater::setModel, "modelChanged")
        .property("delegate", &VelSkivRepeater::delegate, &VelSkivRepeater::setDelegate, "delegateChanged")
        .readOnlyProperty("count", &VelSkivRepeater::count, "countChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivRepeater, VelSkivItem)

VelSkivRepeater::VelSkivRepeater(VelSkivItem *parent) : VelSkivItem(parent) {}

VelSkivRepeater::~VelSkivRepeater()
{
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
    if (delegate == m_delegate.data())
        return;
    m_delegate = delegate;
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
    if (m_creating)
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

std::vector<VelVariant> modelEntries(const VelVariant &model)
{
    std::vector<VelVariant> entries;
    if (!model.isValid())
        return entries;
    if (const VelVariantList *list = model.get<VelVariantList>())
        return *list;
    bool isNumber = false;
    const double n = model.toDouble(&isNumber);
    if (isNumber && model.typeId() != VelMetaType::String && model.typeId() != VelMetaType::Bool) {
        const double total = std::isfinite(n) ? std::floor(n) : 0;
        for (int i = 0; i < total; ++i)
            entries.emplace_back(i);
        return entries;
    }
    entries.push_back(model);
    return entries;
}

} // namespace

void VelSkivRepeater::regenerate()
{
    if (!isComponentComplete())
        return;
    const int before = count();
    const unsigned generation = ++m_generation;
    // What a delegate's completion or a handler of itemAdded does may regenerate the items (by changing the
    // model): those made then stand, and this regeneration stops.
    const auto superseded = [this, generation] { return m_generation != generation; };
    clear();
    VelMorlComponent *delegate = m_delegate.data();
    if (delegate) {
        const std::vector<std::string> required = delegate->requiredProperties();
        const auto isRequired = [&required](const char *name) {
            return std::find(required.begin(), required.end(), name) != required.end();
        };
        const std::vector<VelVariant> entries = modelEntries(m_model);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            VelMorlPropertyValues initial;
            if (isRequired("index"))
                initial.emplace_back("index", VelVariant(int(i)));
            if (isRequired("modelData"))
                initial.emplace_back("modelData", entries[i]);
            VelObject *object =
                delegate->create(nullptr, initial, {{"index", VelVariant(int(i))}, {"modelData", entries[i]}});
            if (superseded()) {
                delete object;
                return;
            }
            auto *item = velobject_cast<VelSkivItem>(object);
            if (!item) {
                if (object)
                    velWarning("Repeater: the delegate does not make an item");
                for (const std::string &error : delegate->errorStrings())
                    velWarning(error);
                delete object;
                continue;
            }
            item->setParentItem(parentItem());
            m_creating = true;
            item->setParent(this);
            m_creating = false;
            m_items.emplace_back(item);
            velEmit(this, ItemAdded, int(i), item);
            if (superseded())
                return;
        }
    }
    if (count() != before)
        velEmit(this, CountChanged);
}
