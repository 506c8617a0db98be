#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

/** A language the interface or documents may use. */
struct Language {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)

public:
    qint64 id = 0;
    QString name;
    QString code;

    [[nodiscard]] static Language fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
