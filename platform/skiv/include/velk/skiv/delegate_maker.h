#pragma once

#include <string>
#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/variant.h>

class VelMorlComponent;
class VelSkivEntryRoles;
class VelSkivItem;

// Makes a view's items from its delegate, one per model entry. Each item sees its entry's `index` and
// `modelData`: as required properties where the delegate's root declares them, else as context names; and
// `model`, the entry's role object (see VelSkivEntryRoles), where the root declares it as a required property.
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
    explicit VelSkivDelegateMaker(bool reusable) : m_reusable(reusable) {}

    VelMorlComponent *delegate() const { return m_delegate.data(); }
    void setDelegate(VelMorlComponent *delegate);

    // A new item for the entry, object child of parent (the view's content, say), or null; owner names the
    // view in the report of a delegate that makes none.
    VelSkivItem *make(VelObject *owner, int index, const VelVariant &entry, VelObject *parent = nullptr);
    // Gives an item that make() returned another entry.
    void reassign(VelSkivItem *item, int index, const VelVariant &entry) const;

private:
    // The values of m_names for the entry; the role object is reuse, or a new one that the item must adopt.
    void values(VelVariant (&out)[3], int index, const VelVariant &entry, VelSkivEntryRoles *reuse) const;

    struct Name
    {
        const char *name;
        bool required;
    };

    bool m_reusable;
    bool m_reported = false;
    bool m_offers = false; // the names that are not required are offered to the delegate
    VelPointer<VelMorlComponent> m_delegate;
    static constexpr std::size_t rolesName = 2;
    Name m_names[3] = {{"index", false}, {"modelData", false}, {"model", false}};
};
