/*
 * Edits the configuration of an accounting integration and starts its document sends. setInputs()
 * takes the record and reset() turns it into a draft of rules and schedule fields, which the
 * setters change and saveBody() checks and turns into JSON for save(). The period part keeps its
 * own choice of period and types, and each change of it asks for a new preview. Sending a period
 * or the whole batch runs as a separate named action. The do... coroutines copy what they need
 * before waiting, check a guard afterwards and end with a "done" signal.
 */
#include "accounting_view_state.h"

#include "app/pages/page_context.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/json_key_order.h"
#include "data/models/api_ack.h"
#include "data/models/json_helpers.h"
#include "data/repositories/accounting_repository.h"
#include "data/repositories/repositories.h"
#include "integration_detail_state.h"
#include "integrations_meta.h"
#include "integrations_page_state.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Limits addRule() alone; reset() keeps however many rules the record holds.
constexpr int kMaxRules = 12;

QString textOf(const QJsonValue& value)
{
    // Lets loosely typed JSON through as text: 5 gives "5" and true gives "true", while null and a
    // missing key both give an empty string.
    if (value.isString())
        return value.toString();
    if (value.isUndefined() || value.isNull())
        return {};
    return value.toVariant().toString();
}

/** A decimal integer of the trimmed text, `fallback` when it is empty or not one, kept within the bounds. */
qint64 clampedNumber(const QString& text, qint64 fallback, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    // A number too long for 64 bits counts as unreadable and gives the fallback, not the upper
    // bound. Between 0 and 365, "400" gives 365.
    return std::clamp(ok ? value : fallback, low, high);
}

} // namespace

AccountingViewState::AccountingViewState(QObject* parent)
    : PageState(parent)
{
    // Relays the page's own action signal, so none of the send or save methods has to emit
    // busyChanged itself.
    connect(this, &PageState::actingChanged, this, &AccountingViewState::busyChanged);
}

void AccountingViewState::setDetail(IntegrationDetailState* detail)
{
    if (detail == m_detail)
        return;
    // Without this the former detail would still call readDetail() each time it loads.
    if (m_detail)
        disconnect(m_detail, nullptr, this, nullptr);
    m_detail = detail;
    if (m_detail)
        connect(m_detail, &IntegrationDetailState::loaded, this, &AccountingViewState::readDetail);
    // Read at once, since the detail may have loaded before it was set here and would then send no
    // signal for it.
    readDetail();
}

void AccountingViewState::readDetail()
{
    // Without an entry the former slug, record and draft stay in place; only the signal goes out.
    if (!m_detail || !m_detail->entry()) {
        Q_EMIT inputsChanged();
        return;
    }
    const CatalogIntegration& entry = *m_detail->entry();
    setInputs(entry.slug, entry.name, m_detail->states().accountingFor(entry.slug));
}

void AccountingViewState::setInputs(const QString& slug, const QString& name, std::optional<AccountingIntegration> record)
{
    m_slug = slug;
    m_name = name;
    // The record has to be in place before reset(), which builds the draft from it. Every load of
    // the detail comes through here, so edits not yet saved are replaced by the record's values.
    m_record = std::move(record);
    reset();
    Q_EMIT inputsChanged();
}

void AccountingViewState::reset()
{
    // Without a record the rules end up empty, while the schedule fields keep their last values.
    m_rules.clear();
    if (m_record) {
        const AccountingIntegrationConfig& config = m_record->config;
        for (const QJsonObject& rule : config.rules) {
            AccountingRuleDraft draft;
            draft.email = textOf(rule.value("email"_L1));
            const QJsonValue types = rule.value("types"_L1);
            // A rule whose types are not an array keeps its address and gets no types, so
            // ruleRows() shows it as incomplete.
            if (types.isArray()) {
                for (const QJsonValue& type : types.toArray())
                    draft.types.append(textOf(type));
            }
            m_rules.append(draft);
        }
        m_autoSendEnabled = config.autoSendEnabled;
        m_days = QString::number(config.autoSendDays);
        m_frequency = config.frequency.value_or(u"weekly"_s);
        // Tests for presence, not for zero: a send hour of 0 stays "0", and only a missing one
        // becomes "7".
        m_hour = config.sendHour ? QString::number(*config.sendHour) : u"7"_s;
    }
    Q_EMIT rulesChanged();
    Q_EMIT fieldsChanged();
}

