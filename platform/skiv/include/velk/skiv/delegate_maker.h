#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/variant.h>

class VelMorlComponent;
class VelSkivItem;

// Makes a view's items from its delegate, one per model entry. Each item sees its entry's values under the
// maker's names (`index` and `modelData` for a list): as required properties where the delegate's root
// declares them, else as context names.
//
// A maker for reuse also offers those names to the delegate (unless it is a bound document, which sees only
// required properties), so that reassign() can give a made item another entry: required properties and
// context names are set again and the bindings that read them follow.
//
// A delegate that makes no item is reported once, with its errors, until the delegate changes: a view of many
// entries gives one located error, not one per entry.
class VEL_EXPORT VelSkivDelegateMaker
{
public:
    explicit VelSkivDelegateMaker(bool reusable,
                                  std::initializer_list<const char *> names = {"index", "modelData", "model"});

    VelMorlComponent *delegate() const { return m_delegate.data(); }
    void setDelegate(VelMorlComponent *delegate);

    // A new item for the entry whose values (one per name, in the names' order; names past the values given
    // are left out) are given, object child of parent (the view's content, say), or null; owner names the view
    // in the report of a delegate that makes none.
    VelSkivItem *make(VelObject *owner, std::span<const VelVariant> values, VelObject *parent = nullptr);
    // Gives an item that make() returned another entry.
    void reassign(VelSkivItem *item, std::span<const VelVariant> values) const;
    // The same for a maker of the names `index`, `modelData` and `model` (the entry's role object, given only
    // to a delegate that requires it).
    VelSkivItem *make(VelObject *owner, int index, const VelVariant &entry, VelObject *parent = nullptr);
    void reassign(VelSkivItem *item, int index, const VelVariant &entry) const;

private:
    struct Name
    {
        const char *name;
        bool required;
    };

    bool m_reusable;
    bool m_reported = false;
    bool m_offers = false; // the names that are not required are offered to the delegate
    VelPointer<VelMorlComponent> m_delegate;
    std::vector<Name> m_names;

    // How many of index, modelData and model the entry wrappers give.
    std::size_t rolesGiven() const { return m_names[2].required ? 3 : 2; }
};
