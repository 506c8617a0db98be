#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

/*
 * The Belgian display formats of the party screens (numbers, amounts, dates, phone numbers), the
 * reading of a typed amount, and the countries of VAT and phone numbers. Stateless but for the
 * shared fr_BE formats and the dial-prefix index, built on first use.
 */

/** One row of the dial-prefix table: a lower-case country code and its calling code (digits, no "+"). */
struct DialPrefixRow {
    QString country;
    QString prefix;
};

/** The dial-prefix table in its fixed order (be, fr, nl, lu, de first): the phone field's menu order. */
[[nodiscard]] const QList<DialPrefixRow>& dialPrefixTable();

/** The value with exactly the given number of fraction digits, fr_BE decimal pattern (grouped thousands, decimal comma). */
[[nodiscard]] QString formatNumberBe(double value, int decimals);
/** The amount in the fr_BE currency format with "€" and two decimals. */
[[nodiscard]] QString formatMoneyBe(double amount);
/** The value rounded to the nearest integer (halves away from zero), fr_BE decimal pattern. */
[[nodiscard]] QString formatIntBe(double value);
/**
 * A typed amount: trimmed, spaces inside removed (plain and no-break ones, so that the
 * application's own fr_BE output reads back, a trailing "€" too), "," read as ".". 0 when no number.
 */
[[nodiscard]] double parseAmount(const QString& text);
/** An amount for an input field: two decimals, a decimal comma, no grouping; the empty text for none. */
[[nodiscard]] QString amountText(std::optional<double> amount);
/** "dd-MM-yyyy"; the empty text for none or an invalid date. */
[[nodiscard]] QString formatDateBe(const std::optional<QDate>& date);
/** "2024-03" gives "mars 2024"; a key without a month 1 to 12 is returned unchanged. */
[[nodiscard]] QString formatMonthKey(const QString& key);
/** The two-letter country prefix of a VAT number in upper case, or the empty text. */
[[nodiscard]] QString vatCountry(const QString& vat);
/** The lower-case country of a phone number: from its dial prefix, else the fallback, else "be". */
[[nodiscard]] QString phoneCountry(const std::optional<QString>& phone, const std::optional<QString>& fallback = std::nullopt);
/** The country and the rest of a number written with "+" or "00" and a known dial prefix; none otherwise. */
[[nodiscard]] std::optional<std::pair<QString, QString>> detectPhonePrefix(const QString& phone);
/** "+" and the country's dial prefix; "+32" for a country not in the table. */
[[nodiscard]] QString dialPrefixFor(const QString& country);
/** The international form of a local number (digits only, leading zeros dropped except for Italy); empty without digits. */
[[nodiscard]] QString composeE164(const QString& country, const QString& local);

/** The same formats for the views. */
class ContactsFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString number(double value, int decimals) { return ::formatNumberBe(value, decimals); }
    Q_INVOKABLE static QString money(double amount) { return ::formatMoneyBe(amount); }
    Q_INVOKABLE static QString integer(double value) { return ::formatIntBe(value); }
    Q_INVOKABLE static double parse(const QString& text) { return ::parseAmount(text); }
    /** An undefined or null value gives the empty text. */
    Q_INVOKABLE static QString amount(const QVariant& value);
    /** A date, a date-time or a "yyyy-MM-dd…" text; anything else gives the empty text. */
    Q_INVOKABLE static QString date(const QVariant& value);
    Q_INVOKABLE static QString monthKey(const QString& key) { return ::formatMonthKey(key); }
    Q_INVOKABLE static QString vatCountryOf(const QString& vat) { return ::vatCountry(vat); }
    Q_INVOKABLE static QString phoneCountryOf(const QString& phone, const QString& fallback = {});
    Q_INVOKABLE static QString dialPrefix(const QString& country) { return ::dialPrefixFor(country); }
    Q_INVOKABLE static QString e164(const QString& country, const QString& local) { return ::composeE164(country, local); }
    /** The dial-prefix table as { country, prefix } maps, in its order. */
    Q_INVOKABLE static QVariantList dialPrefixes();
};
