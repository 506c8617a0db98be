/*
 * Lists the pieces a bank line can be linked to, links a chosen one and attaches uploaded files to
 * the line. fetch() stores the backend's answer whole, and sections() turns it into rows on each
 * read, narrowed by the current group. Links and uploads run as named actions through act(), which
 * lets a row show its own link in progress. A success sets the caller's flag through
 * markChanged(); closeRequested() follows when nothing is left to justify or when a whole batch of
 * uploads succeeded.
 */
#include "bank_link_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "core/off_thread.h"
#include "data/models/api_ack.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <qcorofuture.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
namespace BankLinkHelpers {

// Apart from "all", which means no narrowing, these are also the names of the arrays that
// sections() reads from the answer.
const QStringList kBankLinkGroupKeys { u"all"_s, u"documents"_s, u"credits"_s, u"transactions"_s };

// The group is part of the key because ids of different groups may coincide: document 12 is
// "documents-12", credit 12 is "credits-12".
QString bankLinkKey(const QString& group, qint64 id)
{
    return group + u'-' + QString::number(id);
}

QString bankLinkGroupTitle(const QString& group)
{
    if (group == "documents"_L1)
        return zvTr(u"Documents"_s);
    if (group == "credits"_L1)
        return zvTr(u"Crédits / Emprunts"_s);
    return zvTr(u"Compensation (transaction opposée)"_s);
}

} // namespace BankLinkHelpers
} // namespace

using namespace BankLinkHelpers;

// Turns the plural group into the singular type that linkManual() receives; anything other than
// documents and credits becomes "transaction".
QString bankLinkTargetType(const QString& group)
{
    if (group == "documents"_L1)
        return u"document"_s;
    if (group == "credits"_L1)
        return u"credit"_s;
    return u"transaction"_s;
}

bool bankLinkSettled(const QString& group, const QJsonObject& candidate)
{
    if (group != "documents"_L1)
        return false;
    // An unreadable or absent value means not settled. The limit sits just under one cent: 0.01 is
    // still open, a residue of 0.004 is settled.
    const std::optional<double> remaining = JsonValues::readDouble(candidate.value("remaining_value"_L1));
    return remaining && *remaining <= 0.009;
}

// Matches by substring in table order, so a name with a prefix or suffix, such as "x-receipt-y",
// still finds its glyph. The first hit wins, and an unknown name gets the same glyph as
// "file-list".
ZvGlyph bankLinkIcon(const QString& iconName)
{
    static const QList<std::pair<QString, ZvGlyph>> table {
        { u"shopping-cart"_s, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF07A) },
        { u"arrow-go-back"_s, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF2EA) },
        { u"receipt"_s, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF543) },
        { u"draft"_s, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF31C) },
        { u"file-list"_s, ZvGlyph::fa(ZvGlyph::FaRegular, 0xF15C) },
        { u"hand-coin"_s, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF4C0) },
        { u"arrow-left-right"_s, ZvGlyph::fa(ZvGlyph::FaSolid, 0xF362) },
    };
    for (const auto& [part, glyph] : table)
        if (iconName.contains(part))
            return glyph;
    return ZvGlyph::fa(ZvGlyph::FaRegular, 0xF15C);
}

BankLinkState::BankLinkState(QObject* parent)
    : PageState(parent)
{
    connect(this, &PageState::actingChanged, this, &BankLinkState::changed); // a candidate shows its link
}

BankLinkState::~BankLinkState() = default;

BankRepository* BankLinkState::bank() const
{
    Repositories* all = repositories();
    return all ? &all->bank : nullptr;
}

void BankLinkState::setLineId(qint64 id)
{
    m_lineId = id;
    Q_EMIT inputsChanged();
}

void BankLinkState::setInitialGroup(const QString& group)
{
    // An unknown group falls back to "all", so contextReady() can copy the value without checking
    // it.
    m_initialGroup = kBankLinkGroupKeys.contains(group) ? group : u"all"_s;
    Q_EMIT inputsChanged();
}

void BankLinkState::setFlag(BankLinkFlag* flag)
{
    m_flag = flag;
    Q_EMIT inputsChanged();
}

// Sets the filters directly rather than through their setters, which would each start a fetch of
// their own.
void BankLinkState::contextReady()
{
    m_group = m_initialGroup;
    m_docType = 0;
    m_search.clear();
    Q_EMIT changed();
    (void)fetch();
}

