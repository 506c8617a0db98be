#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class ZvI18n;

/**
 * The language of the signed-out screens: one value for the whole application that starts as the
 * interface language and follows it; setting it (language pills, the questionnaire's welcome step)
 * normalises the code and switches the interface language when it differs.
 */
class AuthLocale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)

public:
    /** The one instance, created on first use and kept until the application ends. */
    [[nodiscard]] static AuthLocale* instance();
    static AuthLocale* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    /** A notifier over the given language service (tests; the application uses instance()). */
    explicit AuthLocale(ZvI18n* i18n, QObject* parent);

    [[nodiscard]] const QString& value() const { return m_value; }
    /** Stores the normalised code ("fr", "en", "nl" or "de"), then switches the interface language when it differs. */
    void setValue(const QString& code);

Q_SIGNALS:
    void valueChanged();

private:
    void sync();

    ZvI18n* m_i18n;
    QString m_value;
};
