#include <velk/skiv/delegate_maker.h>

#include <algorithm>
#include <memory>

#include <velk/log.h>
#include <velk/morl/component.h>
#include <velk/morl/context_names.h>
#include <velk/morl/warning.h>
#include <velk/skiv/entry_roles.h>
#include <velk/skiv/item.h>

void VelSkivDelegateMaker::setDelegate(VelMorlComponent *delegate)
{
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

VelSkivItem *VelSkivDelegateMaker::make(VelObject *owner, int index, const VelVariant &entry, VelObject *parent)
{
    VelMorlComponent *delegate = m_delegate.data();
    if (!delegate)
        return nullptr;
    VelVariant values[3];
    this->values(values, index, entry, nullptr);
    // A role object made for the entry belongs to the item, or goes if no item comes.
    std::unique_ptr<VelObject> roles;
    if (values[rolesName].toObject() != entry.toObject())
        roles.reset(values[rolesName].toObject());
    VelMorlPropertyValues initial, context;
    for (std::size_t i = 0; i < std::size(m_names); ++i) {
        if (m_names[i].required)
            initial.emplace_back(m_names[i].name, values[i]);
        else if (i == rolesName)
            continue;
        else if (m_offers)
            velMorlOfferContextName(delegate, m_names[i].name, values[i]);
        context.emplace_back(m_names[i].name, values[i]);
    }
    // The handlers that creation runs may destroy the owner (and this maker with it) or the new object.
    const VelPointer<VelObject> guard(owner);
    VelPointer<VelObject> made(delegate->create(parent, initial, context));
    if (!guard) {
        delete made.data();
        return nullptr;
    }
    if (auto *item = velobject_cast<VelSkivItem>(made.data())) {
        if (roles)
            roles.release()->setParent(item);
        return item;
    }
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

void VelSkivDelegateMaker::values(VelVariant (&out)[3], int index, const VelVariant &entry,
                                  VelSkivEntryRoles *reuse) const
{
    out[0] = VelVariant(index);
    out[1] = entry;
    if (m_names[rolesName].required)
        out[rolesName] = VelSkivEntryRoles::forEntry(entry, reuse);
}

void VelSkivDelegateMaker::reassign(VelSkivItem *item, int index, const VelVariant &entry) const
{
    VelSkivEntryRoles *reuse = nullptr;
    if (m_names[rolesName].required)
        for (VelObject *child : item->VelObject::children())
            if ((reuse = velobject_cast<VelSkivEntryRoles>(child)))
                break;
    VelVariant values[3];
    this->values(values, index, entry, reuse);
    if (VelObject *roles = values[rolesName].toObject(); roles && roles != entry.toObject())
        roles->setParent(item);
    for (std::size_t i = 0; i < std::size(m_names); ++i) {
        if (m_names[i].required)
            item->setProperty(m_names[i].name, values[i]);
        else if (m_offers && i != rolesName)
            velMorlSetContextName(item, m_names[i].name, values[i]);
    }
}
