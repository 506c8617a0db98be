#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** What the public page, wallet card and route sheet sections make of the shop's stored values. */
class PlaceWalletFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Six upper-case hexadecimal digits of a stored colour ("#" dropped); the fallback for anything else. */
    Q_INVOKABLE [[nodiscard]] static QString hexOf(const QVariant& stored, const QString& fallback);
    Q_INVOKABLE [[nodiscard]] static QColor colourOf(const QString& digits);
    /** The public page's address: the public pages' base followed by the slug, "your-company" when it is empty. */
    Q_INVOKABLE [[nodiscard]] static QString placeAddress(const QString& slug);
    /** Whether the wallet card shows the barcode: only for a code type of 0 (a missing one gives the QR code). */
    Q_INVOKABLE [[nodiscard]] static bool usesBarcode(const QVariant& codeType);
    /** The name of the public page's preview: "votre-entreprise" when the shop has none. */
    Q_INVOKABLE [[nodiscard]] static QString placePreviewName(const QString& name);
    /** The address of a stored image (the storage prefix and the web server added); empty when none. */
    Q_INVOKABLE [[nodiscard]] static QString imageAddress(const QVariant& stored);
    /** Copies the text to the clipboard. */
    Q_INVOKABLE static void copy(const QString& text);
};
