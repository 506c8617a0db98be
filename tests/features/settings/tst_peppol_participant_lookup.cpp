// The live Peppol participant lookup: its Base32, SML name, identifier and answer rules, and whole checks against the
// stand-in's resolver and Directory (registered, unknown, faults, time-outs, oversized answers).

#include "await.h"
#include "core/api_exception.h"
#include "features/settings/smtp/peppol_participant_lookup.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "time_limits.h"

#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestPeppolParticipantLookup : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    // Each lookup keeps a pointer to this manager. As a member it outlives the lookups, which are
    // locals of checkOf.
    QNetworkAccessManager m_network;

    PeppolParticipantLookup lookup()
    {
        return PeppolParticipantLookup(&m_network, { m_backend.origin(), m_backend.origin(), u"edelivery.tech.ec.europa.eu"_s });
    }
    // The lookup is a local, so await() has to bring the check to its end before the function
    // returns; otherwise the running check would outlive its object. The default limit is
    // generous, so a slow machine doesn't turn an ordinary case into a time-out.
    PeppolNetworkStatus checkOf(const QString& participant, std::chrono::milliseconds limit = TestLimits::generous)
    {
        PeppolParticipantLookup l = lookup();
        l.setTimeLimit(limit);
        return await(l.check(participant));
    }
    // Turns the outcome of a check into text that a data row can hold. A time-out is caught ahead
    // of the general handler and reads "timeout" whatever its message says. A check that doesn't
    // throw gives "none", so an unexpected success shows up as a failed comparison.
    QString failureOf(const QString& participant, std::chrono::milliseconds limit = TestLimits::generous)
    {
        try {
            checkOf(participant, limit);
        } catch (const ApiTimeoutException&) {
            return u"timeout"_s;
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return u"none"_s;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        // Each data row runs init() again. Without this the fault of one row would reach the next,
        // and the cases that count requests would count old ones.
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void base32_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // The expected texts carry no "=" padding, whatever the length. For "f" the eight bits
        // 01100110 split into 01100, which is M, and 110 filled up with zeros to 11000, which is
        // Y.
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("f") << "f"_ba << u"MY"_s;
        QTest::newRow("fo") << "fo"_ba << u"MZXQ"_s;
        QTest::newRow("foo") << "foo"_ba << u"MZXW6"_s;
        QTest::newRow("foob") << "foob"_ba << u"MZXW6YQ"_s;
        // Five bytes are 40 bits and fill eight characters exactly, so no filled-up character may
        // follow. The next row starts a second group with the sixth byte.
        QTest::newRow("fooba, five bytes") << "fooba"_ba << u"MZXW6YTB"_s;
        QTest::newRow("foobar") << "foobar"_ba << u"MZXW6YTBOI"_s;
        // The length is passed because the zero byte would otherwise end the string. The bits
        // group as 11111 11100 00000 01111 11110, which reads 74AP6. Bytes taken as signed numbers
        // would spill their sign into the neighbouring groups.
        QTest::newRow("high bits") << QByteArray("\xff\x00\xff", 3) << u"74AP6"_s;
    }
    void base32()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(PeppolParticipantLookup::base32(bytes), expected);
    }

    void smlHostname()
    {
        const QString zone = u"edelivery.tech.ec.europa.eu"_s;
        const QString name = PeppolParticipantLookup::smlHostname(u"0208"_s, u"0712345630"_s, zone);
        // The name is the hashed participant, then the identifier scheme's label, then the zone.
        // The whole text is fixed here because a change in any part of the rule would send every
        // lookup to a name that doesn't exist.
        QCOMPARE(name, u"ig4pumydc6ib3fugpctlpbshg75hidq2xhr4udsyo7wlvjl7dwea.iso6523-actorid-upis.edelivery.tech.ec.europa.eu"_s);
        const QString label = name.section(u'.', 0, 0);
        // 52 characters are what a 256-bit hash takes in Base32 without padding: 256 / 5 = 51.2,
        // rounded up. Lower case is part of the rule, although base32() itself answers in
        // capitals.
        QVERIFY(QRegularExpression(u"^[a-z2-7]{52}$"_s).match(label).hasMatch());
        // Both spellings have to give one name, so the case is folded before hashing. That happens
        // here and not in parseParticipant, which keeps the case as typed.
        QCOMPARE(
            PeppolParticipantLookup::smlHostname(u"9925"_s, u"BE0712345630"_s, zone), PeppolParticipantLookup::smlHostname(u"9925"_s, u"be0712345630"_s, zone));
    }

    void parseParticipant_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("identifier");
        // A number without a scheme is taken as 0208, the Belgian enterprise number.
        QTest::newRow("bare number") << u"0712345630"_s << u"0208"_s << u"0712345630"_s;
        QTest::newRow("one colon") << u"0208:0712345630"_s << u"0208"_s << u"0712345630"_s;
        QTest::newRow("two colons") << u"0208::0712345630"_s << u"0208"_s << u"0712345630"_s;
        QTest::newRow("blanks around") << u"  0208:0712345630 "_s << u"0208"_s << u"0712345630"_s;
        QTest::newRow("case kept") << u"9925:BE0712345630"_s << u"9925"_s << u"BE0712345630"_s;
        // Only the first separator splits the text: "0088:a:b" gives scheme 0088 and identifier
        // "a:b". A doubled colon counts as one separator, as two rows above.
        QTest::newRow("later colons stay") << u"0088:a:b"_s << u"0088"_s << u"a:b"_s;
    }
    void parseParticipant()
    {
        QFETCH(QString, text);
        QFETCH(QString, scheme);
        QFETCH(QString, identifier);
        const auto parsed = PeppolParticipantLookup::parseParticipant(text);
        QCOMPARE(parsed.first, scheme);
        QCOMPARE(parsed.second, identifier);
    }

    void smpHostOf_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The marker keeps two outcomes apart: no record found gives no value, while a record
        // without a usable host gives an empty one. A comparison of strings alone would treat a
        // null QString and an empty one as equal.
        QTest::addColumn<QString>("host"); // "<null>": none found
        QTest::newRow("no Answer") << "{\"Status\":3}"_ba << u"<null>"_s;
        // A null Answer counts as a missing one. Any other value that isn't a list is an error, as
        // smpHostOfUnreadable shows.
        QTest::newRow("null Answer") << "{\"Answer\":null}"_ba << u"<null>"_s;
        // The first record has an empty rewrite part and is passed over. The second holds
        // "!.*!address!", from which only the host is kept, in lower case and without the path.
        // The third would also match, but the first usable record wins.
        QTest::newRow("first without substitution skipped")
            << "{\"Answer\":[{\"data\":\"100 10 \\\"U\\\" \\\"Meta:SMP\\\" \\\"\\\" .\"},{\"data\":\"100 10 \\\"U\\\" \\\"Meta:SMP\\\" \\\"!.*!https://SMP.Example.com/path!\\\" .\"},{\"data\":\"!.*!http://second.example/!\"}]}"_ba
            << u"smp.example.com"_s;
        // Entries of the wrong shape are skipped one by one, so a stray number or a record without
        // data doesn't hide a good record after them.
        QTest::newRow("not an object, no data") << "{\"Answer\":[3,{\"type\":35},{\"data\":\"!.*!http://x.example!\"}]}"_ba << u"x.example"_s;
        // The rewrite part is there, so a record was found, but without a scheme its text has no
        // host part. accessPointFor then treats the empty host like a missing one.
        QTest::newRow("no authority: empty host") << "{\"Answer\":[{\"data\":\"!.*!smp-without-scheme!\"}]}"_ba << QString();
    }
    void smpHostOf()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, host);
        const std::optional<QString> found = PeppolParticipantLookup::smpHostOf(body);
        QCOMPARE(found.value_or(u"<null>"_s), host);
    }

    void smpHostOfUnreadable_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not JSON") << "<html>"_ba;
        QTest::newRow("a list") << "[]"_ba;
        QTest::newRow("Answer not a list") << "{\"Answer\":{\"data\":\"x\"}}"_ba;
    }
    void smpHostOfUnreadable()
    {
        QFETCH(QByteArray, body);
        // The cast to void discards the result openly, as only the exception counts. An unreadable
        // answer has to throw: returning no value would make a broken resolver look like an
        // unregistered participant.
        QVERIFY_THROWS_EXCEPTION(std::exception, (void)PeppolParticipantLookup::smpHostOf(body));
    }

    void accessPointFor_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("label");
        QTest::newRow("null") << u"<null>"_s << u"<null>"_s;
        QTest::newRow("empty") << QString() << u"<null>"_s;
        QTest::newRow("hermes any case") << u"SMP.HERMES-belgium.be"_s << u"Hermes (BOSA)"_s;
        // The host matches two rows of the table. The order of the table decides and not the place
        // in the host: "billit" stands first in the text, yet Storecove is the answer.
        QTest::newRow("first row wins") << u"billit-storecove.example"_s << u"Storecove"_s;
        QTest::newRow("e-invoice") << u"ap.e-invoice.be"_s << u"e-invoice.be"_s;
        // An unknown host is shown as it came, capitals included. Matching ignores case without
        // changing the text handed back.
        QTest::newRow("unknown unchanged") << u"SMP.Unknown.example"_s << u"SMP.Unknown.example"_s;
    }
    void accessPointFor()
    {
        QFETCH(QString, host);
        QFETCH(QString, label);
        // Turns the marker into a real missing value. The empty row still passes an empty string,
        // so both inputs are tried.
        const std::optional<QString> in = host == u"<null>" ? std::nullopt : std::optional<QString>(host);
        QCOMPARE(PeppolParticipantLookup::accessPointFor(in).value_or(u"<null>"_s), label);
    }

    void documentTypeLabel_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("BIS 3 invoice") << u"urn:...:Invoice-2::Invoice##urn:fdc:peppol.eu:2017:poacc:billing:3.0::2.1"_s << u"Facture (BIS 3)"_s;
        // The value mentions both document types. The credit note has to be tested first, or it
        // would be labelled as an invoice.
        QTest::newRow("credit note before invoice") << u"CreditNote##invoice"_s << u"Note de crédit"_s;
        QTest::newRow("order") << u"urn:Order-2::Order"_s << u"Commande"_s;
        QTest::newRow("UBL.BE") << u"Invoice##urn:UBL.BE:1.0"_s << u"Facture (UBL.BE)"_s;
        // The value also contains "billing:3.0", which alone would give BIS 3. Self-billing takes
        // precedence, and the label carries one qualifier.
        QTest::newRow("self-billing over BIS 3") << u"Invoice##selfbilling:billing:3.0"_s << u"Facture (autofacturation)"_s;
        // A type without a label gives an empty string.
        QTest::newRow("other type dropped") << u"urn:catalogue"_s << QString();
    }
    void documentTypeLabel()
    {
        QFETCH(QString, value);
        QFETCH(QString, label);
        QCOMPARE(PeppolParticipantLookup::documentTypeLabel(value), label);
    }

    void readDirectory_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QStringList>("types");
        // Unlike smpHostOf, this reader doesn't throw on a body it can't read: it leaves the
        // fields empty, so the resolver's result can still be shown.
        QTest::newRow("not JSON") << "oops"_ba << QString() << QString() << QStringList();
        QTest::newRow("no matches") << "{\"matches\":[]}"_ba << QString() << QString() << QStringList();
        // Two equal types give one label. The object without a value and the plain string are
        // skipped, and the missing entity leaves name and country empty.
        QTest::newRow("match without entity") << "{\"matches\":[{\"docTypes\":[{\"value\":\"Order\"},{\"value\":\"Order\"},{\"x\":1},\"y\"]}]}"_ba << QString()
                                              << QString() << QStringList { u"Commande"_s };
        // The name is kept character for character, markup included: it is neither stripped nor
        // escaped here, so whatever shows it has to treat it as plain text.
        QTest::newRow("entity") << "{\"matches\":[{\"entities\":[{\"name\":[{\"name\":\"<b>Acme</b>\"}],\"countryCode\":\"BE\"}],\"docTypes\":[]}]}"_ba
                                << u"<b>Acme</b>"_s << u"BE"_s << QStringList();
        // Only the first match is looked at. The second one has a country, but it isn't used as a
        // replacement.
        QTest::newRow("first match not an object") << "{\"matches\":[1,{\"entities\":[{\"countryCode\":\"BE\"}]}]}"_ba << QString() << QString()
                                                   << QStringList();
    }
    void readDirectory()
    {
        QFETCH(QByteArray, body);
        PeppolNetworkStatus status;
        PeppolParticipantLookup::readDirectory(body, status);
        // QTEST compares with the column of that name in the current row, so these three need no
        // QFETCH.
        QTEST(status.entityName, "name");
        QTEST(status.countryCode, "country");
        QTEST(status.documentTypes, "types");
    }

    // ---- whole checks against the stand-in ----

    void registeredWithDirectory()
    {
        const PeppolNetworkStatus status = checkOf(u"0712345630"_s);
        QVERIFY(status.registered);
        // value_or makes a missing host fail as a plain comparison instead of reading an empty
        // optional.
        QCOMPARE(status.smpHost.value_or(QString()), u"smp.hermes-belgium.be"_s);
        QCOMPARE(status.accessPointText(), u"Hermes (BOSA)"_s);
        QVERIFY(status.directoryReached);
        QCOMPARE(status.entityName, u"Studio Dubois <SRL>"_s);
        QCOMPARE(status.countryCode, u"BE"_s);
        QCOMPARE(status.registrationDate, u"2026-03-02"_s);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(status.documentTypes, (QStringList { u"Facture (BIS 3)"_s, u"Note de crédit (BIS 3)"_s }));
        QVERIFY(status.checkedAt.isValid());

        const QList<RecordedRequest> dns = m_backend.requestsTo(u"GET"_s, u"/resolve"_s);
        QCOMPARE(dns.size(), 1);
        QCOMPARE(dns.first().queryValue(u"type"), u"NAPTR"_s);
        QCOMPARE(dns.first().header(u"accept"), u"application/dns-json"_s);
        // The resolver is an outside service, so its request must not carry the user's session.
        QVERIFY(dns.first().header(u"authorization").isEmpty());
        const QList<RecordedRequest> search = m_backend.requestsTo(u"GET"_s, u"/search/1.0/json"_s);
        QCOMPARE(search.size(), 1);
        // The bare number typed above reaches the Directory with scheme 0208 added and the full
        // identifier prefix.
        QCOMPARE(search.first().queryValue(u"participant"), u"iso6523-actorid-upis::0208:0712345630"_s);
    }

    void registeredWithEmptyDirectory()
    {
        const PeppolNetworkStatus status = checkOf(u"0208:0816543228"_s);
        QVERIFY(status.registered);
        QCOMPARE(status.accessPointText(), u"Storecove"_s);
        // directoryReached tells a Directory that answered without details from one that failed.
        // The fields are empty in both cases.
        QVERIFY(status.directoryReached);
        QVERIFY(status.entityName.isEmpty());
        QVERIFY(status.documentTypes.isEmpty());
    }

    void unknownStillAsksDirectory()
    {
        const PeppolNetworkStatus status = checkOf(u"0208:0999999999"_s);
        QVERIFY(!status.registered);
        QVERIFY(!status.smpHost);
        QVERIFY(!status.accessPoint);
        QVERIFY(!status.directoryReached); // the Directory's 404
        // An unregistered participant doesn't stop the check: the Directory is still asked, once.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/search/1.0/json"_s).size(), 1);
    }

    void participantSentEncoded()
    {
        // Sent raw, "&" would begin a second parameter and "+" could be read as a blank. The
        // single query entry and the unchanged value below show that the text arrived whole.
        checkOf(u"0208:a&b+c=d"_s);
        const QList<RecordedRequest> search = m_backend.requestsTo(u"GET"_s, u"/search/1.0/json"_s);
        QCOMPARE(search.size(), 1);
        QCOMPARE(search.first().query.size(), 1);
        QCOMPARE(search.first().queryValue(u"participant"), u"iso6523-actorid-upis::0208:a&b+c=d"_s);
    }

    void dnsFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        QTest::newRow("503") << 503 << "{}"_ba << u"DNS 503"_s;
        QTest::newRow("not JSON") << 200 << "<html>"_ba << u"the answer is not a JSON object"_s;
        QTest::newRow("Answer not a list") << 200 << "{\"Answer\":\"x\"}"_ba << u"not a list"_s;
        // One byte past the limit of 1048576. The body is all blanks and so isn't JSON either; the
        // message shows that the size is judged before the content.
        QTest::newRow("past 1 MiB") << 200 << QByteArray(1024 * 1024 + 1, ' ') << u"answer too large"_s;
    }
    void dnsFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_backend.setFault(u"GET"_s, u"/resolve"_s, Fault::raw(status, body));
        QTEST(failureOf(u"0712345630"_s), "failure");
        // When the resolver fails, the check ends before its second step, so the Directory gets no
        // request.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/search/1.0/json"_s).size(), 0);
    }

    void dnsTimeOut()
    {
        // The delay is derived from the same 200 ms the check is given, so the answer can't arrive
        // in time.
        m_backend.setFault(u"GET"_s, u"/resolve"_s, Fault::delay(TestLimits::beyond(200ms)));
        QCOMPARE(failureOf(u"0712345630"_s, 200ms), u"timeout"_s);
    }

    void directoryFailuresAbsorbed_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("reached");
        QTest::newRow("500") << 500 << "{}"_ba << 0 << false;
        QTest::newRow("time-out") << 200 << "{}"_ba << TestLimits::beyond(300ms) << false;
        // A 200 that can't be read still counts as reached, with empty fields. The row below
        // differs: an answer past the size limit counts as not reached, even with a 200.
        QTest::newRow("200 unreadable") << 200 << "nope"_ba << 0 << true;
        QTest::newRow("200 past 1 MiB") << 200 << QByteArray(1024 * 1024 + 10, ' ') << 0 << false;
    }
    void directoryFailuresAbsorbed()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delay);
        Fault fault = Fault::raw(status, body);
        fault.delayMs = delay;
        m_backend.setFault(u"GET"_s, u"/search/1.0/json"_s, fault);
        // Only the time-out row gets the short limit; the others keep the generous one, so that
        // they fail for their own reason and not for slowness.
        const PeppolNetworkStatus result = checkOf(u"0712345630"_s, delay > 0 ? 300ms : TestLimits::generous);
        // The resolver's result has to survive whatever the Directory does, a time-out included.
        QVERIFY(result.registered);
        QTEST(result.directoryReached, "reached");
        QVERIFY(result.entityName.isEmpty());
        QVERIFY(result.documentTypes.isEmpty());
    }
};

// Supplies main for this test program; the .moc include below belongs to the Q_OBJECT class above.
ORVANTIS_TEST_MAIN(TestPeppolParticipantLookup)
#include "tst_peppol_participant_lookup.moc"