void BankLinkState::setGroup(const QString& group)
{
    // The group narrows the answer at hand: nothing is fetched.
    if (!kBankLinkGroupKeys.contains(group) || group == m_group)
        return;
    m_group = group;
    Q_EMIT changed();
}

// Unlike the group, the type is filtered by the backend, so a change needs a new answer. 0 stands
// for all types and is sent as absent.
void BankLinkState::setDocType(int type)
{
    if (type == m_docType)
        return;
    m_docType = type;
    Q_EMIT changed();
    (void)fetch();
}

void BankLinkState::setSearch(const QString& text)
{
    if (text == m_search)
        return;
    m_search = text;
    Q_EMIT changed();
    (void)fetch();
}

QCoro::Task<> BankLinkState::fetch()
{
    BankRepository* repository = bank();
    if (!repository)
        co_return;
    // Tested after the wait, before the answer is stored, because the state may have gone
    // meanwhile.
    const Guard alive = guard();
    Q_EMIT changed();
    // Takes its inputs as parameters because a coroutine copies those into its frame, while
    // captures stay in the closure object. A missing or non-boolean `success` counts as accepted;
    // a plain false is thrown, so load() treats it like any failed request.
    auto options = [](BankRepository* repository, QString search, qint64 lineId, std::optional<qint64> docType) -> QCoro::Task<QJsonObject> {
        QJsonObject answer = co_await repository->linkOptions(search, lineId, docType);
        // A refusal inside the answer is a failed load.
        if (answer.contains("success"_L1) && !answer.value("success"_L1).toBool(true))
            throw ApiException(200, asText(answer.value("message"_L1)));
        co_return answer;
    };
    // A failed load says so in a toast; the previous answer stays.
    std::optional<QJsonObject> answer = co_await load(options(repository, m_search, m_lineId, m_docType == 0 ? std::nullopt : std::optional<qint64>(m_docType)),
        zvTr(u"Erreur de chargement"_s), { .how = PageContext::Report::Toast });
    if (!alive)
        co_return;
    if (answer)
        m_answer = std::move(*answer);
    Q_EMIT changed();
}

QString BankLinkState::summary() const
{
    if (!m_answer)
        return {};
    const QJsonObject tx = m_answer->value("tx"_L1).toObject();
    if (tx.isEmpty())
        return {};
    // The four values go in through one arg() call, which replaces all markers in a single pass: a
    // counterpart containing "%4" stays as it is. Chained calls would substitute inside it.
    return zvTr(u"%1 · %2 · %3 · restant %4"_s)
        .arg(asText(tx.value("date"_L1)), asText(tx.value("amount"_L1)), asText(tx.value("counterpart"_L1)), asText(tx.value("remaining"_L1)));
}

// The keys must stay within kBankLinkGroupKeys, since setGroup() ignores any other.
QVariantList BankLinkState::groups()
{
    return {
        QVariantMap { { u"key"_s, u"all"_s }, { u"label"_s, zvTr(u"Tous"_s) } },
        QVariantMap { { u"key"_s, u"documents"_s }, { u"label"_s, zvTr(u"Documents"_s) } },
        QVariantMap { { u"key"_s, u"credits"_s }, { u"label"_s, zvTr(u"Crédits"_s) } },
        QVariantMap { { u"key"_s, u"transactions"_s }, { u"label"_s, zvTr(u"Compensation"_s) } },
    };
}

QVariantList BankLinkState::docTypes()
{
    return {
        QVariantMap { { u"value"_s, 0 }, { u"label"_s, zvTr(u"Tous types"_s) } },
        QVariantMap { { u"value"_s, 2 }, { u"label"_s, zvTr(u"Factures"_s) } },
        QVariantMap { { u"value"_s, 5 }, { u"label"_s, zvTr(u"Notes de crédit"_s) } },
        QVariantMap { { u"value"_s, 4 }, { u"label"_s, zvTr(u"Bons de commande"_s) } },
        QVariantMap { { u"value"_s, 7 }, { u"label"_s, zvTr(u"Achats"_s) } },
    };
}

