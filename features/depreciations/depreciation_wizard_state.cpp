/*
 * Drives the creation of a depreciated asset, from a purchase document or by hand, and opens the
 * modal that hosts it. Once the context is ready, the prefill goes into the draft and a first
 * search fills the options; choosing one loads its lines, and the chosen document or line sets the
 * cost. The form's texts stay outside the draft until saveTask checks them, copies them in and
 * sends the JSON. Searches and line requests are coroutines that overlap with user input, so both
 * check after their wait that the answer is still wanted before they write to the shared members.
 */
#include "depreciation_wizard_state.h"
#include "core/text_input.h"

#include "core/decimal.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "depreciation_formats.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJSValue>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The picker and the cost show magnitudes: -120 becomes 120, so a document whose signed total is
// negative still gives a positive cost.
Decimal depWizardAbs(const Decimal& value)
{
    return value < Decimal() ? -value : value;
}

// A plain QDate becomes the start of that day in local time; other types go through toDateTime.
// Null, undefined and unreadable values give none, on which the two date setters keep the date
// they had.
std::optional<QDateTime> depWizardDateOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QDateTime date = value.toDateTime();
    return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
}

} // namespace

QString DepDocOption::label() const
{
    // A supplier that is set but empty counts as absent, so no separator dangles after the number.
    return supplier && !supplier->isEmpty() ? number + u" · "_s + *supplier : number;
}

DepreciationWizardState::DepreciationWizardState(QObject* parent)
    : PageState(parent)
{
    // One timer serves the whole search box. The lambda reads m_pendingSearch when the timer
    // fires, not when it starts, so the text searched is the last one typed.
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(300);
    connect(&m_debounce, &QTimer::timeout, this, [this] { searchTask(m_pendingSearch); });
}

DepreciationWizardState::~DepreciationWizardState() = default;

void DepreciationWizardState::contextReady()
{
    // The prefill is copied into the draft here and nowhere else, so it has to be set before the
    // context is ready; a later setPrefillValue leaves the draft as it is.
    if (m_prefill) {
        const DepreciationPrefill& p = *m_prefill;
        m_name = p.name.value_or(QString());
        // 1234.5 becomes the text "1234.50". An amount Decimal cannot take becomes "0.00", which
        // saveTask refuses.
        m_cost = Decimal::fromDouble(p.acquisitionCost).value_or(Decimal()).toFixed(2);
        if (p.date) {
            m_draft.acquisitionDate = *p.date;
            m_draft.startDate = *p.date;
        }
        // A category outside the known keys, like a life of zero or less below, leaves the draft's
        // default in place.
        if (depCategoryKeys().contains(p.category))
            m_draft.category = p.category;
        if (p.usefulLifeYears > 0)
            m_draft.usefulLifeYears = p.usefulLifeYears;
        m_draft.documentId = p.documentId;
        m_docLabel = p.documentLabel;
        // The document is already known, so the picker is skipped. m_selectedDoc stays empty: no
        // lines are fetched or shown for it, and the prefilled cost stands until the user edits it
        // or picks a document.
        if (p.documentId)
            m_step = 2;
    }
    Q_EMIT changed();
    searchTask(QString());
}

void DepreciationWizardState::setCurrency(const QString& currency)
{
    m_currency = currency.isEmpty() ? u"€"_s : currency;
    Q_EMIT changed();
}

QVariantList DepreciationWizardState::excludedValue() const
{
    QVariantList out;
    for (qint64 id : m_excluded)
        out.append(id);
    return out;
}

void DepreciationWizardState::setExcludedValue(const QVariantList& ids)
{
    m_excluded.clear();
    for (const QVariant& id : ids)
        m_excluded.insert(id.toLongLong());
    Q_EMIT changed();
}

