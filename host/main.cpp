#include "app/app_services.h"
#include "app/router/app_router.h"
#include "core/platform/allocator.h"
#include "host/host_window.h"
#include "ui/theme/zv_color_scheme.h"
#include "ui/theme/zv_fonts.h"
#include "ui/theme/zv_theme.h"

#include <QApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

// The Linux desktop host: creates the application and its services, loads the application's QML
// root into the main window, shows it once drawn and runs the event loop.
int main(int argc, char* argv[])
{
    tuneAllocator();
    // The scene graph packs every picture narrower and lower than half its atlas into that shared texture: 2048 x 1024
    // for this window, 8 MB that a software OpenGL holds whole from the first picture on. Small pictures, many to a page,
    // gain from sharing it; one large picture alone (the sign-in cover, 768 px) would make the atlas for itself. Those
    // from 512 px on have textures of their own.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_SIZE_LIMIT"))
        qputenv("QSG_ATLAS_SIZE_LIMIT", "512");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvantis"));
    QApplication::setOrganizationName(QStringLiteral("Orvantis"));
    // The desktop entry the desktop shows the windows under; the icon of every window comes with the first frame
    // (HostWindow::showWhenDrawn).
    QApplication::setDesktopFileName(HostWindow::desktopId());

    // The theme's system mode follows the desktop's colour-scheme preference while the application runs.
    ZvDesktopColorScheme desktopColorScheme;
    ZvTheme::instance()->followColorScheme(&desktopColorScheme);

    // The composition root, before any QML: the module's singletons face these services.
    AppServices services(AppServicesOptions {});
    services.start();

    // The fonts the splash and the sign-in screen do not use (Inter's other weights and italic,
    // Material Icons, 6 MB once read) are registered when the router first shows another screen,
    // before that screen loads: connected ahead of the QML's own handlers, this runs first.
    AppRouter& router = services.router();
    const auto registerOtherFonts = [&router] {
        const QString path = router.path();
        if (!path.isEmpty() && path != "/"_L1 && path != "/splash"_L1 && path != "/login"_L1)
            ZvFonts::ensureLoaded();
    };
    QObject::connect(&router, &AppRouter::locationChanged, &application, registerOtherFonts);
    registerOtherFonts();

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
