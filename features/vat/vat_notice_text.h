#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/** The VAT notices' text for QML: their bold markup and the tax administration's e-service they send to. */
class VatNoticeText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString intervatUrl READ intervatAddress CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QString intervatAddress();
    /** Styled text of translated fragments, escaped, every second one in bold (the views' notices). */
    Q_INVOKABLE static QString boldOdd(const QStringList& parts);
};
