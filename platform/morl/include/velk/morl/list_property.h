#pragma once

#include <string>
#include <vector>

#include <velk/metatype.h>

class VelObject;

// What every VelMorlListProperty<T> is to the engine, which reaches the list without knowing T: a property
// value of a list type points at this base.
class VelMorlListPropertyBase
{
public:
    VelObject *owner() const { return m_owner; }
    int count() const { return m_access ? m_access->count(*this) : 0; }
    VelObject *objectAt(int index) const { return m_access->at(*this, index); }
    // The object must be of the list's element class.
    void appendObject(VelObject *item) const
    {
        if (m_access)
            m_access->append(*this, item);
    }
    void clear() const
    {
        if (m_access)
            m_access->clear(*this);
    }
    // Whether the owner hears of appends through a function of its own; it then notifies the change itself,
    // and the engine emits the property's notify signal only after changing plain storage.
    bool hasAppendFunction() const { return m_append != nullptr; }

    bool operator==(const VelMorlListPropertyBase &) const = default;

protected:
    // The owner's functions, stored with their types erased; each VelMorlListProperty<T> casts them back.
    using Function = void (*)();
    struct Access
    {
        int (*count)(const VelMorlListPropertyBase &list);
        VelObject *(*at)(const VelMorlListPropertyBase &list, int index);
        void (*append)(const VelMorlListPropertyBase &list, VelObject *item);
        void (*clear)(const VelMorlListPropertyBase &list);
    };

    VelMorlListPropertyBase() = default;
    VelMorlListPropertyBase(VelObject *owner, void *items, const Access *access, Function append, Function count,
                            Function at, Function clear)
        : m_owner(owner), m_items(items), m_access(access), m_append(append), m_count(count), m_at(at), m_clear(clear)
    {}

    VelObject *m_owner = nullptr;
    void *m_items = nullptr; // std::vector<T *>
    const Access *m_access = nullptr;
    Function m_append = nullptr;
    Function m_count = nullptr;
    Function m_at = nullptr;
    Function m_clear = nullptr;
};

// A list-of-objects property as the engine sees it: the object that owns the list, the storage it keeps,
// and optionally functions of the owner that take the storage's place: append (so that the owner takes an
// element in the moment the engine appends it), count and at (a list kept otherwise than as a vector of
// pointers), clear (before an assignment replaces the contents). An operation with neither a function nor
// storage does nothing (count: 0).
template <class T>
class VelMorlListProperty : public VelMorlListPropertyBase
{
public:
    using AppendFunction = void (*)(const VelMorlListProperty &list, T *item);
    using CountFunction = int (*)(const VelMorlListProperty &list);
    using AtFunction = T *(*)(const VelMorlListProperty &list, int index);
    using ClearFunction = void (*)(const VelMorlListProperty &list);
    struct Functions
    {
        AppendFunction append = nullptr;
        CountFunction count = nullptr;
        AtFunction at = nullptr;
        ClearFunction clear = nullptr;
    };

    VelMorlListProperty() = default;
    VelMorlListProperty(VelObject *owner, std::vector<T *> *items, Functions functions = {})
        : VelMorlListPropertyBase(owner, items, access(), reinterpret_cast<Function>(functions.append),
                                  reinterpret_cast<Function>(functions.count), reinterpret_cast<Function>(functions.at),
                                  reinterpret_cast<Function>(functions.clear))
    {}
    VelMorlListProperty(VelObject *owner, Functions functions) : VelMorlListProperty(owner, nullptr, functions) {}

    // The storage (null when the owner's functions keep the list).
    std::vector<T *> *items() const { return static_cast<std::vector<T *> *>(m_items); }
    T *at(int index) const
    {
        if (m_at)
            return reinterpret_cast<AtFunction>(m_at)(*this, index);
        return (*items())[std::size_t(index)];
    }
    void append(T *item) const
    {
        if (m_append)
            reinterpret_cast<AppendFunction>(m_append)(*this, item);
        else if (items())
            items()->push_back(item);
    }

    bool operator==(const VelMorlListProperty &) const = default;

private:
    static const VelMorlListProperty &self(const VelMorlListPropertyBase &list)
    {
        return static_cast<const VelMorlListProperty &>(list);
    }
    static const Access *access()
    {
        static constexpr Access table{
            [](const VelMorlListPropertyBase &list) {
                const VelMorlListProperty &l = self(list);
                if (l.m_count)
                    return reinterpret_cast<CountFunction>(l.m_count)(l);
                return l.items() ? int(l.items()->size()) : 0;
            },
            [](const VelMorlListPropertyBase &list, int index) -> VelObject * { return self(list).at(index); },
            [](const VelMorlListPropertyBase &list, VelObject *item) { self(list).append(static_cast<T *>(item)); },
            [](const VelMorlListPropertyBase &list) {
                const VelMorlListProperty &l = self(list);
                if (l.m_clear)
                    reinterpret_cast<ClearFunction>(l.m_clear)(l);
                else if (l.items())
                    l.items()->clear();
            },
        };
        return &table;
    }
};

// The meta-type of VelMorlListProperty<T>, registered on first use as "VelMorlListProperty<ClassName>".
template <class T>
VelMetaType velMorlListType()
{
    static const std::string name = std::string("VelMorlListProperty<") + T::staticMetaObject.className() + '>';
    return VelMetaType(velRegisterMetaType<VelMorlListProperty<T>>(name.c_str()));
}
