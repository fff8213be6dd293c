// The documents in data/native are compiled by morlc into this binary. Their bindings must give the same
// results by their native functions as by the interpreter, in every state the tables set; and a document
// loaded from its compiled unit must behave as the same document compiled from its source.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/url.h>
#include <velk/variant.h>
#include <velk/morl/compiled_document_entry.h>
#include <velk/morl/compiled_unit.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/morl/registration.h>
#include <velk/testing/binding_probe.h>
#include <velk/testing/native_binding_check.h>

#include "../../support/test_directory.h"

extern const VelMorlCompiledDocumentEntry velMorlTestNativeDocuments[];

namespace {

using namespace VelMorlPrivate;

const VelMorlCompiledDocumentEntry &entryOf(std::string_view file)
{
    for (const VelMorlCompiledDocumentEntry *entry = velMorlTestNativeDocuments; entry->url; ++entry)
        if (std::string_view(entry->url).ends_with("/" + std::string(file)))
            return *entry;
    ADD_FAILURE() << "no compiled document " << file;
    return velMorlTestNativeDocuments[0];
}

const CompiledDocumentRecord *lookupTestDocuments(const VelUrl &url)
{
    for (const VelMorlCompiledDocumentEntry *entry = velMorlTestNativeDocuments; entry->url; ++entry)
        if (url.toString() == entry->url)
            return entry->record;
    return nullptr;
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string out;
    for (const std::string &line : lines)
        out += line + "\n";
    return out;
}

// One instance of a document, in an engine of its own.
struct Instance
{
    std::unique_ptr<VelMorlEngine> engine = std::make_unique<VelMorlEngine>();
    std::unique_ptr<VelMorlComponent> component;
    std::unique_ptr<VelObject> root;

    explicit Instance(const std::string &url) : component(std::make_unique<VelMorlComponent>(engine.get(), VelUrl(url)))
    {
        EXPECT_FALSE(component->isError()) << joined(component->errorStrings());
        root.reset(component->create());
        EXPECT_TRUE(root) << joined(component->errorStrings());
    }
    ~Instance()
    {
        root.reset();
        component.reset();
    }

    void run(const std::string &script)
    {
        const VelMorlEvaluation result = engine->evaluate(root.get(), script);
        EXPECT_TRUE(result.ok()) << script << ": " << (result.ok() ? "" : result.error->message);
    }
    std::string eval(const std::string &expression)
    {
        const VelMorlEvaluation result = engine->evaluate(root.get(), expression);
        return result.ok() ? VelMorlEngine::printForm(result.value) : "error: " + result.error->message;
    }
    // "name=value" for each property that the documents bind or set on the object with the id (root: "").
    std::vector<std::string> assigned(const std::string &id)
    {
        const VelObject *object = id.empty() ? root.get() : engine->objectById(root.get(), id);
        std::vector<std::string> out;
        for (const VelMorlAssignedProperty &p : engine->assignedProperties(object))
            out.push_back(p.name + "=" + VelMorlEngine::printForm(p.value));
        return out;
    }
};

class NativeDocument : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(morlregister(CompiledUnitLookupRegistration, &hook), 0); }
    void TearDown() override
    {
        morlunregister(CompiledUnitLookupRegistration, &hook);
        std::filesystem::remove_all(directory);
    }

    // The document's source under a URL that no compiled form answers for, beside the other documents that
    // it may use as types.
    std::string sourceUrl(std::string_view file) const
    {
        std::filesystem::create_directories(directory);
        for (const auto &document : std::filesystem::directory_iterator(VELK_TEST_DATA_DIR "/native"))
            std::filesystem::copy_file(document.path(), directory / document.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        return VelUrl::fromLocalFile((directory / file).string()).toString();
    }

    // Sets each state on a compiled instance and on one compiled from source: the native functions must agree
    // with the interpreter, and both instances must assign the same values.
    void checkStates(std::string_view file, const std::vector<std::string> &states, const std::vector<std::string> &ids)
    {
        const VelLogCapture failingBindingsWarn;
        Instance compiled(entryOf(file).url);
        Instance interpreted(sourceUrl(file));
        ASSERT_TRUE(compiled.root && interpreted.root);
        EXPECT_EQ(velMorlCheckNativeBindings(interpreted.root.get()).checked, 0);
        for (const std::string &state : states) {
            SCOPED_TRACE(state);
            compiled.run(state);
            interpreted.run(state);
            const VelMorlNativeBindingCheck check = velMorlCheckNativeBindings(compiled.root.get());
            ASSERT_GT(check.checked, 0);
            EXPECT_TRUE(check.mismatches.empty()) << joined(check.mismatches);
            for (const std::string &id : ids) {
                const std::vector<std::string> fromUnit = compiled.assigned(id), fromSource = interpreted.assigned(id);
                ASSERT_EQ(fromUnit.size(), fromSource.size());
                for (std::size_t i = 0; i < fromUnit.size(); ++i)
                    EXPECT_EQ(fromUnit[i], fromSource[i]) << id;
            }
        }
    }

    CompiledUnitLookupRecord hook{0, &lookupTestDocuments};
    std::filesystem::path directory = velTestDirectory("velk-native");
};

