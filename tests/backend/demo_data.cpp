/*
 * Holds the backend's data in memory: named JSON collections read from the compiled-in fixtures,
 * and the tokens that stand for signed-in users. Loading merges the fixture files into one map,
 * moves some dated rows to the clock and adds the demo account; generated rows come in later, on
 * request. Reads return values and writes put a whole changed collection back into the map, so
 * editing a returned array or object changes nothing here. The public operations on the map and
 * the tokens take one mutex, which has to be recursive because some of them call others while
 * holding it.
 */
#include "demo_data.h"

#include "fixture_clock.h"
#include "generated_bank_lines.h"
#include "generated_customers.h"
#include "generated_documents.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kUsers = u"users"_s;
const QString kShops = u"shops"_s;
const QString kCredentials = u"credentials"_s;
// A stored user names their shops by id under this key; user() replaces it with the shop records
// themselves.
const QString kShopIds = u"shop_ids"_s;

// Gives 0 for an item that is no object or has no numeric id; insert() reads 0 as "no id yet".
qint64 idOf(const QJsonValue& item)
{
    return item.toObject().value(u"id"_s).toInteger();
}

QString randomToken(int length)
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString token;
    token.reserve(length);
    // The array's size counts its closing null character, so 1 is taken off: the index runs from 0
    // to 61 over the 62 characters.
    for (int i = 0; i < length; ++i)
        token.append(QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet - 1))]));
    return token;
}

} // namespace

// A caller may pass its own mutex to cover this data together with other state; otherwise the
// object's own one serves. A passed mutex must outlive this object, which keeps only the pointer.
DemoData::DemoData(QRecursiveMutex* guard)
    : m_guard(guard ? guard : &m_ownGuard)
{
    load();
}

QString DemoData::userEmail()
{
    return u"camille.dubois@orvantis.test"_s;
}

QString DemoData::userPassword()
{
    return u"camille-orvantis"_s;
}

QString DemoData::demoEmail()
{
    return QStringLiteral(ORVANTIS_DEMO_EMAIL);
}

QString DemoData::demoPassword()
{
    return QStringLiteral(ORVANTIS_DEMO_PASSWORD);
}

void DemoData::addGeneratedDocuments(std::optional<QDate> today)
{
    QMutexLocker lock(m_guard);
    // The rows are added once per object: a later call does nothing, even with another date.
    if (m_generatedDocuments)
        return;
    m_generatedDocuments = true;
    // Reads the map directly, under the lock already held, and returns the ids of one shop's rows
    // so that the generated documents refer to customers, suppliers and tags of their own shop.
    const auto idsOf = [this](const QString& key, qint64 shopId) {
        QList<qint64> ids;
        for (const QJsonValue& value : m_values.value(key).toArray()) {
            if (value.toObject().value(u"shop_id"_s).toInteger() == shopId)
                ids.append(value.toObject().value(u"id"_s).toInteger());
        }
        return ids;
    };
    QJsonArray documents = m_values.value(u"documents"_s).toArray();
    // Shop 1 numbers from 20001 and shop 2 from 21001. The counts below must stay under the step
    // of 1000, or the two ranges meet.
    qint64 firstId = 20001;
    for (const qint64 shopId : { 1, 2 }) {
        GeneratedDocumentsPlan plan;
        plan.shopId = shopId;
        plan.customerIds = idsOf(u"customers"_s, shopId);
        plan.supplierIds = idsOf(u"suppliers"_s, shopId);
        plan.tagIds = idsOf(u"tags"_s, shopId);
        plan.count = shopId == 1 ? 320 : 240;
        plan.firstId = firstId;
        plan.from = QDate(2024, 9, 1);
        plan.to = QDate(2026, 8, 31);
        plan.today = QDate(2026, 12, 1);
        // The window then ends on the given day and starts on the first of the month 24 months
        // earlier: 14 December 2026 gives 1 December 2024 to 14 December 2026, with settledBefore
        // on 30 October 2026. Without a day, the fixed dates above keep the rows the same from run
        // to run.
        if (today) {
            plan.from = QDate(today->year(), today->month(), 1).addMonths(-24);
            plan.to = *today;
            plan.today = *today;
            plan.settledBefore = today->addDays(-45);
        }
        for (const QJsonValue& document : generatedDocuments(plan))
            documents.append(document);
        firstId += 1000;
    }
    m_values.insert(u"documents"_s, documents);
}

