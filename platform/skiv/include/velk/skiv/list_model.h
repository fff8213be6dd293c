#pragma once

#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/morl/list_property.h>

// `ListModel`: a list of entries with named roles, its ListElement children (the default list `elements`),
// each its own role object. remove(index) and clear() take entries out and destroy them; an element destroyed
// otherwise leaves the list too. Every change notifies `countChanged`, which the views follow.
class VEL_EXPORT VelSkivListModel : public VelObject
{
    VEL_OBJECT(VelSkivListModel)

public:
    explicit VelSkivListModel(VelObject *parent = nullptr);
    ~VelSkivListModel() override;

    int count() const { return int(m_elements.size()); }
    // The entry, or null outside the list.
    VelObject *get(int index) const;
    void append(VelObject *element);
    // An index outside the list is reported and removes nothing.
    void remove(int index);
    void clear();

    VelMorlListProperty<VelObject> elements() const;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_LIST_MODEL_SIGNALS(X) X(CountChanged, countChanged)
    enum Signal { VEL_SKIV_LIST_MODEL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

private:
    static void appendElement(const VelMorlListProperty<VelObject> &list, VelObject *element);
    static void clearElements(const VelMorlListProperty<VelObject> &list);
    void forget(VelObject *element);
    void removeElement(VelObject *element);

    std::vector<VelObject *> m_elements;
    std::vector<VelConnection> m_connections; // each element's destruction, in the elements' order
};