const char *const edgeValues[] = {
    "NaN", "0",    "-0",  "Infinity", "-Infinity", "0.1",  "0.2",   "2147483648", "4294967297", "-2147483649",
    "2.5", "-2.5", "'7'", "''",       "'abc'",     "true", "false", "null",       "undefined",
};

TEST_F(NativeDocument, NumbersAgreeOverPairsOfEdgeValues)
{
    std::vector<std::string> states;
    for (const char *a : edgeValues)
        for (const char *b : edgeValues)
            states.push_back("a = " + std::string(a) + ", b = " + b);
    checkStates("Numbers.morl", states, {""});
}

TEST_F(NativeDocument, NamesAndMembersAgreeInEveryState)
{
    std::vector<std::string> states;
    for (const char *a : {"1", "-0", "NaN", "'s'", "null", "undefined"})
        for (const char *target : {"child", "null"})
            states.push_back("a = " + std::string(a) + ", target = " + target);
    checkStates("Objects.morl", states, {"", "child"});
}

TEST_F(NativeDocument, DocumentsUsedAsTypesAgree)
{
    std::vector<std::string> states;
    for (const char *scale : {"2", "-0", "NaN", "Infinity", "0.5"})
        states.push_back("scale = " + std::string(scale));
    checkStates("Derived.morl", states, {"", "inner"});
}

// A document's type name reaches the attached objects of its root's type: those of the document's own
// objects inside it, another object's through a member, and from a document that uses it, which also sets its
// own attached object through that name.
TEST_F(NativeDocument, AttachedObjectsThroughADocumentsTypeAgree)
{
    checkStates("Tagged.morl", {"mark = 3", "mark = -1", "inner.Tag.level = 9"}, {"", "inner"});
    checkStates("TaggedUser.morl", {"mark = 7", "child.Tag.level = 2"}, {"", "child"});
    Instance tagged(sourceUrl("Tagged.morl"));
    tagged.run("mark = 3");
    EXPECT_EQ(tagged.eval("[width, inner.width, inner.height]"), "[7,80,6]");
    Instance user(sourceUrl("TaggedUser.morl"));
    EXPECT_EQ(user.eval("[width, height, Tag.level]"), "[8,9,6]");
}

// What `value as T` gives for values of every kind, read as [Item, Panel, Follow, Objects, Derived, Casts, M.Panel]
// and `(value as Panel) ?? "none"`.
struct CastCase
{
    const char *value;
    const char *casts;
};

const CastCase castCases[] = {
    {"panel", "[Panel#panel,Panel#panel,null,null,null,null,Panel#panel,Panel#panel]"},
    {"plain", "[Item#plain,null,null,null,null,null,null,\"none\"]"},
    {"composite", "[Objects#composite,null,null,Objects#composite,null,null,null,\"none\"]"},
    {"derived", "[Derived#derived,null,null,Derived#derived,Derived#derived,null,null,\"none\"]"},
    {"root", "[Item#root,null,null,null,null,Item#root,null,\"none\"]"},
    {"null", "[null,null,null,null,null,null,null,\"none\"]"},
    {"undefined", "[null,null,null,null,null,null,null,\"none\"]"},
    {"0", "[null,null,null,null,null,null,null,\"none\"]"},
    {"'panel'", "[null,null,null,null,null,null,null,\"none\"]"},
    {"[panel]", "[null,null,null,null,null,null,null,\"none\"]"},
};

