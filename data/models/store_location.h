#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

/** A time of day as the hours pages show it: the value's text form trimmed, cut to its first five characters ("09:00:00" gives "09:00"). */
[[nodiscard]] QString hhmm(const QJsonValue& value);

/** One point of sale of the shop, with its document prefixes and receipt settings. */
struct StoreLocation {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(code)
    ZV_NULLABLE_PROPERTY(address)
    ZV_NULLABLE_PROPERTY(postalCode)
    ZV_NULLABLE_PROPERTY(city)
    ZV_NULLABLE_PROPERTY(phone)
    ZV_NULLABLE_PROPERTY(email)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    ZV_NULLABLE_PROPERTY(invoicePrefix)
    ZV_NULLABLE_PROPERTY(receiptPrefix)
    ZV_NULLABLE_PROPERTY(bankAccountId)
    ZV_NULLABLE_PROPERTY(receiptHeader)
    ZV_NULLABLE_PROPERTY(receiptFooter)
    ZV_NULLABLE_PROPERTY(receiptExtraText)
    Q_PROPERTY(bool receiptShowVat MEMBER receiptShowVat)
    Q_PROPERTY(bool receiptShowAddress MEMBER receiptShowAddress)
    Q_PROPERTY(bool receiptShowPhone MEMBER receiptShowPhone)
    Q_PROPERTY(bool receiptShowEmail MEMBER receiptShowEmail)
    Q_PROPERTY(bool receiptShowWebsite MEMBER receiptShowWebsite)
    Q_PROPERTY(bool receiptQrEnabled MEMBER receiptQrEnabled)
    ZV_NULLABLE_PROPERTY(receiptQrUrl)
    ZV_NULLABLE_PROPERTY(receiptQrLabel)
    Q_PROPERTY(QString addressLine READ addressLine)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> code;
    std::optional<QString> address;
    std::optional<QString> postalCode;
    std::optional<QString> city;
    std::optional<QString> phone;
    std::optional<QString> email;
    bool isActive = true;
    bool isDefault = false;
    std::optional<QString> invoicePrefix;
    std::optional<QString> receiptPrefix;
    std::optional<qint64> bankAccountId; // one of the shop's bank accounts
    std::optional<QString> receiptHeader;
    std::optional<QString> receiptFooter;
    std::optional<QString> receiptExtraText;
    bool receiptShowVat = false;
    bool receiptShowAddress = false;
    bool receiptShowPhone = false;
    bool receiptShowEmail = false;
    bool receiptShowWebsite = false;
    bool receiptQrEnabled = false;
    std::optional<QString> receiptQrUrl;
    std::optional<QString> receiptQrLabel;

    [[nodiscard]] static StoreLocation fromJson(const QJsonObject& json);
    /** "address, postal code city", trimmed; empty without an address. */
    [[nodiscard]] QString addressLine() const;

    friend bool operator==(const StoreLocation&, const StoreLocation&) = default;
};

/** The points of sale of the shop and how their invoices are numbered. */
struct StoreLocationList {
    Q_GADGET
    Q_PROPERTY(QList<StoreLocation> locations MEMBER locations)
    ZV_NULLABLE_PROPERTY(posLimit)
    Q_PROPERTY(QString invoiceMode MEMBER invoiceMode)

public:
    QList<StoreLocation> locations;
    std::optional<qint64> posLimit; // how many points of sale the plan allows
    QString invoiceMode = QStringLiteral("continuous"); // "continuous" or "per_location"

    /** Reads the listing answer: rows under "locations", else "data"; the limit from "pos_limit"; the mode from "invoice_mode". */
    [[nodiscard]] static StoreLocationList fromJson(const QJsonObject& json);
    [[nodiscard]] QList<StoreLocation> active() const;
    /** The first active default location, else the first active one, else the first one; none for an empty list. */
    [[nodiscard]] std::optional<StoreLocation> defaultLocation() const;
};

