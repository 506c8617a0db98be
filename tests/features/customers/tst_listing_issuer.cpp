/*
 * Checks how a client listing becomes XML text, a list of cell writes and a filled workbook, and
 * how the chosen format is saved through a dialog. The same issuer and intra-community rows feed
 * most tests, so an amount such as 2045.8 can be followed from the cell writes to the worksheet
 * XML. The helpers look up one cell in the writes or in the unzipped sheet, which leaves the rest
 * of the template out of the comparison. The last test has LibreOffice open a filled workbook and
 * reads the values back from its CSV export.
 */
#include "await.h"
#include "core/files/save_file.h"
#include "core/files/spreadsheet_reader.h"
#include "core/files/xlsx_template.h"
#include "features/customers/listing/listing_issuer.h"
#include "test_env.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Plays the user: returns the path in `answer`, where an empty one means cancelled, and keeps the
// suggested name and filter so that a test can check what was offered.
class ListingFilesDialog final : public SaveFileDialog {
public:
    QString answer;
    QString suggested;
    SaveFileFilter filter;
    QCoro::Task<QString> chooseSavePath(QString suggestedName, SaveFileFilter chosenFilter) override
    {
        suggested = suggestedName;
        filter = chosenFilter;
        QString chosen = answer;
        co_return chosen;
    }
};

// An absent country, VAT number or code is std::nullopt and not an empty string, since the tests
// depend on how missing values are replaced or emptied.
CustomerListingRow listingFilesRow(const QString& name, std::optional<QString> country, std::optional<QString> vat, double totalHt, double totalTva = 0,
    std::optional<QString> code = std::nullopt)
{
    CustomerListingRow row;
    row.customerName = name;
    row.country = std::move(country);
    row.vatNumber = std::move(vat);
    row.totalHt = totalHt;
    row.totalTva = totalTva;
    row.customerCode = std::move(code);
    return row;
}

ListingIssuer listingFilesIssuer()
{
    ListingIssuer issuer;
    issuer.shopName = u"Shop"_s;
    // The ampersand has to be escaped in the XML, whereas the apostrophe in the street below stays
    // as it is.
    issuer.companyName = u"Atelier Dupont & Fils SRL"_s;
    issuer.vatNumber = u"BE0123456789"_s;
    issuer.street = u"Rue de l'Église 12"_s;
    // Text here, but the workbook test expects it as a numeric cell.
    issuer.postcode = u"1000"_s;
    issuer.city = u"Bruxelles"_s;
    issuer.email = QString(); // missing: the cell is emptied
    issuer.phone = u"+32 2 123 45 67"_s;
    issuer.countryCode = u"BE"_s;
    return issuer;
}

/** The value written to a reference, and whether it was written at all. */
std::optional<QVariant> listingFilesWrite(const QList<XlsxWrite>& writes, const QString& ref)
{
    // Two levels of absence: no value means the reference was not written, while an invalid
    // QVariant inside means it was written as an emptied cell. If a reference occurs twice, the
    // last write counts.
    std::optional<QVariant> found;
    for (const XlsxWrite& write : writes) {
        if (write.ref == ref)
            found = write.value;
    }
    return found;
}

/** The cell element of a reference in a worksheet's XML, or empty. */
QString listingFilesCell(const QString& sheet, const QString& ref)
{
    // The quote after the reference keeps E2 from matching E21. Attributes cannot run past a ">",
    // so an empty cell such as <c r="E11" s="3"/> ends at its "/>", and a filled one runs on to
    // the nearest closing tag.
    const QRegularExpression cell(u"<c r=\"%1\"(?:\\s[^>]*?)?(?:/>|>.*?</c>)"_s.arg(ref));
    return cell.match(sheet).captured(0);
}

// Returns the XML of the first worksheet, or an empty string if the archive has no such entry,
// which the caller checks for.
QString listingFilesSheet(const QByteArray& workbook)
{
    for (const auto& [name, bytes] : readZip(workbook)) {
        if (name == "xl/worksheets/sheet1.xml"_L1)
            return QString::fromUtf8(bytes);
    }
    return {};
}

// The countries come as DE, FR, DE on purpose of the order checks: the XML keeps this order, while
// the workbook brings the two DE rows together. The amounts add up to 2045.8.
const QList<CustomerListingRow> listingFilesIntracomRows {
    listingFilesRow(u"Müller GmbH"_s, u"DE"_s, u"DE123456789"_s, 1200.10),
    listingFilesRow(u"Société Lyonnaise"_s, u"FR"_s, u"FR12345678901"_s, 845.5),
    listingFilesRow(u"Berliner Bau"_s, u"DE"_s, u"DE987654321"_s, 0.2),
};

} // namespace

