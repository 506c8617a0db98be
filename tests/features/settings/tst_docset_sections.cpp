// The documents and accounting sections of the shop settings against the stand-in: the type entries and their saves
// (at once, after the delay, on leaving), the reminder rollback, the numbering preview and tokens, the footer cut,
// the template choice and preview; the three accounting sources, the office search and the accounting actions.

#include "answered_dialogs.h"
#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/settings/docset/accounting_section_state.h"
#include "features/settings/docset/documents_section_state.h"
#include "features/settings/docset/template_preview_state.h"
#include "features/settings/shop_settings_controller.h"
#include "qml_scene.h"
#include "settings_section_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace docset_sections_cases {

// The setFault calls need the whole path and put this prefix in front themselves, while sent()
// adds it on its own. A path given to sent() therefore starts after the prefix, as in
// "/document-settings/41"; with the prefix it would be doubled and match no request.
const QString kApi = u"/api/mobile"_s;

// Reads the messages out of the toast list that the whole process shares, in list order and
// without their type. It can tell that a text was shown but not whether as a success or an error;
// sendNow reads the entries directly for that.
QStringList toastTexts()
{
    QStringList out;
    for (const auto& entry : ZvToasts::instance()->toasts()->entries())
        out.append(entry.message);
    return out;
}

// A signed-in session with a context and a documents state for one case. Cases that must look at
// the state before its load ends, or whose session is about to end, call setContext themselves
// instead of start(). Others take only the context and leave this state unbound, so it loads
// nothing.
struct DocumentsFixture : PageFixture<DocumentsSectionState> {
    using PageFixture::PageFixture;
    /** Binds the context (which starts the load) and waits for the load's end. */
    bool start() { return openUntilLoaded(); }
    // Looks an entry up by its type id, not by the id of its settings record. The pointer goes
    // into the list held by the state, so fetch it again after anything that may rebuild the list.
    // An unknown id gives nullptr, which several cases would dereference at once, so they rely on
    // the type being there.
    const DocumentsSectionState::Entry* entry(qint64 typeId) const
    {
        for (const auto& e : state->entries()) {
            if (e.id == typeId)
                return &e;
        }
        return nullptr;
    }
};

// Adds the shop settings controller, from which the accounting section learns its shop, to the
// signed-in fixture. The cases vary when the controller reads the shop and when the section gets
// its context.
struct AccountingFixture : SettingsSectionFixture<AccountingSectionState> {
    using SettingsSectionFixture::SettingsSectionFixture;
    // The order matters: the shop is read first, then the controller is handed over, and only then
    // does the context start the load. The offices are thus asked for with the real shop id from
    // the first request. theShopReadAfterTheSectionIsRead goes the other way round on purpose. If
    // the shop cannot be read, the section is left unbound and the result is false.
    bool start()
    {
        if (!loadShop())
            return false;
        state->setController(&controller);
        return openUntilLoaded();
    }
};

// The body of a refusal that carries its verdict in "success" and not in the HTTP status. The
// cases send it with status 200, so code that looked at the status alone would take it for a
// success.
QJsonObject refused(const QString& message)
{
    return QJsonObject { { u"success"_s, false }, { u"message"_s, message } };
}

} // namespace docset_sections_cases

using namespace docset_sections_cases;

class TestDocsetSections : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // Answers the confirmations and modals that the states open. A case sets "answer" before the
    // action; left as reset() leaves it, the office search counts as dismissed. "opened" counts
    // the dialogs since the last reset.
    AnsweredDialogs m_dialogs;

    // The counter goes up before it is used, so the calls give prefs1.ini, prefs2.ini and so on.
    // Two fixtures in one case, as in panelFooterAndReadOnly, thus do not share stored
    // preferences, and the temporary directory takes all the files away at the end.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Gives a fresh copy of the matching requests recorded since init() cleared them. The waiting
    // checks call it again on each try, which is how they see a request arrive; a list kept in a
    // variable would not grow.
    QList<RecordedRequest> sent(const QString& method, const QString& path) const { return m_backend.requestsTo(method, kApi + path); }

