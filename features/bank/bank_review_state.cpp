/*
 * Turns the bank lines proposed for review into rows for QML and links documents to them. The
 * state builds its rows from the input maps in contextReady; each row then runs its own searches
 * and links. A link goes through the state's linkLine, and a failure comes back to the row through
 * a callback, so its text stays on the button that was tapped. A success ends in lineDone, which
 * marks the row, takes it out of the list after 280 ms and signals when the list has become empty.
 * A row can be gone before an answer arrives, so rows and state reach each other through guarded
 * pointers.
 */
#include "bank_review_state.h"

#include "bank_views.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "data/models/api_ack.h"
#include "data/repositories/bank_repository.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"

#include <QJsonValue>
#include <QTimer>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

double bankReviewAmount(const QJsonValue& value)
{
    // JSON has one number type, so whole numbers arrive here too.
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? value.toDouble() : 0.0;
    if (!value.isString())
        return 0.0;
    QString text = value.toString().trimmed();
    text.replace(u',', u'.');
    bool ok = false;
    const double parsed = text.toDouble(&ok);
    return ok && std::isfinite(parsed) ? parsed : 0.0;
}

qint64 bankReviewId(const QJsonValue& value)
{
    // The cast cuts toward zero, so 42.9 gives 42. Infinity and NaN have no integer value, and
    // casting them would be undefined behaviour.
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? qint64(value.toDouble()) : 0;
    if (value.isString()) {
        bool ok = false;
        const qint64 parsed = value.toString().trimmed().toLongLong(&ok);
        // Texts are stricter than numbers: "42" gives 42, but "42.9" or "42a" gives 0.
        return ok ? parsed : 0;
    }
    return 0;
}

namespace {
namespace BankReviewHelpers {

// A missing or null value becomes an empty text, which is what the callers test for when they
// choose a fallback.
QString bankReviewText(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull() ? QString() : jsonTextForm(value);
}

// Empty parts are dropped before joining, so no separator is left dangling: "Facture", "", "05/03"
// gives "Facture · 05/03".
QString bankReviewJoin(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty())
            kept.append(part);
    return kept.join(u" · "_s);
}

} // namespace BankReviewHelpers
} // namespace

using namespace BankReviewHelpers;

// ---- one line ----

BankReviewItem::BankReviewItem(BankReviewState* review, QJsonObject item)
    : QObject(review)
    , m_review(review)
    , m_item(std::move(item))
{
    // A missing "tx" yields an empty object, so the id and the amount become 0. These values are
    // read once here, which fits the CONSTANT properties built on them.
    const QJsonObject tx = m_item.value("tx"_L1).toObject();
    m_lineId = bankReviewId(tx.value("id"_L1));
    m_amount = bankReviewAmount(tx.value("amount"_L1));
    m_suggestions = asMapList(m_item.value("suggestions"_L1));
    m_searchTimer = new QTimer(this);
    // Single shot, so one pause in typing gives one search; each start() counts the 250 ms again
    // from zero.
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(250);
    connect(m_searchTimer, &QTimer::timeout, this, [this]() { (void)runSearch(); });
}

BankReviewItem::~BankReviewItem() = default;

QString BankReviewItem::counterpart() const
{
    const QString text = bankReviewText(m_item.value("tx"_L1).toObject().value("counterpart"_L1));
    return text.isEmpty() ? u"-"_s : text;
}

QString BankReviewItem::details() const
{
    const QJsonObject tx = m_item.value("tx"_L1).toObject();
    return bankReviewText(tx.value("date"_L1)) + u" · "_s + bankReviewText(tx.value("communication"_L1));
}

QString BankReviewItem::amountText() const
{
    // Zero counts as positive, in step with amountPositive.
    return (m_amount >= 0 ? u"+"_s : QString()) + opsMoney(m_amount);
}

QString BankReviewItem::placeholder() const
{
    return m_suggestions.isEmpty() ? zvTr(u"Aucune pièce détectée · chercher : n°, montant, client ou fournisseur…"_s)
                                   : zvTr(u"Autre pièce : n°, montant, client ou fournisseur…"_s);
}

