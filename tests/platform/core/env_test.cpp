/*
 * Checks that velgetenv tells an unset variable from an empty one and returns the value untrimmed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <velk/env.h>

namespace {

constexpr const char *variable = "VELK_CORE_ENV_TEST_VARIABLE";

class VelEnvTest : public testing::Test
{
protected:
    // Also runs after a failed ASSERT, so no value leaks into later tests of the process.
    void TearDown() override { unsetenv(variable); }
};

TEST_F(VelEnvTest, UnsetIsNoValue)
{
    unsetenv(variable);
    EXPECT_FALSE(velgetenv(variable).has_value());
}

TEST_F(VelEnvTest, SetEmptyIsAnEmptyValue)
{
    setenv(variable, "", 1);
    const auto value = velgetenv(variable);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, "");
}

TEST_F(VelEnvTest, ValueIsReturnedAsIs)
{
    setenv(variable, " Dark ", 1);
    EXPECT_EQ(velgetenv(variable), std::optional<std::string>(" Dark "));
    // The name need not be terminated: only the viewed characters count.
    const std::string longer = std::string(variable) + "_SUFFIX";
    // The buffer goes on with "_SUFFIX" behind the view, so a lookup that ignored the view's
    // length would search for the longer name.
    EXPECT_EQ(velgetenv(std::string_view(longer).substr(0, std::strlen(variable))),
              std::optional<std::string>(" Dark "));
}

} // namespace
