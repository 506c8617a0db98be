#pragma once

#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>
#include <QString>

#include <optional>

/**
 * A desktop portal's settings interface (org.freedesktop.portal.Settings): answers "color-scheme" of
 * org.freedesktop.appearance as the portal does (a variant in a variant) and announces changes with SettingChanged.
 * Exported by the tests' own portal, in their process or in a program of its own (orvantis_portal).
 */
class FakePortalSettings : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    static constexpr QLatin1StringView appearance { "org.freedesktop.appearance" };
    static constexpr QLatin1StringView colorSchemeKey { "color-scheme" };
    static constexpr QLatin1StringView service { "org.freedesktop.portal.Desktop" };
    static constexpr QLatin1StringView path { "/org/freedesktop/portal/desktop" };

    std::optional<uint> colorScheme; // none: the portal has no such setting
    int reads = 0;

    void announce(const QString& group, const QString& key, uint value) { Q_EMIT SettingChanged(group, key, QDBusVariant(value)); }

public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key)
    {
        ++reads;
        if (group != appearance || key != colorSchemeKey || !colorScheme) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("Requested setting not found"));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*colorScheme)));
    }

Q_SIGNALS:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};
