/*
 * Checks what can be read from a style object and from its static meta-object. Colours are read by
 * property name, as the engine reads them, and compared with tables for the light and dark themes;
 * the meta-object tests pin names, order, types and flags. Several tables rely on declaration
 * order: the four configurable properties come first and the palette follows, so a property that
 * is added or moved needs the same change here. The last test covers the values a new style object
 * takes from its styled ancestor on creation.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <velk/metaobject.h>

#include "estrel_style_fixture.h"

namespace {

using Style = VelSkivEstrelStyle;
using EstrelStyleReading = EstrelStyleTest;

TEST_F(EstrelStyleReading, UnconfiguredObjectInEachTheme)
{
    struct Case
    {
        // A plain int, since values outside the enumeration are stored too and must be read back
        // unchanged.
        int theme;
        std::uint32_t foreground, background;
    };
    // A stored theme other than Dark reads as Light everywhere.
    const Case cases[] = {
        {Style::Light, 0xFF000000, 0xFFFFFFFF},
        {Style::Dark, 0xFFFFFFFF, 0xFF000000},
        {7, 0xFF000000, 0xFFFFFFFF},
        {-1, 0xFF000000, 0xFFFFFFFF},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.theme);
        Style *style = styled();
        style->setTheme(Style::Theme(c.theme));
        // The stored 7 or -1 comes back as it is, although the colours treat it as Light.
        EXPECT_EQ(style->property("theme").toInt(), c.theme);
        EXPECT_EQ(colorProperty(style, "accent"), 0xFF3E65FFu);
        EXPECT_EQ(colorProperty(style, "foreground"), c.foreground);
        EXPECT_EQ(colorProperty(style, "background"), c.background);
    }
}

TEST_F(EstrelStyleReading, PaletteInEachTheme)
{
    struct Entry
    {
        const char *name;
        std::uint32_t light, dark;
    };
    // Rows stand in the order of declaration, because row i is matched with property offset + 4 +
    // i: altHighColor is row 0 and the fifth property of the class. The first byte is alpha, so
    // 0x33FFFFFF is white at 51/255, or 20 percent. Most alt and base colours swap black and white
    // between the themes, while the chromeBlack ones are the same in both.
    const Entry palette[] = {
        {"altHighColor", 0xFFFFFFFF, 0xFF000000},           {"altLowColor", 0x33FFFFFF, 0x33000000},
        {"altMediumColor", 0x99FFFFFF, 0x99000000},         {"altMediumHighColor", 0xCCFFFFFF, 0xCC000000},
        {"altMediumLowColor", 0x66FFFFFF, 0x66000000},      {"baseHighColor", 0xFF000000, 0xFFFFFFFF},
        {"baseLowColor", 0x33000000, 0x33FFFFFF},           {"baseMediumColor", 0x99000000, 0x99FFFFFF},
        {"baseMediumHighColor", 0xCC000000, 0xCCFFFFFF},    {"baseMediumLowColor", 0x66000000, 0x66FFFFFF},
        {"chromeAltLowColor", 0xFF171717, 0xFFF2F2F2},      {"chromeBlackHighColor", 0xFF000000, 0xFF000000},
        {"chromeBlackLowColor", 0x33000000, 0x33000000},    {"chromeBlackMediumLowColor", 0x66000000, 0x66000000},
        {"chromeBlackMediumColor", 0xCC000000, 0xCC000000}, {"chromeDisabledHighColor", 0xFFCCCCCC, 0xFF333333},
        {"chromeDisabledLowColor", 0xFF7A7A7A, 0xFF858585}, {"chromeHighColor", 0xFFCCCCCC, 0xFF767676},
        {"chromeLowColor", 0xFFF2F2F2, 0xFF171717},         {"chromeMediumColor", 0xFFE6E6E6, 0xFF1F1F1F},
        {"chromeMediumLowColor", 0xFFF2F2F2, 0xFF2B2B2B},   {"chromeWhiteColor", 0xFFFFFFFF, 0xFFFFFFFF},
        {"listLowColor", 0x19000000, 0x19FFFFFF},           {"listMediumColor", 0x33000000, 0x33FFFFFF},
    };
    Style *light = styled();
    Style *dark = styled();
    dark->setTheme(Style::Dark);
    Style *odd = styled();
    // Neither Light nor Dark, so the light column is expected from it.
    odd->setTheme(Style::Theme(5));
    // An assigned foreground does not reach the palette.
    light->setForeground("Red");

    // Index of the first property the class itself declares; inherited ones come before it, and
    // the four configurable ones take the first places after it.
    const int offset = Style::staticMetaObject.propertyOffset();
    for (std::size_t i = 0; i < std::size(palette); ++i) {
        const Entry &e = palette[i];
        SCOPED_TRACE(e.name);
        EXPECT_STREQ(Style::staticMetaObject.property(offset + 4 + int(i)).name().c_str(), e.name);
        EXPECT_EQ(colorProperty(light, e.name), e.light);
        EXPECT_EQ(colorProperty(dark, e.name), e.dark);
        EXPECT_EQ(colorProperty(odd, e.name), e.light);
    }
    // Fails when a palette property is added without a row above, which the loop alone would not
    // notice.
    EXPECT_EQ(Style::staticMetaObject.propertyCount(), offset + 4 + int(std::size(palette)));
}

TEST_F(EstrelStyleReading, ColorOfEveryAccent)
{
    // Indexed by the value of the Color enumerator: entry 0 is Lime, entry 11 Red and entry 19
    // Taupe.
    const std::uint32_t accents[] = {
        0xFFA4C400, 0xFF60A917, 0xFF008A00, 0xFF00ABA9, 0xFF1BA1E2, 0xFF3E65FF, 0xFF6A00FF,
        0xFFAA00FF, 0xFFF472D0, 0xFFD80073, 0xFFA20025, 0xFFE51400, 0xFFFA6800, 0xFFF0A30A,
        0xFFE3C800, 0xFF825A2C, 0xFF6D8764, 0xFF647687, 0xFF76608A, 0xFF87794E,
    };
    const VelMetaEnum *colors = Style::staticMetaObject.enumeratorByName("Color");
    ASSERT_NE(colors, nullptr);
    // Fatal on a mismatch, because the loop below indexes accents by the number of keys.
    ASSERT_EQ(colors->keyCount(), int(std::size(accents)));

    // Independent of the object's own accent and theme.
    Style *style = styled();
    // Dark and Red differ from the defaults, so a color() that looked at the object's state would
    // give itself away.
    style->setTheme(Style::Dark);
    style->setAccent("Red");
    const VelMetaMethod &method = Style::staticMetaObject.method(Style::staticMetaObject.indexOfMethod("color"));
    for (int i = 0; i < colors->keyCount(); ++i) {
        SCOPED_TRACE(colors->key(i));
        EXPECT_EQ(colors->value(i), i);
        EXPECT_EQ(style->color(Style::Color(i)), VelColor(accents[i]));
        // Through the meta-object, as a document's call of Estrel.color(...) arrives.
        VelColor result;
        int argument = i;
        // The first slot takes the return value and the next points to the argument. The argument
        // is an int, matching the parameter type the meta-object declares for color.
        void *args[] = {&result, &argument};
        ASSERT_TRUE(method.invoke(style, args));
        EXPECT_EQ(result, VelColor(accents[i]));
    }
    // Outside the table: the invalid colour, nothing read out of bounds.
    for (int outside : {-1, 20, 1 << 30})
        EXPECT_FALSE(style->color(Style::Color(outside)).isValid()) << outside;
}

// Needs no style object and no fixture: it reads the static description alone.
TEST(EstrelStyleMetaObject, WhatTheEngineSees)
{
    const VelMetaObject &mo = Style::staticMetaObject;
    EXPECT_STREQ(mo.className(), "VelSkivEstrelStyle");
    EXPECT_EQ(mo.superClass(), &VelSkivAttachedPropertyPropagator::staticMetaObject);

    using Info = std::pair<std::string, std::string>;
    std::vector<Info> infos;
    // Starts at the class's own offset, so entries inherited from base classes stay out of the
    // comparison.
    for (int i = mo.classInfoOffset(); i < mo.classInfoCount(); ++i)
        infos.push_back(mo.classInfo(i));
    EXPECT_THAT(infos, testing::ElementsAre(Info{"MORL.Element", "Estrel"}, Info{"MORL.Attached", "VelSkivEstrelStyle"},
                                            Info{"MORL.Creatable", "false"}, Info{"MORL.UncreatableReason", ""},
                                            Info{"MORL.AddedInVersion", "512"}));

    struct Enumeration
    {
        const char *name;
        std::vector<std::string> keys;
    };
    const Enumeration enumerations[] = {
        {"Theme", {"Light", "Dark", "System"}},
        {"Color", {"Lime",    "Green", "Emerald", "Teal",  "Cyan",   "Cobalt", "Indigo", "Violet", "Pink",  "Magenta",
                   "Crimson", "Red",   "Orange",  "Amber", "Yellow", "Brown",  "Olive",  "Steel",  "Mauve", "Taupe"}},
    };
    for (const Enumeration &e : enumerations) {
        SCOPED_TRACE(e.name);
        const VelMetaEnum *meta = mo.enumeratorByName(e.name);
        ASSERT_NE(meta, nullptr);
        EXPECT_FALSE(meta->isFlag());
        EXPECT_FALSE(meta->isScoped());
        // Fatal on a mismatch, because the loop indexes keys with the enumeration's count.
        ASSERT_EQ(meta->keyCount(), int(e.keys.size()));
        for (int i = 0; i < meta->keyCount(); ++i) {
            EXPECT_EQ(meta->key(i), e.keys[std::size_t(i)]);
            EXPECT_EQ(meta->value(i), i);
        }
    }

    // Five signals without arguments, then color.
    const char *signalNames[] = {"themeChanged", "accentChanged", "foregroundChanged", "backgroundChanged",
                                 "paletteChanged"};
    // The fixed indexes below, 0 to 4 for the signals and 5 for color, depend on this count and on
    // the order of declaration.
    ASSERT_EQ(mo.methodCount() - mo.methodOffset(), 6);
    for (int i = 0; i < 5; ++i) {
        const VelMetaMethod &signal = mo.method(mo.methodOffset() + i);
        EXPECT_EQ(signal.name(), signalNames[i]);
        EXPECT_EQ(signal.methodType(), VelMetaMethod::Signal);
        EXPECT_EQ(signal.access(), VelMetaMethod::Public);
        EXPECT_EQ(signal.parameterCount(), 0);
    }
    const VelMetaMethod &color = mo.method(mo.methodOffset() + 5);
    EXPECT_EQ(color.name(), "color");
    EXPECT_EQ(color.methodType(), VelMetaMethod::Method);
    EXPECT_EQ(color.access(), VelMetaMethod::Public);
    EXPECT_EQ(color.flags(), unsigned(VelMetaMethod::Invokable | VelMetaMethod::Const));
    EXPECT_EQ(color.returnType(), int(VelMetaType::Color));
    EXPECT_THAT(color.parameterTypes(), testing::ElementsAre(int(VelMetaType::Int)));
    EXPECT_THAT(color.parameterNames(), testing::ElementsAre("color"));

    using F = VelMetaProperty;
    // Flags of a palette colour: it can be read but neither written nor reset.
    constexpr unsigned common = F::Readable | F::Final | F::Designable | F::Scriptable | F::Stored;
    constexpr unsigned configurable = common | F::Writable | F::Resettable | F::StdCppSet;
    struct Property
    {
        const char *name, *type, *notify;
        unsigned flags;
    };
    // The colours are declared as VelVariant rather than VelColor, which lets one property take an
    // index, a name or a colour.
    const Property configurables[] = {
        {"theme", "Theme", "themeChanged", configurable},
        {"accent", "VelVariant", "accentChanged", configurable},
        {"foreground", "VelVariant", "foregroundChanged", configurable},
        {"background", "VelVariant", "backgroundChanged", configurable},
    };
    const int offset = mo.propertyOffset();
    for (int i = offset; i < mo.propertyCount(); ++i) {
        const VelMetaProperty &p = mo.property(i);
        SCOPED_TRACE(p.name());
        // Past the first four the expected name is taken from the property itself, so only type,
        // flags and notify signal are really checked here. The palette's names are compared in
        // PaletteInEachTheme.
        const Property expected = i - offset < 4 ? configurables[i - offset]
                                                 : Property{p.name().c_str(), "VelColor", "paletteChanged", common};
        EXPECT_EQ(p.name(), expected.name);
        EXPECT_EQ(p.typeName(), expected.type);
        EXPECT_EQ(p.flags(), expected.flags);
        EXPECT_EQ(p.notifySignal().name(), expected.notify);
    }
    // Ties the theme property to the very enumeration object that is looked up by name, not just
    // to an equal type name.
    EXPECT_EQ(mo.property(offset).enumerator(), mo.enumeratorByName("Theme"));
}

// The class and its bases answer to their exact names, and the static casts give the address
// expected for each base. The name used in documents, another letter case and a longer name all
// give null, as does a null name.
TEST_F(EstrelStyleReading, CastAnswersTheClassNameOnly)
{
    Style *style = styled();
    struct Case
    {
        const char *name;
        void *expected;
    };
    const Case cases[] = {
        {"VelSkivEstrelStyle", style},
        {nullptr, nullptr},
        {"VelSkivAttachedPropertyPropagator", static_cast<VelSkivAttachedPropertyPropagator *>(style)},
        {"VelObject", static_cast<VelObject *>(style)},
        {"Estrel", nullptr},
        {"velskivestrelstyle", nullptr},
        {"VelSkivEstrelStyleX", nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(style->velk_metacast(c.name), c.expected) << (c.name ? c.name : "<null>");
}

TEST_F(EstrelStyleReading, NewObjectTakesItsStyledAncestorsValuesAtOnce)
{
    Style *window = styled();
    window->setTheme(Style::Dark);
    window->setAccent("Orange");
    window->setBackground("#102030");
    // Leaves two unstyled levels between the new style and the window, so the search for a styled
    // ancestor has to go past the direct parent.
    VelObject *item = node(node(window->parent()));

    Style *style = styleOf(item);
    EXPECT_EQ(style->parent(), item);
    EXPECT_EQ(style->attachedParent(), window);
    EXPECT_EQ(style->theme(), Style::Dark);
    EXPECT_EQ(colorProperty(style, "accent"), 0xFFFA6800u);
    // The window has no foreground of its own; white follows from its Dark theme.
    EXPECT_EQ(colorProperty(style, "foreground"), 0xFFFFFFFFu);
    EXPECT_EQ(colorProperty(style, "background"), 0xFF102030u);

    // Without an attachee: the defaults, and nothing to follow.
    Style lonely;
    // The window's Dark and Orange do not reach this object, as ancestors are found through the
    // attachee and it has none.
    EXPECT_EQ(lonely.attachedParent(), nullptr);
    EXPECT_EQ(lonely.theme(), Style::Light);
    EXPECT_EQ(colorProperty(&lonely, "accent"), 0xFF3E65FFu);
}

} // namespace
