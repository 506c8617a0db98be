#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

/**
 * An exact decimal number for money, quantities and rates: a signed integer mantissa and a number of
 * decimal places (at most `maxScale`). Sums, differences and products are exact; a product that would
 * carry more than `maxScale` places and every division round as the caller states. No binary double
 * takes part in the arithmetic: doubles only come in through their shortest text form and go out for
 * display or JSON.
 */
class Decimal {
public:
    /** How a value is brought to fewer decimal places. */
    enum class Rounding {
        HalfAwayFromZero, // 0.125 -> 0.13, -0.125 -> -0.13
        HalfEven, // 0.125 -> 0.12, 0.135 -> 0.14
        TowardZero, // truncation
    };

    /** The most decimal places a value keeps. */
    static constexpr int maxScale = 12;

    constexpr Decimal() = default;
    /** A whole number. */
    constexpr Decimal(int value) // NOLINT(google-explicit-constructor): 0, 1 and 100 read naturally in expressions
        : m_mantissa(value)
    {
    }
    [[nodiscard]] static Decimal fromInt(qint64 value);
    /** mantissa × 10^-scale; scale is clamped to 0..maxScale. */
    [[nodiscard]] static Decimal fromScaled(qint64 mantissa, int scale);

    /**
     * Reads a number typed by a person or sent as text: blanks (spaces, no-break and narrow no-break
     * spaces) are dropped, "," and "." both count as the decimal point, an optional sign in front and an
     * optional exponent ("1e3") are accepted. More than one decimal point, any other character, an empty
     * text or a value beyond the supported range give nothing. Digits beyond `maxScale` places are
     * rounded half away from zero.
     */
    [[nodiscard]] static std::optional<Decimal> parse(QStringView text);
    /** parse, with a fallback for text that cannot be read (0 unless told). */
    [[nodiscard]] static Decimal parseOr(QStringView text, Decimal fallback);
    [[nodiscard]] static Decimal parseOr(QStringView text);
    /** The shortest decimal text that reads back as the double (0.1 gives 0.1); nothing for NaN and infinities. */
    [[nodiscard]] static std::optional<Decimal> fromDouble(double value);
    /** A JSON number (through its shortest text form) or a JSON text read with parse; anything else gives nothing. */
    [[nodiscard]] static std::optional<Decimal> fromJson(const QJsonValue& value);
    /** fromJson with a fallback. */
    [[nodiscard]] static Decimal fromJsonOr(const QJsonValue& value, Decimal fallback);

    /** The JSON number of the value (a double carrying the decimal's shortest text form). */
    [[nodiscard]] QJsonValue toJson() const;
    /** The nearest double, for display and animation only. */
    [[nodiscard]] double toDouble() const;
    /** Point as decimal separator, no trailing zeros, no exponent: "1234.5", "-0.25", "12". */
    [[nodiscard]] QString toString() const;
    /** Exactly `places` decimals with a point, rounded as told: toFixed(2) of 1234.5 is "1234.50". */
    [[nodiscard]] QString toFixed(int places, Rounding rounding = Rounding::HalfAwayFromZero) const;
    /** The text a form field shows: whole values without decimals ("12"), else a comma ("12,5"). */
    [[nodiscard]] QString toFieldText() const;

    /** The value with at most `places` decimals (0..maxScale). */
    [[nodiscard]] Decimal rounded(int places, Rounding rounding = Rounding::HalfAwayFromZero) const;
    /** Money rounding: two decimals, halves away from zero. */
    [[nodiscard]] Decimal roundedMoney() const { return rounded(2); }
    /** this ÷ divisor to `places` decimals; nothing when the divisor is 0 or the quotient is beyond the supported range. */
    [[nodiscard]] std::optional<Decimal> divided(const Decimal& divisor, int places, Rounding rounding = Rounding::HalfAwayFromZero) const;
    /** The value within lo..hi. */
    [[nodiscard]] Decimal clamped(const Decimal& lo, const Decimal& hi) const;
    [[nodiscard]] Decimal abs() const;

    [[nodiscard]] bool isZero() const { return m_mantissa == 0; }
    [[nodiscard]] bool isNegative() const { return m_mantissa < 0; }
    [[nodiscard]] bool isPositive() const { return m_mantissa > 0; }
    [[nodiscard]] bool isWhole() const;
    /** Decimal places after trailing zeros are dropped. */
    [[nodiscard]] int scale() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    /** Exact when the places of both add up to maxScale or less, else rounded half away from zero. */
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return compare(a, b) <=> 0; }

private:
    using Mantissa = __int128;
    Decimal(Mantissa mantissa, int scale);
    [[nodiscard]] static int compare(const Decimal& a, const Decimal& b);
    [[nodiscard]] Decimal normalized() const;

    Mantissa m_mantissa = 0;
    int m_scale = 0; // decimal places of the mantissa, 0..maxScale
};

/** For test failure messages. */
char* toString(const Decimal& value);
