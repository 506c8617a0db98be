/*
 * Drives a party form from opening to leaving. The context's arrival starts it once: the duplicate
 * search and tour handle are set up, then references and record are read and shown together. Edits
 * to the VAT number or company schedule background lookups, whose late answers are sorted out by a
 * generation counter and a comparison with the field. A save runs the duplicate search, the write
 * and the tags in that order, then navigates to the record. After each wait the code checks that
 * the form is still in use before touching the fields; disposal ends the timer and the handle.
 */
#include "party_form_state.h"
#include "core/text_input.h"

#include "app/demo/demo_controller.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/vies_result.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/contacts_format.h"
#include "ui/components/overlays/zv_toasts.h"

using namespace Qt::StringLiterals;

namespace {

/** Fills a blank field with a part of a VIES answer; whether it did. */
bool partyFormFillBlank(QString& field, const std::optional<QString>& part)
{
    // A field holding only spaces counts as blank, while anything the user typed is kept. A
    // missing or empty part leaves the field untouched.
    if (!field.trimmed().isEmpty() || !part || part->isEmpty())
        return false;
    field = *part;
    return true;
}

QString partyFormConnectionMessage()
{
    return zvTr(u"Connexion impossible. Vérifiez votre réseau."_s);
}

} // namespace

PartyFormState::PartyFormState(PartyKind kind, QLatin1StringView handleId, QObject* parent)
    : PageState(parent)
    , m_kind(kind)
    , m_demoHandle(new PartyFormDemoHandle(this))
    , m_tags(new TagSelection(this))
    , m_registration(handleId)
{
    m_viesTimer.setSingleShot(true);
    m_viesTimer.setInterval(kViesDelayMs);
    connect(&m_viesTimer, &QTimer::timeout, this, &PartyFormState::checkVies);
    // saving() is derived from acting(), so bindings on it need changed() whenever an action
    // starts or ends.
    connect(this, &PageState::actingChanged, this, &PartyFormState::changed); // saving

    // These slots capture this, which is why dispose() clears the handle before the form goes.
    m_demoHandle->setVatSlot = [this](const QString& text) { setVatNumber(text); };
    m_demoHandle->checkViesSlot = [this] { return doCheckVies(); };
    m_demoHandle->viesStatusSlot = [this] { return m_viesState; };
    m_demoHandle->companyNameSlot = [this] { return m_company; };
    m_demoHandle->setCompanyNameSlot = [this](const QString& text) { setCompany(text); };
    m_demoHandle->confirmDuplicateSlot = [this] {
        if (DuplicateCheckController* controller = dup())
            controller->confirm();
    };
    m_demoHandle->saveSlot = [this] { return doSave(); };
}

PartyFormState::~PartyFormState()
{
    dispose();
}

// ---- inputs --------------------------------------------------------------------------------------

QObject* PartyFormState::demoController() const
{
    return m_demoController;
}

void PartyFormState::setDemoController(QObject* controller)
{
    auto* demo = qobject_cast<DemoController*>(controller);
    if (demo == m_demoController)
        return;
    m_demoController = demo;
    reregisterHandle();
    Q_EMIT inputsChanged();
}

void PartyFormState::setPartyId(qint64 id)
{
    // Zero and negative ids mean that a new record is being created: 0 gives none, 42 gives an
    // edit of record 42.
    const std::optional<qint64> value = id > 0 ? std::optional(id) : std::nullopt;
    if (value == m_partyId)
        return;
    m_partyId = value;
    Q_EMIT inputsChanged();
}

void PartyFormState::reregisterHandle()
{
    // The handle is registered only between start() and dispose(); a demo controller set earlier
    // is just remembered until start() calls this again.
    m_registration.update(m_demoHandle, m_demoController, m_started && !m_disposed);
}

// ---- fields --------------------------------------------------------------------------------------

void PartyFormState::setText(QString& member, const QString& text)
{
    if (member == text)
        return;
    member = text;
    Q_EMIT changed();
}

void PartyFormState::setFlag(bool& member, bool on)
{
    if (member == on)
        return;
    member = on;
    Q_EMIT changed();
}

void PartyFormState::setId(std::optional<qint64>& member, const QVariant& value)
{
    // A null, invalid or non-numeric value clears the selection: "42" selects 42, "abc" leaves
    // none.
    std::optional<qint64> id;
    if (value.isValid() && !value.isNull()) {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        if (ok)
            id = number;
    }
    if (id == member)
        return;
    member = id;
    Q_EMIT changed();
}

