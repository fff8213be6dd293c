/*
 * Checks how values travel between style objects whose attachees form a tree. A value set on one
 * object is passed down to the styled objects below it, stops at an object with a value of its
 * own, and is notified from the deepest object up to the one where it was set. A reset drops the
 * own value and takes that of the nearest styled ancestor, or the defaults if there is none. The
 * later tests change the tree itself: moving an attachee, adding or deleting an ancestor's style,
 * and destroying attachees from a handler while a change is under way.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "estrel_style_fixture.h"

namespace {

using Style = VelSkivEstrelStyle;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using EstrelStyleInheritance = EstrelStyleTest;

// Joins the lists in argument order, which matters because the expectations compare the exact
// order of notifications.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The order is children before parent, with siblings in order of creation and the object that was
// set last.
TEST_F(EstrelStyleInheritance, DeepestNotifiesFirst)
{
    // P with children A and B, A with child A1.
    Style *p = styled();
    Style *a = styled(p->parent());
    Style *a1 = styled(a->parent());
    Style *b = styled(p->parent());
    SignalLog signals;
    signals.watch(p, "P");
    signals.watch(a, "A");
    signals.watch(a1, "A1");
    signals.watch(b, "B");

    p->setTheme(Style::Dark);
    // Each object sends its four theme signals as one block before the next object starts. The
    // accent is not among them, since it does not depend on the theme.
    EXPECT_THAT(signals.events, ElementsAreArray(concat(
                                    {themeSignals("A1"), themeSignals("A"), themeSignals("B"), themeSignals("P")})));
    for (Style *s : {a, a1, b})
        EXPECT_EQ(s->theme(), Style::Dark);

    signals.events.clear();
    p->setAccent("Magenta");
    EXPECT_THAT(signals.events,
                ElementsAre("A1.accentChanged", "A.accentChanged", "B.accentChanged", "P.accentChanged"));
}

TEST_F(EstrelStyleInheritance, OwnValueStopsThePassDown)
{
    struct Case
    {
        const char *property;
        VelVariant own, passed;
        std::uint32_t ownArgb, passedArgb; // read as a colour; the theme as its foreground
    };
    // The theme is an integer and cannot be read as a colour, so its row uses the default
    // foreground it leads to: black for Light, white for Dark.
    const Case cases[] = {
        {"theme", int(Style::Light), int(Style::Dark), 0xFF000000, 0xFFFFFFFF},
        {"accent", "Steel", "Crimson", 0xFF647687, 0xFFA20025},
        {"foreground", "#FF112233", "Yellow", 0xFF112233, 0xFFE3C800},
        {"background", "#FF445566", "Brown", 0xFF445566, 0xFF825A2C},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.property);
        // A window W; D below it with its own value, and D's child E; F beside D.
        Style *w = styled();
        Style *d = styled(w->parent());
        // An unstyled object sits between D and E, so E has to skip it to find D as its styled
        // ancestor.
        Style *e = styled(node(d->parent()));
        // F has no value of its own and proves that the change was really passed down; without it,
        // D and E keeping their colours could mean that nothing was sent.
        Style *f = styled(w->parent());
        // Set before E is watched, because this assignment is itself passed down to E and would
        // fill the log.
        d->setProperty(c.property, c.own);
        SignalLog signals;
        signals.watch(e, "E");

        w->setProperty(c.property, c.passed);
        const char *shown = std::string(c.property) == "theme" ? "foreground" : c.property;
        EXPECT_EQ(colorProperty(d, shown), c.ownArgb);
        EXPECT_EQ(colorProperty(e, shown), c.ownArgb);
        EXPECT_EQ(colorProperty(f, shown), c.passedArgb);
        // E has no own value, but its nearest styled ancestor is D, which did not change.
        EXPECT_THAT(signals.events, IsEmpty());
    }
}

TEST_F(EstrelStyleInheritance, ResetFollowsTheAncestorOrTheDefaults)
{
    struct Case
    {
        const char *what;
        // When false the root gets no style object at all, so the reset has to fall back on the
        // defaults; the ancestorValue of such a row is not used.
        bool styledAncestor;
        const char *property;
        VelVariant ancestorValue, ownValue;
        std::uint32_t expected; // read as a colour; the theme as its foreground
    };
    const Case cases[] = {
        {"theme from the ancestor", true, "theme", int(Style::Dark), int(Style::Light), 0xFFFFFFFF},
        {"theme from the defaults", false, "theme", VelVariant(), int(Style::Dark), 0xFF000000},
        {"accent from the ancestor", true, "accent", "Amber", "Pink", 0xFFF0A30A},
        {"accent from the defaults", false, "accent", VelVariant(), "Pink", 0xFF3E65FF},
        {"foreground from the ancestor", true, "foreground", "Emerald", "Pink", 0xFF008A00},
        {"foreground from the defaults", false, "foreground", VelVariant(), "Pink", 0xFF000000},
        {"background from the ancestor", true, "background", "Indigo", "Pink", 0xFF6A00FF},
        {"background from the defaults", false, "background", VelVariant(), "Pink", 0xFFFFFFFF},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        VelObject *root = node();
        if (c.styledAncestor)
            styleOf(root)->setProperty(c.property, c.ancestorValue);
        Style *style = styled(root);
        Style *child = styled(style->parent());
        style->setProperty(c.property, c.ownValue);

        // The reset goes through the meta-object rather than the C++ method, so it also proves
        // that the property is declared resettable.
        const int index = style->effectiveMetaObject()->indexOfProperty(c.property);
        EXPECT_TRUE(style->effectiveMetaObject()->property(index).reset(style));
        const char *shown = std::string(c.property) == "theme" ? "foreground" : c.property;
        EXPECT_EQ(colorProperty(style, shown), c.expected);
        // The child never had a value of its own, so the result of the reset must be passed on to
        // it as well.
        EXPECT_EQ(colorProperty(child, shown), c.expected);
    }
}

// The parent differs from the defaults on purpose. A reset that wrongly went to the defaults would
// turn the theme to Light and the accent to 0xFF3E65FF, and the log would show it.
TEST_F(EstrelStyleInheritance, ResetWithoutOwnValueDoesNothing)
{
    Style *parent = styled();
    parent->setTheme(Style::Dark);
    parent->setAccent("Red");
    Style *style = styled(parent->parent());
    SignalLog signals;
    signals.watch(style, "s");
    style->resetTheme();
    style->resetAccent();
    style->resetForeground();
    style->resetBackground();
    EXPECT_THAT(signals.events, IsEmpty());
    EXPECT_EQ(style->theme(), Style::Dark);
    EXPECT_EQ(colorProperty(style, "accent"), 0xFFE51400u);
}

TEST_F(EstrelStyleInheritance, ResetReturnsToTheConfiguredForeground)
{
    // Colour and flag go together: the flag makes the configured colour count instead of the
    // theme's black or white. The fixture puts both back after the test.
    defaultForeground = 0xFF336699;
    hasDefaultForeground = true;
    Style *style = styled();
    style->setForeground("Lime");
    style->resetForeground();
    // The same colour in both themes shows that the configured foreground wins over the theme.
    for (Style::Theme theme : {Style::Light, Style::Dark}) {
        style->setTheme(theme);
        EXPECT_EQ(colorProperty(style, "foreground"), 0xFF336699u) << theme;
    }
}

TEST_F(EstrelStyleInheritance, ResetToAnEqualColourLeavesItAbsentAndSilent)
{
    // The stored colour equals the default, so the reset compares equal: the theme decides again, unnotified.
    Style *style = styled();
    style->setTheme(Style::Dark);
    // Black while the theme is Dark: the assigned colour is shown in place of the theme's white.
    style->setForeground("#FF000000");
    EXPECT_EQ(colorProperty(style, "foreground"), 0xFF000000u);
    SignalLog signals;
    signals.watch(style, "s");
    style->resetForeground();
    // What is read goes from black to white, although the log below stays empty. Two things decide
    // the foreground, the stored colour and whether it counts as present, and only the first is
    // compared before notifying.
    EXPECT_EQ(colorProperty(style, "foreground"), 0xFFFFFFFFu);
    EXPECT_THAT(signals.events, IsEmpty());
}

TEST_F(EstrelStyleInheritance, PresenceFlagTravelsWithTheColour)
{
    // A foreground assigned on the ancestor is shown below it in either theme.
    Style *window = styled();
    window->setForeground("#FF0000AA");
    Style *style = styled(window->parent());
    // With the colour inherited but not its flag, the own Dark theme would show white here.
    style->setTheme(Style::Dark);
    EXPECT_EQ(colorProperty(style, "foreground"), 0xFF0000AAu);
    // Its reset takes the flag back too: the ancestor still shows its own.
    style->setForeground("#FF00AA00");
    style->resetForeground();
    EXPECT_EQ(colorProperty(style, "foreground"), 0xFF0000AAu);
}

TEST_F(EstrelStyleInheritance, FocusedControlOwnsItsThemeOnlyWhileFocused)
{
    // A spin box binds its theme to Light while it has active focus and to undefined otherwise.
    for (bool styledAncestor : {true, false}) {
        SCOPED_TRACE(styledAncestor);
        // With Dark as the default, both rounds expect the same return value: from the ancestor in
        // the first, from the defaults in the second. It has to be set before the style objects
        // are made, since they take it at creation.
        defaultTheme = Style::Dark;
        VelObject *root = node();
        if (styledAncestor)
            styleOf(root)->setTheme(Style::Dark);
        Style *spinBox = styled(root);
        ASSERT_EQ(spinBox->theme(), Style::Dark);
        spinBox->setTheme(Style::Light);
        EXPECT_EQ(spinBox->theme(), Style::Light);
        spinBox->resetTheme();
        EXPECT_EQ(spinBox->theme(), Style::Dark);
    }
}

TEST_F(EstrelStyleInheritance, MovingUnderANewStyledAncestor)
{
    Style *ancestor = styled();
    ancestor->setTheme(Style::Dark);
    ancestor->setAccent("Violet");
    ancestor->setForeground("#FF010203");
    ancestor->setBackground("#FF040506");
    // The item hangs below an unstyled root, so its style starts from the defaults and has no
    // attached parent until the move.
    VelObject *item = node(node());
    Style *style = styleOf(item);
    Style *child = styled(item);
    // An own accent, which must survive the move without a notification; the ancestor's Violet
    // must not replace it.
    style->setAccent("Taupe");
    SignalLog signals;
    signals.watch(style, "s");

    item->setParent(ancestor->parent());
    EXPECT_EQ(style->attachedParent(), ancestor);
    // foregroundChanged and backgroundChanged appear twice: first within the theme's block,
    // because the theme decides both colours until then, and again when the ancestor's assigned
    // colours arrive.
    EXPECT_THAT(signals.events,
                ElementsAreArray(concat({themeSignals("s"), {"s.foregroundChanged"}, {"s.backgroundChanged"}})));
    EXPECT_EQ(colorProperty(style, "accent"), 0xFF87794Eu);
    for (Style *s : {style, child}) {
        EXPECT_EQ(s->theme(), Style::Dark);
        EXPECT_EQ(colorProperty(s, "foreground"), 0xFF010203u);
        EXPECT_EQ(colorProperty(s, "background"), 0xFF040506u);
    }
}

TEST_F(EstrelStyleInheritance, AncestorStyleCreatedLaterIsFollowed)
{
    VelObject *window = node();
    Style *inner = styled(node(window));
    SignalLog signals;
    signals.watch(inner, "inner");
    // Creating the outer style is enough to link the inner one to it. Both still hold the
    // defaults, so the link itself notifies nothing.
    Style *outer = styleOf(window);
    EXPECT_EQ(inner->attachedParent(), outer);
    EXPECT_THAT(signals.events, IsEmpty());
    outer->setTheme(Style::Dark);
    EXPECT_EQ(inner->theme(), Style::Dark);
}

TEST_F(EstrelStyleInheritance, LosingTheStyledAncestorKeepsTheValues)
{
    Style *window = styled();
    window->setTheme(Style::Dark);
    window->setAccent("Cyan");
    Style *style = styled(window->parent());
    SignalLog signals;
    signals.watch(style, "s");
    // Deletes the style object alone. Its attachee stays in the tree, and so does the styled
    // object below it.
    delete window;
    EXPECT_EQ(style->attachedParent(), nullptr);
    // The values received earlier are kept; falling back to the defaults would give Light and
    // 0xFF3E65FF.
    EXPECT_EQ(style->theme(), Style::Dark);
    EXPECT_EQ(colorProperty(style, "accent"), 0xFF1BA1E2u);
    EXPECT_THAT(signals.events, IsEmpty());
}

// A change passed down from the root R of R > A > {B1 > C, B2, B3}: a handler of C (the first to be notified)
// destroys an attachee, its own or one above it. The pass goes on over what is left, and everything left ends
// with the new value.
TEST_F(EstrelStyleInheritance, AHandlerThatDestroysAnAttacheeMidChangeLeavesTheRestConsistent)
{
    // A theme change sends four signals per object, so the theme is tried with the handler on each
    // of them: the destruction then falls at four different points of the same pass.
    const struct
    {
        const char *signal;
        void (*change)(Style *root);
        const char *property;
    } changes[] = {
        {"themeChanged", [](Style *r) { r->setTheme(Style::Dark); }, "theme"},
        {"paletteChanged", [](Style *r) { r->setTheme(Style::Dark); }, "theme"},
        {"foregroundChanged", [](Style *r) { r->setTheme(Style::Dark); }, "theme"},
        {"backgroundChanged", [](Style *r) { r->setTheme(Style::Dark); }, "theme"},
        {"accentChanged", [](Style *r) { r->setAccent("Crimson"); }, "accent"},
        {"foregroundChanged", [](Style *r) { r->setForeground("#123456"); }, "foreground"},
        {"backgroundChanged", [](Style *r) { r->setBackground("#654321"); }, "background"},
    };
    // Whose attachee C's handler destroys.
    const char *const victims[] = {"C", "B1", "A", "B2"};
    for (const auto &change : changes) {
        // Held as std::string so that the comparisons below compare text and not pointers.
        for (const std::string victim : victims) {
            SCOPED_TRACE(std::string(change.property) + " " + change.signal + ", destroying " + victim);
            Style *r = styled();
            Style *a = styled(r->parent());
            Style *b1 = styled(a->parent());
            Style *c = styled(b1->parent());
            Style *b2 = styled(a->parent());
            Style *b3 = styled(a->parent());
            const std::pair<std::string, Style *> styles[] = {{"A", a}, {"B1", b1}, {"C", c}, {"B2", b2}, {"B3", b3}};
            // These turn null when their style object is destroyed. After the change the raw
            // pointers in styles may dangle, so only the names are read from there.
            std::vector<VelPointer<Style>> guarded;
            VelObject *target = nullptr;
            for (const auto &[name, style] : styles) {
                guarded.emplace_back(style);
                if (name == victim)
                    target = style->parent();
            }
            // The handler deletes through this guard: should it run again after the victim is
            // gone, it deletes null, which does nothing. The target is the attachee, so its style
            // and the whole subtree go with it.
            VelPointer<VelObject> victimAttachee(target);
            VelObject::connect(c, change.signal, c, [&victimAttachee](void **) { delete victimAttachee.data(); });

            change.change(r);
            EXPECT_FALSE(victimAttachee);
            // The root is not among the victims, so it is still there to give the expected value.
            const VelVariant expected = r->property(change.property);
            for (std::size_t i = 0; i < guarded.size(); ++i) {
                if (guarded[i]) {
                    EXPECT_EQ(guarded[i]->property(change.property).toString(), expected.toString()) << styles[i].first;
                }
            }
            // B3 is the last below A to be reached, so a pass cut short by the destruction would
            // leave it with the old value. That makes its survival worth checking for the victims
            // C, B1 and B2.
            EXPECT_EQ(bool(guarded.back()), victim != "A") << "B3 goes only with A";
            // Destroys this round's tree, so the next round starts with nothing but its own
            // objects.
            m_roots.clear();
        }
    }
}

} // namespace
