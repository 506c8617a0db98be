// The invoice inbox and payment provider bodies against the stand-in: the reception address and its copy, the texts
// by slug; the payment view's flavours, connection rules, account chips, key figures, label tables and overlapping loads.

#include "answered_dialogs.h"
#include "build_config.h"
#include "features/integrations/invoice_inbox_state.h"
#include "features/integrations/payment_provider_state.h"
#include "integrations_test_fixture.h"
#include "ui/components/display/zv_badges.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace integrations_paths;

namespace tst_integration_bodies {

const QString kShop = u"/api/mobile/shop/show"_s;
const QString kMollieSummary = u"/api/mobile/mollie/summary"_s;
const QString kMollieTransactions = u"/api/mobile/mollie/transactions"_s;
const QString kCleverSummary = u"/api/mobile/clever-finance/summary"_s;
const QString kCleverTransactions = u"/api/mobile/clever-finance/transactions"_s;

// The provider is fixed to "mollie" whatever slug a test then gives the view. connection() passes
// such a status with "clever-finance" and expects mollie() to be false, so the view's flavour has
// to come from the slug, not from the status.
PaymentProviderStatus status(const QJsonObject& json)
{
    return PaymentProviderStatus::fromJson(json, u"mollie"_s);
}

// Rows go out exactly as given, so a case can leave out any key and see what the view shows in its
// place.
Fault transactionsAnswer(const QJsonArray& rows)
{
    return Fault::json(200, QJsonObject { { u"success"_s, true }, { u"transactions"_s, rows } });
}

class TestIntegrationBodies : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;

    // The counter goes up on every call (prefs1.ini, prefs2.ini and so on), so no two fixtures of
    // this run share a preferences file and one data row cannot leave settings to the next.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

    // The context is set in the constructor, ahead of any inputs, because giving a connected
    // status starts a load at once and that load needs the context for its requests.
    struct Payment : IntegrationsFixture<PaymentProviderState> {
        Payment(StandInBackend& backend, const QString& prefsPath)
            : IntegrationsFixture<PaymentProviderState>(backend, prefsPath)
        {
            state->setContext(&context);
        }
        /** Gives the inputs and waits for the first load when the view is connected. */
        bool start(const QString& slug, std::optional<PaymentProviderStatus> given)
        {
            // The spy is made before the inputs are given so that it is already listening when the
            // load begins. A view that is not connected makes no load, so waiting there would run
            // into the 8 second limit; start() returns true for it straight away.
            QSignalSpy loaded(state.get(), &PaymentProviderState::loaded);
            state->setInputs(slug, std::move(given));
            return !state->connected() || loaded.wait(8000);
        }
    };

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Qt Test runs this before each data row, not just before each function. Answers set by one
    // row would otherwise serve the next, and the request counts checked below rely on starting
    // from zero.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // ---- invoice inbox ----