// Builds the list afresh at each read, mixing the fixed suggestion data with the current running
// and error state. That is why a change of either must emit changed.
QVariantList BankReviewItem::suggestions() const
{
    QVariantList list;
    for (const QJsonObject& suggestion : m_suggestions) {
        // The key must be spelled as in linkSuggestionTask. Document 42 is "sg42" here and "d42"
        // among the search results, so the two buttons keep separate states.
        const QString key = u"sg"_s + QString::number(bankReviewId(suggestion.value("document_id"_L1)));
        QStringList reasons;
        for (const QJsonValue& reason : suggestion.value("reasons"_L1).toArray())
            reasons.append(bankReviewText(reason));
        const QString error = m_errors.value(key);
        // After a failure the button's label is the error text itself, and "failed" tells the view
        // to show it as such.
        list.append(QVariantMap {
            { u"key"_s, key },
            { u"documentId"_s, bankReviewId(suggestion.value("document_id"_L1)) },
            { u"number"_s, bankReviewText(suggestion.value("document_number"_L1)) },
            { u"meta"_s, QString(bankReviewText(suggestion.value("type"_L1)) + u" · "_s + opsMoney(bankReviewAmount(suggestion.value("amount_ttc"_L1)))) },
            { u"reasons"_s, reasons.join(u" · "_s) },
            { u"label"_s, error.isEmpty() ? zvTr(u"Lier %1"_s).arg(opsMoney(bankReviewAmount(suggestion.value("suggested_amount"_L1)))) : error },
            { u"failed"_s, !error.isEmpty() },
            { u"running"_s, m_running.contains(key) },
        });
    }
    return list;
}

QVariantList BankReviewItem::documents() const
{
    QVariantList list;
    // Unset means that no search has been answered yet; an empty list means that one was and found
    // nothing. The searched property exposes this difference.
    if (!m_documents)
        return list;
    for (const QJsonObject& document : m_documents->mid(0, 8)) {
        const qint64 id = bankReviewId(document.value("id"_L1));
        const QString key = u"d"_s + QString::number(id);
        const QString type = bankReviewText(document.value("type"_L1));
        const BsColors colors = bsDocColors(type);
        const QString error = m_errors.value(key);
        // "remaining" is only shown as text; the numeric "remaining_value" decides whether the
        // button is enabled, so a document with nothing left to pay cannot be linked from here.
        list.append(QVariantMap {
            { u"key"_s, key },
            { u"id"_s, id },
            { u"label"_s, bankReviewText(document.value("label"_L1)) },
            { u"meta"_s, bankReviewJoin({ type, bankReviewText(document.value("party"_L1)), bankReviewText(document.value("date"_L1)) }) },
            { u"totals"_s, zvTr(u"Total %1 · restant %2"_s).arg(bankReviewText(document.value("total"_L1)), bankReviewText(document.value("remaining"_L1))) },
            { u"match"_s, document.value("match"_L1).toBool() },
            { u"enabled"_s, bankReviewAmount(document.value("remaining_value"_L1)) > 0 },
            { u"label2"_s, error.isEmpty() ? zvTr(u"Lier"_s) : error },
            { u"failed"_s, !error.isEmpty() },
            { u"running"_s, m_running.contains(key) },
            { u"background"_s, colors.background },
            { u"border"_s, colors.border },
            { u"foreground"_s, colors.foreground },
        });
    }
    return list;
}

void BankReviewItem::setFocused(bool focused)
{
    // changed is the notify signal of several properties, including both lists, so emitting it
    // without a real change would make the view rebuild them for nothing.
    if (m_focused == focused)
        return;
    m_focused = focused;
    Q_EMIT changed();
}

void BankReviewItem::setRemoving(bool removing)
{
    if (m_removing == removing)
        return;
    m_removing = removing;
    Q_EMIT changed();
}

void BankReviewItem::search(const QString& text)
{
    m_searchText = text;
    // An answer still on its way was asked for older text: it must not show once the user typed on.
    ++m_searchGeneration;
    // Restarts a countdown that is already running: keys typed at 0, 100 and 200 ms give one
    // search at 450 ms.
    m_searchTimer->start();
}

void BankReviewItem::searchFocused()
{
    // Leaves a pending countdown alone, and does not search again once an answer came, even an
    // empty one.
    if (!m_documents && !m_searchTimer->isActive())
        m_searchTimer->start();
}

