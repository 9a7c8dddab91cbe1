// The start-up benchmark's bound: a bare Qt window holding one OpenGL widget
// with the program's surface format, which says "first frame" on its output
// and ends as soon as its first picture is on the screen.

#include "app/GLSurfaceFormat.h"
#include "app/ResidentMemory.h"

#include <QApplication>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QSurfaceFormat>

#include <cstdio>
#include <cstdlib>

namespace
{

class CBareView : public QOpenGLWidget
{
protected:
    void paintGL() override
    {
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(1.0f, 1.0f, 0.85f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QSurfaceFormat::setDefaultFormat(ViewSurfaceFormat());
    QApplication application(argc, argv);
    CBareView view;
    QObject::connect(&view, &QOpenGLWidget::frameSwapped, &view,
                     []
                     {
                         std::printf("resident %ld kB\n", ResidentKilobytes());
                         std::fputs("first frame\n", stdout);
                         std::fflush(stdout);
                         std::_Exit(0);
                     });
    view.resize(1024, 768);
    view.show();
    return application.exec();
}