TEST_F(NativeDocument, CastsAgreeForValuesOfEveryKind)
{
    std::vector<std::string> states;
    for (const CastCase &c : castCases)
        states.push_back("value = " + std::string(c.value));
    // The member of a cast object follows the object and the member; a cast that gives null has none.
    for (const char *state : {"other = second", "second.width = 45", "other = plain", "other = panel"})
        states.emplace_back(state);
    checkStates("Casts.morl", states, {""});

    const VelLogCapture nullHasNoWidth;
    Instance compiled(entryOf("Casts.morl").url);
    Instance interpreted(sourceUrl("Casts.morl"));
    for (const VelMorlBindingProbe &probe : VelMorlBindingProbe::bindingsOf(compiled.root.get()))
        EXPECT_TRUE(probe.hasNative()) << probe.name();
    for (Instance *instance : {&compiled, &interpreted}) {
        for (const CastCase &c : castCases) {
            instance->run("value = " + std::string(c.value));
            EXPECT_EQ(instance->eval("[asItem, asPanel, asFollow, asObjects, asDerived, asCasts, asQualified, "
                                     "panelOrNone]"),
                      c.casts)
                << c.value;
        }
        EXPECT_EQ(instance->eval("width"), "30");
        instance->run("panel.width = 35");
        EXPECT_EQ(instance->eval("width"), "35");
        instance->run("other = second");
        EXPECT_EQ(instance->eval("width"), "40");
        // A destroyed object reads as null, and so casts to null.
        delete instance->engine->objectById(instance->root.get(), "second");
        EXPECT_EQ(instance->eval("[other as Panel, second as Item]"), "[null,null]");
        EXPECT_TRUE(velMorlCheckNativeBindings(instance->root.get()).mismatches.empty());
    }
}

// Declared properties holding a destroyed object read null alike, and the bindings reading them re-evaluate
// alike, by their native functions and by the interpreter.
TEST_F(NativeDocument, HeldObjectsReadNullOnceDestroyed)
{
    Instance compiled(entryOf("Held.morl").url);
    Instance interpreted(sourceUrl("Held.morl"));
    ASSERT_TRUE(compiled.root && interpreted.root);
    const char *const read = "[width, height, count, label, heldIsNull, first, viaRoot, target, held, items]";
    for (Instance *instance : {&compiled, &interpreted}) {
        EXPECT_EQ(instance->eval(read), "[3,6,2,\"d\",false,Item#doomed,Item#doomed,Item#doomed,Item#doomed,"
                                        "[Item#doomed,Item#kept]]");
        delete instance->engine->objectById(instance->root.get(), "doomed");
        EXPECT_EQ(instance->eval(read), "[-1,-2,2,\"gone\",true,null,null,null,null,[null,Item#kept]]");
    }
    const VelMorlNativeBindingCheck check = velMorlCheckNativeBindings(compiled.root.get());
    EXPECT_GT(check.checked, 0);
    EXPECT_TRUE(check.mismatches.empty()) << joined(check.mismatches);
    EXPECT_EQ(compiled.assigned(""), interpreted.assigned(""));
}

TEST_F(NativeDocument, MethodCallsAgreeInEveryState)
{
    {
        const VelLogCapture callsThatFailWarn;
        Instance instance(entryOf("Calls.morl").url);
        ASSERT_TRUE(instance.root);
        for (const VelMorlBindingProbe &probe : VelMorlBindingProbe::bindingsOf(instance.root.get()))
            EXPECT_TRUE(probe.hasNative()) << probe.name();
    }
    std::vector<std::string> states;
    // The target goes first, so that arguments also change while it is null.
    for (const char *a : {"1", "2.5", "-0", "NaN", "Infinity", "2147483648", "'7'", "'s'", "null", "undefined"})
        for (const char *b : {"2", "'x'", "undefined"})
            for (const char *target : {"child", "null"})
                states.push_back("target = " + std::string(target) + ", a = " + a + ", b = " + b);
    checkStates("Calls.morl", states, {"", "child"});
}

