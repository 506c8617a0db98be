/*
 * Supplies the parts of the party list state that do not depend on the row type: filter sections,
 * the reading of creation-date filters and the entry to the import assistant. The sections carry
 * fixed keys and option ids with French labels, and PartyListRules completes them with what the
 * loaded rows contain.
 */
#include "party_list_state.h"

#include "features/customers/shared/party_import_modal/party_import_body_state.h"

using namespace Qt::StringLiterals;

// ---- sections and chips ----

FilterSection PartyListState::statusSection(const QString& archivedLabel)
{
    using namespace ListFilters;
    // The caller passes the archived label so that its wording can differ per list, while the
    // option ids "active" and "archived" stay the same.
    return section(u"status"_s, u"Statut"_s, 0xF058, FilterSectionType::checkbox, { QColor(0xDCFCE7), QColor(0x166534), QColor(0xBBF7D0), QColor(0x22C55E) },
        { option(u"active"_s, u"Actif"_s), option(u"archived"_s, archivedLabel) });
}

// The country section starts without options; PartyListRules finds it by its "country" key and
// adds the countries of the loaded rows. Renaming that key would leave the section empty.
QList<FilterSection> PartyListState::commonSections()
{
    using namespace ListFilters;
    FilterSection created = section(
        u"created"_s, u"Date de création"_s, 0xF133, FilterSectionType::range, { QColor(0xFCE7F3), QColor(0x9D174D), QColor(0xFBCFE8), QColor(0xEC4899) });
    created.unit = QString();
    created.minLabel = u"Créé à partir du (AAAA-MM-JJ)"_s;
    created.maxLabel = u"Créé jusqu'au (AAAA-MM-JJ)"_s;
    return {
        section(u"country"_s, u"Pays"_s, 0xF0AC, FilterSectionType::checkbox, { QColor(0xFEF3C7), QColor(0x92400E), QColor(0xFDE68A), QColor(0xF59E0B) }),
        section(u"vat"_s, u"Numéro de TVA"_s, 0xF570, FilterSectionType::radio, { QColor(0xE0E7FF), QColor(0x3730A3), QColor(0xC7D2FE), QColor(0x6366F1) },
            { option(u"with"_s, u"Avec numéro de TVA"_s), option(u"without"_s, u"Sans numéro de TVA"_s) }),
        section(u"peppol"_s, u"Peppol"_s, 0xF1D8, FilterSectionType::radio, { QColor(0xCCFBF1), QColor(0x115E59), QColor(0x99F6E4), QColor(0x14B8A6) },
            { option(u"yes"_s, u"Identifiant Peppol trouvé"_s), option(u"no"_s, u"Sans identifiant Peppol"_s) }),
        created,
        section(u"sort"_s, u"Trier par"_s, 0xF160, FilterSectionType::radio, { QColor(0xF1F5F9), QColor(0x334155), QColor(0xE2E8F0), QColor(0x64748B) },
            { option(u"company_asc"_s, u"Entreprise (A-Z)"_s), option(u"company_desc"_s, u"Entreprise (Z-A)"_s),
                option(u"created_at_desc"_s, u"Plus récents"_s), option(u"created_at_asc"_s, u"Plus anciens"_s) }),
    };
}

// Midnight local time on 1 January 2000, built on the first call. The reference stays valid until
// the program ends, so callers need no copy.
const QDateTime& PartyListState::absentCreation()
{
    static const QDateTime absent(QDate(2000, 1, 1), QTime(0, 0));
    return absent;
}

// Appends bounds in milliseconds since the epoch and does not clear the lists first. Values look
// like "min:2024-03-05"; one without exactly one colon, with an unreadable date or with another
// prefix is passed over.
void PartyListState::readCreatedBounds(const QStringList& values, QList<qint64>& notBefore, QList<qint64>& notAfter)
{
    for (const QString& value : values) {
        const QStringList parts = value.split(u':');
        if (parts.size() != 2)
            continue;
        const std::optional<QDateTime> bound = ListFilters::readDateBound(parts.at(1));
        if (!bound)
            continue;
        if (parts.at(0) == "min"_L1)
            notBefore.append(bound->toMSecsSinceEpoch());
        else if (parts.at(0) == "max"_L1)
            notAfter.append(bound->addSecs(24 * 3600).toMSecsSinceEpoch());
    }
}

// ---- import ----

QCoro::Task<std::optional<bool>> PartyListState::showImport(
    PageContext* context, QObject* page, PartyKind kind, QList<Customer> customers, QList<Supplier> suppliers)
{
    // Hands back the assistant's own task, with both lists moved into it. Calling through here
    // spares the PartyListRules template an include of the assistant's header.
    return showPartyImportModal(PartyImportContext { context, page }, kind, std::move(customers), std::move(suppliers));
}

#include "moc_party_list_state.cpp"
