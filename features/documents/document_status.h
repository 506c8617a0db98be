#pragma once

#include "data/models/document_summary.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The display status of a document: the translated label of its pill, the pill's fill and the status key. */
struct DocStatus {
    Q_GADGET
    QML_VALUE_TYPE(docStatus)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(bool isOverdue READ isOverdue)

public:
    QString label;
    QColor color;
    QString slug;

    [[nodiscard]] bool isOverdue() const { return slug == QLatin1StringView("overdue"); }
    friend bool operator==(const DocStatus& a, const DocStatus& b) { return a.label == b.label && a.color == b.color && a.slug == b.slug; }
};

/** One status key of the documents list with its French label (not translated) and its colour. */
struct DocStatusPillKey {
    QString key;
    QString label;
    QColor color;
};

namespace DocumentStatus {

/** The display status of a list row, from its status text, status background, total and remaining amount. */
[[nodiscard]] DocStatus statusOfSummary(const DocumentSummary& row);

/** The status key of a status text: trimmed and lower-cased, French and English spellings mapped to one key. */
[[nodiscard]] QString slugFromLabel(const QString& text);

/** A colour text ("#abc", "#AABBCC", "80FF0000", with or without "#", blanks around) as a colour; none when it is not hexadecimal. */
[[nodiscard]] std::optional<QColor> hexColor(const std::optional<QString>& text);

/** The number with two decimals in the Belgian French form, thousands grouped by plain spaces: "1 234,50". */
[[nodiscard]] QString fmtDecimal(double value);

/** The money text of the documents screens: "1 234,56 €", plain spaces only. */
[[nodiscard]] QString fmtMoney(double value);

/** The money text of the list cells: "1,234.56 €". */
[[nodiscard]] QString fmtWebMoney(double value);

/** The status keys of the documents list, in the order the filters list them. */
[[nodiscard]] const QList<DocStatusPillKey>& statusPills();

/** The French label of a status key, or the key itself when it is not one of statusPills. */
[[nodiscard]] QString statusPillLabel(const QString& key);

} // namespace DocumentStatus

/** The status helpers for the documents views: a row's pill, the status keys and the small formats. */
class DocStatuses : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** The status keys of statusPills, each { key, label, color }; the labels are French (callers translate). */
    Q_PROPERTY(QVariantList pills READ pills CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QVariantList pills();
    /** The status of a row given as a DocumentSummary or as its JSON object. */
    Q_INVOKABLE static DocStatus ofSummary(const QVariant& row);
    Q_INVOKABLE static QString pillLabel(const QString& key) { return DocumentStatus::statusPillLabel(key); }
    /** The colour of a colour text, or null. */
    Q_INVOKABLE static QVariant hexColor(const QVariant& text);
    Q_INVOKABLE static QString fmtDecimal(double value) { return DocumentStatus::fmtDecimal(value); }
    Q_INVOKABLE static QString money(double value) { return DocumentStatus::fmtMoney(value); }
    Q_INVOKABLE static QString webMoney(double value) { return DocumentStatus::fmtWebMoney(value); }
};
