/*
 * Runs the plugin loader against real shared libraries built for the test and checks loading,
 * sharing between engines, refusal and unloading. Some tests call the loader directly, others
 * reach it through an import resolver that reads a morldir listing from temporary files. What
 * happened is observed from outside: dlopen tells whether a library is resident, the plugin keeps
 * a log of the calls it received, and EventLog records registrations and messages in order.
 * Registrations and loaded libraries belong to the whole process, so a test has to leave the
 * library unloaded for the next one to start from a known state.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <velk/log.h>
#include <velk/log_capture.h>
#include <velk/resource.h>
#include <velk/url.h>
#include <velk/morl/compiled_unit_hook.h>
#include <velk/morl/import_resolver.h>
#include <velk/morl/plugin_loader.h>
#include <velk/morl/registration.h>
#include <velk/morl/type_registry.h>

#include "module_test_files.h"

namespace {

// Builds the file name for a variant, so "good" becomes libvelk-morl-test-plugin-good.so in the
// plugin directory. The listings further down name the same library without the `lib` and `.so`
// parts.
std::string pluginPath(const char *variant)
{
    return std::string(VELK_MORL_TEST_PLUGIN_DIR) + "/libvelk-morl-test-plugin-" + variant + ".so";
}

// Asks the dynamic linker without changing the answer: RTLD_NOLOAD yields a handle only when the
// library is already resident, and never loads it.
bool isLoaded(const std::string &path)
{
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    // A successful dlopen adds a reference even with RTLD_NOLOAD. Without this dlclose the probe
    // itself would keep the library in memory, and later checks that it was unloaded would fail.
    if (handle)
        dlclose(handle);
    // The handle is only compared with null here, not used, since its reference has been given
    // back.
    return handle != nullptr;
}

// What the engine called on the loaded plugin's object.
std::string pluginCalls(const std::string &path)
{
    // Looks up the resident copy only, since loading a new one here would run its initialisers and
    // show an empty history.
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return "not loaded";
    const auto calls = reinterpret_cast<const char *(*)()>(dlsym(handle, "velk_test_plugin_calls"));
    // Copied into a string before the handle is closed, because the characters belong to the
    // library.
    std::string text = calls ? calls() : "no log";
    dlclose(handle);
    return text;
}

// A made-up address that stands for an engine and must not be dereferenced. The plugin logs it as
// a number, which is where "initializeEngine 4096" in the expected calls comes from.
VelMorlEngine *const testEngine = reinterpret_cast<VelMorlEngine *>(std::uintptr_t(4096));
const char *const pluginDocument = "velres:/velk.dev/imports/Velk/Test/Plugin/PluginDoc.morl";

// Registrations, resource sets and the plugin's own messages in one sequence, while it lives.
class EventLog
{
public:
    // Installs three callbacks that capture `this`, so the object must stay where it was built.
    // The observers and the handler that were there before are kept for the destructor.
    EventLog()
    {
        m_registrations = velMorlSetRegistrationObserver([this](const char *what, bool registered) {
            events.push_back(std::string(registered ? "+ " : "- ") + what);
        });
        m_resources = velSetResourceRegistrationObserver([this](bool registered, int, const unsigned char *) {
            events.push_back(registered ? "+ resources" : "- resources");
        });
        // Takes messages of every type and does not pass them on to the earlier handler, so they
        // show up only in `events` while the log lives.
        m_messages = velInstallMessageHandler([this](VelMsgType, const VelMessageContext &, const std::string &text) {
            events.push_back("log " + text);
        });
    }
    // Puts the earlier callbacks back. This runs before the members are destroyed, so no callback
    // can reach an `events` that is already gone.
    ~EventLog()
    {
        velMorlSetRegistrationObserver(m_registrations);
        velSetResourceRegistrationObserver(m_resources);
        velInstallMessageHandler(m_messages);
    }
    // Hands over what was recorded and starts afresh, so a check sees only the steps since the
    // last call.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;

private:
    // This and the next two hold what was installed before, not the callbacks of this object.
    VelMorlRegistrationObserver m_registrations;
    VelResourceRegistrationObserver m_resources;
    VelMessageHandler m_messages;
};

// Follows one library through its whole life with a single engine, comparing the full event
// sequence on the way in and on the way out.
TEST(PluginLoader, LoadsAPluginServesEachOfItsModulesOnceAndUnloadsInReverse)
{
    const std::string good = pluginPath("good");
    // The static initialisers run only when the library is really mapped. Were it still resident
    // from an earlier test, the "+" events expected below would not appear.
    ASSERT_FALSE(isLoaded(good));
    // Declared before the loader so that it is destroyed after it and still records if the test
    // ends early.
    EventLog log;
    VelMorlPluginLoader loader(testEngine);

    const VelMorlPluginLoadResult loaded = loader.load(good, "Velk.Test.Plugin");
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(log.take(), (std::vector<std::string>{
                              // The library's static initialisers, in order.
                              "+ resources",
                              "+ compiled-unit lookup",
                              "+ module Velk.Test.Plugin",
                              "+ module Velk.Test.Plugin.Second",
                              // registerTypes runs the module's registration.
                              "+ version Velk.Test.Plugin 1.0",
                              "+ type Velk.Test.Plugin PluginItem",
                          }));
    // The library announces two modules, but only the requested one gets its registerTypes and
    // initializeEngine calls.
    EXPECT_EQ(pluginCalls(good), "registerTypes Velk.Test.Plugin;initializeEngine 4096 Velk.Test.Plugin;");
    EXPECT_NE(VelMorlTypeRegistry::instance().findType("Velk.Test.Plugin", "PluginItem", {1, 0}), nullptr);
    const auto *compiled = velMorlFindCompiledDocument(VelUrl(pluginDocument));
    ASSERT_NE(compiled, nullptr);
    // The test plugin stores plain text as its compiled unit, so the cast only serves to recognise
    // the right entry.
    EXPECT_STREQ(reinterpret_cast<const char *>(compiled->unit), "compiled PluginDoc");

    // Served already: no second round of calls. Another module of the plugin gets its own.
    EXPECT_EQ(loader.load(good, "Velk.Test.Plugin").plugin, loaded.plugin);
    // Both modules are served by one plugin object, hence the same pointer, while the call log
    // grows by a pair for the second module.
    EXPECT_EQ(loader.load(good, "Velk.Test.Plugin.Second").plugin, loaded.plugin);
    EXPECT_EQ(pluginCalls(good), "registerTypes Velk.Test.Plugin;initializeEngine 4096 Velk.Test.Plugin;"
                                 "registerTypes Velk.Test.Plugin.Second;"
                                 "initializeEngine 4096 Velk.Test.Plugin.Second;");
    // Asking for a module the library lacks fails, yet the library stays loaded for the modules it
    // already serves.
    const VelMorlPluginLoadResult other = loader.load(good, "Velk.Test.Nope");
    EXPECT_FALSE(other);
    EXPECT_EQ(other.error, "plugin \"" + good + "\" does not provide module \"Velk.Test.Nope\"");
    EXPECT_EQ(loader.loadedLibraries(), std::vector<std::string>{good});
    // Discards the events of the repeated loads so that the next comparison holds nothing but the
    // unloading.
    log.take();

    loader.unloadAll();
    // The plugin object goes first, while its library is still mapped, and the clean-ups of the
    // library follow. Although two modules were served, unregisterTypes runs once.
    EXPECT_EQ(log.take(), (std::vector<std::string>{
                              "log VelTestPlugin::unregisterTypes",
                              "log VelTestPlugin destroyed",
                              // The library's clean-ups, in the reverse order of its initialisers.
                              "- module Velk.Test.Plugin.Second",
                              "- type Velk.Test.Plugin PluginItem",
                              "- module Velk.Test.Plugin",
                              "- compiled-unit lookup",
                              "- resources",
                          }));
    EXPECT_FALSE(isLoaded(good));
    EXPECT_FALSE(VelMorlTypeRegistry::instance().hasModule("Velk.Test.Plugin"));
    EXPECT_EQ(velMorlFindCompiledDocument(VelUrl(pluginDocument)), nullptr);
    EXPECT_TRUE(loader.loadedLibraries().empty());
}

// Two loaders stand for two engines in one process. The library has to outlive the first and go
// with the second.
TEST(PluginLoader, EnginesShareALibraryUntilTheLastOneShutsDown)
{
    const std::string good = pluginPath("good");
    VelMorlEngine *const otherEngine = reinterpret_cast<VelMorlEngine *>(std::uintptr_t(8192));
    // Held by pointer so that it can be destroyed in the middle of the test, while `second`
    // carries on.
    auto first = std::make_unique<VelMorlPluginLoader>(testEngine);
    VelMorlPluginLoader second(otherEngine);
    EventLog log;

    const VelMorlPluginLoadResult one = first->load(good, "Velk.Test.Plugin");
    ASSERT_TRUE(one) << one.error;
    const VelMorlPluginLoadResult two = second.load(good, "Velk.Test.Plugin");
    ASSERT_TRUE(two) << two.error;
    EXPECT_EQ(two.plugin, one.plugin);
    // Types once for the process, the engine part for each engine.
    EXPECT_EQ(pluginCalls(good), "registerTypes Velk.Test.Plugin;initializeEngine 4096 Velk.Test.Plugin;"
                                 "initializeEngine 8192 Velk.Test.Plugin;");
    log.take();

    // The first engine going leaves the library, its object and its types to the second.
    first.reset();
    // No event at all means that neither unregisterTypes nor any clean-up of the library has run.
    EXPECT_TRUE(log.take().empty());
    EXPECT_TRUE(isLoaded(good));
    EXPECT_NE(VelMorlTypeRegistry::instance().findType("Velk.Test.Plugin", "PluginItem", {1, 0}), nullptr);
    EXPECT_EQ(second.load(good, "Velk.Test.Plugin").plugin, one.plugin);

    second.unloadAll();
    const std::vector<std::string> events = log.take();
    // Guards the call to front() below, which needs at least one element.
    ASSERT_FALSE(events.empty());
    // Checking the first event is enough to show that unloading began now; the full order is
    // compared in the previous test.
    EXPECT_EQ(events.front(), "log VelTestPlugin::unregisterTypes");
    EXPECT_FALSE(isLoaded(good));
    EXPECT_FALSE(VelMorlTypeRegistry::instance().hasModule("Velk.Test.Plugin"));
}

// Every row must fail with its own message and leave nothing behind: no resident library, no
// module and no compiled document.
TEST(PluginLoader, RefusesBrokenPluginsAndClosesThem)
{
    struct Case
    {
        std::string path;
        std::string error; // after "plugin \"PATH\" "
        // Set where only the start of the message is fixed and the details after it are left open.
        bool prefixOnly;
    };
    // The rows range from a file that is not there, through damaged files and metadata, to a
    // library whose object has the wrong class.
    const Case cases[] = {
        {pluginPath("absent"), "cannot be loaded: ", true},
        {pluginPath("truncated-elf"), "is not a complete shared library", false},
        {VELK_MORL_TEST_PLUGIN_DIR, "is not a regular file", false},
        {pluginPath("no-metadata"), "does not export velk_plugin_query_metadata_v2", false},
        {pluginPath("wrong-magic"), "has no metadata record behind the metadata magic", false},
        {pluginPath("truncated"), "has bad metadata at byte ", true},
        {pluginPath("bad-cbor"), "has bad metadata at byte 4: ", true},
        {pluginPath("wrong-interface"),
         "has bad metadata at byte 4: wrong interface identifier: dev.velk.Xorl.EngineExtensionInterface/1.0", false},
        {pluginPath("other-uri"), "does not provide module \"Velk.Test.Plugin\"", false},
        {pluginPath("no-instance"), "does not export velk_plugin_instance", false},
        {pluginPath("not-extension"),
         "gave a plugin object of class VelTestPluginItem, which is not an engine extension", false},
    };
    // One loader serves all rows, so a refusal that upset its state would show in the rows after
    // it.
    VelMorlPluginLoader loader(testEngine);
    for (const Case &c : cases) {
        const VelMorlPluginLoadResult result = loader.load(c.path, "Velk.Test.Plugin");
        EXPECT_FALSE(result) << c.path;
        // For the row with the directory this gives: plugin "DIR" is not a regular file.
        const std::string expected = "plugin \"" + c.path + "\" " + c.error;
        if (c.prefixOnly)
            EXPECT_EQ(result.error.substr(0, expected.size()), expected);
        else
            EXPECT_EQ(result.error, expected);
        EXPECT_FALSE(isLoaded(c.path)) << c.path;
        EXPECT_FALSE(VelMorlTypeRegistry::instance().hasModule("Velk.Test.Plugin")) << c.path;
        EXPECT_EQ(velMorlFindCompiledDocument(VelUrl(pluginDocument)), nullptr) << c.path;
    }
    EXPECT_TRUE(loader.loadedLibraries().empty());
}

// Goes through a morldir listing instead of calling the loader. The listing names the plugin and a
// preferred resource directory, and the names found must come from there.
TEST(PluginLoader, ImportLoadsTheListingsPluginAndTakesItsPreferredFiles)
{
    VelModuleTestFiles files;
    // DiskDoc is listed here, but no DiskDoc.morl is written and the lookup below must not find
    // it, since the preferred directory takes the place of this one.
    files.write("imports/Velk/Test/Plugin/morldir", "module Velk.Test.Plugin\n"
                                                    "plugin velk-morl-test-plugin-good " VELK_MORL_TEST_PLUGIN_DIR "\n"
                                                    "prefer :/velk.dev/imports/Velk/Test/Plugin/\n"
                                                    "DiskDoc 1.0 DiskDoc.morl\n");
    const std::string good = pluginPath("good");
    VelMorlImport import;
    import.uri = "Velk.Test.Plugin";
    import.version = {1, 0};
    import.loc = {2, 1};
    // Main.morl is not created either; its url only serves as the importing document and as the
    // start of error messages.
    const VelUrl document = VelUrl::fromLocalFile((files.root() / "Main.morl").string());
    {
        // Declared before the resolver so that it is still capturing when the plugin logs its last
        // messages.
        VelLogCapture capture(VelMsgType::Info);
        VelMorlImportResolver resolver({(files.root() / "imports").string()}, testEngine);
        const auto result = resolver.createNamespace(document, std::vector{import});
        ASSERT_TRUE(result) << result.error.toString();
        const VelMorlTypeNamespace &names = *result.typeNamespace;
        const auto item = names.lookup("", "PluginItem");
        // Has to be an ASSERT, because the next line goes through the `native` pointer.
        ASSERT_TRUE(item && item->isNative());
        EXPECT_STREQ(item->native->metaObject()->className(), "VelTestPluginItem");
        EXPECT_EQ(names.lookup("", "PluginDoc")->document.toString(), pluginDocument);
        EXPECT_FALSE(names.lookup("", "DiskDoc"));
        EXPECT_NE(velMorlFindCompiledDocument(names.lookup("", "PluginDoc")->document), nullptr);
        EXPECT_EQ(resolver.pluginLoader().loadedLibraries(), std::vector<std::string>{good});
        EXPECT_EQ(pluginCalls(good), "registerTypes Velk.Test.Plugin;initializeEngine 4096 Velk.Test.Plugin;");
        // Unloads explicitly, since the messages are compared while the resolver is still alive
        // and its destructor would come too late.
        resolver.unloadAll();
        EXPECT_EQ(capture.messages(),
                  (std::vector<std::string>{"VelTestPlugin::unregisterTypes", "VelTestPlugin destroyed"}));
    }
    EXPECT_FALSE(isLoaded(good));

    // A refused plugin fails the import, located at it.
    const std::pair<const char *, const char *> broken[] = {
        {"wrong-magic", "has no metadata record behind the metadata magic"},
        {"truncated-elf", "is not a complete shared library"},
    };
    for (const auto &[variant, why] : broken) {
        // A separate import root per variant, so that each resolver finds exactly one listing and
        // one broken plugin.
        files.write(std::string("broken-") + variant + "/Velk/Test/Plugin/morldir",
                    std::string("plugin velk-morl-test-plugin-") + variant + " " VELK_MORL_TEST_PLUGIN_DIR "\n");
        VelMorlImportResolver resolver({(files.root() / ("broken-" + std::string(variant))).string()}, testEngine);
        const auto result = resolver.createNamespace(document, std::vector{import});
        ASSERT_FALSE(result) << variant;
        // The 2:1 is the `loc` set on the import above, so the failure points at the import
        // statement and not at the listing or the library.
        EXPECT_EQ(result.error.toString(), document.toString() + ":2:1: plugin \"" + pluginPath(variant) + "\" " + why);
    }
}

// The second engine finds the module already registered by the first. It must still load the
// plugin for itself, or it would miss its initializeEngine call and hold no claim on the library.
TEST(PluginLoader, AnEngineImportingAModuleAnotherEngineLoadedLoadsItsPluginToo)
{
    VelModuleTestFiles files;
    files.write("imports/Velk/Test/Plugin/morldir", "module Velk.Test.Plugin\n"
                                                    "plugin velk-morl-test-plugin-good " VELK_MORL_TEST_PLUGIN_DIR "\n"
                                                    "prefer :/velk.dev/imports/Velk/Test/Plugin/\n");
    const std::string good = pluginPath("good");
    VelMorlImport import;
    import.uri = "Velk.Test.Plugin";
    import.version = {1, 0};
    const VelUrl document = VelUrl::fromLocalFile((files.root() / "Main.morl").string());
    const VelLogCapture pluginMessages(VelMsgType::Info);
    VelMorlEngine *const otherEngine = reinterpret_cast<VelMorlEngine *>(std::uintptr_t(8192));
    // Reduces a resolution to yes or no: the import succeeded and PluginDoc can be found without a
    // qualifier.
    const auto resolves = [&](VelMorlImportResolver &resolver) {
        const auto result = resolver.createNamespace(document, std::vector{import});
        return result && result.typeNamespace->lookup("", "PluginDoc");
    };

    // The vector is spelled out because make_unique cannot deduce a type from a bare braced list,
    // unlike the direct construction on the next line.
    auto first = std::make_unique<VelMorlImportResolver>(std::vector{(files.root() / "imports").string()}, testEngine);
    VelMorlImportResolver second({(files.root() / "imports").string()}, otherEngine);
    // The order matters: only when the first has finished does the second meet a module that is
    // already there.
    ASSERT_TRUE(resolves(*first));
    ASSERT_TRUE(resolves(second));
    EXPECT_EQ(second.pluginLoader().loadedLibraries(), std::vector<std::string>{good});
    // One registerTypes for the process, then one initializeEngine per engine, 4096 and 8192.
    EXPECT_EQ(pluginCalls(good), "registerTypes Velk.Test.Plugin;initializeEngine 4096 Velk.Test.Plugin;"
                                 "initializeEngine 8192 Velk.Test.Plugin;");

    // Destroying the first resolver gives up only its own hold, so library and module remain until
    // the second unloads.
    first.reset();
    EXPECT_TRUE(isLoaded(good));
    EXPECT_TRUE(VelMorlTypeRegistry::instance().hasModule("Velk.Test.Plugin"));
    second.unloadAll();
    EXPECT_FALSE(isLoaded(good));
}

} // namespace