/**
 * The client listing's files: the national and intra-community XML, the template writes with
 * their order and totals, the filled workbooks from the templates delivered with the
 * application, saving through the dialog, and a spreadsheet program opening the workbook.
 */
class TestListingIssuer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nationalXmlWorkedCase()
    {
        ListingIssuer issuer;
        issuer.shopName = u"Shop"_s;
        issuer.countryCode = u"BE"_s;
        const QString xml = nationalListingXml(issuer, 2024, { listingFilesRow(u"Client A"_s, u"BE"_s, u"X1"_s, 100.5) });
        // The whole text is compared, so the order of the elements, the absence of indentation and
        // the final newline are fixed too. The header takes the shop's name here, not the
        // company's.
        QCOMPARE(xml,
            u"<?xml "
            u"version=\"1.0\"?>\n<NationalListing><Header><ShopName>Shop</ShopName><Year>2024</Year><Country>BE</Country></Header><Body><Client><Name>Client "
            u"A</Name>"
            "<Country>BE</Country><VATNumber>X1</VATNumber><TotalAmount>100.5</TotalAmount></Client></Body></NationalListing>\n"_s);
    }

    void intracomXmlCarriesTheRepresentative()
    {
        // A copy, because the shared rows are constant. The added row has no country or VAT
        // number, which must give empty elements rather than none, and its name needs both "&" and
        // "<" escaped.
        QList<CustomerListingRow> rows = listingFilesIntracomRows;
        rows.append(listingFilesRow(u"A & B <Sprl>"_s, std::nullopt, std::nullopt, -40));
        const QString xml = intracomListingXml(listingFilesIssuer(), rows);
        // Within a client the country comes first and the name last, unlike the national file,
        // which starts with the name.
        QCOMPARE(xml,
            u"<?xml version=\"1.0\"?>\n<Intervat><Header><RepresentativeId><VATNumber>BE0123456789</VATNumber><Name>Atelier Dupont &amp; Fils SRL</Name>"
            "<Street>Rue de l'Église 12</Street><PostCode>1000</PostCode><City>Bruxelles</City><Country>BE</Country></RepresentativeId></Header><Body><Listing>"
            "<Client><Country>DE</Country><VATNumber>DE123456789</VATNumber><TotalAmount>1200.1</TotalAmount><Name>Müller GmbH</Name></Client>"
            "<Client><Country>FR</Country><VATNumber>FR12345678901</VATNumber><TotalAmount>845.5</TotalAmount><Name>Société Lyonnaise</Name></Client>"
            "<Client><Country>DE</Country><VATNumber>DE987654321</VATNumber><TotalAmount>0.2</TotalAmount><Name>Berliner Bau</Name></Client>"
            "<Client><Country></Country><VATNumber></VATNumber><TotalAmount>-40</TotalAmount><Name>A &amp; B &lt;Sprl&gt;</Name></Client>"
            "</Listing></Body></Intervat>\n"_s);
    }

    void emptySections()
    {
        QVERIFY(nationalListingXml(listingFilesIssuer(), 2024, {}).endsWith(u"<Body></Body></NationalListing>\n"_s));
        QVERIFY(intracomListingXml(listingFilesIssuer(), {}).endsWith(u"<Body><Listing></Listing></Body></Intervat>\n"_s));
        const QList<XlsxWrite> writes = listingTemplateWrites(false, listingFilesIssuer(), {}, 2024);
        // The twelve header and total cells are written even without customers, with the four
        // totals as 0 instead of being left out.
        QCOMPARE(writes.size(), 12);
        for (const char* ref : { "E21", "E23", "E24", "E25" })
            QCOMPARE(listingFilesWrite(writes, QString::fromLatin1(ref))->toDouble(), 0.0);
        // French uses the singular for zero as well as for one.
        QCOMPARE(listingExportedMessage(0), u"Listing exporté (0 client)."_s);
        QCOMPARE(listingExportedMessage(1), u"Listing exporté (1 client)."_s);
        QCOMPARE(listingExportedMessage(2), u"Listing exporté (2 clients)."_s);
    }

    void amounts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one decimal") << 1234.5 << u"1234.5"_s;
        QTest::newRow("rounded up") << 1234.567 << u"1234.57"_s;
        // Rounded once, straight to cents: going through 1234.565 first would end at 1234.57.
        QTest::newRow("rounded down") << 1234.5649 << u"1234.56"_s;
        QTest::newRow("whole") << 1000.0 << u"1000"_s;
        // The double nearest to 1.005 lies slightly below it, so rounding the binary value would
        // give 1. The expected 1.01 comes from rounding the shortest decimal text. 2.675 is the
        // same case.
        QTest::newRow("half on the decimal text (1.005)") << 1.005 << u"1.01"_s;
        QTest::newRow("half on the decimal text (2.675)") << 2.675 << u"2.68"_s;
        // Halves move away from zero on both sides, so a credit rounds to the mirror image of the
        // same charge.
        QTest::newRow("negative half away from zero") << -1.005 << u"-1.01"_s;
        QTest::newRow("a cent below zero") << -0.01 << u"-0.01"_s;
        // The sum is 0.30000000000000004 as a double and must come out without the tail or padding
        // zeros.
        QTest::newRow("binary sum") << 0.1 + 0.2 << u"0.3"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s;
        QTest::newRow("negative whole") << -40.0 << u"-40"_s;
        QTest::newRow("two decimals") << 99.99 << u"99.99"_s;
    }
    void amounts()
    {
        QFETCH(double, amount);
        QFETCH(QString, expected);
        QCOMPARE(listingAmountText(amount), expected);
    }

    void nationalWritesSortByCodeAndFallBackToTheIssuerCountry()
    {
        const QList<CustomerListingRow> rows {
            listingFilesRow(u"Dix"_s, u"BE"_s, u"BE1"_s, 10, 2.1, u"C10"_s),
            listingFilesRow(u"Deux"_s, u"BE"_s, u"BE2"_s, 20, 4.2, u"C2"_s),
            listingFilesRow(u"Sans code"_s, std::nullopt, std::nullopt, 30, 6.3),
            listingFilesRow(u"Minuscule"_s, u"LU"_s, u"0123"_s, 40.5, 8.4, u"c1"_s),
        };
        const QList<XlsxWrite> writes = listingTemplateWrites(false, listingFilesIssuer(), rows, 2024);
        // Twelve fixed cells, then five columns for each of the four customers: 32 writes.
        QCOMPARE(writes.size(), 12 + 4 * 5);
        const QStringList order { u"E6"_s, u"E7"_s, u"E8"_s, u"E9"_s, u"E10"_s, u"E11"_s, u"E12"_s, u"E15"_s, u"E21"_s, u"E23"_s, u"E24"_s, u"E25"_s };
        // The fixed cells come first and in this order, ahead of the customer rows.
        for (qsizetype i = 0; i < order.size(); ++i)
            QCOMPARE(writes[i].ref, order[i]);
        QCOMPARE(listingFilesWrite(writes, u"E11"_s)->isValid(), false); // no e-mail: emptied
        QCOMPARE(listingFilesWrite(writes, u"E15"_s)->toInt(), 2024);
        // 10 + 20 + 30 + 40.5. E25 carries the same turnover again.
        QCOMPARE(listingFilesWrite(writes, u"E21"_s)->toDouble(), 100.5);
        QCOMPARE(listingFilesWrite(writes, u"E23"_s)->toInt(), 4);
        QCOMPARE(listingFilesWrite(writes, u"E24"_s)->toDouble(), 21.0); // 2.1 + 4.2 + 6.3 + 8.4 summed without binary drift
        QCOMPARE(listingFilesWrite(writes, u"E25"_s)->toDouble(), 100.5);
        // Missing code first (empty text), then by UTF-16 code units: upper case before lower case.
        QCOMPARE(listingFilesWrite(writes, u"A29"_s)->toString(), QString());
        QCOMPARE(listingFilesWrite(writes, u"B29"_s)->toString(), u"BE"_s); // the issuer's country
        // A missing VAT number empties its cell, whereas the missing country above is replaced by
        // the issuer's.
        QVERIFY(!listingFilesWrite(writes, u"C29"_s)->isValid());
        // Codes compare as text, so "C10" comes before "C2": the second characters decide, 1
        // before 2. "c1" is last because lower-case letters have higher code units.
        QCOMPARE(listingFilesWrite(writes, u"A30"_s)->toString(), u"C10"_s);
        QCOMPARE(listingFilesWrite(writes, u"A31"_s)->toString(), u"C2"_s);
        QCOMPARE(listingFilesWrite(writes, u"A32"_s)->toString(), u"c1"_s);
        QCOMPARE(listingFilesWrite(writes, u"D32"_s)->toDouble(), 40.5);
        QCOMPARE(listingFilesWrite(writes, u"E32"_s)->toDouble(), 8.4);
        // In the XML, the row without a country keeps an empty element.
        QVERIFY(nationalListingXml(listingFilesIssuer(), 2024, rows).contains(u"<Name>Sans code</Name><Country></Country>"_s));
    }

    void intracomWritesStayBelowTheTotals()
    {
        const QList<XlsxWrite> writes = listingTemplateWrites(true, listingFilesIssuer(), listingFilesIntracomRows, 2025);
        // The customers start under the header block: nothing writes E21 or E23 to E25 but the totals.
        for (const XlsxWrite& write : writes) {
            // Column E is left out because the header block and the totals are written there.
            // Columns A to D belong to the customer rows, which must not start above
            // listingFirstRow.
            if (write.ref.startsWith(u'A') || write.ref.startsWith(u'B') || write.ref.startsWith(u'C') || write.ref.startsWith(u'D'))
                QVERIFY2(rowOf(write.ref) >= listingFirstRow, qPrintable(write.ref));
        }
        QCOMPARE(listingFilesWrite(writes, u"E21"_s)->toDouble(), 2045.8);
        QCOMPARE(listingFilesWrite(writes, u"E23"_s)->toInt(), 3);
        // The VAT total is a plain integer 0 for this type and not a sum over the rows.
        QCOMPARE(listingFilesWrite(writes, u"E24"_s)->typeId(), QMetaType::Int);
        QCOMPARE(listingFilesWrite(writes, u"E24"_s)->toInt(), 0);
        // Same country keeps the backend's order: Müller before Berliner Bau, then FR.
        QCOMPARE(listingFilesWrite(writes, u"A29"_s)->toString(), u"DE"_s);
        QCOMPARE(listingFilesWrite(writes, u"B29"_s)->toString(), u"DE123456789"_s);
        QCOMPARE(listingFilesWrite(writes, u"B30"_s)->toString(), u"DE987654321"_s);
        QCOMPARE(listingFilesWrite(writes, u"A31"_s)->toString(), u"FR"_s);
        // The columns differ from the national layout: country, VAT number and amount fill A to C,
        // and D and E are set to 0.
        QCOMPARE(listingFilesWrite(writes, u"C31"_s)->toDouble(), 845.5);
        QCOMPARE(listingFilesWrite(writes, u"D31"_s)->toInt(), 0);
        QCOMPARE(listingFilesWrite(writes, u"E31"_s)->toInt(), 0);
    }

    void workbooksFromTheDeliveredTemplates_data()
    {
        QTest::addColumn<bool>("intracom");
        QTest::newRow("national") << false;
        QTest::newRow("intra-community") << true;
    }
    void workbooksFromTheDeliveredTemplates()
    {
        QFETCH(bool, intracom);
        QList<CustomerListingRow> rows = listingFilesIntracomRows;
        // The codes matter for the national workbook, which sorts by them; the intra-community one
        // goes by country.
        rows[0].customerCode = u"007"_s;
        rows[1].customerCode = u"123"_s;
        rows[2].vatNumber = u"A & B <Sprl>"_s; // escaped in the VAT column of both types
        const QByteArray workbook = listingWorkbook(intracom, listingFilesIssuer(), rows, 2024);
        const QString sheet = listingFilesSheet(workbook);
        QVERIFY(!sheet.isEmpty());
        // The header keeps the template's styles; the postcode is a number, the missing e-mail an emptied cell.
        QCOMPARE(listingFilesCell(sheet, u"E6"_s), u"<c r=\"E6\" s=\"3\" t=\"inlineStr\"><is><t xml:space=\"preserve\">BE0123456789</t></is></c>"_s);
        QCOMPARE(listingFilesCell(sheet, u"E9"_s), u"<c r=\"E9\" s=\"3\"><v>1000</v></c>"_s);
        // Emptied means that the element and its style remain, without a value.
        QCOMPARE(listingFilesCell(sheet, u"E11"_s), u"<c r=\"E11\" s=\"3\"/>"_s);
        QCOMPARE(listingFilesCell(sheet, u"E15"_s), u"<c r=\"E15\" s=\"7\"><v>2024</v></c>"_s);
        QCOMPARE(listingFilesCell(sheet, u"E21"_s), u"<c r=\"E21\" s=\"4\"><v>2045.8</v></c>"_s);
        QCOMPARE(listingFilesCell(sheet, u"E23"_s), u"<c r=\"E23\" s=\"7\"><v>3</v></c>"_s);
        QCOMPARE(listingFilesCell(sheet, u"E24"_s), u"<c r=\"E24\" s=\"4\"><v>0</v></c>"_s);
        QCOMPARE(listingFilesCell(sheet, u"E25"_s), u"<c r=\"E25\" s=\"4\"><v>2045.8</v></c>"_s);
        if (intracom) {
            QCOMPARE(listingFilesCell(sheet, u"A29"_s), u"<c r=\"A29\" t=\"inlineStr\"><is><t xml:space=\"preserve\">DE</t></is></c>"_s);
            // The second DE customer, with 0.2, moves up to row 30, ahead of the FR one.
            QCOMPARE(listingFilesCell(sheet, u"C30"_s), u"<c r=\"C30\"><v>0.2</v></c>"_s);
        } else {
            // Codes: "007" stays text, "123" becomes a number; sorted "007", "123", then the missing code.
            QCOMPARE(listingFilesCell(sheet, u"A29"_s), u"<c r=\"A29\"/>"_s);
            // Turning "007" into a number would lose its leading zeros, so it is written as inline
            // text; "123" has none to lose.
            QCOMPARE(listingFilesCell(sheet, u"A30"_s), u"<c r=\"A30\" t=\"inlineStr\"><is><t xml:space=\"preserve\">007</t></is></c>"_s);
            QCOMPARE(listingFilesCell(sheet, u"A31"_s), u"<c r=\"A31\"><v>123</v></c>"_s);
        }
        QVERIFY(sheet.contains(u"A &amp; B &lt;Sprl&gt;"_s));
        // The rows follow one another in order after the column headings.
        QVERIFY(sheet.indexOf(u"<row r=\"28\""_s) < sheet.indexOf(u"<row r=\"29\""_s));
        // A worksheet's rows must stand in ascending order inside sheetData, so the added ones
        // belong after the headings in row 28 and before the closing tag.
        QVERIFY(sheet.indexOf(u"<row r=\"30\""_s) < sheet.indexOf(u"<row r=\"31\""_s));
        QVERIFY(sheet.indexOf(u"<row r=\"31\""_s) < sheet.indexOf(u"</sheetData>"_s));
    }

    void savedFiles_data()
    {
        // One row for each pair of format and listing type. The suggested name is built from the
        // type, the year and the format, and the filter's label and MIME type depend on the format
        // alone.
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("intracom");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("mime");
        QTest::newRow("national xml") << u"xml"_s << false << u"listing_national_2024.xml"_s << u"XML"_s << u"application/xml"_s;
        QTest::newRow("intracom xml") << u"xml"_s << true << u"listing_intracom_2024.xml"_s << u"XML"_s << u"application/xml"_s;
        QTest::newRow("national xlsx") << u"xlsx"_s << false << u"listing_national_2024.xlsx"_s << u"XLSX"_s
                                       << u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s;
        QTest::newRow("intracom xlsx") << u"xlsx"_s << true << u"listing_intracom_2024.xlsx"_s << u"XLSX"_s
                                       << u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s;
    }
    void savedFiles()
    {
        QFETCH(QString, format);
        QFETCH(bool, intracom);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, mime);
        QTemporaryDir dir;
        ListingFilesDialog dialog;
        dialog.answer = dir.filePath(name);
        const QString path = await(saveListing(dialog, format, intracom, listingFilesIssuer(), listingFilesIntracomRows, 2024));
        // The path returned is the one the dialog gave, not the suggested name.
        QCOMPARE(path, dialog.answer);
        QCOMPARE(dialog.suggested, name);
        QCOMPARE(dialog.filter.label, label);
        QCOMPARE(dialog.filter.mimeType, mime);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (format == "xml"_L1)
            QVERIFY(bytes.startsWith("<?xml version=\"1.0\"?>\n<")); // no byte-order mark
        else
            QCOMPARE(parseSpreadsheet(name, bytes).isEmpty(), false);

        // Cancelled: nothing written.
        dialog.answer.clear();
        // An empty path tells the caller that the user cancelled.
        QCOMPARE(await(saveListing(dialog, format, intracom, listingFilesIssuer(), listingFilesIntracomRows, 2024)), QString());
    }

    void libreOfficeOpensTheFilledTemplate()
    {
        // The program goes by either name depending on the installation. Without it the test is
        // skipped and not failed.
        QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
        if (soffice.isEmpty())
            soffice = QStandardPaths::findExecutable(u"libreoffice"_s);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed: scripts/setup.sh installs libreoffice-calc-nogui");
        // The codes are chosen so that one looks like a number with leading zeros and the other is
        // plain text; the first must reach the CSV as "0042".
        QList<CustomerListingRow> rows {
            listingFilesRow(u"Zeta & Co \"Brussels\""_s, u"BE"_s, u"BE0999999999"_s, 1234.56, 259.26, u"0042"_s),
            listingFilesRow(u"Alpha; Beta"_s, u"BE"_s, u"BE0111111111"_s, 100.0, 21.0, u"A1"_s),
        };
        QTemporaryDir dir;
        QFile file(dir.filePath(u"listing.xlsx"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(listingWorkbook(false, listingFilesIssuer(), rows, 2024));
        // Closing flushes the workbook to disk before another process opens it.
        file.close();
        QProcess convert;
        convert.setWorkingDirectory(dir.path());
        // A profile of its own; token 9 "false": values as stored, not as the cell format shows them.
        convert.start(soffice,
            { u"-env:UserInstallation=file://"_s + dir.filePath(u"profile"_s), u"--headless"_s, u"--norestore"_s, u"--convert-to"_s,
                u"csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,false"_s, u"--outdir"_s, dir.path(), file.fileName() });
        // Well over QProcess's default of 30 seconds, since the program starts with a fresh
        // profile.
        QVERIFY(convert.waitForFinished(180000));
        QVERIFY2(convert.exitCode() == 0, convert.readAllStandardError().constData());
        // The converter names its output after the workbook, so listing.xlsx gives listing.csv in
        // the output directory.
        QFile csv(dir.filePath(u"listing.csv"_s));
        QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(QString::fromUtf8(convert.readAllStandardOutput() + convert.readAllStandardError())));
        const SheetTable table = parseCsv(QString::fromUtf8(csv.readAll()));
        // Finds a row by the text in its first column, so the test does not depend on where the
        // template places it. An unknown label gives an empty list, from which value() returns an
        // empty string instead of asserting.
        const auto rowStarting = [&table](const QString& first) -> QStringList {
            for (const SheetRow& row : table) {
                if (!row.isEmpty() && row.constFirst() == first)
                    return row.toList();
            }
            return {};
        };
        // Index 4 is column E, where the header values and totals are written.
        QCOMPARE(rowStarting(u"Numéro de TVA"_s).value(4), u"BE0123456789"_s);
        QCOMPARE(rowStarting(u"Dénomination"_s).value(4), u"Atelier Dupont & Fils SRL"_s);
        QCOMPARE(rowStarting(u"Code postal"_s).value(4), u"1000"_s);
        QCOMPARE(rowStarting(u"Adresse e-mail"_s).value(4), QString());
        QCOMPARE(rowStarting(u"Année civile"_s).value(4), u"2024"_s);
        const QStringList total = rowStarting(u"Chiffre d'affaires total (HTVA)"_s);
        // 1234.56 + 100.
        QCOMPARE(total.value(4), u"1334.56"_s);
        QCOMPARE(total.value(5), u"1334.56"_s); // the template's control formula, recalculated on opening
        QCOMPARE(rowStarting(u"Nombre de clients"_s).value(4), u"2"_s);
        // 259.26 + 21, the VAT of both customers.
        QCOMPARE(rowStarting(u"Montant total de la TVA"_s).value(4), u"280.26"_s);
        // Sorted by code: "0042" (kept as text) before "A1".
        QCOMPARE(rowStarting(u"0042"_s).mid(0, 5), QStringList({ u"0042"_s, u"BE"_s, u"BE0999999999"_s, u"1234.56"_s, u"259.26"_s }));
        // The stored values are exported, so 100.0 and 21.0 read as "100" and "21" without the
        // decimals a cell format could add.
        QCOMPARE(rowStarting(u"A1"_s).mid(0, 5), QStringList({ u"A1"_s, u"BE"_s, u"BE0111111111"_s, u"100"_s, u"21"_s }));
    }
};

ORVANTIS_TEST_MAIN(TestListingIssuer)
#include "tst_listing_issuer.moc"
