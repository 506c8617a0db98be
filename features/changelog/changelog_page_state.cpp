/*
 * Shows the published versions in the interface language and hides admin-only changes from other
 * users. contextReady starts the first load and keeps following the language and the session.
 * doLoad stores the full answer in m_answer, and showFor derives m_versions from it, so a change
 * of rights needs no new request. versionRows turns m_versions into maps for QML, with labels,
 * colours, dates and counts worked out by the static helpers on each read. Whatever alters the
 * rows or their texts therefore has to emit stateChanged.
 */
#include "changelog_page_state.h"

#include "core/app_session.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"

#include <QHash>
#include <QLocale>
#include <QVariantMap>

using namespace Qt::StringLiterals;

// Types are compared exactly, so "Fix" with a capital gets the grey fallback at the end, as does a
// type the backend adds later. Example: "fix" gives the colour #F59E0B and the darker tag text
// colour #D97706.
ChangeTypeStyle ChangeTypeStyle::of(const QString& type)
{
    const auto style = [](ZvGlyph glyph, const char* color, const char* tag) {
        return ChangeTypeStyle { QVariant::fromValue(glyph), QColor(QLatin1StringView(color)), QColor(QLatin1StringView(tag)) };
    };
    if (type == "feature"_L1)
        return style(ZvGlyph::fa(ZvGlyph::FaSolid, 0xE2CA), "#10B981", "#059669");
    if (type == "improvement"_L1)
        return style(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0AA), "#3B82F6", "#2563EB");
    if (type == "fix"_L1)
        return style(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF188), "#F59E0B", "#D97706");
    if (type == "security"_L1)
        return style(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF3ED), "#EF4444", "#DC2626");
    if (type == "breaking"_L1)
        return style(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF071), "#DC2626", "#B91C1C");
    if (type == "removed"_L1)
        return style(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF2ED), "#9CA3AF", "#6B7280");
    if (type == "deprecated"_L1)
        return style(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF017), "#CA8A04", "#6B7280");
    return style(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF05A), "#9CA3AF", "#6B7280");
}

ChangelogPageState::ChangelogPageState(QObject* parent)
    : PageState(parent)
{
}

void ChangelogPageState::contextReady()
{
    // The statistics, tags and dates are written in the interface language, and the answer is asked in it.
    disconnect(m_languageFollower);
    // The previous connection is dropped first, so a repeated call still leaves one language
    // follower and one load per change. The signal goes out before the load because labels and
    // dates can already be rewritten, while titles and descriptions wait for the new answer.
    m_languageFollower = connect(&context()->i18n(), &ZvI18n::changed, this, [this] {
        Q_EMIT stateChanged();
        load();
    });
    // The user's rights may come after the versions (the session is still being restored) or change later: the
    // admin-only changes follow them.
    if (AppSession* session = this->session()) {
        connect(session, &AppSession::changed, this, [this] {
            // A running load applies the current rights itself when its answer arrives. Otherwise
            // the rows are rebuilt only if the admin right really flipped, since the session may
            // announce changes that do not concern it.
            if (!loading() && isAdmin() != m_shownForAdmin) {
                showFor(!m_shownForAdmin);
                Q_EMIT stateChanged();
            }
        });
    }
    load();
}

// Filters from m_answer, never from the rows already shown: changes hidden from an ordinary user
// must still be there when the same user turns out to be an administrator.
void ChangelogPageState::showFor(bool admin)
{
    m_shownForAdmin = admin;
    m_versions.clear();
    m_versions.reserve(m_answer.size());
    for (const AppVersion& version : m_answer)
        m_versions.append(version.visibleTo(admin));
}

int ChangelogPageState::countOf(const AppVersion& version, const QString& type)
{
    int count = 0;
    for (const AppVersionChange& change : version.changes)
        count += change.type == type ? 1 : 0;
    return count;
}

// Covers features, improvements and fixes, in that order; other types are not counted here.
// Example: one feature, no improvement and three fixes give two entries, "1 nouveauté" and "3
// corrections" in French.
QVariantList ChangelogPageState::stats(const AppVersion& version)
{
    QVariantList out;
    const auto add = [&out](const QString& kind, int n, const QString& text) {
        if (n > 0)
            out.append(QVariantMap { { u"kind"_s, kind }, { u"text"_s, text } });
    };
    // Each map serves twice: it holds the count that is read back below, and it fills the {n}
    // placeholder of the translated text.
    const QVariantMap features { { u"n"_s, countOf(version, u"feature"_s) } };
    const QVariantMap improvements { { u"n"_s, countOf(version, u"improvement"_s) } };
    const QVariantMap fixes { { u"n"_s, countOf(version, u"fix"_s) } };
    const int nf = features.value(u"n"_s).toInt();
    const int ni = improvements.value(u"n"_s).toInt();
    const int nx = fixes.value(u"n"_s).toInt();
    add(u"feature"_s, nf, zvTrCount(nf, u"{n} nouveauté"_s, u"{n} nouveautés"_s, features));
    add(u"improvement"_s, ni, zvTrCount(ni, u"{n} amélioration"_s, u"{n} améliorations"_s, improvements));
    add(u"fix"_s, nx, zvTrCount(nx, u"{n} correction"_s, u"{n} corrections"_s, fixes));
    return out;
}

