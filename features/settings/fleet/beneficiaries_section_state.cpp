/*
 * Keeps the list of beneficiaries and their capital shares, and sends the whole list to the
 * backend after each edit. Edits change m_rows, emit changed() to rebuild the row model, and call
 * sync(), at once for structural changes and after a delay for typed percentages. The sends go
 * through one shared lane that holds at most one waiting list, so requests never overlap and the
 * newest rows win. The lane is held by shared pointer because a send can outlast the section. A
 * second state searches for users to add, and showBeneficiaryPicker() runs it in a modal dialog.
 */
#include "beneficiaries_section_state.h"

#include "build_config.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "features/settings/shop_settings_page_state.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_debouncer.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QPointer>
#include <QUrl>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
namespace BeneficiariesSync {

// Shares are added up as whole millionths, because sums of decimal fractions in double drift:
// 33.333333 becomes 33333333, and integer addition is exact from there.
qint64 millionths(double value)
{
    return std::llround(value * 1'000'000.0);
}

} // namespace BeneficiariesSync
} // namespace

/**
 * The one lane of the sends: the list waiting to go and whether one is under way. Shared with the send in flight,
 * which outlives the section when it is left with a share still waiting.
 */
struct BeneficiariesSyncLane {
    Repositories* repositories = nullptr;
    bool inFlight = false;
    // Holds only the newest list. When two edits come during one send, the second overwrites the
    // first, which loses nothing because every payload is the complete list.
    std::optional<QJsonArray> next;
};

// ---- rows ----

BeneficiaryRow BeneficiaryRow::fromRecord(const Beneficiary& record)
{
    BeneficiaryRow row;
    // A record without a user id falls back to its own id, so each row has a key for the model and
    // for the payload.
    row.userId = record.userId.value_or(record.id);
    row.name = QString(record.firstName + u' ' + record.lastName).trimmed();
    row.email = record.email;
    row.avatarUrl = record.avatarUrl;
    row.percentage = record.percentage;
    row.founder = record.isFounder;
    return row;
}

// The share is not set here; addContact() fills it in from what the other rows leave over.
BeneficiaryRow BeneficiaryRow::fromContact(const AccountantContact& contact)
{
    BeneficiaryRow row;
    row.userId = contact.userId;
    row.name = contact.displayName();
    row.email = contact.email;
    row.avatarUrl = contact.avatarUrl;
    return row;
}

// ---- section ----

namespace {

/** Sends the lists still waiting once the section has gone, one after the other: nothing is shown of their answers. */
QCoro::Task<> drainUnattended(std::shared_ptr<BeneficiariesSyncLane> lane)
{
    lane->inFlight = true;
    while (lane->next) {
        const QJsonArray payload = *lane->next;
        // Emptied before the wait, so a list stored during the send is seen as new by the loop. A
        // failed send is swallowed and the loop goes on with whatever is waiting.
        lane->next.reset();
        try {
            if (lane->repositories)
                (void)co_await lane->repositories->settings.syncBeneficiaries(payload);
        } catch (...) {
        }
    }
    lane->inFlight = false;
}

} // namespace

BeneficiariesSectionState::BeneficiariesSectionState(QObject* parent)
    : PageState(parent)
    , m_debouncer(new OpsDebouncer(std::chrono::milliseconds(kSyncDelayMs), this))
    , m_lane(std::make_shared<BeneficiariesSyncLane>())
    , m_rowModel(new ZvRowsModel({ "userId", "name", "email", "avatar", "percentage", "percentText", "founder" }, "userId", this))
{
    // Ties the row model to the signal: code that alters m_rows has to emit changed(), or the view
    // keeps the old rows.
    connect(this, &BeneficiariesSectionState::changed, this, &BeneficiariesSectionState::refreshRows);
}

BeneficiariesSectionState::~BeneficiariesSectionState()
{
    // A share still waiting for its delay is sent now rather than dropped; after a send under way when one is.
    if (m_debouncer->isPending(u"sync"_s) && repositories()) {
        m_lane->repositories = repositories();
        m_lane->next = payloadOf(m_rows);
        // With a send under way, storing the list is enough: runSync() finds the section gone
        // after its wait and drains the lane itself. A second drain here would put two requests
        // out at once.
        if (!m_lane->inFlight)
            (void)drainUnattended(m_lane);
    }
}

void BeneficiariesSectionState::contextReady()
{
    load();
}

double BeneficiariesSectionState::totalOf(const QList<BeneficiaryRow>& rows)
{
    qint64 sum = 0;
    for (const BeneficiaryRow& row : rows)
        sum += BeneficiariesSync::millionths(row.percentage);
    return double(sum) / 1'000'000.0;
}

