/*
 * Exercises the process-wide message handler and VelLogCapture, which puts itself in front of the
 * installed handler for its lifetime. RecordingHandler stands at either end of that chain and
 * shows which messages arrive. Since the handler is global, each test has to leave the default one
 * in place for the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log.h>
#include <velk/log_capture.h>

namespace {

using testing::ElementsAre;

// Records what reaches it, standing for a handler that some code installed before a capture.
struct RecordingHandler
{
    // Shared with the lambda from handler(), so the installed handler and the test see the same
    // list, and the list outlives this struct if the handler does.
    std::shared_ptr<std::vector<std::string>> seen = std::make_shared<std::vector<std::string>>();

    VelMessageHandler handler() const
    {
        return [seen = seen](VelMsgType, const VelMessageContext &context, const std::string &text) {
            seen->push_back(std::string(context.category) + "|" + text);
        };
    }
};

TEST(VelLogTest, InstallReturnsThePreviousHandlerAndEmptyRestoresTheDefault)
{
    RecordingHandler first;
    RecordingHandler second;
    const VelMessageHandler original = velInstallMessageHandler(first.handler());
    EXPECT_FALSE(original) << "the default handler is reported as empty";

    const VelMessageHandler previous = velInstallMessageHandler(second.handler());
    ASSERT_TRUE(previous);
    // Calling the returned handler directly goes round the installed one, so only the first list
    // grows. The empty context yields the category "default".
    previous(VelMsgType::Warning, {}, "through the returned handler");
    velWarning("to the second");
    EXPECT_THAT(*first.seen, ElementsAre("default|through the returned handler"));
    EXPECT_THAT(*second.seen, ElementsAre("default|to the second"));

    // True because the second handler was still installed; the empty one passed in brings the
    // default back.
    EXPECT_TRUE(velInstallMessageHandler({}));
    testing::internal::CaptureStderr();
    velWarning("back on stderr");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "back on stderr\n");
    EXPECT_THAT(*second.seen, ElementsAre("default|to the second"));
    EXPECT_FALSE(velInstallMessageHandler(original));
}

TEST(VelLogTest, DefaultHandlerWritesOneLinePerMessage)
{
    testing::internal::CaptureStderr();
    velWarning("Estrel: unknown theme value: Purple");
    velMessage(VelMsgType::Info, "velk.morl", "loaded");
    // An empty message still ends its line, which accounts for the last "\n" expected below. A
    // category other than the default is put in front as "velk.morl: ".
    velCritical("");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Estrel: unknown theme value: Purple\nvelk.morl: loaded\n\n");
}

TEST(VelLogCaptureTest, CapturesWarningsExactlyAndInOrder)
{
    VelLogCapture capture;
    velWarning("Estrel: unknown accent value:  Steel ");
    velCritical("critical");
    velMessage(VelMsgType::Warning, "velk.settings", "in a category");
    EXPECT_THAT(capture.messages(), ElementsAre("Estrel: unknown accent value:  Steel ", "critical", "in a category"));
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].type, VelMsgType::Critical);
    EXPECT_EQ(entries[2].category, "velk.settings");

    capture.clear();
    EXPECT_TRUE(capture.messages().empty());
}

TEST(VelLogCaptureTest, PassesLowerLevelsOnAndRestoresThePreviousHandler)
{
    RecordingHandler outer;
    const VelMessageHandler original = velInstallMessageHandler(outer.handler());
    {
        VelLogCapture capture;
        velDebug("debug");
        velInfo("info");
        velWarning("warning");
        EXPECT_THAT(capture.messages(), ElementsAre("warning"));
        {
            // With the level lowered to Debug, the inner capture takes both messages and passes
            // neither on, so the outer capture has no "inner warning".
            VelLogCapture inner(VelMsgType::Debug);
            velDebug("inner debug");
            velWarning("inner warning");
            EXPECT_THAT(inner.messages(), ElementsAre("inner debug", "inner warning"));
        }
        velWarning("after inner");
        EXPECT_THAT(capture.messages(), ElementsAre("warning", "after inner"));
    }
    velWarning("after capture");
    // The capture let debug and info through because they lie below its default level. "warning"
    // and "after inner" stopped there, and "after capture" arrives since the destructor put this
    // handler back.
    EXPECT_THAT(*outer.seen, ElementsAre("default|debug", "default|info", "default|after capture"));
    velInstallMessageHandler(original);
}

} // namespace
