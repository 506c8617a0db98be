/*
 * Backs the entry form for one salary or indemnity slip and opens the modal that shows it. The
 * inputs (estimation, year, an existing slip, a read period) are kept apart from the texts the
 * user edits, and fill() derives the second from the first, so setting an input that refills also
 * overwrites what was typed. On save, built() turns the texts into a slip or an error text, and
 * saveTask() sends that slip to one of four calls, chosen by kind and by whether a slip is being
 * edited. A success emits saved(); showIncomeSlipModal() returns whether the modal closed with a
 * true value.
 */
#include "income_slip_form_state.h"
#include "core/text_input.h"

#include "app/pages/page_context.h"
#include "core/decimal.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "income_folder_action.h"
#include "tax_kit.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QDate>
#include <QJSValue>
#include <QUrl>

using namespace Qt::StringLiterals;

IncomeSlipFormState::IncomeSlipFormState(QObject* parent)
    : PageState(parent)
{
    // Gives every field a value before any input arrives. The year text is "0" at this point,
    // since m_estimationYear is still 0; setting the estimation year fills it again.
    fill(QDate::currentDate());
}

// All inputs are stored before the single fill(), so the fields are computed once from a complete
// set, whereas the property setters refill one input at a time.
void IncomeSlipFormState::open(qint64 estimationId, qint64 year, bool indemnity, std::optional<IncomeSlip> slip, std::optional<IncomeOcrPeriod> prefill,
    std::optional<QString> prefillType, const QDate& today)
{
    m_estimationId = estimationId;
    m_estimationYear = year;
    m_indemnity = indemnity;
    m_slip = std::move(slip);
    m_prefill = std::move(prefill);
    m_prefillType = std::move(prefillType);
    fill(today);
}

// The dot of toFixed() becomes a comma, so 1234.5 gives "1234,50". A double that Decimal cannot
// hold falls back to zero and shows as "0,00".
QString IncomeSlipFormState::amountText(double amount)
{
    return Decimal::fromDouble(amount).value_or(Decimal()).toFixed(2).replace(u'.', u',');
}

// Each field picks its source in the same order: the slip, then the prefill, then a default.
// Nothing depends on which input was set last, so the setters may run in any order.
void IncomeSlipFormState::fill(const QDate& today)
{
    // Month and year are resolved separately, so a slip with a month but no year takes its year
    // from the next source.
    if (m_slip && m_slip->month)
        m_month = int(*m_slip->month);
    else if (m_prefill)
        m_month = int(m_prefill->month);
    else
        m_month = today.month();
    // The default year is the estimation's, not today's: with an estimation for 2024 opened in
    // March 2025, the form proposes month 3 and year 2024.
    qint64 year = m_estimationYear;
    if (m_slip && m_slip->year)
        year = *m_slip->year;
    else if (m_prefill)
        year = m_prefill->year;
    m_year = QString::number(year);
    if (m_slip) {
        m_gross = amountText(m_slip->gross);
        m_net = amountText(m_slip->net);
        m_withholding = amountText(m_slip->withholdingTax);
        m_social = amountText(m_slip->socialContributions);
    } else if (m_prefill) {
        m_gross = amountText(m_prefill->gross);
        m_net = amountText(m_prefill->net);
        m_withholding = amountText(m_prefill->withholdingTax);
        m_social = amountText(m_prefill->socialContributions);
    } else {
        // The three required amounts start blank so that built() can refuse them if left
        // untouched; the contributions start at "0,00" because they are optional.
        m_gross.clear();
        m_net.clear();
        m_withholding.clear();
        m_social = amountText(0);
    }
    // A missing type becomes "incapacity", while a type that TaxKit does not recognise becomes
    // "other".
    QString type = u"incapacity"_s;
    if (m_slip && m_slip->indemnityType)
        type = *m_slip->indemnityType;
    else if (m_prefillType)
        type = *m_prefillType;
    m_type = TaxKit::isIndemnityType(type) ? type : u"other"_s;
    Q_EMIT stateChanged();
}

void IncomeSlipFormState::setEstimationId(qint64 id)
{
    m_estimationId = id;
    Q_EMIT stateChanged();
}

void IncomeSlipFormState::setEstimationYear(qint64 year)
{
    m_estimationYear = year;
    fill(QDate::currentDate());
}

