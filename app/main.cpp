#include "app/GLView.h"
#include "app/TolvaneApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    CGLView::SetDefaultFormat();
    QApplication application(argc, argv);
    CTolvaneApp::SetUpApplication();
    CTolvaneApp app;
    if (!app.InitInstance(QApplication::arguments().mid(1)))
        return 1;
    return application.exec();
}
