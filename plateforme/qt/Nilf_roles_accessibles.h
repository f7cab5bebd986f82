// Roles for the toolkit's widgets that assistive technologies otherwise see as "unknown": a
// splitter's handle is a separator (one that can be moved). The status bar's size grip has
// no role of its kind on the desktop's bus and keeps the toolkit's.
#pragma once

// Installs the factory once; later calls do nothing. Before the first window is shown.
void InstallerRolesAccessibles();
