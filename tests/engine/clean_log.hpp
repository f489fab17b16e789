#pragma once
// A test that fails when the engine logs an error the test did not ask for.
#include <gtest/gtest.h>

#include "engine/log.hpp"

namespace engtest {

class CleanLog : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::log::set_echo(false);
        eng::log::reset_errors();
    }
    void TearDown() override {
        EXPECT_TRUE(eng::log::unexpected_errors().empty()) << eng::log::unexpected_errors().front();
        eng::log::reset_errors();
    }
};

}  // namespace engtest
