#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** One line of a release's notes. */
struct AppVersionChange {
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString title MEMBER title)
    ZV_NULLABLE_PROPERTY(description)
    Q_PROPERTY(bool adminOnly MEMBER adminOnly)

public:
    QString type; // "feature", "improvement", "fix", "security", "breaking", "removed", "deprecated" or another
    QString title;
    std::optional<QString> description;
    bool adminOnly = false;

    [[nodiscard]] static AppVersionChange fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const AppVersionChange&, const AppVersionChange&) = default;
};

/** One release of the application as the changelog lists it; keeps the object it was read from. */
struct AppVersion {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString platform MEMBER platform)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString releaseType MEMBER releaseType)
    Q_PROPERTY(bool forceUpdate MEMBER forceUpdate)
    ZV_NULLABLE_PROPERTY(releasedAt)
    Q_PROPERTY(QList<AppVersionChange> changes MEMBER changes)
    Q_PROPERTY(QJsonObject raw MEMBER raw)
    Q_PROPERTY(QString label READ label)

public:
    qint64 id = 0;
    QString platform = QStringLiteral("web");
    QString version;
    QString releaseType;
    bool forceUpdate = false;
    std::optional<QDateTime> releasedAt;
    QList<AppVersionChange> changes;
    QJsonObject raw;

    [[nodiscard]] static AppVersion fromJson(const QJsonObject& json);
    /** The retained object with the record's keys set from its fields. */
    [[nodiscard]] QJsonObject toJson() const;
    /** The release as a user sees it: everything for an administrator, else without the admin-only changes. */
    [[nodiscard]] AppVersion visibleTo(bool isAdmin) const;
    /** "v" and the version. */
    [[nodiscard]] QString label() const { return u'v' + version; }
};
