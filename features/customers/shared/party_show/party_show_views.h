#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PageContext;

/**
 * The arithmetic and texts behind the detail pages' components (header, two columns, statistics row, monthly chart,
 * documents and transactions tables): they show what they are given, and what they compute comes from here.
 */
class PartyShowViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Two columns side by side from the breakpoint on (the width the parent gives, not the window's). */
    Q_INVOKABLE static bool twoColumnSideBySide(qreal width, qreal breakpoint);
    /** The right column's width when side by side: (width - gap) × fraction. */
    Q_INVOKABLE static qreal twoColumnRightWidth(qreal width, qreal gap, qreal fraction);

    /** Statistics cards a line: 4 from 1100 px, 2 from 640 px, else 1. */
    Q_INVOKABLE static int statsCardsPerLine(qreal width);
    /** Each card's width: (width - 16 × (cards a line - 1)) / cards a line. */
    Q_INVOKABLE static qreal statsCardWidth(qreal width);

    /**
     * The four cards of the statistics row, { icon, label, value, subtitle }: turnover (the caller's translated
     * label), unpaid, documents and average basket. `stats` is a PartyStats; anything else counts as zero.
     */
    Q_INVOKABLE static QVariantList statsCards(const QVariant& stats, int documentCount, const QString& turnoverLabel, bool read = true);

    /** The height of a bar of the monthly chart: 4 + value / maximum × 120, or 4 when the maximum is not above 0. */
    [[nodiscard]] static qreal seriesBarHeight(double value, double maximum);
    /**
     * The chart's bars, one per month key in ascending order: { key, label, value, height, tooltip }. The maximum is
     * the largest value, starting from 0.
     */
    Q_INVOKABLE static QVariantList seriesBars(const QVariantMap& series);
    /** The list under the chart, most recent month first: { key, label, amount }. */
    Q_INVOKABLE static QVariantList seriesLines(const QVariantMap& series);

    /** The label of a document's type name ("invoice" → "Facture"…); any other name unchanged, none → "". */
    Q_INVOKABLE static QString documentTypeLabel(const QVariant& typeName);
    /** Whether a document's due date is shown in red: something remains and the status is exactly "overdue". */
    Q_INVOKABLE static bool dueDateAlert(double remaining, const QString& status);
    /** A transaction's date: the backend's formatted date when given, else the date in the Belgian form. */
    Q_INVOKABLE static QString transactionDate(const QVariant& formattedDate, const QVariant& date);
    /** An amount in the Belgian currency form; a date (or date-time) as dd-MM-yyyy, "" when absent. */
    Q_INVOKABLE static QString money(double amount);
    Q_INVOKABLE static QString date(const QVariant& moment);
    /** A text, or "-" when it is absent or empty. */
    Q_INVOKABLE static QString orDash(const QVariant& value);

    /**
     * "mailto:" and the trimmed address, "tel:" and the number without white space, percent-encoded (a "?" or "&" in
     * the text cannot add headers); invalid for a blank text.
     */
    [[nodiscard]] static QUrl mailtoUrl(const QString& email);
    [[nodiscard]] static QUrl telUrl(const QString& phone);
    /**
     * Open an e-mail, a phone number or a web address with the system through the page's context (only http(s),
     * mailto and tel are handed on); nothing for a blank text or without a context.
     */
    Q_INVOKABLE static void openMail(PageContext* context, const QString& email);
    Q_INVOKABLE static void openPhone(PageContext* context, const QString& phone);
    Q_INVOKABLE static void openWeb(PageContext* context, const QString& address);
};
