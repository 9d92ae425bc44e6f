#pragma once

#include <QDir>

// The per-user data folder: the generic configuration location followed by "/Velquor".
// Not created here.
QDir data_folder();