    void inboxAddress_data()
    {
        QTest::addColumn<QJsonValue>("token");
        QTest::addColumn<QString>("address");
        // The domain comes from the build configuration, so the expected addresses follow the
        // build instead of being typed here.
        const QString domain = QString::fromUtf8(ORVANTIS_INVOICE_MAIL_DOMAIN);
        // The blanks around the token are removed before the address is put together: "  b6f1c93e
        // " gives "b6f1c93e-invoices@" and the domain. A token that is empty after trimming counts
        // as none, as the "blank" row shows.
        QTest::newRow("trimmed") << QJsonValue(u"  b6f1c93e  "_s) << u"b6f1c93e-invoices@"_s + domain;
        QTest::newRow("empty") << QJsonValue(u""_s) << QString();
        QTest::newRow("blank") << QJsonValue(u"   "_s) << QString();
        QTest::newRow("none") << QJsonValue(QJsonValue::Null) << QString();
    }
    void inboxAddress()
    {
        QFETCH(QJsonValue, token);
        QFETCH(QString, address);
        // setFault() serves for ordinary answers too: here it replaces the backend's own shop with
        // one that has this row's token.
        m_backend.setFault(u"GET"_s, kShop, Fault::json(200, QJsonObject { { u"shop"_s, QJsonObject { { u"id"_s, 1 }, { u"token"_s, token } } } }));
        IntegrationsFixture<InvoiceInboxState> f(m_backend, prefsPath());
        f.state->setSlug(u"invoice-inbox"_s);
        QVERIFY(f.open());
        QCOMPARE(f.state->hasToken(), !address.isEmpty());
        QCOMPARE(f.state->address(), address);
        ToastRecorder toasts;
        // A known text is put on the clipboard first. Without an address copy() has to leave it
        // alone and show no toast, and an emptied clipboard would be told apart from an untouched
        // one.
        QGuiApplication::clipboard()->setText(u"avant"_s);
        f.state->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), address.isEmpty() ? u"avant"_s : address);
        QCOMPARE(toasts.last(), address.isEmpty() ? QString() : u"Adresse copiée."_s);
    }

    // No answer is set here, so the token is the one of the backend's own shop. The slug differs
    // from inboxAddress() on purpose of coverage: the address depends on the shop, not on which
    // inbox page shows it.
    void inboxDemoShop()
    {
        IntegrationsFixture<InvoiceInboxState> f(m_backend, prefsPath());
        f.state->setSlug(u"ovh"_s);
        QVERIFY(f.open());
        QCOMPARE(f.state->address(), u"b6f1c93e0a5d4e7f8a2b-invoices@"_s + QString::fromUtf8(ORVANTIS_INVOICE_MAIL_DOMAIN));
    }

    // Both failures leave the page open, no longer loading and without a token. They differ in the
    // session: a 500 keeps the user signed in, a 401 signs them out.
    void inboxFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("server error: a shop without token") << Fault::json(500, QJsonObject {}) << true;
        QTest::newRow("401 ends the session") << Fault::unauthorized() << false;
    }
    void inboxFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, signedIn);
        m_backend.setFault(u"GET"_s, kShop, fault);
        IntegrationsFixture<InvoiceInboxState> f(m_backend, prefsPath());
        f.state->setSlug(u"invoice-inbox"_s);
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasToken());
        // Polled rather than compared once, because the session may end a little after the page
        // has finished opening.
        QTRY_COMPARE((f.session.state() == SessionState::signedIn), signedIn);
    }

    void inboxTexts_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<bool>("amazon");
        QTest::addColumn<int>("links");
        QTest::newRow("invoice-inbox") << u"invoice-inbox"_s << false << 1;
        QTest::newRow("ovh") << u"ovh"_s << false << 1;
        QTest::newRow("amazon-business") << u"amazon-business"_s << true << 3;
    }
    void inboxTexts()
    {
        QFETCH(QString, slug);
        QFETCH(bool, amazon);
        QFETCH(int, links);
        // No context and no backend are involved: steps and links follow from the slug alone.
        InvoiceInboxState state;
        state.setSlug(slug);
        QCOMPARE(state.isAmazon(), amazon);
        QCOMPARE(state.steps().size(), 3);
        // Only the amazon steps may begin with "Copiez", so this one comparison checks both the
        // presence and the absence of that wording.
        QCOMPARE(state.steps().constFirst().startsWith(u"Copiez"_s), amazon);
        const QVariantList buttons = state.links();
        QCOMPARE(buttons.size(), links);
        // The web page's link comes last in each variant. With a single link it is also the first,
        // so constLast() fits both counts.
        QCOMPARE(buttons.constLast().toMap().value(u"address"_s).toString(), QString::fromUtf8(ORVANTIS_WEB_BASE_URL) + u"/integrations/invoice-inbox"_s);
        if (amazon) {
            QCOMPARE(buttons.at(0).toMap().value(u"address"_s).toString(), QString::fromUtf8(ORVANTIS_AMAZON_FR_URL) + u"/ab/invoice/customizations"_s);
            QCOMPARE(buttons.at(1).toMap().value(u"address"_s).toString(), QString::fromUtf8(ORVANTIS_AMAZON_US_URL) + u"/ab/invoice/customizations"_s);
            // The third step names the first button by its label, so the label and the step's text
            // have to be changed together.
            QVERIFY(state.steps().at(2).contains(buttons.at(0).toMap().value(u"label"_s).toString()));
        }
    }

    // ---- payment provider ----

    void connection_data()
    {
        // A view is connected when it has a status that is either installed or has at least one
        // account. The rows take each part alone: installed without accounts is enough, and so is
        // one merchant with "installed" false. Any slug other than "mollie" gets the other
        // flavour, as "other" shows.
        QTest::addColumn<QString>("slug");
        // A QVariant, because an invalid one can stand for no status at all, which differs from a
        // status with empty fields.
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("mollie");
        QTest::newRow("no status") << u"mollie"_s << QVariant() << false << true;
        QTest::newRow("not installed, no account") << u"clever-finance"_s
                                                   << QVariant(QJsonObject { { u"installed"_s, false }, { u"accounts"_s, QJsonArray {} } }) << false << false;
        QTest::newRow("installed, no account") << u"mollie"_s << QVariant(QJsonObject { { u"installed"_s, true } }) << true << true;
        QTest::newRow("an account, not installed") << u"other"_s
                                                   << QVariant(QJsonObject {
                                                          { u"installed"_s, false }, { u"merchants"_s, QJsonArray { QJsonObject { { u"id"_s, u"m1"_s } } } } })
                                                   << true << false;
    }
    void connection()
    {
        QFETCH(QString, slug);
        QFETCH(QVariant, given);
        QFETCH(bool, connected);
        QFETCH(bool, mollie);
        Payment p(m_backend, prefsPath());
        QVERIFY(p.start(slug, given.isValid() ? std::optional(status(given.toJsonObject())) : std::nullopt));
        QCOMPARE(p.state->hasStatus(), given.isValid());
        QCOMPARE(p.state->connected(), connected);
        QCOMPARE(p.state->mollie(), mollie);
        const QString summary = mollie ? kMollieSummary : kCleverSummary;
        QCOMPARE(m_backend.requestsTo(u"GET"_s, summary).size(), connected ? 1 : 0);
        // The other provider's summary must not be asked for, whether the view is connected or
        // not.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, mollie ? kCleverSummary : kMollieSummary).size(), 0);
        if (connected) {
            const QList<std::pair<QString, QString>> query = m_backend.requestsTo(u"GET"_s, summary).constFirst().query;
            // The list is compared in order, date_from before date_to; theLatestLoadWins() relies
            // on this order when it reads the end date by index. The default range runs from 30
            // days ago to today, for example 2026-11-14 to 2026-12-14.
            QCOMPARE(query,
                (QList<std::pair<QString, QString>> { { u"date_from"_s, QDate::currentDate().addDays(-30).toString(Qt::ISODate) },
                    { u"date_to"_s, QDate::currentDate().toString(Qt::ISODate) } }));
        }
    }

    void accountChips()
    {
        // A chip's name is the first of "name", "label" and "id" that is present: "Boutique" wins
        // over its label "x", and the number 42 becomes the text "42". An empty object still gives
        // a chip, with an empty name, so the chips keep the length of the list. Only the JSON
        // value true marks the default; the text "true" and the number 1 do not.
        const QJsonArray accounts { QJsonObject { { u"name"_s, u"Boutique"_s }, { u"label"_s, u"x"_s }, { u"is_default"_s, true } },
            QJsonObject { { u"label"_s, u"Marché"_s }, { u"is_default"_s, u"true"_s } }, QJsonObject { { u"id"_s, 42 }, { u"is_default"_s, 1 } },
            QJsonObject {} };
        PaymentProviderState state;
        state.setInputs(u"mollie"_s, status(QJsonObject { { u"merchants"_s, accounts }, { u"sandbox"_s, true }, { u"key_hint"_s, u"live_••12"_s } }));
        QVariantList chips = state.accounts();
        QStringList names;
        QList<bool> defaults;
        for (const QVariant& chip : chips) {
            names.append(chip.toMap().value(u"name"_s).toString());
            defaults.append(chip.toMap().value(u"isDefault"_s).toBool());
        }
        QCOMPARE(names, (QStringList { u"Boutique"_s, u"Marché"_s, u"42"_s, QString() }));
        QCOMPARE(defaults, (QList<bool> { true, false, false, false }));
        QVERIFY(state.sandbox());
        QCOMPARE(state.keyHint(), u"live_••12"_s);
    }

    void tiles_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QJsonObject>("summary");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("fourth");
        // Amounts may come as numbers or as text with a decimal comma: "1250,50" is shown as 1
        // 250,50 €. The unreadable "out" does no harm in the Mollie rows, where the fourth tile
        // shows the fees instead.
        const QJsonObject figures { { u"count"_s, 7 }, { u"in"_s, u"1250,50"_s }, { u"net"_s, 1200.5 }, { u"fees"_s, 50 }, { u"out"_s, u"beaucoup"_s } };
        // The same figures are accepted at the top level and, in the next row, one level down
        // under "summary".
        QTest::newRow("mollie, top level") << u"mollie"_s << figures << QStringList { u"7"_s, u"1 250,50 €"_s, u"1 200,50 €"_s, u"50,00 €"_s }
                                           << u"Frais Mollie"_s;
        QTest::newRow("mollie, under summary") << u"mollie"_s << QJsonObject { { u"summary"_s, figures } }
                                               << QStringList { u"7"_s, u"1 250,50 €"_s, u"1 200,50 €"_s, u"50,00 €"_s } << u"Frais Mollie"_s;
        // Without a count the number of loaded transactions is used, here 2. Missing amounts are
        // not worked out from the rows: net stays at 0,00 € although the two rows add up to 10.
        QTest::newRow("terminal, no count") << u"clever-finance"_s << QJsonObject { { u"in"_s, 10 } }
                                            << QStringList { u"2"_s, u"10,00 €"_s, u"0,00 €"_s, u"0,00 €"_s } << u"Sorties"_s;
    }
    void tiles()
    {
        QFETCH(QString, slug);
        QFETCH(QJsonObject, summary);
        QFETCH(QStringList, values);
        QFETCH(QString, fourth);
        const bool mollie = slug == u"mollie"_s;
        m_backend.setFault(u"GET"_s, mollie ? kMollieSummary : kCleverSummary, Fault::json(200, summary));
        // Two rows are served in each case. In the Mollie cases the summary's own count, 7, must
        // still win over them.
        m_backend.setFault(u"GET"_s, mollie ? kMollieTransactions : kCleverTransactions,
            transactionsAnswer({ QJsonObject { { u"amount"_s, 4 } }, QJsonObject { { u"amount"_s, 6 } } }));
        Payment p(m_backend, prefsPath());
        QVERIFY(p.start(slug, status(QJsonObject { { u"installed"_s, true } })));
        QStringList got;
        // Number formatting can put U+202F or U+00A0 between thousands and before the euro sign.
        // Both become plain spaces so that the result can be compared with the texts typed above.
        for (const QVariant& tile : p.state->tiles())
            got.append(tile.toMap().value(u"value"_s).toString().replace(QChar(0x202F), u' ').replace(QChar(0xA0), u' '));
        QCOMPARE(got, values);
        QCOMPARE(p.state->tiles().at(3).toMap().value(u"label"_s).toString(), fourth);
    }

    void statusLabels_data()
    {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("variant");
        QTest::newRow("paid") << QVariant(u"paid"_s) << u"Payé"_s << int(ZvBadgeVariant::Success);
        QTest::newRow("charged_back") << QVariant(u"charged_back"_s) << u"Contesté"_s << int(ZvBadgeVariant::Danger);
        QTest::newRow("chargeback_reversed") << QVariant(u"chargeback_reversed"_s) << u"Contestation annulée"_s << int(ZvBadgeVariant::Neutral);
        // "reversed" and "cancelled" share the label "Annulée" and differ only in the badge
        // variant, so the label alone cannot identify a status.
        QTest::newRow("reversed") << QVariant(u"reversed"_s) << u"Annulée"_s << int(ZvBadgeVariant::Info);
        QTest::newRow("cancelled") << QVariant(u"cancelled"_s) << u"Annulée"_s << int(ZvBadgeVariant::Danger);
        // The lookup is case-sensitive, and a status it does not know is shown as received with
        // the neutral badge.
        QTest::newRow("capitals unchanged") << QVariant(u"PAID"_s) << u"PAID"_s << int(ZvBadgeVariant::Neutral);
        QTest::newRow("missing") << QVariant() << u"-"_s << int(ZvBadgeVariant::Neutral);
    }
    void statusLabels()
    {
        QFETCH(QVariant, status);
        QFETCH(QString, label);
        QFETCH(int, variant);
        // An invalid QVariant becomes nullopt, the case that gives "-".
        const auto [shown, kind] = PaymentProviderState::statusLabel(status.isValid() ? std::optional(status.toString()) : std::nullopt);
        QCOMPARE(shown, label);
        QCOMPARE(kind, variant);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QJsonObject>("transaction");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("third");
        QTest::addColumn<bool>("negative");
        // The first line is the description, or else the method, or else the terminal, or else
        // "-". Here there is no description, so the method's label is used. In the terminal
        // flavour the third column prefers the terminal's name and falls back to the method.
        QTest::newRow("terminal named") << u"clever-finance"_s
                                        << QJsonObject { { u"terminal"_s, u"T-01"_s }, { u"method"_s, u"pointofsale"_s }, { u"amount"_s, 5 } } << u"-"_s
                                        << u"Sur place (terminal)"_s << u"T-01"_s << false;
        // The markup in the description has to come through unchanged, as plain characters. The
        // amount of -5 is what makes the row negative.
        QTest::newRow("terminal missing") << u"clever-finance"_s
                                          << QJsonObject { { u"method"_s, u"pointofsale"_s }, { u"description"_s, u"<i>Café</i>"_s }, { u"amount"_s, -5 } }
                                          << u"<i>Café</i>"_s << u"<i>Café</i>"_s << u"Sur place (terminal)"_s << true;
        QTest::newRow("mollie, terminal without method")
            << u"mollie"_s << QJsonObject { { u"terminal"_s, u"T-09"_s }, { u"amount"_s, 1 } } << u"-"_s << u"T-09"_s << u"T-09"_s << false;
        // A method without a label of its own is shown by its raw name.
        QTest::newRow("mollie, raw method") << u"mollie"_s << QJsonObject { { u"method"_s, u"bancontact"_s }, { u"amount"_s, 1 } } << u"-"_s << u"bancontact"_s
                                            << u"bancontact"_s << false;
        QTest::newRow("nothing") << u"mollie"_s << QJsonObject { { u"amount"_s, 1 } } << u"-"_s << u"-"_s << u"-"_s << false;
    }
    void rows()
    {
        QFETCH(QString, slug);
        QFETCH(QJsonObject, transaction);
        QFETCH(QString, description);
        QFETCH(QString, firstLine);
        QFETCH(QString, third);
        QFETCH(bool, negative);
        const bool mollie = slug == u"mollie"_s;
        // The offset is there for the check at the end: a conversion to UTC would give 22:30
        // instead of 23:30.
        transaction.insert(u"date"_s, u"2026-11-21T23:30:00+01:00"_s);
        m_backend.setFault(u"GET"_s, mollie ? kMollieTransactions : kCleverTransactions, transactionsAnswer({ transaction }));
        Payment p(m_backend, prefsPath());
        QVERIFY(p.start(slug, status(QJsonObject { { u"installed"_s, true } })));
        QCOMPARE(p.state->rows().size(), 1);
        const QVariantMap row = p.state->rows().constFirst().toMap();
        QCOMPARE(row.value(u"description"_s).toString(), description);
        QCOMPARE(row.value(u"firstLine"_s).toString(), firstLine);
        QCOMPARE(row.value(u"third"_s).toString(), third);
        QCOMPARE(row.value(u"negative"_s).toBool(), negative);
        // The date's own fields, not moved to the local zone.
        QCOMPARE(row.value(u"dateTime"_s).toString(), u"21/11/2026 23:30"_s);
    }

    void theLatestLoadWins()
    {
        Payment p(m_backend, prefsPath());
        QVERIFY(p.start(u"mollie"_s, status(QJsonObject { { u"installed"_s, true } })));
        Fault slow = Fault::json(200, QJsonObject { { u"count"_s, 111 } });
        slow.delayMs = 700;
        // Limits the slow answer to one request, the one made by setFrom().
        slow.times = 1;
        m_backend.setFault(u"GET"_s, kMollieSummary, slow);
        const int before = p.answersTo(kMollieSummary);
        p.state->setFrom(QDate(2026, 1, 1));
        // The slow request must have reached the backend before its answer is replaced below;
        // otherwise it could pick up the quick 222 and the two loads would no longer overlap.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kMollieSummary).size(), 2);
        m_backend.setFault(u"GET"_s, kMollieSummary, Fault::json(200, QJsonObject { { u"count"_s, 222 } }));
        // Created while the slow load is still under way, so a loaded signal from it would be
        // counted here as well.
        QSignalSpy loaded(p.state.get(), &PaymentProviderState::loaded);
        p.state->load();
        QVERIFY(loaded.wait(8000));
        QCOMPARE(p.state->summary().value(u"count"_s).toInt(), 222);
        // Waits until both answers are in, the slow 111 included. The summary must still read 222
        // afterwards, and loaded must have been emitted once: an overtaken load neither stores its
        // result nor reports.
        QTRY_COMPARE_WITH_TIMEOUT(p.answersTo(kMollieSummary), before + 2, 8000);
        QCOMPARE(p.state->summary().value(u"count"_s).toInt(), 222);
        QCOMPARE(loaded.size(), 1);
        // A start later than the end is sent as chosen.
        p.state->setTo(QDate(2025, 6, 1));
        QVERIFY(loaded.wait(8000));
        // Index 1 of the query is date_to. The start is still 1 January 2026 at this point, so the
        // range runs backwards and is neither swapped nor corrected.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kMollieSummary).constLast().query.value(1).second, u"2025-06-01"_s);
    }

    void loadFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("signedIn");
        // The message the server sends with a 422 is shown as it is; a 200 whose body is not
        // complete JSON gets the client's own text instead.
        QTest::newRow("not connected") << Fault::json(422, QJsonObject { { u"message"_s, u"Mollie n'est pas connecté."_s } }) << u"Mollie n'est pas connecté."_s
                                       << true;
        QTest::newRow("unreadable") << Fault::raw(200, "[") << u"La réponse du serveur est illisible."_s << true;
        QTest::newRow("401") << Fault::unauthorized() << QString() << false;
    }
    void loadFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, error);
        QFETCH(bool, signedIn);
        // Only the transactions fail while the summary is answered normally, so one failing
        // request is enough to put the view in error.
        m_backend.setFault(u"GET"_s, kMollieTransactions, fault);
        Payment p(m_backend, prefsPath());
        // start() is not used because it waits for loaded; the outcome looked for here is the
        // error text or the end of the session.
        p.state->setInputs(u"mollie"_s, status(QJsonObject { { u"installed"_s, true } }));
        if (signedIn) {
            QTRY_VERIFY_WITH_TIMEOUT(p.state->hasError(), 8000);
            QCOMPARE(p.state->error(), error);
            QVERIFY(!p.state->loading());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!(p.session.state() == SessionState::signedIn), 8000);
            // A 401 ends the session and must not leave an error text on the page as well.
            QVERIFY(!p.state->hasError());
        }
    }

    void theDemoShopsProviders()
    {
        Payment p(m_backend, prefsPath());
        const PaymentProviderStatus mollie = PaymentProviderStatus::fromJson(
            QJsonObject { { u"installed"_s, true }, { u"merchants"_s, QJsonArray { QJsonObject { { u"name"_s, u"Studio Dubois"_s } } } } }, u"mollie"_s);
        // Chosen before the inputs so that the first load can use this start date instead of the
        // default of 30 days ago.
        p.state->setFrom(QDate(2026, 10, 1));
        QVERIFY(p.start(u"mollie"_s, mollie));
        QVERIFY(!p.state->hasError());
        QVERIFY(p.state->rows().size() >= 1);
        // The second tile is the incoming amount, as in tiles(), so the shop's takings must not be
        // zero.
        QVERIFY(!p.state->tiles().at(1).toMap().value(u"value"_s).toString().startsWith(u"0,00"_s));
    }
};

ORVANTIS_TEST_MAIN(TestIntegrationBodies)
} // namespace tst_integration_bodies
#include "tst_integration_bodies.moc"
