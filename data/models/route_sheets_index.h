#pragma once

#include "core/decimal.h"
#include "data/models/paginated.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>
#include <utility>

struct Country;

// The records of the route sheets (mileage log) listing: its trips, the documents whose distance counts, their
// parties, the party filter's entries, the kilometre series and the answer that carries them.

// ---- money ----

/** The value to the cent, halves away from zero, on its decimal text (4.265 gives 4.27). */
[[nodiscard]] Decimal roundMoney(const Decimal& value);
/** The allowance of a distance: the distance times the rate per km, exact, then to the cent. */
[[nodiscard]] Decimal routeAllowance(double km, double rate);

// ---- the listing ----

/** The customer or supplier of a trip or a linked document, as the tables show it. */
struct RouteParty {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(bool isCustomer MEMBER isCustomer)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString initials MEMBER initials)
    Q_PROPERTY(QString logoUrl READ logoText)
    Q_PROPERTY(QString countryCode READ countryCodeText)
    Q_PROPERTY(QString countryName READ countryNameText)
    Q_PROPERTY(QString addressFormatted READ addressFormatted)
    Q_PROPERTY(bool hasAddress READ hasAddress)

public:
    qint64 id = 0;
    bool isCustomer = true;
    QString name;
    std::optional<QString> address;
    std::optional<QString> postalCode;
    std::optional<QString> city;
    std::optional<qint64> countryId;
    std::optional<QString> countryCode;
    std::optional<QString> countryName;
    std::optional<QString> logoUrl;
    QString initials;

    [[nodiscard]] static std::optional<RouteParty> fromRow(const QJsonObject& row);
    [[nodiscard]] static RouteParty customer(const QJsonObject& party, qint64 id);
    [[nodiscard]] static RouteParty supplier(const QJsonObject& party, qint64 id);
    /** The party with the country's code and name where it has none of its own; unchanged without a country. */
    [[nodiscard]] RouteParty withCountry(const Country* country) const;
    [[nodiscard]] QString addressFormatted() const;
    [[nodiscard]] bool hasAddress() const;
    [[nodiscard]] QString logoText() const { return logoUrl.value_or(QString()); }
    [[nodiscard]] QString countryCodeText() const { return countryCode.value_or(QString()); }
    [[nodiscard]] QString countryNameText() const { return countryName.value_or(QString()); }
    /** The first two characters of a trimmed name, upper-cased. */
    [[nodiscard]] static QString initialsOf(const QString& name);
};

/** One trip of the log. */
struct RouteSheetEntry {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QDateTime date READ dateValue)
    Q_PROPERTY(double distanceKm MEMBER distanceKm)
    Q_PROPERTY(QString description READ descriptionText)
    Q_PROPERTY(QString note READ noteText)
    Q_PROPERTY(QString documentNumber READ documentNumberText)
    Q_PROPERTY(bool hasCustomerId READ hasCustomerId)
    Q_PROPERTY(bool hasParty READ hasParty)
    Q_PROPERTY(RouteParty party READ partyValue)

public:
    qint64 id = 0;
    std::optional<QDateTime> date;
    double distanceKm = 0;
    std::optional<QString> description;
    std::optional<QString> note;
    std::optional<qint64> customerId;
    std::optional<qint64> supplierId;
    std::optional<qint64> documentId;
    std::optional<QString> documentNumber;
    std::optional<RouteParty> party;
    QJsonObject raw;

    [[nodiscard]] static RouteSheetEntry fromJson(const QJsonObject& row);
    [[nodiscard]] RouteSheetEntry withParty(const RouteParty& other) const;
    [[nodiscard]] Decimal amount(double rate) const { return routeAllowance(distanceKm, rate); }
    [[nodiscard]] QDateTime dateValue() const { return date.value_or(QDateTime()); }
    [[nodiscard]] QString descriptionText() const { return description.value_or(QString()); }
    [[nodiscard]] QString noteText() const { return note.value_or(QString()); }
    [[nodiscard]] QString documentNumberText() const { return documentNumber.value_or(QString()); }
    [[nodiscard]] bool hasCustomerId() const { return customerId.has_value(); }
    [[nodiscard]] bool hasParty() const { return party.has_value(); }
    [[nodiscard]] RouteParty partyValue() const { return party.value_or(RouteParty {}); }
};