QList<std::pair<QString, QString>> AccountingViewState::offeredTypes() const
{
    QList<std::pair<QString, QString>> out;
    // The record's own types win; the fixed list serves when there is no record or it names none.
    // The slugs are what the rules store and send, the labels are for display only.
    if (m_record && !m_record->documentTypes.isEmpty()) {
        for (const QJsonObject& type : m_record->documentTypes)
            out.append({ textOf(type.value("slug"_L1)), zvTr(textOf(type.value("label"_L1))) });
        return out;
    }
    out = {
        { u"invoices"_s, zvTr(u"Factures"_s) },
        { u"credit-notes"_s, zvTr(u"Notes de crédit"_s) },
        { u"receipts"_s, zvTr(u"Reçus"_s) },
        { u"purchases"_s, zvTr(u"Achats"_s) },
        { u"estimates"_s, zvTr(u"Devis"_s) },
        { u"proforma-invoices"_s, zvTr(u"Factures proforma"_s) },
    };
    return out;
}

QVariantList AccountingViewState::typeRows() const
{
    QVariantList out;
    for (const auto& [slug, label] : offeredTypes())
        out.append(QVariantMap { { u"slug"_s, slug }, { u"label"_s, label } });
    return out;
}

QVariantList AccountingViewState::ruleRows() const
{
    QVariantList out;
    // "complete" asks for an address that is not blank and at least one type; the form of the
    // address is checked only in saveBody().
    for (const AccountingRuleDraft& draft : m_rules)
        out.append(QVariantMap {
            { u"email"_s, draft.email }, { u"types"_s, draft.types }, { u"complete"_s, !draft.email.trimmed().isEmpty() && !draft.types.isEmpty() } });
    return out;
}

void AccountingViewState::setAutoSendEnabled(bool enabled)
{
    if (enabled == m_autoSendEnabled)
        return;
    m_autoSendEnabled = enabled;
    Q_EMIT fieldsChanged();
}

void AccountingViewState::setDays(const QString& days)
{
    if (days == m_days)
        return;
    // Kept as typed, even when it is no number; saveBody() converts and bounds it.
    m_days = days;
    Q_EMIT fieldsChanged();
}

void AccountingViewState::setFrequency(const QString& frequency)
{
    // Replaced before the comparison, so clearing a frequency that is already "weekly" signals
    // nothing.
    const QString value = frequency.isEmpty() ? u"weekly"_s : frequency;
    if (value == m_frequency)
        return;
    m_frequency = value;
    Q_EMIT fieldsChanged();
}

void AccountingViewState::setHour(const QString& hour)
{
    if (hour == m_hour)
        return;
    m_hour = hour;
    Q_EMIT fieldsChanged();
}

void AccountingViewState::addRule()
{
    if (m_rules.size() >= kMaxRules)
        return;
    // A new rule starts with every offered type and no address. Left like that it is not skipped
    // on saving: it has types, so saveBody() refuses it and shows "?" for the address.
    AccountingRuleDraft draft;
    for (const auto& type : offeredTypes())
        draft.types.append(type.first);
    m_rules.append(draft);
    Q_EMIT rulesChanged();
}

void AccountingViewState::removeRule(int index)
{
    if (index < 0 || index >= m_rules.size())
        return;
    m_rules.removeAt(index);
    Q_EMIT rulesChanged();
}

void AccountingViewState::setRuleEmail(int index, const QString& email)
{
    if (index < 0 || index >= m_rules.size() || m_rules.at(index).email == email)
        return;
    // The field keeps its text and focus: the rows are not rebuilt while typing.
    m_rules[index].email = email;
}

void AccountingViewState::toggleRuleType(int index, const QString& slug)
{
    if (index < 0 || index >= m_rules.size())
        return;
    QStringList& types = m_rules[index].types;
    // removeAll() also clears duplicates a record may have brought, so one click is enough to
    // switch the type off. A type switched on goes to the end of the list.
    if (types.contains(slug))
        types.removeAll(slug);
    else
        types.append(slug);
    Q_EMIT rulesChanged();
}

