#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Ostrel");
    QApplication::setApplicationName("Tolvane");

    QMainWindow frame;
    frame.setWindowTitle("Tolvane");
    frame.resize(1024, 768);
    frame.show();
    return app.exec();
}
