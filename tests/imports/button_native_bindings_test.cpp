// The Button document as the style plugin compiles it: every one of its bindings runs by a native function.

#include <string>

#include <gtest/gtest.h>

#include <velk/url.h>
#include <velk/morl/compiled_document.h>

#include "estrel_application.h"

namespace {

using EstrelButtonNativeBindings = EstrelApplication;

TEST_F(EstrelButtonNativeBindings, EveryBindingHasANativeFunction)
{
    // Loading the application loads the plugin, whose lookup answers for its documents.
    ASSERT_TRUE(load({})) << testing::PrintToString(errors());
    const auto compiled = velMorlLoadCompiledDocument(VelUrl("velres:" VELK_ESTREL_RESOURCE_DIR "/Button.morl"));
    ASSERT_TRUE(compiled);
    const auto bindings = compiled->document->bindingsInOrder();
    ASSERT_FALSE(bindings.empty());
    ASSERT_EQ(compiled->nativeBindings.size(), bindings.size());
    for (std::size_t i = 0; i < bindings.size(); ++i)
        EXPECT_NE(compiled->nativeBindings[i], nullptr)
            << bindings[i]->dottedName() << " at line " << bindings[i]->loc.line;
}

} // namespace