void DepreciationWizardState::setPrefillValue(const QVariant& value)
{
    // The type must match exactly; any other value, null included, clears the prefill instead of
    // being converted.
    m_prefill = value.metaType() == QMetaType::fromType<DepreciationPrefill>() ? std::optional(value.value<DepreciationPrefill>()) : std::nullopt;
    Q_EMIT changed();
}

void DepreciationWizardState::setStep(int step)
{
    m_step = std::clamp(step, 1, 2);
    Q_EMIT changed();
}

void DepreciationWizardState::setManual(bool manual)
{
    m_manual = manual;
    if (manual) {
        m_draft.documentId.reset();
        m_draft.documentLineId.reset();
        m_selectedLineId.reset();
    }
    Q_EMIT changed();
}

void DepreciationWizardState::setMenuOpen(bool open)
{
    m_menuOpen = open;
    Q_EMIT changed();
}

QVariantList DepreciationWizardState::optionsValue() const
{
    QVariantList out;
    for (const DepDocOption& option : m_options) {
        QString detail;
        if (option.supplier && !option.supplier->isEmpty())
            detail = *option.supplier + u" · "_s;
        detail += depDate(option.date) + u" · "_s + depMoney(option.amount, m_currency);
        out.append(QVariantMap { { u"id"_s, option.id }, { u"label"_s, option.label() }, { u"detail"_s, detail } });
    }
    return out;
}

QVariantList DepreciationWizardState::linesValue() const
{
    QVariantList out;
    for (const DepLineOption& line : m_lines)
        out.append(QVariantMap { { u"id"_s, line.id }, { u"label"_s, line.label }, { u"amount"_s, line.amount } });
    return out;
}

void DepreciationWizardState::setCategory(const QString& category)
{
    // An empty choice is ignored, yet changed still fires, so a bound control reads the kept value
    // again.
    if (!category.isEmpty())
        m_draft.category = category;
    Q_EMIT changed();
}

void DepreciationWizardState::setMethod(const QString& method)
{
    if (!method.isEmpty())
        m_draft.depreciationMethod = method;
    Q_EMIT changed();
}

void DepreciationWizardState::setAcquisitionDate(const QVariant& date)
{
    if (const std::optional<QDateTime> day = depWizardDateOf(date))
        m_draft.acquisitionDate = *day;
    Q_EMIT changed();
}

void DepreciationWizardState::setStartDate(const QVariant& date)
{
    if (const std::optional<QDateTime> day = depWizardDateOf(date))
        m_draft.startDate = *day;
    Q_EMIT changed();
}

void DepreciationWizardState::setUsefulLifeYears(int years)
{
    if (years > 0)
        m_draft.usefulLifeYears = years;
    Q_EMIT changed();
}

QVariantList DepreciationWizardState::lifeChoices() const
{
    QList<qint64> years { 3, 4, 5, 7, 10, 15, 20, 25, 33 };
    // A life outside the usual list is added so that the current value can be shown as selected: 6
    // ends up between 5 and 7 after the sort.
    if (!years.contains(m_draft.usefulLifeYears))
        years.append(m_draft.usefulLifeYears);
    std::sort(years.begin(), years.end());
    QVariantList out;
    for (qint64 y : years)
        out.append(QVariantMap { { u"value"_s, y }, { u"label"_s, QString(QString::number(y) + u" ans"_s) } });
    return out;
}

std::optional<Decimal> DepreciationWizardState::parse(const QString& text)
{
    QString cleaned = TextInput::withoutWhiteSpace(text);
    // "1 234,50" is read as "1234.50". The caller decides what none means: saveTask refuses it as
    // a cost but takes it as 0 for the residual value.
    cleaned.replace(u',', u'.');
    cleaned = cleaned.trimmed();
    if (cleaned.isEmpty())
        return std::nullopt;
    return Decimal::parse(cleaned);
}

void DepreciationWizardState::setCost(const Decimal& amount)
{
    // Two decimals after a point, a form that parse reads back. No signal goes out here; the
    // callers emit changed once their other members are set.
    m_cost = amount.toFixed(2);
}

