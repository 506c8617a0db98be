// The changelog's state against the stand-in: the admin-only changes for administrators only (either flag), also when
// the rights come after the versions, the current version's statistics, change types compared exactly, an empty answer and a failed load.

#include "await.h"
#include "core/zv_i18n.h"
#include "features/changelog/changelog_page_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonArray>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace changelog_page_cases {

// Used both to set the answers and to look up the recorded requests, so the two cannot drift
// apart.
const QString kVersions = u"/api/app-versions"_s;

// The type is sent exactly as given, unknown or oddly cased ones included, and also forms the
// title: "fix" gives "Change fix". By default a change is public and has an empty description.
QJsonObject changelogChange(const QString& type, bool adminOnly = false, const QString& description = {})
{
    return QJsonObject { { u"type"_s, type }, { u"title"_s, QString(u"Change "_s + type) }, { u"description"_s, description }, { u"admin_only"_s, adminOnly } };
}

// Wraps the versions in a successful answer; an empty array is a valid one, used by
// emptyAndFailure().
Fault changelogAnswer(const QJsonArray& versions)
{
    return Fault::json(200, QJsonObject { { u"success"_s, true }, { u"versions"_s, versions } });
}

// The session's user id is 1 whatever the user record says, so rows that pass their own record
// give it id 1 too.
struct ChangelogFixture : PageFixture<ChangelogPageState> {
    ChangelogFixture(StandInBackend& backend, const QString& prefsPath, QJsonObject user = {})
        : PageFixture(backend, prefsPath, StandInSessionOptions { .userId = 1, .user = std::move(user), .apiBaseUrl = {} })
    {
    }
    // Hides the base method to give all the tests the same five-second limit.
    bool open() { return PageFixture::open(std::chrono::seconds(5)); }
};

} // namespace changelog_page_cases

using namespace changelog_page_cases;

