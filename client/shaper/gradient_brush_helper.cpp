#include "client/shaper/gradient_brush_helper.h"

GradientBrushHelper::GradientBrushHelper(QObject* parent) : QObject(parent) {}

GradientBrushHelper::~GradientBrushHelper() = default;