QList<DepDocOption> DepreciationWizardState::readOptions(const QList<DocumentSummary>& items, const QSet<qint64>& excluded)
{
    QList<DepDocOption> out;
    for (const DocumentSummary& item : items) {
        // The exclusion runs on the answer, after the request's limit of 20, so the picker can
        // show fewer rows than the server sent.
        if (excluded.contains(item.id))
            continue;
        DepDocOption option;
        option.id = item.id;
        option.number = item.documentNumber.isEmpty() ? zvTr(u"Doc #{id}"_s, { { u"id"_s, item.id } }) : item.documentNumber;
        const QString company = item.company.value_or(QString()).trimmed();
        const QString customer = item.customerName.value_or(QString()).trimmed();
        // The company wins over the customer name. Both are trimmed first, so a name made of
        // blanks leaves the supplier unset.
        if (!company.isEmpty())
            option.supplier = company;
        else if (!customer.isEmpty())
            option.supplier = customer;
        option.date = item.date;
        option.amount = depWizardAbs(Decimal::fromDouble(item.total).value_or(Decimal())).toDouble();
        const QString notes = item.raw.value("notes"_L1).toString();
        if (!notes.isEmpty())
            option.notes = notes;
        out.append(option);
    }
    return out;
}

// A line is worth base × quantity × (100 − discount) / 100: a base of 50, a quantity of 3 and a
// discount of 10 give 50 × 3 × 0.9 = 135. The total adds signed values at six decimals, so
// negative lines reduce it and the caller rounds once, on the sum. Each offered amount is made
// positive and rounded by itself, so the options need not add up to the total.
std::pair<QList<DepLineOption>, Decimal> DepreciationWizardState::readLines(const QList<DocumentLine>& lines)
{
    QList<DepLineOption> out;
    Decimal total;
    for (const DocumentLine& line : lines) {
        Decimal base;
        const QJsonValue amount = line.raw.value("amount"_L1);
        // The presence of the key decides, not its content: an amount that is null or unreadable
        // counts as 0 and does not fall back to the sale price. Text may use a decimal comma.
        if (line.raw.contains("amount"_L1)) {
            if (amount.isDouble())
                base = Decimal::fromJsonOr(amount, Decimal());
            else if (amount.isString())
                base = Decimal::parse(QString(amount.toString()).replace(u',', u'.')).value_or(Decimal());
        } else {
            base = Decimal::fromDouble(line.salePrice).value_or(Decimal());
        }
        // A quantity of 0 counts as 1, so the line keeps its value instead of vanishing from the
        // total.
        const Decimal quantity = line.quantity == 0.0 ? Decimal::fromInt(1) : Decimal::fromDouble(line.quantity).value_or(Decimal::fromInt(1));
        const Decimal discount = Decimal::fromDouble(line.discount).value_or(Decimal());
        // Divided at the largest scale, which leaves the rounding to the six decimals of the value
        // below.
        const Decimal share = (Decimal::fromInt(100) - discount).divided(Decimal::fromInt(100), Decimal::maxScale).value_or(Decimal::fromInt(1));
        const Decimal value = (base * quantity * share).rounded(6);
        total += value;
        // A line without an id cannot be selected, but its value has already gone into the total.
        if (!line.id)
            continue;
        QString label = line.productName.trimmed();
        if (label.isEmpty())
            label = line.description.value_or(QString()).trimmed();
        if (label.isEmpty())
            label = zvTr(u"Ligne #{id}"_s, { { u"id"_s, *line.id } });
        out.append(DepLineOption { *line.id, label, depWizardAbs(value).roundedMoney().toDouble() });
    }
    return { out, total };
}

void DepreciationWizardState::searchChanged(const QString& text)
{
    m_pendingSearch = text;
    m_debounce.start();
}

