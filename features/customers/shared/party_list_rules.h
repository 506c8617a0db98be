#pragma once

#include "app/pages/list_page_state.h"
#include "app/pages/tag_filter.h"
#include "data/models/api_ack.h"
#include "data/models/country.h"
#include "data/models/customer.h"
#include "data/models/paginated.h"
#include "data/models/supplier.h"
#include "data/models/tag.h"
#include "features/customers/shared/party_export.h"
#include "features/customers/shared/party_io/party_io.h"
#include "features/customers/shared/party_list_state.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <qcorotask.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

class PageContext;
class Repositories;

/**
 * The lists of parties (customers, suppliers) over rows of type T, the base of a kind's state (State): every page of
 * the backend's list, the constant filter sections with the countries of the loaded rows and the tag section, the
 * chips, navigation, the active/archived selections, single and bulk deletion, the import and the filter dialog; the
 * page's properties and invokables over these are PartyListState's. The state befriends the rules and gives their
 * hooks: `partySections()`, `listPage(repositories, search, page)`, `removeOnBackend(repositories, id)`,
 * `deletionTexts(chosen)` and `bulkDeleted(deleted, chosen)`.
 */
template <class State, class T> class PartyListRules : public ListPageRows<T, PartyListState> {
public:
    /** The kind's constant sections with the countries of the loaded rows, then the tag section with the rows' tag counts. */
    [[nodiscard]] QList<FilterSection> sectionsWithCountries() const
    {
        const State& state = self();
        QList<Country> countries;
        QHash<qint64, qsizetype> positions;
        QHash<qint64, int> counts;
        for (const T& row : state.rows()) {
            if (row.countryId)
                ++counts[*row.countryId];
            const std::optional<Country>& country = row.country;
            if (!country)
                continue;
            const auto found = positions.constFind(country->id);
            if (found != positions.cend()) {
                countries[*found] = *country;
            } else {
                positions.insert(country->id, countries.size());
                countries.append(*country);
            }
        }
        std::stable_sort(countries.begin(), countries.end(), [](const Country& a, const Country& b) { return a.name < b.name; });
        QList<FilterSection> sections = state.partySections();
        for (FilterSection& section : sections) {
            if (section.key != QLatin1StringView("country"))
                continue;
            for (const Country& country : std::as_const(countries)) {
                FilterOption option = ListFilters::option(QString::number(country.id), country.name);
                option.count = counts.value(country.id);
                section.options.append(option);
            }
        }
        if (TagsRepository* tags = state.tagsRepo()) {
            QList<QList<Tag>> rowTags;
            rowTags.reserve(state.rowCount());
            for (const T& row : state.rows())
                rowTags.append(state.tagsOf(row));
            sections.append(tagFilterSection(*tags, rowTags));
        }
        return sections;
    }
    /** The sections of the chips: the constant ones and the tag section without counts. */
    [[nodiscard]] QList<FilterSection> chipSections() const
    {
        QList<FilterSection> sections = self().partySections();
        if (TagsRepository* tags = self().tagsRepo())
            sections.append(tagFilterSection(*tags));
        return sections;
    }
    [[nodiscard]] QList<FilterTag> currentFilterTags() const { return ::filterTags(chipSections(), self().filters()); }
    [[nodiscard]] int activeFilterCount() const override { return int(currentFilterTags().size()); }
    [[nodiscard]] bool pageHasTags() const override
    {
        const State& state = self();
        const QList<int> indices = state.pageIndices();
        return std::any_of(indices.cbegin(), indices.cend(), [&state](int index) { return !state.tagsOf(state.rows().at(index)).isEmpty(); });
    }
    [[nodiscard]] QVariantList dialogSections() const override { return ListFilters::sectionsToVariant(sectionsWithCountries()); }

    void open(qint64 id) override { self().go(QStringLiteral("%1/%2").arg(m_route).arg(id)); }
    void edit(qint64 id) override { self().go(QStringLiteral("%1/%2/edit").arg(m_route).arg(id)); }
    void create() override { self().go(m_route + QStringLiteral("/create")); }
    void selectActive() override
    {
        self().selectWhereRow([](const T& row) { return !row.isArchived; });
    }
    void selectArchived() override
    {
        self().selectWhereRow([](const T& row) { return row.isArchived; });
    }
    void openFilters() override { openFiltersTask(); }
    QCoro::Task<> openFiltersTask() { return self().openFilterDialog(dialogSections()); }

    void remove(qint64 id) override { removeTask(id); }
    QCoro::Task<> removeTask(qint64 id)
    {
        State& state = self();
        const PartyListState::DeletionTexts texts = state.deletionTexts(1);
        return state.removeConfirmed(
            id, texts.confirmTitle, texts.confirmMessage, [&state](Repositories* repositories, qint64 row) { return state.removeOnBackend(repositories, row); },
            texts.deleted);
    }
    void deleteSelected() override { deleteSelectedTask(); }
    QCoro::Task<> deleteSelectedTask()
    {
        State& state = self();
        const PageState::Guard here = state.guard();
        QList<qint64> chosen;
        for (int index : state.selectedIndices())
            chosen.append(state.rowIdAt(index));
        const PartyListState::DeletionTexts texts = state.deletionTexts(chosen.size());
        if (chosen.isEmpty()) {
            state.toast(texts.noneSelected, texts.noneSelectedType);
            co_return;
        }
        const bool confirmed = co_await state.confirmDeletion(texts.bulkTitle, texts.bulkMessage, texts.bulkValues);
        if (!here || !confirmed || !state.repos())
            co_return;
        Repositories* repositories = state.repos();
        QList<int> positions;
        for (int i = 0; i < chosen.size(); ++i)
            positions.append(i);
        const int deleted = co_await state.deleteSequentially(positions, [&state, repositories, chosen](int position) -> QCoro::Task<> {
            ListPageState::requireSuccess(co_await state.removeOnBackend(repositories, chosen.at(position)));
        });
        if (!here)
            co_return;
        state.bulkDeleted(deleted, int(chosen.size()));
        state.clearSelection();
        co_await state.reloadTask();
    }

    [[nodiscard]] QVariantList filterTagList() const override
    {
        QVariantList out;
        for (const FilterTag& tag : currentFilterTags())
            out.append(QVariant::fromValue(tag));
        return out;
    }

protected:
    /** `route` is the list's path ("/customers"); a row opens at "<route>/<id>". Its rows carry tags of `taggable`. */
    PartyListRules(QString route, TaggableType taggable, QObject* parent)
        : ListPageRows<T, PartyListState>(taggable, false, parent)
        , m_route(std::move(route))
    {
    }

    /** Every page of the backend's list for a search (the state's `fetch`): the search, the filters, the selection and the exports then see every party. */
    QCoro::Task<QList<T>> fetchParties(QString search)
    {
        State& state = self();
        Repositories* repositories = state.repos();
        if (!repositories)
            throw std::runtime_error("no repositories");
        state.preloadTags();
        return state.fetchEveryPage([&state, repositories, search](qint64 page) { return state.listPage(repositories, search, page); });
    }

    /** What the exports and template downloads of the page use: its save dialog, the page and its toasts. */
    [[nodiscard]] PartyIoContext ioContext()
    {
        State& state = self();
        return PartyIoContext { &state.saveFileDialog(), &state, state.context() ? &state.context()->toasts() : nullptr };
    }
    /** Opens the import assistant over the loaded parties; reloads when it wrote. */
    QCoro::Task<> importParties(PartyKind kind, QList<Customer> customers, QList<Supplier> suppliers)
    {
        State& state = self();
        const PageState::Guard here = state.guard();
        if (!state.repos())
            co_return;
        const std::optional<bool> wrote = co_await PartyListState::showImport(state.context(), &state, kind, std::move(customers), std::move(suppliers));
        if (!here || !state.alive() || wrote != true)
            co_return;
        co_await state.reloadTask();
    }

private:
    [[nodiscard]] State& self() { return static_cast<State&>(*this); }
    [[nodiscard]] const State& self() const { return static_cast<const State&>(*this); }

    QString m_route;
};