bool BeneficiariesSectionState::isComplete(double total)
{
    // The tolerance accepts shares that cannot add up exactly: three times 33.333333 gives
    // 99.999999 and counts as complete, while 99.98 does not.
    return std::abs(total - 100.0) < 0.01;
}

double BeneficiariesSectionState::addedShare(const QList<BeneficiaryRow>& rows)
{
    // Rows of 60 and 25.5 leave 14500000 millionths, so the new share is 14.5. The clamp gives 0
    // when the rows already exceed 100.
    qint64 rest = 100'000'000 - BeneficiariesSync::millionths(totalOf(rows));
    rest = std::clamp<qint64>(rest, 0, 100'000'000);
    return double(rest) / 1'000'000.0;
}

std::optional<double> BeneficiariesSectionState::parsePercent(const QString& text)
{
    QString t = text;
    // A decimal comma is accepted, so "12,5" reads as 12.5. Empty text fails the conversion, and
    // the finite test turns away "nan", which would pass both range comparisons.
    t.replace(u',', u'.');
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0.0 || value > 100.0)
        return std::nullopt;
    return value;
}

QString BeneficiariesSectionState::formatPercent(double value)
{
    // Whole values are shown without decimals and others with two: 50 gives "50" and 33.5 gives
    // "33.50". This is for display only; the payload carries the full value.
    if (value == std::floor(value))
        return QString::number(qint64(value));
    return QString::number(value, 'f', 2);
}

QJsonArray BeneficiariesSectionState::payloadOf(const QList<BeneficiaryRow>& rows)
{
    QJsonArray out;
    for (const BeneficiaryRow& row : rows)
        out.append(QJsonObject { { u"user_id"_s, row.userId }, { u"percentage"_s, row.percentage }, { u"is_founder"_s, row.founder } });
    return out;
}

bool BeneficiariesSectionState::isGeneratedAvatar(const QString& address)
{
    return address.contains(QLatin1StringView(ORVANTIS_INITIALS_AVATAR_HOST), Qt::CaseInsensitive);
}

std::optional<QString> BeneficiariesSectionState::avatarFor(
    qint64 userId, const std::optional<QString>& rowAvatar, std::optional<qint64> ownId, const std::optional<QString>& ownAvatar)
{
    // For the signed-in user's own row the session's picture comes first, so it can differ from
    // the one stored with the record. Generated initials pictures are passed over in both places;
    // no result means that the row has no real photo.
    if (ownId && *ownId == userId && ownAvatar && !ownAvatar->isEmpty() && !isGeneratedAvatar(*ownAvatar))
        return opsAbsUrl(*ownAvatar);
    if (rowAvatar && !rowAvatar->isEmpty() && !isGeneratedAvatar(*rowAvatar))
        return opsAbsUrl(*rowAvatar);
    return std::nullopt;
}

void BeneficiariesSectionState::refreshRows()
{
    std::optional<qint64> ownId;
    std::optional<QString> ownAvatar;
    if (AppSession* s = session()) {
        const QJsonObject& user = s->user();
        if (user.contains(u"id"_s))
            ownId = asInt(user.value(u"id"_s));
        const QString image = asText(user.value(u"profile_image"_s));
        const QString photo = asText(user.value(u"profile_photo_url"_s));
        // The uploaded image takes precedence and is a storage path that needs turning into an
        // address; the photo field is used as it stands.
        if (!image.isEmpty())
            ownAvatar = ShopSettingsPageState::storageUrl(image);
        else if (!photo.isEmpty())
            ownAvatar = photo;
    }
    QVariantList out;
    for (const BeneficiaryRow& row : m_rows) {
        out.append(QVariantMap { { u"userId"_s, row.userId }, { u"name"_s, row.name }, { u"email"_s, row.email },
            { u"avatar"_s, avatarFor(row.userId, row.avatarUrl, ownId, ownAvatar).value_or(QString()) }, { u"percentage"_s, row.percentage },
            { u"percentText"_s, formatPercent(row.percentage) }, { u"founder"_s, row.founder } });
    }
    m_rowModel->replace(std::move(out));
}

QString BeneficiariesSectionState::statusText() const
{
    if (complete())
        return zvTr(u"Répartition complète : 100 % du capital attribué."_s);
    return zvTr(u"Total actuel {total} % · la répartition doit atteindre 100 %."_s, { { u"total"_s, opsNumber(total()) } });
}

bool BeneficiariesSectionState::syncPending() const
{
    return m_debouncer->isPending(u"sync"_s);
}

void BeneficiariesSectionState::load()
{
    if (context())
        (void)loadTask();
}

