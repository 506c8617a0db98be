#include "ui/theme/zv_color_scheme.h"

#include <QColor>
#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcColorScheme, "orvantis.theme", QtWarningMsg)

const QString kPortalService = u"org.freedesktop.portal.Desktop"_s;
const QString kPortalPath = u"/org/freedesktop/portal/desktop"_s;
const QString kSettingsInterface = u"org.freedesktop.portal.Settings"_s;
const QString kAppearance = u"org.freedesktop.appearance"_s;
const QString kColorScheme = u"color-scheme"_s;

// The portal's "color-scheme": 1 prefers dark, 2 prefers light, 0 (or anything else) states no preference. Read
// answers it inside a second variant, SettingChanged inside one.
std::optional<bool> portalPreference(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    if (!ok || (scheme != 1 && scheme != 2))
        return std::nullopt;
    return scheme == 1;
}
}

ZvDesktopColorScheme::ZvDesktopColorScheme(QDBusConnection bus, QObject* parent)
    : ZvColorScheme(parent)
    , m_bus(std::move(bus))
    , m_palette(paletteLooksDark())
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
    if (!m_bus.isConnected()) {
        m_read = true;
        return;
    }
    // The slot's signature names QDBusVariant, which the connection looks up by name: Qt 6.4 knows the type by name
    // only once it is registered, and the connection fails, silently, when it is not.
    qRegisterMetaType<QDBusVariant>();
    if (!m_bus.connect(kPortalService, kPortalPath, kSettingsInterface, u"SettingChanged"_s, this, SLOT(settingChanged(QString, QString, QDBusVariant))))
        qCWarning(lcColorScheme) << "the desktop's colour-scheme changes are not followed:" << m_bus.lastError().message();
    QDBusMessage read = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettingsInterface, u"Read"_s);
    read << kAppearance << kColorScheme;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &ZvDesktopColorScheme::readAnswered);
}

bool ZvDesktopColorScheme::prefersDark() const
{
    return m_portal.value_or(m_palette);
}

bool ZvDesktopColorScheme::paletteLooksDark()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

bool ZvDesktopColorScheme::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        take(m_portal, paletteLooksDark());
    return ZvColorScheme::eventFilter(watched, event);
}

void ZvDesktopColorScheme::readAnswered(QDBusPendingCallWatcher* watcher)
{
    watcher->deleteLater();
    m_read = true;
    // A refusal (no portal, or one without the setting) leaves the palette to tell; an answer older than a change
    // already taken is dropped.
    const QDBusMessage reply = watcher->reply();
    if (m_changedSeen || reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    take(portalPreference(reply.arguments().constFirst()), m_palette);
}

void ZvDesktopColorScheme::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != kAppearance || key != kColorScheme)
        return;
    m_changedSeen = true;
    take(portalPreference(value.variant()), m_palette);
}

void ZvDesktopColorScheme::take(std::optional<bool> portal, bool palette)
{
    const bool wasDark = prefersDark();
    m_portal = portal;
    m_palette = palette;
    if (prefersDark() != wasDark)
        Q_EMIT changed();
}

#include "moc_zv_color_scheme.cpp"
