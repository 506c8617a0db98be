/*
 * Takes customers and suppliers from JSON to export rows, from rows to CSV or xlsx bytes, back
 * through the reader into a table, and on into an import plan, checking what each stage hands the
 * next. A table holds the heading line as its first row while a plan holds only data rows, so two
 * exported records give a table of three rows and a plan of two. The save and open steps run as
 * coroutines, answered by a recording dialog or by driving the desktop's file dialog. Toasts are
 * counted afresh for each test, and the interface language goes back to French after each one,
 * because the expected texts are French.
 */
#include "await.h"
#include "core/files/save_file.h"
#include "core/files/spreadsheet_reader.h"
#include "core/files/zip_codec.h"
#include "core/zv_i18n.h"
#include "features/customers/shared/party_export.h"
#include "features/customers/shared/party_io/party_import_plan.h"
#include "features/customers/shared/party_io/party_io.h"
#include "last_toast.h"
#include "test_env.h"
#include "test_motion.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_party_io {

/** A save dialog that answers a path (or cancels with an empty one) and records what it was asked. */
struct RecordingSaveDialog final : SaveFileDialog {
    QString answer;
    // Stays empty until the dialog is asked, which is how emptyExportWarns can tell that it never
    // was.
    QString askedName;
    SaveFileFilter askedFilter;
    QCoro::Task<QString> chooseSavePath(QString suggestedName, SaveFileFilter filter) override
    {
        askedName = suggestedName;
        askedFilter = filter;
        // Nothing is awaited, so the answer is ready at once, and what was asked is recorded even
        // when the answer is a cancel.
        co_return QString(answer);
    }
};

// The id 21 is the country_id that customer() writes, so import lookups holding this country can
// match an exported customer's country text.
Country belgium()
{
    return Country::fromJson(QJsonObject { { u"id"_s, 21 }, { u"name"_s, u"Belgique"_s }, { u"code"_s, u"BE"_s }, { u"iso_code"_s, u"BEL"_s } });
}

// The id 4 and the label are those customer() writes, so the exported label leads back to the same
// id on import.
VatReason intracom()
{
    return VatReason::fromJson(QJsonObject { { u"id"_s, 4 }, { u"code"_s, u"IC"_s }, { u"label"_s, u"Intracommunautaire"_s } });
}

/** A customer with every exported field filled from the given texts. */
Customer customer(qint64 id, const QString& text, bool archived = false)
{
    QJsonObject json { { u"id"_s, id }, { u"customer_code"_s, u"C%1"_s.arg(id) }, { u"first_name"_s, QString(u"Prénom "_s + text) },
        { u"last_name"_s, QString(u"Nom "_s + text) }, { u"company"_s, text }, { u"company_identification"_s, u"BE0%1"_s.arg(100000000 + id) },
        { u"default_email"_s, u"client%1@example.be"_s.arg(id) }, { u"default_phone"_s, u"+32470%1"_s.arg(id, 6, 10, QChar(u'0')) },
        { u"mobile"_s, u"+32 470 00 00 00"_s }, { u"fax"_s, text }, { u"address"_s, text }, { u"postal_code"_s, u"1000"_s }, { u"city"_s, text },
        { u"country_id"_s, 21 }, { u"country"_s, belgium().toJson() }, { u"birthdate"_s, u"1990-01-15"_s }, { u"vat_reason_id"_s, 4 },
        { u"vat_reason_label"_s, u"Intracommunautaire"_s }, { u"is_archived"_s, archived } };
    return Customer::fromJson(json);
}

// Flattens typed cells to text, so that a numeric id such as 1 compares equal to the "1" read back
// from a file.
QStringList texts(const QVariantList& values)
{
    QStringList out;
    for (const QVariant& value : values)
        out.append(value.toString());
    return out;
}

/** The awkward texts that a spreadsheet must give back as written. */
QStringList awkwardTexts()
{
    // Each text can be damaged in its own way: quotes, separators and the three kinds of line end
    // in CSV; a leading =, +, @ or - that a spreadsheet takes for a formula; an apostrophe that
    // belongs to the text and must not be dropped as a guard; markup that must not be decoded; and
    // _x000D_, which workbooks also use as the escape for a carriage return. Behind the "Prénom "
    // prefix the long one reaches 32774 characters and must come back uncut.
    return { u"Dupont \"le Grand\""_s, u"Semi;colon, comma\tand tab"_s, u"Line\nbreak"_s, u"Windows\r\nline"_s, u"Lone\rreturn"_s, u"=SUM(A1:A3)"_s,
        u"+cmd|' /C calc'!A0"_s, u"@import"_s, u"-1+2"_s, u"'=already guarded"_s, u"Société Générale à Liège"_s, u"Prix 12 €"_s, u"Café ☕ 🎉"_s,
        QString(32767, u'x'), u"<b>&amp; not markup</b>"_s, u"_x000D_ literal"_s };
}

} // namespace tst_party_io

