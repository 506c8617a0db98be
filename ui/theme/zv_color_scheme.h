#pragma once

#include <QDBusConnection>
#include <QObject>

#include <optional>

class QDBusPendingCallWatcher;
class QDBusVariant;

/** The desktop's colour-scheme preference, which the theme's system mode follows: whether it prefers dark, and when that changes. */
class ZvColorScheme : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual bool prefersDark() const = 0;

Q_SIGNALS:
    /** The preference changed; prefersDark() gives the new one. */
    void changed();
};

/**
 * The desktop's own preference: the "color-scheme" setting of the XDG desktop portal (org.freedesktop.appearance),
 * read over D-Bus and followed through the portal's SettingChanged, where a portal states one; otherwise, and until
 * the portal has answered, the brightness of the application palette, followed as it changes.
 */
class ZvDesktopColorScheme final : public ZvColorScheme {
    Q_OBJECT

public:
    /** Asks the portal on the bus at once, without waiting for its answer. */
    explicit ZvDesktopColorScheme(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    [[nodiscard]] bool prefersDark() const override;
    /** Whether the first read of the portal has ended: its answer, its refusal, or no portal on the bus. */
    [[nodiscard]] bool hasRead() const { return m_read; }

    /** Whether the application palette looks dark (its window colour): Qt 6.4 has no colour-scheme hint of its own. */
    [[nodiscard]] static bool paletteLooksDark();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void readAnswered(QDBusPendingCallWatcher* watcher);
    /** Takes the portal's stated preference and the palette's, telling the listeners when the outcome changes. */
    void take(std::optional<bool> portal, bool palette);

    QDBusConnection m_bus;
    std::optional<bool> m_portal; // what the portal states; none while it states no preference or gives none
    bool m_palette = false;
    bool m_read = false;
    bool m_changedSeen = false; // a change came before the first read's answer, which is then older than it
};
