#pragma once

#include <velk/global.h>
#include <velk/object.h>
#include <velk/variant.h>

// The role object of a model entry that has no roles of its own (a number, a string): its one role is
// `modelData`, the entry's value. A delegate reads it as `model.modelData`, or `model[role]` by name. An
// entry that is an object is its own role object instead: its properties are its roles.
class VEL_EXPORT VelSkivEntryRoles : public VelObject
{
    VEL_OBJECT(VelSkivEntryRoles)

public:
    explicit VelSkivEntryRoles(const VelVariant &value, VelObject *parent = nullptr);
    ~VelSkivEntryRoles() override;

    VelVariant modelData() const { return m_value; }
    void setModelData(const VelVariant &value);

    // The role object for the entry: the entry itself when it is an object, else an EntryRoles (the one that
    // reuse passes in, given the new value, or a new one without a parent).
    static VelVariant forEntry(const VelVariant &entry, VelSkivEntryRoles *reuse = nullptr);

private:
#define VEL_SKIV_ENTRY_ROLES_SIGNALS(X) X(ModelDataChanged, modelDataChanged)
    enum Signal { VEL_SKIV_ENTRY_ROLES_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    VelVariant m_value;
};
