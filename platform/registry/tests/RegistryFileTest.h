// A test fixture that gives each test its own registry file in the temporary config folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/registry/Registry.h"

namespace registry_testing {

class RegistryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';  // parameterised tests carry a slash in their names
            }
        }
        m_file = std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / (name + ".sqlite");
        platform::registry::setDatabasePath(m_file);
    }
    void TearDown() override { platform::registry::setDatabasePath({}); }

    std::filesystem::path m_file;
};

}  // namespace registry_testing
