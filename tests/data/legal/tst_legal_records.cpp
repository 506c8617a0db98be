/*
 * Checks how the legal, changelog, vCard and signature models turn JSON or snapshot HTML into
 * values and back, without any network. Input comes from the fixtures directory or from inline
 * values, goes through a static reader such as fromJson, and is compared field by field. The
 * round-trip cases write with toJson and read the result again, so a reader and its writer must
 * agree on keys and on how a missing value is spelled. The last case hands the same fixtures to
 * feedHostile, where getting to the end is the whole check.
 */
#include "data/models/app_version.h"
#include "data/models/legal_document.h"
#include "data/models/signature_settings.h"
#include "data/models/vcard_settings.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_legal_records_cases {

namespace {

// A fixture that cannot be opened ends the whole run through qFatal, so it can never pass for an
// empty document. The QTest check macros are no option here, because on failure they return
// without a value.
QString fixtureText(const QString& name)
{
    QFile file(testDataDir() + u"/legal/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// Parses legal.json again on each call, so cases share no parsed state. A misspelt name and a
// malformed file end the same way: value() then gives an undefined value, which is not an object.
QJsonObject fixtureCase(const QString& name)
{
    const QJsonValue value = QJsonDocument::fromJson(fixtureText(u"legal.json"_s).toUtf8()).object().value(name);
    if (!value.isObject())
        qFatal("no fixture case %s", qPrintable(name));
    return value.toObject();
}

}

/** Reading legal texts, releases of the changelog, the vCard and e-mail signature settings. */
class TestLegalRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void snapshotHeader_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("dated");
        QTest::addColumn<QString>("content");
        QTest::newRow("header") << u"snapshot_header.html"_s << u"Conditions générales"_s << true << u"<h1>Conditions</h1>\n<p>Texte.</p>\n"_s;
        // A header that is recognised but cannot be parsed is still cut from the content. It costs
        // the title and the date only, whereas the two rows below expect the complete file back.
        QTest::newRow("malformed header JSON") << u"snapshot_bad_json.html"_s << QString() << false << u"<h1>Conditions</h1>\n"_s;
        QTest::newRow("no header") << u"snapshot_plain.html"_s << QString() << false << fixtureText(u"snapshot_plain.html"_s);
        // The marker is matched with its case: written in capitals it is ordinary content, so
        // nothing is stripped and neither title nor date is read.
        QTest::newRow("marker in capitals") << u"snapshot_capitals.html"_s << QString() << false << fixtureText(u"snapshot_capitals.html"_s);
    }
    void snapshotHeader()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(bool, dated);
        QFETCH(QString, content);
        const LegalDocument document = LegalDocument::fromSnapshot(fixtureText(file), u"fr"_s, u"cgv"_s);
        QCOMPARE(document.title, title);
        QCOMPARE(document.updatedAt.has_value(), dated);
        QCOMPARE(document.content, content);
        // Type and locale must equal the arguments of fromSnapshot in every row, including those
        // where no header could be read.
        QCOMPARE(document.type, u"cgv"_s);
        QCOMPARE(document.locale, u"fr"_s);
        QVERIFY(!document.fromServer);
        if (dated)
            QCOMPARE(*document.updatedAt, QDateTime(QDate(2026, 5, 1), QTime(0, 0), Qt::UTC));
    }

    // The rows fix the order of choice: the requested language, then French, then whatever
    // language is there. A value that is not an object is turned into text and the locale plays no
    // part.
    void pickChoosesTheLanguage_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        const QJsonObject nlFr { { u"nl"_s, u"Voorwaarden"_s }, { u"fr"_s, u"Conditions"_s } };
        QTest::newRow("missing locale falls back to fr") << QJsonValue(nlFr) << u"de"_s << u"Conditions"_s;
        QTest::newRow("requested locale") << QJsonValue(nlFr) << u"nl"_s << u"Voorwaarden"_s;
        QTest::newRow("only another language") << QJsonValue(QJsonObject { { u"en"_s, u"Terms"_s } }) << u"de"_s << u"Terms"_s;
        // A null entry counts as absent. For "de" the lookup therefore moves on to "fr" and gives
        // "FR" rather than an empty text.
        QTest::newRow("null entry falls through") << QJsonValue(QJsonObject { { u"de"_s, QJsonValue::Null }, { u"fr"_s, u"FR"_s } }) << u"de"_s << u"FR"_s;
        QTest::newRow("empty object") << QJsonValue(QJsonObject {}) << u"fr"_s << QString();
        QTest::newRow("plain text") << QJsonValue(u"Titre"_s) << u"nl"_s << u"Titre"_s;
        QTest::newRow("number") << QJsonValue(2) << u"fr"_s << u"2"_s;
    }
    void pickChoosesTheLanguage()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QCOMPARE(LegalDocument::_pick(value, locale), text);
    }

    void apiDocumentReads()
    {
        const LegalDocument document = LegalDocument::fromJson(fixtureCase(u"api_document"_s), u"nl"_s);
        QCOMPARE(document.type, u"terms"_s);
        QCOMPARE(document.title, u"Voorwaarden"_s);
        QCOMPARE(document.content, u"<p>HTML</p>"_s);
        QCOMPARE(document.locale, u"nl"_s);
        QVERIFY(document.fromServer);
        QVERIFY(document.updatedAt);
        // French is requested but only English is there, so title and content both take the last
        // step of the choice tested above. A document in the wrong language is preferred to a
        // blank one.
        const LegalDocument english = LegalDocument::fromJson(fixtureCase(u"api_english_only"_s), u"fr"_s);
        QCOMPARE(english.title, u"Cookies"_s);
        QCOMPARE(english.content, u"<p>en</p>"_s);
    }

    void releaseReadsAndFilters()
    {
        const AppVersion release = AppVersion::fromJson(fixtureCase(u"release"_s));
        QCOMPARE(release.id, 14);
        QCOMPARE(release.platform, u"web"_s);
        QCOMPARE(release.label(), u"v3.2.0"_s);
        QVERIFY(release.forceUpdate);
        QCOMPARE(release.changes.size(), 3);

        // The argument false drops the changes reserved for administrators: three become two, and
        // those left keep their order. With true the list comes back whole.
        const AppVersion visible = release.visibleTo(false);
        QCOMPARE(visible.changes.size(), 2);
        QCOMPARE(visible.changes.at(0).title, u"Nouveau tableau de bord"_s);
        QCOMPARE(visible.changes.at(1).title, u"Export plus rapide"_s);
        // Filtering touches the changes list alone. The raw object stays as it was read, so it
        // does not show which changes were removed.
        QCOMPARE(visible.raw, release.raw);
        QCOMPARE(visible.version, release.version);
        QCOMPARE(release.visibleTo(true).changes, release.changes);
    }

    void releaseWritesOverItsRawObject()
    {
        const AppVersion release = AppVersion::fromJson(fixtureCase(u"release"_s));
        const QJsonObject written = release.toJson();
        QCOMPARE(written.value(u"channel"_s).toString(), u"stable"_s); // a key without a field survives
        QCOMPARE(written.value(u"id"_s).toInteger(), 14); // written from the field, not the raw text
        QCOMPARE(written.value(u"changes"_s).toArray().size(), 3);
        // A description without a value is written as an explicit null. value() gives Undefined
        // for a missing key, and Undefined does not equal Null, so this comparison also proves
        // that the key is present.
        QCOMPARE(written.value(u"changes"_s).toArray().at(1).toObject().value(u"description"_s), QJsonValue(QJsonValue::Null));
        const AppVersion again = AppVersion::fromJson(written);
        QCOMPARE(again.changes, release.changes);
        QCOMPARE(again.releasedAt, release.releasedAt);
        // Even a release read from an empty object writes released_at, as null.
        QCOMPARE(AppVersion::fromJson({}).toJson().value(u"released_at"_s), QJsonValue(QJsonValue::Null));
    }

    void vcardReadsAndWrites()
    {
        const VCardSettings vcard = VCardSettings::fromJson(fixtureCase(u"vcard"_s));
        QCOMPARE(vcard.settings.value(u"theme"_s).toString(), u"ocean"_s);
        QCOMPARE(vcard.presets.size(), 1);
        QCOMPARE(vcard.shopId, 11);
        QCOMPARE(vcard.shopName, u"Boulangerie Peeters"_s);
        QVERIFY(!vcard.previewUrl);
        QCOMPARE(vcard.socials.size(), 1);
        // Reading back what was written must give the same shop, presets and card address, which
        // holds only while fromJson and toJson use the same keys.
        const VCardSettings again = VCardSettings::fromJson(vcard.toJson());
        QCOMPARE(again.shopId, vcard.shopId);
        QCOMPARE(again.presets, vcard.presets);
        QCOMPARE(again.cardUrl, vcard.cardUrl);

        // With nothing known, the shop object is still written with both its keys set to null, so
        // a consumer finds the same shape in every case.
        const QJsonObject empty = VCardSettings::fromJson({}).toJson();
        const QJsonObject shop = empty.value(u"shop"_s).toObject();
        QVERIFY(shop.contains(u"id"_s) && shop.value(u"id"_s).isNull());
        QVERIFY(shop.contains(u"name"_s) && shop.value(u"name"_s).isNull());
    }

    void signatureReadsAlternateKeys()
    {
        const SignatureSettings nested = SignatureSettings::fromJson(fixtureCase(u"signature_nested"_s));
        QCOMPARE(nested.templateName, u"modern"_s);
        QCOMPARE(nested.signature.value(u"name"_s).toString(), u"Jan Peeters"_s);
        QCOMPARE(nested.html, u"<table></table>"_s);
        QCOMPARE(nested.raw.value(u"config"_s).toObject().value(u"width"_s).toInt(), 600);

        // The second layout names its keys differently but must fill the same members. It carries
        // no HTML, which has to show as an unset optional and not as an empty string.
        const SignatureSettings fields = SignatureSettings::fromJson(fixtureCase(u"signature_fields"_s));
        QCOMPARE(fields.templateName, u"classic"_s);
        QCOMPARE(fields.signature.value(u"name"_s).toString(), u"An"_s);
        QVERIFY(!fields.html);

        const QJsonObject written = nested.toJson();
        // Only these three keys are written: "config", still present in raw, is left out, unlike
        // the unknown keys of a release. QJsonObject returns its keys sorted, so the expected list
        // is alphabetical whatever the order of writing.
        QCOMPARE(written.keys(), (QStringList { u"html"_s, u"signature"_s, u"template"_s }));
        QCOMPARE(SignatureSettings::fromJson(written).templateName, u"modern"_s);
    }

    void hostileValuesNeverThrow()
    {
        feedHostile(fixtureCase(u"api_document"_s), [](const QJsonObject& json) { (void)LegalDocument::fromJson(json, u"de"_s); });
        feedHostile(fixtureCase(u"release"_s), [](const QJsonObject& json) {
            // The parsed release is also filtered, labelled, written and read again, because a bad
            // value may get through the reader and only do harm in a later step.
            const AppVersion release = AppVersion::fromJson(json);
            (void)release.visibleTo(false).label();
            (void)AppVersion::fromJson(release.toJson());
        });
        feedHostile(fixtureCase(u"vcard"_s), [](const QJsonObject& json) { (void)VCardSettings::fromJson(VCardSettings::fromJson(json).toJson()); });
        feedHostile(
            fixtureCase(u"signature_nested"_s), [](const QJsonObject& json) { (void)SignatureSettings::fromJson(SignatureSettings::fromJson(json).toJson()); });
        // The texts are an empty snapshot, a header without keys, a title that is an array, and a
        // header whose JSON is an array instead of an object.
        for (const QString& text : { QString(), u"<!-- zv-legal {} -->"_s, u"<!-- zv-legal {\"title\": [1, {}]} -->x"_s, u"<!-- zv-legal [1] -->"_s })
            (void)LegalDocument::fromSnapshot(text, u"fr"_s, u"terms"_s);
    }
};

} // namespace tst_legal_records_cases
using tst_legal_records_cases::TestLegalRecords;

ORVANTIS_TEST_MAIN_CORE(TestLegalRecords)
#include "tst_legal_records.moc"
