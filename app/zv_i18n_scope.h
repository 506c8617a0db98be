#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

/** Placed at the root of the interface: re-translates every qsTr() text of its engine when the language changes. */
class ZvI18nScope : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)

public:
    explicit ZvI18nScope(QObject* parent = nullptr);

    /** The language the interface was last built for. */
    [[nodiscard]] const QString& code() const { return m_code; }

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void codeChanged();

private:
    void onChange();

    QString m_code;
};