// Does not refill: no field is derived from the kind of slip, so typed texts survive. The kind
// matters in built() and in the choice of the save call.
void IncomeSlipFormState::setIndemnity(bool indemnity)
{
    m_indemnity = indemnity;
    Q_EMIT stateChanged();
}

// An empty or unrelated value clears the slip and turns the form into a creation. Without the
// canConvert() test, value() would yield a default-built slip and editing() would be true.
void IncomeSlipFormState::setSlipValue(const QVariant& value)
{
    m_slip = value.canConvert<IncomeSlip>() && !value.isNull() ? std::optional<IncomeSlip>(value.value<IncomeSlip>()) : std::nullopt;
    fill(QDate::currentDate());
}

void IncomeSlipFormState::setPrefillValue(const QVariant& value)
{
    m_prefill = value.canConvert<IncomeOcrPeriod>() && !value.isNull() ? std::optional<IncomeOcrPeriod>(value.value<IncomeOcrPeriod>()) : std::nullopt;
    fill(QDate::currentDate());
}

void IncomeSlipFormState::setPrefillTypeValue(const QVariant& value)
{
    m_prefillType = value.isValid() && !value.isNull() ? std::optional<QString>(value.toString()) : std::nullopt;
    fill(QDate::currentDate());
}

// Values outside 1 to 12 are dropped here because built() copies m_month without checking it.
void IncomeSlipFormState::setMonth(int month)
{
    if (month < 1 || month > 12 || month == m_month)
        return;
    m_month = month;
    Q_EMIT stateChanged();
}

// Shared by the text setters, with the member to change passed by reference. An unchanged text
// emits nothing, which stops a two-way binding from echoing the same value back.
void IncomeSlipFormState::setText(QString& field, const QString& text)
{
    if (field == text)
        return;
    field = text;
    Q_EMIT stateChanged();
}

void IncomeSlipFormState::setYearText(const QString& text)
{
    setText(m_year, text);
}
void IncomeSlipFormState::setGross(const QString& text)
{
    setText(m_gross, text);
}
void IncomeSlipFormState::setNet(const QString& text)
{
    setText(m_net, text);
}
void IncomeSlipFormState::setWithholding(const QString& text)
{
    setText(m_withholding, text);
}
void IncomeSlipFormState::setSocial(const QString& text)
{
    setText(m_social, text);
}

void IncomeSlipFormState::setIndemnityType(const QString& type)
{
    setText(m_type, TaxKit::isIndemnityType(type) ? type : u"other"_s);
}

// Checks run in order and the first failure is returned: year, then required fields, then number
// format. The form itself is not changed.
std::variant<IncomeSlip, QString> IncomeSlipFormState::built() const
{
    bool ok = false;
    // Both ends are accepted: 2000 and 2100 pass, 1999 and 2101 do not.
    const int year = m_year.trimmed().toInt(&ok);
    if (!ok || year < 2000 || year > 2100)
        return zvTr(u"Année invalide"_s);
    if (m_gross.trimmed().isEmpty() || m_net.trimmed().isEmpty() || m_withholding.trimmed().isEmpty())
        return zvTr(u"Brut, net et précompte sont requis"_s);
    // An amount that does not read as a number stops the save rather than going out as 0; an empty
    // "Cotisations" is 0.
    std::optional<Decimal> amounts[4];
    // The order of this array fixes the indexes used below: 0 gross, 1 net, 2 withholding, 3
    // contributions. Index 3 is the one allowed to be empty.
    const QString* texts[4] = { &m_gross, &m_net, &m_withholding, &m_social };
    for (int i = 0; i < 4; ++i) {
        // Inner spaces go as well, so "1 234,50" reaches the parser as "1234,50".
        const QString t = TextInput::withoutWhiteSpace(*texts[i]);
        amounts[i] = i == 3 && t.isEmpty() ? std::optional<Decimal>(Decimal()) : Decimal::parse(t);
        if (!amounts[i])
            return zvTr(u"Montant invalide"_s);
    }
    IncomeSlip slip;
    // 0 marks a slip that has no id yet; saveTask() uses the id only when editing.
    slip.id = m_slip ? m_slip->id : 0;
    slip.kind = m_indemnity ? u"indemnity"_s : u"salary"_s;
    slip.year = year;
    slip.month = m_month;
    if (m_indemnity)
        slip.indemnityType = m_type;
    slip.gross = amounts[0]->roundedMoney().toDouble();
    slip.net = amounts[1]->roundedMoney().toDouble();
    slip.withholdingTax = amounts[2]->roundedMoney().toDouble();
    slip.socialContributions = amounts[3]->roundedMoney().toDouble();
    // The form offers no field for notes, so those of the edited slip are carried over to keep the
    // update from sending it without them.
    slip.notes = m_slip ? m_slip->notes : std::nullopt;
    return slip;
}

