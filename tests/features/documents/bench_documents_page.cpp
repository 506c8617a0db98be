// The documents list page with many rows on one page: its peak memory, and the frame intervals while its page scrolls from
// the top to the bottom at a steady speed. The row count comes from ORVANTIS_BENCH_ROWS (500 by default); peak memory is the process's, so
// run one count per process (scripts/bench-documents-page.sh runs 25, 136 and 500 and prints one line each).

#include "app/app_services.h"
#include "core/app_session.h"
#include "features/documents/list/documents_list_state.h"
#include "process_memory.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace BenchDocumentsPageData {

/** A list answer of n invoices of every status, with parties, due dates and amounts. */
QJsonObject manyInvoices(int n)
{
    static const QStringList statuses { u"paid"_s, u"sent"_s, u"overdue"_s, u"partial_paid"_s, u"created"_s };
    static const QStringList names { u"Boulangerie Lemaire"_s, u"Garage Delvaux"_s, u"Atelier Moreau"_s, u"Fleurs Dubois"_s };
    QJsonArray rows;
    for (int i = 1; i <= n; ++i) {
        const QString status = statuses.at(i % statuses.size());
        rows.append(QJsonObject {
            { u"id"_s, 5000 + i },
            { u"document_number"_s, u"F-2026-%1"_s.arg(i, 4, 10, QChar(u'0')) },
            { u"document_type_id"_s, 2 },
            { u"date"_s, QDate(2026, 1, 1).addDays(i % 300).toString(Qt::ISODate) },
            { u"due_date"_s, QDate(2026, 2, 1).addDays(i % 300).toString(Qt::ISODate) },
            { u"status"_s, status },
            { u"total"_s, 100.0 + i * 3.7 },
            { u"remaining"_s, status == u"paid"_s ? 0.0 : 100.0 + i * 3.7 },
            { u"company"_s, QString(names.at(i % names.size()) + u" %1"_s.arg(i)) },
            { u"customer_id"_s, i },
        });
    }
    return QJsonObject { { u"data"_s, rows },
        { u"pagination"_s, QJsonObject { { u"total"_s, n }, { u"limit"_s, 1000 }, { u"offset"_s, 0 }, { u"has_more"_s, false } } } };
}

/** A line of /proc/self/status in MB ("VmHWM:", "VmRSS:"), or -1. */
double statusMb(const char* key)
{
    const qint64 kb = processStatusKb(key);
    return kb < 0 ? -1 : double(kb) / 1024.0;
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = qsizetype(std::min<double>(double(values.size() - 1), p * double(values.size() - 1) + 0.5));
    return values.at(index);
}

} // namespace BenchDocumentsPageData

using namespace BenchDocumentsPageData;

class BenchDocumentsPage : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
    }
    void cleanupTestCase() { m_services.reset(); }

    void memoryAndScrolling()
    {
        const int rows = qEnvironmentVariableIsSet("ORVANTIS_BENCH_ROWS") ? qEnvironmentVariableIntValue("ORVANTIS_BENCH_ROWS") : 500;
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents"_s, Fault::json(200, manyInvoices(rows)));
        const double before = statusMb("VmHWM:");

        QmlScene scene(1280, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Documents\nItem {\n    DocumentsListPage {\n        objectName: \"page\"\n"
                            "        anchors.fill: parent\n        typeSlug: \"invoices\"\n    }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        auto* state = qobject_cast<DocumentsListPageState*>(scene.find(u"documentsListPageState"_s));
        QVERIFY(state);
        QTRY_VERIFY_WITH_TIMEOUT(state->ready() && !state->loading(), 20000);
        state->setPerPage(500);
        QTRY_COMPARE_WITH_TIMEOUT(state->rows()->count(), std::min(rows, 500), 20000);
        (void)scene.grab();

        QObject* scroller = scene.find(u"documentsListScroll"_s);
        QVERIFY(scroller);
        auto* flickable = qobject_cast<QQuickItem*>(scroller);
        const qreal end = flickable->property("contentHeight").toReal() - flickable->height();
        QVERIFY(end > 0);

        // Scroll top to bottom at 1,500 px a second (a brisk wheel, 25 px a frame at 60 frames a second), recording the time
        // between frames.
        QList<double> intervals;
        QElapsedTimer clock;
        clock.start();
        qint64 last = -1;
        connect(&scene.window(), &QQuickWindow::frameSwapped, this, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0)
                intervals.append(double(now - last) / 1e6);
            last = now;
        });
        QPropertyAnimation animation(scroller, "contentY");
        animation.setStartValue(0.0);
        animation.setEndValue(end);
        animation.setDuration(int(end / 1.5));
        animation.start();
        QTRY_COMPARE_WITH_TIMEOUT(animation.state(), QAbstractAnimation::Stopped, 120000);

        const double median = percentile(intervals, 0.5);
        const double p95 = percentile(intervals, 0.95);
        const double worst = percentile(intervals, 1.0);
        qInfo().noquote() << u"rows %1: peak RSS %2 MB (before the page %3 MB), RSS now %4 MB; %5 frames, interval median %6 ms, p95 %7 ms, worst %8 ms"_s
                                 .arg(rows)
                                 .arg(statusMb("VmHWM:"), 0, 'f', 0)
                                 .arg(before, 0, 'f', 0)
                                 .arg(statusMb("VmRSS:"), 0, 'f', 0)
                                 .arg(intervals.size())
                                 .arg(median, 0, 'f', 1)
                                 .arg(p95, 0, 'f', 1)
                                 .arg(worst, 0, 'f', 1);
        QVERIFY(!intervals.isEmpty());
    }
};

ORVANTIS_TEST_MAIN(BenchDocumentsPage)
#include "bench_documents_page.moc"
