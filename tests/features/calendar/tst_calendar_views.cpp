// The calendar's month view in QML against the stand-in: an event's context menu (a right click on its line) and
// its "Dupliquer", and an event dragged from its day onto another, which moves it.

#include "app/app_services.h"
#include "await.h"
#include "core/app_session.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calendar_views_cases {

const QByteArray kMonthScene = R"qml(
import QtQuick
import Orvantis.Ui
import Orvantis.Calendar
Item {
    width: 1280; height: 1000
    CalendarPage { id: page; anchors.fill: parent }
    ZvOverlayHost { anchors.fill: parent }
    function tabState(item) {
        if (!item)
            return null;
        if (item.objectName === "calendarTab")
            return item.tabState;
        for (let i = 0; i < item.children.length; ++i) {
            const found = tabState(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }
    function showMonth(anchor) {
        const state = tabState(page);
        if (!state)
            return false;
        state.view = 1;
        state.anchor = new Date(anchor + "T00:00:00");
        return true;
    }
}
)qml";

} // namespace calendar_views_cases

using namespace calendar_views_cases;

class TestCalendarViews : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    [[nodiscard]] QQuickItem* item(const QString& name) const { return findVisibleItem(m_scene->root(), name); }
    /** The month view of December 2026 with its events drawn; false when it did not come. */
    bool openMonth()
    {
        m_scene = std::make_unique<QmlScene>(1280, 1000);
        if (!m_scene->load(kMonthScene))
            return false;
        if (!QTest::qWaitFor(
                [this] {
                    QVariant shown;
                    QMetaObject::invokeMethod(m_scene->root(), "showMonth", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, u"2026-12-17"_s));
                    return shown.toBool();
                },
                20000))
            return false;
        return QTest::qWaitFor([this] { return item(u"agendaMonthView"_s) && item(u"agendaMonthLine"_s); }, 20000);
    }
    /** The first event line drawn in the cell. */
    [[nodiscard]] QQuickItem* lineIn(int cell) const
    {
        QQuickItem* box = findItem(m_scene->root(), u"agendaMonthCell"_s + QString::number(cell));
        return box ? findVisibleItem(box, u"agendaMonthLine"_s) : nullptr;
    }
    [[nodiscard]] qint64 eventIdOf(QQuickItem* line) const { return line->property("item").toMap().value(u"id"_s).toLongLong(); }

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
        m_backend.clearRequests();
    }
    void cleanupTestCase() { m_services.reset(); }

    // A right click opens Modifier, Dupliquer and Supprimer; Dupliquer posts a copy of that event.
    void contextMenuDuplicates()
    {
        QVERIFY(openMonth());
        QQuickItem* line = findVisibleItem(m_scene->root(), u"agendaMonthLine"_s);
        QVERIFY(line);
        // The store may redraw the lines meanwhile: the copy is of one of the month's events, the one under the click.
        QStringList titles;
        for (QQuickItem* shown : findItems(m_scene->root(), u"agendaMonthLine"_s))
            titles.append(shown->property("item").toMap().value(u"title"_s).toString());
        QTest::mouseClick(&m_scene->window(), Qt::RightButton, {}, windowPoint(line));
        QTRY_COMPARE_WITH_TIMEOUT(findItems(m_scene->root(), u"menuRow"_s).size(), 3, 20000);
        QStringList labels;
        QQuickItem* duplicate = nullptr;
        for (QQuickItem* row : findItems(m_scene->root(), u"menuRow"_s)) {
            labels.append(findItem(row, u"menuRowLabel"_s)->property("text").toString());
            if (labels.last() == "Dupliquer"_L1)
                duplicate = row;
        }
        QCOMPARE(labels, (QStringList { u"Modifier"_s, u"Dupliquer"_s, u"Supprimer"_s }));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(duplicate));
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"POST"_s, u"/api/mobile/agenda/events"_s).size(), 1, 20000);
        const QString copied = m_backend.requestsTo(u"POST"_s, u"/api/mobile/agenda/events"_s).first().json().value(u"title"_s).toString();
        QVERIFY2(std::any_of(titles.cbegin(), titles.cend(), [&copied](const QString& t) { return copied == t + u" (copie)"_s; }), qPrintable(copied));
    }

    // A line dragged onto the next week's cell of the same weekday moves its event there.
    void dragToAnotherDay()
    {
        QVERIFY(openMonth());
        int from = -1;
        for (int cell = 0; cell < 35 && from < 0; ++cell) {
            if (lineIn(cell))
                from = cell;
        }
        QVERIFY(from >= 0);
        QQuickItem* line = lineIn(from);
        const qint64 id = eventIdOf(line);
        QQuickItem* target = findItem(m_scene->root(), u"agendaMonthCell"_s + QString::number(from + 7));
        QVERIFY(target);
        const QPoint start = windowPoint(line, 0.2, 0.5);
        const QPoint end = windowPoint(target, 0.5, 0.8);
        QTest::mousePress(&m_scene->window(), Qt::LeftButton, {}, start);
        for (int step = 1; step <= 20; ++step)
            QTest::mouseMove(&m_scene->window(), start + (end - start) * step / 20);
        QTest::mouseRelease(&m_scene->window(), Qt::LeftButton, {}, end);
        const QString path = u"/api/mobile/agenda/events/"_s + QString::number(id);
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"PUT"_s, path).size(), 1, 20000);
    }
};

ORVANTIS_TEST_MAIN(TestCalendarViews)
#include "tst_calendar_views.moc"
