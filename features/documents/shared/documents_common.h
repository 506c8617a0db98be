#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct DocumentDetail;

/** The display status of a document: the translated pill label, its colour and the normalised status key. */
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

    [[nodiscard]] bool isOverdue() const { return slug == QLatin1String("overdue"); }
};

/** An icon glyph of Font Awesome with its style ("solid", "regular" or "brands"). */
struct DocIcon {
    char32_t codePoint = 0;
    QString style;
};

/** The shared helpers of the documents screens: numbers, money, dates, statuses, payment means, flags, errors, padding. */
namespace DocumentsCommon {

/** Blanks and no-break spaces dropped, "," read as "."; 0 when the text is no number. */
[[nodiscard]] double parseDecimal(const QString& text);
/** The text a form field shows: 12 for 12.0, 12,5 for 12.5. */
[[nodiscard]] QString numToField(double value);
/** fr_BE money with "€" and 2 decimals, no-break spaces made plain: 1 234,56 €. */
[[nodiscard]] QString fmtMoney(double value);
/** "#,##0.00" in en_US followed by " €": 1,234.56 €. */
[[nodiscard]] QString fmtWebMoney(double value);

/** 05-03-2025; "-" without a date. The date-time is written in its own time zone. */
[[nodiscard]] QString fmtDate(const std::optional<QDateTime>& value);
/** 05/03/2025; "-" without a date. */
[[nodiscard]] QString fmtDateSlash(const std::optional<QDateTime>& value);
/** 05/03/2025 09:07; "-" without a date. */
[[nodiscard]] QString fmtDateTime(const std::optional<QDateTime>& value);
/** 03/2025; "-" without a date. */
[[nodiscard]] QString fmtMonthYear(const std::optional<QDateTime>& value);

/** Due before today's local calendar day with more than 0.009 left. `today` is for tests. */
[[nodiscard]] bool isOverdue(const std::optional<QDateTime>& dueDate, double remaining, QDate today = QDate::currentDate());
/** The translated label of a status key; none for a key without one. */
[[nodiscard]] std::optional<QString> statusLabel(const QString& slug);
/** The pill colour of a status key; #6B7280 for the others. */
[[nodiscard]] QColor statusColor(const QString& slug);
/** The display status of a full document record. */
[[nodiscard]] DocStatus statusOfDetail(const DocumentDetail& document, QDate today = QDate::currentDate());

[[nodiscard]] QColor paymentTypeColor(const std::optional<QString>& slug);
[[nodiscard]] DocIcon paymentTypeIcon(const std::optional<QString>& slug);
/** The flag code of a party's country: a two-letter code as it is (lower-cased), else the name table's; none otherwise. */
[[nodiscard]] std::optional<QString> flagCodeFor(const std::optional<QString>& country);

/** The documents pages' fallback of a failed request without a message of its own (translated). */
[[nodiscard]] QString genericError();

/** The padding of a documents page: 24 from 1024 px, 16 from 768, 8 below. */
[[nodiscard]] int pagePadding(qreal windowWidth);

} // namespace DocumentsCommon
