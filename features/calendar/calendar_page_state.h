#pragma once

#include "agenda_event_actions.h"
#include "app/demo/page_demo_handle.h"
#include "app/pages/page_state.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include "agenda_store.h"

/**
 * The calendar page: its store, loaded when the page starts, the tab shown (calendar, list, settings) and the event
 * operations its views ask for by event id. A 401 of a load ends the session.
 */
class CalendarPageState : public AgendaEventWrites {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int initialTab READ initialTab WRITE setInitialTab NOTIFY tabChanged)
    /** The page's address asks for the new-event form ("?create=1"): it opens once, after the page's first frame. */
    Q_PROPERTY(bool openCreate READ openCreate WRITE setOpenCreate NOTIFY openCreateChanged)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(AgendaStore* store READ store NOTIFY storeChanged)
    Q_PROPERTY(bool demoFormOpen READ demoFormOpen NOTIFY demoFormOpenChanged)

public:
    explicit CalendarPageState(QObject* parent = nullptr);

    [[nodiscard]] int initialTab() const { return m_initialTab; }
    void setInitialTab(int tab);
    [[nodiscard]] bool openCreate() const { return m_openCreate; }
    void setOpenCreate(bool open);
    [[nodiscard]] int tab() const { return m_tab; }
    void setTab(int tab);
    [[nodiscard]] AgendaStore* store() const { return m_store; }
    [[nodiscard]] bool demoFormOpen() const { return m_demoFormOpen; }

    /** "tab" of the address: 1 for "list", 2 for "settings", else 0. */
    [[nodiscard]] static int tabOf(const QString& text);

    Q_INVOKABLE void createAt(const QVariant& start = QVariant());
    /** Opens the web version's calendar settings in the browser. */
    Q_INVOKABLE void openWebSettings() const;
    Q_INVOKABLE void edit(qint64 id);
    Q_INVOKABLE void duplicate(qint64 id);
    Q_INVOKABLE void remove(qint64 id);
    /** The month view's drop of an event on a day. */
    Q_INVOKABLE void dropOnDay(qint64 id, const QDate& day);
    /** The end of a time-grid drag: mode 0 move, 1 top edge, 2 bottom edge. */
    Q_INVOKABLE void endDrag(qint64 id, int mode, double dx, double dy, double dayWidth, int dayCount);
    /** The new-event form opened for the tour; closed again by closeDemoForm. */
    void openDemoForm();
    void closeDemoForm();

Q_SIGNALS:
    void tabChanged();
    void openCreateChanged();
    void storeChanged();
    void storeUpdated();
    void demoFormOpenChanged();
    /** The tour asks the form it opened to close. */
    void demoFormCloseRequested();

protected:
    void contextReady() override;

private:
    void onStore();
    /** A load's failure as the tabs show it: the backend's message, else "Une erreur est survenue. Veuillez réessayer.". */
    [[nodiscard]] static QString failureText(const std::exception_ptr& failure);
    QCoro::Task<> demoFormTask();

    int m_initialTab = 0;
    int m_tab = 0;
    bool m_tabChosen = false;
    bool m_openCreate = false;
    bool m_createAsked = false;
    bool m_demoFormOpen = false;
    AgendaStore* m_store = nullptr;
    std::exception_ptr m_reportedError;
};

/** What the calendar tour drives on the page, registered under "calendar.page" while the page is shown. */
class CalendarDemoHandle : public PageDemoHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CalendarPageState* pageState READ pageState WRITE setPageState NOTIFY inputsChanged)

public:
    static constexpr QLatin1StringView handleId { "calendar.page" };

    explicit CalendarDemoHandle(QObject* parent = nullptr)
        : PageDemoHandle(handleId, parent)
    {
    }

    [[nodiscard]] CalendarPageState* pageState() const { return m_pageState; }
    void setPageState(CalendarPageState* state) { setInput(m_pageState, state); }

    Q_INVOKABLE void setTab(int tab);
    Q_INVOKABLE int currentTab() const;
    Q_INVOKABLE void openCreateModal();
    Q_INVOKABLE void closeCreateModal();
    Q_INVOKABLE bool isCreateModalOpen() const;

protected:
    [[nodiscard]] bool ready() const override { return m_pageState != nullptr; }

private:
    QPointer<CalendarPageState> m_pageState;
};
