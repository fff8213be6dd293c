// The menu item and menu bar item templates: what triggers them, hover highlighting, the menus they refer to
// (menus only) and the menu bar item opening its menu.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>
#include <velk/skiv/window.h>
#include <velk/controls/color_image.h>
#include <velk/controls/menu_bar_item.h>
#include <velk/controls/menu_item.h>
#include <velk/controls/menu_separator.h>
#include <velk/controls/theme.h>

#include "../skiv/signal_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One gesture and the signals it must cause. The same table serves the menu item and the menu bar
// item, so a gesture takes their common base, `VelSkivMenuEntry`.
struct TriggerCase
{
    const char *name;
    bool checkable;
    bool enabled;
    std::function<void(VelMorlInputSimulator *, VelSkivMenuEntry *, VelSkivItem *other)> gesture;
    // The exact sequence among checkedChanged, clicked and triggered; empty means that none of the
    // three may come.
    std::vector<std::string> fired;
};

void PrintTo(const TriggerCase &c, std::ostream *out) { *out << c.name; }

// The result of `focus` is left unchecked, so the disabled case can use this helper whether or not
// the entry takes the focus. Unfocusing after each key leaves no focus behind in the shared
// simulator.
void keyWithFocus(VelMorlInputSimulator *s, VelSkivMenuEntry *entry, const char *key)
{
    s->focus(entry);
    s->key(key);
    s->unfocus();
}

// The rows that expect no signal are checkable ones, so a toggle without a click would show as
// "checkedChanged" too. Where a checkable entry is triggered, its state changes first, then comes
// "clicked", then "triggered", so a handler of either later signal sees the new state.
const TriggerCase triggerCases[] = {
    {"ClickTriggersAfterClicked",
     false,
     true,
     [](VelMorlInputSimulator *s, VelSkivMenuEntry *e, VelSkivItem *) {
         s->press(e);
         s->release(e);
     },
     {"clicked", "triggered"}},
    {"ClickTogglesACheckableOneBeforeTriggering",
     true,
     true,
     [](VelMorlInputSimulator *s, VelSkivMenuEntry *e, VelSkivItem *) {
         s->press(e);
         s->release(e);
     },
     {"checkedChanged", "clicked", "triggered"}},
    {"ReleaseElsewhereDoesNotTrigger",
     true,
     true,
     [](VelMorlInputSimulator *s, VelSkivMenuEntry *e, VelSkivItem *o) {
         // The release lands on the second item, which starts at y 50, below the entry's height of
         // 40.
         s->press(e);
         s->release(o);
     },
     {}},
    {"ReturnTriggers",
     true,
     true,
     [](VelMorlInputSimulator *s, VelSkivMenuEntry *e, VelSkivItem *) { keyWithFocus(s, e, "Return"); },
     {"checkedChanged", "clicked", "triggered"}},
    {"EnterTriggers",
     false,
     true,
     [](VelMorlInputSimulator *s, VelSkivMenuEntry *e, VelSkivItem *) { keyWithFocus(s, e, "Enter"); },
     {"clicked", "triggered"}},
    {"SpaceTriggers",
     false,
     true,
     [](VelMorlInputSimulator *s, VelSkivMenuEntry *e, VelSkivItem *) { keyWithFocus(s, e, "Space"); },
     {"clicked", "triggered"}},
    {"OtherKeysDoNot",
     true,
     true,
     [](VelMorlInputSimulator *s, VelSkivMenuEntry *e, VelSkivItem *) {
         // Three keys share one row, as the expected list is empty for them together.
         keyWithFocus(s, e, "Escape");
         keyWithFocus(s, e, "Down");
         keyWithFocus(s, e, "a");
     },
     {}},
    {"ADisabledOneIgnoresKeysAndClicks",
     true,
     false,
     [](VelMorlInputSimulator *s, VelSkivMenuEntry *e, VelSkivItem *) {
         keyWithFocus(s, e, "Return");
         s->press(e);
         s->release(e);
     },
     {}},
};

// Holds the items without deriving from `::testing::Test`, so that it can be joined both with
// `TestWithParam` and with plain `Test`.
template <class Entry>
class EntryFixture
{
protected:
    // The entry is 40 high and the other item starts at 50, so they do not overlap and a point
    // inside one cannot hit the other.
    EntryFixture()
    {
        entry->setWidth(200);
        entry->setHeight(40);
        other->setY(50);
        other->setWidth(200);
        other->setHeight(40);
    }
    // The simulator outlives the test. The hover has to end here, while `root` and its items still
    // exist, as members are destroyed after this body has run.
    ~EntryFixture() { simulator->unhover(&root); }