// Rebuilt on each read, in the fixed order documents, credits, transactions. A group without
// candidates gives no section, so no title stands above an empty list.
QVariantList BankLinkState::sections() const
{
    QVariantList list;
    if (!m_answer)
        return list;
    for (const QString& group : { u"documents"_s, u"credits"_s, u"transactions"_s }) {
        if (m_group != "all"_L1 && m_group != group)
            continue;
        const QList<QJsonObject> candidates = asMapList(m_answer->value(group));
        if (candidates.isEmpty())
            continue;
        QVariantList items;
        for (const QJsonObject& candidate : candidates) {
            const qint64 id = asInt(candidate.value("id"_L1), 0);
            QStringList meta;
            for (const char* key : { "type", "party", "date" }) {
                const QString part = asText(candidate.value(QLatin1StringView(key)));
                // Empty parts are left out, so a candidate without a party reads "type · date"
                // with a single separator.
                if (!part.isEmpty())
                    meta.append(part);
            }
            const QString colors = asText(candidate.value("color"_L1));
            const QString remaining = asText(candidate.value("remaining"_L1));
            // `linking` is worked out per row from the same key that linkTask() uses, so both must
            // build it with bankLinkKey().
            items.append(QVariantMap {
                { u"key"_s, bankLinkKey(group, id) },
                { u"group"_s, group },
                { u"id"_s, id },
                { u"label"_s, asText(candidate.value("label"_L1)) },
                { u"meta"_s, meta.join(u" · "_s) },
                { u"total"_s, asText(candidate.value("total"_L1)) },
                { u"remaining"_s, remaining.isEmpty() ? QString() : zvTr(u"restant %1"_s).arg(remaining) },
                { u"match"_s, candidate.value("match"_L1).toBool() },
                { u"settled"_s, bankLinkSettled(group, candidate) },
                { u"linking"_s, isLinking(bankLinkKey(group, id)) },
                { u"bg"_s, OpsTwColors::background(colors, QColor(u"#F5F3FF"_s)) },
                { u"fg"_s, OpsTwColors::foreground(colors, QColor(u"#6D28D9"_s)) },
                { u"icon"_s, QVariant::fromValue(bankLinkIcon(asText(candidate.value("icon"_L1)))) },
            });
        }
        list.append(QVariantMap { { u"key"_s, group }, { u"title"_s, bankLinkGroupTitle(group).toUpper() }, { u"items"_s, items } });
    }
    return list;
}

// The outcome has three states: absent while the upload runs, then true or false once uploadOne()
// has finished.
QVariantList BankLinkState::uploads() const
{
    QVariantList list;
    for (const Upload& upload : m_uploads)
        list.append(QVariantMap { { u"name"_s, upload.name }, { u"state"_s, !upload.outcome ? u"running"_s : (*upload.outcome ? u"done"_s : u"failed"_s) } });
    return list;
}

// The flag is optional. It is set and not cleared here, so repeated calls do no harm.
void BankLinkState::markChanged()
{
    if (m_flag)
        m_flag->value = true;
}

void BankLinkState::link(const QString& group, qint64 id)
{
    (void)linkTask(group, id);
}

// The group is taken by value: link() returns at the first suspension, and a reference to its
// argument could dangle.
QCoro::Task<> BankLinkState::linkTask(QString group, qint64 id)
{
    BankRepository* repository = bank();
    const QString key = bankLinkKey(group, id);
    // Turns away a second click on a piece whose link still runs; the test is per key, so it says
    // nothing about other pieces.
    if (!repository || isLinking(key))
        co_return;
    const QString target = bankLinkTargetType(group);
    const qint64 lineId = m_lineId;
    // Only a document can be partial: with 25.00 remaining the modal stays open for another piece,
    // with 0.005 the line counts as done.
    const auto partial = [target](const ApiAck& ack) { return target == "document"_L1 && asDouble(ack.raw.value("remaining"_L1), 0.0) > 0.009; };
    // A refusal links nothing: its message, and the modal stays. A link that leaves an amount to justify stays in
    // flight until the reload shows the linked piece, so a click meanwhile links nothing again.
    const std::optional<ApiAck> ack = co_await act(
        [=, this]() -> QCoro::Task<ApiAck> {
            const ApiAck answer = co_await repository->linkManual(lineId, target, id);
            if (answer.success && partial(answer))
                co_await fetch();
            co_return answer;
        },
        zvTr(u"Erreur"_s), { .name = linkAction(key) });
    if (!ack)
        co_return;
    // Comes before the partial case returns, because a partial link has changed the line as well.
    markChanged();
    if (partial(*ack)) {
        toast(
            zvTr(u"Pièce liée · reste %1 à justifier, liez une autre pièce"_s).arg(opsMoney(asDouble(ack->raw.value("remaining"_L1), 0.0))), ZvToasts::Success);
        co_return;
    }
    toast(ack->message.isEmpty() ? zvTr(u"Pièce liée"_s) : ack->message, ZvToasts::Success);
    Q_EMIT closeRequested();
}

