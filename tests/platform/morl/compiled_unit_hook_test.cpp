#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <velk/log_capture.h>
#include <velk/url.h>
#include <velk/morl/compiled_unit_hook.h>
#include <velk/morl/registration.h>

namespace {

using namespace VelMorlPrivate;

const unsigned char unitA[] = "A";
const unsigned char unitB[] = "B";
const NativeBindingEntry emptyTable[] = {{0, VelMetaType(), VelMetaTypeList(), nullptr}};
const CompiledDocumentRecord recordA{unitA, emptyTable, nullptr, nullptr};
const CompiledDocumentRecord recordB{unitB, emptyTable, nullptr, nullptr};

// A test registry: the first knows "velres:/a.morl" and "velres:/both.morl", the second "velres:/b.morl" and
// "velres:/both.morl".
const CompiledDocumentRecord *lookupFirst(const VelUrl &url)
{
    return url.toString() == "velres:/a.morl" || url.toString() == "velres:/both.morl" ? &recordA : nullptr;
}
const CompiledDocumentRecord *lookupSecond(const VelUrl &url)
{
    return url.toString() == "velres:/b.morl" || url.toString() == "velres:/both.morl" ? &recordB : nullptr;
}

struct Hooks : ::testing::Test
{
    CompiledUnitLookupRecord first{0, &lookupFirst};
    CompiledUnitLookupRecord second{0, &lookupSecond};

    void TearDown() override
    {
        morlunregister(CompiledUnitLookupRegistration, &first);
        morlunregister(CompiledUnitLookupRegistration, &second);
    }
    static const unsigned char *find(const char *url)
    {
        const CompiledDocumentRecord *record = velMorlFindCompiledDocument(VelUrl(url));
        return record ? record->unit : nullptr;
    }
};

TEST_F(Hooks, AskedInRegistrationOrderUntilOneAnswers)
{
    ASSERT_EQ(morlregister(CompiledUnitLookupRegistration, &second), 0);
    ASSERT_EQ(morlregister(CompiledUnitLookupRegistration, &first), 0);
    EXPECT_EQ(find("velres:/a.morl"), unitA);
    EXPECT_EQ(find("velres:/b.morl"), unitB);
    EXPECT_EQ(find("velres:/both.morl"), unitB);
    EXPECT_EQ(find("velres:/none.morl"), nullptr);

    // Unregistering goes by the function; a record with the same function serves.
    CompiledUnitLookupRecord sameFunction{0, &lookupSecond};
    morlunregister(CompiledUnitLookupRegistration, &sameFunction);
    EXPECT_EQ(find("velres:/both.morl"), unitA);
    EXPECT_EQ(find("velres:/b.morl"), nullptr);
}

TEST_F(Hooks, RegisteringAHookTwiceKeepsItsPlace)
{
    ASSERT_EQ(morlregister(CompiledUnitLookupRegistration, &first), 0);
    ASSERT_EQ(morlregister(CompiledUnitLookupRegistration, &second), 0);
    ASSERT_EQ(morlregister(CompiledUnitLookupRegistration, &first), 0);
    EXPECT_EQ(find("velres:/both.morl"), unitA);
    morlunregister(CompiledUnitLookupRegistration, &first);
    EXPECT_EQ(find("velres:/both.morl"), unitB);
}

TEST_F(Hooks, RefusesRecordsOfAnotherVersionOrWithoutFunction)
{
    CompiledUnitLookupRecord future{1, &lookupFirst};
    CompiledUnitLookupRecord empty{0, nullptr};
    VelLogCapture capture;
    EXPECT_EQ(morlregister(CompiledUnitLookupRegistration, &future), -1);
    EXPECT_EQ(morlregister(CompiledUnitLookupRegistration, &empty), -1);
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{
                                      "morl: unsupported compiled-unit lookup record (version 1)",
                                      "morl: unsupported compiled-unit lookup record (version 0, no function)",
                                  }));
    EXPECT_EQ(find("velres:/a.morl"), nullptr);
}

TEST_F(Hooks, ObserverSeesRegistrationAndUnregistration)
{
    std::vector<std::string> events;
    const auto previous = velMorlSetRegistrationObserver(
        [&](const char *what, bool registered) { events.push_back(std::string(registered ? "+ " : "- ") + what); });
    morlregister(CompiledUnitLookupRegistration, &first);
    morlunregister(CompiledUnitLookupRegistration, &first);
    morlunregister(CompiledUnitLookupRegistration, &first);
    velMorlSetRegistrationObserver(previous);
    EXPECT_EQ(events, (std::vector<std::string>{"+ compiled-unit lookup", "- compiled-unit lookup"}));
}

void invokeNothing(VelMorlBindingContext *, void *) {}

// Leak and double-free checks of the sanitizer build watch that every share is given up exactly once.
TEST(NativeBindingTable, CleanUpReleasesEachEntrysListOnce)
{
    const VelMetaTypeList shared =
        VelMetaTypeList::fromTypes({VelMetaType(VelMetaType::Int), VelMetaType(VelMetaType::Double)});
    const VelMetaTypeList own = VelMetaTypeList::fromTypes({VelMetaType(VelMetaType::String)});
    const NativeBindingEntry table[] = {
        {1, VelMetaType(VelMetaType::Double), shared.shared(), &invokeNothing},
        {4, VelMetaType(VelMetaType::Bool), own, &invokeNothing},
        {7, VelMetaType(VelMetaType::Int), shared.shared(), &invokeNothing},
        {0, VelMetaType(VelMetaType::Void), VelMetaTypeList(), nullptr},
    };
    releaseNativeBindingTable(table);
    ASSERT_EQ(shared.size(), 2);
    EXPECT_EQ(shared.at(1), VelMetaType(VelMetaType::Double));
    shared.release();
    EXPECT_TRUE(VelMetaTypeList().isEmpty());
    releaseNativeBindingTable(emptyTable);
}

} // namespace
