// Entry point of the GoogleTest programs: a temporary home and test devices, then every test.
#include <gtest/gtest.h>

#include "testing/TemporaryHome.h"
#include "testing/TestDevices.h"

int main(int argc, char** argv) {
    testing_support::TemporaryHome home;
    testing_support::chooseTestDevices();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
