/*
 * Registers test types in the one shared type registry and checks what lookups by module, element
 * name and version return afterwards. Types enter through the morlRegister helpers or as a record
 * handed to registerRecord, which gives 0 when accepted and -1 when refused. As the registry
 * outlives a test, the type tests use module names of their own and remove them through
 * ModuleCleanup. The module registration tests instead bind a function to a module for the length
 * of a scope; the function runs when the module is first asked for, and leaving the scope removes
 * what it registered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <velk/log_capture.h>
#include <velk/metaobject.h>
#include <velk/morl/module_registration.h>
#include <velk/morl/registration.h>
#include <velk/morl/type_registration.h>
#include <velk/morl/type_registry.h>

#include "module_test_types.h"

namespace {

using VelMorlPrivate::RegisterTypeAndRevisions;

// The same instance serves all tests of the program, so whatever a test leaves in it is seen by
// the next.
VelMorlTypeRegistry &registry() { return VelMorlTypeRegistry::instance(); }

// The record is taken by value: the caller's copy stays as it was, and the address handed on is
// valid only during the call, so nothing may hold on to it afterwards.
int registerRecord(RegisterTypeAndRevisions record)
{
    return VelMorlPrivate::morlregister(VelMorlPrivate::TypeAndRevisionsRegistration, &record);
}

// The record exactly as a style plugin fills it for its attached type.
RegisterTypeAndRevisions styleRecord(const char *uri)
{
    return RegisterTypeAndRevisions{
        .structVersion = 3,
        .typeId = VelMetaType::fromType<VelModuleTestStyle *>(),
        .listId = velMorlListType<VelModuleTestStyle>(),
        .objectSize = int(sizeof(VelModuleTestStyle)),
        .create = &VelMorlPrivate::createInto<VelModuleTestStyle>,
        .userdata = nullptr,
        .uri = uri,
        .versionMajor = 6,
        .metaObject = &VelModuleTestStyle::staticMetaObject,
        .classInfoMetaObject = &VelModuleTestStyle::staticMetaObject,
        .attachedPropertiesFunction = &VelModuleTestStyle::attachedFactory,
        .attachedPropertiesMetaObject = &VelModuleTestStyle::staticMetaObject,
        .parserStatusCast = -1,
        .valueSourceCast = -1,
        .valueInterceptorCast = -1,
        .finalizerCast = -1,
        .customParserFactory = [] { return static_cast<void *>(nullptr); },
        .extension = nullptr,
    };
}

// Removes what a test registered, so that tests do not see each other's modules.
struct ModuleCleanup
{
    // The modules to remove at the end of the test, named before anything is registered.
    std::vector<std::string> uris;
    // Being a destructor, this also runs when a failed ASSERT leaves the test early, so a broken
    // test does not spoil the ones after it.
    ~ModuleCleanup()
    {
        for (const auto &uri : uris)
            registry().removeModule(uri);
    }
};

// Two C++ types share the element name Item. An import gets the one with the highest added-in
// version that does not exceed its own, so 1.2 still gives the first type and 1.3 the second.
TEST(TypeRegistry, ImportSeesTheNewestTypeAddedAtOrBelowItsVersion)
{
    ModuleCleanup cleanup{{"Test.Registry.Versions"}};
    // Both calls pass version 1.0 and no name, yet the types are found as Item and the second one
    // only from 1.3 on: name and added-in version come from the type, not from the call.
    ASSERT_EQ(morlRegisterType<VelModuleTestItem>("Test.Registry.Versions", 1, 0, nullptr), 0);
    ASSERT_EQ(morlRegisterType<VelModuleTestItemV13>("Test.Registry.Versions", 1, 0, nullptr), 0);

    struct Case
    {
        VelMorlVersion import;
        const VelMetaObject *expected;
    };
    // An import of 2.0 still sees types added in 1.x, as nothing newer replaced them. The empty
    // version stands for an import without one and takes the newest type; 0.9 lies before both and
    // finds none.
    const Case cases[] = {
        {{0, 9}, nullptr},
        {{1, 0}, &VelModuleTestItem::staticMetaObject},
        {{1, 2}, &VelModuleTestItem::staticMetaObject},
        {{1, 3}, &VelModuleTestItemV13::staticMetaObject},
        {{2, 0}, &VelModuleTestItemV13::staticMetaObject},
        {{}, &VelModuleTestItemV13::staticMetaObject},
    };
    for (const Case &c : cases) {
        const VelMorlTypeEntry *entry = registry().findType("Test.Registry.Versions", "Item", c.import);
        // The entry is null for the 0.9 row, so the meta-object is read only if there is an entry.
        EXPECT_EQ(entry ? entry->metaObject() : nullptr, c.expected) << "import " << c.import.toString();
    }
    EXPECT_EQ(registry().findType("Test.Registry.Versions", "Missing"), nullptr);
    EXPECT_EQ(registry().findType("Test.Registry.Other", "Item"), nullptr);
}

TEST(TypeRegistry, ReadsNameCreatabilityAttachedObjectsAndVersionFromClassInfos)
{
    ModuleCleanup cleanup{{"Test.Registry.Style"}};
    ASSERT_EQ(registerRecord(styleRecord("Test.Registry.Style")), 0);

    const VelMorlTypeEntry *entry = registry().findType("Test.Registry.Style", "Style", {2, 0});
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->module, "Test.Registry.Style");
    // Two versions are kept apart: the one in which the type was added, 2.0, decides which imports
    // see it, while the record itself was registered for major version 6.
    EXPECT_EQ(entry->addedIn, VelMorlVersion(2, 0));
    EXPECT_EQ(entry->registeredVersion(), VelMorlVersion(6, 0));
    EXPECT_FALSE(entry->creatable);
    EXPECT_EQ(entry->noCreationReason, "");
    // The record does carry a create function, but a type marked as not creatable gives null here
    // instead of an object. Callers have to check `creatable` or the result.
    EXPECT_EQ(entry->createObject(nullptr), nullptr);
    EXPECT_TRUE(entry->isAttached());
    EXPECT_FALSE(entry->isSingleton());
    EXPECT_EQ(entry->attachedMetaObject(), &VelModuleTestStyle::staticMetaObject);
    EXPECT_EQ(entry->record.typeId, VelMetaType::fromType<VelModuleTestStyle *>());
    EXPECT_EQ(entry->record.valueSourceCast, -1);
    // 1.9 is below the added-in version 2.0, so the type stays hidden although its module is
    // known.
    EXPECT_EQ(registry().findType("Test.Registry.Style", "Style", {1, 9}), nullptr);

    VelObject attachee;
    // The first request creates the attached object as a child of the attachee; later requests
    // must find it again. A second object would split the state between native code and documents,
    // hence the check on the number of children below.
    VelObject *attached = entry->attachedObject(&attachee);
    EXPECT_EQ(attached->parent(), &attachee);
    // One per attachee: native code asking again gets the object that documents read and set.
    EXPECT_EQ(entry->attachedObject(&attachee), attached);
    EXPECT_EQ(attachee.children().size(), 1u);
}

TEST(TypeRegistry, FindsTheEntryOfAMetaObject)
{
    ModuleCleanup cleanup{{"Test.Registry.ByMetaObject"}};
    // Built for this test alone, so that no other registration can already have an entry for it.
    // It is static because the entry refers to it by address: a local declared after `cleanup`
    // would be destroyed before the module is removed.
    static const VelMetaObject unique = [] {
        VelMetaObjectBuilderBase builder("VelUnique", &VelObject::staticMetaObject);
        builder.addClassInfo("MORL.Element", "Unique");
        return builder.build();
    }();
    EXPECT_EQ(registry().findByMetaObject(&unique), nullptr);
    RegisterTypeAndRevisions record =
        VelMorlPrivate::typeRecord<VelModuleTestPlain>("Test.Registry.ByMetaObject", 1, 0, nullptr);
    // Both pointers are replaced together, so that the element name is read from the same
    // meta-object by which the entry is later looked up.
    record.metaObject = record.classInfoMetaObject = &unique;
    ASSERT_EQ(registerRecord(record), 0);
    const VelMorlTypeEntry *entry = registry().findByMetaObject(&unique);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->elementName, "Unique");
    // Both lookups must lead to the same entry, not to two equal ones.
    EXPECT_EQ(entry, registry().findType("Test.Registry.ByMetaObject", "Unique"));
}

// Class infos that give the version as "2.0" instead of major * 256 + minor.
const VelMetaObject &badVersionMetaObject()
{
    // Static so that the returned reference, and the address stored in a record, stay valid after
    // the call. In the accepted form, version 2.0 would be written 2 * 256 + 0 = 512.
    static const VelMetaObject metaObject = [] {
        VelMetaObjectBuilderBase builder("VelBadVersion", &VelObject::staticMetaObject);
        builder.addClassInfo("MORL.Element", "Bad");
        builder.addClassInfo("MORL.AddedInVersion", "2.0");
        return builder.build();
    }();
    return metaObject;
}

// Every row starts from the valid style record and spoils it in one respect, so a refusal can be
// traced to that change. The module named here needs no cleanup, since a refused record must not
// even create it.
TEST(TypeRegistry, RefusesBadRecordsWithAWarningAndChangesNothing)
{
    struct Case
    {
        const char *name;
        // Changes the fresh record in place before it is registered.
        std::function<void(RegisterTypeAndRevisions &)> spoil;
        const char *warning;
    };
    const Case cases[] = {
        {"record version 2", [](auto &r) { r.structVersion = 2; },
         "morl: module \"Test.Registry.Bad\": unsupported type registration record version 2"},
        {"no module", [](auto &r) { r.uri = nullptr; },
         "morl: module \"\": type registration without module or meta-object"},
        {"no meta-object", [](auto &r) { r.metaObject = r.classInfoMetaObject = nullptr; },
         "morl: module \"Test.Registry.Bad\": type registration without module or meta-object"},
        {"attached without factory", [](auto &r) { r.attachedPropertiesFunction = nullptr; },
         "morl: module \"Test.Registry.Bad\": type VelModuleTestStyle declares attached properties but gives no "
         "attached-object factory"},
        {"added-in version not a number",
         [](auto &r) {
             // A function is called here, not a variable read, so the meta-object is built the
             // first time this row runs.
             r.metaObject = r.classInfoMetaObject = &badVersionMetaObject();
             // This meta-object declares no attached properties, so the factory for them is
             // dropped as well and the version is what the registry is left to complain about.
             r.attachedPropertiesFunction = nullptr;
         },
         "morl: module \"Test.Registry.Bad\": type VelBadVersion has an invalid MORL.AddedInVersion \"2.0\""},
    };
    for (const Case &c : cases) {
        RegisterTypeAndRevisions record = styleRecord("Test.Registry.Bad");
        c.spoil(record);
        // Made anew for each row and after the record is spoiled, so it holds just the messages of
        // this one registration.
        VelLogCapture capture;
        EXPECT_EQ(registerRecord(record), -1) << c.name;
        // Compares the whole list, so a second warning for the same record would fail as well as a
        // missing one.
        EXPECT_EQ(capture.messages(), std::vector<std::string>{c.warning}) << c.name;
        EXPECT_FALSE(registry().hasModule("Test.Registry.Bad")) << c.name;
    }
}

// Registering the same type again is accepted without effect, so a registration function may run
// more than once. A different type under the same name and version is a conflict: it returns -1,
// logs a warning and leaves the first type in place.
TEST(TypeRegistry, SameTypeTwiceIsOneEntryAndAnotherTypeUnderATakenNameIsRefused)
{
    ModuleCleanup cleanup{{"Test.Registry.Twice"}};
    ASSERT_EQ(morlRegisterType<VelModuleTestItem>("Test.Registry.Twice", 1, 0, "Thing"), 0);
    ASSERT_EQ(morlRegisterType<VelModuleTestItem>("Test.Registry.Twice", 1, 0, "Thing"), 0);
    EXPECT_EQ(registry().types("Test.Registry.Twice").size(), 1u);

    // Starts after the two accepted registrations, so the list holds only what the conflict logs.
    VelLogCapture capture;
    EXPECT_EQ(morlRegisterType<VelModuleTestPlain>("Test.Registry.Twice", 1, 0, "Thing"), -1);
    EXPECT_EQ(capture.messages(), std::vector<std::string>{"morl: module \"Test.Registry.Twice\": type Thing 1.0 is "
                                                           "already registered as VelModuleTestItem"});
    EXPECT_EQ(registry().findType("Test.Registry.Twice", "Thing")->metaObject(), &VelModuleTestItem::staticMetaObject);
    // The same name in a later version is a revision, not a conflict.
    EXPECT_EQ(morlRegisterType<VelModuleTestPlain>("Test.Registry.Twice", 1, 1, "Thing"), 0);
}

// All four helpers are given the same C++ type under different names, so differences between the
// entries come from the helper used and not from the type.
TEST(TypeRegistry, ConvenienceRegistrationsFillTheEntry)
{
    ModuleCleanup cleanup{{"Test.Registry.Convenience"}};
    const char *uri = "Test.Registry.Convenience";
    ASSERT_EQ(morlRegisterType<VelModuleTestPlain>(uri, 1, 2, "Plain"), 0);
    ASSERT_EQ(morlRegisterUncreatableType<VelModuleTestPlain>(uri, 1, 0, "Abstract", "is abstract"), 0);
    ASSERT_EQ(morlRegisterSingleton<VelModuleTestPlain>(uri, 1, 0, "Helper", &VelModuleTestPlain::singletonFactory), 0);
    // The extra parentheses keep the comma between the template arguments from being read by the
    // macro as an argument separator.
    ASSERT_EQ((morlRegisterAttached<VelModuleTestPlain, VelModuleTestStyle>(uri, 1, 0, "Carrier",
                                                                            &VelModuleTestStyle::attachedFactory)),
              0);

    struct Case
    {
        const char *name;
        bool creatable;
        // The reason shown when a document tries to create the type; empty for types that can be
        // created.
        const char *reason;
        bool singleton;
        bool attached;
        VelMorlVersion addedIn;
    };
    // The singleton is not creatable and its reason is made from its element name. Being attached
    // does not affect creation: Carrier can be both created and attached. Here the added-in
    // version is the one passed to the helper, as in 1.2 for Plain.
    const Case cases[] = {
        {"Plain", true, "", false, false, {1, 2}},
        {"Abstract", false, "is abstract", false, false, {1, 0}},
        {"Helper", false, "Helper is a singleton", true, false, {1, 0}},
        {"Carrier", true, "", false, true, {1, 0}},
    };
    for (const Case &c : cases) {
        const VelMorlTypeEntry *entry = registry().findType(uri, c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->creatable, c.creatable) << c.name;
        EXPECT_EQ(entry->noCreationReason, c.reason) << c.name;
        EXPECT_EQ(entry->isSingleton(), c.singleton) << c.name;
        EXPECT_EQ(entry->isAttached(), c.attached) << c.name;
        EXPECT_EQ(entry->addedIn, c.addedIn) << c.name;
        EXPECT_EQ(entry->metaObject(), &VelModuleTestPlain::staticMetaObject) << c.name;
        // The size of the C++ type is recorded even for the types that documents cannot create.
        EXPECT_EQ(entry->record.objectSize, int(sizeof(VelModuleTestPlain))) << c.name;
    }
    // The attached type differs from the type that carries it: the entry's own meta-object is that
    // of VelModuleTestPlain, checked in the loop above.
    EXPECT_EQ(registry().findType(uri, "Carrier")->attachedMetaObject(), &VelModuleTestStyle::staticMetaObject);
    EXPECT_EQ(registry().findType(uri, "Plain")->record.listId, velMorlListType<VelModuleTestPlain>());
    // The list type's name is spelled out from the class name, so it is compared as text and not
    // just as an id.
    EXPECT_STREQ(velMorlListType<VelModuleTestPlain>().name(), "VelMorlListProperty<VelModuleTestPlain>");
}

// The hook has to run before the destructor of the element's own class, while the object still has
// its full type. The class name it logs proves this: after that destructor, a virtual lookup would
// no longer give VelModuleTestItem.
TEST(TypeRegistry, CreatedElementsAreParentedAndReportTheirDestructionFirst)
{
    ModuleCleanup cleanup{{"Test.Registry.Create"}};
    ASSERT_EQ(morlRegisterType<VelModuleTestItem>("Test.Registry.Create", 1, 0, "Item"), 0);
    const VelMorlTypeEntry *entry = registry().findType("Test.Registry.Create", "Item");
    ASSERT_TRUE(entry && entry->creatable);

    // The log is shared between tests and holds the entries of earlier ones until cleared.
    velModuleTestLog().clear();
    // One hook serves the whole process, so it has to be taken out again after the deletion;
    // otherwise it would also log the elements of later tests.
    VelMorlPrivate::setElementDestructingHook([](VelObject *object) {
        velModuleTestLog().push_back(std::string("hook ") + object->effectiveMetaObject()->className());
    });
    VelObject parent;
    VelObject *object = entry->createObject(&parent);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->parent(), &parent);
    EXPECT_NE(velobject_cast<VelModuleTestItem>(object), nullptr);
    delete object;
    VelMorlPrivate::setElementDestructingHook(nullptr);
    // Two entries in this order: first the hook, then the element's destructor.
    EXPECT_EQ(velModuleTestLog(), (std::vector<std::string>{"hook VelModuleTestItem", "~VelModuleTestItem"}));
    // Deleting the child directly must also take it off the parent's list, or the parent would
    // later work with a dangling pointer.
    EXPECT_TRUE(parent.children().empty());
}

// A plain key is looked up in all enumerations of the type, a dotted one just in the enumeration
// it names. So "Blue" and "Color.Blue" both give 7, but "Theme.Blue" gives nothing, because Blue
// belongs to another enumeration.
TEST(TypeRegistry, EnumerationKeysPlainAndWithTheEnumerationName)
{
    ModuleCleanup cleanup{{"Test.Registry.Enums"}};
    ASSERT_EQ(registerRecord(styleRecord("Test.Registry.Enums")), 0);
    const VelMorlTypeEntry *entry = registry().findType("Test.Registry.Enums", "Style");
    ASSERT_NE(entry, nullptr);
    struct Case
    {
        const char *key;
        // Optional because zero is a real value here: Light is 0, and an unknown key must be told
        // apart from it.
        std::optional<int> value;
    };
    const Case cases[] = {
        {"Light", 0},
        {"Dark", 1},
        {"Blue", 7},
        {"Theme.System", 2},
        {"Color.Blue", 7},
        {"Theme.Blue", std::nullopt},
        {"Green", std::nullopt},
        {"", std::nullopt},
        {"Other.Light", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(entry->enumValue(c.key), c.value) << c.key;
}

TEST(TypeRegistry, ModuleVersionsAreKeptAscendingAndUnique)
{
    ModuleCleanup cleanup{{"Test.Registry.ModuleVersions"}};
    // The first element spells out std::pair so that the type of the list can be deduced; the bare
    // braces after it then convert to the same type.
    for (auto [major, minor] : {std::pair{6, 6}, {2, 0}, {6, 0}, {2, 254}, {6, 0}})
        morlRegisterModule("Test.Registry.ModuleVersions", major, minor);
    EXPECT_EQ(registry().moduleVersions("Test.Registry.ModuleVersions"),
              (std::vector<VelMorlVersion>{{2, 0}, {2, 254}, {6, 0}, {6, 6}}));
    EXPECT_TRUE(registry().hasModule("Test.Registry.ModuleVersions"));
}

// Registration functions bound by module registrations, counting their runs.
int firstRuns = 0;
// The counters are globals because the functions bound to a module are plain functions without
// state of their own.
int secondRuns = 0;
// Only this function registers Item, so whether Item can be found tells which of the two functions
// ran last.
void registerFirst()
{
    ++firstRuns;
    morlRegisterModule("Test.Registry.Bound", 1, 0);
    morlRegisterType<VelModuleTestItem>("Test.Registry.Bound", 1, 0, "Item");
}
// Declares the module and its version but no type.
void registerSecond()
{
    ++secondRuns;
    morlRegisterModule("Test.Registry.Bound", 1, 0);
}

// Bindings of one module stack up: the latest is the one that runs, and ending its scope brings
// the earlier one back. The order of the scopes below therefore matters.
TEST(ModuleRegistration, RunsOnceWhileBoundAndForgetsTheModuleWhenUnbound)
{
    // Reset because the observer test runs registerFirst too and the counters live as long as the
    // program.
    firstRuns = secondRuns = 0;
    // With nothing bound to the name, asking for the module reports false.
    EXPECT_FALSE(velMorlEnsureModuleRegistered("Test.Registry.Bound"));
    {
        // Bound first but covered by the inner binding, so it does not run until that one is gone.
        VelMorlModuleRegistration second("Test.Registry.Bound", &registerSecond);
        {
            VelMorlModuleRegistration first("Test.Registry.Bound", &registerFirst);
            EXPECT_TRUE(velMorlHasModuleRegistration("Test.Registry.Bound"));
            // Binding alone registers nothing; the function runs when the module is first asked
            // for.
            EXPECT_FALSE(registry().hasModule("Test.Registry.Bound"));
            EXPECT_TRUE(velMorlEnsureModuleRegistered("Test.Registry.Bound"));
            // The second request still reports true, but the count of 1 below shows that the
            // function did not run again.
            EXPECT_TRUE(velMorlEnsureModuleRegistered("Test.Registry.Bound"));
            EXPECT_EQ(firstRuns, 1);
            EXPECT_NE(registry().findType("Test.Registry.Bound", "Item"), nullptr);
        }
        // The latest binding was undone: its types are gone and the earlier binding registers anew.
        EXPECT_EQ(registry().findType("Test.Registry.Bound", "Item"), nullptr);
        EXPECT_FALSE(registry().hasModule("Test.Registry.Bound"));
        // Undoing the inner binding also cleared the mark that the module is registered, so this
        // request runs the earlier function, for the first time.
        EXPECT_TRUE(velMorlEnsureModuleRegistered("Test.Registry.Bound"));
        EXPECT_EQ(secondRuns, 1);
        EXPECT_EQ(registry().moduleVersions("Test.Registry.Bound"), std::vector<VelMorlVersion>{VelMorlVersion(1, 0)});
    }
    // With the last binding gone, neither the binding nor anything it registered is left.
    EXPECT_FALSE(velMorlHasModuleRegistration("Test.Registry.Bound"));
    EXPECT_FALSE(registry().hasModule("Test.Registry.Bound"));
}

// The order of the events is part of the contract: a module is announced before its version and
// types, and when it goes its types are reported before the module itself. No event is sent for
// the version on removal.
TEST(ModuleRegistration, ObserverSeesRegistrationsInOrder)
{
    std::vector<std::string> events;
    // The callback writes to the local `events`, and the observer in force before is kept to be
    // put back.
    const auto previous = velMorlSetRegistrationObserver(
        [&](const char *what, bool registered) { events.push_back(std::string(registered ? "+ " : "- ") + what); });
    firstRuns = 0;
    {
        // The inner scope makes the binding end while the observer is still set, so the removals
        // are recorded as well.
        VelMorlModuleRegistration first("Test.Registry.Bound", &registerFirst);
        velMorlEnsureModuleRegistered("Test.Registry.Bound");
    }
    // Has to happen before `events` goes out of scope, since the callback refers to it.
    velMorlSetRegistrationObserver(previous);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "+ module Test.Registry.Bound",
                          "+ version Test.Registry.Bound 1.0",
                          "+ type Test.Registry.Bound Item",
                          "- type Test.Registry.Bound Item",
                          "- module Test.Registry.Bound",
                      }));
}

// Removal goes by what the record says and not by its address: registerRecord passed on a copy,
// while the call below gives the address of the local record.
TEST(TypeRegistry, UnregisteringARecordRemovesItsType)
{
    ModuleCleanup cleanup{{"Test.Registry.Unregister"}};
    RegisterTypeAndRevisions record = styleRecord("Test.Registry.Unregister");
    ASSERT_EQ(registerRecord(record), 0);
    VelMorlPrivate::morlunregister(VelMorlPrivate::TypeAndRevisionsRegistration, &record);
    EXPECT_EQ(registry().findType("Test.Registry.Unregister", "Style"), nullptr);
    // Once more, or for a record never registered: nothing happens.
    VelMorlPrivate::morlunregister(VelMorlPrivate::TypeAndRevisionsRegistration, &record);
}

} // namespace
