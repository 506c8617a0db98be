// An integration's page against the stand-in: not found, the last entry of a slug, the body of each screen, the
// connector with and without record, the generic view's rows, overlapping loads; and the accounting-mail body: reset,
// validation, the saved body, rules, period options and previews, sends and the batch.

#include "answered_dialogs.h"
#include "await.h"
#include "core/api_client.h"
#include "features/integrations/accounting_view_state.h"
#include "features/integrations/integration_detail_state.h"
#include "integrations_test_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace integrations_paths;

namespace tst_integration_detail {

/** A channel record as the backend lists it. */
QJsonObject channel(const QString& slug, const QJsonObject& config, const QJsonArray& types = {})
{
    // The id 41 is part of the paths that the save and batch tests expect, "/41/config" and
    // "/41/send-all". connectorRecord() reads the pending count of 2 and the last sending date
    // back from the tiles, so a change to these figures has to be made there as well.
    return QJsonObject { { u"id"_s, 41 }, { u"slug"_s, slug }, { u"name"_s, slug }, { u"document_types"_s, types }, { u"config"_s, config },
        { u"stats"_s, QJsonObject { { u"sent"_s, 5 }, { u"pending"_s, 2 }, { u"failed"_s, 1 }, { u"last_sent_at"_s, u"2026-12-08T07:05:00"_s } } } };
}

// A row without a "kind" adds an empty text, so the result keeps the length and order of the rows.
QStringList kinds(const QVariantList& rows)
{
    QStringList out;
    for (const QVariant& row : rows)
        out.append(row.toMap().value(u"kind"_s).toString());
    return out;
}

class TestIntegrationDetail : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;

    // Each call gives a new file name, so no view finds preferences that an earlier one stored.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

    /** An accounting view over a record given directly (the host's part is tested on its own). */
    struct View : IntegrationsFixture<AccountingViewState> {
        // The slug doubles as the display name. The context comes before the inputs, in the same
        // order as the page's own wiring in theStandInsChannelsOnThePage().
        View(StandInBackend& backend, const QString& prefsPath, const QString& slug, std::optional<AccountingIntegration> record)
            : IntegrationsFixture<AccountingViewState>(backend, prefsPath)
        {
            state->setContext(&context);
            state->setInputs(slug, slug, std::move(record));
        }
    };
    // Goes through fromJson() rather than filling the fields, so the tests also cover how a
    // backend record is read.
    static AccountingIntegration record(const QString& slug, const QJsonObject& config, const QJsonArray& types = {})
    {
        return AccountingIntegration::fromJson(channel(slug, config, types));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        // batch() changes the answer the dialogs give, so they are reset along with the backend's
        // answers and requests.
        m_dialogs.reset();
    }

    // ---- the page ----

