/*
 * Projects by scaling x and y alone; scale zero fails, leaving x and y untouched.
 */
#include "tests/support/FakeView.h"

#include "framework/Triplet.h"

bool CFakeView::ProjectToWindow(const CTriplet& point, double& x, double& y)
{
    if (m_projectionScale == 0)
        return false;
    x = point.x * m_projectionScale;
    y = -point.y * m_projectionScale;
    return true;
}
