// The one QApplication of a test executable: built before the first test and
// destroyed after the last, while the toolkit's own globals still exist.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

class EnvironnementQt : public ::testing::Environment {
public:
    void SetUp() override { appli = std::make_unique<QApplication>(argc, argv); }
    void TearDown() override { appli.reset(); }

private:
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<QApplication> appli;
};

inline ::testing::Environment* const environnementQt =
    ::testing::AddGlobalTestEnvironment(new EnvironnementQt);
