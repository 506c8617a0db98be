/*
 * Runs the trip form: it holds what the user types, asks the backend for the distance to the
 * chosen party, and saves the trip as new or updated. The typed texts live beside the draft and
 * are copied into it only when saving, so the draft alone is not current while the form is open.
 * Choosing a kind or a party starts an estimate, and a newer choice makes the answer to an older
 * one ignored. The modal function at the end creates the form, shows it, waits for its result and
 * disposes of it.
 */
#include "route_sheet_form_state.h"

#include "app/formats/zv_formats.h"
#include "app/pages/page_context.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QPointer>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

// Fills the fields from the entry, if there is one, and derives the party kind from the ids it
// carries. The kind stays empty for a new trip or one tied only to a document. The context is set
// last, since contextReady() reads the kind.
RouteSheetFormState::RouteSheetFormState(PageContext* context, RouteSheetsService service, RouteSheetFormInput input, QObject* parent)
    : RouteFormState(parent)
    , m_service(service)
    , m_input(std::move(input))
{
    if (m_input.entry)
        m_draft = RouteSheetDraft::fromEntry(*m_input.entry, m_input.duplicate);
    m_distanceText = m_draft.distanceKm ? kmText(*m_draft.distanceKm) : QString();
    m_description = m_draft.description;
    m_note = m_draft.note;
    if (m_draft.customerId)
        m_kind = u"customer"_s;
    else if (m_draft.supplierId)
        m_kind = u"supplier"_s;
    setContext(context);
}

RouteSheetFormState::Heading RouteSheetFormState::heading() const
{
    // Returns French source texts with their values still apart, so that both title() and
    // subtitle() here and the modal can translate them when they draw. A duplicate has an entry as
    // well, and its subtitle says that it is a copy.
    Heading heading { .title = editing() ? u"Modifier"_s : u"Ajouter un déplacement"_s, .subtitle = u"Déplacements professionnels"_s, .values = {} };
    if (m_input.entry) {
        heading.subtitle = m_input.duplicate ? u"Copie du déplacement du {date}"_s : u"Déplacement du {date}"_s;
        heading.values = { { u"date"_s, opsDateSlash(m_input.entry->dateValue()) } };
    }
    return heading;
}

QString RouteSheetFormState::title() const
{
    return zvTr(heading().title);
}

QString RouteSheetFormState::subtitle() const
{
    const Heading heading = this->heading();
    return zvTr(heading.subtitle, heading.values);
}

QString RouteSheetFormState::rateHint() const
{
    return zvTr(u"Calculé automatiquement à {rate} {currency}/km"_s,
        { { u"rate"_s, ZvFormats::moneyDigits(m_input.rate.rate, 3) }, { u"currency"_s, m_input.rate.symbol } });
}

// The kind decides which id counts. After a switch the draft may still hold the other kind's id,
// and this keeps it out of the estimate and the select.
std::optional<qint64> RouteSheetFormState::currentPartyId() const
{
    if (m_kind == "customer"_L1)
        return m_draft.customerId;
    if (m_kind == "supplier"_L1)
        return m_draft.supplierId;
    return std::nullopt;
}

QVariant RouteSheetFormState::partyId() const
{
    const auto id = currentPartyId();
    return id ? QVariant(*id) : QVariant();
}

QVariantList RouteSheetFormState::partyItems() const
{
    QVariantList out;
    if (m_kind.isEmpty())
        return out;
    const bool customers = m_kind == "customer"_L1;
    const QList<RoutePartyOption>& options = customers ? m_input.customers : m_input.suppliers;
    const auto id = currentPartyId();
    // A trip may point to a party that the options do not contain. It then gets an entry of its
    // own at the top, such as "Client #42", so that the select can still show the current value.
    const bool listed = !id || std::any_of(options.cbegin(), options.cend(), [&](const RoutePartyOption& o) { return o.id == *id; });
    if (!listed)
        out.append(
            QVariantMap { { u"value"_s, QVariant(*id) }, { u"label"_s, QString((customers ? u"Client #"_s : u"Fournisseur #"_s) + QString::number(*id)) } });
    for (const RoutePartyOption& option : options)
        out.append(QVariantMap { { u"value"_s, option.id }, { u"label"_s, option.label } });
    return out;
}

bool RouteSheetFormState::showNotice() const
{
    // Shown once a kind is chosen but no party yet, and hidden while the estimate's hint takes its
    // place.
    return !m_hintVisible && !m_kind.isEmpty() && !currentPartyId();
}

QString RouteSheetFormState::estimateText() const
{
    // A missing estimate reads as still being calculated, so the error label appears only after an
    // answer has come.
    if (m_estimating || !m_estimate)
        return zvTr(u"Calcul du trajet…"_s);
    if (m_estimate->success)
        return zvTr(u"Trajet calculé depuis l'adresse de l'entreprise"_s) + (m_estimate->isEstimate() ? zvTr(u" (estimation approximative)"_s) : QString());
    return m_estimate->errorLabel();
}

