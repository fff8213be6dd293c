// PlaceholderText as the text field and the text area place it: it takes what they set, its implicit size is
// its text's in its font, and a width too small for the text cuts it at the right with an ellipsis.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/font.h>
#include <velk/controls/placeholder_text.h>
#include <velk/testing/font_test_configuration.h>

#include "../skiv/document_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PlaceholderTextDocument : public SkivDocument
{
protected:
    static VelFont testFont()
    {
        VelFont font("Placeholder Sans");
        font.setPixelSize(15);
        return font;
    }

    VelFontTestConfiguration fonts{"Placeholder Sans"};
    VelFontInfo info{testFont()};
};

TEST_F(PlaceholderTextDocument, TakesWhatTheTextControlsSetAndSizesToItsText)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Controls.impl
Item {
    PlaceholderText {
        id: placeholder
        x: 8; y: 4
        text: "Search the list"
        font.family: "Placeholder Sans"
        font.pixelSize: 15
        color: "#99000000"
        visible: true
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        renderType: Text.NativeRendering
    }
}
)")) << testing::PrintToString(errors());
    auto *placeholder = velobject_cast<VelSkivPlaceholderText>(object("placeholder"));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(eval("[placeholder.x, placeholder.y, placeholder.color, placeholder.verticalAlignment, "
                   "placeholder.elide, placeholder.renderType]"),
              "[8,4,#99000000,128,1,1]");
    EXPECT_EQ(placeholder->implicitWidth(), info.horizontalAdvance("Search the list"));
    EXPECT_EQ(placeholder->implicitHeight(), info.height());
    EXPECT_EQ(placeholder->width(), placeholder->implicitWidth());
    EXPECT_FALSE(placeholder->truncated());

    // A control narrower than its placeholder: the text ends in an ellipsis, the implicit size stays the text's.
    placeholder->setWidth(info.horizontalAdvance("Search"));
    ASSERT_EQ(placeholder->lines().size(), 1u);
    EXPECT_TRUE(placeholder->truncated());
    EXPECT_TRUE(placeholder->lines().front().ends_with("\u2026")) << placeholder->lines().front();
    EXPECT_LE(info.horizontalAdvance(placeholder->lines().front()), placeholder->width());
    EXPECT_EQ(placeholder->implicitWidth(), info.horizontalAdvance("Search the list"));

    EXPECT_EQ(eval("placeholder.visible = false, placeholder.visible"), "false");
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(PlaceholderTextDocument, WithoutTextItTakesNoRoomAcross)
{
    ASSERT_TRUE(load("import VelkSkiv\nimport VelkSkiv.Controls.impl\n"
                     "PlaceholderText { id: placeholder; font.family: \"Placeholder Sans\"; font.pixelSize: 15 }\n"))
        << testing::PrintToString(errors());
    auto *placeholder = velobject_cast<VelSkivPlaceholderText>(object("placeholder"));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->implicitWidth(), 0);
    EXPECT_EQ(eval("placeholder.text = \"Name\""), "\"Name\"");
    EXPECT_EQ(placeholder->implicitWidth(), info.horizontalAdvance("Name"));
}

} // namespace