AccountingViewState::SaveBody AccountingViewState::saveBody() const
{
    // Asks for a single @, no white space, and a dot with text on both sides in the part after the
    // @.
    static const QRegularExpression emailRe(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    // Neither a body nor a refusal: save() tests for the record first, so its user never meets
    // this empty result.
    if (!m_record)
        return {};
    QJsonArray rules;
    for (const AccountingRuleDraft& draft : m_rules) {
        const QString email = draft.email.trimmed();
        // Only a rule empty on both sides is dropped silently; a half-filled one stops the whole
        // save with a refusal, and the first such rule decides the message.
        if (email.isEmpty() && draft.types.isEmpty())
            continue;
        if (!emailRe.match(email).hasMatch())
            return { std::nullopt, zvTr(u"Adresse e-mail invalide : {email}"_s, { { u"email"_s, email.isEmpty() ? u"?"_s : email } }) };
        if (draft.types.isEmpty())
            return { std::nullopt, zvTr(u"Choisissez au moins un type de document pour {email}."_s, { { u"email"_s, email } }) };
        rules.append(QJsonObject { { u"email"_s, email }, { u"types"_s, QJsonArray::fromStringList(draft.types) } });
    }
    const AccountingIntegrationConfig& config = m_record->config;
    // No setter here edits this value, so it is sent back as the record had it; a missing key goes
    // out as an explicit null.
    const QJsonValue emailCc = config.raw.value("email_cc"_L1);
    // In the deferred case the switch is sent as the record has it, not as edited here. Days
    // follow the field in both cases: an empty text gives 0.
    QJsonObject body {
        { u"rules"_s, rules },
        { u"email_cc"_s, emailCc.isUndefined() ? QJsonValue(QJsonValue::Null) : emailCc },
        { u"include_xml"_s, true },
        { u"auto_send_enabled"_s, deferred() ? config.autoSendEnabled : m_autoSendEnabled },
        { u"auto_send_days"_s, clampedNumber(m_days, 0, 0, 365) },
    };
    // The schedule goes out only in the deferred case. An hour of "25" is sent as 23, an empty one
    // as 7.
    if (deferred()) {
        body.insert(u"frequency"_s, m_frequency);
        body.insert(u"send_hour"_s, clampedNumber(m_hour, 7, 0, 23));
    }
    return { body, QString() };
}

void AccountingViewState::save()
{
    if (!m_record || saving())
        return;
    const SaveBody built = saveBody();
    // The refusal is found locally, so nothing is sent; saveDone still goes out, for whoever waits
    // for the save to end.
    if (!built.body) {
        toast(built.refusal, ZvToasts::Error);
        Q_EMIT saveDone();
        return;
    }
    doSave(*built.body);
}

QCoro::Task<> AccountingViewState::doSave(QJsonObject body)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard guard = this->guard();
    // A refusal inside a 200 answer saved nothing.
    const std::optional<ApiAck> ack = co_await act([repositories, id = m_record->id, body] { return repositories->accounting.saveConfig(id, body); },
        zvTr(u"Une erreur est survenue. Réessayez."_s), { .name = u"save"_s, .success = zvTr(u"Configuration enregistrée."_s) });
    if (!guard)
        co_return;
    // Marks the end of the attempt, failed or not, while changed goes out only when an
    // acknowledgement came back.
    Q_EMIT saveDone();
    if (ack)
        Q_EMIT changed();
}

QVariantList AccountingViewState::statsTiles() const
{
    return m_record ? IntegrationDetailState::statsTiles(*m_record) : QVariantList();
}

// ---- period sync ----