QString RouteSheetFormState::destination() const
{
    return m_estimate && m_estimate->success ? m_estimate->destination.value_or(QString()) : QString();
}

QString RouteSheetFormState::oneWayChip() const
{
    return m_estimate ? zvTr(u"Aller · {km}"_s, { { u"km"_s, fmtKmShort(m_estimate->distanceKm) } }) : QString();
}

QString RouteSheetFormState::roundTripChip() const
{
    return m_estimate ? zvTr(u"Aller-retour · {roundTripKm}"_s, { { u"roundTripKm"_s, fmtKmShort(m_estimate->roundTripKm) } }) : QString();
}

// Reads the field as typed, with a comma or a point: "12,5" gives 12.5. Empty or unreadable text
// gives 0, which estimateTask() takes as room to fill in a distance.
double RouteSheetFormState::km() const
{
    bool ok = false;
    const double value = QString(m_distanceText).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

QString RouteSheetFormState::kmText(double km)
{
    // 23.46 becomes "23.5" and 12.04 becomes "12", without a trailing zero.
    const double rounded = std::round(km * 10.0) / 10.0;
    if (rounded == std::floor(rounded))
        return QString::number(qint64(rounded));
    // A point in every language: the field reads a point or a comma back.
    return QString::number(rounded, 'f', 1);
}

void RouteSheetFormState::contextReady()
{
    // A form opened on an existing trip already has its kind, so its estimate starts without any
    // action from the user.
    if (!m_kind.isEmpty())
        runEstimate();
}

void RouteSheetFormState::setDate(const QDate& date)
{
    if (!date.isValid())
        return;
    // Noon keeps the picked day whatever the clock change of the night.
    m_draft.date = QDateTime(date, QTime(12, 0));
    Q_EMIT changed();
}

void RouteSheetFormState::setKind(const QString& kind)
{
    if (kind != "customer"_L1 && kind != "supplier"_L1)
        return;
    // The id picked under the previous kind is left in the draft, so switching back finds it again
    // unless a party was picked meanwhile. saveTask() drops whichever id does not match the kind.
    m_kind = kind;
    clearSaveError();
    Q_EMIT changed();
    runEstimate();
}

void RouteSheetFormState::setParty(const QVariant& id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // Anything that is not a number, including the empty value of a cleared select, means no
    // party.
    const std::optional<qint64> chosen = ok && id.isValid() && !id.isNull() ? std::optional<qint64>(value) : std::nullopt;
    if (m_kind == "customer"_L1) {
        m_draft.customerId = chosen;
        // Clearing the other side keeps the draft to one party, as its validation demands.
        m_draft.supplierId.reset();
    } else if (m_kind == "supplier"_L1) {
        m_draft.supplierId = chosen;
        m_draft.customerId.reset();
    }
    clearSaveError();
    Q_EMIT changed();
    runEstimate();
}

void RouteSheetFormState::setDistanceText(const QString& text)
{
    // Only digits and the two separators are kept: "12 km" becomes "12", and a minus sign cannot
    // be entered. Text with two separators gets through here but does not parse, and the save then
    // refuses it.
    QString filtered;
    for (const QChar c : text) {
        if (c.isDigit() || c == u'.' || c == u',')
            filtered += c;
    }
    m_distanceText = filtered;
    clearSaveError();
    Q_EMIT changed();
}

void RouteSheetFormState::setDescription(const QString& text)
{
    m_description = text;
    clearSaveError();
    Q_EMIT changed();
}

void RouteSheetFormState::setNote(const QString& text)
{
    // The last save's message stays, because no check concerns the note and editing it answers
    // none of them.
    m_note = text;
    Q_EMIT changed();
}

void RouteSheetFormState::applyKm(double km)
{
    // The text is what counts when saving: saveTask() parses it again, so an estimate of 23.46 km
    // is sent as 23.5.
    m_distanceText = kmText(km);
    m_draft.distanceKm = km;
    Q_EMIT changed();
}

void RouteSheetFormState::applyOneWay()
{
    // A failed estimate holds no usable distance, so the field is left as it is.
    if (m_estimate && m_estimate->success)
        applyKm(m_estimate->distanceKm);
}

void RouteSheetFormState::applyRoundTrip()
{
    if (m_estimate && m_estimate->success)
        applyKm(m_estimate->roundTripKm);
}

void RouteSheetFormState::runEstimate()
{
    (void)estimateTask();
}

// Asks for the distance to the current party and publishes the answer, unless another call has
// replaced this one in the meantime. A failed request becomes an "unavailable" estimate instead of
// an exception, since runEstimate() discards the task and nobody would receive it.
QCoro::Task<> RouteSheetFormState::estimateTask()
{
    const std::optional<qint64> id = currentPartyId();
    if (!id) {
        // Without a party the request still out no longer counts.
        (void)newGeneration();
        m_hintVisible = false;
        m_estimating = false;
        m_estimate.reset();
        Q_EMIT changed();
        co_return;
    }
    // Taken before the request goes out: a later call starts a new generation, which turns this
    // guard false.
    const Guard request = newGeneration();
    m_hintVisible = true;
    m_estimating = true;
    m_estimate.reset();
    Q_EMIT changed();
    // Also taken before the wait, since the form may be gone when the answer comes; it is tested
    // before report() touches the form.
    const Guard self = guard();
    const bool customer = m_kind == "customer"_L1;
    RouteDistanceEstimate answer;
    try {
        answer = co_await m_service.distance(customer ? id : std::nullopt, customer ? std::nullopt : id);
    } catch (...) {
        // An expired session ends here as on every page; any other failure shows the estimate as unavailable.
        if (self)
            (void)report(std::current_exception(), QString(), PageContext::Report::Quiet);
        answer = RouteDistanceEstimate::unavailable();
    }
    // Past this point members are written, so a replaced request must stop here, or its distance
    // would show under another party.
    if (!request)
        co_return;
    m_estimating = false;
    m_estimate = answer;
    Q_EMIT changed();
    // The round trip is filled in only when the field holds no positive distance. A typed value,
    // or the one of the trip being edited, is never overwritten here.
    if (answer.success && km() <= 0)
        applyKm(answer.roundTripKm);
    // Sent after a failed estimate too, but not for a replaced request or when there is no party.
    Q_EMIT estimateDone();
}

QCoro::Task<> RouteSheetFormState::saveTask()
{
    // Brings the typed texts into the draft, keeps only the id that matches the kind, checks the
    // result and sends it. The draft must be complete before sendForm(), as the calls below read
    // it from the form.
    const QString typed = QString(m_distanceText).replace(u',', u'.').trimmed();
    bool ok = false;
    const double value = typed.toDouble(&ok);
    m_draft.distanceKm = ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    m_draft.description = m_description;
    m_draft.note = m_note;
    if (m_kind == "customer"_L1)
        m_draft.supplierId.reset();
    else if (m_kind == "supplier"_L1)
        m_draft.customerId.reset();
    else {
        // Without a kind no party is sent, so only a trip linked to a document can pass the
        // checks.
        m_draft.customerId.reset();
        m_draft.supplierId.reset();
    }
    if (typed.isEmpty()) {
        refuseSave(zvTr(u"Indiquez la distance parcourue (km)."_s));
        co_return;
    }
    if (const auto message = m_draft.validate()) {
        refuseSave(*message);
        co_return;
    }
    // The kind of save follows editing(); the update addresses the entry by its id, copied into
    // the lambda.
    if (editing())
        co_await sendForm([this, id = m_input.entry->id] { return m_service.update(id, m_draft); }, zvTr(u"Déplacement mis à jour."_s),
            zvTr(u"Erreur lors de la mise à jour"_s));
    else
        co_await sendForm([this] { return m_service.create(m_draft); }, zvTr(u"Déplacement ajouté."_s), zvTr(u"Erreur lors de l'ajout"_s));
}

// Gives true after a save, false when the form is cancelled, and no value when there is no context
// or the modal closes without a result.
QCoro::Task<std::optional<bool>> showRouteSheetModal(PageContext* context, RouteSheetsService service, RouteSheetFormInput input)
{
    if (!context)
        co_return std::nullopt;
    auto* form = new RouteSheetFormState(context, service, std::move(input));
    // The form can be destroyed while the modal is open. The pointer then becomes null, and the
    // deletion after the wait is skipped.
    QPointer<RouteSheetFormState> guard(form);
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/RouteSheets/RouteSheetForm.qml"_s);
    // In French: the modal translates them as it draws them, in the language of the moment.
    const RouteSheetFormState::Heading heading = form->heading();
    options.title = heading.title;
    options.subtitle = heading.subtitle;
    options.textValues = heading.values;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, form->editing() ? 0xF304 : 0xF4D7));
    options.size = ZvModalSize::Lg;
    options.properties = { { u"form"_s, QVariant::fromValue(form) } };
    ZvModalRequest* request = context->overlays().openModal(options);
    const QVariant result = co_await awaitZvOverlay(request);
    // Deferred to the event loop, so that the form is not destroyed in the middle of a call or
    // signal still running on it.
    if (guard)
        guard->deleteLater();
    if (!result.isValid() || result.isNull())
        co_return std::nullopt;
    co_return result.toBool();
}

#include "moc_route_sheet_form_state.cpp"
