/*
 * Exercises how import statements of a MORL document turn into a namespace of types, using module
 * listings written to disk, listings added as resources, and natively registered types. A test
 * lays out its files, builds a resolver over chosen import paths, resolves imports on behalf of
 * app/Main.morl, and compares looked-up types as short strings. One native module is registered at
 * namespace scope and shared by the tests, while the files belong to the fixture and start afresh
 * with each test. Failures are checked by their full text, including the place they point to, so
 * the wording and the listings' line layout are part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <velk/url.h>
#include <velk/morl/import_resolver.h>
#include <velk/morl/module_registration.h>
#include <velk/morl/type_registration.h>

#include "module_test_files.h"
#include "module_test_types.h"

namespace {

// An empty version stands for an import that names none, which the tests expect to see the newest
// entries. The default place 1:1 is what turns up in expected errors such as "Main.morl:1:1: ...".
VelMorlImport moduleImport(const char *uri, VelMorlVersion version = {}, const char *qualifier = "", unsigned line = 1,
                           unsigned column = 1)
{
    VelMorlImport import;
    import.uri = uri;
    import.version = version;
    import.qualifier = qualifier;
    import.loc = {line, column};
    return import;
}

// The directory travels in the uri field; only the kind tells it from a module name.
VelMorlImport directoryImport(const char *directory, const char *qualifier = "")
{
    VelMorlImport import = moduleImport(directory, {}, qualifier);
    import.kind = VelMorlImport::Kind::Directory;
    return import;
}

// Built-in modules of the tests, bound for the whole run as a platform layer binds its own.
void registerBuiltin()
{
    // These three versions are later merged with those of a resource listing for the same module,
    // so adding one here changes the expected versions() list in the builtin test.
    const char *uri = "Test.Builtin";
    morlRegisterModule(uri, 1, 0);
    morlRegisterModule(uri, 1, 3);
    morlRegisterModule(uri, 2, 0);
    morlRegisterType<VelModuleTestItem>(uri, 1, 0, nullptr);
    // Both item classes are registered with the same arguments, yet the builtin test expects the
    // name Item to give VelModuleTestItem at 1.0 and this one at 1.3. The 1.0 written here is
    // therefore not what separates them.
    morlRegisterType<VelModuleTestItemV13>(uri, 1, 0, nullptr);
    morlRegisterSingleton<VelModuleTestPlain>(uri, 1, 0, "Helper", &VelModuleTestPlain::singletonFactory);
    // The record is built by hand so that the attached-properties function can be put in before it
    // is registered. lookupAttached("B", "Style") depends on that step.
    VelMorlPrivate::RegisterTypeAndRevisions style = VelMorlPrivate::typeRecord<VelModuleTestStyle>(uri, 2, 0, nullptr);
    style.attachedPropertiesFunction = &VelModuleTestStyle::attachedFactory;
    VelMorlPrivate::morlregister(VelMorlPrivate::TypeAndRevisionsRegistration, &style);
}
// Counts runs of the function below, to show that a module's registration runs once however often
// the module is imported.
int dependencyRuns = 0;
// Offers version 6.0 only. The fallback test also imports the depending module at 2.0 and 6.3 and
// expects both to resolve.
void registerDependency()
{
    ++dependencyRuns;
    morlRegisterModule("Test.Fallback.Dep", 6, 0);
}
// At namespace scope this is constructed before the tests run, unlike the dependency registration,
// which is local to its test.
const VelMorlModuleRegistration builtinRegistration("Test.Builtin", &registerBuiltin);

// GoogleTest makes a new fixture object for each test, so listings written by one test are not
// carried over in this member to the next.
class ImportResolverTest : public ::testing::Test
{
protected:
    VelModuleTestFiles files;

    std::string path(const std::string &relative) const { return (files.root() / relative).string(); }
    // Expected locations are built through the same URL class, so the comparisons do not depend on
    // where the root directory lies.
    std::string fileUrl(const std::string &relative) const { return VelUrl::fromLocalFile(path(relative)).toString(); }
    // No test writes this document. Its URL serves as the place import errors point at and as the
    // base for relative directories, and its directory app offers its own types without an import.
    VelUrl document() const { return VelUrl::fromLocalFile(path("app/Main.morl")); }

    // Hands over a parsed import list directly, so the tests need no document text.
    VelMorlImportResolver::NamespaceResult resolve(VelMorlImportResolver &resolver,
                                                   const std::vector<VelMorlImport> &imports) const
    {
        return resolver.createNamespace(document(), imports);
    }

    // "Doc" for a document type (its URL), "native ClassName" for a native one, "" when not found; with the
    // answering module after a blank.
    static std::string describe(const std::optional<VelMorlTypeRef> &ref)
    {
        // Not found becomes an empty string, which lets a table of cases hold hits and misses
        // alike.
        if (!ref)
            return "";
        const std::string what = ref->isNative() ? std::string("native ") + ref->native->metaObject()->className()
                                                 : ref->document.toString();
        // Types found through a plain directory have an empty module, so their description ends in
        // " @".
        return what + " @" + ref->module;
    }
};

// Covers a missing module, a missing version, a malformed listing, a listing for another module,
// and failures that come from what a listing itself requires.
TEST_F(ImportResolverTest, FailingImportsAreErrorsAtTheImport)
{
    files.write("imports/Test/Disk/morldir", "module Test.Disk\nButton 1.0 Button.morl\nButton 2.0 Button2.morl\n");
    files.write("imports/Test/Broken/morldir", "module Test.Broken\n\nButton one Button.morl\n");
    files.write("imports/Test/Named/morldir", "module Test.Other\n");
    // The missing module is one the listing needs, not the one imported, yet the expected error
    // stands at the import in the document and names Test.Nowhere. The same holds for Test.Falls
    // below.
    files.write("imports/Test/Needs/morldir", "module Test.Needs\ndepends Test.Nowhere auto\n");
    files.write("imports/Test/Falls/morldir", "import Test.Nowhere auto\n");
    files.write("imports/Test/NoPlugin/morldir", "plugin nothere\n");

    struct Case
    {
        VelMorlImport import;
        std::string expected;
    };
    const std::string main = document().toString();
    // Test.Disk lists 1.0 and 2.0 here. Version 6.9 fails for lack of any major 6, and 2.1 fails
    // because the highest listed minor of major 2 is 0.
    const Case cases[] = {
        {moduleImport("Test.Missing", {}, "", 3, 1), main + ":3:1: module \"Test.Missing\" is not installed"},
        {moduleImport("Test.Disk", {6, 9}, "", 4, 2), main + ":4:2: module \"Test.Disk\" version 6.9 is not installed"},
        {moduleImport("Test.Disk", {2, 1}), main + ":1:1: module \"Test.Disk\" version 2.1 is not installed"},
        {moduleImport("Test.Broken"), fileUrl("imports/Test/Broken/morldir") + ":3:8: invalid version \"one\""},
        {moduleImport("Test.Named"), main + ":1:1: module listing \"" + path("imports/Test/Named/morldir") +
                                         "\" describes module \"Test.Other\", not \"Test.Named\""},
        {moduleImport("Test.Needs"), main + ":1:1: module \"Test.Nowhere\" is not installed"},
        {moduleImport("Test.Falls"), main + ":1:1: module \"Test.Nowhere\" is not installed"},
        {directoryImport("nodir"), main + ":1:1: no such directory \"nodir\""},
    };
    VelMorlImportResolver resolver({path("imports")});
    for (const Case &c : cases) {
        // Twice: a failed module fails alike when it is imported again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // A valid import goes first, so the error has to come from the second one and must not
            // be hidden by the success before it.
            const auto result = resolve(resolver, {moduleImport("Test.Builtin"), c.import});
            ASSERT_FALSE(result) << c.expected;
            EXPECT_EQ(result.error.toString(), c.expected);
        }
    }

    const auto noPlugin = resolve(resolver, {moduleImport("Test.NoPlugin")});
    ASSERT_FALSE(noPlugin);
    // rfind with start position 0 can match only at the very beginning, so this tests a prefix.
    // The rest of the message is the loader's own text and is left unchecked.
    EXPECT_EQ(noPlugin.error.message.rfind(
                  "plugin \"" + path("imports/Test/NoPlugin/libnothere.so") + "\" cannot be loaded: ", 0),
              0u)
        << noPlugin.error.message;
}

TEST_F(ImportResolverTest, AnImportSeesTheTypeLineOfItsVersion)
{
    // Button 6.0 stands before 2.0 so that taking the first line would give import 2.0 the wrong
    // file. The position of the Extra line, the fifth, is checked at the end of the test, so keep
    // the order when adding lines.
    files.write("imports/Test/Disk/morldir", "module Test.Disk\n"
                                             "Button 6.0 Button6.morl\n"
                                             "Button 2.0 Button2.morl\n"
                                             "Later 6.1 Later.morl\n"
                                             "Extra 2.5 Extra.morl\n"
                                             "internal Secret 1.0 Secret.morl\n");
    VelMorlImportResolver resolver({path("imports")});
    struct Case
    {
        VelMorlVersion import;
        const char *name;
        std::string expected;
    };
    // Import 2.3 is accepted although no line says 2.3, since Extra raises major 2 to 2.5; Button
    // then comes from its 2.0 line. Later 6.1 is hidden from 6.0 and visible from 6.1. An internal
    // type is not found even by an import without a version.
    const Case cases[] = {
        {{2, 0}, "Button", fileUrl("imports/Test/Disk/Button2.morl") + " @Test.Disk"},
        {{2, 3}, "Button", fileUrl("imports/Test/Disk/Button2.morl") + " @Test.Disk"},
        {{6, 0}, "Button", fileUrl("imports/Test/Disk/Button6.morl") + " @Test.Disk"},
        {{}, "Button", fileUrl("imports/Test/Disk/Button6.morl") + " @Test.Disk"},
        {{6, 0}, "Later", ""},
        {{6, 1}, "Later", fileUrl("imports/Test/Disk/Later.morl") + " @Test.Disk"},
        {{}, "Secret", ""},
        {{6, 0}, "Missing", ""},
    };
    for (const Case &c : cases) {
        const auto result = resolve(resolver, {moduleImport("Test.Disk", c.import)});
        ASSERT_TRUE(result) << result.error.toString();
        EXPECT_EQ(describe(result.typeNamespace->lookup("", c.name)), c.expected)
            << c.name << " at " << c.import.toString();
    }
    // A listed document knows the line that names it, for the errors about it.
    const auto extra = resolve(resolver, {moduleImport("Test.Disk")}).typeNamespace->lookup("", "Extra");
    // Stops the test before the optional is dereferenced below.
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->listingUrl, fileUrl("imports/Test/Disk/morldir"));
    EXPECT_EQ(extra->listingLine, 5);
    // "Extra 2.5 " takes ten columns, so the place is that of the file name, not the start of the
    // line.
    EXPECT_EQ(extra->listingColumn, 11);
}

// Test.Order exists under both paths and must come from the first. Test.OnlySecond shows that a
// path without the module does not end the search.
TEST_F(ImportResolverTest, ImportPathsAreSearchedInOrder)
{
    files.write("first/Test/Order/morldir", "Thing 1.0 First.morl\n");
    files.write("second/Test/Order/morldir", "Thing 1.0 Second.morl\n");
    files.write("second/Test/OnlySecond/morldir", "Thing 1.0 Thing.morl\n");
    VelMorlImportResolver resolver({path("first"), path("second")});
    // Both modules offer a type named Thing, so the second import gets a qualifier to keep the two
    // lookups apart.
    const auto result = resolve(resolver, {moduleImport("Test.Order"), moduleImport("Test.OnlySecond", {}, "S")});
    ASSERT_TRUE(result) << result.error.toString();
    EXPECT_EQ(describe(result.typeNamespace->lookup("", "Thing")),
              fileUrl("first/Test/Order/First.morl") + " @Test.Order");
    EXPECT_EQ(describe(result.typeNamespace->lookup("S", "Thing")),
              fileUrl("second/Test/OnlySecond/Thing.morl") + " @Test.OnlySecond");
    // A module found through the given import paths does not count as builtin, in contrast to the
    // resource module in the next test.
    EXPECT_FALSE(resolver.importModule("Test.Order").module->isBuiltin());
}

// Names are looked up in the module itself first, then in the module its listing imports. With
// "auto" the fallback is seen at the version of the importing import, with a written version at
// that one.
TEST_F(ImportResolverTest, ImportedModuleServesNamesTheModuleLacksAtTheImportsVersion)
{
    // This listing lies under the resource path velk.dev/imports, which is found although the
    // resolver is given only the disk directory.
    files.addResources({
        {"/velk.dev/imports/Test/Fallback/Base/morldir", "Button 6.0 Button.morl\nSlider 6.0 Slider.morl\n"
                                                         "Dial 6.3 Dial.morl\nDial 2.0 Dial2.morl\n"},
    });
    // The three Button lines name the same file; they make 2.0, 6.0 and 6.3 importable versions of
    // this module.
    files.write("imports/Test/Fallback/Style/morldir", "module Test.Fallback.Style\n"
                                                       "import Test.Fallback.Base auto\n"
                                                       "depends Test.Fallback.Dep auto\n"
                                                       "Button 6.3 Button.morl\n"
                                                       "Button 6.0 Button.morl\n"
                                                       "Button 2.0 Button.morl\n");
    files.write("imports/Test/Fallback/Pinned/morldir", "import Test.Fallback.Base 2.0\n");
    // The counter outlives the test, so a repeated run in the same process would otherwise not
    // start from zero.
    dependencyRuns = 0;
    // Declared ahead of the resolver and therefore destroyed after it.
    const VelMorlModuleRegistration dependency("Test.Fallback.Dep", &registerDependency);
    VelMorlImportResolver resolver({path("imports")});

    const std::string base = "velres:/velk.dev/imports/Test/Fallback/Base/";
    const std::string style = fileUrl("imports/Test/Fallback/Style/");
    struct Case
    {
        const char *module;
        VelMorlVersion import;
        const char *name;
        std::string expected;
    };
    // Dial shows the version passed on: import 6.0 is too old for Dial 6.3 and falls back to the
    // 2.0 line, Dial2.morl, while 6.3 or no version gives Dial.morl. Knob is in neither module and
    // stays unfound.
    const Case cases[] = {
        {"Test.Fallback.Style", {6, 0}, "Button", style + "Button.morl @Test.Fallback.Style"},
        {"Test.Fallback.Style", {6, 0}, "Slider", base + "Slider.morl @Test.Fallback.Base"},
        {"Test.Fallback.Style", {6, 0}, "Dial", base + "Dial2.morl @Test.Fallback.Base"},
        {"Test.Fallback.Style", {6, 3}, "Dial", base + "Dial.morl @Test.Fallback.Base"},
        {"Test.Fallback.Style", {2, 0}, "Dial", base + "Dial2.morl @Test.Fallback.Base"},
        {"Test.Fallback.Style", {}, "Dial", base + "Dial.morl @Test.Fallback.Base"},
        {"Test.Fallback.Style", {6, 0}, "Knob", ""},
        // A fixed version on the import line holds whatever the importing import asks for.
        {"Test.Fallback.Pinned", {}, "Dial", base + "Dial2.morl @Test.Fallback.Base"},
    };
    for (const Case &c : cases) {
        const auto result = resolve(resolver, {moduleImport(c.module, c.import)});
        ASSERT_TRUE(result) << result.error.toString();
        EXPECT_EQ(describe(result.typeNamespace->lookup("", c.name)), c.expected)
            << c.module << ' ' << c.import.toString() << ' ' << c.name;
    }
    // Seven of the eight cases import Test.Fallback.Style, which depends on this module, yet its
    // registration must have run just once.
    EXPECT_EQ(dependencyRuns, 1);
    EXPECT_TRUE(resolver.importModule("Test.Fallback.Base").module->isBuiltin());
}

// A and B import each other, so both loading and lookup must stop after visiting each module.
TEST_F(ImportResolverTest, ListingsThatImportEachOtherEnd)
{
    files.write("imports/Test/Cycle/A/morldir", "import Test.Cycle.B auto\nOnlyA 1.0 A.morl\n");
    files.write("imports/Test/Cycle/B/morldir", "import Test.Cycle.A auto\nOnlyB 1.0 B.morl\n");
    VelMorlImportResolver resolver({path("imports")});
    const auto result = resolve(resolver, {moduleImport("Test.Cycle.A", {1, 0})});
    ASSERT_TRUE(result) << result.error.toString();
    EXPECT_EQ(describe(result.typeNamespace->lookup("", "OnlyA")),
              fileUrl("imports/Test/Cycle/A/A.morl") + " @Test.Cycle.A");
    EXPECT_EQ(describe(result.typeNamespace->lookup("", "OnlyB")),
              fileUrl("imports/Test/Cycle/B/B.morl") + " @Test.Cycle.B");
    // A name neither module has is the hardest case: the search goes from A to B and would return
    // to A without end if visited modules were not recognised.
    EXPECT_EQ(describe(result.typeNamespace->lookup("", "Neither")), "");
}

// Three outcomes of a prefer line: the preferred directory has a listing and replaces this one, it
// has none and this one stays in force, or its listing is malformed and the import fails.
TEST_F(ImportResolverTest, PreferTakesTheListingAndFilesOfThePreferredDirectory)
{
    files.addResources({
        {"/test-prefer/Test/Prefer/morldir", "module Test.Prefer\nFromResources 1.0 Res.morl\n"},
        {"/test-prefer/Test/Prefer/Res.morl", "Item {}\n"},
    });
    files.write("imports/Test/Prefer/morldir",
                "module Test.Prefer\nprefer :/test-prefer/Test/Prefer/\nFromDisk 1.0 Disk.morl\n");
    // Nothing is added at Test/Elsewhere, so the module's own FromDisk line must still answer.
    files.write("imports/Test/PreferMissing/morldir", "prefer :/test-prefer/Test/Elsewhere/\nFromDisk 1.0 Disk.morl\n");
    // The relative path is taken from the directory of this listing, which leads to the sibling
    // directory written next.
    files.write("imports/Test/PreferBroken/morldir", "prefer ../PreferBrokenTarget\n");
    files.write("imports/Test/PreferBrokenTarget/morldir", "bogus\n");
    VelMorlImportResolver resolver({path("imports")});

    auto result = resolve(resolver, {moduleImport("Test.Prefer", {1, 0})});
    ASSERT_TRUE(result) << result.error.toString();
    EXPECT_EQ(describe(result.typeNamespace->lookup("", "FromResources")),
              "velres:/test-prefer/Test/Prefer/Res.morl @Test.Prefer");
    // The preferred listing takes the place of the disk one rather than adding to it, so the type
    // listed on disk is gone.
    EXPECT_EQ(describe(result.typeNamespace->lookup("", "FromDisk")), "");
    // The directory is reported without the trailing slash of the prefer line and in the ":/"
    // form, whereas type URLs use "velres:/".
    EXPECT_EQ(resolver.importModule("Test.Prefer").module->directory(), ":/test-prefer/Test/Prefer");

    result = resolve(resolver, {moduleImport("Test.PreferMissing")});
    ASSERT_TRUE(result) << result.error.toString();
    EXPECT_EQ(describe(result.typeNamespace->lookup("", "FromDisk")),
              fileUrl("imports/Test/PreferMissing/Disk.morl") + " @Test.PreferMissing");

    result = resolve(resolver, {moduleImport("Test.PreferBroken")});
    ASSERT_FALSE(result);
    // The error points into the preferred listing, where the bad word stands, not at the import or
    // the prefer line.
    EXPECT_EQ(result.error.toString(),
              fileUrl("imports/Test/PreferBrokenTarget/morldir") + ":1:1: unknown directive \"bogus\"");
}

// One module can get its types from two sources, native registration and a resource listing, and
// both are matched by version under the same name.
TEST_F(ImportResolverTest, BuiltinModuleOffersNativeAndDocumentTypes)
{
    // Item 1.5 competes with the native Item classes, and 1.5 is a version that only this listing
    // brings in.
    files.addResources({
        {"/velk.dev/imports/Test/Builtin/morldir", "Doc 1.0 Doc.morl\nItem 1.5 ItemDoc.morl\n"},
    });
    VelMorlImportResolver resolver({path("imports")});
    const std::string docs = "velres:/velk.dev/imports/Test/Builtin/";
    struct Case
    {
        VelMorlVersion import;
        const char *name;
        std::string expected;
    };
    // Item changes with the import: the first class at 1.0, the second at 1.3, the document at
    // 1.5. Without a version it is still the document, as no Item is added in 2.0. Style starts at
    // 2.0 and so is missing at 1.0.
    const Case cases[] = {
        {{1, 0}, "Item", "native VelModuleTestItem @Test.Builtin"},
        {{1, 3}, "Item", "native VelModuleTestItemV13 @Test.Builtin"},
        {{1, 5}, "Item", docs + "ItemDoc.morl @Test.Builtin"},
        {{}, "Item", docs + "ItemDoc.morl @Test.Builtin"},
        {{1, 0}, "Doc", docs + "Doc.morl @Test.Builtin"},
        {{1, 0}, "Style", ""},
        {{2, 0}, "Style", "native VelModuleTestStyle @Test.Builtin"},
        {{1, 0}, "Helper", "native VelModuleTestPlain @Test.Builtin"},
    };
    for (const Case &c : cases) {
        const auto result = resolve(resolver, {moduleImport("Test.Builtin", c.import)});
        ASSERT_TRUE(result) << result.error.toString();
        EXPECT_EQ(describe(result.typeNamespace->lookup("", c.name)), c.expected)
            << c.name << ' ' << c.import.toString();
    }

    // Importing at 2.0 makes Style visible while Helper and Doc, added at 1.0, remain so. The
    // qualifier means that unqualified lookups of these names must fail.
    const auto result = resolve(resolver, {moduleImport("Test.Builtin", {2, 0}, "B")});
    ASSERT_TRUE(result) << result.error.toString();
    const VelMorlTypeNamespace &names = *result.typeNamespace;
    EXPECT_TRUE(names.lookupAttached("B", "Style"));
    EXPECT_FALSE(names.lookupAttached("B", "Item"));
    EXPECT_FALSE(names.lookupAttached("", "Style"));
    EXPECT_TRUE(names.lookup("B", "Helper")->isSingleton());
    EXPECT_EQ(names.lookupEnum("B", "Style", "Dark"), 1);
    // An enum value can be asked for by its bare key or with the enum's name in front.
    EXPECT_EQ(names.lookupEnum("B", "Style", "Theme.System"), 2);
    // An unknown key gives no value at all rather than a number that could be mistaken for a real
    // one. A document type such as Doc gives the same answer here.
    EXPECT_EQ(names.lookupEnum("B", "Style", "Purple"), std::nullopt);
    EXPECT_EQ(names.lookupEnum("B", "Doc", "Light"), std::nullopt);
    EXPECT_TRUE(names.isQualifier("B"));
    EXPECT_FALSE(names.isQualifier("Style"));

    // 1.5 counts as installed through the resource listing alone, and 1.6 lies beyond the highest
    // minor of major 1.
    EXPECT_TRUE(resolver.importModule("Test.Builtin", {1, 5}));
    EXPECT_EQ(resolver.importModule("Test.Builtin", {1, 6}).error.message,
              "module \"Test.Builtin\" version 1.6 is not installed");
    // Registered and listed versions are merged in ascending order, and 1.0, present in both,
    // appears once.
    EXPECT_EQ(resolver.importModule("Test.Builtin").module->versions(),
              (std::vector<VelMorlVersion>{{1, 0}, {1, 3}, {1, 5}, {2, 0}}));
}

// Button exists in both modules and beside the document, so the order of precedence decides which
// one is found.
TEST_F(ImportResolverTest, LaterImportsShadowEarlierOnesAndQualifiersKeepApart)
{
    files.write("imports/Test/First/morldir", "Button 1.0 Button.morl\nOnlyFirst 1.0 OnlyFirst.morl\n");
    files.write("imports/Test/Second/morldir", "Button 1.0 Button.morl\n");
    files.write("app/Button.morl", "Item {}\n");
    files.write("app/Local.morl", "Item {}\n");
    VelMorlImportResolver resolver({path("imports")});
    // Test.First is imported twice, once plainly and once as F. The plain Button must come from
    // Test.Second, the later import, while F.Button still reaches the first module.
    const auto result = resolve(
        resolver, {moduleImport("Test.First"), moduleImport("Test.Second"), moduleImport("Test.First", {}, "F")});
    ASSERT_TRUE(result) << result.error.toString();
    const VelMorlTypeNamespace &names = *result.typeNamespace;
    EXPECT_EQ(describe(names.lookup("", "Button")), fileUrl("imports/Test/Second/Button.morl") + " @Test.Second");
    EXPECT_EQ(describe(names.lookup("F", "Button")), fileUrl("imports/Test/First/Button.morl") + " @Test.First");
    // Shadowing works name by name: what the later module lacks is still found in the earlier one.
    EXPECT_EQ(describe(names.lookup("", "OnlyFirst")), fileUrl("imports/Test/First/OnlyFirst.morl") + " @Test.First");
    // The document's own directory answers when no import has the name. Its Button.morl loses to
    // the imported ones.
    EXPECT_EQ(describe(names.lookup("", "Local")), fileUrl("app/Local.morl") + " @");
    // The document's directory is not searched under a qualifier, and a qualifier that no import
    // declared, such as G, finds nothing.
    EXPECT_EQ(describe(names.lookup("F", "Local")), "");
    EXPECT_EQ(describe(names.lookup("G", "Button")), "");
    EXPECT_EQ(VelMorlTypeNamespace::notFoundMessage("", "Knob"), "Knob is not a type");
    EXPECT_EQ(VelMorlTypeNamespace::notFoundMessage("F", "Knob"), "F.Knob is not a type");
}

// A directory without a listing offers its documents by file name; one with a listing also offers
// the names written there.
TEST_F(ImportResolverTest, DirectoriesOfferTheirDocumentsAndListings)
{
    files.write("app/widgets/Knob.morl", "Item {}\n");
    // A file whose name starts with a lower-case letter must not become a type.
    files.write("app/widgets/lower.morl", "Item {}\n");
    files.write("app/themes/morldir", "singleton Theme 1.0 ThemeImpl.morl\n");
    files.write("app/themes/ThemeImpl.morl", "Item {}\n");
    files.addResources({
        {"/test-own/Doc.morl", "Item {}\n"},
        {"/test-own/Other.morl", "Item {}\n"},
        {"/test-own/sub/Deep.morl", "Item {}\n"},
    });
    // With no import paths, what is found can come only from directories relative to the document.
    VelMorlImportResolver resolver({});

    auto result = resolve(resolver, {directoryImport("widgets", "W"), directoryImport("./themes")});
    ASSERT_TRUE(result) << result.error.toString();
    // Refers into the current result, so the checks through it have to come before result is
    // assigned again below.
    const VelMorlTypeNamespace &names = *result.typeNamespace;
    EXPECT_EQ(describe(names.lookup("W", "Knob")), fileUrl("app/widgets/Knob.morl") + " @");
    EXPECT_EQ(describe(names.lookup("", "Knob")), "");
    EXPECT_EQ(describe(names.lookup("W", "lower")), "");
    // The type goes by the name in the listing, Theme, and not by that of its file,
    // ThemeImpl.morl.
    EXPECT_EQ(describe(names.lookup("", "Theme")), fileUrl("app/themes/ThemeImpl.morl") + " @");
    EXPECT_TRUE(names.lookup("", "Theme")->isSingleton());
    EXPECT_FALSE(names.lookup("W", "Knob")->isSingleton());

    // The same rules apply to a document in the resources: "sub" is resolved against its URL, and
    // Other is found beside it without an import.
    result = resolver.createNamespace(VelUrl("velres:/test-own/Doc.morl"), std::vector{directoryImport("sub", "S")});
    ASSERT_TRUE(result) << result.error.toString();
    EXPECT_EQ(describe(result.typeNamespace->lookup("", "Other")), "velres:/test-own/Other.morl @");
    EXPECT_EQ(describe(result.typeNamespace->lookup("S", "Deep")), "velres:/test-own/sub/Deep.morl @");
    EXPECT_EQ(describe(result.typeNamespace->lookup("", "Deep")), "");
}

// A redirect replaces the module name by whatever its function returns at the time of an import.
TEST_F(ImportResolverTest, RedirectNamesTheModuleAtEachImport)
{
    files.write("imports/Test/Style/A/morldir", "Button 6.0 A.morl\n");
    files.write("imports/Test/Style/B/morldir", "Button 6.0 B.morl\n");
    VelMorlImportResolver resolver({path("imports")});
    std::string selected = "Test.Style.A";
    // The function captures selected by reference, so the assignments below take effect without
    // setting the redirect again.
    resolver.setModuleRedirect("Test.Controls", [&selected] { return selected; });

    // Resolves anew on each call, since a namespace made earlier would not show a changed
    // selection. Returns the found type or the error text, so both kinds of outcome compare as
    // strings.
    const auto lookup = [&] {
        const auto result = resolve(resolver, {moduleImport("Test.Controls", {6, 0})});
        return result ? describe(result.typeNamespace->lookup("", "Button")) : result.error.message;
    };
    EXPECT_EQ(lookup(), fileUrl("imports/Test/Style/A/A.morl") + " @Test.Style.A");
    selected = "Test.Style.B";
    EXPECT_EQ(lookup(), fileUrl("imports/Test/Style/B/B.morl") + " @Test.Style.B");
    selected = "Test.Style.None";
    // The message names the module selected, not the one written in the import.
    EXPECT_EQ(lookup(), "module \"Test.Style.None\" is not installed");
    selected = "";
    // An empty name means no redirect, so Test.Controls itself is looked for, and no such module
    // has been written.
    EXPECT_EQ(lookup(), "module \"Test.Controls\" is not installed");
    // An empty function removes the redirect, with the same outcome as an empty name.
    resolver.setModuleRedirect("Test.Controls", {});
    EXPECT_EQ(lookup(), "module \"Test.Controls\" is not installed");
}

} // namespace