QCoro::Task<> BankReviewItem::runSearch()
{
    Repositories* all = m_review ? m_review->reviewRepositories() : nullptr;
    if (!all)
        co_return;
    // Only the newest search of this line applies: a slower older answer is dropped.
    const quint64 generation = ++m_searchGeneration;
    // The row may be deleted while the request is on its way, so nothing of it may be read
    // afterwards before this pointer is tested.
    QPointer<BankReviewItem> self(this);
    try {
        const QJsonObject answer = co_await all->bank.linkOptions(m_searchText.trimmed(), m_lineId);
        // The pointer is tested first because the generation is a member of the row.
        if (!self || generation != m_searchGeneration)
            co_return;
        // A refused search keeps the documents already shown. An answer without "success" is taken
        // as a good one.
        if (answer.contains("success"_L1) && !answer.value("success"_L1).toBool(true))
            co_return;
        m_documents = asMapList(answer.value("documents"_L1));
        Q_EMIT changed();
    } catch (...) {
        // Searches fail silently, but a 401 ends the session like every other answer.
        if (self && m_review)
            (void)m_review->reportFailure(std::current_exception(), QString(), PageContext::Report::Quiet);
    }
}

void BankReviewItem::linkSuggestion(qint64 documentId)
{
    (void)linkSuggestionTask(documentId);
}

void BankReviewItem::linkDocument(qint64 documentId)
{
    (void)linkDocumentTask(documentId);
}

// Looks the document up among the row's suggestions to get the amount to link; an id that is not
// among them does nothing.
QCoro::Task<> BankReviewItem::linkSuggestionTask(qint64 documentId)
{
    for (const QJsonObject& suggestion : m_suggestions) {
        if (bankReviewId(suggestion.value("document_id"_L1)) != documentId)
            continue;
        const double amount = bankReviewAmount(suggestion.value("suggested_amount"_L1));
        QPointer<BankReviewState> review = m_review;
        const qint64 lineId = m_lineId;
        // The action captures copies and a guarded pointer rather than this, so it does not depend
        // on the row still existing.
        co_await run(u"sg"_s + QString::number(documentId), [review, lineId, documentId, amount] {
            Repositories* all = review ? review->reviewRepositories() : nullptr;
            if (!all)
                throw std::runtime_error("no repositories");
            return all->bank.reviewLinkDocument(lineId, documentId, amount);
        });
        // Leaving at once matters: the row may be gone by now, and the loop would go on over its
        // list.
        co_return;
    }
}

// Links a document found by search. Unlike a suggestion, no amount is sent, only the kind and the
// id.
QCoro::Task<> BankReviewItem::linkDocumentTask(qint64 documentId)
{
    QPointer<BankReviewState> review = m_review;
    const qint64 lineId = m_lineId;
    co_await run(u"d"_s + QString::number(documentId), [review, lineId, documentId] {
        Repositories* all = review ? review->reviewRepositories() : nullptr;
        if (!all)
            throw std::runtime_error("no repositories");
        return all->bank.linkManual(lineId, u"document"_s, documentId);
    });
}

QCoro::Task<> BankReviewItem::run(QString key, std::function<QCoro::Task<ApiAck>()> action)
{
    // A second tap on the same button is ignored while it runs; other buttons of the row can still
    // start.
    if (m_running.contains(key) || !m_review)
        co_return;
    QPointer<BankReviewItem> self(this);
    m_running.insert(key);
    m_errors.remove(key);
    Q_EMIT changed();
    // The backend's message or "Erreur" stays on the line; a 401 ends the session and leaves none.
    const bool done
        = co_await m_review->linkLine(QString::number(m_lineId) + u':' + key, std::move(action), [self, key](const std::optional<QString>& message) {
              // The answer may come after the row has gone, so the callback tests the row before
              // storing the message.
              if (self && message)
                  self->m_errors.insert(key, *message);
          });
    if (!self)
        co_return;
    if (done) {
        // The line is done and leaves the review: its key stays running, so a click during its exit links nothing again.
        Q_EMIT changed();
        if (m_review)
            m_review->lineDone(m_lineId);
        co_return;
    }
    // On failure the error was stored before the key is released, so a single signal shows the
    // button idle and with its message.
    m_running.remove(key);
    Q_EMIT changed();
}

