// The test types' properties notify under their own names, which the binding tests rely on.

#include <initializer_list>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>

#include "../../support/property_notification.h"
#include "runtime_test_types.h"

namespace {

TEST(RuntimeTestTypeProperties, EachNotifiesUnderItsOwnName)
{
    VelLogCapture log;
    VelRuntimeTestItem item;
    VelRuntimeTestBorder border;
    VelRuntimeTestTag tag;
    VelRuntimeTestFollow follow;
    for (VelObject *object : std::initializer_list<VelObject *>{&item, &border, &tag, &follow}) {
        SCOPED_TRACE(object->effectiveMetaObject()->className());
        EXPECT_THAT(velTestSilentProperties(*object), testing::ElementsAre());
    }
}

} // namespace
