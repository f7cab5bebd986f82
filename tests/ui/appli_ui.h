// The one application object of a test executable, as the program builds it:
// built before the first test and destroyed after the last.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Nilf_aide.h"
#include "Nilf_application.h"

class EnvironnementUi : public ::testing::Environment {
public:
    void SetUp() override
    {
        appli = std::make_unique<TApplication>(argc, argv);
        appli->SetTitle(u"Programme Nilfrac");
        appli->SetHelpViewer([] { return std::make_unique<TFenetreAide>(); });
    }
    void TearDown() override { appli.reset(); }

private:
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplication> appli;
};

inline ::testing::Environment* const environnementUi =
    ::testing::AddGlobalTestEnvironment(new EnvironnementUi);
