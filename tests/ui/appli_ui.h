// The one application object of a test executable, as the program builds it:
// built before the first test and destroyed after the last.
#pragma once

#include <memory>

#include "Nilf_aide.h"
#include "Nilf_application.h"
#include "environnement_appli.h"

class EnvironnementUi : public EnvironnementAppli<TApplication> {
protected:
    void Preparer(TApplication& appli) override
    {
        appli.SetTitle(u"Programme Nilfrac");
        appli.SetHelpViewer([] { return std::make_unique<TFenetreAide>(); });
    }
};

inline ::testing::Environment* const environnementUi =
    ::testing::AddGlobalTestEnvironment(new EnvironnementUi);
