#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/**
 * The save key of a form: Ctrl+S (Command+S on macOS) while the keyboard focus is in the item it is declared in (a
 * page), emitting activated(). It hears the key as it travels up from the focused item, so a form no longer shown,
 * or one whose focus has gone elsewhere, hears nothing, and two forms never share one key: a window-wide Shortcut is
 * ambiguous to Qt, which then activates neither, as soon as another enabled one in the window has the same keys (the
 * same Shortcut listing them twice, or a page the router let go of that is not yet destroyed).
 */
class ZvSaveShortcut : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit ZvSaveShortcut(QObject* parent = nullptr);

    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void enabledChanged();
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickItem> m_item;
    bool m_enabled = true;
};
