#pragma once

#include "app/pages/page_state.h"
#include "data/models/app_version.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

/** The look of one change type: its icon, colour and tag text colour (types compared exactly). */
struct ChangeTypeStyle {
    Q_GADGET
    Q_PROPERTY(QVariant icon MEMBER icon)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QColor tagColor MEMBER tagColor)

public:
    QVariant icon;
    QColor color;
    QColor tagColor;

    [[nodiscard]] static ChangeTypeStyle of(const QString& type);
};

/**
 * The state of the changelog ("/changelog"): the versions the backend publishes for the interface's language, their
 * admin-only changes kept for administrators only; the last started load wins.
 */
class ChangelogPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    /** The versions shown: maps of label, version, releaseType, date, strong, light, changes (maps), stats (maps). */
    Q_PROPERTY(QVariantList versions READ versionRows NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)

public:
    explicit ChangelogPageState(QObject* parent = nullptr);

    [[nodiscard]] const QList<AppVersion>& versions() const { return m_versions; }
    [[nodiscard]] QVariantList versionRows() const;
    [[nodiscard]] int count() const { return int(m_versions.size()); }

    /** The number of a version's changes of exactly that type. */
    [[nodiscard]] static int countOf(const AppVersion& version, const QString& type);
    /** The statistics of a version, each only above 0: maps of kind, text. */
    [[nodiscard]] static QVariantList stats(const AppVersion& version);
    /** A release type's strong and light colours (compared exactly). */
    [[nodiscard]] static QColor releaseStrong(const QString& releaseType);
    [[nodiscard]] static QColor releaseLight(const QString& releaseType);
    /** The shown name of a change's type and of a release type, translated; a type not in the tables as received. */
    [[nodiscard]] static QString typeLabel(const QString& type);
    [[nodiscard]] static QString releaseTypeLabel(const QString& releaseType);
    /** The signed-in user is an administrator: "is_admin" true, or "role_id" 1. */
    [[nodiscard]] bool isAdmin() const;

    Q_INVOKABLE void load();

Q_SIGNALS:
    void stateChanged();
    void loaded();

protected:
    void contextReady() override;

private:
    QCoro::Task<> doLoad();
    /** The versions shown from the last answer, for the user's current rights. */
    void showFor(bool admin);
    [[nodiscard]] QString dateText(const std::optional<QDateTime>& date) const;

    QMetaObject::Connection m_languageFollower;
    QList<AppVersion> m_answer;
    QList<AppVersion> m_versions;
    bool m_shownForAdmin = false;
};