QCoro::Task<qint64> DepreciationWizardState::resolvePurchaseType()
{
    // The type is looked up once and then kept, the fallback 7 included, so a failed lookup is not
    // repeated by later searches.
    if (m_purchaseTypeId)
        co_return *m_purchaseTypeId;
    qint64 id = 7;
    try {
        if (Repositories* repos = repositories()) {
            const QList<DocumentType> types = co_await repos->reference.documentTypes();
            for (const DocumentType& type : types) {
                if (type.slug == "purchases"_L1) {
                    id = type.id;
                    break;
                }
            }
        }
    } catch (...) {
        id = 7;
    }
    m_purchaseTypeId = id;
    co_return id;
}

QCoro::Task<> DepreciationWizardState::searchTask(QString text)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard current = newGeneration(); // the latest search wins
    const Guard g = guard();
    m_searching = true;
    Q_EMIT changed();
    std::optional<QList<DocumentSummary>> items;
    try {
        const qint64 typeId = co_await resolvePurchaseType();
        if (!g)
            co_return;
        DocumentListOptions options;
        options.documentTypeId = typeId;
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty())
            options.search = trimmed;
        options.limit = 20;
        options.offset = 0;
        const Paginated<DocumentSummary> page = co_await repos->documents.list(options);
        items = page.items;
    } catch (...) {
        items.reset();
    }
    // A later search has called newGeneration by the time this turns false; the older answer must
    // then neither replace the options nor switch off the searching flag of the search still
    // running.
    if (!current)
        co_return;
    m_searching = false;
    // A failed request ends like an empty answer: the options are cleared and searched is still
    // emitted.
    m_options = items ? readOptions(*items, m_excluded) : QList<DepDocOption>();
    Q_EMIT changed();
    Q_EMIT searched();
}

void DepreciationWizardState::selectDoc(qint64 id)
{
    for (const DepDocOption& option : m_options) {
        if (option.id == id) {
            selectDocTask(option);
            return;
        }
    }
}

// The option is taken by value because a search answer can replace m_options, where it came from,
// while the lines load.
QCoro::Task<> DepreciationWizardState::selectDocTask(DepDocOption option)
{
    m_selectedDoc = option;
    m_docLabel = option.label();
    m_draft.documentId = option.id;
    m_selectedLineId.reset();
    m_menuOpen = false;
    m_linesLoading = true;
    // The former document's lines go before the wait, so none of them can be picked for the new
    // one. Until the answer comes, the summary's amount serves as total and cost.
    m_lines.clear();
    m_docTotal = option.amount;
    if (option.date) {
        m_draft.acquisitionDate = *option.date;
        m_draft.startDate = *option.date;
    }
    // A name already typed is kept; otherwise the notes come first, then the supplier, then the
    // label. The cost, by contrast, is replaced at each selection.
    if (m_name.trimmed().isEmpty())
        m_name = option.notes ? *option.notes : option.supplier ? *option.supplier : option.label();
    setCost(Decimal::fromDouble(option.amount).value_or(Decimal()));
    Q_EMIT changed();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard g = guard();
    std::optional<QList<DocumentLine>> answer;
    try {
        answer = co_await repos->documents.lines(option.id);
    } catch (...) {
        answer.reset();
    }
    // Another document may have been picked during the wait. Its own task then handles the loading
    // flag, the lines and the cost, and this answer is dropped.
    if (!g || !m_selectedDoc || m_selectedDoc->id != option.id)
        co_return;
    m_linesLoading = false;
    if (answer) {
        const auto [lines, total] = readLines(*answer);
        m_lines = lines;
        // An empty or failed answer keeps the summary's amount. Otherwise the lines decide: 100
        // and -20 give a total and a cost of 80.
        if (!answer->isEmpty()) {
            const Decimal whole = depWizardAbs(total).roundedMoney();
            m_docTotal = whole.toDouble();
            setCost(whole);
        }
    }
    Q_EMIT changed();
    Q_EMIT linesLoaded();
}

