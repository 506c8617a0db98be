#pragma once

#include "app/pages/page_state.h"
#include "dashboard_layout_store.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <optional>

/**
 * The dashboard's current arrangement while the page is open: every move, resize, hide and show,
 * the display modes, edit mode and the short highlight of a tile go through it. It notifies at
 * once and saves 600 ms after the last change (at once when edit mode ends, and on release).
 *
 * QML gives it the page context, whose preferences hold the layouts, and the signed-in user and shop
 * (`DashboardLayoutController { context: AppServices.pageContext; userId: …; shopId: … }`); its context loads the
 * arrangement. C++ may hand it a store directly and call load() (the context's preferences then leave it as it is). The page installs the availability and
 * emptiness tests (functions of a tile id) and calls refresh() when what they read changes.
 */
class DashboardLayoutController : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant userId READ userIdValue WRITE setUserIdValue NOTIFY storeChanged)
    Q_PROPERTY(QVariant shopId READ shopIdValue WRITE setShopIdValue NOTIFY storeChanged)
    Q_PROPERTY(QJSValue availabilityTest READ availabilityTest WRITE setAvailabilityTest NOTIFY testsChanged)
    Q_PROPERTY(QJSValue emptinessTest READ emptinessTest WRITE setEmptinessTest NOTIFY testsChanged)

    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    Q_PROPERTY(bool editing READ isEditing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(QString focusedId READ focusedId NOTIFY focusedIdChanged)
    Q_PROPERTY(int savedTick READ savedTick NOTIFY savedTickChanged)
    Q_PROPERTY(bool dirty READ isDirty NOTIFY dirtyChanged)

    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QVariantList entries READ entriesValue NOTIFY changed)
    Q_PROPERTY(QVariantList visible READ visibleValue NOTIFY changed)
    Q_PROPERTY(QStringList visibleIds READ visibleIds NOTIFY changed)
    /** The grid's rows, {entries, fillHeight} (see visibleRows()), by position. */
    Q_PROPERTY(ZvRowsModel* visibleRows READ visibleRowsModel CONSTANT)
    /** The drawer's and the list editor's rows, DashboardLayoutEntry by id (see hidden(), unavailable(), editable()). */
    Q_PROPERTY(ZvRowsModel* hidden READ hiddenModel CONSTANT)
    Q_PROPERTY(ZvRowsModel* unavailable READ unavailableModel CONSTANT)
    Q_PROPERTY(ZvRowsModel* editable READ editableModel CONSTANT)
    Q_PROPERTY(QString statsMode READ statsModeName WRITE setStatsMode NOTIFY changed)
    Q_PROPERTY(QString bankMode READ bankModeName WRITE setBankMode NOTIFY changed)

