/*
 * Drives the questionnaire: it holds the answers in m_data, loads the reference lists, decides
 * which steps are shown and moves between them. contextReady() starts the one load of the lists,
 * whose results also fill in country answers not yet given. Changes to the answers or the position
 * end in notify(), and the step list, the progress and the validity checks are computed again from
 * m_data when asked for. Work that waits on the network checks a guard, m_disposed and, for
 * searches, a generation number before it writes its result. dispose() stops pending calls and
 * silences notify().
 */
#include "quiz_controller.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/repositories.h"
#include "features/auth/auth_phone.h"
#include "features/auth/auth_strings.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QMetaProperty>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The order here is the order of the walk, and m_stepIndex points into this list. goNext() falls
// back to the last entry and goBack() to the first, without asking shouldSkip() about them. The
// ids must match those in QuizSteps::stepComponentName(), or a step has no component.
const QStringList QuizController::kSteps { u"welcome"_s, u"personal"_s, u"contact"_s, u"greeting"_s, u"country"_s, u"vat"_s, u"company"_s, u"address"_s,
    u"establishment"_s, u"sector"_s, u"subsector"_s, u"tags"_s, u"website"_s, u"size"_s, u"bank"_s, u"vatregime"_s, u"counter"_s, u"peppol"_s, u"fiduciary"_s,
    u"volume"_s, u"recap"_s };

