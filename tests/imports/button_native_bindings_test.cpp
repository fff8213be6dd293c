// The style's documents as the plugin compiles them: every binding of every listed document runs by a native
// function.

#include <string>

#include <gtest/gtest.h>

#include <velk/url.h>
#include <velk/morl/compiled_document.h>

#include "estrel_application.h"
#include "estrel_listing.h"

namespace {

class EstrelNativeBindings : public EstrelApplication, public testing::WithParamInterface<std::string>
{};

TEST_P(EstrelNativeBindings, EveryBindingHasANativeFunction)
{
    const std::string &type = GetParam();
    // Loading the application loads the plugin, whose lookup answers for its documents.
    ASSERT_TRUE(load({})) << testing::PrintToString(errors());
    const auto compiled = velMorlLoadCompiledDocument(VelUrl("velres:" VELK_ESTREL_RESOURCE_DIR "/" + type + ".morl"));
    ASSERT_TRUE(compiled);
    const auto bindings = compiled->document->bindingsInOrder();
    ASSERT_FALSE(bindings.empty());
    ASSERT_EQ(compiled->nativeBindings.size(), bindings.size());
    for (std::size_t i = 0; i < bindings.size(); ++i)
        EXPECT_NE(compiled->nativeBindings[i], nullptr)
            << bindings[i]->dottedName() << " at line " << bindings[i]->loc.line;
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelNativeBindings, testing::ValuesIn(estrelListedTypes()),
                         [](const auto &info) { return info.param; });

} // namespace
