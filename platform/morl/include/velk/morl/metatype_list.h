#pragma once

#include <initializer_list>

#include <velk/global.h>
#include <velk/metatype.h>

// An immutable list of meta-types shared by counting, for constant tables such as the native binding tables:
// the handle is a plain pointer that copies share without counting, so a table of them is constant data.
// Whoever holds a share calls release() once; the last release frees the list. The empty list needs none.
class VEL_EXPORT VelMetaTypeList
{
public:
    constexpr VelMetaTypeList() = default;
    // A new list with one share, held by the caller.
    static VelMetaTypeList fromTypes(std::initializer_list<VelMetaType> types);

    int size() const;
    bool isEmpty() const { return size() == 0; }
    VelMetaType at(int index) const;

    // One more share, for another holder.
    VelMetaTypeList shared() const;
    // Gives up one share; the handle must not be used after the last one.
    void release() const;

private:
    struct Data;
    const Data *d = nullptr;
};
