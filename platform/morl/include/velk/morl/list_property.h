#pragma once

#include <string>
#include <vector>

#include <velk/metatype.h>

class VelObject;

// A list-of-objects property as the engine sees it: the object that owns the list and the list itself.
// The engine appends the objects a document declares for the property; the owner keeps the storage.
template <class T>
class VelMorlListProperty
{
public:
    VelMorlListProperty() = default;
    VelMorlListProperty(VelObject *owner, std::vector<T *> *items) : m_owner(owner), m_items(items) {}

    VelObject *owner() const { return m_owner; }
    int count() const { return m_items ? int(m_items->size()) : 0; }
    T *at(int index) const { return (*m_items)[std::size_t(index)]; }
    void append(T *item) const
    {
        if (m_items)
            m_items->push_back(item);
    }
    void clear() const
    {
        if (m_items)
            m_items->clear();
    }

    bool operator==(const VelMorlListProperty &) const = default;

private:
    VelObject *m_owner = nullptr;
    std::vector<T *> *m_items = nullptr;
};

// The meta-type of VelMorlListProperty<T>, registered on first use as "VelMorlListProperty<ClassName>".
template <class T>
VelMetaType velMorlListType()
{
    static const std::string name = std::string("VelMorlListProperty<") + T::staticMetaObject.className() + '>';
    return VelMetaType(velRegisterMetaType<VelMorlListProperty<T>>(name.c_str()));
}