// Array literals make the interpreter's arrays, element by element, whatever the elements give; an object-list
// property takes one as it takes the interpreter's.
TEST_F(NativeDocument, ArraysAgreeInEveryState)
{
    std::vector<std::string> states;
    for (const char *a : {"1", "-0", "NaN", "'s'", "null", "undefined", "[2, 'x']", "first"})
        for (const char *b : {"'b'", "2"})
            for (const char *target : {"first", "second", "null"})
                states.push_back("target = " + std::string(target) + ", a = " + a + ", b = " + b);
    checkStates("Arrays.morl", states, {"", "shelf"});

    const VelLogCapture failingElementsWarn;
    Instance instance(entryOf("Arrays.morl").url);
    ASSERT_TRUE(instance.root);
    for (const VelMorlBindingProbe &probe : VelMorlBindingProbe::bindingsOf(instance.root.get()))
        EXPECT_TRUE(probe.hasNative()) << probe.name();
    EXPECT_EQ(instance.eval("[shelf.plain, shelf.count, nested, undefinedElements]"),
              "[[Item#first,Item#first],2,[[1,[\"b\"]],[],[[Item#first]],[2]],[1,undefined,undefined,\"b\"]]");
    // The list follows the elements it was made of.
    instance.run("target = second");
    EXPECT_EQ(instance.eval("[shelf.plain, objects]"),
              "[[Item#first,Item#second],[Item#first,Item#second,Item#root,null]]");
}

TEST_F(NativeDocument, OnlyExpressionsWithAPartOfTheirOwnAreCompiled)
{
    const VelLogCapture functionsDoNotAssign;
    Instance instance(entryOf("Coverage.morl").url);
    ASSERT_TRUE(instance.root);
    std::vector<std::pair<std::string, bool>> found;
    for (const VelMorlBindingProbe &probe : VelMorlBindingProbe::bindingsOf(instance.root.get()))
        if (probe.name() != "n")
            found.emplace_back(probe.name(), probe.hasNative());
    const std::vector<std::pair<std::string, bool>> expected = {
        {"native_literal", true},
        {"native_string", true},
        {"native_name", true},
        {"native_partly", true},
        {"native_method", true},
        {"native_index", true},
        {"native_past_interpreted_link", true},
        {"native_array", true},
        {"interpreted_call", false},
        {"interpreted_array", false},
        {"interpreted_block", false},
        {"interpreted_function", false},
        {"interpreted_assignment", false},
    };
    EXPECT_EQ(found, expected);
}

// Every table: ascending binding indices of expression bindings that are no handlers, closed by the empty
// entry.
TEST_F(NativeDocument, TablesFollowTheirUnits)
{
    for (const VelMorlCompiledDocumentEntry *entry = velMorlTestNativeDocuments; entry->url; ++entry) {
        SCOPED_TRACE(entry->url);
        const std::size_t size = velMorlCompiledUnitSize(entry->record->unit);
        const VelMorlParseResult unit = velMorlReadCompiledUnit({entry->record->unit, size}, entry->url);
        ASSERT_TRUE(unit.ok());
        const auto bindings = unit.document->bindingsInOrder();
        int previous = -1;
        const NativeBindingEntry *e = entry->record->bindings;
        for (; e->invoker; ++e) {
            ASSERT_GT(e->bindingIndex, previous);
            ASSERT_LT(std::size_t(e->bindingIndex), bindings.size());
            EXPECT_FALSE(bindings[std::size_t(e->bindingIndex)]->isHandler);
            EXPECT_EQ(bindings[std::size_t(e->bindingIndex)]->kind, VelMorlValueKind::Expression);
            EXPECT_TRUE(e->argumentTypes.isEmpty());
            previous = e->bindingIndex;
        }
        EXPECT_GT(previous, 0);
        EXPECT_EQ(e->bindingIndex, 0);
        EXPECT_EQ(e->returnType, VelMetaType(VelMetaType::Void));
        EXPECT_TRUE(e->argumentTypes.isEmpty());
        EXPECT_EQ(entry->record->reserved1, nullptr);
        EXPECT_EQ(entry->record->reserved2, nullptr);
    }
}

// Compiled forms that a second registry gives for documents at a temporary place.
struct LoaderCase
{
    const char *name;
    bool withSource;
    // Edits a copy of the Numbers document's unit and table.
    void (*edit)(std::vector<unsigned char> &unit, std::vector<NativeBindingEntry> &table);
    const char *warning; // empty: none, the unit is taken
    bool natives;        // the table's functions are used
};

