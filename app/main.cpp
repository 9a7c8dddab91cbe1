#include "app/DriverPinning.h"
#include "app/GLView.h"
#include "app/TolvaneApp.h"
#include "parts/RegisterAllParts.h"

#include <QApplication>

namespace
{

// Pins the drivers when main returns, before the application closes the
// display: a sanitizer build's leak check can then name their blocks.
struct SPinDriversOnReturn
{
    ~SPinDriversOnReturn() { PinOpenGLDrivers(); }
};

} // namespace

int main(int argc, char* argv[])
{
    // Documents name the catalogue classes; the factory builds them by index.
    RegisterAllParts();
    CGLView::SetDefaultFormat();
    QApplication application(argc, argv);
    CTolvaneApp::SetUpApplication();
    CTolvaneApp app;
    const SPinDriversOnReturn pin;
    if (!app.InitInstance(QApplication::arguments().mid(1)))
        return app.ExitCode();
    return application.exec();
}
