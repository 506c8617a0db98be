/*
 * Drives the four-step form that creates a social contribution, from its reference data to the
 * upload of its documents. Separate loads fill in the counters, the shop's own counter and the
 * means of payment, in whatever order they answer. Setters change one choice and raise
 * `changedState`, after which views read the derived amounts and items again. `next` checks a step
 * before leaving it; `submit` sends the collected body, then uploads the pending files one at a
 * time under the new id. Coroutines take a guard before they wait and test it before touching the
 * state again.
 */
#include "social_contribution_wizard_state.h"

#include "core/api_exception.h"
#include "core/decimal.h"
#include "core/i18n.h"
#include "core/off_thread.h"
#include "data/models/shop.h"
#include "data/repositories/repositories.h"
#include "social_contribution_detail_state.h"
#include "social_contribution_vocabulary.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QFile>
#include <QFileInfo>
#include <QVariantMap>
#include <qcorofuture.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

SocialContributionWizardState::SocialContributionWizardState(QObject* parent)
    : PageState(parent)
    , m_year(QDate::currentDate().year())
    , m_startDate(QDate::currentDate())
{
}

SocialContributionWizardState::~SocialContributionWizardState() = default;

void SocialContributionWizardState::contextReady()
{
    loadCounters();
    loadShop();
    // The hooks are given by position: changed, ended, read. They capture `this` bare and depend
    // on the guard passed beside them, under which answers apply only while this state exists.
    if (Repositories* repos = repositories())
        m_payment.load(*repos, guard(),
            { [this] { Q_EMIT changedState(); }, [this] { Q_EMIT referenceLoaded(); },
                [this](QCoro::Task<> call, QString name) { return read(std::move(call), QString(), { .name = std::move(name) }); } });
}

void SocialContributionWizardState::setNotes(const QString& notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    Q_EMIT changedState();
}

void SocialContributionWizardState::setTotalText(const QString& text)
{
    // The filtered text is compared, not the typed one: a refused character leaves the value as it
    // was and raises no signal.
    const QString filtered = schedDecimalFilter(text);
    if (filtered == m_totalText)
        return;
    m_totalText = filtered;
    Q_EMIT changedState();
}

// Keeps digits only, so "1 2x" becomes "12". The length isn't limited here; `countValue` and
// `next` deal with a number that is too large.
void SocialContributionWizardState::setCountText(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits.append(c);
    }
    if (digits == m_countText)
        return;
    m_countText = digits;
    Q_EMIT changedState();
}

bool SocialContributionWizardState::isCard() const
{
    return m_payment.isCard();
}

double SocialContributionWizardState::totalValue() const
{
    return schedParse(m_totalText).toDouble();
}

// An empty text or a number too large for an int gives 0, which `next` refuses like a missing
// count.
int SocialContributionWizardState::countValue() const
{
    bool ok = false;
    const int count = m_countText.trimmed().toInt(&ok);
    return ok ? count : 0;
}

double SocialContributionWizardState::installmentValue() const
{
    const int count = countValue();
    return count < 1 ? 0.0 : totalValue() / double(count);
}

// The shown amount is divided as a decimal to two places instead of being taken from the double of
// `installmentValue`: 100 over 3 gives 33.33. Without a usable count it shows zero, so the
// division never meets a zero divisor.
QString SocialContributionWizardState::installmentText() const
{
    const int count = countValue();
    if (count < 1)
        return schedNum(std::optional<double>(0.0)) + u" €"_s;
    return schedNum(schedParse(m_totalText).divided(Decimal::fromInt(count), 2).value_or(Decimal())) + u" €"_s;
}

QString SocialContributionWizardState::totalValueText() const
{
    return schedNum(schedParse(m_totalText)) + u" €"_s;
}

QVariantList SocialContributionWizardState::counterItems() const
{
    QVariantList out;
    for (const EnterpriseCounter& counter : m_counters)
        out.append(QVariantMap { { u"value"_s, counter.id }, { u"label"_s, counter.name }, { u"logo"_s, counter.logo.value_or(QString()) } });
    return out;
}

QVariantList SocialContributionWizardState::paymentTypesValue() const
{
    return m_payment.typeValues();
}

