#include "app/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

SViewRect SViewRect::Normalized() const
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

SViewRect SViewRect::Inflated(int dx, int dy) const
{
    return {left - dx, top - dy, right + dx, bottom + dy};
}

SViewRect SViewRect::Shifted(int dx, int dy) const
{
    return {left + dx, top + dy, right + dx, bottom + dy};
}

void FoldBandIntoProjection(double projection[16], const SViewRect& band, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    // Integer halves, as the window's pixel grid has them.
    const int cx = (band.left + band.right) / 2;
    const int cy = (band.top + band.bottom) / 2;
    const double h = band.bottom - band.top;
    const double w = h * width / height;
    // The pick matrix ignores an empty region.
    if (h <= 0 || w <= 0)
        return;
    const double x = cx;
    const double y = height - cy;
    const double sx = width / w;
    const double sy = height / h;
    const double tx = (width - 2 * x) / w;
    const double ty = (height - 2 * y) / h;
    // Pick x projection: only rows 0 and 1 change, each gaining row 3.
    for (int column = 0; column < 4; ++column)
    {
        double* c = projection + 4 * column;
        c[0] = sx * c[0] + tx * c[3];
        c[1] = sy * c[1] + ty * c[3];
    }
}

STrackballTurn ComputeTrackballTurn(int pivotX, int pivotY, int lastX, int lastY, int x, int y, int width,
                                    int height)
{
    STrackballTurn turn;
    const int halfW = width / 2;
    const int halfH = height / 2;
    if (halfW <= 0 || halfH <= 0)
        return turn;
    // How close the pivot lies to the last mouse point, vertically and
    // horizontally: 1 on it, 0 half a window or more away.
    const double e = std::clamp(double(halfH - std::abs(pivotY - lastY)) / halfH, 0.0, 1.0);
    const double h = std::clamp(double(halfW - std::abs(pivotX - lastX)) / halfW, 0.0, 1.0);
    const int dx = x - lastX;
    const int dy = y - lastY;
    // Both turns are scaled by the height, so that they keep their speed
    // whatever the window's shape.
    turn.rotX = double(dy) / height * 180 * h;
    turn.rotY = double(dx) / height * 180 * e;

    // What the turns leave of the move becomes a roll.
    const double u = (1 - e) * dx;
    const double v = (1 - h) * dy;
    auto sign = [](double a) { return a < 0 ? -1 : 1; };
    const int s =
        std::abs(u) > std::abs(v) ? sign(pivotY - lastY) * sign(u) : -(sign(pivotX - lastX) * sign(v));
    const double roll = std::hypot(u, v);
    turn.rotZ = roll == 0 ? 0 : -s * roll / std::hypot(double(halfW), double(halfH)) * 180;
    return turn;
}