void DemoData::addGeneratedBankLines()
{
    QMutexLocker lock(m_guard);
    if (m_generatedBankLines)
        return;
    m_generatedBankLines = true;
    QJsonArray shops = m_values.value(u"bank_sync_shops"_s).toArray();
    for (qsizetype i = 0; i < shops.size(); ++i) {
        // This is a copy of the shop, as is the accounts array below; each has to be put back into
        // its parent for the change to last, ending with the insert into the map after the loop.
        QJsonObject shop = shops.at(i).toObject();
        if (shop.value(u"id"_s).toInteger() != 1)
            continue;
        QJsonArray accounts = shop.value(u"accounts"_s).toArray();
        accounts.append(generatedThirdBankAccount());
        shop.insert(u"accounts"_s, accounts);
        // Replaces any list of expired banks that the shop already had, whereas the account above
        // is added to the existing ones.
        shop.insert(u"expired_banks"_s,
            QJsonArray {
                QJsonObject { { u"aspsp"_s, u"KBC"_s }, { u"country"_s, u"BE"_s }, { u"bank_name"_s, u"KBC Brussels"_s }, { u"bg_color"_s, u"#0097DB"_s } } });
        shops.replace(i, shop);
    }
    m_values.insert(u"bank_sync_shops"_s, shops);
    QJsonArray lines = m_values.value(u"bank_sync_transactions"_s).toArray();
    for (const QJsonValue& line : generatedBankLines(QDate(2026, 12, 14)))
        lines.append(line);
    m_values.insert(u"bank_sync_transactions"_s, lines);
}

void DemoData::acceptCurrentTerms()
{
    QDateTime latest;
    for (const QJsonValue& value : list(u"legal_documents"_s)) {
        const QJsonObject document = value.toObject();
        const QString type = document.value(u"type"_s).toString();
        const QDateTime date = QDateTime::fromString(document.value(u"updated_at"_s).toString(), Qt::ISODateWithMs);
        // Only the two kinds of terms count, and the later of their dates wins. Documents of other
        // types, or with a date that does not parse, are passed over.
        if ((type == "terms_of_service"_L1 || type == "terms_of_sale"_L1) && date.isValid() && (!latest.isValid() || date > latest))
            latest = date;
    }
    // Written in UTC with milliseconds, whatever offset the document used: 10:00 at +01:00 becomes
    // "09:00:00.000Z". With no dated terms at all, the version is an empty string.
    const QString version = latest.toUTC().toString(Qt::ISODateWithMs);
    // The record carries no id, so insert() numbers it, and each call adds a further acceptance.
    insert(u"legal_acceptances"_s,
        QJsonObject { { u"user_id"_s, 1 }, { u"shop_id"_s, 1 }, { u"version"_s, version }, { u"full_name"_s, u"Camille Dubois"_s },
            { u"has_signature"_s, false }, { u"locale"_s, u"fr"_s }, { u"accepted_at"_s, version } });
}

void DemoData::addGeneratedCustomers(qint64 shopId, int count, qint64 firstId)
{
    QMutexLocker lock(m_guard);
    // Once per shop: a second call for the same shop is ignored, even with another count or first
    // id.
    if (m_generatedCustomerShops.contains(shopId))
        return;
    m_generatedCustomerShops.append(shopId);
    GeneratedCustomersPlan plan;
    plan.shopId = shopId;
    plan.count = count;
    // By default shop 1 starts at 5001 and shop 2 at 6001, which leaves room for 1000 customers
    // before one shop's ids run into the next one's.
    plan.firstId = firstId > 0 ? firstId : 5001 + (shopId - 1) * 1000;
    QJsonArray customers = m_values.value(u"customers"_s).toArray();
    for (const QJsonValue& customer : generatedCustomers(plan))
        customers.append(customer);
    m_values.insert(u"customers"_s, customers);
}