void IncomeSlipFormState::save()
{
    if (m_saving)
        return;
    saveTask();
}

// Validates before raising m_saving, so a refused form stays usable. After a success m_saving is
// not lowered, which makes further calls to save() do nothing on this form.
QCoro::Task<> IncomeSlipFormState::saveTask()
{
    const Guard g = guard();
    const std::variant<IncomeSlip, QString> made = built();
    if (const QString* problem = std::get_if<QString>(&made)) {
        m_saveError = *problem;
        Q_EMIT stateChanged();
        co_return;
    }
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const IncomeSlip slip = std::get<IncomeSlip>(made);
    m_saving = true;
    m_saveError.reset();
    Q_EMIT stateChanged();
    // The mode, kind and id are copied before the wait, so the request does not depend on inputs
    // that change while it runs.
    const bool editingNow = editing();
    const bool indemnity = m_indemnity;
    const qint64 estimationId = m_estimationId;
    // The backend's message, else "Erreur", beside the form; a 401 ends the session (no message).
    const std::optional<ApiAck> ack = co_await act(
        [repos, slip, editingNow, indemnity, estimationId] {
            if (indemnity)
                return editingNow ? repos->taxEstimations.updateIndemnitySlip(slip.id, slip) : repos->taxEstimations.createIndemnitySlip(estimationId, slip);
            return editingNow ? repos->taxEstimations.updateSalarySlip(slip.id, slip) : repos->taxEstimations.createSalarySlip(estimationId, slip);
        },
        zvTr(u"Erreur"_s), { .name = u"save"_s, .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr) {
                                if (!message)
                                    return;
                                m_saving = false;
                                m_saveError = *message;
                                Q_EMIT stateChanged();
                            } });
    if (!g || !ack)
        co_return;
    QString done;
    if (m_indemnity)
        done = editingNow ? zvTr(u"Fiche d'indemnité mise à jour."_s) : zvTr(u"Fiche d'indemnité enregistrée."_s);
    else
        done = editingNow ? zvTr(u"Fiche de salaire mise à jour."_s) : zvTr(u"Fiche de salaire enregistrée."_s);
    toast(done, ZvToasts::Success);
    Q_EMIT saved();
}

// The property keys match the form state's property names, and absent options are left out so that
// the state keeps its empty defaults.
QCoro::Task<bool> showIncomeSlipModal(QPointer<PageContext> context, qint64 year, qint64 estimationId, bool indemnity, std::optional<IncomeOcrPeriod> prefill,
    std::optional<QString> prefillType, std::optional<IncomeSlip> slip)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/TaxEstimation/IncomeSlipForm.qml"_s);
    options.title = indemnity ? u"Fiche d'indemnité"_s : u"Fiche de salaire"_s;
    if (prefill)
        options.subtitle = u"Champs préremplis, vérifiez avant d'enregistrer"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, indemnity ? 0xF21E : 0xF0B1));
    options.size = ZvModalSize::Sm;
    QVariantMap properties { { u"estimationId"_s, estimationId }, { u"estimationYear"_s, year }, { u"indemnity"_s, indemnity } };
    if (slip)
        properties.insert(u"slip"_s, QVariant::fromValue(*slip));
    if (prefill)
        properties.insert(u"prefill"_s, QVariant::fromValue(*prefill));
    if (prefillType)
        properties.insert(u"prefillIndemnityType"_s, *prefillType);
    options.properties = properties;
    QVariant closed = co_await context->modal(options);
    // A value handed over from QML may arrive wrapped in a QJSValue and is unwrapped first. An
    // empty result, as when nothing was saved, converts to false.
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    co_return closed.toBool();
}

#include "moc_income_slip_form_state.cpp"