QList<AccountingPeriodOption> AccountingViewState::closedQuarters(const QDate& today)
{
    QList<AccountingPeriodOption> out;
    // Quarters count from 1: February gives (2 - 1) / 3 + 1 = 1, December gives 4.
    int quarter = (today.month() - 1) / 3 + 1;
    int year = today.year();
    for (int i = 0; i < 4; ++i) {
        // Stepping back before the first entry leaves out the running quarter. On 15 February 2025
        // the list is 2024-Q4, 2024-Q3, 2024-Q2 and 2024-Q1, followed by "2025" for the running
        // year.
        if (--quarter == 0) {
            quarter = 4;
            --year;
        }
        out.append({ u"%1-Q%2"_s.arg(year).arg(quarter), u"Q%1 %2"_s.arg(quarter).arg(year) });
    }
    out.append({ QString::number(today.year()), zvTr(u"Année"_s) + u' ' + QString::number(today.year()) });
    return out;
}

QVariantList AccountingViewState::periodRows() const
{
    QVariantList out;
    // A valid m_today replaces the clock; showPeriods() applies the same rule, so its default is
    // one of these rows.
    for (const AccountingPeriodOption& option : closedQuarters(m_today.isValid() ? m_today : QDate::currentDate()))
        out.append(QVariantMap { { u"key"_s, option.key }, { u"label"_s, option.label }, { u"selected"_s, option.key == m_period } });
    return out;
}

std::optional<QString> AccountingViewState::previewLine(const QJsonObject& answer)
{
    // A count that cannot be read as an integer is taken as 0.
    const auto count = [](const QJsonValue& value) { return asIntOrNull(value).value_or(0); };
    QString line = QString::number(count(answer.value("eligible"_L1))) + u' ' + zvTr(u"à envoyer"_s);
    const QJsonValue breakdown = answer.value("breakdown"_L1);
    if (!breakdown.isUndefined()) {
        // A breakdown may be missing, but one that is present and no object, null included, voids
        // the whole line, and doPreview() then shows an empty text.
        if (!breakdown.isObject())
            return std::nullopt;
        const QJsonObject parts = breakdown.toObject();
        // Listed from two parts on. With 5 eligible, 3 invoices, 2 receipts and 4 sent before, the
        // line reads "5 à envoyer (3 invoices + 2 receipts) · 4 déjà envoyés".
        if (parts.size() > 1) {
            QStringList texts;
            // In the order the server wrote them, not QJsonObject's sorted one.
            for (const QString& key : JsonKeyOrder::keys(parts))
                texts.append(textOf(parts.value(key)) + u' ' + key);
            line += u" ("_s + texts.join(u" + "_s) + u')';
        }
    }
    line += u" · "_s + QString::number(count(answer.value("already_sent"_L1))) + u' ' + zvTr(u"déjà envoyés"_s);
    const qint64 blocked = count(answer.value("peppol_blocked"_L1));
    if (blocked > 0)
        line += u" · "_s + QString::number(blocked) + u' ' + zvTr(u"bloqués Peppol"_s);
    return line;
}

void AccountingViewState::showPeriods()
{
    // Only the first call opens the section and asks for a preview.
    if (m_periodsShown)
        return;
    m_periodsShown = true;
    // Starts on the latest closed quarter unless a period was already chosen. closedQuarters()
    // returns five entries whatever the date, so the first one exists.
    if (m_period.isEmpty())
        m_period = closedQuarters(m_today.isValid() ? m_today : QDate::currentDate()).constFirst().key;
    Q_EMIT periodChanged();
    refreshPreview();
}

void AccountingViewState::choosePeriod(const QString& key)
{
    // Not compared with the current period: choosing the same one again refreshes its preview.
    m_period = key;
    Q_EMIT periodChanged();
    refreshPreview();
}

void AccountingViewState::togglePeriodType(const QString& slug)
{
    if (m_periodTypes.contains(slug))
        m_periodTypes.removeAll(slug);
    else
        m_periodTypes.append(slug);
    Q_EMIT periodChanged();
    refreshPreview();
}

void AccountingViewState::refreshPreview()
{
    // Stands in until the answer comes, so the counts of the former choice are not read as those
    // of the new one.
    m_preview = u"…"_s;
    Q_EMIT periodChanged();
    doPreview(m_period, m_periodTypes);
}

