#include "offscreen_screen.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QTest>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

using namespace Qt::StringLiterals;

bool setOffscreenScreen(QSize devicePixels, qreal scale)
{
    if (QGuiApplication::platformName() != "offscreen"_L1)
        return false;
    // The offscreen platform takes its screens as a JSON configuration through its native interface (Qt 6.4:
    // "setConfiguration", a function of the configuration and the interface). The screen keeps the default one's
    // empty name, so it is the same screen, resized, rather than a new one.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    const auto set = reinterpret_cast<SetConfiguration>(native ? native->nativeResourceForIntegration("setConfiguration") : nullptr);
    if (!set)
        return false;
    const QJsonObject screen { { u"name"_s, u""_s }, { u"x"_s, 0 }, { u"y"_s, 0 }, { u"width"_s, devicePixels.width() }, { u"height"_s, devicePixels.height() },
        { u"logicalDpi"_s, 96 }, { u"logicalBaseDpi"_s, 96 }, { u"dpr"_s, 1.0 } };
    set(QJsonObject { { u"screens"_s, QJsonArray { screen } } }, native);
    QWindowSystemInterface::flushWindowSystemEvents();
    // The global factor is what QT_SCALE_FACTOR sets at start-up.
    QHighDpiScaling::setGlobalFactor(scale);
    const QSize logical = (QSizeF(devicePixels) / scale).toSize();
    return QTest::qWaitFor([&] {
        const QScreen* primary = QGuiApplication::primaryScreen();
        return primary && primary->geometry().size() == logical;
    });
}