void DepreciationWizardState::selectLine(const QVariant& lineId)
{
    const bool whole = !lineId.isValid() || lineId.isNull();
    // No id means the whole document: the cost returns to m_docTotal, which the line choices never
    // alter. An id that is not among the loaded lines changes neither selection nor cost.
    if (whole) {
        m_selectedLineId.reset();
        setCost(Decimal::fromDouble(m_docTotal).value_or(Decimal()));
    } else {
        const qint64 id = lineId.toLongLong();
        for (const DepLineOption& line : m_lines) {
            if (line.id != id)
                continue;
            m_selectedLineId = id;
            setCost(Decimal::fromDouble(line.amount).value_or(Decimal()));
            if (m_name.trimmed().isEmpty())
                m_name = line.label;
        }
    }
    Q_EMIT changed();
}

void DepreciationWizardState::save()
{
    // A second click while the creation runs would otherwise send the same asset again.
    if (acting())
        return;
    saveTask();
}

QCoro::Task<> DepreciationWizardState::saveTask()
{
    const QString name = m_name.trimmed();
    const std::optional<Decimal> cost = parse(m_cost);
    if (name.isEmpty()) {
        m_saveError = zvTr(u"La description du bien est obligatoire."_s);
        Q_EMIT changed();
        co_return;
    }
    // The smallest cost accepted is 0.01: "0" and "0,004" are refused with the same message as a
    // blank field.
    if (!cost || *cost < Decimal::fromScaled(1, 2)) {
        m_saveError = zvTr(u"Indiquez le coût d'acquisition (HT)."_s);
        Q_EMIT changed();
        co_return;
    }
    m_draft.name = name;
    m_draft.acquisitionCost = cost->toDouble();
    m_draft.residualValue = parse(m_residual).value_or(Decimal()).toDouble();
    m_draft.notes = m_notes;
    // The line id reaches the draft here, not in selectLine, so the body carries the selection as
    // it stands when saving.
    if (m_manual) {
        m_draft.documentId.reset();
        m_draft.documentLineId.reset();
    } else {
        m_draft.documentLineId = m_selectedLineId;
    }
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    m_saveError.reset();
    Q_EMIT changed();
    // The body is a snapshot taken before the wait, and the lambda holds its own copy, so edits
    // made while the request runs do not reach it.
    const QJsonObject body = m_draft.toJson();
    const std::optional<Depreciation> created
        = co_await act([=] { return repos->depreciations.create(body); }, zvTr(u"Erreur"_s), { .success = zvTr(u"Amortissement créé avec succès"_s) });
    // After a failed creation finished is not emitted and the form keeps its values for another
    // try.
    if (created)
        Q_EMIT finished(true);
}

QCoro::Task<std::optional<bool>> showDepreciationCreateModal(
    PageContext* context, QString currency, QSet<qint64> excludedDocIds, std::optional<DepreciationPrefill> prefill)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Depreciations/DepreciationWizard.qml"_s);
    options.title = u"Créer un amortissement"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF201));
    options.size = ZvModalSize::Lg;
    QVariantList excluded;
    for (qint64 id : excludedDocIds)
        excluded.append(id);
    options.properties = { { u"currency"_s, currency }, { u"excludedDocIds"_s, excluded } };
    if (prefill)
        options.properties.insert(u"prefill"_s, QVariant::fromValue(*prefill));
    ZvModalRequest* request = context->overlays().openModal(options);
    QVariant closed = co_await awaitZvOverlay(request);
    // A value passed from QML can arrive wrapped in a QJSValue; it is unwrapped first so that null
    // and undefined are recognised below.
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    if (!closed.isValid() || closed.isNull())
        co_return std::nullopt;
    // Closing with false counts as closing without a creation, so callers see either true or none.
    co_return closed.toBool() ? std::optional<bool>(true) : std::nullopt;
}

#include "moc_depreciation_wizard_state.cpp"