namespace pio = tst_party_io;

/** The party sheet columns: export rows, the export sheet, names, templates, heading recognition, and export -> import round trips. */
class TestPartyIo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        TestMotion::setSpeed(TestMotion::fast);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    // Runs before each data row as well, so a row that expects no toast cannot pick up the one its
    // predecessor raised.
    void init() { m_toasts = ToastsSince(); }
    // Runs after a failed check too, so a test that stops while the language is Dutch does not
    // spoil the French texts expected later.
    void cleanup() { await(ZvI18n::instance()->setLanguage(u"fr"_s)); }

    void customerRowOfASparseCustomer_data()
    {
        QTest::addColumn<qint64>("reasonId");
        QTest::addColumn<QString>("reason");
        // The record carries an id with an empty label, so the text can only come from the map
        // passed to the export: 4 is found there, 9 is not and leaves the cell empty.
        QTest::newRow("the map knows the id") << qint64(4) << u"Intracommunautaire"_s;
        QTest::newRow("the map does not know it") << qint64(9) << QString();
    }
    void customerRowOfASparseCustomer()
    {
        QFETCH(qint64, reasonId);
        QFETCH(QString, reason);
        // No country and no birth date are given: their cells must be present and empty, since
        // leaving them out would shift the columns after them.
        const Customer one = Customer::fromJson(QJsonObject {
            { u"id"_s, 7 }, { u"company"_s, u"Acme"_s }, { u"vat_reason_id"_s, reasonId }, { u"vat_reason_label"_s, u""_s }, { u"is_archived"_s, false } });
        const QVariantList row = PartyIo::customerExportRow(one, { { 4, u"Intracommunautaire"_s } });
        QCOMPARE(row.size(), PartyIo::customerExportHeadings().size());
        // The id has to stay a number in the row; the sheet cell built from it is checked for the
        // same type further down.
        QCOMPARE(row.at(0).typeId(), QMetaType::LongLong);
        QCOMPARE(row.at(0).toLongLong(), 7);
        QCOMPARE(row.at(13).toString(), QString()); // Pays
        QCOMPARE(row.at(14).toString(), QString()); // Date de naissance
        // Positions count from 0 in the order of the export headings, so a column inserted before
        // these moves every index checked here.
        QCOMPARE(row.at(15).toString(), reason);
        QCOMPARE(row.at(16).toString(), u"Actif"_s);
    }

    void supplierRowAndCategory()
    {
        // Both forms of the category are present, and the name inside the object must win over the
        // flat category_name.
        Supplier withObject = Supplier::fromJson(QJsonObject { { u"id"_s, 3 }, { u"company"_s, u"Fournil"_s }, { u"is_archived"_s, true },
            { u"category"_s, QJsonObject { { u"name"_s, u"Matières"_s } } }, { u"category_name"_s, u"ignored"_s } });
        const QVariantList row = PartyIo::supplierExportRow(withObject);
        QCOMPARE(row.size(), PartyIo::supplierExportHeadings().size());
        QCOMPARE(row.at(13).toString(), u"Matières"_s);
        QCOMPARE(row.at(14).toString(), u"Archivé"_s);
        // The name is read from the raw JSON at each call, so replacing it is enough to try the
        // fallbacks: the flat name when there is no object, then an empty text when there is
        // neither.
        withObject.raw = QJsonObject { { u"category_name"_s, u"Services"_s } };
        QCOMPARE(PartyIo::supplierCategoryName(withObject), u"Services"_s);
        withObject.raw = QJsonObject {};
        QCOMPARE(PartyIo::supplierCategoryName(withObject), QString());
    }

    void exportSheetStylesInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : { "fr", "en", "nl", "de" })
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void exportSheetStylesInEveryLanguage()
    {
        QFETCH(QString, language);
        // Must come before the rows are built, because the status text is written into them in the
        // language of that moment.
        await(ZvI18n::instance()->setLanguage(language));
        const QList<QVariantList> rows { PartyIo::customerExportRow(pio::customer(1, u"A"_s), {}),
            PartyIo::customerExportRow(pio::customer(2, u"B"_s, true), {}) };
        const XlsxSheet sheet = PartyIo::exportSheet(PartyIo::customerExportHeadings(), u"10B981"_s, u"Clients"_s, rows);
        QVERIFY(sheet.striped && sheet.freezeHeader && sheet.autoFilter);
        // The sheet's rows leave out the heading, so row 0 here is the first customer, whereas row
        // 0 of the parsed table is the heading line.
        const auto cell = [&sheet](int row, int column) { return sheet.rows.at(row).at(column).value<XlsxCell>(); };
        QCOMPARE(cell(0, 0).style, XlsxStyle::Muted);
        QCOMPARE(cell(0, 0).value.typeId(), QMetaType::LongLong);
        // The status column is styled by its value: customer 1 is active and gets Success,
        // customer 2 is archived and gets Neutral.
        QCOMPARE(cell(0, 16).style, XlsxStyle::Success);
        QCOMPARE(cell(1, 16).style, XlsxStyle::Neutral);
        // The export written in this language is read back with the right status.
        const SheetTable table = parseXlsx(buildXlsx(sheet));
        // No existing customers and no lookups are passed, so this looks only at how the status
        // words are understood: the archived second row must carry the flag and the first must
        // not.
        const ImportPlan plan = PartyImport::buildImportPlan(table, PartyKind::customer, {}, {}, std::nullopt, true);
        QCOMPARE(plan.rows.size(), 2);
        QCOMPARE(plan.rows.at(0).archiveAfterCreate, false);
        QCOMPARE(plan.rows.at(1).archiveAfterCreate, true);
        // The table keeps the words of the first language and only the plan is built anew, so a
        // status written in German, for example, must be recognised while the interface is French.
        await(ZvI18n::instance()->setLanguage(u"fr"_s));
        // And read in another language than the one it was written in.
        const ImportPlan french = PartyImport::buildImportPlan(table, PartyKind::customer, {}, {}, std::nullopt, true);
        QCOMPARE(french.rows.at(0).archiveAfterCreate, false);
        QCOMPARE(french.rows.at(1).archiveAfterCreate, true);
    }

    void namesAndStamps()
    {
        // Month, day and hour have one digit each and the seconds are 2, so a missing leading zero
        // would show in the stamp.
        const QDateTime at(QDate(2024, 3, 5), QTime(9, 15, 2));
        QCOMPARE(PartyIo::exportStamp(at), u"2024-03-05_091502"_s);
        QCOMPARE(PartyIo::exportFileName(PartyKind::customer, u"csv"_s, at), u"clients_2024-03-05_091502.csv"_s);
        QCOMPARE(PartyIo::exportFileName(PartyKind::supplier, u"xlsx"_s, at), u"fournisseurs_2024-03-05_091502.xlsx"_s);
        QCOMPARE(PartyIo::date(std::nullopt), QString());
        // A year below 1000 is padded to four digits, which keeps the year-month-day form at a
        // fixed width.
        QCOMPARE(PartyIo::date(QDateTime(QDate(987, 6, 7), QTime(0, 0))), u"0987-06-07"_s);
        QCOMPARE(PartyIo::templateFilename(PartyKind::supplier, u"xlsx"_s), u"fournisseurs_template.xlsx"_s);
    }

    void templates()
    {
        const QByteArray csv = PartyIo::templateCsv(PartyKind::customer).toUtf8();
        // The text starts with the UTF-8 byte order mark, three bytes long.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!csv.contains('\r'));
        // Two line ends mean a heading line and one example line, both terminated.
        QCOMPARE(csv.count('\n'), 2);
        QVERIFY(csv.endsWith('\n'));
        // Skips the 3 bytes of the mark and stops before the first line end: with that line end at
        // position p, the heading is p - 3 bytes long.
        QCOMPARE(csv.mid(3, csv.indexOf('\n') - 3),
            QByteArray("id;first_name;last_name;company;company_identification;email;phone;mobile;fax;address;postal_code;city;country;birthdate;vat_reason;"
                       "is_active"));
        // Both templates are read back by the import as one valid row, every column recognised.
        for (const PartyKind kind : { PartyKind::customer, PartyKind::supplier }) {
            for (const QByteArray& bytes : { PartyIo::templateCsv(kind).toUtf8(), PartyIo::templateXlsx(kind) }) {
                // The same name without an extension serves both formats, so the reader has to
                // tell CSV from a workbook by the bytes.
                const SheetTable table = PartyIo::readPartyTable(u"t"_s, bytes);
                QCOMPARE(table.size(), 2);
                const ImportPlan plan = PartyImport::buildImportPlan(table, kind, {}, {}, std::nullopt, true);
                QVERIFY2(plan.unknownHeadings.isEmpty(), qPrintable(plan.unknownHeadings.join(u", "_s)));
                // With no existing parties to match, the example row can only be a new one.
                QCOMPARE(plan.rows.constFirst().action, ImportAction::create);
                QVERIFY(plan.rows.constFirst().errors.isEmpty());
            }
        }
    }

    /** A workbook whose columns run far to the right, with cells missing in some rows: the plan reads them as empty. */
    void sparseWorkbookRows()
    {
        // The archive gets the worksheet part and nothing else, so the reader has to manage
        // without the workbook's other parts.
        ZipWriter writer;
        // The value goes into the XML as it is, without escaping, so pass only texts free of & and
        // <.
        const auto text = [](const QString& ref, const QString& value) { return u"<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>"_s.arg(ref, value); };
        // XFD is the last column a worksheet can have, number 24 × 676 + 6 × 26 + 4 = 16384, so
        // headings and cells sit at both extremes with nothing between them.
        const QString sheet = u"<worksheet><sheetData><row r=\"1\">"_s + text(u"A1"_s, u"company"_s) + text(u"XFD1"_s, u"email"_s) + u"</row><row r=\"2\">"_s
            + text(u"A2"_s, u"Loin SA"_s) + text(u"XFD2"_s, u"loin@exemple.be"_s) + u"</row><row r=\"3\">"_s + text(u"A3"_s, u"Sans courriel SRL"_s)
            + u"</row><row r=\"4\">"_s + text(u"XFD4"_s, u"seul@exemple.be"_s) + u"</row></sheetData></worksheet>"_s;
        writer.addText(u"xl/worksheets/sheet1.xml"_s, sheet);
        const SheetTable table = PartyIo::readPartyTable(u"clients.xlsx"_s, writer.build());
        QCOMPARE(table.size(), 4);
        // The third row has only its company cell, and the table must hold that one cell and not
        // 16384 of them; the count shows that gaps are not stored.
        QCOMPARE(table.at(2).heldCount(), 1);
        const ImportPlan plan = PartyImport::buildImportPlan(table, PartyKind::customer, {}, {}, std::nullopt, true);
        // The plan's headings do span the full width, and the 16382 blank ones between the two
        // real columns must not be reported as unknown.
        QCOMPARE(plan.headings.size(), 16384);
        QVERIFY(plan.unknownHeadings.isEmpty());
        QCOMPARE(plan.rows.size(), 3);
        QCOMPARE(plan.rows.at(0).v(u"company"_s), u"Loin SA"_s);
        QCOMPARE(plan.rows.at(0).v(u"email"_s), u"loin@exemple.be"_s);
        QCOMPARE(plan.rows.at(1).v(u"company"_s), u"Sans courriel SRL"_s);
        QCOMPARE(plan.rows.at(1).v(u"email"_s), QString());
        // A cell missing at the start of a row must not pull later cells to the left: the address
        // in XFD4 stays an email and the company reads as empty.
        QCOMPARE(plan.rows.at(2).v(u"company"_s), QString());
        QCOMPARE(plan.rows.at(2).v(u"email"_s), u"seul@exemple.be"_s);
    }

    void headingSlugs_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("slug");
        // The degree sign and the blank after it form one run and give a single underscore.
        QTest::newRow("degree sign") << u"N° TVA"_s << u"n_tva"_s;
        QTest::newRow("words") << u"Date de naissance"_s << u"date_de_naissance"_s;
        QTest::newRow("hyphen") << u"E-mail"_s << u"e_mail"_s;
        // Each inner dot becomes an underscore, while the one at the end leaves nothing behind.
        QTest::newRow("dots") << u"T.A.V."_s << u"t_a_v"_s;
        QTest::newRow("surrounding blanks") << u"  Code postal "_s << u"code_postal"_s;
        // Accented letters lose their accent, but a ligature does not split into two letters: it
        // counts as a separator, so the leading Œ vanishes and the Æ merges with the blank.
        QTest::newRow("ligatures") << u"Œuvre Æther"_s << u"uvre_ther"_s;
        QTest::newRow("capital accents") << u"PRÉNOM"_s << u"prenom"_s;
        QTest::newRow("nothing left") << u" — "_s << QString();
    }
    void headingSlugs()
    {
        QFETCH(QString, heading);
        QFETCH(QString, slug);
        QCOMPARE(PartyIo::headingSlug(heading), slug);
    }

    void headingRecognition_data()
    {
        QTest::addColumn<bool>("supplier");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("keys"); // "-" for none
        // "Nom" has no fixed meaning: beside "Prénom" it is the last name, while in a customer
        // file without a first name column, or in a supplier file, it is the company. Recognition
        // therefore needs the whole heading line, not one heading at a time.
        QTest::newRow("fr: Nom beside Prénom") << false << QStringList { u"Prénom"_s, u"Nom"_s, u"Email"_s }
                                               << QStringList { u"first_name"_s, u"last_name"_s, u"email"_s };
        QTest::newRow("fr: Nom alone is the company") << false << QStringList { u"Nom"_s, u"Email"_s } << QStringList { u"company"_s, u"email"_s };
        QTest::newRow("supplier: Nom is the company") << true << QStringList { u"Nom"_s, u"TVA"_s, u"Email"_s }
                                                      << QStringList { u"company"_s, u"vat_number"_s, u"email"_s };
        // Both headings stand for the same key. The first column takes it and the second is left
        // without one, so two columns never feed the same field.
        QTest::newRow("a key goes to its first column")
            << false << QStringList { u"TVA"_s, u"Numéro TVA"_s } << QStringList { u"company_identification"_s, u"-"_s };
        QTest::newRow("fr: phone, mobile, status, unknown") << false << QStringList { u"Téléphone"_s, u"GSM"_s, u"Statut"_s, u"Remarques"_s }
                                                            << QStringList { u"phone"_s, u"mobile"_s, u"is_active"_s, u"-"_s };
        QTest::newRow("supplier: site and category") << true << QStringList { u"Site Web"_s, u"Catégorie"_s, u"SWIFT"_s }
                                                     << QStringList { u"website"_s, u"category"_s, u"bic"_s };
        QTest::newRow("nl") << false
                            << QStringList { u"Voornaam"_s, u"Achternaam"_s, u"Bedrijf"_s, u"BTW-nummer"_s, u"E-mailadres"_s, u"Telefoonnummer"_s, u"Straat"_s,
                                   u"Huisnummer"_s, u"Postcode"_s, u"Gemeente"_s, u"Land"_s }
                            << QStringList { u"first_name"_s, u"last_name"_s, u"company"_s, u"company_identification"_s, u"email"_s, u"phone"_s, u"address"_s,
                                   u"house_number"_s, u"postal_code"_s, u"city"_s, u"country"_s };
        QTest::newRow("en") << false
                            << QStringList { u"First name"_s, u"Last name"_s, u"Company"_s, u"VAT number"_s, u"E-mail"_s, u"Phone"_s, u"Mobile"_s, u"Address"_s,
                                   u"ZIP"_s, u"City"_s, u"Country"_s, u"Status"_s }
                            << QStringList { u"first_name"_s, u"last_name"_s, u"company"_s, u"company_identification"_s, u"email"_s, u"phone"_s, u"mobile"_s,
                                   u"address"_s, u"postal_code"_s, u"city"_s, u"country"_s, u"is_active"_s };
        // German is recognised only in part: "Land" and "Tel." find their keys, "Firma" and
        // "Stadt" do not.
        QTest::newRow("de, partly") << false << QStringList { u"Firma"_s, u"Land"_s, u"Stadt"_s, u"Tel."_s }
                                    << QStringList { u"-"_s, u"country"_s, u"-"_s, u"phone"_s };
        // The headings come from the export itself, so a column added or renamed there fails here
        // until the import knows it.
        QTest::newRow("every customer export heading")
            << false << PartyIo::customerExportHeadings()
            << QStringList { u"id"_s, u"customer_code"_s, u"first_name"_s, u"last_name"_s, u"company"_s, u"company_identification"_s, u"email"_s, u"phone"_s,
                   u"mobile"_s, u"fax"_s, u"address"_s, u"postal_code"_s, u"city"_s, u"country"_s, u"birthdate"_s, u"vat_reason"_s, u"is_active"_s };
        QTest::newRow("every supplier export heading")
            << true << PartyIo::supplierExportHeadings()
            << QStringList { u"id"_s, u"company"_s, u"contact_person"_s, u"vat_number"_s, u"email"_s, u"phone"_s, u"website"_s, u"address"_s, u"postal_code"_s,
                   u"city"_s, u"country"_s, u"iban"_s, u"bic"_s, u"category"_s, u"is_active"_s };
    }
    void headingRecognition()
    {
        QFETCH(bool, supplier);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, keys);
        // Gives one entry per heading in the same order, with no value for an unrecognised one;
        // the "-" stands in for that so the lists can be compared whole.
        const QList<std::optional<QString>> fields = PartyIo::mapHeadings(supplier ? PartyKind::supplier : PartyKind::customer, headings);
        QStringList got;
        for (const std::optional<QString>& field : fields)
            got.append(field.value_or(u"-"_s));
        QCOMPARE(got, keys);
    }

    void exportsSaveAndReport_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("toast");
        // The toast counts data rows only, so two customers give 2 although the file has three
        // lines.
        QTest::newRow("csv saved") << u"csv"_s << u"out.csv"_s << u"2 ligne(s) exportée(s)."_s;
        QTest::newRow("xlsx saved") << u"xlsx"_s << u"out.xlsx"_s << u"2 ligne(s) exportée(s)."_s;
        // A cancel is not a failure, so no toast is expected.
        QTest::newRow("cancelled") << u"csv"_s << QString() << QString();
        // The folder does not exist, so the save fails after a path was chosen and the failure
        // must be reported.
        QTest::newRow("unwritable") << u"xlsx"_s << u"/nonexistent-folder-of-tests/x.xlsx"_s << u"Export impossible."_s;
    }
    void exportsSaveAndReport()
    {
        QFETCH(QString, format);
        QFETCH(QString, answer);
        QFETCH(QString, toast);
        QTemporaryDir dir;
        pio::RecordingSaveDialog dialog;
        // An empty answer must stay empty to mean a cancel; joined to the folder it would become a
        // path. An absolute answer is used as it stands.
        const QString path = answer.isEmpty() || answer.startsWith(u'/') ? answer : dir.filePath(answer);
        dialog.answer = path;
        QObject page;
        PartyIoContext context { &dialog, &page, ZvToasts::instance() };
        const QList<QVariantList> rows { PartyIo::customerExportRow(pio::customer(1, u"A"_s), {}), PartyIo::customerExportRow(pio::customer(2, u"B"_s), {}) };
        await(PartyExport::exportPartyRows(context, std::nullopt, format, PartyIo::customerExportHeadings(), PartyKind::customer, rows));
        // Holds for the cancelled and the unwritable rows too, since the name and the filter are
        // handed over before the dialog answers.
        QVERIFY(dialog.askedName.startsWith(u"clients_"_s));
        QVERIFY(dialog.askedName.endsWith(u'.' + format));
        QCOMPARE(dialog.askedFilter.extension, format);
        QCOMPARE(lastToast(), toast);
        if (!answer.isEmpty() && !answer.startsWith(u'/')) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(PartyIo::readPartyTable(answer, file.readAll()).size(), 3);
        }
    }

    // The desktop's own save dialog, answered as a user would: the file is written where chosen and reads back.
    void exportsThroughTheDesktopDialog_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("csv") << u"csv"_s << false;
        QTest::newRow("xlsx") << u"xlsx"_s << false;
        QTest::newRow("cancelled") << u"csv"_s << true;
    }
    void exportsThroughTheDesktopDialog()
    {
        QFETCH(QString, format);
        QFETCH(bool, cancel);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"clients."_s + format);
        QObject page;
        ZvSaveDialog desktop;
        PartyIoContext context { &desktop, &page, ZvToasts::instance() };
        const QList<QVariantList> rows { PartyIo::customerExportRow(pio::customer(1, u"A"_s), {}), PartyIo::customerExportRow(pio::customer(2, u"B"_s), {}) };
        bool done = false;
        // The lambda captures nothing and takes its values as parameters, because the closure is
        // gone once this statement ends while the coroutine's own copies last across its
        // suspensions. The export is started without being awaited here: the test has to go on and
        // answer the dialog the export is waiting for.
        auto run = [](PartyIoContext c, QString f, QList<QVariantList> r, bool* finished) -> QCoro::Task<> {
            co_await PartyExport::exportPartyRows(c, std::nullopt, f, PartyIo::customerExportHeadings(), PartyKind::customer, r);
            *finished = true;
        }(context, format, rows, &done);
        QFileDialog* dialog = nullptr;
        // The dialog appears only once the event loop runs, so it is looked for again and again
        // until it is visible.
        QTRY_VERIFY_WITH_TIMEOUT((dialog = openFileDialog()) != nullptr, 10000);
        QVERIFY(dialog->selectedFiles().value(0).endsWith(u'.' + format));
        if (cancel) {
            dialog->reject();
        } else {
            // Typed into the dialog's file name field, as a user does, then saved as its Save button does.
            auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
            // The field is found by the object name Qt gives it in its own widget dialog; a native
            // system dialog has no such child, and the test would stop here.
            QVERIFY(name);
            name->setText(path);
            // QFileDialog makes accept() protected while QDialog has it public. The call is
            // virtual, so the file dialog's own handling still runs through the cast.
            static_cast<QDialog*>(dialog)->accept();
        }
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        // Waits for this dialog to go, or the next data row could find it and answer the wrong
        // one.
        QTRY_VERIFY_WITH_TIMEOUT(openFileDialog() == nullptr, 10000);
        if (cancel) {
            QVERIFY(QDir(dir.path()).isEmpty());
            QCOMPARE(lastToast(), QString());
            return;
        }
        QCOMPARE(lastToast(), u"2 ligne(s) exportée(s)."_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(PartyIo::readPartyTable(path, file.readAll()).size(), 3);
    }

    // The desktop's open dialog answers the file typed into it (the import's first step), and nothing when cancelled.
    void opensThroughTheDesktopDialog()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"clients.csv"_s);
        QFile file(path);
        // The contents are never read in this test; the file only has to exist under the path that
        // gets typed.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Nom;Email\r\n");
        file.close();
        for (const bool cancel : { false, true }) {
            // Holds no value until the dialog has answered, which keeps "not answered yet" apart
            // from the empty text that means cancelled.
            std::optional<QString> chosen;
            // The dialog object lives in the coroutine, so it lasts until the answer has been
            // written through the pointer.
            auto run = [](std::optional<QString>* out) -> QCoro::Task<> {
                ZvOpenDialog dialog;
                *out = co_await dialog.chooseOpenPath(u"Tableurs"_s, { u"csv"_s, u"xlsx"_s });
            }(&chosen);
            QFileDialog* dialog = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((dialog = openFileDialog()) != nullptr, 10000);
            if (cancel) {
                dialog->reject();
            } else {
                auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
                QVERIFY(name);
                name->setText(path);
                static_cast<QDialog*>(dialog)->accept();
            }
            QTRY_VERIFY_WITH_TIMEOUT(chosen.has_value(), 10000);
            QCOMPARE(*chosen, cancel ? QString() : path);
            // The second pass opens another dialog, so the first must be gone before
            // openFileDialog() searches again.
            QTRY_VERIFY_WITH_TIMEOUT(openFileDialog() == nullptr, 10000);
        }
    }

    void emptyExportWarns()
    {
        pio::RecordingSaveDialog dialog;
        QObject page;
        await(PartyExport::exportPartyRows(
            { &dialog, &page, ZvToasts::instance() }, std::nullopt, u"csv"_s, PartyIo::customerExportHeadings(), PartyKind::customer, {}));
        QCOMPARE(lastToast(), u"Aucune ligne à exporter."_s);
        // The name would have been recorded had the dialog been asked: with no rows, the warning
        // comes instead of the question.
        QVERIFY(dialog.askedName.isEmpty());
    }

    void roundTripOfAwkwardCells_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("csv") << u"csv"_s;
        QTest::newRow("xlsx") << u"xlsx"_s;
    }
    void roundTripOfAwkwardCells()
    {
        QFETCH(QString, format);
        QList<Customer> customers;
        const QStringList awkward = pio::awkwardTexts();
        // Every third customer is archived, so both states of the status column go through the
        // round trip. The 16 texts and the bare customer after them make 17 rows, and a table of
        // 18.
        for (int i = 0; i < awkward.size(); ++i)
            customers.append(pio::customer(i + 1, awkward.at(i), i % 3 == 0));
        // A customer with nothing but its id: its row is kept, mostly empty cells.
        customers.append(Customer::fromJson(QJsonObject { { u"id"_s, 999 } }));
        QList<QVariantList> rows;
        // The map of VAT reasons is left empty because these records carry their own label.
        for (const Customer& one : std::as_const(customers))
            rows.append(PartyIo::customerExportRow(one, {}));
        const QByteArray bytes = PartyExport::exportBytes(PartyIo::customerExportHeadings(), PartyKind::customer, format, rows);
        const SheetTable table = PartyIo::readPartyTable(u"export."_s + format, bytes);
        QCOMPARE(table.size(), rows.size() + 1);
        QCOMPARE(table.constFirst(), PartyIo::customerExportHeadings());
        for (int i = 0; i < rows.size(); ++i) {
            QStringList expected = pio::texts(rows.at(i));
            QStringList got = table.at(i + 1).toList();
            while (got.size() < expected.size())
                got.append(QString()); // a workbook row ends at its last filled cell
            QCOMPARE(got, expected);
        }
        // The file holds the country and the VAT reason as texts; these lookups let the plan match
        // them with the ids 21 and 4 that the customers hold.
        const ImportLookups lookups { { pio::belgium() }, { pio::intracom() } };
        // The exported customers are passed as the existing ones, so a single character changed on
        // the way would turn a row from unchanged into an update.
        const ImportPlan plan = PartyImport::buildImportPlan(table, PartyKind::customer, customers, {}, lookups, true);
        for (int i = 0; i < awkward.size(); ++i)
            QVERIFY2(plan.rows.at(i).action == ImportAction::unchanged, qPrintable(u"row %1: "_s.arg(i) + plan.rows.at(i).notices.join(u" | "_s)));
        // Only the final row, which has an id but neither names nor company, is an error; the loop
        // above stops before it.
        QCOMPARE(plan.rows.constLast().action, ImportAction::error); // no name at all
    }

    /** Our own export of a large customer list imports again with every row unchanged (ORVANTIS_PARTY_ROUNDTRIP_ROWS sets the size). */
    void largeExportImportsUnchanged()
    {
        const int count = qEnvironmentVariableIsSet("ORVANTIS_PARTY_ROUNDTRIP_ROWS") ? qEnvironmentVariableIntValue("ORVANTIS_PARTY_ROUNDTRIP_ROWS") : 10000;
        QList<Customer> customers;
        customers.reserve(count);
        QList<QVariantList> rows;
        rows.reserve(count);
        for (int i = 0; i < count; ++i) {
            // The & in each name has to be escaped in the workbook and restored on reading, for
            // every row.
            customers.append(pio::customer(i + 1, u"Client %1 & fils"_s.arg(i), i % 7 == 0));
            rows.append(PartyIo::customerExportRow(customers.constLast(), {}));
        }
        QElapsedTimer timer;
        timer.start();
        const QByteArray bytes = PartyExport::exportBytes(PartyIo::customerExportHeadings(), PartyKind::customer, u"xlsx"_s, rows);
        // restart() gives the time so far and begins again at zero, so each of the three figures
        // covers one step alone.
        const qint64 written = timer.restart();
        const SheetTable table = PartyIo::readPartyTable(u"clients.xlsx"_s, bytes);
        const qint64 read = timer.restart();
        const ImportPlan plan
            = PartyImport::buildImportPlan(table, PartyKind::customer, customers, {}, ImportLookups { { pio::belgium() }, { pio::intracom() } }, true);
        // The times are only printed; what the test checks is that every row is planned and
        // unchanged.
        qInfo("%d customers: written in %lld ms, read in %lld ms, planned in %lld ms", count, written, read, qint64(timer.elapsed()));
        QCOMPARE(plan.rows.size(), count);
        QCOMPARE(plan.count(ImportAction::unchanged), count);
    }

private:
    // Looks through the application's top-level windows because the tests never hold the dialog
    // that the code under test creates. Hidden ones are passed over, since a closed dialog can
    // remain in the list until it is deleted.
    static QFileDialog* openFileDialog()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }
    // Gives an empty text when nothing was shown since init(), which is what the cancelled exports
    // compare with.
    QString lastToast() const { return m_toasts.last().message; }

    QObject m_toastHost;
    ToastsSince m_toasts;
};

ORVANTIS_TEST_MAIN(TestPartyIo)
#include "tst_party_io.moc"
