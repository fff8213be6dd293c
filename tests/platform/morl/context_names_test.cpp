// Context names: names that a component offers to the objects it makes, read by their bindings as unqualified
// names and set per object. Every case runs on the delegate of data/native/ContextNames.morl twice: loaded from
// its compiled form (the bindings run by their native functions) and from its source (by the interpreter).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/url.h>
#include <velk/variant.h>
#include <velk/morl/compiled_document_entry.h>
#include <velk/morl/component.h>
#include <velk/morl/context_names.h>
#include <velk/morl/engine.h>
#include <velk/morl/registration.h>
#include <velk/testing/native_binding_check.h>

#include "../../support/test_directory.h"
#include "runtime_test_types.h"

// The table ends with an entry whose url is null. Both loops below stop on that entry and have no
// other bound.
extern const VelMorlCompiledDocumentEntry velMorlTestNativeDocuments[];

namespace {

using namespace VelMorlPrivate;

constexpr std::string_view documentFile = "/ContextNames.morl";

// Answers the engine's search for a compiled form by comparing whole URL strings. A URL outside
// the table gives null, which is how the copied document of the interpreted runs ends up without
// native functions.
const CompiledDocumentRecord *lookupTestDocuments(const VelUrl &url)
{
    for (const VelMorlCompiledDocumentEntry *entry = velMorlTestNativeDocuments; entry->url; ++entry)
        if (url.toString() == entry->url)
            return entry->record;
    return nullptr;
}

// Searches by the end of the URL, so the tests need not know the prefix that the table was built
// with. The slash in documentFile makes the whole file name count: "/OtherContextNames.morl" does
// not match. ADD_FAILURE does not leave the function, hence the empty string after it.
std::string compiledUrl()
{
    for (const VelMorlCompiledDocumentEntry *entry = velMorlTestNativeDocuments; entry->url; ++entry)
        if (std::string_view(entry->url).ends_with(documentFile))
            return entry->url;
    ADD_FAILURE() << "no compiled " << documentFile;
    return {};
}

enum class Path { Native, Interpreted };

// Holds one engine, one instance of the document as root, and the delegate component that the
// tests offer names on. A test offers names first, then calls make(), because an object has just
// the names that its component offered when it was made.
class ContextNames : public ::testing::TestWithParam<Path>
{
protected:
    void SetUp() override
    {
        // The hook has to be in place before the component is built below, since loading the
        // document is what asks for a compiled form.
        ASSERT_EQ(morlregister(CompiledUnitLookupRegistration, &hook), 0);
        std::string url = compiledUrl();
        if (GetParam() == Path::Interpreted) {
            // A copy that no compiled form answers for.
            std::filesystem::create_directories(directory);
            // The leading slash must go: with it the right side is an absolute path on POSIX, and
            // the / operator would then drop the directory altogether.
            const std::filesystem::path copy = directory / documentFile.substr(1);
            // Overwriting lets a copy left by an interrupted run be replaced; without the option
            // copy_file reports an existing target as an error.
            std::filesystem::copy_file(VELK_TEST_DATA_DIR "/native" + std::string(documentFile), copy,
                                       std::filesystem::copy_options::overwrite_existing);
            url = VelUrl::fromLocalFile(copy.string()).toString();
        }
        component = std::make_unique<VelMorlComponent>(engine.get(), VelUrl(url));
        ASSERT_FALSE(component->isError()) << ::testing::PrintToString(component->errorStrings());
        root.reset(component->create());
        ASSERT_TRUE(root);
        // A plain pointer that the fixture does not own. One test deletes the component through
        // it, so TearDown must not touch it.
        delegate = loader(root.get(), "loader")->delegate();
        ASSERT_TRUE(delegate);
    }

