/*
 * Loads one document by numeric id or by token, keeps it as the page's detail, and derives from it
 * what the cards, the sheet and the navigation bar show. Nothing is read until the page has
 * started; after that a change of type or id loads again. The document comes first and is
 * announced at once, then a second stage reads the neighbouring documents and the full customer or
 * supplier record, and announces each as it arrives. Both stages share one generation guard, so a
 * stage overtaken by a newer load stops before it touches members. The view getters compute from
 * the current members at each call and return empty or default values while there is no detail.
 */
#include "document_page_state.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/address_line.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "features/documents/shared/document_row_view.h"
#include "features/documents/shared/documents_common.h"

#include <QJsonArray>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Warnings and above are logged by default; debug and info output of this category has to be
// switched on.
Q_LOGGING_CATEGORY(lcDocumentPage, "orvantis.documents.page", QtWarningMsg)

namespace {

// The page size of both the token search and the list of siblings, so position and neighbours are
// worked out within the first 1000 documents of the type.
constexpr qint64 kListLimit = 1000;

/** The document the page names: its detail, and the first page of its type's list when a token was looked up in it. */
struct DocumentRead {
    DocumentDetail detail;
    // Unset when the document was named by a numeric id; loadAux then reads the list itself.
    std::optional<QList<DocumentSummary>> rows;
};

/**
 * The id of the document of the type whose row carries the token: every page of the type is read until one does, so a
 * document past the first page is found too. The first page goes on to the navigation bar, as a load by id would have
 * listed it.
 */
QCoro::Task<std::optional<qint64>> findByToken(Repositories* repositories, qint64 typeId, QString token, QList<DocumentSummary>* firstRows)
{
    qint64 offset = 0;
    for (int pageIndex = 0;; ++pageIndex) {
        DocumentListOptions options;
        options.documentTypeId = typeId;
        options.limit = kListLimit;
        options.offset = offset;
        const Paginated<DocumentSummary> page = co_await repositories->documents.list(options);
        // Stored before the search of the page, so the caller has the first page whichever page
        // holds the match.
        if (pageIndex == 0)
            *firstRows = page.items;
        std::optional<qint64> found;
        for (const DocumentSummary& row : page.items) {
            // A row without a token never matches, and the presence test has to come before the
            // dereference.
            if (row.token && *row.token == token)
                found = row.id;
        }
        if (found)
            co_return found;
        // An empty page ends the search even if the answer claims there is more: the offset would
        // not move, and the loop would ask for the same page for ever.
        if (page.items.isEmpty() || !page.hasMore)
            co_return std::nullopt;
        // Moves by the rows received, not by the limit. If a page brings 200 rows although 1000
        // were asked for, the next one starts at 200 and no row is skipped.
        offset += page.items.size();
    }
}

/** The document of an id, or of a token (not a number); a token no row carries is a 404. */
QCoro::Task<DocumentRead> readDocument(Repositories* repositories, qint64 typeId, QString idText)
{
    DocumentRead read;
    bool numeric = false;
    // The whole text must parse: "42" is id 42, while "42ab", an empty text or a number too large
    // for 64 bits is looked up as a token. A token made only of digits would therefore be taken as
    // an id.
    qint64 id = idText.toLongLong(&numeric);
    if (!numeric) {
        QList<DocumentSummary> firstRows;
        const std::optional<qint64> found = co_await findByToken(repositories, typeId, idText, &firstRows);
        if (!found)
            throw ApiException(404, zvTr(u"Document introuvable."_s));
        id = *found;
        read.rows = std::move(firstRows);
    }
    // Both ways end here: the token search yields only an id, and the detail is always read by id.
    read.detail = co_await repositories->documents.show(id);
    co_return read;
}

QString trimmed(const std::optional<QString>& text)
{
    // An unset text and a blank one both come out empty, so callers test just isEmpty().
    return text ? text->trimmed() : QString();
}

/** The first candidate whose trimmed text is not empty, trimmed; empty when none. */
QString firstNonBlank(std::initializer_list<std::optional<QString>> candidates)
{
    for (const std::optional<QString>& candidate : candidates) {
        const QString text = trimmed(candidate);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

std::optional<QString> countryName(const std::optional<Country>& country)
{
    // Unset rather than empty for a missing country, so the result can stand directly among the
    // candidates of firstNonBlank.
    if (!country)
        return std::nullopt;
    return country->name;
}

std::optional<QString> countryCode(const std::optional<Country>& country)
{
    if (!country)
        return std::nullopt;
    return country->code;
}

/** A date-time text of the accounting block as "dd/MM/yyyy HH:mm" in local time; empty when it does not parse. */
QString localMoment(const QJsonValue& value)
{
    const std::optional<QDateTime> moment = asDateTime(value);
    if (!moment || !moment->isValid())
        return {};
    return DocumentsCommon::fmtDateTime(moment->toLocalTime());
}

bool present(const QJsonObject& object, const QString& key)
{
    // A key that holds null counts as absent, the same as a missing key.
    return object.contains(key) && !object.value(key).isNull() && !object.value(key).isUndefined();
}

QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        // JSON has one number type, so whole values are written without decimals: 12.0 gives "12",
        // 12.5 gives "12.5". Arrays, objects and null fall through to an empty text.
        const double number = value.toDouble();
        return number == std::floor(number) ? QString::number(qint64(number)) : QString::number(number);
    }
    if (value.isBool())
        return value.toBool() ? u"true"_s : u"false"_s;
    return {};
}

/** A quantity or rate as the sheet writes it: 2, 1,5. */
QString sheetNumber(double value)
{
    // The bound keeps the cast to qint64 in range. Other values get at most 15 significant digits,
    // which hides binary noise: 0.1 + 0.2 is written "0,3".
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15).replace(u'.', u',');
}

} // namespace