    VelMorlInputSimulator *simulator = VelMorlInputSimulator::instance();
    // Declared before `entry` and `other`, whose initialisers pass it as their parent.
    VelSkivItem root;
    Entry *entry = new Entry(&root);
    VelSkivItem *other = new VelSkivItem(&root);
};

// Runs one row on either type of entry.
template <class Entry>
void expectTrigger(Entry *entry, VelSkivItem *other, const TriggerCase &c)
{
    entry->setCheckable(c.checkable);
    entry->setEnabled(c.enabled);
    // Created after the entry is set up, so that what `setCheckable` and `setEnabled` may emit is
    // not counted as part of the gesture.
    SignalCounter counter(entry, {"checkedChanged", "clicked", "triggered"});
    c.gesture(VelMorlInputSimulator::instance(), entry, other);
    EXPECT_EQ(counter.fired(), c.fired);
}

class MenuItemTrigger : public EntryFixture<VelSkivMenuItem>, public ::testing::TestWithParam<TriggerCase>
{};
class MenuBarItemTrigger : public EntryFixture<VelSkivMenuBarItem>, public ::testing::TestWithParam<TriggerCase>
{};

TEST_P(MenuItemTrigger, FollowsTheGesture) { expectTrigger(entry, other, GetParam()); }
TEST_P(MenuBarItemTrigger, FollowsTheGesture) { expectTrigger(entry, other, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Controls, MenuItemTrigger, ::testing::ValuesIn(triggerCases),
                         [](const auto &info) { return std::string(info.param.name); });
// The second run of the same eight rows: a row added to the table is tested on both types, so it
// has to hold for both.
INSTANTIATE_TEST_SUITE_P(Controls, MenuBarItemTrigger, ::testing::ValuesIn(triggerCases),
                         [](const auto &info) { return std::string(info.param.name); });

class MenuItemInput : public EntryFixture<VelSkivMenuItem>, public ::testing::Test
{};

// Without a menu the entry follows the pointer by itself. Moving on to the other item ends the
// highlight, which gives the second notification.
TEST_F(MenuItemInput, HoverHighlightsAnItemInNoMenu)
{
    SignalCounter counter(entry, {"highlightedChanged"});
    simulator->hover(entry);
    EXPECT_TRUE(entry->isHighlighted());
    simulator->pointer(other, 10, 10);
    EXPECT_FALSE(entry->isHighlighted());
    EXPECT_THAT(counter.fired(), ElementsAre("highlightedChanged", "highlightedChanged"));
}

// Once a menu is set, hovering changes the highlight in neither direction: entering leaves it off,
// and after it is turned on by hand, leaving keeps it on.
TEST_F(MenuItemInput, InAMenuHoverLeavesHighlightingToTheMenu)
{
    VelSkivMenu menu;
    SignalCounter counter(entry, {"menuChanged"});
    entry->setMenu(&menu);
    // The same menu again is no change, so the list below holds one notification.
    entry->setMenu(&menu);
    EXPECT_EQ(entry->property("menu").toObject(), &menu);
    EXPECT_THAT(counter.fired(), ElementsAre("menuChanged"));

    simulator->hover(entry);
    EXPECT_TRUE(entry->isHovered());
    EXPECT_FALSE(entry->isHighlighted());
    entry->setHighlighted(true);
    simulator->unhover(entry);
    EXPECT_TRUE(entry->isHighlighted());
}

TEST_F(MenuItemInput, SubMenuTakesMenusOnlyAndForgetsADestroyedOne)
{
    SignalCounter counter(entry, {"subMenuChanged"});
    auto menu = std::make_unique<VelSkivMenu>();
    // The variant carries a plain `VelObject` pointer, so whether the object is a menu is decided
    // at run time, when the property is set.
    EXPECT_TRUE(entry->setProperty("subMenu", VelVariant(static_cast<VelObject *>(menu.get()))));
    EXPECT_EQ(entry->subMenu(), menu.get());

    // `other` is an item but not a menu: the write reports failure, the earlier menu stays and no
    // signal comes.
    EXPECT_FALSE(entry->setProperty("subMenu", VelVariant(static_cast<VelObject *>(other))));
    EXPECT_EQ(entry->subMenu(), menu.get());

    // From here the property reads null by itself. Writing null is then no change, and the
    // destruction is not announced either, so the single "subMenuChanged" is from the first write.
    menu.reset();
    EXPECT_EQ(entry->property("subMenu").toObject(), nullptr);
    entry->setProperty("subMenu", VelVariant(static_cast<VelObject *>(nullptr)));
    EXPECT_THAT(counter.fired(), ElementsAre("subMenuChanged"));
}

TEST_F(MenuItemInput, ArrowIsAPartThatGoesWithItsItem)
{
    SignalCounter counter(entry, {"arrowChanged"});
    // Created without a parent, so the parent checked below can only come from `setArrow`.
    auto *arrow = new VelSkivItem;
    entry->setArrow(arrow);
    EXPECT_EQ(arrow->parentItem(), entry);
    // Deleting the arrow makes the entry forget it and notify a second time.
    delete arrow;
    EXPECT_EQ(entry->arrow(), nullptr);
    EXPECT_THAT(counter.fired(), ElementsAre("arrowChanged", "arrowChanged"));

    // An item that goes with its arrow is not called back by it.
    auto *item = new VelSkivMenuItem(&root);
    // This arrow is already a child of its item. There is no expectation after the delete: the
    // test passes by getting through it.
    item->setArrow(new VelSkivColorImage(item));
    delete item;
}

class MenuBarItemInput : public EntryFixture<VelSkivMenuBarItem>, public ::testing::Test
{};

TEST_F(MenuBarItemInput, HoverHighlightsAndTriggeringOpensTheMenu)
{
    simulator->hover(entry);
    EXPECT_TRUE(entry->isHighlighted());

    // The menu needs a window to open in. The window is declared first, so the menu inside it is
    // destroyed before it.
    VelSkivWindow window;
    VelSkivMenu menu;
    menu.setParentItem(window.contentItem());
    EXPECT_TRUE(entry->setProperty("menu", VelVariant(static_cast<VelObject *>(&menu))));
    EXPECT_EQ(entry->menu(), &menu);
    simulator->press(entry);
    simulator->release(entry);
    EXPECT_TRUE(menu.isOpened());
    EXPECT_TRUE(menu.isVisible());
    // Closed between the two ways of opening; otherwise the check after the Return key would pass
    // on the click alone.
    menu.close();
    simulator->focus(entry);
    simulator->key("Return");
    simulator->unfocus();
    EXPECT_TRUE(menu.isOpened());
    menu.close();

    // Not a menu: refused, the menu stays.
    EXPECT_FALSE(entry->setProperty("menu", VelVariant(static_cast<VelObject *>(other))));
    EXPECT_EQ(entry->menu(), &menu);

    // The pointer has stayed on the entry since the start, so the highlight ends with this and not
    // with the menu opening or closing.
    simulator->unhover(entry);
    EXPECT_FALSE(entry->isHighlighted());
}

TEST_F(MenuBarItemInput, WithoutAMenuATriggerOpensNothing)
{
    SignalCounter counter(entry, {"triggered"});
    // A click made from code triggers just as the pointer does. With no menu set, the trigger is
    // still announced and none is created for it.
    entry->click();
    EXPECT_THAT(counter.fired(), ElementsAre("triggered"));
    EXPECT_EQ(entry->menu(), nullptr);
}

TEST(MenuEntries, TakeTheMenuAndMenuBarFonts)
{
    VelSkivTheme *theme = VelSkivTheme::instance();
    const VelFont previousMenu = theme->font(VelSkivTheme::Menu);
    const VelFont previousBar = theme->font(VelSkivTheme::MenuBar);
    // Two different families, so an entry that took the other one's font from the theme would
    // fail.
    VelFont menuFont("Menu Face");
    VelFont barFont("Bar Face");
    theme->setFont(VelSkivTheme::Menu, menuFont);
    theme->setFont(VelSkivTheme::MenuBar, barFont);
    EXPECT_EQ(VelSkivMenuItem().font(), menuFont);
    EXPECT_EQ(VelSkivMenuBarItem().font(), barFont);
    theme->setFont(VelSkivTheme::Menu, previousMenu);
    theme->setFont(VelSkivTheme::MenuBar, previousBar);
}

TEST(MenuSeparator, TakesNoFocus) { EXPECT_EQ(VelSkivMenuSeparator().focusPolicy(), VelSkivNamespace::NoFocus); }

} // namespace
