#include <velk/morl/extension_plugin.h>

#include <cstring>

#include <velk/log.h>
#include <velk/metaobject_builder.h>
#include <velk/morl/module_registration.h>

VelMorlExtensionInterface::~VelMorlExtensionInterface() = default;

const VelMetaObject VelMorlExtensionPlugin::staticMetaObject =
    VelMetaObjectBuilder<VelMorlExtensionPlugin>("VelMorlExtensionPlugin", &VelObject::staticMetaObject).build();

VelMorlExtensionPlugin::VelMorlExtensionPlugin(VelObject *parent) : VelObject(parent) {}

VelMorlExtensionPlugin::~VelMorlExtensionPlugin() = default;

const VelMetaObject *VelMorlExtensionPlugin::effectiveMetaObject() const
{
    return dynamicMetaObject() ? dynamicMetaObject() : &staticMetaObject;
}

void *VelMorlExtensionPlugin::velk_metacast(const char *className)
{
    if (!className)
        return nullptr;
    if (!std::strcmp(className, "VelMorlExtensionPlugin"))
        return static_cast<void *>(this);
    if (!std::strcmp(className, "VelMorlExtensionInterface"))
        return static_cast<VelMorlExtensionInterface *>(this);
    return VelObject::velk_metacast(className);
}

int VelMorlExtensionPlugin::velk_metacall(VelMetaCall call, int index, void **args)
{
    return effectiveMetaObject()->metacall(this, call, index, args);
}

void VelMorlExtensionPlugin::registerTypes(const char *uri)
{
    if (!velMorlEnsureModuleRegistered(uri ? uri : ""))
        velWarning(std::string("morl: plugin ") + effectiveMetaObject()->className() +
                   " has no registration for module \"" + (uri ? uri : "") + '"');
}

void VelMorlExtensionPlugin::unregisterTypes() {}

void VelMorlExtensionPlugin::initializeEngine(VelMorlEngine *, const char *) {}
