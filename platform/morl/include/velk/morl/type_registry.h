#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/global.h>
#include <velk/metatype.h>
#include <velk/morl/module_version.h>
#include <velk/morl/type_registration.h>

class VelMetaObject;
class VelObject;

// One registered native type of a module, as documents importing the module see it: the record as it was
// registered, and what the engine read from it and from the class infos.
struct VEL_EXPORT VelMorlTypeEntry
{
    // Its uri points into module; elementName and noCreationReason are taken into the fields below.
    VelMorlPrivate::RegisterTypeAndRevisions record;
    std::string module;
    std::string elementName; // empty: the type has no name in documents
    VelMorlVersion addedIn;  // imports of this version and later see the type
    bool creatable = false;
    std::string noCreationReason;

    const VelMetaObject *metaObject() const { return record.metaObject; }
    // The record's versionMajor.versionMinor.
    VelMorlVersion registeredVersion() const { return {record.versionMajor, record.versionMinor}; }
    bool isAttached() const { return record.attachedPropertiesFunction != nullptr; }
    // The class of the attached objects: the record's, else the type's own.
    const VelMetaObject *attachedMetaObject() const
    {
        return record.attachedPropertiesMetaObject ? record.attachedPropertiesMetaObject : record.metaObject;
    }
    bool isSingleton() const { return record.singletonFunction != nullptr; }

    // A new object of the type with the given parent; null when the type is not creatable. The object is
    // constructed in objectSize bytes from operator new, so plain delete destroys it.
    VelObject *createObject(VelObject *parent) const;
    // The attached object of attachee, the one that documents see: made by the factory on first use, as a child
    // of attachee; null when the type has no attached objects.
    VelObject *attachedObject(VelObject *attachee) const;
    // The value of an enumeration key of the meta-object or its bases: "AlignHCenter", or "Theme.Light" with
    // the enumeration's name in front. None when no enumeration has the key.
    std::optional<int> enumValue(std::string_view key) const;
};

// The process-wide registry of module versions and native types. Used on the engine's thread only.
// Entries stay at their address until their module is removed or they are unregistered.
class VEL_EXPORT VelMorlTypeRegistry
{
public:
    static VelMorlTypeRegistry &instance();
    VEL_DISABLE_COPY(VelMorlTypeRegistry)

    void registerModuleVersion(std::string_view uri, VelMorlVersion version);
    // Recorded versions, ascending.
    std::vector<VelMorlVersion> moduleVersions(std::string_view uri) const;
    // Whether the module has any recorded version or type.
    bool hasModule(std::string_view uri) const;

    // Reads the record (see RegisterTypeAndRevisions). Registering the same type again gives the existing
    // entry; a bad record or a different type under a taken name and version gives null after a warning.
    const VelMorlTypeEntry *registerType(const VelMorlPrivate::RegisterTypeAndRevisions &record);
    // Removes the entries of the record's module and meta-object; false when there were none.
    bool unregisterType(const VelMorlPrivate::RegisterTypeAndRevisions &record);
    // Forgets the module's versions and types.
    void removeModule(std::string_view uri);

    // The named type as an import of version sees it: of the entries added at or below version (all of them
    // for the invalid version), the one added last. Null when there is none.
    const VelMorlTypeEntry *findType(std::string_view uri, std::string_view name, VelMorlVersion version = {}) const;
    // An entry registered for the meta-object (in the first module by name that has one), or null.
    const VelMorlTypeEntry *findByMetaObject(const VelMetaObject *metaObject) const;
    // The module's entries in registration order.
    std::vector<const VelMorlTypeEntry *> types(std::string_view uri) const;

private:
    VelMorlTypeRegistry() = default;
    ~VelMorlTypeRegistry() = default;

    struct Module
    {
        std::vector<VelMorlVersion> versions; // ascending, unique
        std::vector<std::unique_ptr<VelMorlTypeEntry>> types;
    };
    void removeEntry(Module &module, std::size_t index);

    std::map<std::string, Module, std::less<>> m_modules;
};
