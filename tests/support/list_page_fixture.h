#pragma once

#include "answered_dialogs.h"
#include "core/files/save_file.h"
#include "page_fixture.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <algorithm>

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>

/**
 * A list page's state (State: a PagedListState kind; `filteredIds` for one with `filtered()` rows, as a ListPageState)
 * on the page context of a signed-in stand-in session (`context`, with its recorded `locations`), made as QML makes it:
 * `start` completes it, which starts the first load. `dialog` is the context's save dialog. `settle` runs an action and
 * waits for the load it starts.
 */
template <class State> struct ListPageFixture : PageFixture<State> {
    AnsweredSaveDialog& dialog = this->saveDialog;

    ListPageFixture(StandInBackend& backend, const QString& prefsPath, std::chrono::milliseconds timeLimit = TestLimits::generous)
        : PageFixture<State>(backend, prefsPath, timeLimit)
    {
        // Made as QML makes it: the context is heard, and the first load starts, once the state is complete.
        this->state->classBegin();
        this->state->setContext(&this->context);
    }
    bool settle(const std::function<void()>& action) { return PageFixture<State>::settle(&State::loaded, action); }
    bool start()
    {
        return settle([this] { this->state->componentComplete(); });
    }
    [[nodiscard]] QList<qint64> filteredIds() const
    {
        QList<qint64> ids;
        for (const auto& row : this->state->filtered())
            ids.append(row.id);
        return ids;
    }
};

/**
 * The toasts shown while it lives, oldest first, kept even when they expire meanwhile (a toast lasts three seconds,
 * which a slow machine may spend between an action and its check).
 */
struct ShownToasts {
    QList<ZvToastModel::Entry> entries;

    ShownToasts()
    {
        for (const ZvToastModel::Entry& entry : ZvToasts::instance()->toasts()->entries())
            m_lastId = std::max(m_lastId, entry.id);
        m_connection = QObject::connect(ZvToasts::instance()->toasts(), &ZvToastModel::countChanged, [this] {
            for (const ZvToastModel::Entry& entry : ZvToasts::instance()->toasts()->entries()) {
                if (entry.id > m_lastId) {
                    entries.append(entry);
                    m_lastId = entry.id;
                }
            }
        });
    }
    ~ShownToasts() { QObject::disconnect(m_connection); }
    ShownToasts(const ShownToasts&) = delete;
    ShownToasts& operator=(const ShownToasts&) = delete;
    [[nodiscard]] int count() const { return int(entries.size()); }

private:
    int m_lastId = 0;
    QMetaObject::Connection m_connection;
};

/**
 * What a list page's test object has: the stand-in, a folder for the preferences files, the dialogs and a look at the
 * toasts. Its initTestCase calls startStandIn (after adding data), cleanupTestCase m_dialogs.detach(), init resetStandIn.
 */
class ListPageTestBase : public QObject {
protected:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;

    /** A new preferences file for each fixture. */
    QString prefsPath() { return m_dir.filePath(QStringLiteral("prefs%1.ini").arg(++m_prefs)); }
    bool startStandIn() { return m_backend.start() > 0 && m_dialogs.attach(); }
    /**
     * Before each test: no faults, no recorded requests, dialogs dismissed, no toast left (an earlier test's toast would
     * expire during this one and change its counts).
     */
    void resetStandIn()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
        for (const ZvToastModel::Entry& entry : toasts())
            ZvToasts::instance()->dismiss(entry.id);
    }
    [[nodiscard]] static QList<ZvToastModel::Entry> toasts() { return ZvToasts::instance()->toasts()->entries(); }
    [[nodiscard]] static ZvToastModel::Entry lastToast() { return toasts().last(); }
    [[nodiscard]] static int toastCount() { return ZvToasts::instance()->toasts()->count(); }

private:
    int m_prefs = 0;
};

/**
 * The load failures of a list fixture's state on `listPath`: a 500 shows the server's message (the load ended), the
 * next load clears it, a 401 signs the session out without an error. QVERIFY-style: the caller returns when it failed.
 */
template <class Fixture> void checkListLoadFailures(Fixture& f, StandInBackend& backend, const QString& listPath)
{
    backend.setFault(
        QStringLiteral("GET"), listPath, Fault::json(500, QJsonObject { { QStringLiteral("message"), QStringLiteral("Service en maintenance.") } }));
    QVERIFY(f.start());
    QVERIFY(!f.state->loading());
    QCOMPARE(f.state->error(), QStringLiteral("Service en maintenance."));
    backend.clearFaults();
    QVERIFY(f.settle([&] { f.state->reload(); }));
    QVERIFY(!f.state->hasError());
    backend.setFault(QStringLiteral("GET"), listPath, Fault::unauthorized());
    f.state->reload();
    QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    QVERIFY(!f.state->hasError());
}
