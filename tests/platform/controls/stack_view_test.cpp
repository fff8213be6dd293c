// The stack view template: without transitions a change shows at once; a transition's animations that name no
// target animate the item the stack view hands them, those that name one animate that one; an exit transition
// hides its item at its end, and destroys one the stack view made from a component; a change while transitions
// run finishes them first; busy and the depth notify once per change; what cannot come onto the stack is
// refused with a warning and changes nothing.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/controls/stack_view.h>

#include "../skiv/document_fixture.h"
#include "../skiv/signal_counter.h"

namespace {

class StackViewTemplate : public SkivDocument
{
protected:
    bool loadStack(const std::string &stackLines)
    {
        const std::string source = "import VelkSkiv\nimport VelkSkiv.Templates as T\nItem {\n    id: app\n"
                                   "    Rectangle { id: first }\n    Rectangle { id: second }\n"
                                   "    Rectangle { id: marker }\n    Rectangle { id: sized; width: 30 }\n"
                                   "    Component { id: page; Rectangle { objectName: \"made\" } }\n"
                                   "    Component { id: nested; T.StackView { initialItem: nested } }\n"
                                   "    T.StackView {\n        id: stack\n        width: 200; height: 100\n" +
                                   stackLines + "\n    }\n}\n";
        return load(source) != nullptr;
    }
    VelSkivStackView *stack() const { return velobject_cast<VelSkivStackView>(object("stack")); }
};

TEST_F(StackViewTemplate, WithoutTransitionsChangesAtOnce)
{
    ASSERT_TRUE(loadStack("initialItem: first")) << testing::PrintToString(errors());
    const SignalCounter signals(stack(), {"depthChanged", "currentItemChanged", "busyChanged"});
    EXPECT_EQ(eval("stack.push(second) === second"), "true");
    EXPECT_EQ(eval("[stack.depth, stack.busy, first.visible, second.visible, second.width, second.height]"),
              "[2,false,false,true,200,100]");
    EXPECT_EQ(eval("stack.pop() === second"), "true");
    EXPECT_EQ(eval("[stack.depth, first.visible, second.visible, second.parent === stack]"), "[1,true,false,true]");
    EXPECT_THAT(signals.fired(),
                testing::ElementsAre("depthChanged", "currentItemChanged", "depthChanged", "currentItemChanged"));

    // Pages follow the stack view's size, except in what they set themselves.
    eval("stack.push(sized)");
    eval("stack.width = 250");
    EXPECT_EQ(eval("[sized.width, sized.height, first.width, first.height]"), "[30,100,250,100]");
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

TEST_F(StackViewTemplate, AnimationsWithoutATargetAnimateTheHandedItem)
{
    ASSERT_TRUE(loadStack("initialItem: first\n"
                          "pushEnter: Transition { NumberAnimation { property: \"y\"; from: 40; to: 0; duration: 100 } "
                          "NumberAnimation { target: marker; property: \"x\"; from: 0; to: 10; duration: 100 } }\n"
                          "pushExit: Transition { NumberAnimation { property: \"scale\"; to: 0.5; duration: 50 } }"))
        << testing::PrintToString(errors());
    const SignalCounter busy(stack(), {"busyChanged"});
    eval("stack.push(second)");
    EXPECT_EQ(eval("[second.y, marker.x, first.scale, stack.busy]"), "[40,0,1,true]");
    advance(50);
    EXPECT_EQ(eval("[second.y, second.x, marker.x, first.scale, first.visible, stack.busy]"),
              "[20,0,5,0.5,false,true]");
    advance(50);
    EXPECT_EQ(eval("[second.y, marker.x, stack.busy]"), "[0,10,false]");
    EXPECT_THAT(busy.fired(), testing::ElementsAre("busyChanged", "busyChanged"));
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

TEST_F(StackViewTemplate, ChangeWhileTransitionsRunFinishesThemFirst)
{
    ASSERT_TRUE(
        loadStack("initialItem: first\n"
                  "pushEnter: Transition { NumberAnimation { property: \"x\"; from: 100; to: 0; duration: 100 } }\n"
                  "pushExit: Transition { NumberAnimation { property: \"opacity\"; to: 0; duration: 100 } }"))
        << testing::PrintToString(errors());
    eval("stack.push(second)");
    advance(30);
    EXPECT_EQ(eval("stack.pop() === second"), "true");
    EXPECT_EQ(eval("[second.x, second.visible, first.visible, stack.busy, stack.depth]"), "[0,false,true,false,1]");

    // So does a transition replaced while it runs.
    eval("stack.push(second)");
    advance(30);
    eval("stack.pushExit = null");
    EXPECT_EQ(eval("[second.x, first.visible, stack.busy]"), "[0,false,false]");
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

TEST_F(StackViewTemplate, ATransitionWithoutAnimationsEndsAtOnce)
{
    ASSERT_TRUE(loadStack("initialItem: first\npushEnter: Transition {}\npushExit: Transition {}"))
        << testing::PrintToString(errors());
    eval("stack.push(second)");
    EXPECT_EQ(eval("[first.visible, second.visible, stack.busy]"), "[false,true,false]");
}

TEST_F(StackViewTemplate, ItemsMadeFromComponentsGoWhenTheyLeave)
{
    ASSERT_TRUE(loadStack("initialItem: first\n"
                          "popExit: Transition { NumberAnimation { property: \"opacity\"; to: 0; duration: 100 } }"))
        << testing::PrintToString(errors());
    eval("stack.push(page)");
    const VelPointer<VelSkivItem> made(stack()->currentItem());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->objectName(), "made");
    eval("stack.pop()");
    advance(50);
    ASSERT_TRUE(made); // while its exit transition runs
    EXPECT_EQ(made->opacity(), 0.5);
    advance(50);
    EXPECT_FALSE(made);

    // Replaced, or cleared away, without a transition: at once.
    eval("stack.replace(page)");
    const VelPointer<VelSkivItem> replaced(stack()->currentItem());
    eval("stack.replace(second)");
    EXPECT_FALSE(replaced);
    eval("stack.push(page)");
    const VelPointer<VelSkivItem> cleared(stack()->currentItem());
    eval("stack.clear()");
    EXPECT_FALSE(cleared);
    EXPECT_EQ(eval("[stack.depth, first.visible, second.visible, first.parent === stack]"), "[0,false,false,true]");
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

TEST_F(StackViewTemplate, RefusesWhatCannotComeOntoTheStack)
{
    ASSERT_TRUE(loadStack("initialItem: first")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[stack.push(app), stack.replace(first), stack.push(stack), stack.depth]"), "[null,null,null,1]");
    EXPECT_THAT(log.messages(), testing::ElementsAre(testing::HasSubstr("an item cannot be its own ancestor"),
                                                     testing::HasSubstr("replace: the item is on the stack already"),
                                                     testing::HasSubstr("an item cannot be its own ancestor")));
    log.clear();
    EXPECT_EQ(eval("[app.parent, stack.currentItem === first, first.visible]"), "[null,true,true]");

    // A page that is a stack view starting with the same page again: the pages nest only so deep, and the
    // innermost stack view says so.
    EXPECT_EQ(eval("stack.push(nested) !== null"), "true");
    EXPECT_THAT(log.messages(),
                testing::ElementsAre(testing::HasSubstr(
                    "initialItem: the component makes items that nest too deeply; the stack stays as it was")));
    log.clear();
}

TEST_F(StackViewTemplate, StartsEmptyWithoutAnInitialItemAndRefusesOneThatCannotCome)
{
    ASSERT_TRUE(loadStack("initialItem: null")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[stack.depth, stack.currentItem]"), "[0,null]");
    ASSERT_TRUE(loadStack("initialItem: \"Page.morl\"")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("stack.depth"), "0");
    EXPECT_THAT(log.messages(),
                testing::ElementsAre(testing::EndsWith(
                    "initialItem: Page.morl is neither an item nor a component; the stack stays as it was")));
    log.clear();
}

} // namespace