// The title is the bank's name, else the label, else the IBAN; the subtitle is the label, else the
// IBAN. An account with a bank name and no label thus shows the bank above its IBAN. The search
// text holds the bank name and the IBAN, not the label.
QVariantList SocialContributionWizardState::accountItems() const
{
    QVariantList out;
    for (const ShopBankAccount& account : m_payment.accounts()) {
        const QString label = account.bankName && !account.bankName->isEmpty() ? *account.bankName
            : account.label && !account.label->isEmpty()                       ? *account.label
                                                                               : account.iban;
        const QString second = account.label && !account.label->isEmpty() ? *account.label : account.iban;
        out.append(QVariantMap { { u"value"_s, account.id }, { u"label"_s, label }, { u"subtitle"_s, second },
            { u"search"_s, QString(account.bankName.value_or(QString()) + u' ' + account.iban) } });
    }
    return out;
}

// The title falls back from the label to the card type, then to the id, as "#7". With last digits
// 1234 and type "debit" the subtitle reads "•••• 1234 · debit".
QVariantList SocialContributionWizardState::cardItems() const
{
    QVariantList out;
    for (const ShopBankCard& card : m_payment.cards()) {
        const QString label = card.label && !card.label->isEmpty() ? *card.label
            : card.cardType && !card.cardType->isEmpty()           ? *card.cardType
                                                                   : u"#"_s + QString::number(card.id);
        QString second = card.lastFour ? u"•••• "_s + *card.lastFour : QString();
        if (card.cardType && !card.cardType->isEmpty())
            second += u" · "_s + *card.cardType;
        out.append(QVariantMap { { u"value"_s, card.id }, { u"label"_s, label }, { u"subtitle"_s, second } });
    }
    return out;
}

// Sizes are rounded to the nearest kilobyte of 1024 bytes: 1536 bytes show as 2, and fewer than
// 512 as 0. The PDF mark comes from the file name's ending, in any case, not from the content.
QVariantList SocialContributionWizardState::pendingFilesValue() const
{
    QVariantList out;
    for (const SocialContributionPendingFile& file : m_pending)
        out.append(QVariantMap { { u"name"_s, file.name }, { u"size"_s, file.size },
            { u"kilobytes"_s, zvTr(u"{bytes} Ko"_s, { { u"bytes"_s, QString::number(std::llround(double(file.size) / 1024.0)) } }) },
            { u"pdf"_s, file.name.toLower().endsWith(".pdf"_L1) } });
    return out;
}

void SocialContributionWizardState::chooseCounter(qint64 id)
{
    m_counterId = id > 0 ? std::optional<qint64>(id) : std::nullopt;
    Q_EMIT changedState();
}

// With a quarter chosen, the start date moves to that quarter's first day in the new year,
// replacing a date picked by hand. Without one, the start date stays.
void SocialContributionWizardState::chooseYear(int year)
{
    if (year <= 0)
        return;
    m_year = year;
    if (m_quarter)
        m_startDate = QDate(m_year, 3 * *m_quarter - 2, 1);
    Q_EMIT changedState();
}

// A quarter is paid in one instalment from its first day: for quarter 3 the month is 3 × 3 - 2 =
// 7, so 1 July. A value outside 1 to 4 stands for the whole year, with four instalments and the
// start date left alone. Both cases set the frequency back to quarterly.
void SocialContributionWizardState::setQuarter(int quarter)
{
    m_frequency = u"quarterly"_s;
    if (quarter < 1 || quarter > 4) {
        m_quarter.reset();
        m_countText = u"4"_s;
    } else {
        m_quarter = quarter;
        m_countText = u"1"_s;
        m_startDate = QDate(m_year, 3 * quarter - 2, 1);
    }
    Q_EMIT changedState();
}

void SocialContributionWizardState::chooseType(const QString& slug)
{
    m_type = slug;
    // The error shown on the first step asks for this very choice, so it goes as soon as one is
    // made.
    m_stepError.reset();
    Q_EMIT changedState();
}

void SocialContributionWizardState::chooseFrequency(const QString& frequency)
{
    m_frequency = frequency.isEmpty() ? u"quarterly"_s : frequency;
    Q_EMIT changedState();
}

void SocialContributionWizardState::chooseStartDate(const QDate& date)
{
    // An invalid date is refused, so the start date formatted in `body` is the last valid one.
    if (!date.isValid())
        return;
    m_startDate = date;
    Q_EMIT changedState();
}

// The payment choice is a plain class without signals, so the change is announced from here; the
// account and card setters do the same.
void SocialContributionWizardState::choosePaymentType(qint64 id)
{
    m_payment.chooseType(id);
    Q_EMIT changedState();
}

void SocialContributionWizardState::chooseBankAccount(qint64 id)
{
    m_payment.chooseAccount(id);
    Q_EMIT changedState();
}

void SocialContributionWizardState::chooseBankCard(qint64 id)
{
    m_payment.chooseCard(id);
    Q_EMIT changedState();
}

