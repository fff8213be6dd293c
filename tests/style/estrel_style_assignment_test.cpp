/*
 * Checks what happens when a value is assigned to the theme or to one of the three colour
 * properties of a style object. A colour value is resolved to ARGB, stored as the object's own and
 * notified if it differs; an unusable one leaves the property as it was and logs a warning. The
 * theme is stored unchecked, except that System is replaced by Light or Dark at the moment of
 * assignment. The tests work on a styled object below a styled parent, so a later change of the
 * parent shows whether the object has a value of its own.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <velk/log_capture.h>
#include <velk/morl/warning.h>

#include "../support/property_notification.h"
#include "estrel_style_fixture.h"

namespace {

using Style = VelSkivEstrelStyle;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test a styled parent and a styled object below it. parent() of a style object is the
// tree object it is attached to, so styled(m_parent->parent()) puts the new object under
// m_parent's attachee and lets it follow m_parent.
class EstrelStyleAssignment : public EstrelStyleTest
{
protected:
    void SetUp() override
    {
        // Must run first: it clears the environment and restores the defaults that the style
        // objects below start from.
        EstrelStyleTest::SetUp();
        m_parent = styled();
        m_style = styled(m_parent->parent());
    }

    Style *m_parent = nullptr;
    Style *m_style = nullptr;
};

// What an assigned value gives, or the text of the warning about it.
struct Assignment
{
    const char *what;
    VelVariant value;
    // Without a value here the assignment must be refused and warned about.
    std::optional<std::uint32_t> argb;
    std::string shown; // the value as the warning shows it
};

// Integers index the Color table, valid from 0 to 19, so 11 is Red and 20 is the first one past
// the end. Names match by case: "Red" is the table's 0xFFE51400, while "red" is the colour keyword
// 0xFFFF0000. "#123" doubles its digits to 112233 and gets full alpha. The double 11.0 is refused
// although it equals a valid index.
const Assignment assignments[] = {
    {"Color value", 11, 0xFFE51400, ""},
    {"first Color", 0, 0xFFA4C400, ""},
    {"last Color", 19, 0xFF87794E, ""},
    {"Color name", "Red", 0xFFE51400, ""},
    {"Color name as bytes", VelByteArray("Steel"), 0xFF647687, ""},
    {"colour with alpha", "#80112233", 0x80112233, ""},
    {"short colour", "#123", 0xFF112233, ""},
    {"colour keyword, not a Color", "red", 0xFFFF0000, ""},
    {"colour value", VelColor(0x40ABCDEF), 0x40ABCDEF, ""},
    {"integer past the table", 20, std::nullopt, "20"},
    {"negative integer", -1, std::nullopt, "-1"},
    {"integer 25", 25, std::nullopt, "25"},
    {"a number that is no integer", 11.0, std::nullopt, "11"},
    {"unknown name", "Ultramarine", std::nullopt, "Ultramarine"},
    {"empty text", "", std::nullopt, ""},
};

TEST_F(EstrelStyleAssignment, ValuesOfEachColorProperty)
{
    for (const char *property : {"accent", "foreground", "background"}) {
        for (const Assignment &a : assignments) {
            SCOPED_TRACE(std::string(property) + ": " + a.what);
            // A fresh object for each row, because an assigned value would stay its own and hide
            // what the next row does.
            Style *style = styled(m_parent->parent());
            const VelVariant before = style->property(property);
            SignalLog signals;
            signals.watch(style, "s");
            VelLogCapture log;

            // True even for a refused value such as 20, so the result does not tell whether the
            // value was used.
            EXPECT_TRUE(style->setProperty(property, a.value));
            if (a.argb) {
                EXPECT_EQ(colorProperty(style, property), *a.argb);
                EXPECT_THAT(log.messages(), IsEmpty());
                EXPECT_THAT(signals.events, ElementsAre("s." + std::string(property) + "Changed"));
            } else {
                EXPECT_EQ(style->property(property), before);
                EXPECT_THAT(log.messages(),
                            ElementsAre("unknown Estrel. " + std::string(property) + "  value:  " + a.shown + " "));
                EXPECT_THAT(signals.events, IsEmpty());
            }

            // An assigned value is the object's own; after an unusable one the object still follows.
            m_parent->setProperty(property, "Olive");
            // Olive is 0xFF6D8764: an object whose assignment was refused has to show it, the
            // others keep their own colour.
            EXPECT_EQ(colorProperty(style, property), a.argb.value_or(0xFF6D8764));
            // The parent is shared by the rows. Left at Olive, it would hand Olive to the next new
            // object from the start, and the check above could no longer tell following from
            // standing still.
            m_parent->resetAccent();
            m_parent->resetForeground();
            m_parent->resetBackground();
        }
    }
}

TEST_F(EstrelStyleAssignment, WarningIsTheAttacheesOwn)
{
    // The location is set on the attachee, not on the style object, and the file URL appears as a
    // plain path in front of the warning.
    velMorlSetObjectLocation(m_style->parent(), "file:///app/Main.morl", 12, 7);
    VelLogCapture log;
    m_style->setBackground("nonsense");
    m_style->setAccent(25);
    EXPECT_THAT(log.messages(), ElementsAre("/app/Main.morl:12:7: unknown Estrel. background  value:  nonsense ",
                                            "/app/Main.morl:12:7: unknown Estrel. accent  value:  25 "));
}

TEST_F(EstrelStyleAssignment, EqualValueNotifiesNothingButBecomesOwn)
{
    SignalLog signals;
    signals.watch(m_style, "s");
    // The name, the index 11 and the hex text all resolve to 0xFFE51400, so the second and third
    // assignments change nothing.
    m_style->setAccent("Red");
    m_style->setAccent(int(Style::Red));
    m_style->setAccent("#FFE51400");
    EXPECT_THAT(signals.events, ElementsAre("s.accentChanged"));

    // The inherited value assigned again: no notification, yet it no longer follows.
    signals.events.clear();
    // Black is what the light theme already shows and Light is the current theme, so both calls
    // only turn inherited values into own ones.
    m_style->setForeground("#FF000000");
    m_style->setTheme(Style::Light);
    EXPECT_THAT(signals.events, IsEmpty());
    m_parent->setForeground("Teal");
    m_parent->setTheme(Style::Dark);
    EXPECT_THAT(signals.events, IsEmpty());
    // Present now: the theme does not decide the foreground any more.
    EXPECT_EQ(colorProperty(m_style, "foreground"), 0xFF000000u);
}

TEST_F(EstrelStyleAssignment, EachPropertyNotifiesUnderItsOwnName)
{
    EXPECT_THAT(velTestSilentProperties(*m_style), IsEmpty());
}

TEST_F(EstrelStyleAssignment, ThemeTakesAnyValueSilently)
{
    VelLogCapture log;
    Style *child = styled(m_style->parent());
    // Neither 42, -3 nor 3 is an enumerator, yet they are stored and passed to the child. System
    // is left out because it is replaced on assignment.
    for (int theme : {42, -3, int(Style::Dark), 3}) {
        SCOPED_TRACE(theme);
        EXPECT_TRUE(m_style->setProperty("theme", theme));
        EXPECT_EQ(m_style->theme(), theme);
        EXPECT_EQ(child->theme(), theme);
    }
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(EstrelStyleAssignment, SystemThemeIsResolvedWhenAssigned)
{
    struct Case
    {
        std::optional<std::string> scheme;
        Style::Theme stored;
    };
    // An unset variable counts as a light system.
    const Case cases[] = {{"dark", Style::Dark}, {"light", Style::Light}, {std::nullopt, Style::Light}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scheme.value_or("<unset>"));
        Style *style = styled();
        Style *child = styled(style->parent());
        m_env.set("VELK_COLOR_SCHEME", c.scheme);
        style->setTheme(Style::System);
        EXPECT_EQ(style->theme(), c.stored);
        // The child receives the resolved theme, not System.
        EXPECT_EQ(child->theme(), c.stored);

        // The system's later change reaches it only with the next assignment.
        const bool nowDark = c.stored != Style::Dark;
        // In the first row the stored theme is Dark, so the variable turns to "light"; reading
        // still gives Dark until System is assigned again, which then gives Light.
        m_env.set("VELK_COLOR_SCHEME", nowDark ? "dark" : "light");
        EXPECT_EQ(style->theme(), c.stored);
        style->setTheme(Style::System);
        EXPECT_EQ(style->theme(), nowDark ? Style::Dark : Style::Light);
    }
}

} // namespace
