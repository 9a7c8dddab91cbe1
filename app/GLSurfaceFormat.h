#pragma once

#include <QSurfaceFormat>

// The surface format of every view: the drawing is OpenGL 1.x with display
// lists and the selection buffer, so a compatibility context; picking reads
// exact pixel colours, so no multisampling. Header-only, so that the
// start-up benchmark's bare window uses it without the program's library.
inline QSurfaceFormat ViewSurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setSamples(0);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}