// The checks run in order and the first that fails sets the message and keeps the step. Writing
// `!(total > 0)` also refuses a value that isn't a number, which `total <= 0` would let pass. The
// count must lie between 1 and 48, and step 4 is the last: going on from it stays there.
void SocialContributionWizardState::next()
{
    if (m_step == 1 && m_type.isEmpty()) {
        m_stepError = zvTr(u"Type de cotisation"_s);
    } else if (m_step == 2 && (!(totalValue() > 0.0) || countValue() < 1)) {
        m_stepError = zvTr(u"Montant total"_s);
    } else if (m_step == 2 && countValue() > 48) {
        m_stepError = zvTr(u"Nombre d'échéances : 48 maximum"_s);
    } else {
        m_stepError.reset();
        m_step = std::min(4, m_step + 1);
        // As a schedule wizard's step: the second press of a double click lands on nothing, not on the backdrop.
        ZvPressGate::actionStarted();
    }
    Q_EMIT changedState();
}

void SocialContributionWizardState::back()
{
    if (m_step <= 1)
        return;
    --m_step;
    Q_EMIT changedState();
}

void SocialContributionWizardState::pickFiles()
{
    pickTask();
}

QCoro::Task<> SocialContributionWizardState::pickTask()
{
    // Taken before the dialog opens, since the form can be closed while the user is still choosing
    // files.
    const Guard g = guard();
    const QStringList paths = co_await openFileDialog().chooseOpenPaths(zvTr(u"Documents"_s), { u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s });
    if (!g || paths.isEmpty())
        co_return;
    addPaths(paths);
}

// A file of exactly the maximum size is accepted. One that no longer exists reports size 0 and is
// accepted too; it is counted as not sent when the upload fails to open it.
void SocialContributionWizardState::addPaths(const QStringList& paths)
{
    for (const QString& path : paths) {
        const qint64 size = QFileInfo(path).size();
        if (size > kScMaxUploadBytes)
            continue;
        m_pending.append(SocialContributionPendingFile { path, scBaseName(path), size });
    }
    Q_EMIT changedState();
}

void SocialContributionWizardState::removePending(int index)
{
    if (index < 0 || index >= m_pending.size())
        return;
    m_pending.removeAt(index);
    Q_EMIT changedState();
}

// A chosen quarter always sends one instalment, whatever the count's text says, because that text
// can be edited after the quarter is set. Blank notes and an absent quarter go out as null rather
// than being left out.
QJsonObject SocialContributionWizardState::body() const
{
    const QString notes = m_notes.trimmed();
    return QJsonObject {
        { u"enterprise_counter_id"_s, scIdOrNull(m_counterId) },
        { u"year"_s, m_year },
        { u"quarter"_s, m_quarter ? QJsonValue(*m_quarter) : QJsonValue(QJsonValue::Null) },
        { u"contribution_type"_s, m_type },
        { u"total_amount"_s, totalValue() },
        { u"installments_count"_s, m_quarter ? 1 : countValue() },
        { u"frequency"_s, m_frequency },
        { u"start_date"_s, opsApiDate(m_startDate) },
        { u"payment_type_id"_s, m_payment.typeValue() },
        { u"bank_account_id"_s, m_payment.accountValue() },
        { u"description"_s, notes.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(notes) },
    };
}

// The task runs up to its first wait before this call returns, so the flag is already set when a
// second press arrives. After a success it stays set, and the same form can't create the
// contribution twice.
void SocialContributionWizardState::submit()
{
    if (!m_submitting)
        submitTask();
}

