// The button documents as the style plugin compiles them: every one of their bindings runs by a native
// function.

#include <string>

#include <gtest/gtest.h>

#include <velk/url.h>
#include <velk/morl/compiled_document.h>

#include "estrel_application.h"

namespace {

class EstrelButtonNativeBindings : public EstrelApplication, public testing::WithParamInterface<const char *>
{};

TEST_P(EstrelButtonNativeBindings, EveryBindingHasANativeFunction)
{
    // Loading the application loads the plugin, whose lookup answers for its documents.
    ASSERT_TRUE(load({})) << testing::PrintToString(errors());
    const auto compiled =
        velMorlLoadCompiledDocument(VelUrl(std::string("velres:" VELK_ESTREL_RESOURCE_DIR "/") + GetParam() + ".morl"));
    ASSERT_TRUE(compiled);
    const auto bindings = compiled->document->bindingsInOrder();
    ASSERT_FALSE(bindings.empty());
    ASSERT_EQ(compiled->nativeBindings.size(), bindings.size());
    for (std::size_t i = 0; i < bindings.size(); ++i)
        EXPECT_NE(compiled->nativeBindings[i], nullptr)
            << bindings[i]->dottedName() << " at line " << bindings[i]->loc.line;
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelButtonNativeBindings,
                         testing::Values("Button", "ToolButton", "RoundButton", "TabButton", "DelayButton", "CheckBox",
                                         "RadioButton", "Switch", "Dial", "ProgressBar", "BusyIndicator",
                                         "PageIndicator", "Slider", "RangeSlider", "SpinBox", "ItemDelegate",
                                         "CheckDelegate", "RadioDelegate", "SwitchDelegate", "SwipeDelegate", "Pane",
                                         "Page", "Frame", "GroupBox", "ApplicationWindow", "TextField", "TextArea",
                                         "SelectionRectangle", "Label", "ToolBar", "ToolSeparator", "TabBar",
                                         "StackView", "SplitView", "ScrollIndicator", "Popup", "ToolTip", "Drawer",
                                         "Tumbler", "ComboBox"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
