// TextInput and TextEdit: editing through the input simulator (typing, the editing keys, selections,
// composition text), read-only items, validators and the locales they read integers in, the implicit size
// from the font, TextEdit's lines, and input of a megabyte.

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/font.h>
#include <velk/log_capture.h>
#include <velk/morl/input_simulator.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/int_validator.h>
#include <velk/skiv/locale.h>
#include <velk/skiv/namespace.h>
#include <velk/skiv/text_edit.h>
#include <velk/skiv/text_input.h>
#include <velk/testing/font_test_configuration.h>

#include "document_fixture.h"
#include "signal_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 marks a byte continuing a
// code point: "h€o" is five bytes, two of them continuing, so the result is 3.
int codePointCount(const std::string &text)
{
    return int(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// One instance is shared by the tests and its focus can outlast one of them, which is why the
// fixtures below unfocus at their start and end.
VelMorlInputSimulator &simulator() { return *VelMorlInputSimulator::instance(); }

// One step of input: "type:TEXT", "key:NAME", "preedit:TEXT" or "select:START,END".
void perform(VelSkivEditableText &item, const std::string &step)
{
    const std::size_t colon = step.find(':');
    const std::string kind = step.substr(0, colon);
    // For select, stoi reads "1,4" up to the comma and gives 1; the second number is read from
    // what follows the comma.
    const std::string argument = step.substr(colon + 1);
    // The assertions return from this function alone: a failed step is reported, and the caller
    // goes on with the next.
    if (kind == "type")
        ASSERT_TRUE(simulator().type(argument)) << step;
    else if (kind == "key")
        ASSERT_TRUE(simulator().key(argument)) << step;
    else if (kind == "preedit")
        ASSERT_TRUE(simulator().preedit(argument)) << step;
    else if (kind == "select")
        item.select(std::stoi(argument), std::stoi(argument.substr(argument.find(',') + 1)));
    else
        FAIL() << "no such step: " << step;
}

// A focused item under a parent that records the keys and text left to it.
template <class Item>
class FocusedEditor : public ::testing::Test
{
protected:
    class Parent : public VelSkivItem
    {
    public:
        std::vector<std::string> received;

    protected:
        void keyPressEvent(VelSkivKeyEvent *event) override { received.push_back("key " + event->text()); }
        void inputMethodEvent(VelSkivInputMethodEvent *event) override
        {
            received.push_back("text " + event->commitString() + event->preeditString());
        }
    };

    // The members at the end of the class are initialised before this body runs, so item exists
    // here. Focus left over is dropped first. ASSERT_TRUE cannot be used in a constructor, so a
    // refused focus is reported and the test body still runs.
    FocusedEditor()
    {
        simulator().unfocus();
        EXPECT_TRUE(simulator().focus(item));
    }
    // Runs before the members are destroyed, so focus leaves the item while it still exists.
    ~FocusedEditor() override { simulator().unfocus(); }

    void performAll(const std::vector<std::string> &steps)
    {
        for (const std::string &step : steps)
            perform(*item, step);
    }

    std::unique_ptr<Parent> parent = std::make_unique<Parent>();
    Item *item = new Item(parent.get());
};

struct EditCase
{
    const char *name;
    std::vector<std::string> steps;
    const char *text;
    // In code points, not bytes: in "héllo" the third Left from 5 gives 2, and Backspace then
    // takes both bytes of é and leaves the cursor at 1.
    int cursor;
};

void PrintTo(const EditCase &c, std::ostream *out) { *out << c.name; }

class TextInputEditing : public FocusedEditor<VelSkivTextInput>, public ::testing::WithParamInterface<EditCase>
{};

// With a selection, Left and Right go to its lower or upper end and not a step beyond, whichever
// way it was made: "hello" selected from 4 to 1 and then Right stands at 4, so "_" gives "hell_o"
// and cursor 5. Typing over 1 to 4 leaves "h" and "o" around the new text. Committed text takes
// the place of the composition, so "ka" is not in the result.
const EditCase editCases[] = {
    {"TypingInsertsAtTheCursor", {"type:abc", "key:Left", "type:X"}, "abXc", 3},
    {"APrintableKeyTypesItsCharacter", {"key:a", "key:Space", "key:B"}, "a B", 3},
    {"BackspaceTakesTheCodePointBefore",
     {"type:héllo", "key:Left", "key:Left", "key:Left", "key:Backspace"},
     "hllo",
     1},
    {"DeleteTakesTheCodePointAfter", {"type:abc", "key:Home", "key:Delete"}, "bc", 0},
    {"BackspaceAtTheStartDoesNothing", {"type:ab", "key:Home", "key:Backspace"}, "ab", 0},
    {"DeleteAtTheEndDoesNothing", {"type:ab", "key:Delete"}, "ab", 2},
    {"EndGoesBackToTheEnd", {"type:ab", "key:Home", "key:Right", "key:End", "type:c"}, "abc", 3},
    {"RightStopsAtTheEnd", {"type:ab", "key:Right", "key:Right", "type:c"}, "abc", 3},
    {"TypedTextReplacesTheSelection", {"type:hello", "select:1,4", "type:i"}, "hio", 2},
    {"ABackwardSelectionIsReplacedToo", {"type:hello", "select:4,1", "type:€"}, "h€o", 2},
    {"BackspaceTakesTheSelection", {"type:hello", "select:0,2", "key:Backspace"}, "llo", 0},
    {"DeleteTakesTheSelection", {"type:hello", "select:3,5", "key:Delete"}, "hel", 3},
    {"LeftCollapsesTheSelectionToItsStart", {"type:hello", "select:1,4", "key:Left", "type:_"}, "h_ello", 2},
    {"RightCollapsesTheSelectionToItsEnd", {"type:hello", "select:4,1", "key:Right", "type:_"}, "hell_o", 5},
    {"CommittedTextEndsTheComposition", {"preedit:ka", "type:か"}, "か", 1},
    {"ReturnTypesNothingInOneLine", {"type:a", "key:Return", "key:Enter"}, "a", 1},
};

TEST_P(TextInputEditing, GivesTheTextAndCursor)
{
    performAll(GetParam().steps);
    EXPECT_EQ(item->text(), GetParam().text);
    EXPECT_EQ(item->cursorPosition(), GetParam().cursor);
    EXPECT_EQ(item->length(), codePointCount(GetParam().text));
    EXPECT_FALSE(item->editor().hasSelection());
    EXPECT_EQ(item->preeditText(), "");
}

INSTANTIATE_TEST_SUITE_P(Items, TextInputEditing, ::testing::ValuesIn(editCases),
                         [](const auto &info) { return std::string(info.param.name); });

using TextInputInput = FocusedEditor<VelSkivTextInput>;

TEST_F(TextInputInput, NotifiesWhatAnEditChanged)
{
    performAll({"type:hello", "select:1,3"});
    // Made after the setup, so the signals of typing "hello" and selecting are not recorded.
    SignalCounter counter(item, {"textChanged", "cursorPositionChanged", "selectionStartChanged", "selectionEndChanged",
                                 "selectedTextChanged"});
    perform(*item, "type:a");
    // The selected "el" gives way to "a": start goes from 1 to 2, end and cursor from 3 to 2, and
    // the selected text becomes empty. The list also fixes the order, with the text first and the
    // cursor last.
    EXPECT_THAT(counter.fired(), ElementsAre("textChanged", "selectionStartChanged", "selectionEndChanged",
                                             "selectedTextChanged", "cursorPositionChanged"));
    EXPECT_EQ(item->selectionStart(), 2);
    EXPECT_EQ(item->selectionEnd(), 2);
    counter.clear();
    perform(*item, "key:Right");
    // Without a selection, start and end both stand at the cursor, so a plain move from 2 to 3
    // changes the three of them, while text and selected text stay as they were.
    EXPECT_THAT(counter.fired(), ElementsAre("selectionStartChanged", "selectionEndChanged", "cursorPositionChanged"));
    counter.clear();
    item->setText(item->text());
    EXPECT_THAT(counter.fired(), IsEmpty());
}

TEST_F(TextInputInput, ReadOnlyRefusesEditsAndLeavesThemToTheParentButMovesTheCursor)
{
    item->setText("abc");
    item->setReadOnly(true);
    SignalCounter counter(item, {"textChanged", "preeditTextChanged"});
    performAll({"type:x", "key:Backspace", "key:Delete", "key:y", "preedit:ka"});
    EXPECT_EQ(item->text(), "abc");
    EXPECT_EQ(item->preeditText(), "");
    EXPECT_THAT(counter.fired(), IsEmpty());
    EXPECT_THAT(parent->received, ElementsAre("text x", "key ", "key ", "key y", "text ka"));
    // Moving the cursor is no edit, so these still work; Home puts it at 0, where "x" goes once
    // editing is allowed again.
    performAll({"key:Left", "key:Home"});
    EXPECT_EQ(item->cursorPosition(), 0);
    item->setReadOnly(false);
    perform(*item, "type:x");
    EXPECT_EQ(item->text(), "xabc");
}

TEST_F(TextInputInput, CompositionTextIsShownUntilClearedOrFocusLeaves)
{
    item->setText("ab");
    SignalCounter counter(item, {"textChanged", "preeditTextChanged"});
    perform(*item, "preedit:ka");
    EXPECT_EQ(item->preeditText(), "ka");
    EXPECT_EQ(item->text(), "ab");
    // An empty composition clears the one shown, which makes the second preeditTextChanged;
    // textChanged must not fire, as the text itself does not hold the composition.
    perform(*item, "preedit:");
    EXPECT_EQ(item->preeditText(), "");
    EXPECT_THAT(counter.fired(), ElementsAre("preeditTextChanged", "preeditTextChanged"));
    perform(*item, "preedit:ki");
    // Losing focus drops the composition instead of committing it: "ki" does not get into the
    // text.
    simulator().unfocus();
    EXPECT_EQ(item->preeditText(), "");
    EXPECT_EQ(item->text(), "ab");
}

TEST_F(TextInputInput, APressGivesActiveFocusUnlessTurnedOff)
{
    simulator().unfocus();
    // An empty input has no implicit width, so it is given a size that can be pressed.
    item->setWidth(40);
    item->setHeight(20);
    ASSERT_TRUE(simulator().press(item));
    ASSERT_TRUE(simulator().release(item));
    EXPECT_TRUE(item->hasActiveFocus());
    EXPECT_EQ(item->focusReason(), VelSkivNamespace::MouseFocusReason);
    simulator().unfocus();
    item->setActiveFocusOnPress(false);
    ASSERT_TRUE(simulator().press(item));
    ASSERT_TRUE(simulator().release(item));
    EXPECT_FALSE(item->hasActiveFocus());
}

TEST_F(TextInputInput, AMegabyteTypedAtOnceIsTakenWhole)
{
    const std::string big(std::size_t(1) << 20, 'x');
    perform(*item, "type:" + big);
    EXPECT_EQ(item->length(), 1 << 20);
    EXPECT_EQ(item->cursorPosition(), 1 << 20);
    perform(*item, "key:Backspace");
    EXPECT_EQ(item->length(), (1 << 20) - 1);
}

// The three verdicts of an integer validator.
struct ValidatorCase
{
    int bottom;
    int top;
    const char *locale;
    const char *text;
    VelSkivValidator::State state;
};

void PrintTo(const ValidatorCase &c, std::ostream *out)
{
    *out << '"' << c.text << "\" in " << c.bottom << ".." << c.top << " (" << c.locale << ')';
}

class IntValidation : public ::testing::TestWithParam<ValidatorCase>
{};

constexpr auto Invalid = VelSkivValidator::Invalid;
constexpr auto Intermediate = VelSkivValidator::Intermediate;
constexpr auto Acceptable = VelSkivValidator::Acceptable;

// Text is Intermediate while more typing could still bring it into the range: "5" in 10..100 can
// become "50", "-" in -50..50 can become "-5". It is Invalid when further typing cannot help: "-"
// where no negative number is allowed, or "-500" in -100..-10, which more digits only take further
// away. Separators have to stand between digits and belong to the locale, so a trailing "1," is
// Invalid although "1,000" is not.
const ValidatorCase validatorCases[] = {
    {0, 100, "", "42", Acceptable},
    {0, 100, "", "0", Acceptable},
    {0, 100, "", "100", Acceptable},
    {0, 100, "", "+7", Acceptable},
    {-50, 50, "", "-50", Acceptable},
    {0, 100, "", "", Intermediate},
    {-50, 50, "", "-", Intermediate},
    {0, 100, "", "-", Invalid},
    {0, 100, "", "-3", Invalid},
    {10, 100, "", "5", Intermediate},
    {-100, -10, "", "-5", Intermediate},
    {-100, -10, "", "-500", Invalid},
    {0, 100, "", "101", Invalid},
    {0, 100, "", "1000", Invalid},
    {0, 100, "", "4a", Invalid},
    {0, 100, "", " 4", Invalid},
    {INT_MIN, INT_MAX, "", "99999999999", Invalid},
    {INT_MIN, INT_MAX, "", "-2147483648", Acceptable},
    {0, 5000, "en_US", "1,000", Acceptable},
    {0, 5000, "en_US", "1000", Acceptable},
    {0, 5000, "C", "1,000", Invalid},
    {0, 5000, "en_US", "1,,000", Invalid},
    {0, 5000, "en_US", "1,", Invalid},
    {0, 5000, "en_US", ",1", Invalid},
    {0, 5000, "de_DE", "1.000", Acceptable},
    {0, 5000, "de_DE", "1,000", Invalid},
    {0, 5000, "xx_XX", "1000", Acceptable},
};

TEST_P(IntValidation, JudgesTheText)
{
    VelSkivIntValidator validator;
    validator.setBottom(GetParam().bottom);
    validator.setTop(GetParam().top);
    validator.setLocaleName(GetParam().locale);
    EXPECT_EQ(validator.validate(GetParam().text), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Items, IntValidation, ::testing::ValuesIn(validatorCases));

TEST(Locale, WritesAndReadsIntegersWithItsGroupSeparator)
{
    struct Case
    {
        const char *locale;
        long long value;
        const char *text;
    };
    for (const Case &c :
         {Case{"C", 1234567, "1234567"}, Case{"en_US", 1234567, "1,234,567"}, Case{"en_US", -1000, "-1,000"},
          Case{"en_US", 999, "999"}, Case{"de_DE", 1000000, "1.000.000"}, Case{"fr_FR", 12345, "12\u202F345"},
          Case{"en_GB", LLONG_MIN, "-9,223,372,036,854,775,808"}}) {
        const VelSkivLocale *locale = VelSkivLocale::fromName(c.locale);
        EXPECT_EQ(locale->name(), c.locale);
        EXPECT_EQ(locale->toString(c.value), c.text);
        // Reading back what was written must give the same value. LLONG_MIN is the hard one: its
        // magnitude is one more than LLONG_MAX, so code that negates it first would overflow.
        EXPECT_EQ(locale->toInteger(c.text), c.value) << c.text;
    }
    EXPECT_EQ(VelSkivLocale::fromName("no_SUCH")->name(), "C");
    // One more than LLONG_MAX: overflow gives no value rather than a wrapped or clamped one. A
    // lone minus sign, which the validator can take as a start, is no integer either.
    EXPECT_EQ(VelSkivLocale::fromName("C")->toInteger("9223372036854775808"), std::nullopt);
    EXPECT_EQ(VelSkivLocale::fromName("C")->toInteger("-"), std::nullopt);
}

TEST_F(TextInputInput, AValidatorRefusesAnInvalidEditAndTheTextStays)
{
    VelSkivIntValidator validator;
    validator.setBottom(0);
    validator.setTop(100);
    item->setValidator(&validator);
    // The empty text is Intermediate, which is not acceptable input, though the input may hold it.
    EXPECT_FALSE(item->hasAcceptableInput());
    performAll({"type:5", "type:0"});
    EXPECT_TRUE(item->hasAcceptableInput());
    SignalCounter counter(item, {"textChanged"});
    // These edits would give "500", "50x" and, after Home, "-50", each Invalid in 0..100. A
    // refused edit is dropped whole and fires no textChanged.
    performAll({"type:0", "type:x", "key:Home", "type:-"});
    EXPECT_EQ(item->text(), "50");
    EXPECT_THAT(counter.fired(), IsEmpty());
    // The last Backspace leaves Intermediate text, which an edit may do; otherwise the field could
    // not be emptied.
    performAll({"key:End", "key:Backspace", "key:Backspace"});
    EXPECT_EQ(item->text(), "");
    EXPECT_FALSE(item->hasAcceptableInput());
    // Set text is taken as it is and judged; the validator's new range judges it again.
    item->setText("500");
    EXPECT_FALSE(item->hasAcceptableInput());
    validator.setTop(1000);
    EXPECT_TRUE(item->hasAcceptableInput());
    // Without its validator the input takes any text.
    auto *gone = new VelSkivIntValidator;
    gone->setTop(10);
    item->setValidator(gone);
    EXPECT_FALSE(item->hasAcceptableInput());
    // The input must notice the deletion by itself and not keep a dangling pointer: validator() is
    // null, and the text counts as acceptable.
    delete gone;
    EXPECT_EQ(item->validator(), nullptr);
    EXPECT_TRUE(item->hasAcceptableInput());
    perform(*item, "type:x");
    EXPECT_EQ(item->text(), "500x");
}

// Sizes are measured with a family that resolves to a known font file.
class EditorMeasure : public ::testing::Test
{
protected:
    EditorMeasure()
    {
        font.setPixelSize(20);
        simulator().unfocus();
    }
    ~EditorMeasure() override { simulator().unfocus(); }

    // Declared before font, so the test configuration is set up first and torn down last.
    VelFontTestConfiguration fonts{"Skiv Test Sans"};
    VelFont font{"Skiv Test Sans"};
};

TEST_F(EditorMeasure, TextInputsImplicitSizeIsItsTextAndCompositionInTheFont)
{
    ASSERT_TRUE(fonts.isActive());
    const VelFontInfo info(font);
    VelSkivTextInput input;
    input.setFont(font);
    EXPECT_EQ(input.implicitWidth(), 0);
    EXPECT_EQ(input.implicitHeight(), info.height());
    ASSERT_TRUE(simulator().focus(&input));
    // "Wide words" loses its W, and positions 2 to 5 of "ide words", the "e w", give way to é:
    // "id" + "é" + "ords".
    for (const std::string step : {"type:Wide", "type: words", "key:Home", "key:Delete", "select:2,5", "type:é"})
        perform(input, step);
    EXPECT_EQ(input.text(), "idéords");
    EXPECT_EQ(input.implicitWidth(), info.horizontalAdvance(input.text()));
    perform(input, "preedit:ka");
    EXPECT_EQ(input.implicitWidth(), info.horizontalAdvance(input.text() + "ka"));
    EXPECT_EQ(input.contentWidth(), input.implicitWidth());
    EXPECT_EQ(input.contentHeight(), info.height());
}

// TextEdit laid out edit by edit is laid out as the same text set at once.
TEST_F(EditorMeasure, TextEditsLinesFollowEachEdit)
{
    ASSERT_TRUE(fonts.isActive());
    const VelFontInfo info(font);
    VelSkivTextEdit edit;
    edit.setFont(font);
    ASSERT_TRUE(simulator().focus(&edit));
    // Lays out the current text in a new item in one go and compares line count, width and height,
    // so a line that the edits left stale or miscounted shows up. The label says after which
    // edits.
    const auto sameAsFresh = [&](const char *after) {
        VelSkivTextEdit fresh;
        fresh.setFont(font);
        fresh.setText(edit.text());
        EXPECT_EQ(edit.lineCount(), fresh.lineCount()) << after;
        EXPECT_EQ(edit.implicitWidth(), fresh.implicitWidth()) << after;
        EXPECT_EQ(edit.implicitHeight(), double(fresh.lineCount()) * info.height()) << after;
    };
    for (const std::string step : {"type:ab", "key:Return", "type:cdefgh", "key:Enter", "type:i"})
        perform(edit, step);
    EXPECT_EQ(edit.text(), "ab\ncdefgh\ni");
    EXPECT_EQ(edit.lineCount(), 3);
    EXPECT_EQ(edit.implicitWidth(), info.horizontalAdvance("cdefgh"));
    sameAsFresh("typing");
    // Home and End go to the ends of the cursor's line.
    for (const std::string step : {"key:Left", "key:Left", "key:Home", "type:<", "key:End", "type:>"})
        perform(edit, step);
    // From the end, 11, two Lefts pass "i" and the line feed to 9, the end of the second line.
    // Home goes from there to 3, not to 0, and End to that line's end, not the text's.
    EXPECT_EQ(edit.text(), "ab\n<cdefgh>\ni");
    sameAsFresh("home and end");
    // Backspace at a line's start joins it to the line before.
    for (const std::string step : {"key:Home", "key:Backspace"})
        perform(edit, step);
    EXPECT_EQ(edit.text(), "ab<cdefgh>\ni");
    EXPECT_EQ(edit.cursorPosition(), 2);
    sameAsFresh("joining");
    // A selection over several lines gives way to what is typed, line feeds and all.
    for (const std::string step : {"select:1,12", "type:x\ny\n\nz"})
        perform(edit, step);
    // The selection runs from 1 to the end of the 12 code points, so "a" alone is left before the
    // typed text.
    EXPECT_EQ(edit.text(), "ax\ny\n\nz");
    sameAsFresh("replacing");
    EXPECT_EQ(edit.lineCount(), 4);
    // The text is 7 code points long, so the end 9 lies past it; the selection then reaches to the
    // end, and Delete takes everything.
    for (const std::string step : {"select:0,9", "key:Delete"})
        perform(edit, step);
    EXPECT_EQ(edit.text(), "");
    sameAsFresh("emptied");
    EXPECT_EQ(edit.lineCount(), 1);
}

TEST_F(EditorMeasure, TextEditHoldsAMegabyteOfLines)
{
    const std::string line = "a line of some sixty bytes, written again and again......\n";
    std::string big;
    while (big.size() < (std::size_t(1) << 20))
        big += line;
    VelSkivTextEdit edit;
    edit.setFont(font);
    ASSERT_TRUE(simulator().focus(&edit));
    perform(edit, "type:" + big);
    // One more than the line feeds, as the last one opens an empty line. Backspace takes that line
    // feed, and with it the line.
    const int lines = int(big.size() / line.size()) + 1;
    EXPECT_EQ(edit.lineCount(), lines);
    perform(edit, "key:Backspace");
    EXPECT_EQ(edit.lineCount(), lines - 1);
    EXPECT_EQ(edit.length(), int(big.size()) - 1);
}

class EditorDocument : public SkivDocument
{
protected:
    EditorDocument() { simulator().unfocus(); }
    ~EditorDocument() override { simulator().unfocus(); }
};

TEST_F(EditorDocument, BindingsFollowTheTypedTextAndTheValidatorsRange)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    id: root
    property int top: 100
    TextInput {
        id: input
        validator: IntValidator { bottom: 0; top: root.top; locale: "en_US" }
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: Velk.AlignHCenter
    }
    TextEdit { id: edit; verticalAlignment: TextEdit.AlignBottom }
    Text { id: count; text: input.length + " " + input.acceptableInput + " " + edit.lineCount }
})")) << testing::PrintToString(errors());
    ASSERT_TRUE(simulator().focus(item("input")));
    // Typed in one go, since "1," alone is Invalid. The validator does not ask for groups of
    // three: "1,0" reads as 10. Adding "00" would make 1000, past the top of 100, so that edit is
    // refused and the text stays, though type() still returns true.
    ASSERT_TRUE(simulator().type("1,0"));
    ASSERT_TRUE(simulator().type("00"));
    EXPECT_EQ(eval("[input.text, count.text, input.verticalAlignment, input.horizontalAlignment]"),
              "[\"1,0\",\"3 true 1\",128,4]");
    // The binding passes this on to the validator's top, so the edit refused before is now taken:
    // "1,000" is 1000, the top itself.
    eval("top = 1000");
    ASSERT_TRUE(simulator().type("00"));
    EXPECT_EQ(eval("[input.text, count.text]"), "[\"1,000\",\"5 true 1\"]");
    ASSERT_TRUE(simulator().focus(item("edit")));
    ASSERT_TRUE(simulator().type("a\nb"));
    EXPECT_EQ(eval("[edit.text, count.text, edit.verticalAlignment]"), "[\"a\\nb\",\"5 true 2\",64]");
}

TEST_F(EditorDocument, AnImplicitWidthSetStaysThroughEditsUntilReset)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    property int widthChanges: 0
    TextInput { id: input; implicitWidth: 50; onImplicitWidthChanged: widthChanges++ }
})")) << testing::PrintToString(errors());
    auto *input = static_cast<VelSkivTextInput *>(item("input"));
    const double lineHeight = input->implicitHeight();
    eval("widthChanges = 0");
    ASSERT_TRUE(simulator().focus(input));
    ASSERT_TRUE(simulator().type("a wider text than fifty"));
    // A width set in the document wins over the text's: typing changes neither it nor the item's
    // width, and no change is signalled. contentWidth still follows the text.
    EXPECT_EQ(eval("[input.implicitWidth, input.width, widthChanges]"), "[50,50,0]");
    EXPECT_GT(input->contentWidth(), 50);
    EXPECT_EQ(input->implicitHeight(), lineHeight);
    // After the reset the width is the content's at once, without an edit, and follows further
    // edits again.
    input->resetImplicitWidth();
    EXPECT_EQ(input->implicitWidth(), input->contentWidth());
    ASSERT_TRUE(simulator().type("!"));
    EXPECT_EQ(input->implicitWidth(), input->contentWidth());
}

} // namespace
