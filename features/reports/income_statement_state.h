#pragma once

#include "app/pages/page_state.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The income statement page ("/reports/income-statement"): the statement's layout over a period with every amount
 * left to the web version. It asks only for the shop, whose country decides whether the FEC control is shown.
 */
class IncomeStatementPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDate rangeStart READ rangeStart NOTIFY changed)
    Q_PROPERTY(QDate rangeEnd READ rangeEnd NOTIFY changed)
    Q_PROPERTY(QString countryCode READ countryCode NOTIFY changed)
    Q_PROPERTY(bool showsFec READ showsFec NOTIFY changed)
    Q_PROPERTY(int months READ months NOTIFY changed)
    /** "FEC " and the year of the period's start. */
    Q_PROPERTY(QString fecLabel READ fecLabel NOTIFY changed)
    Q_PROPERTY(QString monthsText READ monthsText NOTIFY changed)

public:
    explicit IncomeStatementPageState(QObject* parent = nullptr);

    [[nodiscard]] QDate rangeStart() const { return m_from; }
    [[nodiscard]] QDate rangeEnd() const { return m_to; }
    [[nodiscard]] QString countryCode() const { return m_country.value_or(QString()); }
    [[nodiscard]] bool showsFec() const { return m_country == QStringLiteral("FR"); }
    [[nodiscard]] int months() const { return monthCount(m_from, m_to); }
    [[nodiscard]] QString monthsText() const;
    [[nodiscard]] QString fecLabel() const { return QStringLiteral("FEC ") + QString::number(m_from.year()); }

    /** The period button's answer with the preset it came from (a ZvDatePreset); an invalid range is ignored. */
    Q_INVOKABLE void setPeriod(const QDate& first, const QDate& last, int preset);
    /** "FEC : Disponible uniquement sur la version web." as an information toast. */
    Q_INVOKABLE void fecWebOnly() const;
    /** "Fév 2025". */
    Q_INVOKABLE static QString monthYear(const QDate& date);

    /** The period kept for a range picked with a preset, as of `today`. */
    [[nodiscard]] static std::pair<QDate, QDate> fullPeriod(QDate first, QDate last, int preset, const QDate& today);
    /** The months a period covers, at least 1. */
    [[nodiscard]] static int monthCount(const QDate& start, const QDate& end);
    /** The upper-cased "code" of the shop's "country" object; none when "country" is not an object. */
    [[nodiscard]] static std::optional<QString> countryOf(const QJsonObject& shop);

Q_SIGNALS:
    void changed();
    /** The shop request ended. */
    void gatesLoaded();

protected:
    void contextReady() override;

private:
    QCoro::Task<> loadGates();

    QDate m_from;
    QDate m_to;
    std::optional<QString> m_country;
};
