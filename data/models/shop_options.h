#pragma once

#include "data/models/record_json.h"
#include "data/models/shop.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** One entry of an option list: a country, language, time zone, date or time format, category or currency. */
struct NamedOption {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(code)
    ZV_NULLABLE_PROPERTY(extra)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> code;
    std::optional<QString> extra;

    [[nodiscard]] static NamedOption fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** The option lists of the shop settings and profile forms. */
struct ShopOptions {
    QList<NamedOption> countries;
    QList<NamedOption> languages;
    QList<NamedOption> timezones;
    QList<NamedOption> dateFormats;
    QList<NamedOption> timeFormats;
    QList<NamedOption> categories;
    QList<NamedOption> devises; // the currencies
    QList<Shop> shops;

    /** Reads the object under "options" when that is an object, else the given object itself. */
    [[nodiscard]] static ShopOptions fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
