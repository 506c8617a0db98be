#pragma once

#include "data/models/document_summary.h"
#include "documents_common.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** One status key of the documents list, with its French label and pill colour. */
struct StatusPill {
    const char16_t* key;
    const char16_t* label;
    QRgb color;
};

/** The display status of the list rows and the status key table the filters and chips use. */
namespace DocumentStatus {

/** The 12 status keys of the list, in order. */
[[nodiscard]] const QList<StatusPill>& statusPills();
/** The French label of a key (untranslated), or the key itself. */
[[nodiscard]] QString statusPillLabel(const QString& key);
/** The status key of a status text: trimmed, lower-cased, French and English spellings mapped to one key ("Payé" → "paid"). */
[[nodiscard]] QString slugFromLabel(const QString& text);
/** A colour text ("#abc", "#AABBCC", "80FF0000", with or without "#", blanks around) as a colour; none when it is not hexadecimal. */
[[nodiscard]] std::optional<QColor> hexColor(const std::optional<QString>& text);
/** "#,##0.00" in fr_BE with plain spaces: "1 234,50". */
[[nodiscard]] QString fmtDecimal(double value);
/** The translated label of a status text: a status key by its label ("created" → "Créé"), another text as it stands. */
[[nodiscard]] QString statusText(const QString& status);
/** The translated label of a Peppol state ("delivered" → "Livré"), another text as it stands. */
[[nodiscard]] QString peppolStateText(const QString& state);
/** The display status of a list row, from its status text, status background, total and remaining amount. */
[[nodiscard]] DocStatus statusOfSummary(const DocumentSummary& row);

} // namespace DocumentStatus

/** The status helpers for the documents views: a row's pill, the status keys and the money texts. */
class DocStatuses : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** The status keys, each { key, label, color }; the labels are French (callers translate). */
    Q_PROPERTY(QVariantList pills READ pills CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QVariantList pills();
    /** The status of a row given as a DocumentSummary or as its JSON object. */
    Q_INVOKABLE static DocStatus ofSummary(const QVariant& row);
    Q_INVOKABLE static QString pillLabel(const QString& key) { return DocumentStatus::statusPillLabel(key); }
    Q_INVOKABLE static QString peppolState(const QString& state) { return DocumentStatus::peppolStateText(state); }
    /** The colour of a colour text, or null. */
    Q_INVOKABLE static QVariant hexColor(const QVariant& text);
    Q_INVOKABLE static QString fmtDecimal(double value) { return DocumentStatus::fmtDecimal(value); }
    Q_INVOKABLE static QString money(double value) { return DocumentsCommon::fmtMoney(value); }
    Q_INVOKABLE static QString webMoney(double value) { return DocumentsCommon::fmtWebMoney(value); }
};