DocumentPageState::DocumentPageState(QObject* parent)
    : PageState(parent)
    , m_type(DocumentTypeMeta::of(u"invoices"_s))
    , m_transactionRows(new ZvRowsModel({ "id", "label", "completed", "bankSync", "bankAccount", "iconCode", "iconStyle", "color", "iban", "moment",
                                            "reference", "reason", "amount", "amountText" },
          "id", this))
    , m_emailRows(new ZvRowsModel({ "to", "status", "moment" }, {}, this))
{
    // Connected in the constructor and run directly within the emit, so both row models already
    // hold the new document when detailChanged returns and the following signals go out.
    connect(this, &DocumentPageState::detailChanged, this, &DocumentPageState::refreshRows);
    connect(this, &DocumentPageState::loadStateChanged, this, [this] {
        m_transactionRows->setLoading(loading());
        m_emailRows->setLoading(loading());
    });
    // The connection above reports only later changes, so the state at construction is copied by
    // hand.
    m_transactionRows->setLoading(loading());
    m_emailRows->setLoading(loading());
}

DocumentPageState::~DocumentPageState() = default;

void DocumentPageState::setTypeSlug(const QString& slug)
{
    const DocumentTypeMeta& type = DocumentTypeMeta::of(slug);
    // Compares the resolved types, not the texts: a slug that resolves to the current type causes
    // neither a signal nor a reload.
    if (type.slug() == m_type.slug())
        return;
    m_type = type;
    Q_EMIT typeChanged();
    reloadWhenStarted();
}

void DocumentPageState::setIdText(const QString& idText)
{
    if (idText == m_idText)
        return;
    m_idText = idText;
    Q_EMIT idTextChanged();
    reloadWhenStarted();
}

void DocumentPageState::reloadWhenStarted()
{
    // Before the start, the setters only store their values, so type and id can be set in either
    // order and lead to a single load. After the start each change loads by itself, and the guard
    // in doLoad drops the answer of the overtaken one.
    if (m_started)
        load(false);
}

QVariant DocumentPageState::detailValue() const
{
    // An invalid QVariant stands for "no document yet", which QML sees as undefined.
    return m_detail ? QVariant::fromValue(*m_detail) : QVariant();
}

void DocumentPageState::contextReady()
{
    start();
}

void DocumentPageState::start()
{
    // Start runs once; a repeated call does not load again.
    if (m_started)
        return;
    m_started = true;
    load(false);
}