QCoro::Task<> AccountingViewState::doPreview(QString period, QStringList types)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Previews overlap on quick changes: only the latest request's answer writes the line.
    const Guard guard = newGeneration();
    std::exception_ptr failure;
    QJsonObject answer;
    try {
        // The last argument is the difference between the two uses of this call: true for the
        // preview, false in doPeriodSend() for the real send.
        answer = co_await repositories->accounting.periodSync(period, types, true);
    } catch (...) {
        failure = std::current_exception();
    }
    // An outdated preview ends here without writing the line or emitting previewDone.
    if (!guard)
        co_return;
    std::optional<QString> line;
    if (failure) {
        // Quiet, but a refused sign-in still ends the session.
        (void)report(failure, QString(), PageContext::Report::Quiet);
    } else {
        line = previewLine(answer);
    }
    m_preview = line.value_or(QString());
    Q_EMIT periodChanged();
    Q_EMIT previewDone();
}

void AccountingViewState::periodSend()
{
    // Sending needs at least one type, whereas a preview is also requested with an empty list.
    if (periodSending() || m_periodTypes.isEmpty())
        return;
    doPeriodSend(m_period, m_periodTypes);
}

QCoro::Task<> AccountingViewState::doPeriodSend(QString period, QStringList types)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard guard = this->guard();
    const std::optional<QJsonObject> answer = co_await act(
        [repositories, period, types] { return repositories->accounting.periodSync(period, types, false); }, QString(), { .name = u"periodSend"_s });
    if (!guard)
        co_return;
    if (answer) {
        // Only a JSON true counts as success; a missing value or the text "true" shows the message
        // as a warning.
        toast(textOf(answer->value("message"_L1)), answer->value("success"_L1) == QJsonValue(true) ? ZvToasts::Success : ZvToasts::Warning);
        // The counts shown date from before the send. The refresh uses the period and types
        // selected now, which may differ from those just sent.
        refreshPreview();
        Q_EMIT changed();
    }
    Q_EMIT periodSendDone();
}

void AccountingViewState::batchSend()
{
    if (!m_record || batchSending())
        return;
    // The id is handed over by value, so a record replaced while the question is open does not
    // change what gets sent.
    doBatchSend(m_record->id);
}

QCoro::Task<> AccountingViewState::doBatchSend(qint64 id)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard guard = this->guard();
    ZvConfirmOptions options;
    options.title = u"Envoi groupé"_s;
    options.message = u"Cela enverra les documents non-envoyés à toutes les adresses configurées selon leurs règles."_s;
    options.confirmLabel = u"Procéder"_s;
    options.cancelLabel = u"Annuler"_s;
    options.type = ZvConfirmType::Info;
    const bool confirmed = co_await confirm(std::move(options));
    if (!confirmed || !guard) {
        // Declining still emits batchDone so that a waiting caller is released; with the guard
        // gone nothing is emitted.
        if (guard)
            Q_EMIT batchDone();
        co_return;
    }
    // A refusal is no empty queue: its message says why.
    const std::optional<ApiAck> ack = co_await act(
        [repositories, id] { return repositories->accounting.sendAll(id); }, zvTr(u"Une erreur est survenue. Réessayez."_s), { .name = u"batchSend"_s });
    if (!guard)
        co_return;
    if (ack) {
        // An unreadable count is shown as 0. The count only fills the message: "queued" alone
        // decides whether documents are announced as being sent.
        const qint64 pending = asIntOrNull(ack->raw.value("pending"_L1)).value_or(0);
        if (ack->raw.value("queued"_L1) == QJsonValue(true))
            toast(zvTr(u"{count} document(s) en cours d'envoi."_s, { { u"count"_s, pending } }), ZvToasts::Success);
        else
            toast(zvTr(u"Aucun document en attente."_s), ZvToasts::Info);
        Q_EMIT changed();
    }
    // Reached with or without an acknowledgement; the toast and changed above need one.
    Q_EMIT batchDone();
}

void AccountingViewState::webOnly(const QString& title)
{
    integrationsWebOnly(context(), title, m_slug);
}

void AccountingViewState::openHistory()
{
    openUrl(integrationWebUrl(m_slug));
}

#include "moc_accounting_view_state.cpp"