// ---- the review ----

BankReviewState::BankReviewState(QObject* parent)
    : PageState(parent)
{
}

BankReviewState::~BankReviewState()
{
    // The view that shows the rows goes with the state: its delegates read their row until they have gone, so the rows
    // go a turn later (each reaches the state through a guarded pointer meanwhile).
    for (BankReviewItem* row : std::as_const(m_rows)) {
        // Without this the QObject destructor would delete the rows right away as children of the
        // state.
        row->setParent(nullptr);
        row->deleteLater();
    }
}

QCoro::Task<bool> BankReviewState::linkLine(QString name, std::function<QCoro::Task<ApiAck>()> call, std::function<void(const std::optional<QString>&)> failed)
{
    // Quiet leaves the showing of the message to the row. The adapter drops the exception and
    // passes on the text alone.
    const std::optional<ApiAck> ack = co_await act(std::move(call), zvTr(u"Erreur"_s),
        { .name = name, .how = PageContext::Report::Quiet, .failed = [failed](const std::optional<QString>& message, std::exception_ptr) {
             failed(message);
         } });
    co_return ack.has_value();
}

void BankReviewState::setItems(const QVariantList& items)
{
    m_inputItems = items;
    Q_EMIT inputsChanged();
}

void BankReviewState::setFocusTx(const QVariant& id)
{
    // No value means no focus; anything else becomes an id, with 0 for what cannot be read as one.
    if (!id.isValid() || id.isNull())
        m_focusTx.reset();
    else
        m_focusTx = bankReviewId(QJsonValue::fromVariant(id));
    Q_EMIT inputsChanged();
}

QList<QObject*> BankReviewState::rows() const
{
    QList<QObject*> list;
    for (BankReviewItem* row : m_rows)
        list.append(row);
    return list;
}

// Gives the position of the first row with the focused id, or -1 when there is no focus or no such
// row.
int BankReviewState::focusIndex() const
{
    if (!m_focusTx)
        return -1;
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i)->lineId() == *m_focusTx)
            return int(i);
    return -1;
}

void BankReviewState::contextReady()
{
    // The rows shown until now go once the view has the new ones: its delegates read them until then.
    const QList<BankReviewItem*> before = std::exchange(m_rows, {});
    for (const QVariant& item : m_inputItems) {
        auto* row = new BankReviewItem(this, QJsonObject::fromVariantMap(item.toMap()));
        // Set before rowsChanged, so the view meets the new row already highlighted.
        row->setFocused(m_focusTx && row->lineId() == *m_focusTx);
        m_rows.append(row);
    }
    Q_EMIT rowsChanged();
    for (BankReviewItem* row : before)
        row->deleteLater();
    if (!m_focusTx)
        return;
    // With this as context the timer does nothing once the state is gone. The rows are read when
    // it fires, so rows replaced in between are not touched.
    QTimer::singleShot(1800, this, [this]() {
        for (BankReviewItem* row : m_rows)
            row->setFocused(false);
    });
}

void BankReviewState::lineDone(qint64 lineId)
{
    for (BankReviewItem* row : m_rows)
        if (row->lineId() == lineId)
            row->setRemoving(true);
    // The list is split again when the timer fires, so lines finishing close together do not
    // disturb each other. With rows 5 and 7, where 7 is done at 0 ms and 5 at 100 ms, the list is
    // [5] at 280 ms and empty at 380 ms.
    QTimer::singleShot(280, this, [this, lineId]() {
        QList<BankReviewItem*> kept;
        QList<BankReviewItem*> gone;
        for (BankReviewItem* row : m_rows)
            (row->lineId() == lineId ? gone : kept).append(row);
        // A repeated call for the same line finds nothing left and stops here, so allLinked is not
        // emitted twice.
        if (gone.isEmpty())
            return;
        m_rows = kept;
        // The view must drop the rows from its list before they are deleted.
        Q_EMIT rowsChanged();
        for (BankReviewItem* row : gone)
            row->deleteLater();
        // Reached only after a row was removed, so a review that starts empty does not signal
        // this.
        if (m_rows.isEmpty())
            Q_EMIT allLinked();
    });
}

#include "moc_bank_review_state.cpp"
