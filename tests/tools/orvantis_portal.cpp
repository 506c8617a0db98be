// A desktop portal's settings for the tests, as a program of its own on the session bus it is given, as the
// desktop's portal is: orvantis_portal [SCHEME]
// Registers org.freedesktop.portal.Desktop with the settings interface, answers "color-scheme" with SCHEME (none
// given: no such setting), prints "portal ready" once the name is its own, then reads one number a line on its
// standard input and announces it as the new "color-scheme" (SettingChanged). Ends when its input closes.

#include "fake_portal_settings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    FakePortalSettings portal;
    const QStringList arguments = QCoreApplication::arguments();
    bool ok = false;
    if (arguments.size() > 1) {
        const uint scheme = arguments.at(1).toUInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "orvantis_portal: the scheme is a number: 0, 1 or 2\n");
            return 2;
        }
        portal.colorScheme = scheme;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.registerObject(FakePortalSettings::path, &portal, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
        || !bus.registerService(FakePortalSettings::service)) {
        std::fprintf(stderr, "orvantis_portal: not served on the session bus: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("portal ready\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, count);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            bool read = false;
            const uint scheme = pending.left(end).trimmed().toUInt(&read);
            pending.remove(0, end + 1);
            if (!read)
                continue;
            portal.colorScheme = scheme;
            portal.announce(FakePortalSettings::appearance, FakePortalSettings::colorSchemeKey, scheme);
        }
    });
    return QCoreApplication::exec();
}