const LoaderCase loaderCases[] = {
    {"the unit without the source", false, [](auto &, auto &) {}, "", true},
    {"no table", false, [](auto &, auto &table) { table.clear(); }, "", false},
    {"a damaged unit", true, [](auto &unit, auto &) { unit.back() ^= 1; }, "Invalid compiled unit: checksum mismatch",
     false},
    {"no unit of this engine", true, [](auto &unit, auto &) { unit[0] = 'X'; }, "not a compiled unit of this engine",
     false},
    {"a table out of order", true, [](auto &, auto &table) { std::swap(table[0], table[1]); }, "out of order or range",
     false},
    {"a table beyond the bindings", true, [](auto &, auto &table) { table[0].bindingIndex = 100000; },
     "out of order or range", false},
};

const CompiledDocumentRecord *loaderRecord = nullptr;
std::string loaderUrl;
const CompiledDocumentRecord *lookupLoaderCase(const VelUrl &url)
{
    return url.toString() == loaderUrl ? loaderRecord : nullptr;
}

TEST_F(NativeDocument, LoadsFromTheUnitOrElseFromTheSource)
{
    const CompiledDocumentRecord &numbers = *entryOf("Numbers.morl").record;
    CompiledUnitLookupRecord loaderHook{0, &lookupLoaderCase};
    ASSERT_EQ(morlregister(CompiledUnitLookupRegistration, &loaderHook), 0);
    for (const LoaderCase &c : loaderCases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> unit(numbers.unit, numbers.unit + velMorlCompiledUnitSize(numbers.unit));
        std::vector<NativeBindingEntry> table;
        for (const NativeBindingEntry *e = numbers.bindings;; ++e) {
            table.push_back(*e);
            if (!e->invoker)
                break;
        }
        c.edit(unit, table);
        const CompiledDocumentRecord record{unit.data(), table.empty() ? nullptr : table.data(), nullptr, nullptr};
        loaderRecord = &record;
        loaderUrl = c.withSource ? sourceUrl("Numbers.morl")
                                 : VelUrl::fromLocalFile((directory / "absent" / "Numbers.morl").string()).toString();

        VelLogCapture log;
        {
            Instance instance(loaderUrl);
            ASSERT_TRUE(instance.root);
            instance.run("a = 2, b = 0.5");
            EXPECT_EQ(instance.eval("[sum, count, label]"), "[2.5,1,\"2|0.5\"]");
            EXPECT_EQ(velMorlCheckNativeBindings(instance.root.get()).checked > 0, c.natives);
        }
        if (*c.warning) {
            ASSERT_EQ(log.messages().size(), 1u) << joined(log.messages());
            EXPECT_TRUE(log.messages()[0].starts_with("morl: " + loaderUrl + ": ")) << log.messages()[0];
            EXPECT_NE(log.messages()[0].find(c.warning), std::string::npos) << log.messages()[0];
            EXPECT_TRUE(log.messages()[0].ends_with("; compiling the source instead")) << log.messages()[0];
        } else {
            EXPECT_TRUE(log.messages().empty()) << joined(log.messages());
        }
    }
    morlunregister(CompiledUnitLookupRegistration, &loaderHook);
    loaderRecord = nullptr;
}

// The engine hands the generated functions a place for a value, but a function of the variant type that
// stores its variant at the result pointer itself is taken as well.
TEST_F(NativeDocument, VariantResultsStoredByTheFunctionItselfAreTaken)
{
    const CompiledDocumentRecord &numbers = *entryOf("Numbers.morl").record;
    std::vector<NativeBindingEntry> table;
    for (const NativeBindingEntry *e = numbers.bindings;; ++e) {
        table.push_back(*e);
        if (e->returnType == VelMetaType(VelMetaType::Variant))
            table.back().invoker = [](VelMorlBindingContext *, void *result) {
                *static_cast<VelVariant *>(result) = VelVariant(std::string("stored"));
            };
        if (!e->invoker)
            break;
    }
    const CompiledDocumentRecord record{numbers.unit, table.data(), nullptr, nullptr};
    CompiledUnitLookupRecord loaderHook{0, &lookupLoaderCase};
    ASSERT_EQ(morlregister(CompiledUnitLookupRegistration, &loaderHook), 0);
    loaderRecord = &record;
    loaderUrl = VelUrl::fromLocalFile((directory / "absent" / "Numbers.morl").string()).toString();
    {
        Instance instance(loaderUrl);
        ASSERT_TRUE(instance.root);
        EXPECT_EQ(instance.eval("[sum, label, count]"), "[\"stored\",\"stored\",0]");
    }
    morlunregister(CompiledUnitLookupRegistration, &loaderHook);
    loaderRecord = nullptr;
}

} // namespace
