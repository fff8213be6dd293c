// The style's documents as the plugin compiles them: every binding of every listed document runs by a native
// function, except in the documents named below.

#include <algorithm>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include <velk/url.h>
#include <velk/morl/compiled_document.h>

#include "estrel_application.h"
#include "estrel_listing.h"

namespace {

// Documents with bindings the compiler leaves to the interpreter, each with the reason. A document leaves this
// list when its last such binding compiles: the test then fails for it until it goes.
constexpr const char *interpretedInPart[] = {
    "ScrollBar", // its array literals (the states' lists) are not compiled yet
};

bool isInterpretedInPart(const std::string &type)
{
    return std::find(std::begin(interpretedInPart), std::end(interpretedInPart), type) != std::end(interpretedInPart);
}

class EstrelNativeBindings : public EstrelApplication, public testing::WithParamInterface<std::string>
{};

TEST_P(EstrelNativeBindings, EveryBindingHasANativeFunction)
{
    const std::string &type = GetParam();
    if (!estrelDocumentWritten(type + ".morl"))
        GTEST_SKIP() << type << ".morl is not in the module yet";
    // Loading the application loads the plugin, whose lookup answers for its documents.
    ASSERT_TRUE(load({})) << testing::PrintToString(errors());
    const auto compiled = velMorlLoadCompiledDocument(VelUrl("velres:" VELK_ESTREL_RESOURCE_DIR "/" + type + ".morl"));
    ASSERT_TRUE(compiled);
    const auto bindings = compiled->document->bindingsInOrder();
    ASSERT_FALSE(bindings.empty());
    ASSERT_EQ(compiled->nativeBindings.size(), bindings.size());
    if (isInterpretedInPart(type)) {
        EXPECT_NE(std::count(compiled->nativeBindings.begin(), compiled->nativeBindings.end(), nullptr), 0)
            << "every binding of " << type << " is native now: take it off the exceptions";
        return;
    }
    for (std::size_t i = 0; i < bindings.size(); ++i)
        EXPECT_NE(compiled->nativeBindings[i], nullptr)
            << bindings[i]->dottedName() << " at line " << bindings[i]->loc.line;
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelNativeBindings, testing::ValuesIn(estrelListedTypes()),
                         [](const auto &info) { return info.param; });

} // namespace
