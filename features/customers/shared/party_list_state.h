#pragma once

#include "app/pages/list_filters.h"
#include "app/pages/list_page_state.h"
#include "data/models/customer.h"
#include "data/models/supplier.h"
#include "features/customers/shared/party_io/party_io.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class PageContext;

/**
 * The base of the lists of parties (customers, suppliers): what their views read and call, the chips and tags
 * (`filterTags`, `activeFilterCount`, `pageHasTags`) and the row operations (`open`, `edit`, `create`, `remove`,
 * `deleteSelected`, `selectActive`, `selectArchived`, `openFilters`, `dialogSections`), given by PartyListRules over
 * the kind's rows; and what the kinds share that needs no row type: the sections both have, the creation bounds, the
 * deletion texts and the import.
 */
class PartyListState : public ListPageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A party list's state is one of its kinds.")
    /** The chips of the active filters (FilterTag values). */
    Q_PROPERTY(QVariantList filterTags READ filterTagList NOTIFY changed)
    Q_PROPERTY(int activeFilterCount READ activeFilterCount NOTIFY changed)
    /** Some row of the page has tags: the table shows its "Tags" column. */
    Q_PROPERTY(bool pageHasTags READ pageHasTags NOTIFY changed)

public:
    using ListPageState::ListPageState;

    [[nodiscard]] virtual QVariantList filterTagList() const = 0;
    [[nodiscard]] virtual int activeFilterCount() const = 0;
    [[nodiscard]] virtual bool pageHasTags() const = 0;

    Q_INVOKABLE virtual void open(qint64 id) = 0;
    Q_INVOKABLE virtual void edit(qint64 id) = 0;
    Q_INVOKABLE virtual void create() = 0;
    /** Confirmed single deletion ("delete" is a C++ keyword). */
    Q_INVOKABLE virtual void remove(qint64 id) = 0;
    Q_INVOKABLE virtual void deleteSelected() = 0;
    Q_INVOKABLE virtual void selectActive() = 0;
    Q_INVOKABLE virtual void selectArchived() = 0;
    /** Opens the filter dialog over the sections with countries; "Appliquer" replaces the filters. */
    Q_INVOKABLE virtual void openFilters() = 0;
    /** The filter dialog's sections (for its view). */
    Q_INVOKABLE virtual QVariantList dialogSections() const = 0;

    /** The sections both kinds have, in their place among a kind's constant sections. */
    [[nodiscard]] static FilterSection statusSection(const QString& archivedLabel);
    [[nodiscard]] static QList<FilterSection> commonSections();
    /** The creation date that sorts a party without one: 1 January 2000, local midnight. */
    [[nodiscard]] static const QDateTime& absentCreation();
    /**
     * The bounds of the "created" section's values in ms since the epoch: "min:<date>" is the earliest moment,
     * "max:<date>" the latest (a day after the typed one); a value that does not split in two or an unreadable bound
     * is passed over.
     */
    static void readCreatedBounds(const QStringList& values, QList<qint64>& notBefore, QList<qint64>& notAfter);

protected:
    /**
     * The texts of the deletions: the confirmations' in French (the dialog translates them as it draws them), the toasts'
     * in the page's language; the bulk message names how many rows are chosen through `bulkValues`.
     */
    struct DeletionTexts {
        QString confirmTitle;
        QString confirmMessage;
        QString deleted;
        QString noneSelected;
        int noneSelectedType = 0; // a ZvToasts type
        QString bulkTitle;
        QString bulkMessage;
        QVariantMap bulkValues;
    };

    /** The import assistant over the loaded parties, opened for the page: whether it wrote (none when closed otherwise). */
    static QCoro::Task<std::optional<bool>> showImport(
        PageContext* context, QObject* page, PartyKind kind, QList<Customer> customers, QList<Supplier> suppliers);
};