QVariant PartyFormState::idValue(const std::optional<qint64>& id)
{
    return id ? QVariant(*id) : QVariant();
}

void PartyFormState::setVatNumber(const QString& text)
{
    // Checked here as well as in setText, because setting the same text again must not restart the
    // lookup delay or the duplicate search.
    if (m_vatNumber == text)
        return;
    setText(m_vatNumber, text);
    scheduleVies();
    scheduleDup();
}

void PartyFormState::setCompany(const QString& text)
{
    if (m_company == text)
        return;
    setText(m_company, text);
    scheduleDup();
}

void PartyFormState::setPostalCode(const QString& text)
{
    setText(m_postalCode, text);
}

void PartyFormState::setCity(const QString& text)
{
    setText(m_city, text);
}

void PartyFormState::setArchived(bool on)
{
    setFlag(m_archived, on);
}

DuplicateCheckController* PartyFormState::dup()
{
    // Without repositories this stays null and a later call tries again. The party id is read
    // once, at creation, so it has to be set before the first call; otherwise the edited record
    // would not be excluded from its own duplicate search.
    if (!m_dup && repositories()) {
        m_dup = new DuplicateCheckController(std::make_unique<DuplicatePartyGuard>(*repositories()), m_kind, m_partyId, this);
        connect(m_dup, &DuplicateCheckController::changed, this, &PartyFormState::changed);
        Q_EMIT inputsChanged();
    }
    return m_dup;
}

QVariantList PartyFormState::countries() const
{
    QVariantList out;
    for (const Country& country : m_refs.countries)
        out.append(QVariant::fromValue(country));
    return out;
}

bool PartyFormState::saveEnabled() const
{
    return !loading() && !(m_dup && m_dup->blocks());
}

// ---- opening and loading -------------------------------------------------------------------------

void PartyFormState::contextReady()
{
    start();
}

void PartyFormState::start()
{
    if (m_started || m_disposed)
        return;
    m_started = true;
    (void)dup();
    // m_started is already true here, which the registration depends on.
    reregisterHandle();
    load();
}

void PartyFormState::load()
{
    doLoad();
}

QCoro::Task<std::pair<PartyFormRefs, std::function<void()>>> PartyFormState::readForm(Repositories& repositories)
{
    // The references first, then the record, while the form is there (its load drops what a gone form read).
    const Guard alive = guard();
    PartyFormRefs refs = co_await PartyFormRefs::load(repositories, m_kind == PartyKind::supplier);
    if (!alive || m_disposed)
        co_return {};
    std::function<void()> showRecord = co_await fetchRecord(repositories);
    co_return std::pair(std::move(refs), std::move(showRecord));
}

QCoro::Task<> PartyFormState::doLoad()
{
    if (!repositories() || m_disposed)
        co_return;
    // After a 401 the router shows the sign-in page; the form stays as it is meanwhile.
    QCoro::Task<std::optional<std::pair<PartyFormRefs, std::function<void()>>>> loading
        = PageState::load(readForm(*repositories()), partyFormConnectionMessage());
    // Taken once the new load has been started, so that it stands for this load; a later one makes
    // it stale and the answer below is dropped.
    const Guard latest = currentGeneration();
    Q_EMIT changed();
    std::optional<std::pair<PartyFormRefs, std::function<void()>>> read = co_await std::move(loading);
    // Only the latest load of a form still shown counts.
    if (!latest || m_disposed)
        co_return;
    if (!read) {
        if (hasError())
            Q_EMIT changed();
        co_return;
    }
    // The references go in before the record is shown, so that the record's function can look
    // things up in them. That function is empty only when readForm stopped early for a form gone
    // or disposed, a case the check after the wait has already left; calling an empty
    // std::function would throw.
    m_refs = std::move(read->first);
    read->second();
    Q_EMIT refsChanged();
    Q_EMIT changed();
}

TaggableType PartyFormState::taggableType() const
{
    return m_kind == PartyKind::supplier ? TaggableType::supplier : TaggableType::customer;
}

void PartyFormState::showTags(const QJsonObject& raw, qint64 id)
{
    m_tags->reset(Tag::ofRaw(raw));
    (void)m_tags->loadFrom(&repositories()->tags, taggableType(), id);
}

// ---- VIES ----------------------------------------------------------------------------------------

QString PartyFormState::cleanVat(const QString& text)
{
    return TextInput::withoutWhiteSpace(text).remove(u'.');
}

