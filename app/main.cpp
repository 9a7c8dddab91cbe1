#include "app/GLView.h"
#include "app/TolvaneApp.h"
#include "parts/RegisterAllParts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Documents name the catalogue classes; the factory builds them by index.
    RegisterAllParts();
    CGLView::SetDefaultFormat();
    QApplication application(argc, argv);
    CTolvaneApp::SetUpApplication();
    CTolvaneApp app;
    if (!app.InitInstance(QApplication::arguments().mid(1)))
        return app.ExitCode();
    return application.exec();
}
