// The delegates' documents test equality strictly, as their looks rely on: the focus overlay's opacity compares
// the attached theme with Estrel.Light, the content's alignment the display mode with the icon label's keys.
// Numbers that are equal compare alike either way, so the comparisons are read from the compiled documents.

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/url.h>
#include <velk/morl/ast.h>
#include <velk/morl/compiled_document.h>

#include "estrel_application.h"

namespace {

// The equality comparisons in the expression id, as written, with `==` or `!=` marked as loose.
void collectComparisons(const VelMorlDocument &document, VelMorlNodeId id, std::vector<std::string> &found)
{
    if (id == VelMorlNoIndex)
        return;
    const VelMorlExpr &expr = document.expr(id);
    const bool strict = expr.op == VelMorlOp::StrictEqual || expr.op == VelMorlOp::StrictNotEqual;
    const bool loose = expr.op == VelMorlOp::Equal || expr.op == VelMorlOp::NotEqual;
    if (expr.kind == VelMorlExprKind::Binary && (strict || loose))
        found.push_back(std::string(loose ? "loose: " : "") + std::string(document.text(expr.span)));
    for (const VelMorlNodeId operand : {expr.a, expr.b, expr.c})
        collectComparisons(document, operand, found);
    for (const std::uint32_t item : document.items(expr.list))
        collectComparisons(document, item, found);
}

class EstrelDelegateComparisons : public EstrelApplication, public testing::WithParamInterface<const char *>
{};

TEST_P(EstrelDelegateComparisons, AreStrict)
{
    // Loading the application loads the plugin, whose lookup answers for its documents.
    ASSERT_TRUE(load({})) << testing::PrintToString(errors());
    const auto compiled =
        velMorlLoadCompiledDocument(VelUrl(std::string("velres:" VELK_ESTREL_RESOURCE_DIR "/") + GetParam() + ".morl"));
    ASSERT_TRUE(compiled);
    std::vector<std::string> opacity, alignment;
    for (const VelMorlBinding *binding : compiled->document->bindingsInOrder()) {
        const std::string name = binding->dottedName();
        if (name == "opacity" || name == "alignment")
            collectComparisons(*compiled->document, binding->expr, name == "opacity" ? opacity : alignment);
    }
    EXPECT_THAT(opacity, testing::ElementsAre("control.Estrel.theme === Estrel.Light"));
    EXPECT_THAT(alignment, testing::ElementsAre("control.display === IconLabel.IconOnly",
                                                "control.display === IconLabel.TextUnderIcon"));
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelDelegateComparisons,
                         testing::Values("ItemDelegate", "CheckDelegate", "RadioDelegate", "SwitchDelegate"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