/** A sales or purchase document whose distance counts in the log. */
struct LinkedDocumentEntry {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QDateTime date READ dateValue)
    Q_PROPERTY(double distanceKm MEMBER distanceKm)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(bool hasParty READ hasParty)
    Q_PROPERTY(RouteParty party READ partyValue)

public:
    qint64 id = 0;
    std::optional<QString> token;
    std::optional<QString> documentNumber;
    std::optional<QString> typeName;
    std::optional<QString> typeSlug;
    std::optional<QDateTime> date;
    double distanceKm = 0;
    std::optional<QString> object;
    std::optional<QString> notes;
    std::optional<RouteParty> party;
    QJsonObject raw;

    [[nodiscard]] static LinkedDocumentEntry fromJson(const QJsonObject& row);
    [[nodiscard]] LinkedDocumentEntry withParty(const RouteParty& other) const;
    [[nodiscard]] Decimal amount(double rate) const { return routeAllowance(distanceKm, rate); }
    /** The type name and the number joined by a space, trimmed. */
    [[nodiscard]] QString title() const;
    [[nodiscard]] QDateTime dateValue() const { return date.value_or(QDateTime()); }
    [[nodiscard]] bool hasParty() const { return party.has_value(); }
    [[nodiscard]] RouteParty partyValue() const { return party.value_or(RouteParty {}); }
};

/** An entry of the party filter and of the form's party lists. */
struct RoutePartyOption {
    qint64 id = 0;
    QString label;

    [[nodiscard]] static RoutePartyOption customer(const QJsonObject& party);
    [[nodiscard]] static RoutePartyOption supplier(const QJsonObject& party);
    friend bool operator==(const RoutePartyOption&, const RoutePartyOption&) = default;
};

/** Kilometres by day of the current month, by month ("yyyy-MM") and by year, each ordered by label. */
struct RouteSeries {
    using Points = QList<std::pair<QString, double>>;
    Points dailyThisMonth;
    Points monthly;
    Points yearly;

    [[nodiscard]] static RouteSeries fromJson(const std::optional<QJsonObject>& series);
    /** The series of the loaded rows, taken on `today` (the local date when invalid). */
    [[nodiscard]] static RouteSeries fromEntries(const QList<RouteSheetEntry>& trips, const QList<LinkedDocumentEntry>& documents, QDate today = {});
    [[nodiscard]] bool isEmpty() const { return dailyThisMonth.isEmpty() && monthly.isEmpty() && yearly.isEmpty(); }
    /** The mean of the monthly values, or the total over 12 without any. */
    [[nodiscard]] double monthlyAverage(double total) const;
    [[nodiscard]] static Points sorted(Points points);
};

/** The answer of the route sheets listing. */
struct RouteSheetsIndex {
    Paginated<RouteSheetEntry> routeSheets;
    Paginated<LinkedDocumentEntry> documents;
    double totalDistanceRoutes = 0;
    double totalDistanceDocuments = 0;
    double totalDistanceCombined = 0;
    QList<RoutePartyOption> customers;
    QList<RoutePartyOption> suppliers;
    RouteSeries series;
    QJsonObject raw;

    [[nodiscard]] static RouteSheetsIndex fromJson(const QJsonObject& answer);
    /** The rows of the loaded page dated in the current month (`today`'s, the local date when invalid). */
    [[nodiscard]] int countThisMonth(QDate today = {}) const;
};

Q_DECLARE_METATYPE(RouteParty)
Q_DECLARE_METATYPE(RouteSheetEntry)
Q_DECLARE_METATYPE(LinkedDocumentEntry)
