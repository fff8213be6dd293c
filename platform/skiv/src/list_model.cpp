/*
 * Keeps an ordered list of objects that serve as a view's entries, and owns them as their parent.
 * Two parallel vectors hold the state: m_connections[i] watches for the destruction of
 * m_elements[i], so both have to change together. Elements enter through append() and leave
 * through forget(), whether they are removed here or destroyed elsewhere, and countChanged follows
 * once both vectors match again.
 */
#include <velk/skiv/list_model.h>

#include <algorithm>
#include <string>

#include <velk/metaobject_builder.h>
#include <velk/morl/warning.h>
#include <velk/skiv/list_types.h>

const VelMetaObject VelSkivListModel::staticMetaObject =
    VelMetaObjectBuilder<VelSkivListModel>("VelSkivListModel", &VelObject::staticMetaObject)
        .classInfo("DefaultProperty", "elements")
        .signals({VEL_SKIV_LIST_MODEL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("get", &VelSkivListModel::get, {"index"})
        .method("remove", &VelSkivListModel::remove, {"index"})
        .method("clear", &VelSkivListModel::clear)
        .readOnlyProperty("count", &VelSkivListModel::count, "countChanged")
        .readOnlyProperty("elements", &VelSkivListModel::elements)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivListModel, VelObject)

VelSkivListModel::VelSkivListModel(VelObject *parent) : VelObject(parent) {}

VelSkivListModel::~VelSkivListModel()
{
    // The elements are children of this model, so a destroyed signal arriving late would run
    // forget() on vectors that are already gone.
    for (const VelConnection &connection : m_connections)
        VelObject::disconnect(connection);
}

VelObject *VelSkivListModel::get(int index) const
{
    return index >= 0 && index < count() ? m_elements[std::size_t(index)] : nullptr;
}

void VelSkivListModel::append(VelObject *element)
{
    // Null and an element already listed are dropped without a signal: forget() finds an element
    // by its address, so each may be listed once only.
    if (!element || std::find(m_elements.begin(), m_elements.end(), element) != m_elements.end())
        return;
    element->setParent(this);
    m_elements.push_back(element);
    m_connections.push_back(
        VelObject::connect(element, "destroyed", this, [this, element](void **) { forget(element); }));
    velEmit(this, CountChanged);
}

void VelSkivListModel::remove(int index)
{
    if (index < 0 || index >= count()) {
        velMorlObjectWarning(this, "remove: " + std::to_string(index) + " is not an entry of the " +
                                       std::to_string(count()) + "; nothing is removed");
        return;
    }
    removeElement(m_elements[std::size_t(index)]);
}

void VelSkivListModel::clear()
{
    // Taken from the back, no erase shifts other entries; a list of three emits countChanged three
    // times.
    while (!m_elements.empty())
        removeElement(m_elements.back());
}

void VelSkivListModel::removeElement(VelObject *element)
{
    // Out of the list before it goes: the views let go of its items (and their bindings of its roles) while it
    // still exists.
    forget(element);
    delete element;
}

void VelSkivListModel::forget(VelObject *element)
{
    const auto at = std::find(m_elements.begin(), m_elements.end(), element);
    if (at == m_elements.end())
        return;
    // Computed before the erase invalidates the iterator, since the same index finds the
    // connection.
    const auto index = at - m_elements.begin();
    m_elements.erase(at);
    VelObject::disconnect(m_connections[std::size_t(index)]);
    m_connections.erase(m_connections.begin() + index);
    velEmit(this, CountChanged);
}

VelMorlListProperty<VelObject> VelSkivListModel::elements() const
{
    // Writes through the property go to append() and clear(), so that parent, connection and
    // signal are kept in step with the vector.
    return VelMorlListProperty<VelObject>(
        const_cast<VelSkivListModel *>(this), const_cast<std::vector<VelObject *> *>(&m_elements),
        {.append = &VelSkivListModel::appendElement, .clear = &VelSkivListModel::clearElements});
}

void VelSkivListModel::appendElement(const VelMorlListProperty<VelObject> &list, VelObject *element)
{
    static_cast<VelSkivListModel *>(list.owner())->append(element);
}

void VelSkivListModel::clearElements(const VelMorlListProperty<VelObject> &list)
{
    static_cast<VelSkivListModel *>(list.owner())->clear();
}
