#pragma once

#include "data/models/bank_records.h"
#include "data/models/country.h"
#include "data/models/document_line_attribute.h"
#include "data/models/document_settings.h"
#include "data/models/document_template.h"
#include "data/models/document_type.h"
#include "data/models/language.h"
#include "data/models/product.h"
#include "data/models/purchase_category.h"
#include "data/models/transaction.h"
#include "data/models/vat_exemption_article.h"
#include "data/models/vat_reason.h"
#include "features/documents/editor/document_party_option.h"
#include "features/documents/shared/document_type_meta.h"

#include <QList>
#include <QString>
#include <qcorotask.h>

#include <optional>

class Repositories;

/** The reference lists the document editor works with, loaded together once per editor load, with lookups by id. */
struct DocumentFormRefs {
    static constexpr qint64 kFirstPage = 500;
    static constexpr qint64 kSearchPage = 50;

    QList<Tax> taxes; // by rate, ascending
    QList<VatReason> vatReasons;
    QList<VatExemptionArticle> articles;
    QList<DocumentLineAttribute> lineAttributes;
    QList<DocumentTemplate> templates;
    std::optional<qint64> defaultTemplateId;
    QList<DocumentSetting> documentSettings;
    QList<ShopBankAccount> bankAccounts; // active ones only
    bool bankAccountsRead = true; // false when their read failed: the list is then no "none"
    QList<Language> languages;
    QList<Country> countries;
    QList<PaymentType> paymentTypes; // purchases only
    QList<PurchaseCategory> purchaseCategories;
    QList<Product> products; // the first 500
    QList<PartyOption> parties; // the first 500 customers or suppliers, then those found by searching or added
    QList<DocumentType> documentTypes;

    /** Fourteen requests at once; a failing one leaves its list empty and nothing else. Throws only when the session has
     *  expired (a 401 answer), once every request has ended. */
    [[nodiscard]] static QCoro::Task<DocumentFormRefs> load(Repositories& repositories, DocumentTypeMeta type);
    /** Parties matching the text on the backend (beyond the first 500 the bundle holds). Throws what the request throws. */
    [[nodiscard]] static QCoro::Task<QList<PartyOption>> searchParties(Repositories& repositories, bool supplier, QString text);

    /** The shop's active bank accounts, read again after a failed read. Throws what the request throws. */
    [[nodiscard]] static QCoro::Task<QList<ShopBankAccount>> activeBankAccounts(Repositories& repositories);

    /** Builds the bundle from the answers as `load` does: sorts the taxes, keeps the active accounts, picks the template. */
    void normalise();

    [[nodiscard]] std::optional<DocumentSetting> settingFor(std::optional<qint64> documentTypeId) const;
    [[nodiscard]] std::optional<VatReason> normalVatReason() const;
    [[nodiscard]] double defaultTaxRate() const;
    [[nodiscard]] std::optional<VatReason> vatReason(std::optional<qint64> id) const;
    [[nodiscard]] std::optional<VatExemptionArticle> article(std::optional<qint64> id) const;
    [[nodiscard]] std::optional<PartyOption> party(std::optional<qint64> id) const;
    [[nodiscard]] QList<VatExemptionArticle> articlesFor(std::optional<QString> regimeCode) const;
    /** Adds the options whose id is not listed yet, after the others; whether any was added. */
    bool mergeParties(const QList<PartyOption>& found);
};
