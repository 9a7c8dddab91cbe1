#pragma once

// What a frame or a pick can leave out: the sphere that holds everything a
// part draws, and the clip volume of the current matrices. A part wholly
// outside the volume lights no pixel and records no hit.

#include "framework/Geometry.h"

#include <GL/gl.h>

#include <cmath>

class CPart;

// A sphere in the model's coordinates; `everywhere` for a part that gives no
// extent of its own (the framework's default radius), which is never left out.
struct SPlacedBounds
{
    double centre[3] = {0, 0, 0};
    double radius = 0;
    bool everywhere = true;
};

// The part's bounds about its origin; the radius is worked out when first
// asked after the part last moved or changed shape and kept in the part. A
// composite's hold every piece's.
SPlacedBounds GetPlacedBounds(CPart& part);
// The part moved or changed shape: its bounds are worked out afresh.
void ForgetPlacedBounds(CPart* part);

// Whether the model's drawing leaves out what lies outside the frustum (on
// unless a comparison with the full pass turns it off).
void SetCulling(bool on);
bool IsCulling();

// The clip volume of a projection and modelview as six planes in model
// coordinates.
class CViewFrustum
{
public:
    // From the current GL matrices and viewport (a context must be current).
    // The sides move out by `marginPixels` of the viewport: wide lines and
    // points light pixels that far from where they are clipped.
    void ReadCurrent(double marginPixels)
    {
        double projection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        double modelView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, viewport);
        // No context, or no pixels: nothing is known, nothing is left out.
        m_known = viewport[2] > 0 && viewport[3] > 0;
        if (!m_known)
            return;
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
        Set(projection, modelView, 2 * marginPixels / viewport[2], 2 * marginPixels / viewport[3]);
    }

    // Column-major matrices; the margins in normalised device units.
    void Set(const double projection[16], const double modelView[16], double marginX, double marginY)
    {
        // A model point's clip coordinates are the rows of P x MV; it is
        // inside while -w <= x, y, z <= w, the sides widened by the margins.
        double m[16];
        MultiplyMatricesD(projection, modelView, m);
        m_known = true;
        const double widen[3] = {1 + marginX, 1 + marginY, 1};
        for (int axis = 0; axis < 3; ++axis)
            for (int side = 0; side < 2; ++side)
            {
                double* plane = m_planes[2 * axis + side];
                const double sign = side == 0 ? 1 : -1;
                for (int column = 0; column < 4; ++column)
                    plane[column] = widen[axis] * m[4 * column + 3] + sign * m[4 * column + axis];
                const double length =
                    std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
                // A plane with no direction (a degenerate matrix) leaves out nothing.
                for (int column = 0; column < 4; ++column)
                    plane[column] =
                        length > 0 && std::isfinite(length) ? plane[column] / length : column == 3;
            }
    }

    // Whether the sphere lies wholly outside one of the planes.
    bool Excludes(const double centre[3], double radius) const
    {
        if (!m_known)
            return false;
        for (const auto& plane : m_planes)
            if (plane[0] * centre[0] + plane[1] * centre[1] + plane[2] * centre[2] + plane[3] < -radius)
                return true;
        return false;
    }

    bool Excludes(const SPlacedBounds& bounds) const
    {
        return !bounds.everywhere && Excludes(bounds.centre, bounds.radius);
    }

private:
    double m_planes[6][4] = {};
    bool m_known = false;
};
