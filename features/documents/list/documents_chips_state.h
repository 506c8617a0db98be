#pragma once

#include "app/pages/page_state.h"

#include "document_list_filters.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include "documents_list_state.h"

/**
 * The controls of the documents list between the key figures and the table: the search row, the chips of the active
 * filters with their reset, the source tabs, the toggle of documents not sent to the accountant, the trash link and
 * the filter modal's opening. It reads and replaces the list page state's filters, search, tags and trash flag; each
 * change either reloads the list or filters the loaded rows again, and goes back to the first page.
 */
class DocumentsChipsState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DocumentsListPageState* pageState READ pageState WRITE setPageState NOTIFY pageStateChanged)

    /** The chips in order: maps of "kind" (status, party, dates, amounts, period, validated), "key", "label",
     *  "background" and "foreground". */
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    /** The quick search between double quotes, or the empty text. */
    Q_PROPERTY(QString searchPill READ searchPill NOTIFY changed)
    /** The chips box shows (and with it the reset control). */
    Q_PROPERTY(bool hasChips READ hasChips NOTIFY changed)
    /** The badge of the filter button. */
    Q_PROPERTY(int activeCount READ activeCount NOTIFY changed)
    Q_PROPERTY(bool showSourceTabs READ showSourceTabs NOTIFY changed)
    /** The source tabs: maps of "key", "label", "icon", "count" and "active". */
    Q_PROPERTY(QVariantList sourceTabs READ sourceTabs NOTIFY changed)
    /** The documents not sent to the accountant; null beside a failed load (an earlier answer's count, drawn "—"). */
    Q_PROPERTY(QVariant unsubmittedCount READ unsubmittedCountValue NOTIFY changed)
    Q_PROPERTY(bool unsubmitted READ unsubmitted NOTIFY changed)
    Q_PROPERTY(bool showUnsubmitted READ showUnsubmitted NOTIFY changed)
    Q_PROPERTY(bool showTrashLink READ showTrashLink NOTIFY changed)
    Q_PROPERTY(bool trash READ trash NOTIFY changed)
    Q_PROPERTY(int trashCount READ trashCount NOTIFY changed)

public:
    explicit DocumentsChipsState(QObject* parent = nullptr);

    [[nodiscard]] DocumentsListPageState* pageState() const { return m_page; }
    void setPageState(DocumentsListPageState* page);

    [[nodiscard]] QVariantList chips() const;
    [[nodiscard]] QString searchPill() const;
    [[nodiscard]] bool hasChips() const;
    [[nodiscard]] int activeCount() const;
    [[nodiscard]] bool showSourceTabs() const;
    [[nodiscard]] QVariantList sourceTabs() const;
    [[nodiscard]] int unsubmittedCount() const;
    [[nodiscard]] QVariant unsubmittedCountValue() const;
    [[nodiscard]] bool unsubmitted() const;
    [[nodiscard]] bool showUnsubmitted() const;
    [[nodiscard]] bool showTrashLink() const;
    [[nodiscard]] bool trash() const;
    [[nodiscard]] int trashCount() const;

    /** A chip's close icon: takes that criterion away, then reloads or filters locally as the criterion needs. */
    Q_INVOKABLE void removeChip(const QString& kind, const QVariant& key);
    /** "Réinitialiser les filtres": the cleared filters, the date preset "all", page 1, then a reload; search and tags stay. */
    Q_INVOKABLE void resetFilters();
    /** A source tab: nothing when it is active; "duplicates" filters locally, the others reload. */
    Q_INVOKABLE void selectSource(const QString& key);
    /** Flips the filter of documents not sent to the accountant (local, page 1). */
    Q_INVOKABLE void toggleUnsubmitted();
    /** The trash link: the trash view flipped, no selection, page 1, a reload. */
    Q_INVOKABLE void toggleTrash();
    /** The debounced search text: a silent reload when it differs from the current one. */
    Q_INVOKABLE void submitSearch(const QString& text);
    /** The tag filter's new choice. */
    Q_INVOKABLE void setTagIds(const QVariantList& ids);
    /** The header's date range picker: its start and end (or undefined) and its preset. */
    Q_INVOKABLE void onDateRange(const QVariant& from, const QVariant& to, const QString& preset);
    /** The filter button: shows the filter modal, then applies its result. */
    Q_INVOKABLE void openFilters();
    /** Applies a result of the filter modal: the date preset follows its dates, page 1, a reload when what is sent changed. */
    Q_INVOKABLE void applyFilters(const DocumentListFilters& result);

Q_SIGNALS:
    void pageStateChanged();
    void changed();

private:
    QCoro::Task<> doOpenFilters();
    /** Replaces the filters; reloads afterwards when `reload` and the replacement itself did not. */
    void replaceFilters(const DocumentListFilters& next, bool reload);

    QPointer<DocumentsListPageState> m_page;
    QList<QMetaObject::Connection> m_connections;
};
