/*
 * Makes items from a delegate component and gives each the values of its entry under a fixed list
 * of names. setDelegate() works out which names the component requires and whether the others may
 * be offered as context names; make() and reassign() both follow that split. An object created to
 * carry an entry's roles becomes a child of the item and so shares its lifetime.
 */
#include <velk/skiv/delegate_maker.h>

#include <algorithm>
#include <memory>

#include <velk/log.h>
#include <velk/morl/component.h>
#include <velk/morl/context_names.h>
#include <velk/morl/warning.h>
#include <velk/skiv/entry_roles.h>
#include <velk/skiv/item.h>

VelSkivDelegateMaker::VelSkivDelegateMaker(bool reusable, std::initializer_list<const char *> names)
    : m_reusable(reusable)
{
    // Values are matched to names by position. The overloads taking an index and an entry read the
    // third name, so a maker used with them needs at least three.
    for (const char *name : names)
        m_names.push_back({name, false});
}

void VelSkivDelegateMaker::setDelegate(VelMorlComponent *delegate)
{
    // What was learned from the previous delegate is cleared even when the new one is null, and
    // its failures may be reported again.
    m_delegate = delegate;
    m_reported = false;
    m_offers = false;
    for (Name &name : m_names)
        name.required = false;
    if (!delegate)
        return;
    const std::vector<std::string> required = delegate->requiredProperties();
    for (Name &name : m_names)
        name.required = std::find(required.begin(), required.end(), name.name) != required.end();
    m_offers = m_reusable && !delegate->isBound();
}

VelSkivItem *VelSkivDelegateMaker::make(VelObject *owner, std::span<const VelVariant> values, VelObject *parent)
{
    VelMorlComponent *delegate = m_delegate.data();
    if (!delegate)
        return nullptr;
    VelMorlPropertyValues initial, context;
    // Stops at the shorter of the two lists; names without a value are left out.
    for (std::size_t i = 0; i < std::min(values.size(), m_names.size()); ++i) {
        if (m_names[i].required)
            initial.emplace_back(m_names[i].name, values[i]);
        else if (m_offers)
            velMorlOfferContextName(delegate, m_names[i].name, values[i]);
        // The context gets each value, including those also passed as required properties.
        context.emplace_back(m_names[i].name, values[i]);
    }
    // The handlers that creation runs may destroy the owner (and this maker with it) or the new object.
    const VelPointer<VelObject> guard(owner);
    VelPointer<VelObject> made(delegate->create(parent, initial, context));
    // With the owner gone this maker may be gone too, so no member may be touched from here on.
    if (!guard) {
        delete made.data();
        return nullptr;
    }
    if (auto *item = velobject_cast<VelSkivItem>(made.data()))
        return item;
    // Reported once for each delegate, or a long model would repeat the same message for each
    // entry.
    if (!m_reported) {
        m_reported = true;
        if (made)
            velMorlObjectWarning(owner, "the " + velMorlObjectTypeName(*owner) + "'s delegate does not make an item");
        if (m_delegate) {
            for (const std::string &error : m_delegate->errorStrings())
                velWarning(error);
        }
    }
    delete made.data();
    return nullptr;
}

void VelSkivDelegateMaker::reassign(VelSkivItem *item, std::span<const VelVariant> values) const
{
    // A name that is neither required nor offered is skipped, so it keeps the value from creation.
    for (std::size_t i = 0; i < std::min(values.size(), m_names.size()); ++i) {
        if (m_names[i].required)
            item->setProperty(m_names[i].name, values[i]);
        else if (m_offers)
            velMorlSetContextName(item, m_names[i].name, values[i]);
    }
}

VelSkivItem *VelSkivDelegateMaker::make(VelObject *owner, int index, const VelVariant &entry, VelObject *parent)
{
    VelVariant values[3] = {VelVariant(index), entry, VelVariant()};
    // Roles are looked up only if the delegate asks for them.
    if (m_names[2].required)
        values[2] = VelSkivEntryRoles::forEntry(entry, nullptr);
    std::unique_ptr<VelObject> roles;
    // Owns the roles only if they are an object other than the entry itself. If no item is made,
    // they are destroyed here.
    if (values[2].toObject() != entry.toObject())
        roles.reset(values[2].toObject());
    VelSkivItem *item = make(owner, std::span(values, rolesGiven()), parent);
    if (item && roles)
        roles.release()->setParent(item);
    return item;
}

void VelSkivDelegateMaker::reassign(VelSkivItem *item, int index, const VelVariant &entry) const
{
    VelVariant values[3] = {VelVariant(index), entry, VelVariant()};
    if (m_names[2].required) {
        // Looks for the roles object that an earlier call made a child of this item, so that it
        // can be used again.
        VelSkivEntryRoles *reuse = nullptr;
        for (VelObject *child : item->VelObject::children())
            if ((reuse = velobject_cast<VelSkivEntryRoles>(child)))
                break;
        values[2] = VelSkivEntryRoles::forEntry(entry, reuse);
    }
    // The entry's own object keeps its parent; a separate roles object goes to the item.
    if (VelObject *roles = values[2].toObject(); roles && roles != entry.toObject())
        roles->setParent(item);
    reassign(item, std::span(values, rolesGiven()));
}
