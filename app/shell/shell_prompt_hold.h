#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/** Holds the shell's own prompts (the bank set-up invitation) back while a feature checks or shows a blocking prompt of its own. */
class ShellPromptHold : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool held READ held NOTIFY heldChanged)

public:
    // Not default-constructible: Qt 6.4 would build a second instance instead of calling create().
    explicit ShellPromptHold(QObject* parent);

    [[nodiscard]] static ShellPromptHold* instance();
    static ShellPromptHold* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] bool held() const { return m_held; }
    void setHeld(bool held);

Q_SIGNALS:
    void heldChanged();

private:
    bool m_held = false;
};