void DemoData::addGeneratedAssets(qint64 shopId, int count)
{
    QMutexLocker lock(m_guard);
    if (m_generatedAssetShops.contains(shopId))
        return;
    m_generatedAssetShops.append(shopId);
    static const char* const categories[] = { "vehicle", "equipment", "real_estate", "it_equipment", "furniture", "other" };
    // Categories and statuses are both picked with i % 6, so they go in pairs: a vehicle is always
    // active, furniture always a draft. Half of the assets are active.
    static const char* const statuses[] = { "active", "active", "active", "completed", "draft", "cancelled" };
    QJsonArray assets = m_values.value(u"financing_depreciations"_s).toArray();
    // Shop 1 starts at 100000 and shop 2 at 200000, so up to 100000 assets of a shop fit before
    // the next range.
    const qint64 firstId = 100000 + (shopId - 1) * 100000;
    for (int i = 0; i < count; ++i) {
        // Everything below derives from i alone, without chance, so the same shop and count give
        // the same rows. For i = 7: year 2022, cost 250 + 55433 % 50000 = 5683, useful life 10
        // years, annual amount 568.3.
        const qint64 id = firstId + i;
        const int year = 2015 + i % 12;
        const double cost = double(250 + (i * 7919) % 50000);
        const qint64 years = 3 + i % 8;
        QJsonObject asset { { u"id"_s, id }, { u"shop_id"_s, shopId }, { u"reference"_s, u"IMMO-%1-%2"_s.arg(year).arg(i + 1, 5, 10, QLatin1Char('0')) },
            { u"name"_s, u"Bien généré %1"_s.arg(i + 1) }, { u"category"_s, QString::fromLatin1(categories[i % 6]) }, { u"acquisition_cost"_s, cost },
            { u"residual_value"_s, 0 }, { u"useful_life_years"_s, years }, { u"depreciation_method"_s, u"linear"_s },
            { u"annual_amount"_s, std::round(cost / double(years) * 100.0) / 100.0 }, { u"status"_s, QString::fromLatin1(statuses[i % 6]) } };
        // Every eleventh asset, starting with the first, has no acquisition date. Days stop at 28
        // so that the date exists in any month; i = 7 gives 2022-08-08.
        if (i % 11 != 0)
            asset.insert(u"acquisition_date"_s, u"%1-%2-%3"_s.arg(year).arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
        // One asset in fifty points to a document, with ids running from 18 to 24 and then over
        // again: i = 50 gives 19, i = 350 gives 18.
        if (i % 50 == 0)
            asset.insert(u"document_id"_s, 18 + (i / 50) % 7);
        assets.append(asset);
    }
    m_values.insert(u"financing_depreciations"_s, assets);
}

void DemoData::load()
{
    QDir dir(u":/backend/fixtures"_s);
    // Sorted by name, so the files are read in the same order on each run.
    const QStringList files = dir.entryList({ u"*.json"_s }, QDir::Files, QDir::Name);
    if (files.isEmpty())
        qFatal("stand-in backend: no fixtures compiled in");
    // A fixture that cannot be read or parsed stops the program here, rather than leaving a
    // collection empty for some test to trip over later.
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("stand-in backend: cannot read fixture %s", qPrintable(name));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            qFatal("stand-in backend: fixture %s is not a JSON object (%s at %d)", qPrintable(name), qPrintable(error.errorString()), error.offset);
        const QJsonObject root = document.object();
        for (auto it = root.begin(); it != root.end(); ++it) {
            // The files share one flat set of keys. Without this check, the file read last would
            // silently replace the other's collection.
            if (m_values.contains(it.key()))
                qFatal("stand-in backend: key \"%s\" of fixture %s is already defined by another fixture", qPrintable(it.key()), qPrintable(name));
            m_values.insert(it.key(), it.value());
        }
    }

    // The rows that a page shows for the current month or year follow the clock: the trips and ledger movements of the
    // written month move into the clock's month, the social contributions' years to the clock's year. The documents keep
    // their days: the tests of a period (a quarter's VAT, a month's financials) read them where they were written.
    const auto follow = [this](const QString& key, QJsonValue (*move)(const QJsonValue&)) {
        // Works on a copy and puts it back whole. This runs at loading only: rows added afterwards
        // keep the dates they are given.
        QJsonArray rows = m_values.value(key).toArray();
        for (qsizetype i = 0; i < rows.size(); ++i)
            rows.replace(i, move(rows.at(i)));
        m_values.insert(key, rows);
    };
    follow(u"vehicles_route_sheets"_s, [](const QJsonValue& row) { return FixtureClock::recordOfMonth(row); });
    // The written month's movements brought by the bank or entered in the cash book move with the trips: the dashboard's
    // last days hold some on any day. The cash receipts stay with the receipts' register.
    follow(u"ledger_transactions"_s,
        [](const QJsonValue& row) { return row.toObject().value(u"source"_s).toString() == "cash_receipt"_L1 ? row : FixtureClock::recordOfMonth(row); });
    for (const QString& key : { u"social_contributions"_s, u"social_installments"_s, u"social_contribution_files"_s, u"social_installment_files"_s })
        follow(key, FixtureClock::recordOfYear);
    // The financing schedules lie as far from the clock's day as from the written one: what was overdue still is. The
    // credits and plans start as far before their moved instalments as before the written ones.
    for (const QString& key : { u"financing_credits"_s, u"financing_credit_installments"_s, u"financing_payment_plans"_s, u"financing_plan_installments"_s })
        follow(key, FixtureClock::recordSinceWritten);
    // The agenda moves by whole weeks: its coming events stay to come, each on its weekday.
    follow(u"agenda_events"_s, FixtureClock::recordWeekdaySinceWritten);

    // The demo account of the build: a user of its own on the first user's shops, whose e-mail and
    // password follow the build settings.
    QJsonArray users = m_values.value(kUsers).toArray();
    if (users.isEmpty())
        qFatal("stand-in backend: the fixtures hold no users");
    // Starting from a copy of the first user gives the demo account the same shop ids and every
    // other field that is not overwritten below. A new personal field in the users' fixture
    // therefore needs its own line here.
    QJsonObject demo = users.first().toObject();
    demo.insert(u"id"_s, demoUserId);
    demo.insert(u"first_name"_s, u"Compte"_s);
    demo.insert(u"last_name"_s, u"Démo"_s);
    demo.insert(u"username"_s, u"demo"_s);
    demo.insert(u"email"_s, demoEmail());
    demo.insert(u"phone"_s, QJsonValue::Null);
    users.append(demo);
    m_values.insert(kUsers, users);
    QJsonArray credentials = m_values.value(kCredentials).toArray();
    // userIdForCredentials() finds this row by its user_id; without it the demo account would
    // exist but could not sign in.
    credentials.append(QJsonObject { { u"user_id"_s, demoUserId }, { u"password"_s, demoPassword() } });
    m_values.insert(kCredentials, credentials);
}

