// Entry point of the GoogleTest programs: a temporary home first, then every test.
#include <gtest/gtest.h>

#include "testing/TemporaryHome.h"

int main(int argc, char** argv) {
    testing_support::TemporaryHome home;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
