// The combo box template: the entries' texts for each kind of model and role, opening and closing its popup
// and choosing an entry by pointer and keys, editing, and the values and model changes it must survive.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>
#include <velk/skiv/list_view.h>
#include <velk/controls/combo_box.h>

#include "../skiv/document_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A combo box in a window, whose popup lists template item delegates made through the delegate model.
std::string comboDocument(const std::string &lines)
{
    // The given lines land inside the combo box, ahead of its content item, so they may set any of
    // its properties and refer to apple, pear and fruits by id. The popup's list takes the box's
    // delegateModel, not the model itself, so its items come from the delegate declared here and
    // read their text through textRole.
    return R"(pragma ComponentBehavior: Bound
import VelkSkiv
import VelkSkiv.Window
import VelkSkiv.Templates as T
Window {
    width: 300; height: 400
    Item { id: apple; property string name: "Apple"; property int cost: 2 }
    Item { id: pear; property string name: "Pear"; property int cost: 3 }
    ListModel {
        id: fruits
        ListElement { property string name: "Apple"; property int cost: 2 }
        ListElement { property string name: "Pear"; property int cost: 3 }
    }
    T.ComboBox {
        id: control
        width: 120; height: 30
        )" +
           lines +
           R"(
        contentItem: T.TextField { text: control.editable ? control.editText : control.displayText }
        indicator: Item { implicitWidth: 10; implicitHeight: 12 }
        delegate: T.ItemDelegate {
            required property var model
            required property int index
            width: 120; height: 20
            text: model[control.textRole]
        }
        popup: T.Popup {
            contentItem: ListView { id: list; width: 120; height: 200; model: control.delegateModel }
        }
    }
})";
}

class ComboBox : public SkivDocument
{
protected:
    // Looks the box up by its id on each call, so it is of use only after a document has loaded.
    VelSkivComboBox *box() const { return velobject_cast<VelSkivComboBox>(object("control")); }
    VelMorlInputSimulator *simulator = VelMorlInputSimulator::instance();

    // Press and release are both needed: the popup opens and an entry is chosen on the release.
    void click(VelObject *target)
    {
        simulator->press(target);
        simulator->release(target);
    }
};

struct ModelCase
{
    const char *name;
    // Put into the combo box's body, so several properties in one case are separated by
    // semicolons.
    const char *lines;
    const char *expected; // [count, currentIndex, currentText, textAt(1), the second entry's item text, find("Pear")]
};

void PrintTo(const ModelCase &c, std::ostream *out) { *out << c.name; }

class ComboBoxModel : public ComboBox, public ::testing::WithParamInterface<ModelCase>
{};

// A number as the model gives entries whose texts are their indices, so 3 yields "0", "1" and "2",
// and "Pear" is not found. With the role "cost" the texts are the costs, "2" and "3", and the
// search for the name fails too. A model with entries starts at index 0 unless one is set; an
// empty one has -1 and an empty text.
const ModelCase modelCases[] = {
    {"Numbers", "model: 3", R"([3,0,"0","1","1",-1])"},
    {"Strings", R"(model: ["Apple", "Pear"])", R"([2,0,"Apple","Pear","Pear",1])"},
    {"ObjectsByRole", R"(model: [apple, pear]; textRole: "name")", R"([2,0,"Apple","Pear","Pear",1])"},
    {"OtherRole", R"(model: [apple, pear]; textRole: "cost")", R"([2,0,"2","3","3",-1])"},
    {"RoleModel", R"(model: fruits; textRole: "name")", R"([2,0,"Apple","Pear","Pear",1])"},
    {"SetIndex", R"(model: ["Apple", "Pear"]; currentIndex: 1)", R"([2,1,"Pear","Pear","Pear",1])"},
    {"NoEntries", "model: 0", R"([0,-1,"","","none",-1])"},
};

TEST_P(ComboBoxModel, GivesEachEntryItsTextInTheTemplateAndItsItem)
{
    ASSERT_TRUE(load(comboDocument(GetParam().lines))) << testing::PrintToString(errors());
    // Entries are made at the first opening.
    EXPECT_EQ(eval("list.itemAtIndex(0)"), "null");
    // Has to come before the next check, which reads the text of a list item.
    eval("control.popup.open()");
    // The conditional avoids reading the text of a null item when the model has no second entry;
    // "none" stands in for it.
    EXPECT_EQ(eval("[control.count, control.currentIndex, control.currentText, control.textAt(1),"
                   " list.itemAtIndex(1) ? list.itemAtIndex(1).text : \"none\", control.find(\"Pear\")]"),
              GetParam().expected);
    // The box is not editable here, so its content item shows displayText.
    EXPECT_EQ(eval("control.displayText === control.currentText && control.contentItem.text === control.displayText"),
              "true");
    EXPECT_TRUE(log.messages().empty()) << testing::PrintToString(log.messages());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ComboBoxModel, ::testing::ValuesIn(modelCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ComboBox, ARoleThatNoEntryHasGivesEmptyTextReportedOnce)
{
    ASSERT_TRUE(load(comboDocument(R"(model: [apple, pear]; textRole: "colour")"))) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[control.currentText, control.textAt(1), control.find(\"Pear\")]"), R"(["","",-1])");
    // Two entries lack the role and three calls ask for texts, yet exactly one message is
    // expected.
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("textRole \"colour\" is not a role")));
}

