#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

/**
 * Placed at the root of the interface: re-translates its engine when the language changes, every binding that read the
 * language (a qsTr() text, and a number, date or text that C++ formatted or translated while the binding was evaluated).
 */
class ZvI18nScope : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)

public:
    explicit ZvI18nScope(QObject* parent = nullptr);
    ~ZvI18nScope() override;

    /** The language the interface was last built for. */
    [[nodiscard]] const QString& code() const { return m_code; }

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void codeChanged();

private:
    void onChange();

    QString m_code;
    QPointer<QQmlEngine> m_engine;
};