DemoData::Snapshot DemoData::snapshot() const
{
    QMutexLocker lock(m_guard);
    return Snapshot { m_values };
}

void DemoData::restore(const Snapshot& snapshot)
{
    QMutexLocker lock(m_guard);
    // Puts the collections back as they were, dropping rows added since and undoing changes.
    // Tokens are not part of a snapshot: those issued in the meantime still name their user.
    m_values = snapshot.values;
}

QJsonValue DemoData::value(const QString& key) const
{
    QMutexLocker lock(m_guard);
    return m_values.value(key);
}

void DemoData::setValue(const QString& key, const QJsonValue& value)
{
    QMutexLocker lock(m_guard);
    // Replaces the whole value under the key, with no merging; update() is the one that changes
    // single fields of a record.
    m_values.insert(key, value);
}

QJsonArray DemoData::list(const QString& key) const
{
    QMutexLocker lock(m_guard);
    return m_values.value(key).toArray();
}

QJsonObject DemoData::record(const QString& key, qint64 id) const
{
    QMutexLocker lock(m_guard);
    const QJsonArray items = m_values.value(key).toArray();
    // A plain search from the start: if two rows share an id, the first one is returned, and
    // update() and remove() act on that same one.
    for (const QJsonValue& item : items) {
        if (idOf(item) == id)
            return item.toObject();
    }
    return {};
}

