// The one QApplication of a test executable (environnement_appli.h).
#pragma once

#include <QApplication>

#include "environnement_appli.h"

inline ::testing::Environment* const environnementQt =
    ::testing::AddGlobalTestEnvironment(new EnvironnementAppli<QApplication>);
