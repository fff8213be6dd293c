// An engine extension plugin for the loader tests. One source serves every variant: the build defines
// VELK_TEST_PLUGIN_FAULT_<NAME> to give a library one fault (see tests/platform/morl/extra.cmake); the good
// one defines VELK_TEST_PLUGIN_FAULT_GOOD.
//
// The good plugin provides the modules "Velk.Test.Plugin" and "Velk.Test.Plugin.Second". At load its static
// initialisers register, in this order: a resource set with the module's listing and one document under
// ":/velk.dev/imports/Velk/Test/Plugin/", a compiled-unit lookup hook for that document, and the module's
// registration; at unload they are undone in reverse.

#include <cstdint>
#include <string>

#include <velk/log.h>
#include <velk/metaobject_builder.h>
#include <velk/object.h>
#include <velk/resource.h>
#include <velk/resource_tree.h>
#include <velk/url.h>
#include <velk/morl/compiled_unit_hook.h>
#include <velk/morl/extension_plugin.h>
#include <velk/morl/module_registration.h>
#include <velk/morl/plugin_export.h>
#include <velk/morl/plugin_metadata.h>
#include <velk/morl/type_registration.h>

namespace {
// What the engine called on the plugin object, for the tests to read through velk_test_plugin_calls.
std::string &calls()
{
    static std::string log;
    return log;
}
} // namespace

class VelTestPluginItem : public VelObject
{
    VEL_OBJECT(VelTestPluginItem)

public:
    using VelObject::VelObject;
};

const VelMetaObject VelTestPluginItem::staticMetaObject =
    VelMetaObjectBuilder<VelTestPluginItem>("VelTestPluginItem", &VelObject::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelTestPluginItem, VelObject)

class VelTestPlugin : public VelMorlExtensionPlugin
{
    VEL_OBJECT(VelTestPlugin)

public:
    void registerTypes(const char *uri) override
    {
        calls() += std::string("registerTypes ") + uri + ';';
        VelMorlExtensionPlugin::registerTypes(uri);
    }
    ~VelTestPlugin() override { velInfo("VelTestPlugin destroyed"); }
    // The engine calls this right before it unloads the plugin, when the call log can no longer be read.
    void unregisterTypes() override { velInfo("VelTestPlugin::unregisterTypes"); }
    void initializeEngine(VelMorlEngine *engine, const char *uri) override
    {
        calls() += "initializeEngine " + std::to_string(reinterpret_cast<std::uintptr_t>(engine)) + ' ' + uri + ';';
    }
};

const VelMetaObject VelTestPlugin::staticMetaObject =
    VelMetaObjectBuilder<VelTestPlugin>("VelTestPlugin", &VelMorlExtensionPlugin::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelTestPlugin, VelMorlExtensionPlugin)

namespace {

constexpr char moduleUri[] = "Velk.Test.Plugin";

void registerModuleTypes()
{
    morlRegisterModule(moduleUri, 1, 0);
    morlRegisterType<VelTestPluginItem>(moduleUri, 1, 0, "PluginItem");
}

void registerSecondModuleTypes() { morlRegisterModule("Velk.Test.Plugin.Second", 1, 0); }

// 1. The module's files as a resource set.
struct ModuleResources
{
    VelResourceTables tables;

    ModuleResources()
    {
        VelResourceTreeBuilder builder;
        std::string error;
        builder.addFile("/velk.dev/imports/Velk/Test/Plugin/morldir",
                        "module Velk.Test.Plugin\nPluginDoc 1.0 PluginDoc.morl\n", true, &error);
        builder.addFile("/velk.dev/imports/Velk/Test/Plugin/PluginDoc.morl", "PluginItem {}\n", false, &error);
        builder.build(&tables, &error);
        velRegisterResourceData(VelResourceTree::FormatVersion, tables.tree.data(), tables.names.data(),
                                tables.data.data());
    }
    ~ModuleResources()
    {
        velUnregisterResourceData(VelResourceTree::FormatVersion, tables.tree.data(), tables.names.data(),
                                  tables.data.data());
    }
} moduleResources;

// 2. The compiled form of the module's document.
const unsigned char compiledUnit[] = "compiled PluginDoc";
const VelMorlPrivate::NativeBindingEntry bindings[] = {{0, VelMetaType(), VelMetaTypeList(), nullptr}};
const VelMorlPrivate::CompiledDocumentRecord compiledDocument = {compiledUnit, bindings, nullptr, nullptr};

const VelMorlPrivate::CompiledDocumentRecord *lookupCompiledDocument(const VelUrl &url)
{
    return url.toString() == "velres:/velk.dev/imports/Velk/Test/Plugin/PluginDoc.morl" ? &compiledDocument : nullptr;
}

struct CompiledDocuments
{
    VelMorlPrivate::CompiledUnitLookupRecord record{0, &lookupCompiledDocument};

    CompiledDocuments() { VelMorlPrivate::morlregister(VelMorlPrivate::CompiledUnitLookupRegistration, &record); }
    ~CompiledDocuments() { VelMorlPrivate::morlunregister(VelMorlPrivate::CompiledUnitLookupRegistration, &record); }
} compiledDocuments;

// 3. The modules' registrations.
const VelMorlModuleRegistration moduleRegistration(moduleUri, &registerModuleTypes);
const VelMorlModuleRegistration secondModuleRegistration("Velk.Test.Plugin.Second", &registerSecondModuleTypes);

#if defined(VELK_TEST_PLUGIN_FAULT_OTHER_URI)
constexpr auto metadataImage = velMorlMakePluginMetadata("VelTestPlugin", "Velk.Test.Other");
#else
constexpr auto metadataImage = [] {
    auto image = velMorlMakePluginMetadata("VelTestPlugin", moduleUri, "Velk.Test.Plugin.Second");
    [[maybe_unused]] constexpr std::size_t record = velMorlPluginMetadataMagic.size();
#if defined(VELK_TEST_PLUGIN_FAULT_WRONG_MAGIC)
    image.bytes[record - 1] ^= 0x20;
#elif defined(VELK_TEST_PLUGIN_FAULT_BAD_CBOR)
    image.bytes[record + 4] = 0xff; // a break where the map should start
#elif defined(VELK_TEST_PLUGIN_FAULT_WRONG_INTERFACE)
    // Map start, key 2, a two-byte text head, then the identifier: its "Morl" becomes "Xorl".
    image.bytes[record + 4 + 1 + 1 + 2 + 9] = 'X';
#endif
    return image;
}();
#endif

#if defined(VELK_TEST_PLUGIN_FAULT_TRUNCATED)
[[maybe_unused]] constexpr std::size_t metadataSize = metadataImage.recordSize() - 3;
#else
[[maybe_unused]] constexpr std::size_t metadataSize = metadataImage.recordSize();
#endif

} // namespace

#if !defined(VELK_TEST_PLUGIN_FAULT_NO_METADATA)
VEL_PLUGIN_EXPORT VelPluginMetaData velk_plugin_query_metadata_v2() { return {metadataImage.record(), metadataSize}; }
#endif

#if !defined(VELK_TEST_PLUGIN_FAULT_NO_INSTANCE)
VEL_PLUGIN_EXPORT VelObject *velk_plugin_instance()
{
    static VelPointer<VelObject> instance;
    if (!instance) {
#if defined(VELK_TEST_PLUGIN_FAULT_NOT_EXTENSION)
        instance = new VelTestPluginItem;
#else
        instance = new VelTestPlugin;
#endif
    }
    return instance;
}
#endif

VEL_PLUGIN_EXPORT const char *velk_test_plugin_calls() { return calls().c_str(); }