public:
    using Test = std::function<bool(const QString&)>;

    explicit DashboardLayoutController(QObject* parent = nullptr);
    DashboardLayoutController(DashboardLayoutStore store, QObject* parent = nullptr);
    ~DashboardLayoutController() override;

    // Inputs.
    [[nodiscard]] QVariant userIdValue() const;
    void setUserIdValue(const QVariant& value);
    [[nodiscard]] QVariant shopIdValue() const;
    void setShopIdValue(const QVariant& value);
    /** Takes another store; after the first load a pending change goes to the old store first and the new one is read. */
    void setStore(std::optional<DashboardLayoutStore> store);
    [[nodiscard]] const std::optional<DashboardLayoutStore>& store() const { return m_store; }

    [[nodiscard]] QJSValue availabilityTest() const { return m_availabilityJs; }
    void setAvailabilityTest(const QJSValue& test);
    [[nodiscard]] QJSValue emptinessTest() const { return m_emptinessJs; }
    void setEmptinessTest(const QJSValue& test);
    /** C++ forms of the two tests (an empty function: every tile available, none empty). */
    void setAvailability(Test test);
    void setEmptiness(Test test);
    Q_INVOKABLE bool isTileAvailable(const QString& id) const;
    Q_INVOKABLE bool isTileEmpty(const QString& id) const;

    // State.
    [[nodiscard]] const DashboardLayout& layout() const { return m_layout; }
    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    [[nodiscard]] bool isEditing() const { return m_editing; }
    [[nodiscard]] QString focusedId() const { return m_focusedId; }
    [[nodiscard]] int savedTick() const { return m_savedTick; }
    [[nodiscard]] bool isDirty() const { return m_dirty; }
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] bool isDisposed() const { return m_disposed; }

    /** Not hidden, of the current stats mode, available and (outside edit mode) not empty; in layout order. */
    [[nodiscard]] QList<DashboardLayoutEntry> visible() const;
    /** Hidden, of the current stats mode and available: the drawer's list of hidden tiles. */
    [[nodiscard]] QList<DashboardLayoutEntry> hidden() const;
    /** Of the current stats mode and not available, hidden or not. */
    [[nodiscard]] QList<DashboardLayoutEntry> unavailable() const;
    /** Of the current stats mode and available, hidden or not: the rows of the list editor. */
    [[nodiscard]] QList<DashboardLayoutEntry> editable() const;
    [[nodiscard]] QStringList visibleIds() const;
    [[nodiscard]] bool inStatsMode(const QString& id) const;

    [[nodiscard]] QVariantList entriesValue() const;
    [[nodiscard]] QVariantList visibleValue() const;
    /** The visible entries in grid rows: [{ entries, fillHeight }], fillHeight for a row of two or more stat cards. */
    [[nodiscard]] QVariantList visibleRows() const;
    [[nodiscard]] QVariantList hiddenValue() const;
    [[nodiscard]] QVariantList unavailableValue() const;
    [[nodiscard]] QVariantList editableValue() const;
    [[nodiscard]] ZvRowsModel* visibleRowsModel() const { return m_visibleRows; }
    [[nodiscard]] ZvRowsModel* hiddenModel() const { return m_hidden; }
    [[nodiscard]] ZvRowsModel* unavailableModel() const { return m_unavailable; }
    [[nodiscard]] ZvRowsModel* editableModel() const { return m_editable; }
    [[nodiscard]] QString statsModeName() const;
    [[nodiscard]] QString bankModeName() const;

    /** The layout entry of the id, or null. */
    Q_INVOKABLE QVariant entry(const QString& id) const;
    /** The tile's index among the visible tiles, −1 when it is not visible. */
    Q_INVOKABLE int visibleIndex(const QString& id) const;
    /** The tile's stable key, "dash-" followed by the id, the same for the life of the controller. */
    Q_INVOKABLE QString keyOf(const QString& id);
    /** The grid's tile of the id registers itself here so that the page can scroll to it. */
    Q_INVOKABLE void attachTile(const QString& id, QQuickItem* item);
    Q_INVOKABLE void detachTile(const QString& id, QQuickItem* item);
    /** Asks the grid to bring the tile into view (it does nothing when the tile is not mounted). */
    Q_INVOKABLE void scrollTo(const QString& id) { Q_EMIT scrollRequested(id); }
    /** The mounted tile of the id, or null. */
    Q_INVOKABLE QQuickItem* tileItem(const QString& id) const;

    // Operations.
    Q_INVOKABLE void load();
    Q_INVOKABLE void dispose();
    /** Re-reads the two tests: the visible lists follow what they answer now (nothing is notified when no answer changed). */
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void place(const QString& draggedId, const QString& targetId, bool after, bool reveal);
    Q_INVOKABLE void setSpan(const QString& id, int span, bool save = true);
    Q_INVOKABLE void stepSpan(const QString& id, int delta);
    Q_INVOKABLE void hide(const QString& id);
    Q_INVOKABLE void show(const QString& id);
    /** Hides the tile and shows the toast whose tap shows it again. */
    Q_INVOKABLE void hideWithUndo(const QString& id);
    Q_INVOKABLE void setStatsMode(const QString& mode);
    void setStatsMode(DashboardStatsMode mode);
    Q_INVOKABLE void setBankMode(const QString& mode);
    void setBankMode(DashboardBankMode mode);
    Q_INVOKABLE void setEditing(bool on);
    Q_INVOKABLE void focus(const QString& id);
    /** Moves the tile just before another one (an empty id or one not in the layout: to the end). */
    Q_INVOKABLE void move(const QString& id, const QString& beforeId);
    Q_INVOKABLE void reorderVisible(const QStringList& ids);
    /** Moves the list editor's row at `from` to the drop position `drop` (0 before the first row, the count after the last). */
    Q_INVOKABLE void moveEditable(int from, int drop);
    /** Back to the built-in layout: no pending save, the stored keys removed; nothing saved until the next change. */
    Q_INVOKABLE void reset();
    /** Asks whether to reset, and resets with a toast when confirmed. */
    Q_INVOKABLE void confirmReset();
    QCoro::Task<bool> doConfirmReset();
    /** Marks the layout unsaved and (re)starts the 600 ms save delay. */
    Q_INVOKABLE void scheduleSave();
    /** Writes the layout now (the pending delay is cancelled). */
    void flush();

    /** The save delay and the highlight's length, shortened by tests. */
    void setDelays(int saveMs, int focusMs);

Q_SIGNALS:
    void storeChanged();
    void testsChanged();
    void loadedChanged();
    void editingChanged();
    void focusedIdChanged();
    void savedTickChanged();
    void dirtyChanged();
    void changed();
    void scrollRequested(const QString& id);
    /** A write reached the store (whatever its answer), for tests. */
    void saveAttempted(bool ok);

protected:
    void contextReady() override;

private:
    void rebuildStore();
    void apply(DashboardLayout layout, bool save = true);
    void notify();
    void refill();
    /** Availability and emptiness of every tile, in layout order. */
    [[nodiscard]] QList<bool> testAnswers() const;
    void setDirty(bool dirty);
    [[nodiscard]] static QVariantList toValues(const QList<DashboardLayoutEntry>& entries);
    [[nodiscard]] bool callTest(const QJSValue& js, const Test& cpp, const QString& id, bool fallback) const;

    std::optional<DashboardLayoutStore> m_store;
    bool m_storeGiven = false; // handed in C++: not rebuilt from the context's preferences
    std::optional<qint64> m_userId;
    std::optional<qint64> m_shopId;
    DashboardLayout m_layout = DashboardLayout::builtin();
    bool m_loaded = false;
    bool m_editing = false;
    QString m_focusedId;
    int m_savedTick = 0;
    bool m_dirty = false;
    bool m_disposed = false;
    int m_revision = 0;
    QList<bool> m_answers; // what the tests answered at the last notification
    bool m_notified = false;
    // The visible entries and their ids as of the last notification: every change of the layout, the editing or the
    // tests' answers notifies, and the grid's tiles read them many times per change.
    QList<DashboardLayoutEntry> m_visible;
    QStringList m_visibleIds;
    [[nodiscard]] QList<DashboardLayoutEntry> computeVisible() const;
    QJSValue m_availabilityJs;
    QJSValue m_emptinessJs;
    Test m_availability;
    Test m_emptiness;
    QHash<QString, QString> m_keys;
    QHash<QString, QPointer<QQuickItem>> m_tiles;
    QTimer m_saveTimer;
    QTimer m_focusTimer;
    ZvRowsModel* m_visibleRows;
    ZvRowsModel* m_hidden;
    ZvRowsModel* m_unavailable;
    ZvRowsModel* m_editable;
};
