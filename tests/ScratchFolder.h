#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

// A fresh, empty folder under the system's temp folder, named after `prefix`, this process and the
// running test (or, in SetUpTestSuite, the running suite): ctest runs tests of several build trees
// at once, and tests run one after another in one process.
inline std::filesystem::path freshScratchFolder(const std::string& prefix) {
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    std::string name = prefix + "-" + std::to_string(::getpid());
    if (const auto* test = unit->current_test_info())
        name += std::string("-") + test->test_suite_name() + "-" + test->name();
    else if (const auto* suite = unit->current_test_suite())
        name += std::string("-") + suite->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