QCoro::Task<> SocialContributionWizardState::submitTask()
{
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    m_submitting = true;
    m_stepError.reset();
    Q_EMIT changedState();
    const auto refused = scShowFailure(context());
    // The body is built when the lambda is, so edits made while the request is under way don't
    // change what is sent.
    const std::optional<ApiAck> made = co_await act([repos, fields = body()] { return repos->socialContributions.create(fields); },
        zvTr(u"Erreur lors de la création"_s),
        { .name = u"submit"_s, .how = PageContext::Report::Quiet, .failed = [this, refused](const std::optional<QString>& message, std::exception_ptr failure) {
             // The flag is cleared before anything is announced, so a view that reacts to the
             // failure can submit again at once.
             m_submitting = false;
             Q_EMIT changedState();
             refused(message, failure);
             Q_EMIT submitFailed();
         } });
    // The failure callback has already reported the error and freed the form.
    if (!made)
        co_return;
    const ApiAck ack = *made;
    // The documents follow the creation, one after the other; the bytes are read off the UI thread.
    int failed = 0;
    if (const std::optional<qint64> id = ack.id()) {
        // A copy, because the loop waits between files and `removePending` could change the list
        // meanwhile.
        const QList<SocialContributionPendingFile> files = m_pending;
        for (qsizetype i = 0; i < files.size(); ++i) {
            const SocialContributionPendingFile file = files.at(i);
            try {
                const QString path = file.path;
                // The lambda captures only the path, so the worker thread touches no member of
                // this state.
                const QByteArray bytes = co_await runOffUiThread([path] {
                    QFile source(path);
                    if (!source.open(QIODevice::ReadOnly))
                        throw std::runtime_error("unreadable file");
                    // One byte beyond the limit is enough to tell a file that grew after it was
                    // chosen, without reading the rest of it.
                    return source.read(kScMaxUploadBytes + 1);
                });
                if (!g)
                    co_return;
                if (bytes.size() > kScMaxUploadBytes) {
                    ++failed;
                    continue;
                }
                // Each file owns an equal part of the bar, whatever its size. For the second of
                // four files the base is 0.25 and the share 0.25, so half of it sent shows 0.375.
                const double base = double(i) / double(files.size());
                const double share = 1.0 / double(files.size());
                // A refused upload counts as not sent; a 401 ends the session (the report gives no message): no more uploads.
                bool ended = false;
                // The progress callback carries its own guard because it can fire when this state
                // is gone, and it skips an unknown total, which would divide by zero. `ended` can
                // be captured by reference since it lives in this coroutine's frame for the whole
                // wait.
                const std::optional<ApiAck> sent = co_await act([repos, id = *id, bytes, name = file.name,
                                                                    progress =
                                                                        [this, alive = guard(), base, share](qint64 done, qint64 total) {
                                                                            if (alive && total > 0) {
                                                                                m_uploadProgress = base + share * double(done) / double(total);
                                                                                Q_EMIT changedState();
                                                                            }
                                                                        }] { return repos->socialContributions.uploadFile(id, bytes, name, progress); },
                    QString(),
                    { .name = u"upload"_s, .how = PageContext::Report::Quiet, .failed = [&ended](const std::optional<QString>& message, std::exception_ptr) {
                         ended = !message;
                     } });
                if (!g)
                    co_return;
                // The contribution exists even though the session ended, so `created` is still
                // raised, but without a toast.
                if (ended) {
                    Q_EMIT created();
                    co_return;
                }
                if (!sent)
                    ++failed;
            } catch (...) {
                // An exception can also arrive after the form has closed; the guard is tested
                // before the loop goes on to the next file.
                if (!g)
                    co_return;
                ++failed;
            }
        }
    }
    if (!g)
        co_return;
    // The creation stands even when documents failed, so success is announced first and the count
    // of unsent files follows as a separate message.
    toast(scAckText(ack, zvTr(u"Cotisation sociale créée avec succès"_s)), ZvToasts::Success);
    if (failed > 0)
        toast(zvTr(u"{count} document(s) non envoyé(s) : ajoutez-les depuis le détail de la cotisation."_s, { { u"count"_s, QString::number(failed) } }),
            ZvToasts::Error);
    Q_EMIT created();
}

QCoro::Task<> SocialContributionWizardState::loadCounters()
{
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Not read: the counters' select stays empty and says so (`notRead` holds "counters").
    std::optional<QList<EnterpriseCounter>> counters
        = co_await read(repos->reference.enterpriseCounters(), zvTr(u"Impossible de charger les guichets d'entreprise."_s), { .name = u"counters"_s });
    if (counters && g) {
        // Names are sorted without regard to case; the stable sort keeps the backend's order
        // between names that differ only in case.
        std::stable_sort(
            counters->begin(), counters->end(), [](const EnterpriseCounter& a, const EnterpriseCounter& b) { return a.name.toLower() < b.name.toLower(); });
        m_counters = *counters;
        Q_EMIT changedState();
    }
    // Raised after a failed read too, so whoever waits for the reference data isn't left waiting.
    if (g)
        Q_EMIT referenceLoaded();
}

QCoro::Task<> SocialContributionWizardState::loadShop()
{
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Not read: no counter is chosen for the user.
    const std::optional<Shop> shop = co_await read(repos->settings.shop(), QString(), { .name = u"shop"_s });
    // The choice is tested after the wait, so a counter the user picked meanwhile is kept. The id
    // is set whether or not the list of counters has arrived.
    if (shop && g && !m_counterId && shop->enterpriseCounterId) {
        m_counterId = shop->enterpriseCounterId;
        Q_EMIT changedState();
    }
    if (g)
        Q_EMIT referenceLoaded();
}

#include "moc_social_contribution_wizard_state.cpp"
