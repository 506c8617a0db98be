/*
 * Checks the document editor's helpers without any user interface or backend: drafts, mode and
 * recent codes kept in preferences, the arithmetic between issue date, due date and term, and the
 * option built from a customer or supplier. Tests that store something open a preferences file of
 * their own, so no state passes between them. Several write raw values under the store's keys
 * first, to see how it reads content it did not save itself. The table-driven tests take their
 * cases from the matching _data method.
 */
#include "core/platform/prefs.h"
#include "features/documents/editor/document_draft_store.h"
#include "features/documents/editor/document_form_dates.h"
#include "features/documents/editor/document_party_option.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include "test_env.h"

using namespace Qt::StringLiterals;

/** The editor's local store (drafts, mode, recent codes), its calendar rules and the party option record. */
class TestDocumentDraft : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;
    // The counter rises on each call, giving draft1.ini, then draft2.ini, so every test and every
    // data row starts with an empty store.
    QString prefsPath() { return m_dir.filePath(u"draft%1.ini"_s.arg(++m_files)); }

private Q_SLOTS:
    // The type slug is part of the key, so a draft saved for invoices is not found for credit
    // notes, and clearing works on one type at a time.
    void draftsAreKeptPerType()
    {
        Prefs prefs(prefsPath());
        QCOMPARE(DocumentDraftStore::draftKey(u"credit-notes"_s), u"zv_doc_form_draft_credit-notes"_s);
        DocumentDraftStore::saveDraft(prefs, u"invoices"_s, QJsonObject { { u"object"_s, u"Pose"_s } });
        QCOMPARE(DocumentDraftStore::loadDraft(prefs, u"invoices"_s)->value(u"object"_s).toString(), u"Pose"_s);
        QVERIFY(!DocumentDraftStore::loadDraft(prefs, u"credit-notes"_s));
        DocumentDraftStore::clearDraft(prefs, u"invoices"_s);
        QVERIFY(!DocumentDraftStore::loadDraft(prefs, u"invoices"_s));
        // What does not decode to an object is no draft (and stays stored).
        prefs.setString(DocumentDraftStore::draftKey(u"orders"_s), u"[1, 2"_s);
        QVERIFY(!DocumentDraftStore::loadDraft(prefs, u"orders"_s));
        // This text is valid JSON but holds an array, whereas the one before is cut off; both are
        // read as no draft.
        prefs.setString(DocumentDraftStore::draftKey(u"orders"_s), u"[1, 2]"_s);
        QVERIFY(!DocumentDraftStore::loadDraft(prefs, u"orders"_s));
        QVERIFY(prefs.contains(DocumentDraftStore::draftKey(u"orders"_s)));
    }

    // The match is exact: an unset mode and the capitalised word both read as not advanced.
    // Switching the mode off stores a value of its own instead of removing the key.
    void modeReadsAdvancedOnly()
    {
        Prefs prefs(prefsPath());
        QVERIFY(!DocumentDraftStore::advancedMode(prefs));
        prefs.setString(DocumentDraftStore::modeKey(), u"ADVANCED"_s);
        QVERIFY(!DocumentDraftStore::advancedMode(prefs));
        DocumentDraftStore::setAdvancedMode(prefs, true);
        QVERIFY(DocumentDraftStore::advancedMode(prefs));
        DocumentDraftStore::setAdvancedMode(prefs, false);
        QCOMPARE(prefs.getString(DocumentDraftStore::modeKey()), std::optional<QString>(u"simple"_s));
    }

    void recentCodes_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("expected");
        QStringList others;
        for (int i = 0; i < 10; ++i)
            others.append(QString::number(7000 + i));
        // The stored list holds twelve codes, 6100, 6120 and 7000 to 7009. The given 6040 and 6100
        // go to the front, 6100 is not repeated further down, and 6120 follows. That leaves room
        // for nine of the others, 7000 to 7008, so 7009 drops off the end.
        QTest::newRow("new codes first, twelve at most") << QStringList { u"6040"_s, u"6100"_s } << (QStringList { u"6100"_s, u"6120"_s } + others)
                                                         << (QStringList { u"6040"_s, u"6100"_s, u"6120"_s } + others.mid(0, 9));
        QTest::newRow("blank codes dropped") << QStringList { u""_s, u"  "_s, u"6040"_s } << QStringList {} << QStringList { u"6040"_s };
        QTest::newRow("repeats once") << QStringList { u"6040"_s, u"6040"_s } << QStringList { u"6040"_s } << QStringList { u"6040"_s };
    }
    void recentCodes()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, expected);
        Prefs prefs(prefsPath());
        // The list is written straight to the preferences, so the row's starting state does not
        // depend on the method under test.
        prefs.setStringList(DocumentDraftStore::recentCodesKey(), stored);
        DocumentDraftStore::rememberAccountingCodes(prefs, given);
        QCOMPARE(DocumentDraftStore::recentAccountingCodes(prefs), expected);
    }

    void emptyAndStaleDrafts_data()
    {
        QTest::addColumn<QJsonObject>("draft");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("stale");
        // A quantity and an accounting code do not make a line count as filled in: with no title,
        // text or price, the draft is still empty.
        const QJsonObject blankLine { { u"title"_s, u""_s }, { u"unit_price"_s, 0 }, { u"text_html"_s, u""_s }, { u"quantity"_s, 4 },
            { u"accounting_code"_s, u"6040"_s } };
        QTest::newRow("blank lines only") << QJsonObject { { u"lines"_s, QJsonArray { blankLine } } } << true << false;
        QTest::newRow("a party") << QJsonObject { { u"party_id"_s, 105 } } << false << false;
        QTest::newRow("an object") << QJsonObject { { u"object"_s, u"Pose"_s } } << false << false;
        QJsonObject priced = blankLine;
        priced.insert(u"unit_price"_s, 12.5);
        QTest::newRow("a priced line") << QJsonObject { { u"lines"_s, QJsonArray { priced } } } << false << false;
        // Measured against the fixed time in the test, 10 March at 10:00, this draft is 8 days and
        // 1 hour old and so stale. The next row is one second short of 8 days and is kept.
        QTest::newRow("8 days old") << QJsonObject { { u"object"_s, u"x"_s }, { u"saved_at"_s, u"2026-03-02T09:00:00"_s } } << false << true;
        QTest::newRow("7 days 23 hours old") << QJsonObject { { u"object"_s, u"x"_s }, { u"saved_at"_s, u"2026-03-02T10:00:01"_s } } << false << false;
        // A date that cannot be read does not make a draft stale, so the user's content is not
        // given up because of it.
        QTest::newRow("unreadable date") << QJsonObject { { u"object"_s, u"x"_s }, { u"saved_at"_s, u"hier"_s } } << false << false;
    }
    void emptyAndStaleDrafts()
    {
        QFETCH(QJsonObject, draft);
        QFETCH(bool, empty);
        QFETCH(bool, stale);
        // A fixed time is passed in, so the ages in the rows do not shift with the day the test
        // runs.
        const QDateTime now(QDate(2026, 3, 10), QTime(10, 0));
        QCOMPARE(DocumentDraftStore::isEmptyDraft(draft), empty);
        QCOMPARE(DocumentDraftStore::isStaleDraft(draft, now), stale);
    }

    // Calendar days: a 30-day term across the spring and autumn clock changes still lands on the same day number.
    void termsAndDueDates_data()
    {
        QTest::addColumn<QDate>("issue");
        QTest::addColumn<QDate>("due");
        // An invalid QVariant stands for no term, which keeps it apart from the valid term of 0
        // days for a due date on the issue day.
        QTest::addColumn<QVariant>("term");
        QTest::newRow("30 days") << QDate(2024, 6, 1) << QDate(2024, 7, 1) << QVariant(30);
        // The gap is a plain 19 days, yet no term is expected: a term is found for certain
        // lengths, and other gaps count as custom.
        QTest::newRow("custom 19 days") << QDate(2024, 6, 1) << QDate(2024, 6, 20) << QVariant();
        QTest::newRow("before the issue") << QDate(2024, 6, 1) << QDate(2024, 5, 2) << QVariant();
        QTest::newRow("same day") << QDate(2024, 6, 1) << QDate(2024, 6, 1) << QVariant(0);
        QTest::newRow("across spring change") << QDate(2026, 3, 10) << QDate(2026, 4, 9) << QVariant(30);
        QTest::newRow("across autumn change") << QDate(2026, 10, 20) << QDate(2026, 11, 19) << QVariant(30);
    }
    void termsAndDueDates()
    {
        QFETCH(QDate, issue);
        QFETCH(QDate, due);
        QFETCH(QVariant, term);
        const std::optional<int> found = DocumentFormDates::termFor(issue, due);
        QCOMPARE(found ? QVariant(*found) : QVariant(), term);
        // Where a term exists, the way back is checked too: 1 June plus 30 days has to give 1 July
        // again. Rows without a term have nothing to add.
        if (term.isValid())
            QCOMPARE(DocumentFormDates::dueFor(issue, term.toInt()), due);
        QCOMPARE(DocumentFormDates::dueBeforeIssue(issue, due), due < issue);
    }

    void partyOptions()
    {
        Customer customer;
        customer.id = 7;
        customer.company = u"Atelier Lemaire"_s;
        customer.companyIdentification = u"BE0123456789"_s;
        customer.defaultEmail = u"info@lemaire.be"_s;
        customer.city = u"Namur"_s;
        customer.peppol.identifier = u"0208:0123456789"_s;
        PartyOption option = PartyOption::fromCustomer(customer);
        QCOMPARE(option.label, u"Atelier Lemaire"_s);
        // The identification and the e-mail address are joined with a dot between them; the city
        // is set as well but stays out while these two are present.
        QCOMPARE(option.subtitle(), u"BE0123456789 · info@lemaire.be"_s);
        QVERIFY(option.hasPeppol());
        customer.companyIdentification.reset();
        customer.defaultEmail.reset();
        // With both gone, the city takes their place. The option is built anew from the changed
        // customer.
        QCOMPARE(PartyOption::fromCustomer(customer).subtitle(), u"Namur"_s);

        Supplier supplier;
        supplier.id = 3;
        supplier.company = u"Hydro Services"_s;
        supplier.displayLogo = u"/logo.png"_s;
        supplier.displayIcon = u"/icon.png"_s;
        const PartyOption fromSupplier = PartyOption::fromSupplier(supplier);
        QCOMPARE(fromSupplier.label, u"Hydro Services"_s);
        // The supplier has both a logo and an icon, and the logo wins.
        QCOMPARE(fromSupplier.avatarUrl, std::optional<QString>(u"/logo.png"_s));
        QVERIFY(!fromSupplier.hasPeppol());
        // With no identification, e-mail address or city set, the subtitle is an empty string
        // without a stray separator.
        QCOMPARE(fromSupplier.subtitle(), QString());
    }
};

ORVANTIS_TEST_MAIN(TestDocumentDraft)
#include "tst_document_draft.moc"
