// The items' list properties as documents read them: arrays that bindings and functions walk, followed as
// children join and leave; and a Repeater given its delegate as a child.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <velk/skiv/repeater.h>

#include "document_fixture.h"

namespace {

struct Step
{
    const char *script;
    const char *expected; // null: only run the script
};

struct ListsCase
{
    const char *name;
    const char *document;
    // Run in order on one loaded document, so a step starts from what the earlier ones left.
    std::vector<Step> steps;
};

void PrintTo(const ListsCase &c, std::ostream *out) { *out << c.name; }

// New delegate items join the end of children, after other, so two of them give a, r, o, d0, d1:
// five entries, as the Repeater itself counts. A third adds d2, and unsetting a's parent leaves
// five, "rod0d1d2". Giving a to other adds it to that item's children and not to root's, so n
// stays 5. In the second case a single Transition reads as a list of one, so n is 2 + 1 = 3.
const ListsCase listsCases[] = {
    {"ChildrenFollowJoinsAndLeaves",
     R"(import VelkSkiv
Item {
    id: root
    property int count: 2
    function names() { var s = ""; for (var i = 0; i < children.length; ++i) s += children[i].objectName; return s }
    property int n: children.length
    property string all: names()
    property bool firstIsA: children[0] === a
    Item { id: a; objectName: "a" }
    Repeater { model: root.count; objectName: "r"; Item { objectName: "d" + index } }
    Item { id: other; objectName: "o" }
})",
     {{"[n, all, firstIsA]", "[5,\"arod0d1\",true]"},
      {"count = 3", nullptr},
      {"[n, all]", "[6,\"arod0d1d2\"]"},
      {"a.parent = null", nullptr},
      {"[n, all, firstIsA]", "[5,\"rod0d1d2\",false]"},
      {"a.parent = other", nullptr},
      {"[n, other.children.length, other.children[0] === a]", "[5,1,true]"},
      {"count = 0", nullptr},
      {"[n, all]", "[2,\"ro\"]"}}},

    {"StatesAndTransitions",
     R"(import VelkSkiv
Item {
    id: root
    states: [State { name: "on" }, State { name: "off" }]
    transitions: Transition { }
    property string first: states[0].name
    property int n: states.length + transitions.length
})",
     {{"[n, first, states[1].name, typeof states]", "[3,\"on\",\"off\",\"object\"]"},
      {"states[0].name = \"lit\"", nullptr},
      {"first", "\"lit\""},
      {"state = \"off\"", nullptr},
      {"state", "\"off\""}}},
};

class ItemLists : public SkivDocument, public ::testing::WithParamInterface<ListsCase>
{};

TEST_P(ItemLists, ReadAsArraysAndFollowed)
{
    const ListsCase &c = GetParam();
    ASSERT_TRUE(load(c.document)) << testing::PrintToString(errors());
    for (const Step &step : c.steps) {
        const std::string value = eval(step.script);
        // A step without an expected value still has to succeed: rfind with position 0 matches
        // only at the start, so a result beginning with "error" fails it.
        if (step.expected)
            EXPECT_EQ(value, step.expected) << step.script;
        else
            EXPECT_EQ(value.rfind("error", 0), std::string::npos) << step.script << ": " << value;
    }
    // Checked after the last step, so a message logged by a step fails the case even when each
    // value matched.
    EXPECT_EQ(log.messages(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Items, ItemLists, ::testing::ValuesIn(listsCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkivDocument, ARepeatersChildIsItsDelegate)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    id: root
    property string prefix: "#"
    Repeater {
        id: repeater
        model: ["a", "b"]
        Item { required property int index; required property var modelData; objectName: root.prefix + index + modelData }
    }
})")) << testing::PrintToString(errors());
    auto *repeater = velobject_cast<VelSkivRepeater>(object("repeater"));
    ASSERT_TRUE(repeater);
    // Stops here on a wrong count, because the lines below dereference itemAt(1) and itemAt(0).
    ASSERT_EQ(repeater->count(), 2);
    EXPECT_EQ(repeater->itemAt(1)->objectName(), "#1b");
    // The delegate's objectName binding reads root.prefix, so the name has to follow the change:
    // "$" + 0 + "a" gives "$0a".
    eval("prefix = \"$\"");
    EXPECT_EQ(repeater->itemAt(0)->objectName(), "$0a");
    EXPECT_EQ(eval("repeater.delegate"), "Component");
}

} // namespace