void PartyFormState::scheduleVies()
{
    // Restarting the timer on each change means that only a pause in typing triggers a lookup. The
    // length is that of the cleaned text: "BE 0123.456.789" counts 12 and starts the timer, "BE
    // 0123" counts 6 and returns the state to idle.
    m_viesTimer.stop();
    if (cleanVat(m_vatNumber).size() >= 9) {
        if (!m_disposed)
            m_viesTimer.start();
        return;
    }
    // A shorter number also drops the answer of a lookup still under way.
    ++m_viesGeneration;
    if (m_viesState != u"idle") {
        m_viesState = u"idle"_s;
        Q_EMIT changed();
    }
}

void PartyFormState::checkVies()
{
    doCheckVies();
}

QCoro::Task<> PartyFormState::doCheckVies()
{
    // Tested first in current(), so that no member is read once the form is gone.
    const Guard alive = guard();
    const QString vat = cleanVat(m_vatNumber).toUpper();
    if (vat.size() < 9 || !repositories() || m_disposed)
        co_return;
    // A check asked for directly replaces the delayed one, which would otherwise send the same
    // number again.
    m_viesTimer.stop();
    // The counter tells apart two lookups of the same number. It does not cover an edit to another
    // number of 9 characters or more, since scheduleVies leaves it alone then; the comparison with
    // the field's text rejects the old answer in that case.
    const int generation = ++m_viesGeneration;
    m_viesState = u"checking"_s;
    Q_EMIT changed();
    // An answer counts only for the latest lookup, and only while the field still holds the number asked.
    const auto current = [&] { return alive && !m_disposed && generation == m_viesGeneration && cleanVat(m_vatNumber).toUpper() == vat; };
    try {
        const ViesResult result = co_await repositories()->reference.viesResult(vat);
        if (!current())
            co_return;
        m_viesState = result.valid ? u"valid"_s : u"invalid"_s;
        // Kept for an invalid answer too, whereas the fields below are filled only from a valid
        // one.
        m_viesName = result.name;
        bool searchAgain = false;
        if (result.valid) {
            // The fields are written directly, not through setCompany, so no duplicate search
            // starts by itself; applyValidVies decides whether one is needed. The company's result
            // is kept for that decision.
            const bool companyFilled = partyFormFillBlank(m_company, result.name);
            partyFormFillBlank(m_address, result.street);
            partyFormFillBlank(m_postalCode, result.postcode);
            partyFormFillBlank(m_city, result.city);
            // An answer without a country falls back on the one read from the VAT number itself.
            const QString code = (result.countryCode.isEmpty() ? vatCountry(vat) : result.countryCode).toUpper();
            searchAgain = applyValidVies(code, companyFilled);
        }
        Q_EMIT changed();
        if (searchAgain)
            scheduleDup();
    } catch (...) {
        // A failure of an outdated lookup must not replace the state of a newer one.
        if (current()) {
            m_viesState = u"error"_s;
            Q_EMIT changed();
        }
    }
}

// Emits nothing itself: the caller has to emit changed(), as doCheckVies does after
// applyValidVies.
void PartyFormState::selectCountry(const QString& code)
{
    for (const Country& country : std::as_const(m_refs.countries)) {
        if (country.code == code) {
            m_countryId = country.id;
            return;
        }
    }
}

// ---- duplicates ----------------------------------------------------------------------------------

void PartyFormState::scheduleDup()
{
    if (m_disposed)
        return;
    if (DuplicateCheckController* controller = dup())
        controller->schedule(duplicateEmail(), m_company, m_vatNumber);
}

// ---- save ----------------------------------------------------------------------------------------

QJsonObject PartyFormState::bodyOf(const QList<BodyEntry>& entries) const
{
    QJsonObject body;
    for (const auto& [key, value] : entries) {
        // Undefined and null differ here: an undefined value is dropped, a null one is sent on a
        // create as well as on an update.
        if (value.isUndefined())
            continue;
        // A create leaves empty texts out; an update sends them, so that the backend clears the field.
        if (!editing() && value.isString() && value.toString().isEmpty())
            continue;
        body.insert(key, value);
    }
    return body;
}

QString PartyFormState::idPath(std::optional<qint64> id) const
{
    const QString list = m_kind == PartyKind::supplier ? u"/suppliers"_s : u"/customers"_s;
    // For a supplier, id 42 gives "/suppliers/42" and no id gives the list, "/suppliers".
    return id ? list + u'/' + QString::number(*id) : list;
}

