// The delegate model as a view's model (its own model's entries, made from its delegate rather than the
// view's), the list model of entries with roles, and the role object `model` that each entry's item receives.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/skiv/delegate_model.h>
#include <velk/skiv/list_view.h>

#include "document_fixture.h"

namespace {

class DelegateModelDocument : public SkivDocument
{
protected:
    VelSkivListView *list() const { return velobject_cast<VelSkivListView>(object("list")); }
};

TEST_F(DelegateModelDocument, AViewShowsItsEntriesWithItsDelegateAndFollowsBothChanging)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    DelegateModel {
        id: entries
        model: ["a", "b", "c"]
        delegate: Item { required property var modelData; property string label: "entry " + modelData; height: 10 }
    }
    Component { id: other; Item { required property int index; property string label: "other " + index; height: 10 } }
    ListView {
        id: list
        width: 100; height: 100
        model: entries
        delegate: Item { property string label: "own"; height: 10 }
    }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[list.count, list.itemAtIndex(0).label, list.itemAtIndex(2).label]"),
              "[3,\"entry a\",\"entry c\"]");
    eval("entries.model = 2");
    EXPECT_EQ(eval("[list.count, list.itemAtIndex(1).label, list.itemAtIndex(2)]"), "[2,\"entry 1\",null]");
    eval("entries.delegate = other");
    EXPECT_EQ(eval("list.itemAtIndex(1).label"), "\"other 1\"");
    // Without the delegate model the view's own delegate makes the items again.
    eval("list.model = 1");
    EXPECT_EQ(eval("list.itemAtIndex(0).label"), "\"own\"");
    EXPECT_TRUE(log.messages().empty()) << testing::PrintToString(log.messages());
}

// In a bound document the role object is all an entry gets: plain entries give their value as `modelData`,
// objects are their own role objects, and a reused item's role object follows its new entry.
TEST_F(DelegateModelDocument, EachEntryReceivesItsRoleObjectAlsoWhenItsItemIsReused)
{
    ASSERT_TRUE(load(R"(pragma ComponentBehavior: Bound
import VelkSkiv
Item {
    id: root
    property string role: "modelData"
    Item { id: first; objectName: "first"; property string modelData: "from first" }
    ListView {
        id: list
        width: 100; height: 20
        model: 100
        delegate: Item {
            required property var model
            property string label: model[root.role]
            height: 10
        }
    }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[list.itemAtIndex(0).label, list.itemAtIndex(1).label]"), "[\"0\",\"1\"]");
    list()->setContentY(500);
    EXPECT_EQ(eval("list.itemAtIndex(50).label"), "\"50\"");
    EXPECT_LT(list()->createdItemCount(), 10); // the items of the band, reused
    eval("list.model = [first, 7]");
    EXPECT_EQ(eval("[list.itemAtIndex(0).label, list.itemAtIndex(1).label]"), "[\"from first\",\"7\"]");
    eval("root.role = \"objectName\"");
    EXPECT_EQ(eval("list.itemAtIndex(0).label"), "\"first\"");
}

TEST_F(DelegateModelDocument, AListModelsElementsAreEntriesWithRolesThatAViewFollowsAsTheyGo)
{
    ASSERT_TRUE(load(R"(pragma ComponentBehavior: Bound
import VelkSkiv
Item {
    ListModel {
        id: fruits
        ListElement { property string name: "Apple" }
        ListElement { property string name: "Pear" }
        ListElement { property string name: "Plum" }
    }
    ListView {
        id: list
        width: 100; height: 100
        model: fruits
        delegate: Item { required property var model; required property int index; property string label: index + model.name; height: 10 }
    }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[list.count, list.itemAtIndex(0).label, list.itemAtIndex(2).label]"), R"([3,"0Apple","2Plum"])");
    eval("fruits.remove(0)");
    EXPECT_EQ(eval("[list.count, list.itemAtIndex(0).label, list.itemAtIndex(1).label, list.itemAtIndex(2)]"),
              R"([2,"0Pear","1Plum",null])");
    eval("fruits.remove(2)");
    eval("fruits.clear()");
    EXPECT_EQ(eval("[fruits.count, list.count, list.itemAtIndex(0)]"), "[0,0,null]");
    EXPECT_THAT(log.messages(), testing::ElementsAre(testing::HasSubstr("remove: 2 is not an entry of the 2")));
}

} // namespace