QCoro::Task<> BeneficiariesSectionState::loadTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    QCoro::Task<std::optional<QList<Beneficiary>>> loading
        = PageState::load(repos->settings.beneficiaries(), zvTr(u"Impossible de charger les bénéficiaires."_s));
    // Checked after the wait, so that an answer belonging to a load that is no longer current does
    // not overwrite the rows.
    const Guard current = currentGeneration();
    Q_EMIT changed();
    const std::optional<QList<Beneficiary>> records = co_await std::move(loading);
    if (!current)
        co_return;
    // A failed load gives no records and leaves the rows as they were; loaded() is still emitted,
    // so waiting code continues.
    if (records) {
        m_rows.clear();
        for (const Beneficiary& record : *records)
            m_rows.append(BeneficiaryRow::fromRecord(record));
    }
    Q_EMIT changed();
    Q_EMIT loaded();
}

void BeneficiariesSectionState::sync(bool immediate)
{
    if (immediate) {
        (void)runSync();
        return;
    }
    (void)debounced();
}

QCoro::Task<> BeneficiariesSectionState::debounced()
{
    // The guard is captured along with this, because the delayed call may come after the section
    // has gone. The rows are read only when runSync() runs, so it sends the latest typed values.
    co_await m_debouncer->run(u"sync"_s, [this, alive = guard()]() -> QCoro::Task<> {
        if (alive)
            co_await runSync();
    });
}

QCoro::Task<> BeneficiariesSectionState::runSync()
{
    // The lane is filled before the test for a running send, since that send's loop is what picks
    // this list up.
    m_lane->repositories = repositories();
    m_lane->next = payloadOf(m_rows);
    // m_inFlight is the section's own flag, raised once for a whole series of sends; the lane's
    // flag is what keeps a second loop from starting.
    if (!m_inFlight) {
        m_inFlight = true;
        Q_EMIT changed();
    }
    if (m_lane->inFlight)
        co_return; // the send under way takes these rows once its answer is in
    // A local copy keeps the lane alive when the section, and m_lane with it, is destroyed during
    // a send.
    const std::shared_ptr<BeneficiariesSyncLane> lane = m_lane;
    const Guard alive = guard();
    lane->inFlight = true;
    // One send at a time, each with the rows as they were when it left; the section may go meanwhile.
    while (alive && lane->next) {
        const QJsonArray payload = *lane->next;
        lane->next.reset();
        Repositories* repos = lane->repositories;
        (void)co_await act(
            [repos, payload]() -> QCoro::Task<ApiAck> {
                if (!repos)
                    throw std::runtime_error("no repositories");
                co_return co_await repos->settings.syncBeneficiaries(payload);
            },
            zvTr(u"Enregistrement impossible."_s), { .name = u"sync"_s, .success = zvTr(u"Enregistré"_s) });
    }
    // Lowered before the drain, which raises it again for itself. From here to the alive test no
    // member of the section is used.
    lane->inFlight = false;
    if (!alive) {
        co_await drainUnattended(lane);
        co_return;
    }
    m_inFlight = false;
    Q_EMIT changed();
    Q_EMIT syncIdle();
}

void BeneficiariesSectionState::add()
{
    (void)addTask();
}

QCoro::Task<> BeneficiariesSectionState::addTask()
{
    if (!context())
        co_return;
    // People already in the list are hidden from the picker, so the same user is not offered
    // twice.
    QSet<qint64> excluded;
    for (const BeneficiaryRow& row : m_rows)
        excluded.insert(row.userId);
    const Guard alive = guard();
    // An installed m_picker replaces the dialog. No contact chosen ends the task without a change.
    const std::optional<AccountantContact> chosen = m_picker ? co_await m_picker(excluded) : co_await showBeneficiaryPicker(context(), excluded);
    if (!alive || !chosen)
        co_return;
    addContact(*chosen);
}

void BeneficiariesSectionState::addContact(const AccountantContact& contact)
{
    BeneficiaryRow row = BeneficiaryRow::fromContact(contact);
    // Worked out before the row is appended, so that it counts only the existing rows: with 60 and
    // 25 present, the newcomer gets 15.
    row.percentage = addedShare(m_rows);
    m_rows.append(row);
    Q_EMIT changed();
    sync(true);
}

void BeneficiariesSectionState::toggleFounder(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    m_rows[index].founder = !m_rows[index].founder;
    Q_EMIT changed();
    sync(true);
}

void BeneficiariesSectionState::removeRow(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    m_rows.removeAt(index);
    Q_EMIT changed();
    sync(true);
}

