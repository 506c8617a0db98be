#include "core/app_services.h"
#include "host/host_window.h"

#include <QApplication>
#include <QTextStream>

// The Linux desktop host: creates the application, loads the application's QML root into the
// main window, shows it once drawn and runs the event loop.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvantis"));
    QApplication::setOrganizationName(QStringLiteral("Orvantis"));

    HostWindow host;
    if (!host.load()) {
        QTextStream err(stderr);
        for (const QString& line : host.errors())
            err << line << '\n';
        return 1;
    }
    if (!AppServices::instance()) {
        QTextStream(stderr) << "the application module did not start its services\n";
        return 1;
    }
    host.showWhenDrawn();
    return QApplication::exec();
}
