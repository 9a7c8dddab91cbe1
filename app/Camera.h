#pragma once

// The camera arithmetic of the 3D view, free of any window or context so that
// it can be checked on its own. Coordinates are the view's device pixels, y
// downwards, unless said.

// A rectangle as the mouse draws it: the band of a zoom, centring or pan.
struct SViewRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    // Left <= right and top <= bottom.
    SViewRect Normalized() const;
    // Each side pushed out by dx and dy (negative values pull in).
    SViewRect Inflated(int dx, int dy) const;
    SViewRect Shifted(int dx, int dy) const;
    bool operator==(const SViewRect&) const = default;
};

// Folds a band into the stored projection so that the band's region fills a
// width x height window from now on: the pick matrix of the band's centre,
// with the band's height and the window's aspect ratio, times the projection.
// A band of zero height changes nothing.
void FoldBandIntoProjection(double projection[16], const SViewRect& band, int width, int height);

// The scene turn of one trackball step, in degrees about the screen axes.
struct STrackballTurn
{
    double rotX = 0;
    double rotY = 0;
    double rotZ = 0;
};

// Moving the mouse from (lastX, lastY) to (x, y) across the pivot's window
// point (pivotX, pivotY) turns about the screen's x and y axes; moving round
// it, far from it, rolls about the viewing axis.
STrackballTurn ComputeTrackballTurn(int pivotX, int pivotY, int lastX, int lastY, int x, int y, int width,
                                    int height);
