/*
 * Turns a model entry into an object: an entry that already holds one passes through unchanged,
 * while other values get wrapped in an object that carries them as modelData.
 */
#include <velk/skiv/entry_roles.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivEntryRoles::staticMetaObject =
    VelMetaObjectBuilder<VelSkivEntryRoles>("VelSkivEntryRoles", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_ENTRY_ROLES_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("modelData", &VelSkivEntryRoles::modelData, "modelDataChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivEntryRoles, VelObject)

VelSkivEntryRoles::VelSkivEntryRoles(const VelVariant &value, VelObject *parent) : VelObject(parent), m_value(value) {}

VelSkivEntryRoles::~VelSkivEntryRoles() = default;

void VelSkivEntryRoles::setModelData(const VelVariant &value)
{
    if (value == m_value)
        return;
    m_value = value;
    velEmit(this, ModelDataChanged);
}

VelVariant VelSkivEntryRoles::forEntry(const VelVariant &entry, VelSkivEntryRoles *reuse)
{
    // The type flag is not enough, since a variant of pointer type can hold null; such an entry is
    // wrapped like a plain value.
    if ((entry.metaType().flags() & VelMetaType::PointerToObject) && entry.toObject())
        return entry;
    if (reuse) {
        // The old wrapper stays in use, and its change signal fires only if the entry differs.
        reuse->setModelData(entry);
        return VelVariant(static_cast<VelObject *>(reuse));
    }
    return VelVariant(static_cast<VelObject *>(new VelSkivEntryRoles(entry)));
}
