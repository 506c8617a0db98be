// The changelog page in QML against the stand-in: the current version's figures read features, improvements, fixes
// from left to right, both beside the version on a wide card and under it on a narrow one; only the latest pill has the dot.

#include "app/app_services.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace changelog_views_cases {

QByteArray changelogViewsScene(int width)
{
    return "import QtQuick\nimport Orvantis.Changelog\nItem {\n    width: " + QByteArray::number(width)
        + "; height: 1000\n    ChangelogPage { anchors.fill: parent }\n}\n";
}

QJsonObject changelogViewsChange(const QString& type)
{
    return QJsonObject { { u"type"_s, type }, { u"title"_s, QString(u"Change "_s + type) }, { u"admin_only"_s, false } };
}

} // namespace changelog_views_cases

using namespace changelog_views_cases;

class TestChangelogViews : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanup()
    {
        m_scene.reset();
        m_backend.clearFaults();
    }
    void cleanupTestCase() { m_services.reset(); }

    void statisticsReadInOrder_data()
    {
        QTest::addColumn<int>("width");
        QTest::addRow("wide card, figures beside the version") << 1280;
        QTest::addRow("narrow card, figures under it") << 390;
    }
    void statisticsReadInOrder()
    {
        QFETCH(int, width);
        // The changes come in another order than the figures: the figures keep their own.
        const QJsonArray changes { changelogViewsChange(u"fix"_s), changelogViewsChange(u"improvement"_s), changelogViewsChange(u"feature"_s) };
        const QJsonArray versions { QJsonObject { { u"version"_s, u"3.0.0"_s }, { u"release_type"_s, u"major"_s }, { u"changes"_s, changes } },
            QJsonObject { { u"version"_s, u"2.9.0"_s }, { u"release_type"_s, u"minor"_s }, { u"changes"_s, QJsonArray {} } } };
        m_backend.setFault(u"GET"_s, u"/api/app-versions"_s, Fault::json(200, QJsonObject { { u"success"_s, true }, { u"versions"_s, versions } }));

        m_scene = std::make_unique<QmlScene>(width, 1000);
        QVERIFY2(m_scene->load(changelogViewsScene(width)), qPrintable(m_scene->errors().join(u'\n')));
        QTRY_COMPARE_WITH_TIMEOUT(findVisibleItems(m_scene->root(), u"changelogStat"_s).size(), 3, 10000);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"changelogCurrent"_s));

        // Reading order: line by line, then left to right; the flows place their items once laid out.
        const auto readingOrder = [this] {
            QList<QQuickItem*> stats = findVisibleItems(m_scene->root(), u"changelogStat"_s);
            std::sort(stats.begin(), stats.end(), [](QQuickItem* a, QQuickItem* b) {
                const QPointF pa = a->mapToScene(QPointF());
                const QPointF pb = b->mapToScene(QPointF());
                return qRound(pa.y()) != qRound(pb.y()) ? pa.y() < pb.y() : pa.x() < pb.x();
            });
            QStringList kinds;
            for (QQuickItem* stat : stats)
                kinds.append(stat->property("kind").toString());
            return kinds;
        };
        QTRY_COMPARE(readingOrder(), (QStringList { u"feature"_s, u"improvement"_s, u"fix"_s }));
        // Only the latest version's pill carries the pulsing dot.
        QCOMPARE(findVisibleItems(m_scene->root(), u"changelogLatestPillDot"_s).size(), 1);
        QVERIFY2(m_scene->errors().isEmpty(), qPrintable(m_scene->errors().join(u'\n')));
    }

    void latestDotsBreatheOnlyWhileShown()
    {
        m_scene = std::make_unique<QmlScene>(1280, 1000);
        QVERIFY2(m_scene->load(changelogViewsScene(1280)), qPrintable(m_scene->errors().join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"changelogLatestDot"_s), 10000);
        QQuickItem* dot = findVisibleItem(m_scene->root(), u"changelogLatestDot"_s);
        QQuickItem* pulse = findItem(m_scene->root(), u"changelogLatestPulse"_s);
        QVERIFY(pulse);
        // The latest version's dots alone breathe.
        int active = 0;
        for (QList<QQuickItem*> queue { m_scene->root() }; !queue.isEmpty();) {
            QQuickItem* item = queue.takeFirst();
            active += item->inherits("ZvPulse") && item->property("active").toBool() ? 1 : 0;
            queue.append(item->childItems());
        }
        QCOMPARE(active, 1);
        QTRY_VERIFY(dot->opacity() < 1);
        // The page hidden, the pulse stops and the dot rests at full opacity.
        m_scene->root()->setVisible(false);
        QVERIFY(!pulse->property("active").toBool());
        QCOMPARE(dot->opacity(), 1.0);
        m_scene->root()->setVisible(true);
        QVERIFY(pulse->property("active").toBool());
        QVERIFY2(m_scene->errors().isEmpty(), qPrintable(m_scene->errors().join(u'\n')));
    }
};

ORVANTIS_TEST_MAIN(TestChangelogViews)
#include "tst_changelog_views.moc"