qint64 DemoData::insert(const QString& key, QJsonObject record)
{
    QMutexLocker lock(m_guard);
    QJsonArray items = m_values.value(key).toArray();
    qint64 id = record.value(u"id"_s).toInteger();
    // A record with an id keeps it, and nothing checks that it is free. Otherwise it gets the
    // highest id plus one: 8 after 3 and 7, or 1 in an empty collection. Removing the last record
    // thus frees its number for the next.
    if (id == 0) {
        for (const QJsonValue& item : std::as_const(items))
            id = std::max(id, idOf(item));
        ++id;
        record.insert(u"id"_s, id);
    }
    items.append(record);
    m_values.insert(key, items);
    return id;
}

bool DemoData::update(const QString& key, qint64 id, const QJsonObject& changes)
{
    QMutexLocker lock(m_guard);
    QJsonArray items = m_values.value(key).toArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (idOf(items.at(i)) != id)
            continue;
        QJsonObject merged = items.at(i).toObject();
        // The merge is one level deep: a nested object or array in the changes replaces the old
        // one entirely, and fields not named stay as they were.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            merged.insert(it.key(), it.value());
        // Written after the merge, so that an "id" among the changes cannot renumber the record.
        merged.insert(u"id"_s, id);
        items.replace(i, merged);
        m_values.insert(key, items);
        return true;
    }
    return false;
}

bool DemoData::remove(const QString& key, qint64 id)
{
    QMutexLocker lock(m_guard);
    QJsonArray items = m_values.value(key).toArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (idOf(items.at(i)) == id) {
            // Only this row goes. Rows of other collections that refer to its id are left as they
            // are.
            items.removeAt(i);
            m_values.insert(key, items);
            return true;
        }
    }
    return false;
}

QJsonObject DemoData::user(qint64 id) const
{
    QMutexLocker lock(m_guard);
    // record() takes the mutex again while it is held here, which only a recursive one allows.
    QJsonObject user = record(kUsers, id);
    if (user.isEmpty())
        return {};
    QJsonArray shops;
    // take() removes the ids from the copy as it reads them, so the result has "shops" in their
    // place. Ids without a shop record are dropped, and the rest keep their order.
    const QJsonArray shopIds = user.take(kShopIds).toArray();
    for (const QJsonValue& shopId : shopIds) {
        const QJsonObject shop = record(kShops, shopId.toInteger());
        if (!shop.isEmpty())
            shops.append(shop);
    }
    user.insert(kShops, shops);
    return user;
}

qint64 DemoData::userIdForCredentials(const QString& email, const QString& password) const
{
    QMutexLocker lock(m_guard);
    const QJsonArray users = m_values.value(kUsers).toArray();
    const QJsonArray credentials = m_values.value(kCredentials).toArray();
    for (const QJsonValue& user : users) {
        // The e-mail is compared without regard to letter case or surrounding spaces; the password
        // further down must match exactly.
        if (user.toObject().value(u"email"_s).toString().compare(email.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        for (const QJsonValue& entry : credentials) {
            const QJsonObject credential = entry.toObject();
            // The first credentials row of the user decides, right or wrong. A user with no such
            // row gets 0, the same answer as for an unknown e-mail or a wrong password.
            if (credential.value(u"user_id"_s).toInteger() == idOf(user))
                return credential.value(u"password"_s).toString() == password ? idOf(user) : 0;
        }
        return 0;
    }
    return 0;
}

QString DemoData::issueToken(qint64 userId)
{
    QMutexLocker lock(m_guard);
    // The running number makes each token distinct even if the random part were to repeat: the
    // first looks like "1|" followed by 40 characters. Earlier tokens of the same user stay valid,
    // so one user can hold several sessions.
    const QString token = QString::number(++m_lastTokenId) + u'|' + randomToken(40);
    m_tokens.insert(token, userId);
    return token;
}

qint64 DemoData::tokenUser(const QString& token) const
{
    QMutexLocker lock(m_guard);
    // An unknown or revoked token gives 0, which dispatch() turns into a 401 on authenticated
    // routes.
    return m_tokens.value(token, 0);
}

void DemoData::revokeToken(const QString& token)
{
    QMutexLocker lock(m_guard);
    // Ends this one session; the user's other tokens go on working, and an unknown token changes
    // nothing.
    m_tokens.remove(token);
}

void DemoData::revokeTokens()
{
    QMutexLocker lock(m_guard);
    // Signs out every user at once. The token counter is not reset, so later tokens do not reuse a
    // number.
    m_tokens.clear();
}