namespace {

constexpr qint64 kBelgiumId = 22;

template <class T> QVariantList gadgets(const QList<T>& records)
{
    QVariantList rows;
    rows.reserve(records.size());
    for (const T& record : records)
        rows.append(QVariant::fromValue(record));
    return rows;
}

/** Any failure of a reference load, thrown at once or later, leaves its list empty. */
template <class T> QCoro::Task<QList<T>> orEmpty(QCoro::Task<QList<T>> load)
{
    try {
        co_return co_await std::move(load);
    } catch (...) {
        // Each load is wrapped on its own, so one failure leaves the other lists intact.
        co_return QList<T> {};
    }
}

bool loopbackHost(const QString& host)
{
    if (host.compare("localhost"_L1, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

QuizController::QuizController(QObject* parent)
    : PageState(parent)
    , m_data(QuizData::create(QString()))
    , m_vatDebouncer(600ms)
    , m_ibanDebouncer(500ms)
    , m_searchDebouncer(250ms)
{
}

QuizController::~QuizController()
{
    dispose();
    m_data.password.fill(QChar(u'\0'));
    m_data.passwordConfirmation.fill(QChar(u'\0'));
}

// Used when no app countries arrive. Its code "BE" is what belgium() searches for, so the defaults
// that depend on Belgium still find a record.
Country QuizController::builtInBelgium()
{
    Country country;
    country.id = kBelgiumId;
    country.name = u"Belgique"_s;
    country.code = u"BE"_s;
    country.isoCode = u"be"_s;
    country.appEnabled = true;
    country.isActive = true;
    return country;
}

QList<QuizOption> QuizController::vatRegimes()
{
    return { { u"franchise"_s, QuizStrings::vatRegimeUnder25k(), QuizStrings::vatRegimeUnder25kDesc() },
        { u"normal"_s, QuizStrings::vatRegimeOver25k(), QuizStrings::vatRegimeOver25kDesc() } };
}

QList<QuizOption> QuizController::teamSizes()
{
    // i18n-kept: shown in French whatever the interface language.
    return { { u"1"_s, u"1 à 3 collaborateurs"_s, {} }, { u"2"_s, u"3 à 10 collaborateurs"_s, {} }, { u"3"_s, u"10 à 50 collaborateurs"_s, {} },
        { u"4"_s, u"Plus de 50 collaborateurs"_s, {} } };
}

void QuizController::notify()
{
    // After dispose() the answers can still change, but no signal goes out.
    if (!m_disposed)
        Q_EMIT changed();
}

void QuizController::setReferralCode(const QString& code)
{
    // An empty code is stored as no code at all, so passing one when none is set changes nothing
    // and emits nothing.
    const std::optional<QString> value = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
    if (m_data.referralCode == value)
        return;
    m_data.referralCode = value;
    notify();
}

void QuizController::setLanguage(const QString& code)
{
    if (code.isEmpty() || m_data.languageCode == code)
        return;
    m_data.languageCode = code;
    // The id is derived from the code in the same call, so that the two stay in step; an empty
    // code leaves both as they were.
    m_data.languageId = QuizData::languageIdOf(code);
    notify();
}

void QuizController::contextReady()
{
    loadReferenceData();
}

void QuizController::dispose()
{
    // Can be called more than once; the destructor calls it again. Cancelling deals with calls
    // still waiting, while m_disposed makes coroutines already under way drop their results when
    // they resume.
    m_vatDebouncer.cancel();
    m_ibanDebouncer.cancel();
    m_searchDebouncer.cancel();
    m_disposed = true;
}

// ---- reference lists ----

void QuizController::loadReferenceData()
{
    if (m_loadStarted)
        return;
    m_loadStarted = true;
    loadReferenceDataAsync();
}

QCoro::Task<> QuizController::loadReferenceDataAsync()
{
    // Set here as well, so that a direct call also keeps loadReferenceData() from starting a
    // second load.
    m_loadStarted = true;
    const Guard alive = guard();
    QList<Country> appCountries;
    QList<Country> countries;
    QList<LegalForm> legalForms;
    QList<ShopCategory> categories;
    QList<EnterpriseCounter> counters;
    // Without repositories nothing is loaded, and the empty lists go through the same fallbacks
    // below.
    if (Repositories* backend = repositories()) {
        ReferenceRepository& reference = backend->reference;
        // All six start at once and are awaited together.
        auto languagesLoad = orEmpty(reference.languages());
        auto appCountriesLoad = orEmpty(reference.appCountries());
        auto countriesLoad = orEmpty(reference.countries());
        auto legalFormsLoad = orEmpty(reference.legalForms());
        auto categoriesLoad = orEmpty(reference.shopCategories());
        auto countersLoad = orEmpty(reference.enterpriseCounters());
        co_await std::move(languagesLoad);
        appCountries = co_await std::move(appCountriesLoad);
        countries = co_await std::move(countriesLoad);
        legalForms = co_await std::move(legalFormsLoad);
        categories = co_await std::move(categoriesLoad);
        counters = co_await std::move(countersLoad);
        if (!alive || m_disposed)
            co_return;
    }
    // This list is never empty from here on, which the call to first() below relies on. The wider
    // country list falls back to it, so it has to be settled first.
    m_appCountries = appCountries.isEmpty() ? QList<Country> { builtInBelgium() } : appCountries;
    m_countries = countries.isEmpty() ? m_appCountries : countries;
    m_legalForms = legalForms;
    m_shopCategories = categories;
    m_enterpriseCounters = counters;
    const std::optional<Country> belgian = belgium();
    // Only missing answers are filled, so a country chosen while the lists were loading is kept.
    if (!m_data.appCountryId)
        m_data.appCountryId = belgian ? belgian->id : m_appCountries.first().id;
    // The company's country follows the app country, so this has to come after the app country has
    // its default.
    if (!m_data.companyCountryId)
        m_data.companyCountryId = m_data.appCountryId;
    if (!m_data.companyCountryName)
        m_data.companyCountryName = belgian ? belgian->name : zvTr(u"Belgique"_s);
    m_referenceLoaded = true;
    notify();
}

std::optional<Country> QuizController::belgium() const
{
    // The app countries are searched first, so their record is returned when both lists have one.
    for (const QList<Country>* list : { &m_appCountries, &m_countries }) {
        for (const Country& country : *list) {
            if (country.code == "BE"_L1)
                return country;
        }
    }
    return std::nullopt;
}

QList<ShopCategory> QuizController::parentCategories() const
{
    QList<ShopCategory> parents;
    for (const ShopCategory& category : m_shopCategories) {
        // A parent id of 0 marks a top-level category just as a missing one does.
        if (!category.parentId || *category.parentId == 0)
            parents.append(category);
    }
    return parents;
}

QList<ShopCategory> QuizController::subCategories() const
{
    if (!m_data.sectorId)
        return {};
    const qint64 parent = *m_data.sectorId;
    // Children nested inside the chosen sector take precedence. Without them, the flat list is
    // searched for categories whose parent id is that sector.
    for (const ShopCategory& category : m_shopCategories) {
        if (category.id == parent && !category.children.isEmpty())
            return category.children;
    }
    QList<ShopCategory> children;
    for (const ShopCategory& category : m_shopCategories) {
        if (category.parentId && *category.parentId == parent)
            children.append(category);
    }
    return children;
}

QList<LegalForm> QuizController::legalFormsForCountry() const
{
    if (!m_data.companyCountryId)
        return m_legalForms;
    const qint64 countryId = *m_data.companyCountryId;
    QList<LegalForm> applying;
    for (const LegalForm& form : m_legalForms) {
        // "countries" wins over "country_ids" when both are present. A form with neither, or with
        // a value that is not an array or a string, applies to every country.
        const QJsonValue countries = form.raw.contains(u"countries"_s) ? form.raw.value(u"countries"_s) : form.raw.value(u"country_ids"_s);
        bool applies = true;
        if (countries.isArray()) {
            applies = false;
            for (const QJsonValue& element : countries.toArray()) {
                // The array may hold ids or objects with an id: for country 22, both [21, 22] and
                // [{"id": 22}] match.
                const QJsonValue id = element.isObject() ? element.toObject().value(u"id"_s) : element;
                if (asIntOrNull(id).value_or(0) == countryId)
                    applies = true;
            }
        } else if (countries.isString()) {
            applies = false;
            for (const QString& piece : countries.toString().split(u',')) {
                bool ok = false;
                // toLongLong() returns 0 for text that is not a number, so ok is needed to keep
                // such a piece from matching a country id of 0. In "21, 22" the trimming removes
                // the space before 22.
                if (piece.trimmed().toLongLong(&ok) == countryId && ok)
                    applies = true;
            }
        }
        if (applies)
            applying.append(form);
    }
    // When no form applies, the whole list is offered, because companyValid() requires a legal
    // form to be chosen.
    return applying.isEmpty() ? m_legalForms : applying;
}

QVariantList QuizController::appCountriesList() const
{
    return gadgets(m_appCountries);
}

QVariantList QuizController::countriesList() const
{
    return gadgets(m_countries);
}

QVariantList QuizController::legalFormsList() const
{
    return gadgets(m_legalForms);
}

QVariantList QuizController::legalFormsForCountryList() const
{
    return gadgets(legalFormsForCountry());
}

QVariantList QuizController::parentCategoriesList() const
{
    return gadgets(parentCategories());
}

QVariantList QuizController::subCategoriesList() const
{
    return gadgets(subCategories());
}

QString QuizController::counterLogoUrl(const EnterpriseCounter& counter, const QString& webBaseUrl)
{
    const QString logo = counter.logo.value_or(QString()).trimmed();
    if (logo.isEmpty())
        return {};
    QString address = logo;
    if (!logo.startsWith("http"_L1)) {
        QString base = webBaseUrl;
        // Slashes are removed on both sides of the join, so a base ending in "/" and a logo
        // "/img/a.png" meet with exactly one slash between them.
        while (base.endsWith(u'/'))
            base.chop(1);
        address = base + u'/' + (logo.startsWith(u'/') ? logo.mid(1) : logo);
    }
    // Remote pictures come over https only; plain http is allowed for a server on this machine.
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    // An address without a host is refused, as is any scheme other than the two below; the caller
    // then gets an empty string instead of a logo.
    if (!url.isValid() || url.host().isEmpty())
        return {};
    if (scheme == "https"_L1 || (scheme == "http"_L1 && loopbackHost(url.host())))
        return url.toString();
    return {};
}

QVariantList QuizController::enterpriseCountersList() const
{
    const QString web = BankRepository::defaultWebBaseUrl();
    // Each row carries the id twice: as a number, and as text under "choice", in the form of
    // counterChoice, which may also be "other".
    QVariantList rows;
    for (const EnterpriseCounter& counter : m_enterpriseCounters)
        rows.append(QVariantMap { { u"id"_s, counter.id }, { u"choice"_s, QString::number(counter.id) }, { u"name"_s, counter.name },
            { u"slug"_s, counter.slug }, { u"logoUrl"_s, counterLogoUrl(counter, web) } });
    return rows;
}

QVariant QuizController::belgiumValue() const
{
    const std::optional<Country> belgian = belgium();
    // An invalid QVariant reaches QML as undefined, so a missing Belgium can be told apart from a
    // record.
    return belgian ? QVariant::fromValue(*belgian) : QVariant();
}

QVariantList QuizController::vatRegimesList() const
{
    QVariantList rows;
    for (const QuizOption& option : vatRegimes())
        rows.append(QVariantMap { { u"value"_s, option.value }, { u"label"_s, option.label }, { u"description"_s, option.description } });
    return rows;
}

QVariantList QuizController::teamSizesList()
{
    QVariantList rows;
    for (const QuizOption& option : teamSizes())
        rows.append(QVariantMap { { u"value"_s, option.value }, { u"label"_s, option.label } });
    return rows;
}

void QuizController::showFiduciaries()
{
    // The row model is filled separately from changed(), so each change to the results or to
    // m_searching has to pass through here as well as through notify().
    m_fiduciaryRows->replaceWith(m_fiduciaryResults);
    m_fiduciaryRows->setLoading(m_searching);
}

// ---- answers ----

void QuizController::update(const QVariantMap& change)
{
    const QMetaObject& meta = QuizData::staticMetaObject;
    for (auto it = change.cbegin(); it != change.cend(); ++it) {
        const int index = meta.indexOfProperty(it.key().toUtf8().constData());
        // An unknown name is logged and skipped; the other entries of the map are still applied.
        if (index < 0) {
            qWarning("QuizController.update: no answer named %s", qPrintable(it.key()));
            continue;
        }
        const QMetaProperty property = meta.property(index);
        if (!property.isWritable())
            continue;
        // A copy, because convert() changes the value in place. When the conversion fails, the
        // entry is skipped and the old answer stays.
        QVariant value = it.value();
        // QML numbers arrive as doubles and lists as variant lists: the property converts them.
        if (property.metaType() != QMetaType::fromType<QVariant>() && value.metaType() != property.metaType() && !value.convert(property.metaType()))
            continue;
        property.writeOnGadget(&m_data, value);
    }
    // One signal covers the whole map, so listeners see all of its answers together.
    notify();
}

void QuizController::update(const std::function<void(QuizData&)>& change)
{
    // The function works directly on the live answers, and they are announced only once it has
    // returned.
    change(m_data);
    notify();
}

// ---- navigation ----

bool QuizController::shouldSkip(const QString& step) const
{
    // A locked result is not enough to skip the step: when the street, the city or the country is
    // missing, the user still gets to fill it in.
    if (step == "address"_L1)
        return m_data.viesLocked && !m_data.companyStreet.isEmpty() && !m_data.companyCity.isEmpty() && m_data.companyCountryId.has_value();
    // The step counts as visible until a sector is chosen; after that it is skipped only when the
    // sector has no subcategories.
    if (step == "subsector"_L1)
        return m_data.sectorId.has_value() && subCategories().isEmpty();
    if (step == "tags"_L1)
        return true;
    // The step appears only once a legal form and a company country are known and the app country
    // is Belgium.
    if (step == "vatregime"_L1)
        return !(m_data.selectedLegalFormId && m_data.companyCountryId && vatRegimes().size() >= 2 && m_data.appCountryCode == "BE"_L1);
    if (step == "counter"_L1)
        return m_data.appCountryCode != "BE"_L1;
    if (step == "peppol"_L1)
        return effectiveVatNumber().isEmpty();
    return false;
}

QStringList QuizController::visibleSteps() const
{
    // The list depends on the current answers, so its length, and with it the counter and the
    // progress, can change as the user answers.
    QStringList visible;
    for (const QString& step : kSteps) {
        if (!shouldSkip(step))
            visible.append(step);
    }
    return visible;
}

QString QuizController::stepKey() const
{
    // The number rises with each move, so returning to a step gives a new key: "vat-5" on the way
    // in, "vat-7" after going forward and back.
    return step() + u'-' + QString::number(m_transition);
}

QString QuizController::counterText() const
{
    const QStringList visible = visibleSteps();
    const qsizetype n = visible.size();
    const qsizetype i = visible.indexOf(step());
    // The first and last visible steps have no number, and neither has a step that is not visible,
    // whose index is -1. With 20 visible steps, index 3 reads "3 / 18".
    if (i <= 0 || i >= n - 1)
        return {};
    return QString::number(i) + u" / "_s + QString::number(n - 2);
}

qreal QuizController::progress() const
{
    const QStringList visible = visibleSteps();
    const qsizetype i = visible.indexOf(step());
    if (i <= 0 || visible.size() < 2)
        return 0.0;
    // Runs from 0 on the first visible step to 1 on the last: with 17 visible steps, index 4 gives
    // 4 / 16 = 0.25.
    return qreal(i) / qreal(visible.size() - 1);
}

void QuizController::setEnterAction(const QJSValue& action)
{
    // Setting the same function object again emits nothing.
    if (m_enterAction.strictlyEquals(action))
        return;
    m_enterAction = action;
    Q_EMIT enterActionChanged();
}

bool QuizController::runEnterAction()
{
    if (!m_enterAction.isCallable())
        return false;
    // Calls a copy, because the action may lead to go(), which replaces m_enterAction while the
    // call is still running. The result tells that there was an action to call, not that it
    // succeeded.
    QJSValue action = m_enterAction;
    action.call();
    return true;
}

void QuizController::goNext()
{
    const QString current = step();
    if (current == "vat"_L1) {
        // A duplicate VAT number keeps the user on this step; goNext() returns without moving.
        if (m_data.vatDuplicate)
            return;
        // The contact's details serve as defaults for the company and fill only what is still
        // empty. The phone is converted as a Belgian number.
        if (m_data.companyEmail.isEmpty())
            m_data.companyEmail = m_data.contactEmail;
        if (m_data.companyPhone.isEmpty() && !m_data.contactPhone.isEmpty())
            m_data.companyPhone = toE164(u"BE"_s, m_data.contactPhone);
    } else if (current == "sector"_L1) {
        // A sector without subcategories becomes its own subcategory, because the step that would
        // ask for one is skipped: sector 5 gives subSectorId 5.
        if (!m_data.subSectorId && subCategories().isEmpty())
            m_data.subSectorId = m_data.sectorId;
    } else if (current == "size"_L1) {
        const QList<QuizOption> regimes = vatRegimes();
        if (regimes.size() == 1) {
            m_data.regimeSlug = regimes.first().value;
            m_data.regimeLabel = regimes.first().label;
        }
    }
    // The search starts after the answers above are filled in, since shouldSkip() reads them. From
    // "sector" (9) without subcategories, 10 and 11 are skipped and "website" (12) is next. If
    // every step in between is skipped, the last one is taken.
    const int last = int(kSteps.size()) - 1;
    int next = last;
    for (int index = m_stepIndex + 1; index < last; ++index) {
        if (!shouldSkip(kSteps.at(index))) {
            next = index;
            break;
        }
    }
    go(next, true);
}

void QuizController::goBack()
{
    // Mirrors goNext(): skipped steps are passed over on the way back too, and the first step is
    // the fallback. No answers are changed.
    int previous = 0;
    for (int index = m_stepIndex - 1; index > 0; --index) {
        if (!shouldSkip(kSteps.at(index))) {
            previous = index;
            break;
        }
    }
    go(previous, false);
}

void QuizController::go(int index, bool forward)
{
    // The old step's Enter action is cleared before notify(), so that an action set in response to
    // changed() is not wiped out.
    setEnterAction(QJSValue());
    m_stepIndex = index;
    m_movingForward = forward;
    ++m_transition;
    notify();
}

// ---- validity ----

bool QuizController::personalValid() const
{
    return !m_data.firstName.trimmed().isEmpty() && !m_data.lastName.trimmed().isEmpty();
}

bool QuizController::contactValid() const
{
    // Passwords are compared exactly as typed, without trimming, so a trailing space in only one
    // of them makes the step invalid.
    return m_data.contactEmail.contains(u'@') && m_data.password.size() >= 8 && m_data.password == m_data.passwordConfirmation;
}

bool QuizController::companyValid() const
{
    return !m_data.companyName.trimmed().isEmpty() && m_data.selectedLegalFormId.has_value() && m_data.companyEmail.contains(u'@');
}

bool QuizController::addressValid() const
{
    return !m_data.companyStreet.trimmed().isEmpty() && !m_data.companyCity.trimmed().isEmpty() && m_data.companyCountryId.has_value();
}

bool QuizController::fiduciaryValid() const
{
    // There is no default case, so compilers that check switches over enums can point here when a
    // mode is added. A value outside the three modes is invalid.
    switch (m_data.fiduciaryMode) {
    case FiduciaryMode::None:
        return true;
    case FiduciaryMode::Existing:
        return m_data.fiduciaryId.has_value();
    case FiduciaryMode::NewOne:
        return !m_data.newFiduciaryName.isEmpty() && m_data.newFiduciaryEmail.contains(u'@') && !m_data.newFiduciaryVat.isEmpty();
    }
    return false;
}

bool QuizController::counterValid() const
{
    if (!m_data.counterChoice)
        return false;
    // "other" needs a name that is not just spaces; any other choice is enough by itself.
    return *m_data.counterChoice != "other"_L1 || !m_data.otherCounterName.trimmed().isEmpty();
}

// ---- accountant search ----

void QuizController::searchFiduciaries(const QString& query)
{
    const QString trimmed = query.trimmed();
    // Raised before the length check, so that even a query that is too short makes a running
    // search drop its answer.
    ++m_searchGeneration;
    if (trimmed.size() < 2) {
        m_searchDebouncer.cancel();
        m_fiduciaryResults.clear();
        m_searched = false;
        // Reset here because a search whose generation is outdated returns without touching the
        // flag.
        m_searching = false;
        showFiduciaries();
        notify();
        return;
    }
    const quint64 generation = m_searchGeneration;
    m_searchDebouncer.call([this, trimmed, generation]() { runSearch(trimmed, generation); });
}

// The query is taken by value, so the coroutine keeps its own copy across the wait instead of
// referring to the caller's string.
QCoro::Task<> QuizController::runSearch(QString query, quint64 generation)
{
    const Guard alive = guard();
    // Raised when the search starts, not while the debouncer waits. If a newer query replaces this
    // one, the flag stays up until the newer search ends or a short query resets it.
    m_searching = true;
    showFiduciaries();
    notify();
    QList<FiduciarySearchResult> results;
    try {
        if (Repositories* backend = repositories())
            results = co_await backend->reference.searchFiduciaries(query);
    } catch (...) {
        // A failed search ends like one without matches: an empty list with m_searched set.
        results.clear();
    }
    // The answer of a search that a newer query replaced is dropped.
    if (!alive || m_disposed || generation != m_searchGeneration)
        co_return;
    m_fiduciaryResults = results;
    m_searching = false;
    m_searched = true;
    showFiduciaries();
    notify();
}

#include "moc_quiz_controller.cpp"