private Q_SLOTS:
    // A check that fails here makes Qt Test skip all the cases, so none runs without a backend or
    // with a dialog that nobody answers.
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Qt Test calls this before each data row too, not just before each function. That is needed
    // because a fault without "times" stays set, and because the toast list outlives the fixtures:
    // a message left by one row would satisfy or spoil the check of the next.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
        ZvToasts::instance()->toasts()->replace({});
    }

    // ---- numbering, tokens, footer, grids ----

    void numberPreview_data()
    {
        // The rows fix the rules for the tokens: year, month and day are replaced wherever they
        // stand, but a run of N becomes the counter only at the very end of the format. The
        // counter shown is 1, padded with zeros to the length of the run.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("number");
        QTest::newRow("empty") << u""_s << u"-"_s;
        QTest::newRow("invoice format") << u"FAC-YYYY-NNN"_s << u"FAC-2026-001"_s;
        // On 5 March 2026, YY gives 26, MM gives 03 and DD gives 05, and the closing NN gives 01.
        QTest::newRow("short date") << u"YYMMDD-NN"_s << u"260305-01"_s;
        QTest::newRow("lone N") << u"N"_s << u"1"_s;
        QTest::newRow("four N") << u"NNNN"_s << u"0001"_s;
        // The run of N is followed by other characters, so it stays as letters although the year
        // after it is still replaced.
        QTest::newRow("run not at the end") << u"NNN-YYYY"_s << u"NNN-2026"_s;
        QTest::newRow("run inside") << u"FACNNNX"_s << u"FACNNNX"_s;
        QTest::newRow("no token") << u"DEV"_s << u"DEV"_s;
        // The four-letter year is taken before the two-letter one: YYYYY gives 2026 and a Y left
        // over. Trying YY first would give 2626Y. With only three Y the long token does not fit,
        // so YY gives 26 and again one Y remains.
        QTest::newRow("five Y") << u"YYYYY"_s << u"2026Y"_s;
        QTest::newRow("three Y") << u"YYY"_s << u"26Y"_s;
    }
    void numberPreview()
    {
        QFETCH(QString, format);
        QFETCH(QString, number);
        // The date is passed in, so the expected texts hold on whatever day the tests run. A
        // one-digit month and day also show the padding to two digits.
        QCOMPARE(DocumentsSectionState::numberPreview(format, QDate(2026, 3, 5)), number);
    }

    void insertToken_data()
    {
        // "from" and "to" are the ends of the selection in the field, with "to" not included;
        // equal ends are a plain cursor. The expected cursor stands right behind the inserted
        // token, so that further typing goes on from there.
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("result"); // "<none>": refused
        QTest::addColumn<int>("cursor");
        QTest::newRow("no cursor appends") << u"FAC-"_s << -1 << -1 << u"YYYY"_s << u"FAC-YYYY"_s << 8;
        // One negative end is enough to count as having no cursor: the 1 is ignored and the token
        // goes to the end, where 4 + 2 gives cursor 6.
        QTest::newRow("one end negative appends") << u"FAC-"_s << 1 << -1 << u"MM"_s << u"FAC-MM"_s << 6;
        // The cursor ends behind the token and not at the end of the text: 4 + 2 = 6, with NNN
        // still to its right.
        QTest::newRow("at the cursor") << u"FAC-NNN"_s << 4 << 4 << u"YY"_s << u"FAC-YYNNN"_s << 6;
        // Characters 4 to 7, "2026", are taken out before the token goes in. The length is
        // therefore measured on the result, 12 characters here, and not on the old text plus the
        // token, which would be 16 and refused.
        QTest::newRow("selection replaced") << u"FAC-2026-NNN"_s << 4 << 8 << u"YYYY"_s << u"FAC-YYYY-NNN"_s << 8;
        QTest::newRow("exactly 15") << u"FAC-YYYY-NN"_s << -1 << -1 << u"DD"_s << u"FAC-YYYY-NNDD"_s << 13;
        // 11 + 4 = 15 characters is still accepted. The next row starts with 12, would reach 16
        // and is refused; its cursor column is not looked at.
        QTest::newRow("15 reached") << u"ABCDEFGHIJK"_s << -1 << -1 << u"YYYY"_s << u"ABCDEFGHIJKYYYY"_s << 15;
        QTest::newRow("16 refused") << u"ABCDEFGHIJKL"_s << -1 << -1 << u"YYYY"_s << u"<none>"_s << 0;
    }
    void insertToken()
    {
        QFETCH(QString, format);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, token);
        QFETCH(QString, result);
        QFETCH(int, cursor);
        // No row expects -7, so an insertion that succeeds without writing the cursor shows up as
        // a mismatch.
        int at = -7;
        const std::optional<QString> got = DocumentsSectionState::insertToken(format, from, to, token, &at);
        QCOMPARE(got.value_or(u"<none>"_s), result);
        if (got)
            QCOMPARE(at, cursor);
    }

    // The refused insertion warns and changes nothing.
    void tooLongTokenWarns()
    {
        // The format comes in as an argument, so there is no need to wait for the load that
        // setContext starts. The answer for 12 + 4 = 16 characters carries the "tooLong" mark and
        // no "text" key, which leaves a caller nothing to put into the field by mistake.
        DocumentsFixture f(m_backend, prefsPath());
        f.state->setContext(&f.context);
        const QVariantMap answer = f.state->tokenInserted(u"ABCDEFGHIJKL"_s, -1, -1, u"YYYY"_s);
        QVERIFY(answer.value(u"tooLong"_s).toBool());
        QVERIFY(!answer.contains(u"text"_s));
        QVERIFY(toastTexts().contains(u"Le format ne peut pas dépasser 15 caractères."_s));
    }

    void cutFooter_data()
    {
        // Lengths are counted in UTF-16 units, as QString does. A character outside the basic
        // plane, such as the one in "pair", takes two units, and a cut between them would leave
        // half a character.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        const QString pair = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("500 kept") << QString(500, u'a') << 500;
        QTest::newRow("501 cut") << QString(501, u'a') << 500;
        QTest::newRow("pasted 2000") << QString(2000, u'b') << 500;
        // The high surrogate is unit 500 and its partner unit 501, so a plain cut at 500 would
        // split them. The whole pair goes and 499 units remain. In the next row the pair fills
        // units 499 and 500 and is kept.
        QTest::newRow("pair across the cut") << QString(499, u'a') + pair + u"zz"_s << 499;
        QTest::newRow("pair before the cut") << QString(498, u'a') + pair + u"zz"_s << 500;
        QTest::newRow("pair ending at 500") << QString(498, u'a') + pair << 500;
    }
    void cutFooter()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        const QString cut = DocumentsSectionState::cutFooter(text);
        QCOMPARE(cut.size(), length);
        // The result must be a beginning of the input, so nothing is trimmed or replaced on the
        // way. back() needs a text that is not empty, which the lengths compared just above
        // ensure.
        QVERIFY(text.startsWith(cut));
        QVERIFY(!cut.back().isHighSurrogate());
    }

    void gridColumns_data()
    {
        // The widths come in pairs around each limit, which shows that the limit itself belongs to
        // the wider layout: 419 gives two template columns and 420 gives three. The type columns
        // step at 640, 768 and 1024, the template columns at 420 and 640 only. The widths are
        // written with a decimal point because Qt Test insists on the exact type of the column.
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("types");
        QTest::addColumn<int>("templates");
        QTest::newRow("390") << 390.0 << 2 << 2;
        QTest::newRow("419") << 419.0 << 2 << 2;
        QTest::newRow("420") << 420.0 << 2 << 3;
        QTest::newRow("639") << 639.0 << 2 << 3;
        QTest::newRow("640") << 640.0 << 3 << 4;
        QTest::newRow("767") << 767.0 << 3 << 4;
        QTest::newRow("768") << 768.0 << 4 << 4;
        QTest::newRow("1023") << 1023.0 << 4 << 4;
        QTest::newRow("1024") << 1024.0 << 5 << 4;
    }
    void gridColumns()
    {
        QFETCH(qreal, width);
        QFETCH(int, types);
        QFETCH(int, templates);
        QCOMPARE(DocumentsSectionState::typeColumns(width), types);
        QCOMPARE(DocumentsSectionState::templateColumns(width), templates);
    }

    // ---- documents: load ----

    // With the types: one entry per type in the backend's order, the settings of its id (none for a type without),
    // the labels by slug or the type's name, and the first entry current.
    void entriesFromTypes()
    {
        DocumentsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(!f.state->hasError());
        const auto& entries = f.state->entries();
        QCOMPARE(entries.size(), 10);
        QCOMPARE(entries.first().slug, u"receipts"_s);
        QCOMPARE(entries.first().label(), u"Reçu"_s);
        QCOMPARE(f.state->current()->id, entries.first().id);
        const auto* invoices = f.entry(2);
        QVERIFY(invoices && invoices->settings);
        QCOMPARE(invoices->settings->value(u"id"_s).toInteger(), 41);
        QCOMPARE(f.entry(10)->label(), u"Pro-Format"_s);
        QCOMPARE(f.entry(3)->label(), u"Bon de livraison"_s);
        // No settings record: no settings, shown inactive, not editable, and a save does nothing.
        const auto* orders = f.entry(4);
        QVERIFY(orders && !orders->settings);
        // saveSetting takes no type, it works on the current entry. Type 4 has to be chosen first,
        // or the two saves below would go to the first entry.
        f.state->choose(4);
        const QVariantMap shown = f.state->currentEntry();
        QVERIFY(!shown.value(u"active"_s).toBool());
        QVERIFY(!shown.value(u"editable"_s).toBool());
        // Both ways of saving are tried, since each has to stop by itself when there is no record:
        // the one that sends at once and the one that waits for the delay.
        f.state->saveSetting(u"is_active"_s, true, true);
        f.state->saveSetting(u"prefix"_s, u"BC"_s);
        // A missing record id reads as 0, so a write queued by mistake would be waiting under 0.
        QVERIFY(!f.state->isPending(0, u"prefix"_s));
        QCOMPARE(m_backend.requestsTo(u"PUT"_s, u"*"_s).size(), 0);
        QVERIFY(f.state->templates().size() >= 1);
    }

    // When the types cannot be read, the entries come from the settings records: slug "", the record's type name,
    // the type id or else the record's own id; a later record of the same type replaces an earlier one; a record
    // without "is_active" is inactive; several selected templates: the last counts.
    void entriesFromRecords()
    {
        // Records 7 and 9 share type 2, while record 8 has no type and so takes its own id. None
        // of the records of type 2 has "is_active", which is what the check for an inactive entry
        // below rests on.
        const QJsonArray records {
            QJsonObject { { u"id"_s, 7 }, { u"document_type_id"_s, 2 }, { u"document_type_name"_s, u"Facture"_s }, { u"prefix"_s, u"OLD"_s } },
            QJsonObject { { u"id"_s, 8 }, { u"document_type_name"_s, u"Sans type"_s }, { u"is_active"_s, true } },
            QJsonObject { { u"id"_s, 9 }, { u"document_type_id"_s, 2 }, { u"document_type_name"_s, u"Facture"_s }, { u"prefix"_s, u"NEW"_s } },
        };
        m_backend.setFault(u"GET"_s, kApi + u"/document-settings"_s,
            Fault::json(200, QJsonObject { { u"success"_s, true }, { u"settings"_s, records }, { u"reminder"_s, QJsonObject { { u"auto_send"_s, true } } } }));
        // This failure is what leads to the entries being built from the records. It does not
        // count as an error of the load, because only the settings are indispensable; the check of
        // hasError() below holds that down.
        m_backend.setFault(u"GET"_s, kApi + u"/document-types"_s, Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } }));
        m_backend.setFault(u"GET"_s, kApi + u"/document-templates"_s,
            Fault::json(200,
                QJsonObject { { u"templates"_s,
                    QJsonArray { QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"A"_s }, { u"is_selected"_s, true } },
                        QJsonObject { { u"id"_s, 2 }, { u"name"_s, u"B"_s }, { u"is_selected"_s, true } },
                        QJsonObject { { u"id"_s, 3 }, { u"name"_s, u"C"_s } } } } }));
        DocumentsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(!f.state->hasError());
        const auto& entries = f.state->entries();
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(0).id, 2);
        QCOMPARE(entries.at(0).slug, QString());
        QCOMPARE(entries.at(0).label(), u"Facture"_s);
        QCOMPARE(entries.at(1).id, 8);
        QCOMPARE(entries.at(1).label(), u"Sans type"_s);
        QVERIFY(!f.state->entryList().at(0).toMap().value(u"active"_s).toBool());
        QVERIFY(!f.state->entryList().at(0).toMap().value(u"sales"_s).toBool());
        QVERIFY(f.state->reminders().value(u"auto_send"_s).toBool());
        if (f.state->selectedTemplate())
            QCOMPARE(*f.state->selectedTemplate(), 2);
    }

    // Two records of one type with types loaded: the later one's settings are used.
    void laterRecordOfATypeWins()
    {
        // The types are served normally here, so this is the other path: the records are matched
        // to the loaded types by "document_type_id", and the last one in the list has to win there
        // as well.
        const QJsonArray records {
            QJsonObject { { u"id"_s, 7 }, { u"document_type_id"_s, 2 }, { u"prefix"_s, u"OLD"_s } },
            QJsonObject { { u"id"_s, 9 }, { u"document_type_id"_s, 2 }, { u"prefix"_s, u"NEW"_s } },
        };
        m_backend.setFault(u"GET"_s, kApi + u"/document-settings"_s, Fault::json(200, QJsonObject { { u"settings"_s, records } }));
        DocumentsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.entry(2)->settings->value(u"prefix"_s).toString(), u"NEW"_s);
    }

    // The settings failing fails the load with its message (or the fallback); a 401 on any of the three ends the session.
    void loadFailures_data()
    {
        // The three sources do not weigh the same. The settings are needed, so their failure
        // becomes the error state; the templates may fail with a 500 and the entries are still
        // complete. A 401 ends the session whichever source gives it.
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error"); // "" : no error state
        QTest::addColumn<bool>("expires");
        QTest::newRow("settings 500") << u"/document-settings"_s << 500 << u"Panne"_s << false;
        // The error text of this row is not compared: a case that expects the session to end
        // returns before it looks at the error state.
        QTest::newRow("settings 401") << u"/document-settings"_s << 401 << u"*"_s << true;
        QTest::newRow("types 401") << u"/document-types"_s << 401 << u""_s << true;
        QTest::newRow("templates 401") << u"/document-templates"_s << 401 << u""_s << true;
        QTest::newRow("templates 500") << u"/document-templates"_s << 500 << u""_s << false;
    }
    void loadFailures()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, error);
        QFETCH(bool, expires);
        m_backend.setFault(u"GET"_s, kApi + path, status == 401 ? Fault::unauthorized() : Fault::json(status, QJsonObject { { u"message"_s, u"Panne"_s } }));
        DocumentsFixture f(m_backend, prefsPath());
        // The session has to be open beforehand, otherwise the wait for its end would be satisfied
        // without any 401 having been handled.
        QVERIFY((f.session.state() == SessionState::signedIn));
        f.state->setContext(&f.context);
        if (expires) {
            QTRY_VERIFY_WITH_TIMEOUT(!(f.session.state() == SessionState::signedIn), 5000);
            return;
        }
        // This wait works only because setContext starts the load before it returns. If loading()
        // became true later, the wait would end at once and the checks would run on a state that
        // has not loaded.
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->loading(), 5000);
        QVERIFY((f.session.state() == SessionState::signedIn));
        QCOMPARE(f.state->hasError(), !error.isEmpty());
        if (!error.isEmpty())
            QCOMPARE(f.state->error(), error);
        else
            QCOMPARE(f.state->entries().size(), 10);
    }

    // Of two overlapping loads the older never wins, even when its answer comes last; a reload keeps the current type.
    void olderLoadNeverWins()
    {
        DocumentsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->choose(6);
        Fault slow = Fault::json(
            200, QJsonObject { { u"settings"_s, QJsonArray { QJsonObject { { u"id"_s, 99 }, { u"document_type_id"_s, 2 }, { u"prefix"_s, u"STALE"_s } } } } });
        slow.delayMs = 400;
        slow.times = 1;
        m_backend.setFault(u"GET"_s, kApi + u"/document-settings"_s, slow);
        auto older = f.state->loadNow();
        // start() made the first request, so the second one belongs to the older load. Waiting for
        // it makes sure that this load has used up the slow fault; without the wait the newer load
        // could take it and the roles would be swapped. It also shows that loadNow() begins its
        // work when called, not when awaited.
        QTRY_COMPARE_WITH_TIMEOUT(sent(u"GET"_s, u"/document-settings"_s).size(), 2, 5000);
        auto newer = f.state->loadNow();
        await(std::move(newer));
        // Awaiting the older load last lets its late answer arrive before the checks, so they see
        // whether it overwrote the newer data.
        await(std::move(older));
        QVERIFY(!f.state->loading());
        QCOMPARE(f.entry(2)->settings->value(u"prefix"_s).toString(), u"FAC"_s);
        QCOMPARE(f.state->current()->id, 6);
    }

    // ---- documents: saves ----

    // Switches go at once; the format waits 800 ms after its last change, and a later change replaces the pending one.
    void immediateAndDebouncedSaves()
    {
        // The third argument of saveSetting asks for sending at once; without it the write waits
        // for the delay. The body has the changed key alone, so a switch does not send an older
        // format along with it.
        DocumentsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->choose(2);
        f.state->saveSetting(u"qrcode"_s, false, true);
        QTRY_COMPARE_WITH_TIMEOUT(sent(u"PUT"_s, u"/document-settings/41"_s).size(), 1, 5000);
        QCOMPARE(sent(u"PUT"_s, u"/document-settings/41"_s).first().json(), (QJsonObject { { u"qrcode"_s, false } }));
        QTRY_VERIFY_WITH_TIMEOUT(toastTexts().contains(u"Enregistré"_s), 5000);

        f.state->saveSetting(u"prefix"_s, u"F"_s);
        f.state->saveSetting(u"prefix"_s, u"FA"_s);
        // The live copy shows the change at once.
        QCOMPARE(f.entry(2)->settings->value(u"prefix"_s).toString(), u"FA"_s);
        // The write waits under the record id and the key together, so another key of the same
        // record has its own delay. "F" and "FA" share one place: the second replaces the first,
        // and the count goes from 1 to 2, not to 3.
        QVERIFY(f.state->isPending(41, u"prefix"_s));
        QCOMPARE(sent(u"PUT"_s, u"/document-settings/41"_s).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(sent(u"PUT"_s, u"/document-settings/41"_s).size(), 2, 5000);
        QCOMPARE(sent(u"PUT"_s, u"/document-settings/41"_s).last().json(), (QJsonObject { { u"prefix"_s, u"FA"_s } }));
        QVERIFY(!f.state->isPending(41, u"prefix"_s));
    }

    // Leaving the section sends the format and footer still waiting, at once.
    void leavingSendsPendingWrites()
    {
        // The two keys wait separately and leave as two requests with one key each. Their order is
        // not fixed, so the keys are gathered and sorted before they are compared.
        DocumentsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->choose(2);
        f.state->saveSetting(u"prefix"_s, u"FX"_s);
        f.state->saveSetting(u"footer_content"_s, u"Merci"_s);
        QCOMPARE(sent(u"PUT"_s, u"/document-settings/41"_s).size(), 0);
        f.state->leave();
        QTRY_COMPARE_WITH_TIMEOUT(sent(u"PUT"_s, u"/document-settings/41"_s).size(), 2, 5000);
        QStringList keys;
        for (const RecordedRequest& r : sent(u"PUT"_s, u"/document-settings/41"_s))
            keys.append(r.json().keys());
        keys.sort();
        QCOMPARE(keys, (QStringList { u"footer_content"_s, u"prefix"_s }));
    }

    // A settings record without an id is never written.
    void recordWithoutIdIsNotWritten()
    {
        // Here the type does have a settings record, unlike type 4 in entriesFromTypes, but there
        // is no id to address it with. It has to be as read-only as a type without a record, and
        // leave() must not find a write to send either.
        m_backend.setFault(u"GET"_s, kApi + u"/document-settings"_s,
            Fault::json(200, QJsonObject { { u"settings"_s, QJsonArray { QJsonObject { { u"document_type_id"_s, 2 }, { u"prefix"_s, u"FAC"_s } } } } }));
        DocumentsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->choose(2);
        QVERIFY(!f.state->currentEntry().value(u"editable"_s).toBool());
        f.state->saveSetting(u"is_active"_s, false, true);
        f.state->saveSetting(u"prefix"_s, u"X"_s);
        f.state->leave();
        QVERIFY(!f.state->isPending(0, u"prefix"_s));
        QCOMPARE(m_backend.requestsTo(u"PUT"_s, u"*"_s).size(), 0);
    }

    // A refused or failed write reports its message (never "Enregistré") and keeps the value shown.
    void failedWrites_data()
    {
        // The rows cover the two ways a write can fail, an HTTP error and a 200 with "success"
        // false, and the text used when the answer gives no message.
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("success false") << 200 << refused(u"Refusé"_s) << u"Refusé"_s;
        QTest::newRow("success false without message") << 200 << QJsonObject { { u"success"_s, false } } << u"Erreur"_s;
        QTest::newRow("422") << 422 << QJsonObject { { u"message"_s, u"Préfixe invalide"_s } } << u"Préfixe invalide"_s;
    }
    void failedWrites()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        QFETCH(QString, message);
        m_backend.setFault(u"PUT"_s, kApi + u"/document-settings/41"_s, Fault::json(status, body));
        DocumentsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->choose(2);
        f.state->saveSetting(u"qrcode"_s, false, true);
        // Waiting for the failure message comes first: once it is there the write is over, and
        // only then does the absence of "Enregistré" mean anything.
        QTRY_VERIFY_WITH_TIMEOUT(toastTexts().contains(message), 5000);
        QVERIFY(!toastTexts().contains(u"Enregistré"_s));
        // Compared as a JSON value and not through toBool(), which would give false for a missing
        // key as well. Unlike the reminder toggles, a failed write is not rolled back here, and
        // the value the user chose stays.
        QCOMPARE(f.entry(2)->settings->value(u"qrcode"_s), QJsonValue(false));
    }

    // A reminder toggle keeps its new position on success and goes back on any failure.
    void reminderToggle_data()
    {
        QTest::addColumn<int>("status"); // 0: no fault
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<bool>("kept");
        QTest::newRow("saved") << 0 << QJsonObject() << true;
        QTest::newRow("500") << 500 << QJsonObject { { u"message"_s, u"Panne"_s } } << false;
        QTest::newRow("success false") << 200 << refused(u"Non"_s) << false;
    }
    void reminderToggle()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        QFETCH(bool, kept);
        if (status)
            m_backend.setFault(u"PUT"_s, kApi + u"/document-settings-reminder"_s, Fault::json(status, body));
        DocumentsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const bool before = f.state->reminders().value(u"auto_send"_s).toBool();
        // The awaited call ends after the answer has been handled, rollback included, so the
        // checks below need no waiting.
        await(f.state->saveReminderNow(u"auto_send"_s, !before));
        QCOMPARE(sent(u"PUT"_s, u"/document-settings-reminder"_s).size(), 1);
        QCOMPARE(sent(u"PUT"_s, u"/document-settings-reminder"_s).first().json(), (QJsonObject { { u"auto_send"_s, !before } }));
        QCOMPARE(f.state->reminders().value(u"auto_send"_s).toBool(), kept ? !before : before);
        QCOMPARE(toastTexts().contains(u"Enregistré"_s), kept);
    }

    // ---- documents: the panel on screen ----

    // The token chips insert at the end of a field that never had a cursor, replace a selection, and refuse a
    // sixteenth character; the preview follows the field and the format is saved after its delay.
    void panelInsertsTokens()
    {
        DocumentsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->choose(2);
        QmlScene scene(1000, 1600);
        // The Loader stays inactive until the state is set from C++, so the panel is built with
        // its "docs" in place and its bindings do not run on null first.
        QVERIFY2(
            scene.load(
                "import QtQuick\nimport Orvantis.Settings\nItem { property var sectionState: null\n"
                "Loader { active: parent.sectionState !== null; width: 1000; sourceComponent: DocTypePanel { objectName: \"panel\"; docs: sectionState } } }"),
            qPrintable(scene.errors().join(u'\n')));
        // QML gets a bare pointer and the fixture stays the owner. The scene is declared after the
        // fixture and is therefore destroyed before it, which keeps the panel from outliving the
        // state it shows.
        scene.root()->setProperty("sectionState", QVariant::fromValue(f.state.get()));
        QTRY_VERIFY_WITH_TIMEOUT(scene.find(u"panel"_s), 5000);
        QObject* panel = scene.find(u"panel"_s);
        auto* field = qobject_cast<QQuickItem*>(scene.find(u"documentPrefixField"_s));
        QVERIFY(field);
        // The stand-in keeps what earlier cases saved: the field starts from the stored format, whatever it is.
        const QString stored = f.entry(2)->settings->value(u"prefix"_s).toString();
        // At most 10 characters leave room for the four of the first token under the limit of 15.
        // The text must not be empty either, since it is selected further down and an empty
        // selection would replace nothing.
        QVERIFY(!stored.isEmpty() && stored.size() <= 10);
        QCOMPARE(fieldText(field), stored);
        // Called by name through the meta-object system, as the function is written in QML; its
        // untyped parameter has to be passed as a QVariant.
        QVERIFY(QMetaObject::invokeMethod(panel, "insertToken", Q_ARG(QVariant, u"YYYY"_s)));
        QCOMPARE(fieldText(field), stored + u"YYYY"_s);
        QVERIFY(f.state->isPending(41, u"prefix"_s));
        QCOMPARE(f.entry(2)->settings->value(u"prefix"_s).toString(), stored + u"YYYY"_s);
        QCOMPARE(scene.find(u"documentNumberPreview"_s)->property("text").toString(),
            DocumentsSectionState::numberPreview(stored + u"YYYY"_s, QDate::currentDate()));

        // A selection once the field has had the cursor is replaced.
        auto* editor = field->property("editor").value<QQuickItem*>();
        QVERIFY(editor);
        // Set by hand, as nothing here gives the field the focus. Without it the panel would
        // ignore the selection and append the token, as it did with the first one.
        field->setProperty("hadCursor", true);
        // Selects exactly the old format and leaves the YYYY added above. NNN takes its place,
        // which gives NNNYYYY with the cursor at 3, behind the new token.
        QVERIFY(QMetaObject::invokeMethod(editor, "select", Q_ARG(int, 0), Q_ARG(int, int(stored.size()))));
        QVERIFY(QMetaObject::invokeMethod(panel, "insertToken", Q_ARG(QVariant, u"NNN"_s)));
        QCOMPARE(fieldText(field), u"NNNYYYY"_s);
        QCOMPARE(editor->property("cursorPosition").toInt(), 3);

        // 7 + 4 + 4 = 15 passes; one more token would make 17 and changes nothing.
        editor->setProperty("cursorPosition", 7);
        QVERIFY(QMetaObject::invokeMethod(editor, "deselect"));
        QVERIFY(QMetaObject::invokeMethod(panel, "insertToken", Q_ARG(QVariant, u"YYYY"_s)));
        QVERIFY(QMetaObject::invokeMethod(panel, "insertToken", Q_ARG(QVariant, u"YYYY"_s)));
        QCOMPARE(fieldText(field), u"NNNYYYYYYYYYYYY"_s);
        QVERIFY(QMetaObject::invokeMethod(panel, "insertToken", Q_ARG(QVariant, u"MM"_s)));
        QCOMPARE(fieldText(field), u"NNNYYYYYYYYYYYY"_s);
        QVERIFY(toastTexts().contains(u"Le format ne peut pas dépasser 15 caractères."_s));
        // The accepted insertions follow each other faster than the delay, so each replaces the
        // write that was waiting. One request goes out, with the last text; the refused token adds
        // none.
        QTRY_COMPARE_WITH_TIMEOUT(sent(u"PUT"_s, u"/document-settings/41"_s).size(), 1, 5000);
        QCOMPARE(sent(u"PUT"_s, u"/document-settings/41"_s).first().json(), (QJsonObject { { u"prefix"_s, u"NNNYYYYYYYYYYYY"_s } }));
    }

    // A pasted footer past 500 characters is cut at 500 (never inside a surrogate pair), the counter turns red and
    // the cut text is what is saved; a type without settings shows the warning with its fields disabled.
    void panelFooterAndReadOnly()
    {
        DocumentsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->choose(2);
        QmlScene scene(1000, 1600);
        QVERIFY2(
            scene.load(
                "import QtQuick\nimport Orvantis.Settings\nItem { property var sectionState: null\n"
                "Loader { active: parent.sectionState !== null; width: 1000; sourceComponent: DocTypePanel { objectName: \"panel\"; docs: sectionState } } }"),
            qPrintable(scene.errors().join(u'\n')));
        scene.root()->setProperty("sectionState", QVariant::fromValue(f.state.get()));
        QTRY_VERIFY_WITH_TIMEOUT(scene.find(u"panel"_s), 5000);
        auto* footer = qobject_cast<QQuickItem*>(scene.find(u"documentFooterField"_s));
        QVERIFY(footer);
        auto* editor = footer->property("editor").value<QQuickItem*>();
        // 499 + 2 + 100 = 601 units, with the pair lying across the limit. Setting the editor's
        // text brings it in all at once, as a paste does, so the cut has to work on a whole text
        // and not on single keys.
        const QString pasted = QString(499, u'a') + QString::fromUcs4(U"\U0001F600") + QString(100, u'b');
        editor->setProperty("text", pasted);
        QCOMPARE(fieldText(footer), QString(499, u'a'));
        QCOMPARE(scene.find(u"documentFooterCounter"_s)->property("text").toString(), u"499/500"_s);
        editor->setProperty("text", QString(600, u'c'));
        QCOMPARE(fieldText(footer).size(), 500);
        QCOMPARE(scene.find(u"documentFooterCounter"_s)->property("text").toString(), u"500/500"_s);
        // leave() sends the waiting footer without the delay. The two texts set above used the
        // same key, so only the later one, 500 times "c", goes out.
        f.state->leave();
        QTRY_COMPARE_WITH_TIMEOUT(sent(u"PUT"_s, u"/document-settings/41"_s).size(), 1, 5000);
        QCOMPARE(sent(u"PUT"_s, u"/document-settings/41"_s).first().json(), (QJsonObject { { u"footer_content"_s, QString(500, u'c') } }));

        // A second session with its own state, because the first fixture has just left its
        // section. Type 4 is the one without a settings record.
        DocumentsFixture g(m_backend, prefsPath());
        QVERIFY(g.start());
        g.state->choose(4);
        QmlScene other(1000, 1600);
        QVERIFY(other.load(
            "import QtQuick\nimport Orvantis.Settings\nItem { property var sectionState: null\n"
            "Loader { active: parent.sectionState !== null; width: 1000; sourceComponent: DocTypePanel { objectName: \"panel\"; docs: sectionState } } }"));
        other.root()->setProperty("sectionState", QVariant::fromValue(g.state.get()));
        QTRY_VERIFY_WITH_TIMEOUT(other.find(u"panel"_s), 5000);
        QVERIFY(findVisibleItem(other.root(), u"documentSettingsMissing"_s));
        QVERIFY(!qobject_cast<QQuickItem*>(other.find(u"documentPrefixField"_s))->isEnabled());
        QVERIFY(!qobject_cast<QQuickItem*>(other.find(u"documentFooterField"_s))->isEnabled());
    }

    // In the section, the panel stays the same while its type's settings change (typing keeps the field), and is
    // built anew for another type.
    void sectionKeepsThePanelWhileTyping()
    {
        DocumentsFixture f(m_backend, prefsPath());
        QmlScene scene(1000, 2400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Settings\nDocumentsSection { width: 1000 }"), qPrintable(scene.errors().join(u'\n')));
        // The section makes its own state, so the one in the fixture stays unused and only the
        // fixture's context is handed over. That context must outlive the scene, which the order
        // of the declarations provides.
        auto* docs = qobject_cast<DocumentsSectionState*>(scene.find(u"documentsSectionState"_s));
        QVERIFY(docs);
        docs->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(scene.root(), u"documentTypePanel"_s), 5000);
        docs->choose(2);
        QTRY_COMPARE_WITH_TIMEOUT(docs->current()->id, 2, 5000);
        // A QPointer turns null when the panel is deleted. It can therefore show both that the
        // panel survived a save and that it is gone after a change of type, where a plain pointer
        // would dangle.
        QPointer<QQuickItem> panel = findVisibleItem(scene.root(), u"documentTypePanel"_s);
        QVERIFY(panel);
        // One delayed and one immediate save, as both change the current entry's settings while
        // the user may be typing. A panel rebuilt by either would lose the field's focus and
        // cursor.
        docs->saveSetting(u"footer_content"_s, u"Merci"_s);
        docs->saveSetting(u"qrcode"_s, true, true);
        QTRY_COMPARE_WITH_TIMEOUT(sent(u"PUT"_s, u"/document-settings/41"_s).size(), 1, 5000);
        QVERIFY(panel);
        QCOMPARE(findVisibleItem(scene.root(), u"documentTypePanel"_s), panel.data());
        docs->choose(6);
        // Waits, because the old panel may be deleted only when control is back in the event loop.
        // Afterwards another panel has to be there for the new type.
        QTRY_VERIFY_WITH_TIMEOUT(!panel, 5000);
        QVERIFY(findVisibleItem(scene.root(), u"documentTypePanel"_s));
        docs->leave();
    }

    // A purchase type: no "Aperçu" in the header, no card selected, and a click on a card opens its preview; an
    // invoice type: the selected card is marked and a click on another card chooses it.
    void panelTemplateClicks()
    {
        DocumentsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->choose(7);
        QmlScene scene(1000, 2400);
        QVERIFY(scene.load(
            "import QtQuick\nimport Orvantis.Settings\nItem { property var sectionState: null\n"
            "Loader { active: parent.sectionState !== null; width: 1000; sourceComponent: DocTypePanel { objectName: \"panel\"; docs: sectionState } } }"));
        scene.root()->setProperty("sectionState", QVariant::fromValue(f.state.get()));
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(scene.root(), u"documentTemplateCard"_s), 5000);
        QVERIFY(!findVisibleItem(scene.root(), u"documentTemplatePreviewButton"_s));
        QVERIFY(!findVisibleItem(scene.root(), u"documentTemplateCheck"_s));
        // The cards follow the order of templates(), so the card at index 1 must open the preview
        // of the template at index 1. The check on the POST makes sure the click did not also
        // choose it.
        QVERIFY(tapItem(scene.window(), findVisibleItems(scene.root(), u"documentTemplateCard"_s).at(1)));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs.opened, 1, 5000);
        QCOMPARE(m_dialogs.modalProperties.value(u"templateId"_s).toLongLong(), f.state->templates().at(1).id);
        QCOMPARE(sent(u"POST"_s, u"/document-templates/select"_s).size(), 0);

        f.state->choose(2);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(scene.root(), u"documentTemplatePreviewButton"_s), 5000);
        QVERIFY(findVisibleItem(scene.root(), u"documentTemplateCheck"_s));
        const QList<QQuickItem*> cards = findVisibleItems(scene.root(), u"documentTemplateCard"_s);
        int other = -1;
        for (int i = 0; i < cards.size(); ++i) {
            if (!cards.at(i)->property("selected").toBool())
                other = i;
        }
        QVERIFY(other >= 0);
        QVERIFY(tapItem(scene.window(), cards.at(other)));
        QTRY_COMPARE_WITH_TIMEOUT(sent(u"POST"_s, u"/document-templates/select"_s).size(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(cards.at(other)->property("selected").toBool(), 5000);
        // Still the one preview opened for the purchase type: on a sales type the click chooses
        // the template and opens nothing.
        QCOMPARE(m_dialogs.opened, 1);
    }

    // ---- documents: templates ----

    // Choosing sends the id once (the selected one again sends nothing); a failure goes back to the former choice.
    void templateChoice()
    {
        DocumentsFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The starting choice may come from an earlier case or be missing. With 2 selected the
        // case takes 3, otherwise 2; an empty optional is not equal to 2 and so gives 2 as well.
        // The first call is therefore a real change.
        const std::optional<qint64> first = f.state->selectedTemplate();
        const qint64 other = first == 2 ? 3 : 2;
        await(f.state->selectTemplateNow(other));
        QCOMPARE(sent(u"POST"_s, u"/document-templates/select"_s).size(), 1);
        QCOMPARE(sent(u"POST"_s, u"/document-templates/select"_s).first().json(), (QJsonObject { { u"template_id"_s, other } }));
        QCOMPARE(f.state->selectedTemplate(), std::optional<qint64>(other));
        QVERIFY(toastTexts().contains(u"Modèle appliqué à vos documents de vente"_s));
        await(f.state->selectTemplateNow(other));
        QCOMPARE(sent(u"POST"_s, u"/document-templates/select"_s).size(), 1);

        // The refusal comes with status 200 and is tried on a template other than the current one,
        // since choosing the current one again would send nothing and never meet the fault.
        m_backend.setFault(u"POST"_s, kApi + u"/document-templates/select"_s, Fault::json(200, refused(u"Modèle indisponible"_s)));
        await(f.state->selectTemplateNow(1 == other ? 4 : 1));
        QCOMPARE(f.state->selectedTemplate(), std::optional<qint64>(other));
        QVERIFY(toastTexts().contains(u"Modèle indisponible"_s));
    }

    // The preview's bytes are asked for once, however often the viewer calls its loader, and a failure is kept too.
    void previewFetchesOnce_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("served") << false;
        QTest::newRow("404") << true;
    }
    void previewFetchesOnce()
    {
        QFETCH(bool, fails);
        if (fails)
            m_backend.setFault(u"GET"_s, kApi + u"/document-templates/1/preview"_s, Fault::json(404, QJsonObject { { u"message"_s, u"Introuvable"_s } }));
        DocumentsFixture f(m_backend, prefsPath());
        TemplatePreviewState preview;
        preview.setContext(&f.context);
        preview.setTemplateId(1);
        // Both calls are made before either is awaited, so the second has to join the request
        // under way. The third call further down comes after the end and has to be answered from
        // the kept result, bytes or failure.
        auto a = preview.bytes();
        auto b = preview.bytes();
        bool firstFailed = false;
        bool secondFailed = false;
        QByteArray bytes;
        // A failed load reaches the caller as an exception out of await(). Each caller is checked
        // on its own, because a shared request has to pass its failure to all who wait for it.
        try {
            bytes = await(std::move(a));
        } catch (...) {
            firstFailed = true;
        }
        try {
            await(std::move(b));
        } catch (...) {
            secondFailed = true;
        }
        QCOMPARE(firstFailed, fails);
        QCOMPARE(secondFailed, fails);
        if (!fails)
            QVERIFY(bytes.startsWith("%PDF"));
        bool thirdFailed = false;
        try {
            await(preview.bytes());
        } catch (...) {
            thirdFailed = true;
        }
        QCOMPARE(thirdFailed, fails);
        QCOMPARE(preview.requests(), 1);
        QCOMPARE(sent(u"GET"_s, u"/document-templates/1/preview"_s).size(), 1);
    }

    // ---- accounting ----

    // One failing source shows as empty; the other two load; no error state.
    void oneFailingSource_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("integrations") << u"/accounting-integrations"_s;
        QTest::newRow("links") << u"/shops/1/accounting"_s;
        QTest::newRow("contacts") << u"/shop/accountant-contacts"_s;
    }
    void oneFailingSource()
    {
        QFETCH(QString, path);
        m_backend.setFault(u"GET"_s, kApi + path, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        AccountingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->integrations().isEmpty(), path == u"/accounting-integrations");
        QCOMPARE(f.state->officeList().isEmpty(), path == u"/shops/1/accounting");
        QCOMPARE(f.state->contacts().isEmpty(), path == u"/shop/accountant-contacts");
    }

    // A 401 on any of the three swallowed loads ends the session.
    void unauthorizedSourceExpires_data() { oneFailingSource_data(); }
    void unauthorizedSourceExpires()
    {
        QFETCH(QString, path);
        m_backend.setFault(u"GET"_s, kApi + path, Fault::unauthorized());
        AccountingFixture f(m_backend, prefsPath());
        // The spy is set up before load() so that it cannot miss the signal. start() is not used
        // because it waits for the end of the section's load, while this case waits for the end of
        // the session. The shop is read first, so the address for shop 1 is the one that meets the
        // fault.
        QSignalSpy loaded(&f.controller, &ShopSettingsController::loaded);
        f.controller.load();
        QVERIFY(loaded.wait(5000));
        f.state->setController(&f.controller);
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(!(f.session.state() == SessionState::signedIn), 5000);
    }

    // Of two overlapping loads the older never wins, even when its answer comes last.
    void olderAccountingLoadNeverWins()
    {
        AccountingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const qsizetype channels = f.state->integrations().size();
        // The late answer is an empty list, so the case proves something only if the normal one
        // has entries.
        QVERIFY(channels > 0);
        Fault slow = Fault::json(200, QJsonObject { { u"integrations"_s, QJsonArray() } });
        slow.delayMs = 400;
        slow.times = 1;
        m_backend.setFault(u"GET"_s, kApi + u"/accounting-integrations"_s, slow);
        // The requests are counted beforehand, so the wait fits however many loads the opening
        // made. As with the documents, it makes sure the older load has taken the slow fault
        // before the newer one starts.
        const qsizetype before = sent(u"GET"_s, u"/accounting-integrations"_s).size();
        auto older = f.state->loadNow();
        QTRY_COMPARE_WITH_TIMEOUT(sent(u"GET"_s, u"/accounting-integrations"_s).size(), before + 1, 5000);
        auto newer = f.state->loadNow();
        await(std::move(newer));
        await(std::move(older));
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->integrations().size(), channels);
    }

    // Without a shop in the controller every shop-scoped address uses the id 0.
    void noShopUsesZero()
    {
        // This fixture lends only its context. No controller is set on the accounting state, so
        // its shop id stays 0; the load still runs to its end and does not wait for a shop.
        DocumentsFixture ctx(m_backend, prefsPath());
        AccountingSectionState accounting;
        accounting.setContext(&ctx.context);
        QTRY_VERIFY_WITH_TIMEOUT(!accounting.loading(), 5000);
        QCOMPARE(accounting.shopId(), 0);
        QCOMPARE(sent(u"GET"_s, u"/shops/0/accounting"_s).size(), 1);
    }

    // A section heard before its controller has read the shop (the settings page builds it as it opens) reads the offices
    // of the shop once the controller knows it, and only then: a later change of the controller's values reads nothing.
    void theShopReadAfterTheSectionIsRead()
    {
        AccountingFixture f(m_backend, prefsPath());
        f.state->setController(&f.controller);
        // The first load ends while the controller has no shop yet, so the offices are empty. The
        // request for shop 1 follows later from the controller's own signal, without a new
        // setContext.
        QVERIFY(f.openUntilLoaded());
        QVERIFY(f.state->officeList().isEmpty());
        QVERIFY(f.loadShop());
        QTRY_VERIFY_WITH_TIMEOUT(f.state->officeList().size() >= 2, 5000);
        QCOMPARE(sent(u"GET"_s, u"/shops/1/accounting"_s).size(), 1);
        // Changes a field that has nothing to do with the shop's identity. The count staying at 1
        // shows that the section compares the shop id and does not reload on each change of the
        // controller.
        f.set(u"phone"_s, u"+32 81 00 00 00"_s);
        QVERIFY(f.waitUntilLoaded());
        QCOMPARE(sent(u"GET"_s, u"/shops/1/accounting"_s).size(), 1);
    }

    // The rows: default office first without "Définir par défaut"; access badges in order; the details joined.
    void officesAndContactsRead()
    {
        AccountingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const QVariantList offices = f.state->officeList();
        QVERIFY(offices.size() >= 2);
        const QVariantMap main = offices.first().toMap();
        QVERIFY(main.value(u"isDefault"_s).toBool());
        QStringList badges;
        for (const QVariant& b : main.value(u"badges"_s).toList())
            badges.append(b.toMap().value(u"text"_s).toString());
        QCOMPARE(badges, (QStringList { u"Ventes"_s, u"Achats"_s, u"Rapports"_s, u"Banque"_s }));
        QCOMPARE(offices.at(1).toMap().value(u"badges"_s).toList().size(), 1);
        QVERIFY(!f.state->contactList().isEmpty());
    }

    // Fewer than two characters (trimmed) sends nothing and empties the list; two start the shop's search, which
    // falls back to the directory; both failing reports and keeps the former results.
    void officeSearch()
    {
        DocumentsFixture ctx(m_backend, prefsPath());
        FiduciarySearchState search;
        search.setContext(&ctx.context);
        search.setShopId(1);
        // Two characters are the least that starts a search. The awaited call ends when the
        // results are in, so they can be read directly.
        await(search.searchNow(u"fi"_s));
        QCOMPARE(sent(u"GET"_s, u"/shops/1/accounting/search"_s).size(), 1);
        QCOMPARE(sent(u"GET"_s, u"/shops/1/accounting/search"_s).first().queryValue(u"q"), u"fi"_s);
        const qsizetype found = search.results().size();
        QVERIFY(found > 0);
        QVERIFY(!search.searching());

        // "  f  " is five characters long but only one after trimming. The texts that are too
        // short empty the list without a request, so the count below stays at 1.
        for (const QString& shortText : { u"f"_s, u"  f  "_s, u""_s }) {
            await(search.searchNow(shortText));
            QVERIFY(search.results().isEmpty());
        }
        QCOMPARE(sent(u"GET"_s, u"/shops/1/accounting/search"_s).size(), 1);

        m_backend.setFault(u"GET"_s, kApi + u"/shops/1/accounting/search"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        // The shop's search fails, and the same words go to the directory. No failure may be
        // visible, since the second source answers.
        await(search.searchNow(u"fi"_s));
        QCOMPARE(sent(u"GET"_s, u"/fiduciaries/search"_s).size(), 1);
        QCOMPARE(search.results().size(), found);

        m_backend.setFault(u"GET"_s, kApi + u"/fiduciaries/search"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Annuaire indisponible"_s } }));
        // The fault on the shop's search is still set, so now both sources fail. The former
        // results stay, unlike after a text that is too short, and the message shown is the one
        // from the directory, the last source tried.
        await(search.searchNow(u"fid"_s));
        QCOMPARE(search.results().size(), found);
        QVERIFY(toastTexts().contains(u"Annuaire indisponible"_s));
        QVERIFY(!search.searching());
    }

    // A slow older search answering after a newer one is dropped.
    void staleSearchDropped()
    {
        DocumentsFixture ctx(m_backend, prefsPath());
        FiduciarySearchState search;
        search.setContext(&ctx.context);
        search.setShopId(1);
        Fault slow = Fault::json(200, QJsonObject { { u"results"_s, QJsonArray { QJsonObject { { u"id"_s, 77 }, { u"name"_s, u"Ancienne"_s } } } } });
        slow.delayMs = 400;
        slow.times = 1;
        m_backend.setFault(u"GET"_s, kApi + u"/shops/1/accounting/search"_s, slow);
        auto older = search.searchNow(u"an"_s);
        // The older search must have used up the slow fault before the newer one starts, otherwise
        // the newer one would get the delayed answer. Id 77 appears only in that answer and so
        // gives it away in the results.
        QTRY_COMPARE_WITH_TIMEOUT(sent(u"GET"_s, u"/shops/1/accounting/search"_s).size(), 1, 5000);
        await(search.searchNow(u"fi"_s));
        const QList<FiduciarySearchResult> newer = search.results();
        await(std::move(older));
        QCOMPARE(search.results().size(), newer.size());
        for (const FiduciarySearchResult& r : search.results())
            QVERIFY(r.id != 77);
    }

    // Linking sends all four rights and toasts the office's name; a dismissed search modal sends nothing; a refusal
    // is an error, not a success.
    void linkOffice()
    {
        AccountingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // No answer has been set since the reset, so the modal counts as dismissed: it was opened
        // once, and nothing is sent.
        await(f.state->linkOfficeNow());
        QCOMPARE(m_dialogs.opened, 1);
        QCOMPARE(sent(u"POST"_s, u"/shops/1/accounting/link"_s).size(), 0);

        FiduciarySearchResult office;
        office.id = 2;
        office.name = u"Fiduciaire Test"_s;
        // The modal hands back the chosen office as a map in the form of its JSON, and the state
        // reads the id and the name from it. That name, not one sent by the backend, appears in
        // the toast.
        m_dialogs.answer = office.toJson().toVariantMap();
        await(f.state->linkOfficeNow());
        QTRY_COMPARE_WITH_TIMEOUT(sent(u"POST"_s, u"/shops/1/accounting/link"_s).size(), 1, 5000);
        const QJsonObject body = sent(u"POST"_s, u"/shops/1/accounting/link"_s).first().json();
        QCOMPARE(body.value(u"fiduciary_id"_s).toInteger(), 2);
        QCOMPARE(body.value(u"access"_s).toObject(), AccountingSectionState::fullAccess());
        QVERIFY(toastTexts().contains(u"Invitation envoyée à Fiduciaire Test"_s));

        // The invitation's toast is still in the list and would make the last check fail, so the
        // list is emptied first. linkChosen starts from a given office and skips the modal.
        ZvToasts::instance()->toasts()->replace({});
        m_backend.setFault(u"POST"_s, kApi + u"/shops/1/accounting/link"_s, Fault::json(200, refused(u"Déjà lié"_s)));
        await(f.state->linkChosen(office));
        QVERIFY(toastTexts().contains(u"Déjà lié"_s));
        QVERIFY(!toastTexts().contains(u"Invitation envoyée à Fiduciaire Test"_s));
    }

    // Unlinking asks first: "no" sends nothing, "yes" deletes the link, toasts and reloads.
    void unlinkOffice()
    {
        AccountingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const qsizetype before = f.state->officeList().size();
        const qint64 officeId = f.state->officeList().last().toMap().value(u"id"_s).toLongLong();
        const QString path = u"/shops/1/accounting/unlink/%1"_s.arg(officeId);
        m_dialogs.answer = false;
        await(f.state->unlinkOfficeNow(officeId));
        QCOMPARE(m_dialogs.confirmMessage, u"La fiduciaire perdra l'accès à vos documents."_s);
        QCOMPARE(sent(u"DELETE"_s, path).size(), 0);
        m_dialogs.answer = true;
        await(f.state->unlinkOfficeNow(officeId));
        QCOMPARE(sent(u"DELETE"_s, path).size(), 1);
        QVERIFY(toastTexts().contains(u"Fiduciaire retirée"_s));
        QTRY_COMPARE_WITH_TIMEOUT(f.state->officeList().size(), before - 1, 5000);
    }

    // The contact switch sends only the user id; the backend flips it and the reload shows it.
    void contactToggle()
    {
        AccountingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const QVariantMap contact = f.state->contactList().first().toMap();
        const bool before = contact.value(u"isContact"_s).toBool();
        // The request does not name the wanted position, it only asks for a flip. The new position
        // can thus be known only from the reload, which is why it is waited for and compared with
        // the one read before.
        await(f.state->toggleContactNow(contact.value(u"userId"_s).toLongLong()));
        QCOMPARE(
            sent(u"POST"_s, u"/shop/accountant-contacts/toggle"_s).first().json(), (QJsonObject { { u"user_id"_s, contact.value(u"userId"_s).toLongLong() } }));
        QTRY_COMPARE_WITH_TIMEOUT(f.state->contactList().first().toMap().value(u"isContact"_s).toBool(), !before, 5000);
    }

    // A switch of a channel sends its whole configuration with only that key changed.
    void wholeConfigWithOneKey()
    {
        AccountingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // A copy, taken before the save. The expected body is built from the configuration as it
        // was, and a reference could already show the change that the save makes.
        const AccountingIntegration channel = f.state->integrations().first();
        await(f.state->saveConfigNow(channel.id, QJsonObject { { u"include_xml"_s, !channel.config.includeXml } }));
        const QList<RecordedRequest> saves = sent(u"POST"_s, u"/accounting-integrations/%1/config"_s.arg(channel.id));
        QCOMPARE(saves.size(), 1);
        QJsonObject expected = channel.config.toJson();
        expected.insert(u"include_xml"_s, !channel.config.includeXml);
        // The whole object is compared, because a body with one key could make the backend drop
        // the other values. The list of keys below also catches a key that toJson() itself would
        // leave out, which the comparison alone would miss.
        QCOMPARE(saves.first().json(), expected);
        QStringList keys = expected.keys();
        keys.sort();
        QCOMPARE(
            keys, (QStringList { u"auto_send_days"_s, u"auto_send_enabled"_s, u"email_cc"_s, u"frequency"_s, u"include_xml"_s, u"rules"_s, u"send_hour"_s }));
        QVERIFY(toastTexts().contains(u"Enregistré"_s));
    }

    // "Envoyer maintenant" toasts the answer's message, or "Envoi lancé" without one; a refusal is an error.
    void sendNow_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("type");
        QTest::newRow("message") << QJsonObject { { u"success"_s, true }, { u"message"_s, u"4 documents envoyés"_s } } << u"4 documents envoyés"_s
                                 << int(ZvToasts::Success);
        // A message that is present but empty counts like a missing one, so an empty toast is not
        // shown.
        QTest::newRow("empty") << QJsonObject { { u"success"_s, true }, { u"message"_s, u""_s } } << u"Envoi lancé"_s << int(ZvToasts::Success);
        QTest::newRow("refused") << refused(u"Aucun destinataire"_s) << u"Aucun destinataire"_s << int(ZvToasts::Error);
    }
    void sendNow()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        QFETCH(int, type);
        AccountingFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const qint64 id = f.state->integrations().first().id;
        m_backend.setFault(u"POST"_s, kApi + u"/accounting-integrations/%1/send-all"_s.arg(id), Fault::json(200, answer));
        await(f.state->sendAllNow(id));
        // The type is compared along with the text, since a refusal shown with the right words but
        // as a success would mislead. The last entry is the one that belongs to this call.
        const auto& entries = ZvToasts::instance()->toasts()->entries();
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries.last().message, toast);
        QCOMPARE(int(entries.last().type), type);
    }
};

// The .moc include below has to stay after the class: a class with Q_OBJECT defined in a .cpp gets
// its meta-object code through it, and without that code the test does not link.
ORVANTIS_TEST_MAIN(TestDocsetSections)
#include "tst_docset_sections.moc"