    // Takes things down in the reverse order of SetUp: objects, their component, the engine, and
    // then the hook that the engine's loading relied on. GoogleTest also runs this after a failed
    // SetUp, where some pointers are still null and reset() does nothing.
    void TearDown() override
    {
        root.reset();
        component.reset();
        engine.reset();
        morlunregister(CompiledUnitLookupRegistration, &hook);
        std::filesystem::remove_all(directory);
    }

    // The cast is unchecked, so id must name a loader within scope.
    VelRuntimeTestLoader *loader(VelObject *scope, std::string_view id) const
    {
        return static_cast<VelRuntimeTestLoader *>(engine->objectById(scope, id));
    }
    // A new object of the delegate, a child of the root (so that the native check reaches it).
    VelObject *make() { return delegate->create(root.get()); }
    // A failed evaluation comes back as text starting with "error: ", so a test that compares the
    // result shows the message instead of needing its own check.
    std::string eval(VelObject *scope, std::string_view expression) const
    {
        const VelMorlEvaluation result = engine->evaluate(scope, expression);
        return result.ok() ? VelMorlEngine::printForm(result.value) : "error: " + result.error->message;
    }
    // The tests use this counter to see how often an item's binding ran: it stands at 1 after
    // creation and rises by one with each rerun. The id must name a VelRuntimeTestItem, as the
    // cast is unchecked.
    int ticks(VelObject *made, std::string_view id) const
    {
        return static_cast<VelRuntimeTestItem *>(engine->objectById(made, id))->ticks();
    }
    // The native functions give what the interpreter gives: value, type, undefined, error and reads.
    void expectPathsAgree() const
    {
        const VelMorlNativeBindingCheck check = velMorlCheckNativeBindings(root.get());
        // Without this count a native run in which no binding was compared at all would pass on
        // its empty list of mismatches. An interpreted run makes no such demand.
        if (GetParam() == Path::Native) {
            EXPECT_GT(check.checked, 0);
        }
        EXPECT_TRUE(check.mismatches.empty()) << ::testing::PrintToString(check.mismatches);
    }
    // How many messages of the log contain text.
    int logged(std::string_view text) const
    {
        int n = 0;
        // The comparison adds 0 or 1, so a message that contains the text twice still counts once.
        for (const std::string &message : log.messages())
            n += message.find(text) != std::string::npos;
        return n;
    }