bool BeneficiariesSectionState::editPercent(int index, const QString& text)
{
    if (index < 0 || index >= m_rows.size())
        return false;
    const auto value = parsePercent(text);
    // Unreadable or out-of-range text leaves the row and the backend untouched, and the false
    // result lets the caller react. Index errors are answered the same way.
    if (!value)
        return false;
    m_rows[index].percentage = *value;
    Q_EMIT changed();
    sync(false);
    return true;
}

// ---- user search ----

BeneficiaryUserSearchState::BeneficiaryUserSearchState(PageContext* context, QSet<qint64> excluded, QObject* parent)
    : PageState(parent)
    , m_excluded(std::move(excluded))
{
    // The first search starts with the context: the dialog shows loading until its answer.
    setContext(context);
}

QList<AccountantContact> BeneficiaryUserSearchState::matching(const QList<AccountantContact>& contacts, const QString& query)
{
    // An empty query matches everyone; otherwise the text may stand anywhere in the name or the
    // email, whatever its case.
    if (query.isEmpty())
        return contacts;
    const QString needle = query.toLower();
    QList<AccountantContact> out;
    for (const AccountantContact& contact : contacts) {
        if (contact.displayName().toLower().contains(needle) || contact.email.toLower().contains(needle))
            out.append(contact);
    }
    return out;
}

QVariantList BeneficiaryUserSearchState::resultList() const
{
    QVariantList out;
    // The order is that of m_results, because choose() takes a position in this list.
    for (const AccountantContact& contact : m_results) {
        out.append(QVariantMap { { u"userId"_s, contact.userId }, { u"name"_s, contact.displayName() }, { u"email"_s, contact.email },
            { u"avatar"_s, contact.avatarUrl ? opsAbsUrl(*contact.avatarUrl).value_or(QString()) : QString() } });
    }
    return out;
}

void BeneficiaryUserSearchState::search(const QString& query)
{
    (void)searchTask(query);
}

// The query is taken by value, since the coroutine goes on after the caller's string may be gone.
QCoro::Task<> BeneficiaryUserSearchState::searchTask(QString query)
{
    // Each search is a generation: the answer of an older one, however late, never replaces a newer one's.
    const Guard current = newGeneration();
    const Guard alive = guard();
    setLoading(true);
    Q_EMIT changed();
    Repositories* repos = repositories();
    std::optional<QList<AccountantContact>> list;
    std::exception_ptr failure;
    if (repos) {
        try {
            list = co_await repos->settings.searchBeneficiaryUsers(query);
        } catch (...) {
        }
        if (!alive)
            co_return;
        // Emitted for outdated answers as well, hence the separate alive test before it; only then
        // is an older search dropped.
        Q_EMIT answered();
        if (!current)
            co_return;
        // A failed search is not reported but replaced by the full contact list, which matching()
        // narrows down below. Only if this second request fails too does the user get an error.
        if (!list) {
            try {
                list = co_await repos->settings.accountantContacts();
            } catch (...) {
                failure = std::current_exception();
            }
            if (!current)
                co_return;
        }
    }
    if (list) {
        m_results.clear();
        // The filter runs on both kinds of answer, and excluded users are removed here. When no
        // list came, the previous results stay.
        for (const AccountantContact& contact : matching(*list, query)) {
            if (!m_excluded.contains(contact.userId))
                m_results.append(contact);
        }
    } else if (failure) {
        (void)report(failure);
    }
    setLoading(false);
    Q_EMIT changed();
    Q_EMIT searched();
}

void BeneficiaryUserSearchState::choose(int index)
{
    if (index < 0 || index >= m_results.size())
        return;
    Q_EMIT closeRequested(QVariant::fromValue(m_results.at(index)));
}

QCoro::Task<std::optional<AccountantContact>> showBeneficiaryPicker(QPointer<PageContext> context, QSet<qint64> excluded)
{
    if (!context)
        co_return std::nullopt;
    auto* search = new BeneficiaryUserSearchState(context, std::move(excluded));
    // The search state has no parent, so it is deleted here after the dialog closes; the QPointer
    // turns null if something else has already deleted it.
    QPointer<BeneficiaryUserSearchState> owned(search);
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Settings/BeneficiaryUserSearch.qml"_s);
    options.title = u"Ajouter un bénéficiaire"_s;
    options.subtitle = u"Parmi les utilisateurs de votre entreprise."_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF234));
    options.size = ZvModalSize::Md;
    options.properties = { { u"search"_s, QVariant::fromValue(search) } };
    const QVariant result = co_await context->modal(options);
    if (owned)
        owned->deleteLater();
    // Closing the dialog without a choice gives no contact in the result, which callers see as
    // nullopt.
    if (!result.isValid() || !result.canConvert<AccountantContact>())
        co_return std::nullopt;
    co_return result.value<AccountantContact>();
}

#include "moc_beneficiaries_section_state.cpp"