/** A warehouse of the shop, optionally attached to a point of sale. */
struct Warehouse {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(code)
    ZV_NULLABLE_PROPERTY(address)
    ZV_NULLABLE_PROPERTY(city)
    ZV_NULLABLE_PROPERTY(state)
    ZV_NULLABLE_PROPERTY(postcode)
    ZV_NULLABLE_PROPERTY(countryId)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    ZV_NULLABLE_PROPERTY(storeLocationId)
    Q_PROPERTY(QString addressLine READ addressLine)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> code;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> postcode;
    std::optional<qint64> countryId;
    bool isDefault = false;
    std::optional<qint64> storeLocationId;

    [[nodiscard]] static Warehouse fromJson(const QJsonObject& json);
    /** "address, postcode city, state" from the parts that are set. */
    [[nodiscard]] QString addressLine() const;

    friend bool operator==(const Warehouse&, const Warehouse&) = default;
};

/** One opening range of a day. */
struct HourRange {
    Q_GADGET
    Q_PROPERTY(QString opensAt MEMBER opensAt)
    Q_PROPERTY(QString closesAt MEMBER closesAt)
    Q_PROPERTY(qint64 position MEMBER position)
    Q_PROPERTY(bool isMorning READ isMorning)

public:
    QString opensAt;
    QString closesAt;
    qint64 position = 0;

    [[nodiscard]] static HourRange fromJson(const QJsonObject& json);
    /** True when the opening time sorts before "13:00" as plain text. */
    [[nodiscard]] bool isMorning() const { return opensAt < QLatin1StringView("13:00"); }

    friend bool operator==(const HourRange&, const HourRange&) = default;
};

/** The opening hours of one day of the week ("mon" … "sun"). */
struct WeekdayHours {
    Q_GADGET
    Q_PROPERTY(QString weekday MEMBER weekday)
    Q_PROPERTY(bool isClosed MEMBER isClosed)
    Q_PROPERTY(QList<HourRange> ranges MEMBER ranges)
    Q_PROPERTY(QString label READ label)

public:
    QString weekday; // lower-cased key
    bool isClosed = true;
    QList<HourRange> ranges; // by position

    [[nodiscard]] static WeekdayHours fromJson(const QJsonObject& json);
    /** The French name of the day ("Lundi" …), or the key upper-cased when it is not one of the seven. */
    [[nodiscard]] QString label() const;

    friend bool operator==(const WeekdayHours&, const WeekdayHours&) = default;
};

/** A dated exception to the weekly hours, such as a holiday. */
struct SpecialDay {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(date)
    ZV_NULLABLE_PROPERTY(dateHuman)
    Q_PROPERTY(bool isClosed MEMBER isClosed)
    ZV_NULLABLE_PROPERTY(opensAt)
    ZV_NULLABLE_PROPERTY(closesAt)
    ZV_NULLABLE_PROPERTY(label)

public:
    qint64 id = 0;
    std::optional<QDateTime> date;
    std::optional<QString> dateHuman;
    bool isClosed = true;
    std::optional<QString> opensAt;
    std::optional<QString> closesAt;
    std::optional<QString> label;

    [[nodiscard]] static SpecialDay fromJson(const QJsonObject& json);

    friend bool operator==(const SpecialDay&, const SpecialDay&) = default;
};

/** The weekly opening hours of one point of sale: always seven days, Monday to Sunday. */
struct LocationHours {
    Q_GADGET
    Q_PROPERTY(QList<WeekdayHours> days MEMBER days)
    Q_PROPERTY(QList<SpecialDay> specialDays MEMBER specialDays)
    ZV_NULLABLE_PROPERTY(timezone)
    Q_PROPERTY(qint64 rangeCount READ rangeCount)
    Q_PROPERTY(qint64 openDays READ openDays)
    Q_PROPERTY(qint64 closedDays READ closedDays)

public:
    LocationHours();

    QList<WeekdayHours> days;
    QList<SpecialDay> specialDays; // by date, undated first
    std::optional<QString> timezone;

    /** The weekday keys in the order of the week. */
    [[nodiscard]] static const QStringList& weekdayKeys();
    [[nodiscard]] static LocationHours fromJson(const QJsonObject& json);
    /** The seven known days in order (the last of each key wins, missing days closed, unknown keys dropped). */
    [[nodiscard]] LocationHours normalized() const;
    [[nodiscard]] qint64 rangeCount() const;
    [[nodiscard]] qint64 openDays() const;
    [[nodiscard]] qint64 closedDays() const { return 7 - openDays(); }
};