void DocumentPageState::load(bool silent)
{
    // The returned task is dropped on purpose. A QCoro task starts at once and runs on without its
    // handle, so callers learn of the end through loaded and auxLoaded.
    doLoad(silent);
}

QCoro::Task<> DocumentPageState::doLoad(bool silent)
{
    Repositories* repositories = repos();
    if (!repositories) {
        qCWarning(lcDocumentPage) << "the document page has no repositories";
        co_return;
    }
    // The task is kept instead of awaited at once, so that the loading state can be announced
    // while the request is under way. A silent load skips that first announcement.
    QCoro::Task<std::optional<DocumentRead>> pending
        = PageState::load(readDocument(repositories, m_type.documentTypeId(), m_idText), zvTr(u"Impossible de charger le document."_s), { .silent = silent });
    // Taken after the load has begun, so that it stands for this load; once a newer one takes
    // over, it tests false.
    const Guard current = currentGeneration();
    if (!silent)
        Q_EMIT loadStateChanged();
    std::optional<DocumentRead> answer = co_await std::move(pending);
    // An overtaken load ends without signals or changes; the newer one reports the outcome.
    if (!current)
        co_return;
    // On failure the detail of an earlier load is left in place and the second stage does not run,
    // so loaded is emitted but auxLoaded is not.
    if (!answer) {
        // A 401 ends the session; the page keeps an error until it goes.
        if (!hasError())
            setError(QString());
        Q_EMIT loadStateChanged();
        Q_EMIT loaded();
        co_return;
    }
    // The detail is set before any signal, because slots read it back through the getters. loaded
    // comes after the state change, when document and loading state agree.
    m_detail = std::move(answer->detail);
    Q_EMIT detailChanged();
    Q_EMIT partyChanged();
    Q_EMIT loadStateChanged();
    Q_EMIT loaded();
    // Not awaited, so the page is usable while the rest is read. The detail is passed as a copy,
    // which stays valid if a later load replaces m_detail during the reads.
    loadAux(*m_detail, std::move(answer->rows), current);
}

// The parameters are taken by value because they must live in the coroutine's frame across its
// suspensions. The reads run one after the other, and the guard is tested after each before
// members are written.
QCoro::Task<> DocumentPageState::loadAux(DocumentDetail detail, std::optional<QList<DocumentSummary>> rows, Guard current)
{
    Repositories* repositories = repos();
    const auto stale = [&] { return !current; };
    // Skipped when the token search already brought the first page, which saves a second request
    // for the same rows.
    if (!rows) {
        DocumentListOptions options;
        options.documentTypeId = m_type.documentTypeId();
        options.limit = kListLimit;
        // Not read: the navigation bar keeps what it had.
        if (std::optional<Paginated<DocumentSummary>> page = co_await read(repositories->documents.list(options), QString(), { .name = u"siblings"_s }))
            rows = std::move(page->items);
        if (stale())
            co_return;
    }
    if (rows) {
        // The shop comes from the document's own row in the list. If the document is not among the
        // rows, or its row names no shop, the signed-in user's shop is used, and without a session
        // it stays unset.
        std::optional<qint64> shopId;
        for (const DocumentSummary& row : *rows) {
            if (row.id == detail.id)
                shopId = row.shopId;
        }
        if (AppSession* signedIn = session(); !shopId && signedIn)
            shopId = asIntOrNull(signedIn->user().value(u"shop_id"_s));
        m_siblings = *rows;
        m_shopId = shopId;
        Q_EMIT siblingsChanged();
    }
    // Not read: the party card shows what the document carries.
    if (detail.customer) {
        // The customer goes first: a document that carries both parties has only its customer
        // record read, in line with the choice party() makes.
        std::optional<Customer> customer = co_await read(repositories->customers.show(detail.customer->id), QString(), { .name = u"party"_s });
        if (stale())
            co_return;
        if (customer) {
            // Copied out before the record is moved from on the next line.
            m_partySince = customer->createdAt;
            m_customer = std::move(customer);
            Q_EMIT partyChanged();
        }
    } else if (detail.supplier) {
        std::optional<Supplier> supplier = co_await read(repositories->suppliers.show(detail.supplier->id), QString(), { .name = u"party"_s });
        if (stale())
            co_return;
        if (supplier) {
            m_partySince = supplier->createdAt;
            m_supplier = std::move(supplier);
            Q_EMIT partyChanged();
        }
    }
    // Also emitted when some of the reads failed; it says that the second stage is over, not that
    // everything arrived.
    if (!stale())
        Q_EMIT auxLoaded();
}

