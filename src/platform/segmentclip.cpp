/*
 * Clips parametrically: the interval [t0, t1] along a→b is narrowed against each of the four box
 * edges, and both ends are then moved to the surviving interval.
 */
#include "segmentclip.h"

#include <algorithm>

bool clipSegment(QPointF &a, QPointF &b, const QRectF &box)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = { -dx, dx, -dy, dy };
    const double q[]
        = { a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y() };
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        // Example: a=(-5,2), b=(5,2), box from 0 to 10: for the left edge p=-10 and q=-5, so t=0.5
        // raises t0 and a becomes (0,2).
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    a = start + QPointF(dx * t0, dy * t0);
    b = start + QPointF(dx * t1, dy * t1);
    return true;
}
