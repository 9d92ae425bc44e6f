/*
 * Passes the parent on to QObject and defaults the destructor.
 */
#include "layer_snackbar_priority.h"

LayerSnackbarPriority::LayerSnackbarPriority(QObject* parent) : QObject(parent) {}

LayerSnackbarPriority::~LayerSnackbarPriority() = default;
