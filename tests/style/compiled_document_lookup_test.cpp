/*
 * Checks that a resource URL leads to the right compiled document record, by two routes. The
 * parameterized cases build a registry over two dummy records and call its find() directly, so URL
 * handling is tested without a plugin. The second test loads the built plugin and asks through
 * velMorlFindCompiledDocument(), which is expected to answer while the library is loaded and to
 * return null after unloadAll(). In both, a null record means that the URL names no compiled
 * document.
 */
#include <cctype>
#include <string>

#include <gtest/gtest.h>
#include <velk/url.h>
#include <velk/morl/compiled_unit_hook.h>
#include <velk/morl/plugin_loader.h>

#include "compiled_document_registry.h"
#include "estrel_plugin.h"

namespace {

const VelMorlPrivate::NativeBindingEntry noBindings[] = {{0, VelMetaType(), VelMetaTypeList(), nullptr}};
// Both records hold the same contents, so their addresses alone tell them apart. They must stay
// two separate objects, or a lookup that returned the wrong document would still pass.
const VelMorlPrivate::CompiledDocumentRecord button = {nullptr, noBindings, nullptr, nullptr};
const VelMorlPrivate::CompiledDocumentRecord spinBox = {nullptr, noBindings, nullptr, nullptr};

const VelSkivEstrelDocumentRegistry::Entry documents[] = {
    {"/velk.dev/imports/VelkSkiv/Controls/Estrel/Button.morl", &button},
    {"/velk.dev/imports/VelkSkiv/Controls/Estrel/SpinBox.morl", &spinBox},
};

struct LookupCase
{
    const char *what;
    const char *url;
    const VelMorlPrivate::CompiledDocumentRecord *record;
};

// Rows with a record reach a table path once the URL path is cleaned: %42 is the letter B, so
// "%42utton.morl" becomes "Button.morl", and "Tabor/../Estrel" becomes "Estrel". Rows with nullptr
// differ in scheme, letter case or target and must find nothing.
const LookupCase lookupCases[] = {
    {"the document's URL", "velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/Button.morl", &button},
    {"another document", "velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/SpinBox.morl", &spinBox},
    {"doubled separator", "velres:/velk.dev/imports/VelkSkiv/Controls//Estrel/Button.morl", &button},
    {"dot segment", "velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/./Button.morl", &button},
    {"dot-dot segment", "velres:/velk.dev/imports/VelkSkiv/Controls/Tabor/../Estrel/Button.morl", &button},
    {"percent-encoded letter", "velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/%42utton.morl", &button},
    {"percent-encoded separator", "velres:/velk.dev/imports/VelkSkiv/Controls/Estrel%2FButton.morl", &button},
    {"no leading slash", "velres:velk.dev/imports/VelkSkiv/Controls/Estrel/Button.morl", &button},
    {"empty authority", "velres:///velk.dev/imports/VelkSkiv/Controls/Estrel/Button.morl", &button},
    {"query left aside", "velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/Button.morl?v=2", &button},
    {"file scheme", "file:///velk.dev/imports/VelkSkiv/Controls/Estrel/Button.morl", nullptr},
    {"scheme in another case", "VELRES:/velk.dev/imports/VelkSkiv/Controls/Estrel/Button.morl", nullptr},
    {"relative reference", "velk.dev/imports/VelkSkiv/Controls/Estrel/Button.morl", nullptr},
    {"path in another case", "velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/button.morl", nullptr},
    {"an image", "velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/checkmark.png", nullptr},
    {"the listing", "velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/morldir", nullptr},
    {"another module's document", "velres:/velk.dev/imports/VelkSkiv/Controls/Tabor/Button.morl", nullptr},
    {"empty path", "velres:", nullptr},
    {"the root", "velres:/", nullptr},
};

class CompiledDocumentLookup : public testing::TestWithParam<LookupCase>
{};

TEST_P(CompiledDocumentLookup, FindsTheDocumentByItsCleanedResourcePathOnly)
{
    const LookupCase &c = GetParam();
    const VelSkivEstrelDocumentRegistry registry(documents);
    EXPECT_EQ(registry.find(VelUrl(c.url)), c.record) << c.url;
}

INSTANTIATE_TEST_SUITE_P(Cases, CompiledDocumentLookup, testing::ValuesIn(lookupCases),
                         [](const testing::TestParamInfo<LookupCase> &info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique. "the document's URL" becomes
                             // "the_document_s_URL", so two labels that differ just in punctuation
                             // would collide.
                             std::string name = info.param.what;
                             for (char &ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// The plugin's own registry, through the engine's hook, while the engine has the library loaded.
TEST(EstrelCompiledDocuments, EveryDocumentOfTheLibraryIsFoundThroughTheEngineWhileItIsLoaded)
{
    const auto urlOf = [](const std::string &type) {
        return VelUrl("velres:" VELK_ESTREL_RESOURCE_DIR "/" + type + ".morl");
    };
    VelMorlPluginLoader loader;
    // Fatal on failure, since the lookups below mean nothing unless the library is loaded.
    ASSERT_TRUE(loader.load(estrelPluginPath, estrelModule));
    for (const std::string &type : estrelDocuments()) {
        const VelMorlPrivate::CompiledDocumentRecord *record = velMorlFindCompiledDocument(urlOf(type));
        // Fatal as well, because the next lines dereference the record.
        ASSERT_NE(record, nullptr) << type;
        EXPECT_NE(record->unit, nullptr) << type;
        EXPECT_NE(record->bindings, nullptr) << type;
        EXPECT_EQ(record->reserved1, nullptr) << type;
        EXPECT_EQ(record->reserved2, nullptr) << type;
    }
    // A control type without a document here is left to the Tabor style.
    EXPECT_EQ(velMorlFindCompiledDocument(urlOf("Container")), nullptr);
    EXPECT_EQ(velMorlFindCompiledDocument(VelUrl("velres:" VELK_ESTREL_RESOURCE_DIR "/images/checkmark.png")), nullptr);
    loader.unloadAll();
    // The URLs that were found above must now miss, which shows that the lookup does not outlive
    // the plugin.
    for (const std::string &type : estrelDocuments())
        EXPECT_EQ(velMorlFindCompiledDocument(urlOf(type)), nullptr) << type;
}

} // namespace