TEST_F(ComboBox, AClickOpensThePopupOnTheCurrentEntryAndAnEntryClickedBecomesCurrent)
{
    ASSERT_TRUE(load(comboDocument(R"(model: ["a", "b", "c"]; currentIndex: 1)"))) << testing::PrintToString(errors());
    // While the popup is closed no entry is highlighted, whatever the current index is.
    EXPECT_EQ(eval("[control.popup.visible, control.down, control.highlightedIndex]"), "[false,false,-1]");
    EXPECT_EQ(eval("[control.implicitIndicatorWidth, control.implicitIndicatorHeight]"), "[10,12]");
    // Press and release are sent apart to check the state between them: pressing alone leaves the
    // popup closed.
    simulator->press(box());
    EXPECT_EQ(eval("[control.pressed, control.down, control.popup.visible]"), "[true,true,false]");
    simulator->release(box());
    // The button is no longer pressed, but down stays true for as long as the popup is open. The
    // highlight starts on the current entry, 1.
    EXPECT_EQ(eval("[control.pressed, control.down, control.popup.visible, control.highlightedIndex]"),
              "[false,true,true,1]");
    // The item can be fetched only now, as the popup has been opened. Clicking it makes entry 2
    // current, closes the popup and puts the highlight back to -1.
    click(velobject_cast<VelSkivListView>(object("list"))->itemAtIndex(2));
    EXPECT_EQ(eval("[control.currentIndex, control.currentText, control.popup.visible, control.down,"
                   " control.highlightedIndex]"),
              R"([2,"c",false,false,-1])");
}

struct KeyCase
{
    const char *name;
    // Sent in order to one box, which starts closed on entry 1 of 0 to 3.
    std::vector<std::string> keys;
    const char *expected; // [currentIndex, highlightedIndex, popup.visible]
};

void PrintTo(const KeyCase &c, std::ostream *out) { *out << c.name; }

class ComboBoxKeys : public ComboBox, public ::testing::WithParamInterface<KeyCase>
{};

// While closed, the arrows move the current entry and stop at the ends: from 1, three times Up
// gives 0. While open, they move only the highlight: Space, Down, Down leaves 1 current and 3
// highlighted. Return or Space then makes the highlighted entry current, and Escape drops it; all
// three close the popup.
const KeyCase keyCases[] = {
    {"DownStepsTheCurrentEntryWhileClosed", {"Down", "Down"}, "[3,-1,false]"},
    {"UpStopsAtTheFirst", {"Up", "Up", "Up"}, "[0,-1,false]"},
    {"DownStopsAtTheLast", {"Down", "Down", "Down", "Down"}, "[3,-1,false]"},
    {"SpaceOpensOnTheCurrentEntry", {"Space"}, "[1,1,true]"},
    {"DownMovesTheHighlightWhileOpen", {"Space", "Down", "Down"}, "[1,3,true]"},
    {"ReturnChoosesTheHighlighted", {"Space", "Down", "Return"}, "[2,-1,false]"},
    {"EscapeClosesChoosingNothing", {"Space", "Down", "Escape"}, "[1,-1,false]"},
    {"SpaceChoosesTheHighlightedWhileOpen", {"Space", "Up", "Space"}, "[0,-1,false]"},
};

