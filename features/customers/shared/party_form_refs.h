#pragma once

#include "data/models/country.h"
#include "data/models/language.h"
#include "data/models/purchase_category.h"
#include "data/models/transaction.h"
#include "data/models/vat_reason.h"

#include <QList>
#include <qcorotask.h>

#include <optional>

class Repositories;

/** The reference lists a party form offers: countries, languages, VAT regimes, and for a supplier payment types and purchase categories. */
struct PartyFormRefs {
    QList<Country> countries;
    QList<Language> languages;
    QList<VatReason> vatReasons;
    QList<PaymentType> paymentTypes;
    QList<PurchaseCategory> purchaseCategories;

    /** Loads the lists at the same time; a list that fails to load is empty. Never fails. */
    static QCoro::Task<PartyFormRefs> load(Repositories& repositories, bool supplier = false);

    /** The id of the first country whose code is "BE"; none without one. */
    [[nodiscard]] std::optional<qint64> belgiumId() const;
};