// "patch" has no colour of its own and shares the grey of unknown release types, although
// releaseTypeLabel does name it.
QColor ChangelogPageState::releaseStrong(const QString& releaseType)
{
    if (releaseType == "major"_L1)
        return QColor(u"#7C3AED"_s);
    if (releaseType == "minor"_L1)
        return QColor(u"#2563EB"_s);
    if (releaseType == "hotfix"_L1)
        return QColor(u"#DC2626"_s);
    return QColor(u"#6B7280"_s);
}

QColor ChangelogPageState::releaseLight(const QString& releaseType)
{
    if (releaseType == "major"_L1)
        return QColor(u"#8B5CF6"_s);
    if (releaseType == "minor"_L1)
        return QColor(u"#3B82F6"_s);
    if (releaseType == "hotfix"_L1)
        return QColor(u"#EF4444"_s);
    return QColor(u"#9CA3AF"_s);
}

QString ChangelogPageState::typeLabel(const QString& type)
{
    // Built on each call, because a static table would keep the texts of whichever language was
    // active at its first use.
    const QHash<QString, QString> labels {
        { u"feature"_s, zvTr(u"Nouveauté"_s) },
        { u"improvement"_s, zvTr(u"Amélioration"_s) },
        { u"fix"_s, zvTr(u"Correction"_s) },
        { u"security"_s, zvTr(u"Sécurité"_s) },
        { u"breaking"_s, zvTr(u"Changement majeur"_s) },
        { u"removed"_s, zvTr(u"Retiré"_s) },
        { u"deprecated"_s, zvTr(u"Obsolète"_s) },
    };
    return labels.value(type, type);
}

QString ChangelogPageState::releaseTypeLabel(const QString& releaseType)
{
    const QHash<QString, QString> labels {
        { u"major"_s, zvTr(u"Majeure"_s) },
        { u"minor"_s, zvTr(u"Mineure"_s) },
        { u"patch"_s, zvTr(u"Correctif"_s) },
        { u"hotfix"_s, zvTr(u"Correctif urgent"_s) },
    };
    return labels.value(releaseType, releaseType);
}

bool ChangelogPageState::isAdmin() const
{
    // Without a session nobody counts as administrator, so admin-only changes stay hidden until
    // the user is known.
    const AppSession* session = this->session();
    if (!session)
        return false;
    const QJsonObject& user = session->user();
    return asBool(user.value("is_admin"_L1)) || asIntOrNull(user.value("role_id"_L1)) == 1;
}

QString ChangelogPageState::dateText(const std::optional<QDateTime>& date) const
{
    if (!date)
        return {};
    const QString code = context() ? context()->i18n().code() : u"fr"_s;
    // The conversion to local time comes before the day is taken: 23:30 UTC on the 4th reads as
    // the 5th at UTC+2.
    return QLocale(ZvI18n::intlLocaleFor(code)).toString(date->toLocalTime().date(), u"d MMMM yyyy"_s);
}

QVariantList ChangelogPageState::versionRows() const
{
    QVariantList out;
    for (const AppVersion& version : m_versions) {
        QVariantList changes;
        for (const AppVersionChange& change : version.changes) {
            const ChangeTypeStyle style = ChangeTypeStyle::of(change.type);
            // A missing description becomes an empty string, and one made of blanks is trimmed to
            // the same, so the page has a single case to test.
            changes.append(QVariantMap {
                { u"type"_s, change.type },
                { u"typeLabel"_s, typeLabel(change.type) },
                { u"title"_s, change.title },
                { u"description"_s, change.description.value_or(QString()).trimmed() },
                { u"adminOnly"_s, change.adminOnly },
                { u"icon"_s, style.icon },
                { u"color"_s, style.color },
                { u"tagColor"_s, style.tagColor },
            });
        }
        out.append(QVariantMap {
            { u"label"_s, version.label() },
            { u"releaseType"_s, version.releaseType },
            { u"releaseTypeLabel"_s, releaseTypeLabel(version.releaseType) },
            { u"date"_s, dateText(version.releasedAt) },
            { u"strong"_s, releaseStrong(version.releaseType) },
            { u"light"_s, releaseLight(version.releaseType) },
            { u"changes"_s, changes },
            { u"stats"_s, stats(version) },
        });
    }
    return out;
}

void ChangelogPageState::load()
{
    doLoad();
}

QCoro::Task<> ChangelogPageState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const QString code = context()->i18n().code();
    auto pending = PageState::load(repositories->changelog.versions(code), zvTr(u"Impossible de charger les mises à jour."_s));
    // Taken once the load has started and before waiting for it. Taken after the wait, the guard
    // would stand for the newest load, and an outdated answer would pass as current.
    const Guard guard = currentGeneration();
    const std::optional<QList<AppVersion>> answer = co_await std::move(pending);
    if (!guard)
        co_return;
    // Without an answer the earlier versions stay on screen; both signals are emitted all the
    // same. The rights are read here, after the wait, so a session restored meanwhile counts.
    if (answer) {
        m_answer = *answer;
        showFor(isAdmin());
    }
    Q_EMIT stateChanged();
    Q_EMIT loaded();
}

#include "moc_changelog_page_state.cpp"