TEST_P(ComboBoxKeys, MoveTheCurrentAndHighlightedEntries)
{
    ASSERT_TRUE(load(comboDocument(R"(model: ["a", "b", "c", "d"]; currentIndex: 1)")))
        << testing::PrintToString(errors());
    // Keys are sent without a target, so the box needs the focus first.
    simulator->focus(box());
    for (const std::string &key : GetParam().keys)
        simulator->key(key);
    EXPECT_EQ(eval("[control.currentIndex, control.highlightedIndex, control.popup.visible]"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, ComboBoxKeys, ::testing::ValuesIn(keyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ComboBox, ACurrentIndexBeyondTheModelIsRefusedWithAWarning)
{
    ASSERT_TRUE(load(comboDocument(R"(model: ["a", "b"]; currentIndex: 5)"))) << testing::PrintToString(errors());
    // The index 5 set in the document is not kept: the box ends on the last entry, 1, and warns.
    EXPECT_EQ(eval("[control.currentIndex, control.currentText]"), R"([1,"b"])");
    // Once the box has a valid index, one past the end or below -1 leaves it unchanged.
    eval("control.currentIndex = 2");
    eval("control.currentIndex = -2");
    EXPECT_EQ(eval("control.currentIndex"), "1");
    // -1 is the one index outside the entries that is accepted: it means no current entry, empties
    // both texts and logs nothing.
    eval("control.currentIndex = -1");
    EXPECT_EQ(eval("[control.currentIndex, control.currentText, control.displayText]"), R"([-1,"",""])");
    // Exactly three warnings, in the order of the attempts.
    EXPECT_THAT(log.messages(),
                ElementsAre(HasSubstr("currentIndex 5 is not an entry"), HasSubstr("currentIndex 2 is not an entry"),
                            HasSubstr("currentIndex -2 is not an entry")));
}

TEST_F(ComboBox, AModelThatShrinksWhileThePopupIsOpenLeavesTheIndicesOnEntries)
{
    ASSERT_TRUE(load(comboDocument(R"(model: 10; currentIndex: 8)"))) << testing::PrintToString(errors());
    click(box());
    simulator->focus(box());
    // Moves the highlight to 9 while the current index stays 8, so that the shrinking model below
    // leaves both out of range, each from a different value.
    simulator->key("Down");
    EXPECT_EQ(eval("[control.currentIndex, control.highlightedIndex, control.popup.visible]"), "[8,9,true]");
    // Of three entries the last is 2, so both 8 and 9 come down to it, and the popup's list
    // follows the new count.
    eval("control.model = 3");
    EXPECT_EQ(eval("[control.count, control.currentIndex, control.highlightedIndex, control.currentText, list.count]"),
              R"([3,2,2,"2",3])");
    // With no entries left there is nothing to fall back on, and both indices become -1.
    eval("control.model = 0");
    EXPECT_EQ(eval("[control.count, control.currentIndex, control.highlightedIndex, control.currentText]"),
              R"([0,-1,-1,""])");
    // Keys in an open popup without entries must not produce an index: Down finds nothing to
    // highlight, and Return only closes the popup.
    simulator->key("Down");
    simulator->key("Return");
    EXPECT_EQ(eval("[control.currentIndex, control.popup.visible]"), "[-1,false]");
    EXPECT_TRUE(log.messages().empty()) << testing::PrintToString(log.messages());
}

TEST_F(ComboBox, ARoleModelLosingEntriesWhileThePopupIsOpenLeavesTheIndicesOnEntries)
{
    ASSERT_TRUE(load(comboDocument(R"(model: fruits; textRole: "name"; currentIndex: 1)")))
        << testing::PrintToString(errors());
    click(box());
    EXPECT_EQ(eval("[control.highlightedIndex, control.popup.visible]"), "[1,true]");
    // The model object stays the same and changes from within, so the box has to follow the
    // model's own changes here, not a new value of its model property. Removing the current entry
    // 1 moves both indices to 0.
    eval("fruits.remove(1)");
    EXPECT_EQ(eval("[control.count, control.currentIndex, control.highlightedIndex, control.currentText, list.count]"),
              R"([1,0,0,"Apple",1])");
    // One entry is left, so 4 is out of range: the call is refused with a warning, the only one
    // this test expects.
    eval("fruits.remove(4)");
    eval("fruits.clear()");
    EXPECT_EQ(eval("[control.count, control.currentIndex, control.highlightedIndex, control.currentText, list.count]"),
              R"([0,-1,-1,"",0])");
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("remove: 4 is not an entry of the 1")));
}

TEST_F(ComboBox, AnEditableComboBoxTakesTypedTextAndReturnMakesItsEntryCurrent)
{
    ASSERT_TRUE(load(comboDocument(R"(model: ["Apple", "Pear"]; editable: true)"))) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[control.editText, control.contentItem.text]"), R"(["Apple","Apple"])");
    simulator->focus(box());
    // Emptied first, as the field already holds "Apple" and the typed letters are to be the whole
    // text.
    eval("control.contentItem.text = \"\"");
    simulator->type("Pear");
    // Typing changes only the edit text; the current entry stays 0 until Return.
    EXPECT_EQ(eval("[control.editText, control.currentIndex]"), R"(["Pear",0])");
    // Return looks the typed text up among the entries, and "Pear" is entry 1.
    simulator->key("Return");
    EXPECT_EQ(eval("[control.currentIndex, control.currentText, control.editText]"), R"([1,"Pear","Pear"])");
}

} // namespace
