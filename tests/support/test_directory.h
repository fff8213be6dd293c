#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include <gtest/gtest.h>

// A directory of the running test case's own under the temporary directory, named after the process and the
// case: ctest runs the cases side by side, and other trees may run the same binary at the same time, each of
// which clears its directory as it starts and ends.
inline std::filesystem::path velTestDirectory(std::string_view prefix)
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string(prefix) + '-' + std::to_string(::getpid()) + '-' + info->test_suite_name() + '_' + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::temp_directory_path() / name;
}