void PartyFormState::save()
{
    // The form is passed as a parameter, not captured: a coroutine's frame keeps its parameters,
    // while captures would die with this temporary lambda at the end of the statement.
    [](PartyFormState* state) -> QCoro::Task<> { (void)co_await state->doSave(); }(this);
}

QCoro::Task<std::optional<qint64>> PartyFormState::doSave()
{
    if (!repositories() || m_disposed || saving() || loading())
        co_return std::nullopt;
    // Checked before the action begins, so a nameless form neither shows as saving nor runs a
    // duplicate search.
    if (const std::optional<QString> missing = missingNameMessage()) {
        toast(*missing, ZvToasts::Warning);
        co_return std::nullopt;
    }
    // The search for duplicates, the write and the tags are one action: a press while any of them runs starts nothing.
    const std::optional<std::optional<qint64>> saved = co_await act([=, this] { return sendUnlessDuplicate(); }, QString(), { .name = u"save"_s });
    // The outer optional is empty when the action gave no result, the inner one when it ran but
    // saved nothing; callers get none for both.
    co_return saved ? *saved : std::nullopt;
}

QCoro::Task<std::optional<qint64>> PartyFormState::sendUnlessDuplicate()
{
    const Guard alive = guard();
    const SaveTexts texts = saveTexts();
    // dup() can only make the controller when there are repositories, which doSave checks before
    // coming here.
    DuplicateCheckController* controller = dup();
    // Searches now instead of relying on the scheduled search, which may not have seen the latest
    // edits yet.
    const DuplicateCheck check = co_await controller->checkNow();
    if (!alive || m_disposed)
        co_return std::nullopt;
    if (check.blocks()) {
        toast(texts.duplicateVat, ZvToasts::Error);
        co_return std::nullopt;
    }
    // A similar record stops this save only until the user confirms it; they then have to press
    // save again.
    if (controller->needsConfirmation()) {
        toast(texts.similar, ZvToasts::Warning);
        co_return std::nullopt;
    }
    // Built after the search, so the body holds the fields as they are at this moment, including
    // edits made during the wait.
    const QJsonObject body = payload();
    const bool creating = !m_partyId;
    Repositories* repositories = this->repositories();
    // Reported quietly because the failed callback shows its own toast, with the text chosen by
    // saveFailureText.
    const std::optional<ApiAck> ack = co_await act([=, this] { return sendRecord(*repositories, body); }, zvTr(u"Enregistrement refusé."_s),
        { .name = u"send"_s, .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr failure) {
             if (message)
                 toast(saveFailureText(*message, failure), ZvToasts::Error);
         } });
    if (!ack || m_disposed)
        co_return std::nullopt;
    // The id in the answer wins; an update whose answer carries none falls back on the edited
    // record's id.
    const std::optional<qint64> id = ack->id() ? ack->id() : m_partyId;
    // The tags go once the record exists; their failure (reported by the selection) does not undo the save.
    (void)co_await m_tags->save(&repositories->tags, taggableType(), id);
    // The record is already written, so its id is returned even though the form can no longer show
    // a toast or navigate.
    if (!alive || m_disposed)
        co_return id;
    // Saving stays on: the page is leaving.
    m_leaving = true;
    Q_EMIT changed();
    toast(creating ? texts.created : texts.updated, ZvToasts::Success);
    go(idPath(id));
    co_return id;
}

QString PartyFormState::saveFailureText(const QString& message, std::exception_ptr failure)
{
    // The backend's message, a refusal's text, or what kind of failure it was.
    const ApiFailure read = readApiFailure(failure);
    // With no backend message, a status of 500 gives "Erreur serveur (500)." and no status at all
    // gives the connection message. Status 200 keeps the given message, as the server did answer.
    if (!read.message.isEmpty() || read.status == 200)
        return message;
    return read.status ? zvTr(u"Erreur serveur ({statusCode})."_s, { { u"statusCode"_s, *read.status } }) : partyFormConnectionMessage();
}

void PartyFormState::back()
{
    go(idPath(m_partyId));
}

void PartyFormState::dispose()
{
    if (m_disposed)
        return;
    // Set first, so that anything the steps below trigger already finds the form disposed. The
    // early return lets the page and the destructor both call this.
    m_disposed = true;
    m_registration.clear();
    m_demoHandle->clear();
    m_viesTimer.stop();
    if (m_dup)
        m_dup->dispose();
}

#include "moc_party_form_state.cpp"
