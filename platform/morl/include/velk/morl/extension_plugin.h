#pragma once

#include <velk/global.h>
#include <velk/object.h>

class VelMorlEngine;

// What the engine calls on an extension plugin after loading it: registerTypes(uri), then
// initializeEngine(engine, uri), once for each module it imports from the plugin. Plugins name this interface
// in their metadata as velMorlExtensionInterfaceId; their objects answer velk_metacast with
// "VelMorlExtensionInterface".
class VEL_EXPORT VelMorlExtensionInterface
{
public:
    virtual ~VelMorlExtensionInterface();
    virtual void registerTypes(const char *uri) = 0;
    virtual void initializeEngine(VelMorlEngine *engine, const char *uri) = 0;
};

// The base of extension plugin objects.
class VEL_EXPORT VelMorlExtensionPlugin : public VelObject, public VelMorlExtensionInterface
{
    VEL_OBJECT(VelMorlExtensionPlugin)

public:
    explicit VelMorlExtensionPlugin(VelObject *parent = nullptr);
    ~VelMorlExtensionPlugin() override;

    // Runs the registration function that the plugin bound to uri with a VelMorlModuleRegistration.
    void registerTypes(const char *uri) override;
    // Called before the engine deletes the plugin object at shutdown; nothing by default.
    virtual void unregisterTypes();
    // Nothing by default.
    void initializeEngine(VelMorlEngine *engine, const char *uri) override;
};