// ---- navigation ----

int DocumentPageState::currentIndex() const
{
    if (!m_detail)
        return -1;
    for (qsizetype i = 0; i < m_siblings.size(); ++i) {
        if (m_siblings.at(i).id == m_detail->id)
            return int(i);
    }
    // Also the result while the siblings are not there yet, or when the document lies beyond the
    // rows that were read. The navigation getters test for it.
    return -1;
}

QString DocumentPageState::positionText() const
{
    const int i = currentIndex();
    // Counts from the end of the list: with 5 siblings the first row shows 5 and the last shows 1.
    return i < 0 ? u"-"_s : QString::number(m_siblings.size() - i);
}

QString DocumentPageState::previousPath() const
{
    const int i = currentIndex();
    // "Previous" is the following row of the list, "next" the one before it. At index 2 of 5,
    // previous is index 3 and next is index 1. The test for i >= 0 matters, since -1 + 1 would
    // otherwise name the first row for a document that is not listed.
    return i >= 0 && i + 1 < m_siblings.size() ? m_type.showPath(m_siblings.at(i + 1).id) : QString();
}

QString DocumentPageState::previousNumber() const
{
    const int i = currentIndex();
    return i >= 0 && i + 1 < m_siblings.size() ? m_siblings.at(i + 1).documentNumber : QString();
}

QString DocumentPageState::nextPath() const
{
    const int i = currentIndex();
    // Index 0 has no next document, and the same test covers -1.
    return i >= 1 ? m_type.showPath(m_siblings.at(i - 1).id) : QString();
}

QString DocumentPageState::nextNumber() const
{
    const int i = currentIndex();
    return i >= 1 ? m_siblings.at(i - 1).documentNumber : QString();
}

QVariant DocumentPageState::shopIdValue() const
{
    return m_shopId ? QVariant(*m_shopId) : QVariant();
}

// ---- zoom ----

void DocumentPageState::setZoom(int zoom)
{
    // Clamped before the comparison, so zooming in at 200 asks for 225, gets 200 again and emits
    // nothing.
    zoom = std::clamp(zoom, 50, 200);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    Q_EMIT zoomChanged();
}

void DocumentPageState::zoomIn()
{
    setZoom(m_zoom + 25);
}

void DocumentPageState::zoomOut()
{
    setZoom(m_zoom - 25);
}

void DocumentPageState::chooseZoom(const QVariant& value)
{
    bool ok = false;
    const int zoom = value.toInt(&ok);
    // An invalid, null or non-numeric choice goes back to 100; a number still passes through the
    // clamp, so 500 becomes 200.
    setZoom(value.isValid() && !value.isNull() && ok ? zoom : 100);
}

// ---- what the cards show ----

