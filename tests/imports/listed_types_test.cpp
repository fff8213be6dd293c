// Every type line of the style's module listing, through the style's module and through the control set with
// the style selected: the name at that version is the listed document, which the plugin serves compiled, and
// which instantiates without a warning.

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/compiled_unit_hook.h>
#include <velk/morl/module_listing.h>
#include <velk/testing/binding_probe.h>
#include <velk/testing/native_binding_check.h>

#include "estrel_listing.h"
#include "style_document_fixture.h"

namespace {

constexpr const char estrelModule[] = "VelkSkiv.Controls.Estrel";

struct Route
{
    const char *name;
    const char *module; // what the document imports
    const char *style;  // the engine's selected style
};

const Route routes[] = {{"ThroughEstrel", estrelModule, ""}, {"ThroughTheStyle", "VelkSkiv.Controls", "Estrel"}};

struct ListedTypeCase
{
    VelMorlListingType line;
    Route route;
};

std::vector<ListedTypeCase> listedTypeCases()
{
    std::vector<ListedTypeCase> cases;
    for (const VelMorlListingType &line : estrelListedTypeLines())
        for (const Route &route : routes)
            cases.push_back({line, route});
    return cases;
}

std::string caseName(const testing::TestParamInfo<ListedTypeCase> &info)
{
    const VelMorlVersion &version = info.param.line.version;
    return info.param.line.name + "_" + std::to_string(version.major) + "_" + std::to_string(version.minor) + "_" +
           info.param.route.name;
}

void PrintTo(const ListedTypeCase &c, std::ostream *out)
{
    *out << c.line.name << " " << c.line.version.toString() << " " << c.route.name;
}

// Whether an object of the tree from object down has a binding declared at location prefix that runs natively.
bool hasNativeBindingFrom(VelObject *object, const std::string &prefix)
{
    for (const VelMorlBindingProbe &binding : VelMorlBindingProbe::bindingsOf(object))
        if (binding.hasNative() && binding.location().starts_with(prefix))
            return true;
    for (VelObject *child : object->children())
        if (hasNativeBindingFrom(child, prefix))
            return true;
    return false;
}

class ListedTypes : public StyleDocument, public testing::WithParamInterface<ListedTypeCase>
{};

TEST_P(ListedTypes, ResolveToTheirCompiledDocumentAndInstantiateQuietly)
{
    const auto &[line, route] = GetParam();
    const std::string import = std::string(route.module) + " " + line.version.toString();

    // The name resolves to the listed document, from the listing line of the version asked for.
    engine = std::make_unique<VelMorlEngine>(std::vector<std::string>{VELK_BUILD_DIR "/imports"});
    engine->setStyleName(route.style);
    const auto imported = engine->importResolver().importModule(route.module, line.version);
    ASSERT_TRUE(imported) << imported.error.toString();
    const std::optional<VelMorlTypeRef> type = imported.module->findType(line.name, line.version);
    ASSERT_TRUE(type && type->isDocument());
    EXPECT_EQ(type->module, estrelModule);
    EXPECT_EQ(type->document.toString(), "velres:" VELK_ESTREL_RESOURCE_DIR "/" + line.file);
    EXPECT_EQ(type->version, line.version);
    EXPECT_EQ(type->listingLine, line.line);
    EXPECT_NE(velMorlFindCompiledDocument(type->document), nullptr);
    const std::string document = type->document.toString();

    ASSERT_TRUE(load("import VelkSkiv\nimport " + import + "\n" + line.name + " { id: control }\n", route.style))
        << testing::PrintToString(errors());
    VelObject *control = object("control");
    ASSERT_NE(control, nullptr);

    // Made from the compiled unit: the document's bindings carry its native functions, which agree with the
    // interpreter.
    EXPECT_TRUE(hasNativeBindingFrom(control, document + ":")) << "no binding of " << document << " runs natively";
    EXPECT_THAT(velMorlCheckNativeBindings(control).mismatches, testing::ElementsAre());
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(EstrelListing, ListedTypes, testing::ValuesIn(listedTypeCases()), caseName);

} // namespace
