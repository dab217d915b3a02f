// Cutting a line segment down to the part inside a box.
#pragma once

#include <QPointF>
#include <QRectF>

// Cuts the segment a–b down to the part inside box; false when nothing is inside.
bool clipSegment(QPointF &a, QPointF &b, const QRectF &box);
