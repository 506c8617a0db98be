#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "ui/theme/zv_tr.h"

#include <optional>

/** One kind of credit: its backend key, French label (translated when read), icon, pill tone and wizard card colour. */
struct CreditTypeInfo {
    QString key;
    QString label;
    QVariant icon; // a ZvGlyph
    QRgb toneBackground = 0;
    QRgb toneText = 0;
    QRgb toneAccent = 0;
    QRgb accent = 0;

    /** { key, label, icon, tone: { background, text, accent }, accent } for the views. */
    [[nodiscard]] QVariantMap toVariant() const;
};

/** The six credit types in the order of the tabs and the wizard's cards, labels translated at this read. */
[[nodiscard]] QList<CreditTypeInfo> kCreditTypes();
/** The entry with exactly that key; any other key, and none, gives the last entry ("autre"). */
[[nodiscard]] CreditTypeInfo creditTypeInfo(const std::optional<QString>& key);

/** QML's face of the credit types: (CreditTypes.language, CreditTypes.all()), CreditTypes.info(key). */
class CreditTypes : public ZvTextTable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using ZvTextTable::ZvTextTable;
    Q_INVOKABLE static QVariantList all();
    /** The entry of a key (text, null or undefined). */
    Q_INVOKABLE static QVariantMap info(const QVariant& key);
    /** The credit's type as shown: the label the backend sent (translated when it is not French), else the table's. */
    Q_INVOKABLE static QString labelOf(const QVariant& key, const QVariant& sent);
};
