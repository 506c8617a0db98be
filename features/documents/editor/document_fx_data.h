#pragma once

#include "core/decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** A currency the foreign-currency card offers: its code and symbol. */
struct FxCurrency {
    QString code;
    QString symbol;
    friend bool operator==(const FxCurrency&, const FxCurrency&) = default;
};

/**
 * The currency data of a document under review (the "fx" object of its review data) and the conversion
 * maths of the foreign-currency card: the rate texts, the inverse rate and amounts converted to euros,
 * all in exact decimals.
 */
struct DocumentFxData {
    Q_GADGET
    QML_VALUE_TYPE(documentFxData)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(bool hasRate READ hasRate)
    Q_PROPERTY(QString rateDate READ rateDateText)
    Q_PROPERTY(QVariantList currencyItems READ currencyItems)
    Q_PROPERTY(QString detectedCode READ detectedCodeText)
    Q_PROPERTY(int detectedHits MEMBER detectedHits)
    /** A detected currency other than the current one: the card offers it. */
    Q_PROPERTY(bool offersDetected READ offersDetected)
    Q_PROPERTY(QString detectedLabel READ detectedLabel)
    Q_PROPERTY(QString rateText READ rateText)
    /** "Total d'origine : {amount} {cur}"; empty in euros or without an original total above 0. */
    Q_PROPERTY(QString originalTotalText READ originalTotalText)
    Q_PROPERTY(QString applyLabel READ applyLabel)
    Q_PROPERTY(bool canApply READ canApply)

public:
    QString currency = QStringLiteral("EUR");
    std::optional<Decimal> rate; // units of the currency for 1 euro
    std::optional<QString> rateDate;
    QList<FxCurrency> currencies = defaultCurrencies();
    std::optional<QString> detectedCode;
    int detectedHits = 0;
    Decimal originalTotal;

    /** EUR €, USD $, GBP £, CHF CHF. */
    [[nodiscard]] static QList<FxCurrency> defaultCurrencies();
    /** The "fx" object of a review answer; an absent "fx" gives the defaults; an "fx" that is not an object gives nothing (an error). */
    [[nodiscard]] static std::optional<DocumentFxData> fromReview(const QJsonObject& review);
    /** Applies a preview answer for a code: the rate (none for "EUR") and its date when the answer has one. */
    void applyPreview(const QString& code, const QJsonObject& answer);

    [[nodiscard]] bool isEuro() const { return currency == QLatin1String("EUR"); }
    [[nodiscard]] bool hasRate() const { return rate.has_value(); }
    [[nodiscard]] QString rateDateText() const { return rateDate.value_or(QString()); }
    [[nodiscard]] QString detectedCodeText() const { return detectedCode.value_or(QString()); }
    [[nodiscard]] bool offersDetected() const;
    /** {value, label, searchText} per currency: "USD · $". */
    [[nodiscard]] QVariantList currencyItems() const;
    [[nodiscard]] QString detectedLabel() const;
    [[nodiscard]] QString rateText() const;
    [[nodiscard]] QString originalTotalText() const;
    [[nodiscard]] QString applyLabel() const;
    /** Converting needs a known rate; bringing back to euros needs nothing. */
    [[nodiscard]] bool canApply() const { return isEuro() || rate.has_value(); }

    /** 1 ÷ rate to four decimals; nothing without a rate above 0. */
    [[nodiscard]] static std::optional<Decimal> inverseRate(const Decimal& rate);
    /** An amount of the currency in euros (amount ÷ rate), to the cent; nothing without a rate above 0. */
    [[nodiscard]] static std::optional<Decimal> toEuro(const Decimal& amount, const Decimal& rate);
};