QVariantMap DocumentPageState::party() const
{
    QVariantMap out;
    // The customer wins when a document carries both, so supplier mode needs a supplier and no
    // customer.
    const bool supplierMode = m_detail && m_detail->supplier && !m_detail->customer;
    out[u"supplierMode"_s] = supplierMode;
    const std::optional<DocumentParty> party = !m_detail ? std::nullopt : m_detail->customer ? m_detail->customer : m_detail->supplier;
    out[u"hasParty"_s] = party.has_value();
    // Without a party just supplierMode and hasParty are set; readers must test hasParty before
    // using the other keys.
    if (!party)
        return out;
    const QString company = trimmed(party->company);
    const QString name = party->name.trimmed();
    const QString displayName = !company.isEmpty() ? party->company->trimmed() : party->name;
    QString contact;
    // Once the full customer record is there, its first and last name alone decide the contact,
    // and it is cleared if it would repeat the title. Before that, the party's own name serves as
    // contact, but only beside a different company name.
    if (m_customer) {
        contact = QString(m_customer->firstName.value_or(QString()) + u' ' + m_customer->lastName.value_or(QString())).trimmed();
        if (contact == displayName)
            contact.clear();
    } else if (m_supplier && !trimmed(m_supplier->contactPersonne).isEmpty()) {
        contact = trimmed(m_supplier->contactPersonne);
    } else if (!company.isEmpty() && !name.isEmpty() && name != company) {
        contact = name;
    }
    const std::optional<Customer>& c = m_customer;
    const std::optional<Supplier>& s = m_supplier;
    // These read a field of the full record through a member pointer and give an unset value while
    // the record has not been read, so the candidate lists below need no tests.
    const auto cField = [&c](std::optional<QString> Customer::*member) { return c ? (*c).*member : std::optional<QString>(); };
    const auto sField = [&s](std::optional<QString> Supplier::*member) { return s ? (*s).*member : std::optional<QString>(); };
    // In each of these lists the document's own value comes first and the full record only fills
    // blanks. The card thus shows what the document was issued with, and may gain fields when
    // partyChanged comes a second time.
    const QString email = firstNonBlank({ party->email, cField(&Customer::defaultEmail), sField(&Supplier::email) });
    const QString phone = firstNonBlank({ party->phone, cField(&Customer::defaultPhone), cField(&Customer::mobile), sField(&Supplier::phone) });
    const QString vat = firstNonBlank({ party->companyIdentification, cField(&Customer::companyIdentification), sField(&Supplier::vatNumber) });
    const QString street = firstNonBlank({ party->address, cField(&Customer::address), sField(&Supplier::address) });
    const QString postal = firstNonBlank({ party->zip, cField(&Customer::postalCode), sField(&Supplier::postalCode) });
    const QString city = firstNonBlank({ party->city, cField(&Customer::city), sField(&Supplier::city) });
    const QString country = firstNonBlank({ party->country, countryName(c ? c->country : std::nullopt), countryName(s ? s->country : std::nullopt) });
    QStringList lines;
    // At most two lines, the street and then postal code, city and country; a blank one is left
    // out so that the joined address has no empty line.
    for (const QString& line : { street, addressLine(QString(), postal, city, country) }) {
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    // The country codes of the full records are preferred; the country text shown in the address
    // is the last resort. With none of them there is no flag.
    const QString codeSource = firstNonBlank({ countryCode(c ? c->country : std::nullopt), countryCode(s ? s->country : std::nullopt), country });
    const std::optional<QString> flag = codeSource.isEmpty() ? std::nullopt : DocumentsCommon::flagCodeFor(codeSource);
    out[u"displayName"_s] = displayName;
    out[u"contact"_s] = contact;
    out[u"email"_s] = email;
    out[u"phone"_s] = phone;
    out[u"vat"_s] = vat;
    out[u"address"_s] = lines.join(u'\n');
    out[u"flag"_s] = flag.value_or(QString());
    out[u"logo"_s] = trimmed(m_detail->partyLogo);
    const QVariantMap since { { u"date"_s, DocumentsCommon::fmtMonthYear(m_partySince) } };
    out[u"since"_s] = supplierMode ? zvTr(u"Fournisseur depuis {date}"_s, since) : zvTr(u"Client depuis {date}"_s, since);
    out[u"recordPath"_s] = QString((supplierMode ? u"/suppliers/"_s : u"/customers/"_s) + QString::number(party->id));
    return out;
}

void DocumentPageState::refreshRows()
{
    // Both lists start empty and are handed over even without a detail, which clears rows left
    // from before.
    QVariantList transactions;
    QVariantList emails;
    if (m_detail) {
        for (const Transaction& row : m_detail->transactions) {
            const std::optional<QString> slug = row.paymentType ? std::optional<QString>(row.paymentType->slug) : std::nullopt;
            // The raw "amount_paid" is used whenever the key exists, and "amount" only when it
            // does not. If the chosen value yields no number, the parsed amountPaid of the row
            // stands in.
            const QJsonValue amountValue = row.raw.contains(u"amount_paid"_s) ? row.raw.value(u"amount_paid"_s) : row.raw.value(u"amount"_s);
            const double amount = asDoubleOrNull(amountValue).value_or(row.amountPaid);
            // The bank's name goes first, then the name of the payment type, then the "Non
            // renseigné" text set below.
            QString label = trimmed(row.bankName);
            if (label.isEmpty() && row.paymentType)
                label = row.paymentType->name.trimmed();
            const DocIcon icon = DocumentsCommon::paymentTypeIcon(slug);
            // A payment without a status counts as completed. It counts as bank-synced if its
            // source says so or if it is tied to a bank transaction.
            transactions.append(QVariantMap {
                { u"id"_s, row.id },
                { u"label"_s, label.isEmpty() ? zvTr(u"Non renseigné"_s) : label },
                { u"completed"_s, row.status.value_or(u"completed"_s) == u"completed"_s },
                { u"bankSync"_s, row.source.value_or(QString()) == u"bank_sync"_s || row.bankTransactionId.has_value() },
                { u"bankAccount"_s, row.bankAccountId.has_value() },
                { u"iconCode"_s, uint(icon.codePoint) },
                { u"iconStyle"_s, icon.style },
                { u"color"_s, DocumentsCommon::paymentTypeColor(slug) },
                { u"iban"_s, trimmed(row.ibanLast4) },
                { u"moment"_s, DocumentsCommon::fmtDateTime(row.date) },
                { u"reference"_s, trimmed(row.paymentPlanReference) },
                { u"reason"_s, trimmed(row.reason) },
                { u"amount"_s, amount },
                { u"amountText"_s, DocumentsCommon::fmtMoney(amount) },
            });
        }
        for (const QJsonObject& entry : m_detail->emailLogs) {
            // The entries have no fixed shape, so recipient and time are each looked up under
            // several keys. A missing status is shown as "sent".
            const QString to = textOf(firstOf(entry, { "recipient"_L1, "to"_L1, "email"_L1 }));
            const QJsonValue status = entry.value(u"status"_s);
            const std::optional<QDateTime> moment = asDateTime(firstOf(entry, { "sent_at"_L1, "created_at"_L1, "date"_L1 }));
            emails.append(QVariantMap {
                { u"to"_s, to.isEmpty() ? u"-"_s : to },
                { u"status"_s, status.isNull() || status.isUndefined() ? u"sent"_s : textOf(status) },
                { u"moment"_s, DocumentsCommon::fmtDateTime(moment) },
            });
        }
    }
    m_transactionRows->replace(std::move(transactions));
    m_emailRows->replace(std::move(emails));
}

int DocumentPageState::openedEmails() const
{
    if (!m_detail)
        return 0;
    // An entry counts once, whether its status is "opened", it has an opening time, or both.
    return int(std::count_if(m_detail->emailLogs.cbegin(), m_detail->emailLogs.cend(),
        [](const QJsonObject& entry) { return textOf(entry.value(u"status"_s)) == u"opened"_s || present(entry, u"opened_at"_s); }));
}

QVariantMap DocumentPageState::accounting() const
{
    // Missing blocks become empty objects, so the lookups below need no tests and yield their
    // defaults.
    const QJsonObject block = m_detail ? asMap(m_detail->raw.value(u"accounting"_s)) : QJsonObject();
    const QJsonObject winauditor = asMap(block.value(u"winauditor"_s));
    const QJsonObject brisquel = asMap(block.value(u"brisquel"_s));
    const QJsonObject bank = asMap(block.value(u"bank"_s));
    QVariantMap out;
    // Only a JSON true counts; a missing value, the text "true" or the number 1 gives false. The
    // same holds for connected, locked and is_paid.
    out[u"verified"_s] = block.value(u"verified"_s) == QJsonValue(true);
    out[u"connected"_s] = winauditor.value(u"connected"_s) == QJsonValue(true);
    // The keys that describe the link are set only if there is one, so hasLink has to be read
    // first.
    const std::optional<QJsonObject> link = asMapOrNull(winauditor.value(u"link"_s));
    out[u"hasLink"_s] = link.has_value();
    if (link) {
        const QJsonObject& l = *link;
        static const QHash<QString, QString> statusColors { { u"ok"_s, u"#3B82F6"_s }, { u"differs"_s, u"#F59E0B"_s }, { u"unmapped"_s, u"#EF4444"_s },
            { u"applied"_s, u"#16A34A"_s } };
        const bool hasAccount = present(l, u"account"_s);
        out[u"entry"_s] = QString(textOf(l.value(u"journal"_s)) + u' ' + textOf(l.value(u"number"_s))).trimmed();
        out[u"statusLabel"_s] = textOf(l.value(u"status_label"_s));
        // A status outside the table gives an empty colour text.
        out[u"statusColor"_s] = statusColors.value(textOf(l.value(u"status"_s)));
        out[u"hasSupplierNumber"_s] = present(l, u"supplier_number"_s);
        out[u"supplierNumber"_s] = textOf(l.value(u"supplier_number"_s));
        out[u"atAccountant"_s] = QString(textOf(l.value(u"date"_s)) + u" · "_s + DocumentsCommon::fmtMoney(asDoubleOrNull(l.value(u"amount"_s)).value_or(0.0)));
        out[u"hasAccount"_s] = hasAccount;
        out[u"account"_s] = QString(textOf(l.value(u"account"_s)) + u' ' + textOf(l.value(u"account_label"_s)));
        out[u"hasOwnAccount"_s] = present(l, u"zv_code"_s);
        out[u"ownAccount"_s] = QString(textOf(l.value(u"zv_code"_s)) + u' ' + textOf(l.value(u"zv_label"_s)));
        out[u"syncedAt"_s] = present(winauditor, u"synced_at"_s) ? localMoment(winauditor.value(u"synced_at"_s)) : QString();
    }
    out[u"booked"_s] = present(brisquel, u"booked_at"_s);
    QString booked = localMoment(brisquel.value(u"booked_at"_s));
    if (present(brisquel, u"booked_ref"_s))
        booked += u" · "_s + textOf(brisquel.value(u"booked_ref"_s));
    out[u"bookedText"_s] = booked;
    out[u"locked"_s] = brisquel.value(u"locked"_s) == QJsonValue(true);
    QStringList sends;
    for (const QJsonValue& value : block.value(u"sends"_s).toArray()) {
        // Entries that are not objects are skipped without counting towards the limit of three.
        if (!value.isObject())
            continue;
        if (sends.size() == 3)
            break;
        const QJsonObject send = value.toObject();
        sends.append(textOf(send.value(u"integration"_s)) + u" → "_s + textOf(send.value(u"to"_s)) + u" · "_s + localMoment(send.value(u"at"_s)));
    }
    out[u"sends"_s] = sends;
    // Without the backend's reconciliation summary the tiles read the document's own payments and totals, which the
    // same answer carries and a payment updates, rather than zeros that would say an unpaid document owes nothing.
    const bool summarised = block.value(u"bank"_s).isObject();
    const DocumentDetail* d = m_detail ? &*m_detail : nullptr;
    // The summary decides alone when it exists, even if it lacks the key; the document's own state
    // is asked only without one.
    const bool paid = summarised ? bank.value(u"is_paid"_s) == QJsonValue(true) : d && d->isPaid();
    // With a summary, a missing key reads as 0. Without one, the document's own figure is used: 80
    // still to pay shows as 80. Without a document it is 0 as well.
    const auto amount = [&](const QString& key, double own) { return asDoubleOrNull(bank.value(key)).value_or(summarised || !d ? 0.0 : own); };
    const int payments = d ? int(d->transactions.size()) : 0;
    out[u"payments"_s] = asIntOrNull(bank.value(u"transactions"_s)).value_or(summarised ? 0 : payments);
    out[u"paidText"_s] = DocumentsCommon::fmtMoney(amount(u"paid"_s, d ? d->totals.totalPaid : 0.0));
    out[u"isPaid"_s] = paid;
    // A paid document shows its total here, an unpaid one what remains: of 120 with 20 open, 120
    // when paid and 20 when not.
    out[u"balanceText"_s]
        = DocumentsCommon::fmtMoney(paid ? amount(u"total"_s, d ? d->totals.total : 0.0) : amount(u"remaining"_s, d ? d->totals.remaining : 0.0));
    return out;
}

QVariantMap DocumentPageState::sheet() const
{
    QVariantMap out;
    if (!m_detail)
        return out;
    const DocumentDetail& d = *m_detail;
    out[u"kind"_s] = m_type.singular().toUpper();
    out[u"number"_s] = d.documentNumber;
    // The date is put in after translation, so the text looked up keeps its placeholder and is the
    // same for every document.
    out[u"issued"_s] = zvTr(u"Date d'émission : {date}"_s).replace(u"{date}"_s, DocumentsCommon::fmtDate(d.date));
    out[u"due"_s] = d.dueDate ? zvTr(u"Date d'échéance : {dueDate}"_s).replace(u"{dueDate}"_s, DocumentsCommon::fmtDate(d.dueDate)) : QString();
    const std::optional<DocumentParty> party = d.customer ? d.customer : d.supplier;
    out[u"hasParty"_s] = party.has_value();
    if (party) {
        // The heading follows the type of the page, not the kind of party the document carries.
        out[u"partyTitle"_s] = m_type.slug() == u"purchases"_s ? zvTr(u"FOURNISSEUR"_s) : zvTr(u"CLIENT"_s);
        out[u"partyName"_s] = !trimmed(party->company).isEmpty() ? *party->company : party->name;
        out[u"partyAddress"_s] = trimmed(party->address);
        QStringList place;
        for (const QString& part : { trimmed(party->zip), trimmed(party->city) }) {
            if (!part.isEmpty())
                place.append(part);
        }
        out[u"partyPlace"_s] = place.join(u' ');
        out[u"partyVat"_s] = trimmed(party->companyIdentification).isEmpty()
            ? QString()
            : zvTr(u"TVA {companyIdentification}"_s).replace(u"{companyIdentification}"_s, trimmed(party->companyIdentification));
    }
    QVariantList lines;
    for (const DocumentLine& line : d.lines) {
        // Keeps the line total between zero and the full price: a discount of 150 counts as 100, a
        // negative one as 0.
        const double discount = std::clamp(line.discount, 0.0, 100.0);
        QString label = line.productName.trimmed().isEmpty() ? line.description.value_or(QString()) : line.productName;
        // The line total is net of discount and without tax: 2 × 50 at 10 % off gives 2 × 50 × 0.9
        // = 90. The tax rate is only shown beside it.
        lines.append(QVariantMap {
            { u"description"_s, label },
            { u"quantity"_s, sheetNumber(line.quantity) },
            { u"unitPrice"_s, DocumentsCommon::fmtMoney(line.salePrice) },
            { u"vat"_s, QString(sheetNumber(line.taxRate) + u" %"_s) },
            { u"total"_s, DocumentsCommon::fmtMoney(line.quantity * line.salePrice * (1.0 - discount / 100.0)) },
        });
    }
    out[u"lines"_s] = lines;
    // The totals are the ones the document carries; they are not added up from the lines above.
    out[u"subtotal"_s] = DocumentsCommon::fmtMoney(d.totals.totalHt);
    out[u"tax"_s] = DocumentsCommon::fmtMoney(d.totals.totalTax);
    out[u"total"_s] = DocumentsCommon::fmtMoney(d.totals.total);
    out[u"notes"_s] = trimmed(d.notes);
    return out;
}

QString DocumentPageState::pdfUrl() const
{
    if (!m_detail)
        return {};
    // The preferred file goes first, then the viewable one, then the original. The test is for
    // presence, not content, and an empty text means there is nothing to show.
    if (m_detail->preferredFileUrl)
        return *m_detail->preferredFileUrl;
    if (m_detail->files.viewUrl)
        return *m_detail->files.viewUrl;
    return m_detail->files.originalUrl.value_or(QString());
}

DocStatus DocumentPageState::status() const
{
    return m_detail ? DocumentsCommon::statusOfDetail(*m_detail) : DocStatus {};
}

QVariantMap DocumentPageState::peppol() const
{
    if (!m_detail)
        return {};
    // A summary is rebuilt from the raw JSON of the detail because peppolUi works on summaries;
    // the page thus goes by the same rules as other callers of that function.
    return DocumentRowView::peppolUi(DocumentSummary::fromJson(m_detail->raw), m_type.flow(), m_type.documentTypeId());
}

#include "moc_document_page_state.cpp"
