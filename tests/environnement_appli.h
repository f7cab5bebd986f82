// The one application object of a test executable, of the class the tests need (the
// toolkit's QApplication, or the program's own): built before the first test and destroyed
// after the last, while the toolkit's own globals still exist.
#pragma once

#include <gtest/gtest.h>

#include <memory>

template <class Appli>
class EnvironnementAppli : public ::testing::Environment {
public:
    void SetUp() override
    {
        appli = std::make_unique<Appli>(argc, argv);
        Preparer(*appli);
    }
    void TearDown() override { appli.reset(); }

protected:
    // What the tests expect of the application before the first of them.
    virtual void Preparer(Appli&) {}

private:
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<Appli> appli;
};