// The backend is shared by the tests, while the tests that load versions build their own fixture.
// They set the answer first, then open the page, then read its state.
class TestChangelogPage : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // A new file name per call (prefs1.ini, prefs2.ini and so on), so a fixture never starts from
    // preferences written by an earlier one, data rows included.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        // Runs before each test and each data row. Without the clearing of requests, first() and
        // the request counts would take in those of earlier tests.
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void adminFilter_data()
    {
        QTest::addColumn<QJsonObject>("user");
        QTest::addColumn<int>("changes");
        QTest::newRow("user") << QJsonObject { { u"id"_s, 1 } } << 1;
        // The flag comes as the string "1" and without a role: it must count as true and be enough
        // by itself.
        QTest::newRow("is_admin") << QJsonObject { { u"id"_s, 1 }, { u"is_admin"_s, u"1"_s } } << 3;
        QTest::newRow("role 1") << QJsonObject { { u"id"_s, 1 }, { u"role_id"_s, 1 } } << 3;
        // Having a role is not enough: role 2 sees the same single change as a user without one.
        QTest::newRow("role 2") << QJsonObject { { u"id"_s, 1 }, { u"role_id"_s, 2 } } << 1;
    }
    void adminFilter()
    {
        QFETCH(QJsonObject, user);
        QFETCH(int, changes);
        // The first version has one public change and two admin-only ones, the second a single
        // admin-only one. An ordinary user must therefore see 1 and 0 changes, an administrator 3
        // and 1. The answer is the same for all rows, so the filtering is the page's own work.
        m_backend.setFault(u"GET"_s, kVersions,
            changelogAnswer(
                { QJsonObject { { u"id"_s, 1 }, { u"version"_s, u"3.2.0"_s }, { u"release_type"_s, u"minor"_s },
                      { u"changes"_s, QJsonArray { changelogChange(u"fix"_s), changelogChange(u"feature"_s, true), changelogChange(u"fix"_s, true) } } },
                    QJsonObject { { u"id"_s, 2 }, { u"version"_s, u"3.1.0"_s }, { u"changes"_s, QJsonArray { changelogChange(u"security"_s, true) } } } }));
        ChangelogFixture f(m_backend, prefsPath(), user);
        QVERIFY(f.open());
        QCOMPARE(f.state->count(), 2);
        QCOMPARE(f.state->versions().first().changes.size(), changes);
        // A version whose changes are all hidden is still listed, empty.
        QCOMPARE(f.state->versions().last().changes.isEmpty(), changes == 1);
        const RecordedRequest request = m_backend.requestsTo(u"GET"_s, kVersions).first();
        QCOMPARE(request.queryValue(u"platform"), u"web"_s);
        QCOMPARE(request.queryValue(u"locale"), u"fr"_s);
        // The versions are asked without credentials, even though the fixture has a session.
        QVERIFY(!request.hasHeader(u"authorization"));
    }

    // The rights known after the versions came (a session still being restored) show the admin-only changes then.
    void adminChangesFollowTheSession()
    {
        m_backend.setFault(u"GET"_s, kVersions,
            changelogAnswer({ QJsonObject { { u"id"_s, 1 }, { u"version"_s, u"3.2.0"_s },
                { u"changes"_s, QJsonArray { changelogChange(u"fix"_s), changelogChange(u"security"_s, true) } } } }));
        // Starts with role 2, so the security change is hidden at first and only the fix counts.
        ChangelogFixture f(m_backend, prefsPath(), QJsonObject { { u"id"_s, 1 }, { u"role_id"_s, 2 } });
        QVERIFY(f.open());
        QCOMPARE(f.state->versions().first().changes.size(), 1);
        // Created after open(), so it records only the signals that follow the restored session.
        QSignalSpy changed(f.state.get(), &ChangelogPageState::stateChanged);
        f.session.restore(); // the stand-in's user 1 has role 1
        QTRY_COMPARE(f.state->versions().first().changes.size(), 2);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kVersions).size(), 1); // shown again, not asked again
    }

    void statistics_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("one fix") << QStringList { u"fix"_s } << QStringList { u"1 correction"_s };
        // The texts follow an order of their own, not that of the changes: the fix comes first in
        // the input, the feature first in the output. The plural appears from the count of 2.
        QTest::newRow("two fixes, a feature") << QStringList { u"fix"_s, u"feature"_s, u"fix"_s } << QStringList { u"1 nouveauté"_s, u"2 corrections"_s };
        // "Feature" with a capital and the empty type are counted nowhere, and a type with no
        // change gets no text, which leaves the improvement alone.
        QTest::newRow("types compared exactly") << QStringList { u"Feature"_s, u"improvement"_s, u""_s } << QStringList { u"1 amélioration"_s };
    }
    void statistics()
    {
        QFETCH(QStringList, types);
        QFETCH(QStringList, texts);
        // stats() is static and works from the version alone, so no fixture, backend or session is
        // needed.
        AppVersion version;
        for (const QString& type : types) {
            AppVersionChange change;
            change.type = type;
            version.changes.append(change);
        }
        QStringList shown;
        for (const QVariant& stat : ChangelogPageState::stats(version))
            shown.append(stat.toMap().value(u"text"_s).toString());
        QCOMPARE(shown, texts);
    }

    void typeStyles()
    {
        QCOMPARE(ChangeTypeStyle::of(u"feature"_s).color, QColor(u"#10B981"_s));
        // The capital makes this an unknown type, which gets the grey fallback instead of the
        // green above.
        QCOMPARE(ChangeTypeStyle::of(u"Feature"_s).color, QColor(u"#9CA3AF"_s));
        QCOMPARE(ChangeTypeStyle::of(u"deprecated"_s).tagColor, QColor(u"#6B7280"_s));
        QCOMPARE(ChangelogPageState::releaseStrong(u"Major"_s), QColor(u"#6B7280"_s));
        QCOMPARE(ChangelogPageState::releaseLight(u"hotfix"_s), QColor(u"#EF4444"_s));
    }

    void rowsTrimDescriptions()
    {
        // Three spaces must come out as an empty description. The version also has no release
        // date, which must give an empty date text and not an invalid one.
        m_backend.setFault(u"GET"_s, kVersions,
            changelogAnswer({ QJsonObject { { u"version"_s, u"1.0"_s }, { u"changes"_s, QJsonArray { changelogChange(u"fix"_s, false, u"   "_s) } } } }));
        ChangelogFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        const QVariantMap row = f.state->versionRows().first().toMap();
        QCOMPARE(row.value(u"label"_s).toString(), u"v1.0"_s);
        QCOMPARE(row.value(u"date"_s).toString(), QString());
        QCOMPARE(row.value(u"changes"_s).toList().first().toMap().value(u"description"_s).toString(), QString());
    }

    /** The release date in full, year included, in the interface's language. */
    void rowsDateTheirRelease()
    {
        // Ten o'clock UTC is the same calendar day in zones from UTC-10 to UTC+13, so the expected
        // day holds there whether or not the time is converted to local time.
        m_backend.setFault(u"GET"_s, kVersions,
            changelogAnswer({ QJsonObject { { u"version"_s, u"2.4.0"_s }, { u"released_at"_s, u"2026-12-01T10:00:00.000000Z"_s },
                { u"changes"_s, QJsonArray { changelogChange(u"fix"_s, false, u"Correctif"_s) } } } }));
        ChangelogFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QCOMPARE(f.state->versionRows().first().toMap().value(u"date"_s).toString(), u"1 décembre 2026"_s);
    }

    /** The tags name the types in the interface language; a type outside the tables is shown as received. */
    void tagsAreTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("releaseType");
        QTest::addColumn<QString>("typeLabel");
        QTest::addColumn<QString>("releaseLabel");
        QTest::newRow("fr") << u"fr"_s << u"feature"_s << u"minor"_s << u"Nouveauté"_s << u"Mineure"_s;
        QTest::newRow("en") << u"en"_s << u"improvement"_s << u"patch"_s << u"Improvement"_s << u"Patch"_s;
        QTest::newRow("de") << u"de"_s << u"fix"_s << u"major"_s << u"Korrektur"_s << u"Hauptversion"_s;
        // Neither "tweak" nor "beta" has a translation, so both labels must equal the raw values.
        QTest::newRow("unknown kept") << u"en"_s << u"tweak"_s << u"beta"_s << u"tweak"_s << u"beta"_s;
    }
    void tagsAreTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, type);
        QFETCH(QString, releaseType);
        // The language belongs to the one ZvI18n instance, and other tests expect French texts.
        // The guard is set before the change because a failed check returns early, and French must
        // come back then too.
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        await(ZvI18n::instance()->setLanguage(language));
        // QTEST compares with the named column of the current row, which is why the two label
        // columns are not fetched above.
        QTEST(ChangelogPageState::typeLabel(type), "typeLabel");
        QTEST(ChangelogPageState::releaseTypeLabel(releaseType), "releaseLabel");
    }

    /** A language change writes the statistics, the tags and the dates again, and asks the versions in that language. */
    void rowsFollowTheLanguage()
    {
        m_backend.setFault(u"GET"_s, kVersions,
            changelogAnswer(
                { QJsonObject { { u"version"_s, u"2.4.0"_s }, { u"release_type"_s, u"minor"_s }, { u"released_at"_s, u"2026-12-13T10:00:00.000000Z"_s },
                    { u"changes"_s, QJsonArray { changelogChange(u"fix"_s), changelogChange(u"feature"_s) } } } }));
        ChangelogFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // Declared after the fixture, so it runs before the fixture is destroyed: the page still
        // exists when French is set again.
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        // Starts after open(), so the load it catches is the one caused by the language change,
        // not the first one.
        QSignalSpy loaded(f.state.get(), &ChangelogPageState::loaded);
        await(ZvI18n::instance()->setLanguage(u"nl"_s));
        QVERIFY(loaded.wait(5000));
        const QVariantMap row = f.state->versionRows().first().toMap();
        QCOMPARE(row.value(u"date"_s).toString(), u"13 december 2026"_s);
        QCOMPARE(row.value(u"releaseTypeLabel"_s).toString(), u"Kleine versie"_s);
        // The rows keep the changes in the order received, so the fix is first here, while the
        // statistics below put the feature first.
        QCOMPARE(row.value(u"changes"_s).toList().first().toMap().value(u"typeLabel"_s).toString(), u"Correctie"_s);
        QStringList stats;
        for (const QVariant& stat : row.value(u"stats"_s).toList())
            stats.append(stat.toMap().value(u"text"_s).toString());
        // The extra parentheses keep the commas between the braces from being read as separate
        // macro arguments.
        QCOMPARE(stats, (QStringList { u"1 nieuwigheid"_s, u"1 correctie"_s }));
        // The last request is the one sent after the change; the first was sent while the
        // interface was still in French.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kVersions).last().queryValue(u"locale"), u"nl"_s);
    }

    void emptyAndFailure()
    {
        // A successful answer without versions is not an error: the count is 0 and hasError()
        // stays false.
        m_backend.setFault(u"GET"_s, kVersions, changelogAnswer({}));
        ChangelogFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QCOMPARE(f.state->count(), 0);
        QVERIFY(!f.state->hasError());
        // Takes the place of the empty answer for the same method and path, so the next load of
        // the same state fails.
        m_backend.setFault(u"GET"_s, kVersions, Fault::json(500, QJsonObject { { u"message"_s, u"Service indisponible."_s } }));
        QSignalSpy loaded(f.state.get(), &ChangelogPageState::loaded);
        f.state->load();
        // Checked before the event loop runs again: load() must raise the flag itself, not wait
        // for the answer.
        QVERIFY(f.state->loading());
        // loaded is emitted for a failed load as well, so waiting on it serves both outcomes.
        QVERIFY(loaded.wait(5000));
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->error(), u"Service indisponible."_s);
    }
};

ORVANTIS_TEST_MAIN(TestChangelogPage)
#include "tst_changelog_page.moc"