    // Declared first, so it is constructed before the engine and destroyed after it.
    VelLogCapture log;
    // Registered by address, so the record has to stay in place until TearDown has unregistered
    // it.
    CompiledUnitLookupRecord hook{0, &lookupTestDocuments};
    std::filesystem::path directory = velTestDirectory("velk-context-names");
    std::unique_ptr<VelMorlEngine> engine = std::make_unique<VelMorlEngine>();
    std::unique_ptr<VelMorlComponent> component;
    std::unique_ptr<VelObject> root;
    VelMorlComponent *delegate = nullptr;
};

TEST_P(ContextNames, ObjectsReadTheNameFromTheirFirstEvaluationAndEachValueItIsSetTo)
{
    // Offered before make(), as a later offer would not reach the object.
    velMorlOfferContextName(delegate, "pressed", VelVariant(false));
    velMorlOfferContextName(delegate, "tone", VelVariant()); // undefined
    VelObject *made = make();
    ASSERT_TRUE(made);
    EXPECT_EQ(eval(made, "[seen, width, reader.label, shade]"), "[false,10,\"up\",undefined]");
    expectPathsAgree();

    struct Case
    {
        VelVariant value;
        const char *seen;
        const char *width;
    };
    // Width shows how the bindings treat the value as a condition: true, 2.5 and "x" give 11,
    // while 0, the empty string and undefined give 10. Seen shows that the value itself arrives
    // unconverted.
    const Case cases[] = {
        {VelVariant(true), "true", "11"},
        {VelVariant(0), "0", "10"},
        {VelVariant(2.5), "2.5", "11"},
        {VelVariant(std::string("")), "\"\"", "10"},
        {VelVariant(std::string("x")), "\"x\"", "11"},
        {VelVariant(), "undefined", "10"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seen);
        ASSERT_TRUE(velMorlSetContextName(made, "pressed", c.value));
        EXPECT_EQ(velMorlContextName(made, "pressed"), c.value);
        EXPECT_EQ(eval(made, "seen"), c.seen);
        EXPECT_EQ(eval(made, "width"), c.width);
        expectPathsAgree();
    }
    // A name set to undefined is still a defined name. Were it treated as missing, the last case
    // would have logged a ReferenceError that mentions pressed.
    EXPECT_EQ(logged("pressed"), 0);
}

TEST_P(ContextNames, SettingTheNameOnOneObjectRerunsOnlyThatObjectsReadersOfIt)
{
    velMorlOfferContextName(delegate, "pressed", VelVariant(false));
    VelObject *first = make();
    VelObject *second = make();
    ASSERT_TRUE(first && second);
    // The order is first reader, first still, second reader, second still. Setting the name on
    // second therefore moves the third number alone, from 1 to 2.
    const auto runs = [&] {
        return std::vector<int>{ticks(first, "reader"), ticks(first, "still"), ticks(second, "reader"),
                                ticks(second, "still")};
    };
    EXPECT_EQ(runs(), (std::vector<int>{1, 1, 1, 1}));

    velMorlSetContextName(second, "pressed", VelVariant(true));
    EXPECT_EQ(runs(), (std::vector<int>{1, 1, 2, 1}));
    EXPECT_EQ(eval(first, "reader.label") + eval(second, "reader.label"), "\"up\"\"down\"");
    // The same value again changes nothing.
    velMorlSetContextName(second, "pressed", VelVariant(true));
    EXPECT_EQ(runs(), (std::vector<int>{1, 1, 2, 1}));
    velMorlSetContextName(first, "pressed", VelVariant(true));
    EXPECT_EQ(runs(), (std::vector<int>{2, 1, 2, 1}));
    expectPathsAgree();
}

TEST_P(ContextNames, APropertyOfTheObjectShadowsTheNameOfTheSameName)
{
    velMorlOfferContextName(delegate, "flag", VelVariant(std::string("context")));
    VelObject *made = make();
    EXPECT_EQ(eval(made, "shadowed"), "false");
    // Setting succeeds because the object does have the context name, yet the binding goes on
    // reading the property flag, so its result stays false.
    EXPECT_TRUE(velMorlSetContextName(made, "flag", VelVariant(std::string("again"))));
    EXPECT_EQ(eval(made, "shadowed"), "false");
    expectPathsAgree();
}

TEST_P(ContextNames, ANameNotOfferedIsTheReferenceErrorItWasBefore)
{
    VelObject *before = make();
    // The bindings that fail leave their properties as they were: seen stays undefined and width
    // keeps 100, not the 10 or 11 that a defined name would give.
    EXPECT_EQ(eval(before, "[seen, width]"), "[undefined,100]");
    EXPECT_EQ(logged("ReferenceError: pressed is not defined"), 3);
    EXPECT_EQ(logged("ContextNames.morl:14:"), 1);
    EXPECT_EQ(logged("ReferenceError: absent is not defined"), 1);
    expectPathsAgree();

    // Offered later: the objects made before do not have it, the ones made after do.
    velMorlOfferContextName(delegate, "pressed", VelVariant(true));
    // This call fails and may log a message about pressed too, which is why the counts below look
    // for the full ReferenceError text.
    EXPECT_FALSE(velMorlSetContextName(before, "pressed", VelVariant(false)));
    VelObject *after = make();
    EXPECT_EQ(eval(after, "[seen, width]"), "[true,11]");
    EXPECT_EQ(logged("ReferenceError: pressed is not defined"), 3);
    // The count rises from 1 to 2 because the new object fails on absent in its turn, while
    // pressed stays at 3: it is defined there, and the older object is not evaluated again.
    EXPECT_EQ(logged("ReferenceError: absent is not defined"), 2);
}

TEST_P(ContextNames, SettingANameThatTheObjectDoesNotHaveWarnsAndFails)
{
    velMorlOfferContextName(delegate, "pressed", VelVariant(false));
    VelObject *made = make();
    // Making the object logs its own ReferenceError about absent, which would shift the three
    // messages read by index below.
    log.clear();
    EXPECT_FALSE(velMorlSetContextName(made, "absent", VelVariant(1)));
    EXPECT_FALSE(velMorlSetContextName(root.get(), "pressed", VelVariant(true)));
    EXPECT_FALSE(velMorlSetContextName(nullptr, "pressed", VelVariant(true)));
    ASSERT_EQ(log.messages().size(), 3u);
    // The place in the warning is that of the object: 10:19 for the one made by the delegate, 5:1
    // for the root. A null object has no place to give.
    EXPECT_NE(log.messages()[0].find("ContextNames.morl:10:19: cannot set context name absent"), std::string::npos)
        << log.messages()[0];
    EXPECT_NE(log.messages()[1].find("ContextNames.morl:5:1: cannot set context name pressed"), std::string::npos)
        << log.messages()[1];
    EXPECT_NE(log.messages()[2].find("no object"), std::string::npos) << log.messages()[2];
    EXPECT_FALSE(velMorlContextName(made, "absent").isValid());
    EXPECT_FALSE(velMorlContextName(root.get(), "pressed").isValid());
    EXPECT_EQ(eval(made, "seen"), "false");
}

TEST_P(ContextNames, AnObjectMadeFromAComponentInsideSeesOnlyItsOwnComponentsNames)
{
    velMorlOfferContextName(delegate, "pressed", VelVariant(true));
    VelObject *made = make();
    VelRuntimeTestLoader *inner = loader(made, "inner");
    // The outer object has pressed, but the item made here comes from another component. Its label
    // binding fails and leaves the empty string.
    inner->load(0);
    EXPECT_EQ(eval(inner->item(), "label"), "\"\"");
    EXPECT_EQ(logged("ReferenceError: pressed is not defined"), 1);
    EXPECT_FALSE(velMorlSetContextName(inner->item(), "pressed", VelVariant(false)));

    velMorlOfferContextName(inner->delegate(), "pressed", VelVariant(false));
    // A new load is needed, since the item from load(0) was made before the offer and has no such
    // name.
    inner->load(1);
    EXPECT_EQ(eval(inner->item(), "label"), "\"inner up\"");
    EXPECT_TRUE(velMorlSetContextName(inner->item(), "pressed", VelVariant(true)));
    EXPECT_EQ(eval(inner->item(), "label"), "\"inner down\"");
    // Both objects now have a pressed of their own. Changing the outer one to false turns the
    // outer label to "up" and leaves the inner one at "inner down".
    velMorlSetContextName(made, "pressed", VelVariant(false));
    EXPECT_EQ(eval(inner->item(), "label"), "\"inner down\"");
    EXPECT_EQ(eval(made, "reader.label"), "\"up\"");
}

TEST_P(ContextNames, NamesOutliveTheComponentAndGoWithTheirObject)
{
    velMorlOfferContextName(delegate, "pressed", VelVariant(false));
    VelObject *first = make();
    VelObject *second = make();
    delete delegate; // the objects keep the names they were made with
    delete first;
    ASSERT_TRUE(velMorlSetContextName(second, "pressed", VelVariant(true)));
    EXPECT_EQ(eval(second, "[seen, reader.label]"), "[true,\"down\"]");
    // One run from creation and one from the set: deleting the component and the sibling caused no
    // further evaluation.
    EXPECT_EQ(ticks(second, "reader"), 2);
    expectPathsAgree();
}

INSTANTIATE_TEST_SUITE_P(Paths, ContextNames, ::testing::Values(Path::Native, Path::Interpreted),
                         [](const auto &info) { return info.param == Path::Native ? "Native" : "Interpreted"; });

} // namespace