// The prefix keeps link actions apart from the "upload:" ones.
QString BankLinkState::linkAction(const QString& key)
{
    return u"link:"_s + key;
}

void BankLinkState::pickFiles()
{
    (void)pickTask();
}

QCoro::Task<> BankLinkState::pickTask()
{
    const Guard guard = this->guard();
    OpenFileDialog* dialog = &openFileDialog();
    const QStringList paths = co_await dialog->chooseOpenPaths(zvTr(u"Pièces"_s), { u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s });
    // The state may have gone while the dialog was open, and an empty list means there is nothing
    // to upload.
    if (!guard || paths.isEmpty())
        co_return;
    co_await uploadPaths(paths);
}

// Returns true when the file was attached. `index` is the row in m_uploads and stays valid while
// other uploads run, because uploadPaths() only appends.
QCoro::Task<bool> BankLinkState::uploadOne(qsizetype index, QString path)
{
    BankRepository* repository = bank();
    const Guard guard = this->guard();
    const QString tooLarge = zvTr(u"Fichier trop volumineux (20 Mo maximum)"_s);
    bool ok = false;
    // The size is checked before anything is read, and the read is capped.
    if (QFileInfo(path).size() > kBankLinkMaxUploadBytes) {
        toast(tooLarge, ZvToasts::Error);
    } else {
        const qint64 lineId = m_lineId;
        const std::optional<ApiAck> ack = co_await act(
            [=]() -> QCoro::Task<ApiAck> {
                // Thrown inside the action, so that act() handles it like any other failure and
                // the row ends as failed.
                if (!repository)
                    throw std::runtime_error("no repository");
                // Reads away from the UI thread, so a slow disk does not freeze the window. The
                // path is captured by value for that thread.
                const QByteArray bytes = co_await runOffUiThread([path] {
                    QFile file(path);
                    if (!file.open(QIODevice::ReadOnly))
                        throw std::runtime_error("unreadable file");
                    // Asks for one byte beyond the limit: a file of exactly the limit passes,
                    // while one that grew since the size check returns the extra byte and is
                    // refused below.
                    return file.read(kBankLinkMaxUploadBytes + 1);
                });
                if (bytes.size() > kBankLinkMaxUploadBytes)
                    throw ApiException(413, tooLarge);
                co_return co_await repository->attachFile(bytes, QFileInfo(path).fileName(), lineId);
            },
            zvTr(u"Échec de l'import"_s), { .name = u"upload:"_s + QString::number(index) });
        ok = ack.has_value();
    }
    if (!guard)
        co_return false;
    if (index < m_uploads.size())
        m_uploads[index].outcome = ok;
    Q_EMIT uploadsChanged();
    co_return ok;
}

QCoro::Task<> BankLinkState::uploadPaths(QStringList paths)
{
    if (paths.isEmpty())
        co_return;
    const Guard guard = this->guard();
    // A QCoro task starts running when it is called, so the loop below starts all uploads and the
    // later one merely collects their results.
    std::vector<QCoro::Task<bool>> running;
    for (const QString& path : paths) {
        // The row must exist before uploadOne() starts: a file that is too large finishes without
        // suspending and writes its outcome at once.
        m_uploads.append({ QFileInfo(path).fileName(), std::nullopt });
        Q_EMIT uploadsChanged();
        running.push_back(uploadOne(m_uploads.size() - 1, path));
    }
    bool all = true;
    for (QCoro::Task<bool>& task : running) {
        const bool ok = co_await task;
        if (!guard)
            co_return;
        all = all && ok;
    }
    // Looks at the whole list rather than this batch. One success is enough to set the flag, even
    // if other files failed.
    for (const Upload& upload : m_uploads)
        if (upload.outcome.value_or(false)) {
            markChanged();
            break;
        }
    // After a failure the modal stays open, with the failed rows still visible.
    if (!all)
        co_return;
    toast(zvTr(u"Pièce(s) importée(s) et liée(s)"_s), ZvToasts::Success);
    // The delay leaves the finished rows on screen for a moment. With `this` as context, the timer
    // does not fire if the state is destroyed first.
    QTimer::singleShot(600, this, [this]() { Q_EMIT closeRequested(); });
}

#include "moc_bank_link_state.cpp"