    void bodies_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<int>("body");
        QTest::addColumn<int>("state");
        // The slug selects the body, while the state comes from whatever status source the
        // integration has. Where there is no source, as for the inboxes and "prestashop", the
        // state is unknown, which is not the same as notActive: "chift" has a source, and that
        // source lists no record for it.
        QTest::newRow("accounting mail") << u"sharydocs"_s << int(IntegrationBody::AccountingMail) << int(IntegrationState::active);
        QTest::newRow("deferred") << u"envoi-differe"_s << int(IntegrationBody::AccountingMail) << int(IntegrationState::active);
        QTest::newRow("connector") << u"chift"_s << int(IntegrationBody::Connector) << int(IntegrationState::notActive);
        QTest::newRow("mollie") << u"mollie"_s << int(IntegrationBody::Payment) << int(IntegrationState::active);
        QTest::newRow("clever") << u"clever-finance"_s << int(IntegrationBody::Payment) << int(IntegrationState::active);
        QTest::newRow("invoice inbox") << u"invoice-inbox"_s << int(IntegrationBody::InvoiceInbox) << int(IntegrationState::unknown);
        QTest::newRow("amazon") << u"amazon-business"_s << int(IntegrationBody::InvoiceInbox) << int(IntegrationState::unknown);
        // The bank sync shows that the two are independent: it has the generic body and still gets
        // a state of its own.
        QTest::newRow("bank sync") << u"bank-sync"_s << int(IntegrationBody::Generic) << int(IntegrationState::active);
        QTest::newRow("generic") << u"prestashop"_s << int(IntegrationBody::Generic) << int(IntegrationState::unknown);
    }
    void bodies()
    {
        QFETCH(QString, slug);
        QFETCH(int, body);
        QFETCH(int, state);
        IntegrationsFixture<IntegrationDetailState> f(m_backend, prefsPath());
        f.state->setSlug(slug);
        QVERIFY(f.open());
        QVERIFY(f.state->shown());
        QCOMPARE(f.state->body(), body);
        QCOMPARE(f.state->state(), state);
        // paymentStatus() is an optional, so it is dereferenced just for the two payment slugs.
        if (slug == u"mollie"_s || slug == u"clever-finance"_s)
            QCOMPARE(f.state->paymentStatus()->provider, slug);
    }

    // A failing status request does not keep the page from opening; it costs the page its status,
    // and the state becomes unknown rather than notActive.
    void paymentStatusFailed()
    {
        m_backend.setFault(u"GET"_s, kCleverStatus, Fault::json(500, QJsonObject {}));
        IntegrationsFixture<IntegrationDetailState> f(m_backend, prefsPath());
        f.state->setSlug(u"clever-finance"_s);
        QVERIFY(f.open());
        QVERIFY(!f.state->paymentStatus().has_value());
        QCOMPARE(f.state->state(), int(IntegrationState::unknown));
    }

    void notFoundAndDuplicates()
    {
        // Two entries share the slug "ovh" and the page takes the last one, "Second".
        m_backend.setFault(u"GET"_s, kCatalog,
            catalogAnswer(
                { catalogEntry(u"ovh"_s, QString(), QJsonValue(), {}, u"Premier"_s), catalogEntry(u"ovh"_s, QString(), QJsonValue(), {}, u"Second"_s) }));
        IntegrationsFixture<IntegrationDetailState> f(m_backend, prefsPath());
        f.state->setSlug(u"ovh"_s);
        QVERIFY(f.open());
        QCOMPARE(f.state->name(), u"Second"_s);
        // The page is already open, so a new slug starts another load; the spy has to be in place
        // before the slug changes.
        QSignalSpy loaded(f.state.get(), &IntegrationDetailState::loaded);
        // Slugs are compared with their case: "OVH" does not find "ovh", and the page reports not
        // found instead of keeping the earlier entry on display.
        f.state->setSlug(u"OVH"_s);
        QVERIFY(loaded.wait(8000));
        QVERIFY(f.state->notFound());
        QVERIFY(!f.state->shown());
    }

    void failures()
    {
        // An unreadable catalogue is an error, not a missing integration. The two must stay apart,
        // since notFound() claims that the catalogue was read and has no such slug.
        m_backend.setFault(u"GET"_s, kCatalog, Fault::raw(200, "not json"));
        IntegrationsFixture<IntegrationDetailState> f(m_backend, prefsPath());
        f.state->setSlug(u"ovh"_s);
        QVERIFY(f.open());
        QCOMPARE(f.state->error(), u"La réponse du serveur est illisible."_s);
        QVERIFY(!f.state->notFound());

        m_backend.setFault(u"GET"_s, kCatalog, Fault::unauthorized());
        f.state->load();
        QTRY_VERIFY_WITH_TIMEOUT(!(f.session.state() == SessionState::signedIn), 8000);
        // After a 401 the page stays in its loading state, so no error or empty page shows up
        // while the session is ending.
        QVERIFY(f.state->loading());
    }

    void connectorRecord_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("record");
        // An empty list is an answer: there is no record, so the connector is notActive. The
        // failed request in the next row says nothing either way, so the state is unknown. Neither
        // has a record to show.
        QTest::newRow("without record") << QJsonObject { { u"integrations"_s, QJsonArray {} } } << false << int(IntegrationState::notActive) << false;
        QTest::newRow("source failed") << QJsonObject {} << true << int(IntegrationState::unknown) << false;
        QTest::newRow("with record") << QJsonObject { { u"integrations"_s, QJsonArray { channel(u"chift"_s, {}) } } } << false << int(IntegrationState::active)
                                     << true;
    }
    void connectorRecord()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, failing);
        QFETCH(int, state);
        QFETCH(bool, record);
        m_backend.setFault(u"GET"_s, kAccounting, failing ? Fault::json(500, QJsonObject {}) : Fault::json(200, answer));
        IntegrationsFixture<IntegrationDetailState> f(m_backend, prefsPath());
        f.state->setSlug(u"chift"_s);
        QVERIFY(f.open());
        QCOMPARE(f.state->state(), state);
        QCOMPARE(f.state->hasConnectorRecord(), record);
        if (record) {
            const QVariantList tiles = f.state->connectorStats().value(u"tiles"_s).toList();
            QCOMPARE(tiles.size(), 4);
            // The second tile is the pending count, 2 in channel().
            QCOMPARE(tiles.at(1).toMap().value(u"value"_s).toInt(), 2);
            // The date has no offset in the record, and its fields are shown as written:
            // 2026-12-08T07:05:00 becomes 08/12/2026 07:05.
            QCOMPARE(tiles.at(3).toMap().value(u"value"_s).toString(), u"08/12/2026 07:05"_s);
        }
    }

    void genericRows_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("related");
        QJsonObject full = catalogEntry(u"google-calendar"_s, u"oauth"_s, QJsonObject { { u"slug"_s, u"productivity"_s }, { u"name"_s, u"Productivité"_s } },
            { u"agenda"_s }, u"Google Agenda"_s, u"Vos rendez-vous."_s);
        full.insert(u"documentation_url"_s, u"https://docs.example.be/google"_s);
        // The rows are compared in order, so this list also fixes the order on the page. A row
        // whose value is missing is left out, except the type, which the bare entries below still
        // show.
        QTest::newRow("every row") << full << QStringList { u"category"_s, u"type"_s, u"tags"_s, u"documentation"_s } << true;
        // The entry itself has no version key, so this row has to come from what the page knows
        // about the slug.
        QTest::newRow("bare entry with a version") << catalogEntry(u"batitrust"_s) << QStringList { u"type"_s, u"version"_s } << false;
        QTest::newRow("bare entry") << catalogEntry(u"claude"_s) << QStringList { u"type"_s } << false;
    }
    void genericRows()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(QStringList, rows);
        QFETCH(bool, related);
        m_backend.setFault(u"GET"_s, kCatalog, catalogAnswer({ entry }));
        IntegrationsFixture<IntegrationDetailState> f(m_backend, prefsPath());
        f.state->setSlug(entry.value(u"slug"_s).toString());
        QVERIFY(f.open());
        QCOMPARE(kinds(f.state->infoRows()), rows);
        // Only the calendar entry leads to a page of the application; for the other two the path
        // is empty.
        QCOMPARE(f.state->related().value(u"path"_s).toString(), related ? u"/calendar"_s : QString());
        QCOMPARE(f.state->state(), int(IntegrationState::unknown)); // no status source: "Installer" is offered
    }

    void theLatestLoadWins()
    {
        IntegrationsFixture<IntegrationDetailState> f(m_backend, prefsPath());
        f.state->setSlug(u"ovh"_s);
        QVERIFY(f.open());
        // The first reload's catalogue answers late, with the entry renamed; the second answers at once.
        QJsonObject renamed = catalogEntry(u"ovh"_s, QString(), QJsonValue(), {}, u"Ancien nom"_s);
        // With one use and a delay of 700 ms this answer goes to the first reload alone; the
        // second gets the backend's own catalogue, where the name is "OVHcloud".
        Fault late = catalogAnswer({ renamed });
        late.delayMs = 700;
        late.times = 1;
        m_backend.setFault(u"GET"_s, kCatalog, late);
        const int before = f.answersTo(kCatalog);
        f.state->load();
        // The first request was made by open(), so a count of 2 means that the first reload has
        // arrived and taken the late answer. Calling load() any sooner could let the second reload
        // take it instead.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kCatalog).size(), 2);
        QSignalSpy loaded(f.state.get(), &IntegrationDetailState::loaded);
        f.state->load();
        QVERIFY(loaded.wait(8000));
        QCOMPARE(f.state->name(), u"OVHcloud"_s);
        // Both reloads' catalogues have come: the late one changed nothing.
        QTRY_COMPARE_WITH_TIMEOUT(f.answersTo(kCatalog), before + 2, 8000);
        QCOMPARE(f.state->name(), u"OVHcloud"_s);
        // The overtaken reload must not emit loaded either; otherwise anything listening would
        // refresh for a result that was dropped.
        QCOMPARE(loaded.size(), 1);
    }

    // ---- the accounting-mail body ----

    void withoutRecord()
    {
        // Both calls post to a path that contains the record's id, so without a record they have
        // to return before sending anything.
        View v(m_backend, prefsPath(), u"sharydocs"_s, std::nullopt);
        QVERIFY(!v.state->hasRecord());
        v.state->save();
        v.state->batchSend();
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"*"_s).size(), 0);
    }

    void resetFromTheRecord()
    {
        // The first rule mixes a text and a number in its types, and the number 3 is kept as "3".
        // The second has no address and a plain text where a list belongs, and it still counts as
        // a rule, so a damaged rule stays visible and can be edited.
        const QJsonObject config { { u"rules"_s,
                                       QJsonArray { QJsonObject { { u"email"_s, u"a@b.be"_s }, { u"types"_s, QJsonArray { u"invoices"_s, 3 } } },
                                           QJsonObject { { u"types"_s, u"invoices"_s } } } },
            { u"auto_send_enabled"_s, true }, { u"auto_send_days"_s, 12 } };
        View v(m_backend, prefsPath(), u"sharydocs"_s, record(u"sharydocs"_s, config));
        QCOMPARE(v.state->ruleCount(), 2);
        QCOMPARE(v.state->rules().at(0).types, (QStringList { u"invoices"_s, u"3"_s }));
        QVERIFY(v.state->rules().at(1).email.isEmpty());
        QVERIFY(v.state->rules().at(1).types.isEmpty()); // "types" that is not a list gives none
        QVERIFY(v.state->autoSendEnabled());
        QCOMPARE(v.state->days(), u"12"_s);
        // The record has neither a frequency nor an hour, so these are the defaults: weekly, at 7.
        QCOMPARE(v.state->frequency(), u"weekly"_s);
        QCOMPARE(v.state->hour(), u"7"_s);
        // Six default types without the record's list; a new rule takes them all.
        QCOMPARE(v.state->offeredTypes().size(), 6);
        v.state->addRule();
        QCOMPARE(v.state->rules().at(2).types,
            (QStringList { u"invoices"_s, u"credit-notes"_s, u"receipts"_s, u"purchases"_s, u"estimates"_s, u"proforma-invoices"_s }));
        // A new record replaces what was typed.
        v.state->setRuleEmail(0, u"typed@x.be"_s);
        // The record is the same as before, yet setInputs() starts over from it: the rule added
        // above is gone, so the count drops from 3 to 2, and the typed address is replaced by the
        // stored one.
        v.state->setInputs(u"sharydocs"_s, u"Sharydocs"_s, record(u"sharydocs"_s, config));
        QCOMPARE(v.state->ruleCount(), 2);
        QCOMPARE(v.state->rules().at(0).email, u"a@b.be"_s);
    }

    void twelveRules()
    {
        // The record's own list of types replaces the six defaults, so a new rule starts with
        // "invoices" alone.
        View v(m_backend, prefsPath(), u"sharydocs"_s,
            record(u"sharydocs"_s, {}, QJsonArray { QJsonObject { { u"slug"_s, u"invoices"_s }, { u"label"_s, u"Factures"_s } } }));
        // Fourteen attempts against a limit of twelve: the last two are ignored without an error.
        for (int i = 0; i < 14; ++i)
            v.state->addRule();
        QCOMPARE(v.state->ruleCount(), 12);
        QCOMPARE(v.state->rules().at(11).types, QStringList { u"invoices"_s });
        // The limit applies to the current number of rules, not to how many were ever added, so
        // removing one makes room for exactly one more.
        v.state->removeRule(0);
        v.state->addRule();
        QCOMPARE(v.state->ruleCount(), 12);
    }

    void validation_data()
    {
        QTest::addColumn<QStringList>("emails");
        QTest::addColumn<QList<bool>>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("saved");
        // A rule with neither an address nor a type is dropped without a word, so two drafts give
        // one saved rule.
        QTest::newRow("empty rule without type dropped") << QStringList { u"a@b.be"_s, u"  "_s } << QList<bool> { true, false } << QString() << 1;
        // As soon as such a rule has a type, the blank address is refused. The trimmed address is
        // empty, so the message shows "?" in its place.
        QTest::newRow("empty address with types") << QStringList { u" "_s } << QList<bool> { true } << u"Adresse e-mail invalide : ?"_s << 0;
        QTest::newRow("space inside") << QStringList { u"a b@c.be"_s } << QList<bool> { true } << u"Adresse e-mail invalide : a b@c.be"_s << 0;
        // An address needs a dot in the part after the @.
        QTest::newRow("no dot after @") << QStringList { u"a@localhost"_s } << QList<bool> { true } << u"Adresse e-mail invalide : a@localhost"_s << 0;
        QTest::newRow("no type") << QStringList { u"a@b.be"_s } << QList<bool> { false } << u"Choisissez au moins un type de document pour a@b.be."_s << 0;
        // The second rule lacks a type, but checking ends at the first refusal, so only "bad" is
        // reported.
        QTest::newRow("the first fault stops") << QStringList { u"bad"_s, u"a@b.be"_s } << QList<bool> { true, false } << u"Adresse e-mail invalide : bad"_s
                                               << 0;
        // The blanks are removed both for the check and in the saved rule, which the address
        // comparison in validation() confirms.
        QTest::newRow("trimmed") << QStringList { u"  a@b.be  "_s } << QList<bool> { true } << QString() << 1;
    }
    void validation()
    {
        QFETCH(QStringList, emails);
        QFETCH(QList<bool>, typed);
        QFETCH(QString, refusal);
        QFETCH(int, saved);
        View v(m_backend, prefsPath(), u"sharydocs"_s, record(u"sharydocs"_s, {}, QJsonArray { QJsonObject { { u"slug"_s, u"invoices"_s } } }));
        for (int i = 0; i < emails.size(); ++i) {
            v.state->addRule();
            v.state->setRuleEmail(i, emails.at(i));
            // A new rule starts with all offered types, here just "invoices", so one toggle leaves
            // it without any.
            if (!typed.at(i))
                v.state->toggleRuleType(i, u"invoices"_s);
        }
        const AccountingViewState::SaveBody built = v.state->saveBody();
        QCOMPARE(built.refusal, refusal);
        // The result is either a refusal or a body, never both and never neither.
        QCOMPARE(built.body.has_value(), refusal.isEmpty());
        if (built.body) {
            const QJsonArray rules = built.body->value(u"rules"_s).toArray();
            QCOMPARE(rules.size(), saved);
            QCOMPARE(rules.at(0).toObject().value(u"email"_s).toString(), u"a@b.be"_s);
        }
        QCOMPARE(v.state->ruleCount(), emails.size()); // every draft stays on screen
    }

    void savedBody_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QJsonObject>("config");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QByteArray>("body");
        // The stored switch is on, while the test turns it off in the view. The two can thus be
        // told apart in the body that is built.
        const QJsonObject stored { { u"email_cc"_s, u"cc@x.be"_s }, { u"auto_send_enabled"_s, true }, { u"auto_send_days"_s, 9 },
            { u"frequency"_s, u"daily"_s }, { u"send_hour"_s, 5 } };
        // An ordinary channel sends the view's switch, false, and leaves out frequency and hour
        // even though the record has them. The days are capped, so 999 becomes 365. The copy
        // address has no setter in this test and is passed on from the record.
        QTest::newRow("switch's value, no cadence")
            << u"sharydocs"_s << stored << u"999"_s << u"3"_s
            << QByteArray(R"({"auto_send_days":365,"auto_send_enabled":false,"email_cc":"cc@x.be","include_xml":true,"rules":[]})");
        // Blank days count as 0. A copy address that is null in the record, or missing as in the
        // last row, is sent as null rather than left out.
        QTest::newRow("empty days") << u"sharydocs"_s << QJsonObject { { u"email_cc"_s, QJsonValue(QJsonValue::Null) } } << u" "_s << u"3"_s
                                    << QByteArray(R"({"auto_send_days":0,"auto_send_enabled":false,"email_cc":null,"include_xml":true,"rules":[]})");
        // A deferred channel keeps the stored switch, true, whatever the view's switch says, and
        // sends its cadence too. The hour is limited to 23, so 99 becomes 23.
        QTest::newRow("deferred, stored switch, hour clamped")
            << u"envoi-differe"_s << stored << u"9"_s << u"99"_s
            << QByteArray(
                   R"({"auto_send_days":9,"auto_send_enabled":true,"email_cc":"cc@x.be","frequency":"daily","include_xml":true,"rules":[],"send_hour":23})");
        // An empty hour falls back to 7, not to 0, and a missing frequency to weekly.
        QTest::newRow("deferred, empty hour")
            << u"envoi-differe"_s << QJsonObject {} << u"0"_s << QString()
            << QByteArray(R"({"auto_send_days":0,"auto_send_enabled":false,"email_cc":null,"frequency":"weekly","include_xml":true,"rules":[],"send_hour":7})");
    }
    void savedBody()
    {
        QFETCH(QString, slug);
        QFETCH(QJsonObject, config);
        QFETCH(QString, days);
        QFETCH(QString, hour);
        QFETCH(QByteArray, body);
        View v(m_backend, prefsPath(), slug, record(slug, config));
        // Called for both kinds of channel, which is what shows that a deferred one ignores it.
        v.state->setAutoSendEnabled(false);
        v.state->setDays(days);
        v.state->setHour(hour);
        // No rule was added, so nothing can be refused and the body is present to be dereferenced.
        // QJsonObject keeps its keys sorted, which makes a byte comparison possible; a new key has
        // to be put in its alphabetical place in the expected texts.
        QCOMPARE(QJsonDocument(*v.state->saveBody().body).toJson(QJsonDocument::Compact), body);
    }

    void saveAnswers_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("changed");
        QTest::newRow("saved") << Fault::json(200, QJsonObject { { u"success"_s, true } }) << u"Configuration enregistrée."_s << int(ZvToasts::Success) << true;
        // A 200 is not enough for success: with "success" false the answer is handled like the 422
        // below, with the server's message in an error toast.
        QTest::newRow("refused in a 200") << Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Règle refusée."_s } })
                                          << u"Règle refusée."_s << int(ZvToasts::Error) << false;
        QTest::newRow("422") << Fault::json(422, QJsonObject { { u"message"_s, u"Adresse refusée."_s } }) << u"Adresse refusée."_s << int(ZvToasts::Error)
                             << false;
    }
    void saveAnswers()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, toast);
        QFETCH(int, type);
        QFETCH(bool, changed);
        m_backend.setFault(u"POST"_s, kAccounting + u"/41/config"_s, fault);
        View v(m_backend, prefsPath(), u"sharydocs"_s, record(u"sharydocs"_s, {}));
        ToastRecorder toasts;
        QSignalSpy changes(v.state.get(), &AccountingViewState::changed);
        QSignalSpy done(v.state.get(), &AccountingViewState::saveDone);
        v.state->save();
        QVERIFY(v.state->saving());
        // The second call comes while the first is still running and must be ignored; the request
        // count below would otherwise be 2.
        v.state->save(); // one save at a time
        QVERIFY(done.wait(8000));
        QVERIFY(!v.state->saving());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kAccounting + u"/41/config"_s).size(), 1);
        QCOMPARE(toasts.last(), toast);
        QCOMPARE(toasts.lastType(), type);
        // changed tells the owner to reload its data, so it may come only after a save that was
        // accepted.
        QCOMPARE(changes.size(), changed ? 1 : 0);
    }

    // ---- period sync and batch ----

    void periodOptions_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("yearLabel");
        // The list holds the last four closed quarters, newest first, and then the current year.
        // On 14 December the fourth quarter is still open, so the list starts with Q3 and reaches
        // back to Q4 of 2025.
        QTest::newRow("14 December 2026") << QDate(2026, 12, 14) << QStringList { u"2026-Q3"_s, u"2026-Q2"_s, u"2026-Q1"_s, u"2025-Q4"_s, u"2026"_s }
                                          << u"Année 2026"_s;
        // In February the first quarter is open, so all four quarters belong to the year before,
        // while the year option is already 2027.
        QTest::newRow("15 February 2027") << QDate(2027, 2, 15) << QStringList { u"2026-Q4"_s, u"2026-Q3"_s, u"2026-Q2"_s, u"2026-Q1"_s, u"2027"_s }
                                          << u"Année 2027"_s;
    }
    void periodOptions()
    {
        QFETCH(QDate, today);
        QFETCH(QStringList, keys);
        QFETCH(QString, yearLabel);
        const QList<AccountingPeriodOption> options = AccountingViewState::closedQuarters(today);
        QStringList got;
        for (const AccountingPeriodOption& option : options)
            got.append(option.key);
        QCOMPARE(got, keys);
        // The label turns the key around: from "2026-Q3" the last character and the first four
        // give "Q3 2026".
        QCOMPARE(options.constFirst().label, u"Q"_s + keys.constFirst().right(1) + u' ' + keys.constFirst().left(4));
        QCOMPARE(options.constLast().label, yearLabel);

        View v(m_backend, prefsPath(), u"sharydocs"_s, record(u"sharydocs"_s, {}));
        // Set before showPeriods(), which builds its choice from this date, so that the result
        // does not depend on the day the test runs.
        v.state->setToday(today);
        QSignalSpy preview(v.state.get(), &AccountingViewState::previewDone);
        v.state->showPeriods();
        QCOMPARE(v.state->period(), keys.constFirst());
        // Showing the periods picks the newest closed quarter and asks for a preview at once; the
        // ellipsis stands there until the answer comes.
        QCOMPARE(v.state->preview(), u"…"_s);
        QVERIFY(preview.wait(8000));
        // The figures are the backend's own here, so just the wording is checked; previewLines()
        // covers the exact lines.
        QVERIFY(v.state->preview().contains(u"à envoyer"_s));
        const QJsonObject sent = QJsonDocument::fromJson(m_backend.requestsTo(u"POST"_s, kPeriodSync).constLast().body).object();
        QCOMPARE(sent.value(u"period"_s).toString(), keys.constFirst());
        QCOMPARE(sent.value(u"types"_s).toArray(), QJsonArray({ u"invoices"_s, u"purchases"_s, u"credit-notes"_s }));
        // "dry" is what separates a preview from a real sending, as both use the same path. If it
        // were lost, merely opening the periods would send documents.
        QVERIFY(sent.value(u"dry"_s).toBool());
    }

    void previewLines_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("line");
        // The parts are built one by one: 12 eligible, the breakdown 8 + 4 in parentheses, 3
        // already sent and 2 blocked. The count of those already sent is shown even when it is
        // zero or missing, the blocked part only above zero.
        QTest::newRow("full") << QByteArray(R"({"eligible":12,"breakdown":{"invoices":8,"purchases":4},"already_sent":3,"peppol_blocked":2})")
                              << u"12 à envoyer (8 invoices + 4 purchases) · 3 déjà envoyés · 2 bloqués Peppol"_s;
        // The answers are raw text because QJsonObject would sort the keys and put "credit-notes"
        // first. The line has to follow the order the backend wrote.
        QTest::newRow("breakdown in the order written") << QByteArray(R"({"eligible":9,"breakdown":{"purchases":4,"invoices":3,"credit-notes":2}})")
                                                        << u"9 à envoyer (4 purchases + 3 invoices + 2 credit-notes) · 0 déjà envoyés"_s;
        // A single entry would only repeat the total, so the parentheses need at least two.
        QTest::newRow("one entry, no parentheses") << QByteArray(R"({"eligible":5,"breakdown":{"invoices":5},"already_sent":0})")
                                                   << u"5 à envoyer · 0 déjà envoyés"_s;
        // A number sent as text counts: "3" gives 3 blocked. Text that is no number is treated
        // like zero two rows down, and the part is left out.
        QTest::newRow("blocked as text") << QByteArray(R"({"eligible":1,"peppol_blocked":"3"})") << u"1 à envoyer · 0 déjà envoyés · 3 bloqués Peppol"_s;
        QTest::newRow("blocked zero") << QByteArray(R"({"peppol_blocked":0})") << u"0 à envoyer · 0 déjà envoyés"_s;
        QTest::newRow("blocked not a number") << QByteArray(R"({"peppol_blocked":"beaucoup"})") << u"0 à envoyer · 0 déjà envoyés"_s;
        QTest::newRow("nothing known") << QByteArray("{}") << u"0 à envoyer · 0 déjà envoyés"_s;
        // A breakdown of the wrong type makes the whole line unavailable instead of giving a line
        // with part of the figures.
        QTest::newRow("breakdown not an object") << QByteArray(R"({"eligible":2,"breakdown":[1,2]})") << QString();
    }
    void previewLines()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, line);
        // Read as the client reads an answer.
        QCOMPARE(AccountingViewState::previewLine(ApiClient::decode(200, answer)).value_or(QString()), line);
    }

    void kindsToggleAndTheLatestPreviewWins()
    {
        View v(m_backend, prefsPath(), u"sharydocs"_s, record(u"sharydocs"_s, {}));
        QSignalSpy preview(v.state.get(), &AccountingViewState::previewDone);
        Fault slow = Fault::json(200, QJsonObject { { u"eligible"_s, 99 } });
        slow.delayMs = 700;
        slow.times = 1;
        m_backend.setFault(u"POST"_s, kPeriodSync, slow);
        v.state->showPeriods();
        // The slow answer has to be taken by the first preview before it is replaced, as in the
        // page's own overlap test.
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, kPeriodSync).size(), 1);
        m_backend.setFault(u"POST"_s, kPeriodSync, Fault::json(200, QJsonObject { { u"eligible"_s, 4 } }));
        v.state->togglePeriodType(u"invoices"_s); // removed
        v.state->togglePeriodType(u"invoices"_s); // back at the end
        // Each toggle asks for a new preview, so three are now under way. Removing a kind and
        // adding it again moves it to the end, and that order is kept.
        QCOMPARE(v.state->periodTypes(), (QStringList { u"purchases"_s, u"credit-notes"_s, u"invoices"_s }));
        // Three requests, but one signal: only the preview asked for last may report.
        QTRY_COMPARE(preview.size(), 1);
        QCOMPARE(v.state->preview(), u"4 à envoyer · 0 déjà envoyés"_s);
        // The count covers all three answers, the slow 99 included, so the check that follows is
        // made when nothing more can arrive.
        QTRY_COMPARE_WITH_TIMEOUT(v.answered, 3, 8000);
        QCOMPARE(v.state->preview(), u"4 à envoyer · 0 déjà envoyés"_s);
        QCOMPARE(preview.size(), 1);
        // No kind: a preview is still asked with an empty list, and sending is not possible.
        for (const QString& kind : v.state->periodTypes())
            v.state->togglePeriodType(kind);
        QTRY_COMPARE(preview.size(), 2);
        // One request from showPeriods(), two from the first pair of toggles and three from
        // removing each kind make 6.
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, kPeriodSync).size(), 6);
        bool emptyAsked = false;
        // All requests are searched, not just the last, so the check does not depend on the order
        // in which they arrived.
        for (const RecordedRequest& request : m_backend.requestsTo(u"POST"_s, kPeriodSync))
            emptyAsked = emptyAsked || QJsonDocument::fromJson(request.body).object().value(u"types"_s).toArray().isEmpty();
        QVERIFY(emptyAsked);
        v.state->periodSend();
        // With no kind chosen periodSend() returns without starting, so the sending flag is never
        // set.
        QVERIFY(!v.state->periodSending());
    }

    void previewFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("signedIn");
        // A preview is only a help beside the form, so its failure clears the ellipsis and shows
        // no toast. previewDone is still emitted, which lets a waiting caller go on.
        QTest::newRow("server error, quiet") << Fault::json(500, QJsonObject {}) << true;
        QTest::newRow("401 ends the session") << Fault::unauthorized() << false;
    }
    void previewFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, signedIn);
        m_backend.setFault(u"POST"_s, kPeriodSync, fault);
        View v(m_backend, prefsPath(), u"sharydocs"_s, record(u"sharydocs"_s, {}));
        ToastRecorder toasts;
        QSignalSpy preview(v.state.get(), &AccountingViewState::previewDone);
        v.state->showPeriods();
        QVERIFY(preview.wait(8000));
        QVERIFY(v.state->preview().isEmpty());
        QVERIFY(toasts.shown.isEmpty());
        // The 401 is just as quiet on the page, but it does end the session, possibly a moment
        // after previewDone.
        QTRY_COMPARE((v.session.state() == SessionState::signedIn), signedIn);
    }

    void periodSends_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("type");
        QTest::newRow("sent") << QJsonObject { { u"success"_s, true }, { u"message"_s, u"8 documents envoyés."_s } } << u"8 documents envoyés."_s
                              << int(ZvToasts::Success);
        // A sending that did nothing is a warning here, not an error as with save().
        QTest::newRow("not sent") << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Rien à envoyer."_s } } << u"Rien à envoyer."_s
                                  << int(ZvToasts::Warning);
        // An answer without "success" counts as not sent, and a missing message gives a toast with
        // an empty text.
        QTest::newRow("no keys") << QJsonObject {} << QString() << int(ZvToasts::Warning);
    }
    void periodSends()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        QFETCH(int, type);
        View v(m_backend, prefsPath(), u"sharydocs"_s, record(u"sharydocs"_s, {}));
        QSignalSpy preview(v.state.get(), &AccountingViewState::previewDone);
        v.state->showPeriods();
        QVERIFY(preview.wait(8000));
        // Replaced only after the first preview is done; both use the same path, and the preview
        // would otherwise receive the answer meant for the sending.
        m_backend.setFault(u"POST"_s, kPeriodSync, Fault::json(200, answer));
        ToastRecorder toasts;
        QSignalSpy changes(v.state.get(), &AccountingViewState::changed);
        QSignalSpy done(v.state.get(), &AccountingViewState::periodSendDone);
        v.state->periodSend();
        QVERIFY(v.state->periodSending());
        QVERIFY(done.wait(8000));
        // last() is empty both for an empty toast and for none at all, so the "no keys" row needs
        // this count to prove that a toast was shown.
        QCOMPARE(toasts.shown.size(), 1);
        QCOMPARE(toasts.last(), toast);
        QCOMPARE(toasts.lastType(), type);
        // Emitted once whatever the answer says, unlike save(), where a refusal emits nothing.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(v.state->preview(), u"…"_s); // the preview is asked again
        // Request 0 is the preview from showPeriods() and request 1 the sending itself, which must
        // not be marked as dry.
        QVERIFY(!QJsonDocument::fromJson(m_backend.requestsTo(u"POST"_s, kPeriodSync).at(1).body).object().value(u"dry"_s).toBool());
    }

    void batch_data()
    {
        QTest::addColumn<QVariant>("confirm");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sent");
        // The number in the toast is the answer's "pending", here 4.
        QTest::newRow("queued") << QVariant(true) << Fault::json(200, QJsonObject { { u"success"_s, true }, { u"queued"_s, true }, { u"pending"_s, 4 } })
                                << u"4 document(s) en cours d'envoi."_s << int(ZvToasts::Success) << 1;
        // The "queued" flag decides, not the number: without it nothing was started, so the toast
        // says that nothing is waiting although "pending" is 4.
        QTest::newRow("not queued, pending above 0") << QVariant(true) << Fault::json(200, QJsonObject { { u"success"_s, true }, { u"pending"_s, 4 } })
                                                     << u"Aucun document en attente."_s << int(ZvToasts::Info) << 1;
        QTest::newRow("refused in a 200") << QVariant(true)
                                          << Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Aucune règle configurée."_s } })
                                          << u"Aucune règle configurée."_s << int(ZvToasts::Error) << 1;
        // The 500 is a trap: if a request went out in spite of the cancelled dialog, an error
        // toast would appear. The expected type -1 is what lastType() gives when no toast was
        // shown.
        QTest::newRow("cancelled") << QVariant(false) << Fault::json(500, QJsonObject {}) << QString() << -1 << 0;
    }
    void batch()
    {
        QFETCH(QVariant, confirm);
        QFETCH(Fault, fault);
        QFETCH(QString, toast);
        QFETCH(int, type);
        QFETCH(int, sent);
        m_backend.setFault(u"POST"_s, kAccounting + u"/41/send-all"_s, fault);
        // Has to be set before batchSend(), which asks for confirmation first and sends only after
        // a yes.
        m_dialogs.answer = confirm;
        View v(m_backend, prefsPath(), u"sharydocs"_s, record(u"sharydocs"_s, {}));
        ToastRecorder toasts;
        QSignalSpy done(v.state.get(), &AccountingViewState::batchDone);
        QSignalSpy changes(v.state.get(), &AccountingViewState::changed);
        v.state->batchSend();
        // batchDone is emitted for a cancelled dialog too, so each row can wait for it.
        QVERIFY(done.wait(8000));
        QCOMPARE(m_dialogs.confirmMessage, u"Cela enverra les documents non-envoyés à toutes les adresses configurées selon leurs règles."_s);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kAccounting + u"/41/send-all"_s).size(), sent);
        QCOMPARE(toasts.last(), toast);
        QCOMPARE(toasts.lastType(), type);
        // changed follows an accepted answer, whether or not anything was queued, and stays away
        // after a refusal or a cancel.
        QCOMPARE(changes.size(), type == int(ZvToasts::Success) || type == int(ZvToasts::Info) ? 1 : 0);
        QVERIFY(!v.state->batchSending());
    }

    void theStandInsChannelsOnThePage()
    {
        // The deferred channel of the demo shop: its rules, cadence and statistics reach the body through the page.
        IntegrationsFixture<IntegrationDetailState> f(m_backend, prefsPath());
        f.state->setSlug(u"envoi-differe"_s);
        QVERIFY(f.open());
        // Declared after the fixture, and so destroyed before it: the view is given the addresses
        // of the fixture's context and page state.
        AccountingViewState view;
        view.setContext(&f.context);
        // The record is taken from the opened page instead of being passed through setInputs(), so
        // this covers the link that the View struct leaves out.
        view.setDetail(f.state.get());
        QVERIFY(view.hasRecord());
        QVERIFY(view.deferred());
        QCOMPARE(view.ruleCount(), 2);
        // These values differ from the defaults, weekly and 7, so they can only have come from the
        // record.
        QCOMPARE(view.frequency(), u"monthly"_s);
        QCOMPARE(view.hour(), u"6"_s);
        QCOMPARE(view.statsTiles().at(0).toMap().value(u"value"_s).toInt(), 118);
    }
};

ORVANTIS_TEST_MAIN(TestIntegrationDetail)
} // namespace tst_integration_detail
#include "tst_integration_detail.moc"
