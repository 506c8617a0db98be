#include "app/app_services.h"
#include "host/host_window.h"

#include <QApplication>
#include <QTextStream>

// The Linux desktop host: creates the application and its services, loads the application's QML
// root into the main window, shows it once drawn and runs the event loop.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvantis"));
    QApplication::setOrganizationName(QStringLiteral("Orvantis"));

    // The composition root, before any QML: the module's singletons face these services.
    AppServices services(AppServicesOptions {});
    services.start();

    HostWindow host;
    if (!host.load()) {
        QTextStream err(stderr);
        for (const QString& line : host.errors())
            err << line << '\n';
        return 1;
    }
    host.probeStartWhenAsked();
    host.showWhenDrawn();
    // Declared after the services, the window and its QML go before the services they use.
    return QApplication::exec();
}
