/*
 * Serves the lists that forms choose from out of a memo, and sends the VAT checks and the office
 * search to the backend on each call. A list getter only names its memo key, path, row keys and
 * reader; memoList does the rest, loading on a miss and storing the result. An empty list that
 * loaded well is kept too, while a load that throws stores nothing, so the next call tries again.
 */
#include "data/repositories/reference_repository.h"

using namespace Qt::StringLiterals;

ReferenceRepository::ReferenceRepository(ApiClient& client)
    : BaseRepository(client)
{
}

QCoro::Task<QList<DocumentType>> ReferenceRepository::documentTypes()
{
    // A plain return, not co_return: the getter is no coroutine itself and passes on the task that
    // memoList made.
    return memoList<DocumentType>(u"document_types"_s, u"/document-types"_s, { u"data"_s, u"document_types"_s }, &DocumentType::fromJson);
}

QCoro::Task<QList<EnterpriseCounter>> ReferenceRepository::enterpriseCounters()
{
    return memoList<EnterpriseCounter>(
        u"enterprise_counters"_s, u"/enterprise-counters"_s, { u"enterprise_counters"_s, u"data"_s }, &EnterpriseCounter::fromJson);
}

QCoro::Task<QList<ShopCategory>> ReferenceRepository::shopCategories()
{
    return memoList<ShopCategory>(u"shop_categories"_s, u"/shop-categories"_s, { u"categories"_s, u"data"_s }, &ShopCategory::fromJson);
}

QCoro::Task<QList<LegalForm>> ReferenceRepository::legalForms()
{
    return memoList<LegalForm>(u"legal_forms"_s, u"/legal-forms"_s, { u"legal_forms"_s, u"data"_s }, &LegalForm::fromJson);
}

QCoro::Task<QList<Country>> ReferenceRepository::countries()
{
    return memoList<Country>(u"countries"_s, u"/countries"_s, { u"countries"_s, u"data"_s }, &Country::fromJson);
}

QCoro::Task<QList<Country>> ReferenceRepository::appCountries()
{
    // The memo key must differ from that of countries(). Both entries hold a QList<Country>, so
    // under one key the type check in memo() would pass and whichever list loaded first would
    // answer for both.
    return memoList<Country>(u"countries_app"_s, u"/countries/app"_s, { u"countries"_s, u"data"_s }, &Country::fromJson);
}

QCoro::Task<QList<Language>> ReferenceRepository::languages()
{
    return memoList<Language>(u"languages"_s, u"/languages"_s, { u"languages"_s, u"data"_s }, &Language::fromJson);
}

QCoro::Task<QList<PaymentType>> ReferenceRepository::paymentTypes()
{
    return memoList<PaymentType>(u"payment_types"_s, u"/payment-types"_s, { u"data"_s, u"payment_types"_s }, &PaymentType::fromJson);
}

QCoro::Task<QList<Tax>> ReferenceRepository::taxes()
{
    return memoList<Tax>(u"taxes"_s, u"/taxes"_s, { u"data"_s, u"taxes"_s }, &Tax::fromJson);
}

QCoro::Task<QList<VatReason>> ReferenceRepository::vatReasons()
{
    return memoList<VatReason>(u"vat_reasons"_s, u"/vat-reasons"_s, { u"vat_reasons"_s, u"data"_s }, &VatReason::fromJson);
}

QCoro::Task<QList<VatExemptionArticle>> ReferenceRepository::vatExemptionArticles()
{
    // The trailing underscore is part of the memo key, so isMemoised() finds this list only with
    // it.
    return memoList<VatExemptionArticle>(
        u"vat_exemption_articles_"_s, u"/vat-exemption-articles"_s, { u"articles"_s, u"data"_s }, &VatExemptionArticle::fromJson);
}

QJsonObject ReferenceRepository::vatBody(const QString& vatNumber)
{
    return QJsonObject { { u"vat_number"_s, vatNumber }, { u"vat"_s, vatNumber } };
}

QCoro::Task<QJsonObject> ReferenceRepository::checkVat(QString vatNumber)
{
    co_return co_await client().post(u"/vies/check-vat"_s, vatBody(vatNumber));
}

QCoro::Task<ViesResult> ReferenceRepository::viesResult(QString vatNumber)
{
    // Goes through checkVat(), so it costs one request and nothing is kept.
    const QJsonObject answer = co_await checkVat(vatNumber);
    co_return ViesResult::fromJson(answer);
}

QCoro::Task<QJsonObject> ReferenceRepository::checkVatInShops(QString vatNumber)
{
    co_return co_await client().post(u"/vies/check-vat-in-shops"_s, vatBody(vatNumber));
}

QCoro::Task<QList<FiduciarySearchResult>> ReferenceRepository::searchFiduciaries(QString text)
{
    const ApiQuery query { { u"q"_s, text } };
    const QJsonObject answer = co_await client().get(u"/fiduciaries/search"_s, query);
    co_return JsonHelpers::readRows<FiduciarySearchResult>(rows(answer, { u"results"_s, u"data"_s }), FiduciarySearchResult::fromJson);
}

void ReferenceRepository::clearCache()
{
    m_memo.clear();
    // Emptying the memo does not stop a load already under way from storing its list later; the
    // counter does. A load begun at generation 3 finds 4 when it ends and is not kept. The step
    // comes before the signal, so a list that a directly connected slot reads again starts in the
    // new generation and can be kept.
    ++m_generation;
    Q_EMIT m_events->cleared();
}
