// The legal documents section against the stand-in and its editor's source commands: the modes from the stored
// keys, the listing links (blank token or id, values percent-encoded), the PDF picker that reads only a size, the
// toolbar commands over a table of selections, the colour field, and the preview/source round trip.

#include "features/settings/legal/legal_documents_section_state.h"
#include "features/settings/legal/legal_source_edit.h"
#include "features/settings/shop_settings_controller.h"
#include "settings_section_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_file_dialogs.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace legal_terms_cases {

// Ties the section's state to the page context and to the settings controller, so a test can
// change a stored key through set() and read the result from state at once. Both are handed over
// in the constructor's body, when the base class has already built them.
struct LegalFixture : SettingsSectionFixture<LegalDocumentsSectionState> {
    LegalFixture(StandInBackend& backend, const QString& prefsPath)
        : SettingsSectionFixture(backend, prefsPath)
    {
        state->setContext(&context);
        state->setController(&controller);
    }
};

} // namespace legal_terms_cases

using namespace legal_terms_cases;

class TestLegalTerms : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // The counter goes up before it is used, so the first call gives prefs1.ini and the next
    // prefs2.ini. Each fixture thus starts with a preferences file of its own and inherits nothing
    // stored by an earlier case. Calling it twice gives two different files.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // ---- the editor's source commands ----

    void wrapSource_data()
    {
        // start and end are offsets into the text before the command, selStart and selEnd into the
        // text after it. For the wrapping commands the new selection encloses the content and
        // leaves out the tags, so a second command would nest inside the first.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selEnd");

        // A caret is a selection of no length: the tags go in at 5 and the caret lands between
        // them, at 5 + 3 for "<b>" = 8, ready for typing.
        QTest::newRow("bold at a caret") << u"Hello world"_s << 5 << 5 << u"bold"_s << QString() << u"Hello<b></b> world"_s << 8 << 8;
        QTest::newRow("bold over a word") << u"Hello world"_s << 6 << 11 << u"bold"_s << QString() << u"Hello <b>world</b>"_s << 9 << 14;
        // A selection dragged backwards gives start 11 and end 6. The two are put in order first,
        // so the result has the same offsets as the row above: 6 + 3 = 9, then 9 + 5 = 14.
        QTest::newRow("reversed selection") << u"Hello world"_s << 11 << 6 << u"italic"_s << QString() << u"Hello <i>world</i>"_s << 9 << 14;
        // -1 stands for no selection and means the end of the text, not its beginning: 2 + 3 for
        // "<u>" = 5.
        QTest::newRow("no selection: the end") << u"ab"_s << -1 << -1 << u"underline"_s << QString() << u"ab<u></u>"_s << 5 << 5;
        // The end of 99 is brought back to the length, 2, so only "b" is wrapped. "a" and
        // "<strike>" take 1 + 8 characters, which puts the selection at 9 to 10.
        QTest::newRow("past the end is clamped") << u"ab"_s << 1 << 99 << u"strikeThrough"_s << QString() << u"a<strike>b</strike>"_s << 9 << 10;
        QTest::newRow("centre") << u"x"_s << 0 << 1 << u"justifyCenter"_s << QString() << u"<div style=\"text-align: center;\">x</div>"_s << 33 << 34;
        QTest::newRow("justify") << u"x"_s << 0 << 1 << u"justifyFull"_s << QString() << u"<div style=\"text-align: justify;\">x</div>"_s << 34 << 35;
        // Each line becomes an item, trimmed, and the blank line gives none. Lists select the
        // whole new element, tags included: 4 for "<ul>", 10 for each of the two items and 5 for
        // "</ul>" make 29.
        QTest::newRow("bullets drop blank lines") << u"a\n\n b "_s << 0 << 6 << u"insertUnorderedList"_s << QString() << u"<ul><li>a</li><li>b</li></ul>"_s << 0
                                                  << 29;
        // With nothing selected the list still gets one item, holding a line break so that there
        // is a line to type on. The selection covers the 22 characters put in after "a", from 1 to
        // 23.
        QTest::newRow("empty numbered list") << u"ab"_s << 1 << 1 << u"insertOrderedList"_s << QString() << u"a<ol><li><br></li></ol>b"_s << 1 << 23;
        QTest::newRow("indent") << u"p"_s << 0 << 1 << u"indent"_s << QString()
                                << u"<blockquote style=\"margin: 0 0 0 40px; border: none; padding: 0px;\">p</blockquote>"_s << 68 << 69;
        // The selection has to run over the quotation from its opening tag to its closing one: 22
        // + 5 + 13 characters, from 2 to 42. Both tags go, whatever the style says, and the
        // selection shrinks to the five letters left.
        QTest::newRow("outdent one quotation") << u"x <blockquote style=\"m\">inner</blockquote> y"_s << 2 << 42 << u"outdent"_s << QString() << u"x inner y"_s
                                               << 2 << 7;
        QTest::newRow("outdent anything else") << u"<p>no</p>"_s << 0 << 9 << u"outdent"_s << QString() << u"<p>no</p>"_s << 0 << 9;
        QTest::newRow("size 5") << u"t"_s << 0 << 1 << u"fontSize"_s << u"5"_s << u"<font size=\"5\">t</font>"_s << 15 << 16;
        QTest::newRow("colour") << u"t"_s << 0 << 1 << u"foreColor"_s << u"#6366f1"_s << u"<font color=\"#6366f1\">t</font>"_s << 22 << 23;
        // Unescaped, the first quote would close the color attribute and let the rest become an
        // attribute of its own. Each quote grows from one character to six, so the offset counts
        // the escaped value: 13 for the opening, 21 for the value and 2 for the closing make 36.
        QTest::newRow("a quote in a value stays inside the attribute")
            << u"t"_s << 0 << 1 << u"foreColor"_s << u"\" onload=\"x"_s << u"<font color=\"&quot; onload=&quot;x\">t</font>"_s << 36 << 37;
        // A command with no wrapping rule leaves both text and selection alone instead of failing.
        QTest::newRow("unknown command") << u"t"_s << 0 << 1 << u"createLink"_s << QString() << u"t"_s << 0 << 1;
    }
    void wrapSource()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, command);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QFETCH(int, selStart);
        QFETCH(int, selEnd);
        const LegalSourceEdit edited = legalWrapSource({ text, start, end }, command, value);
        // The text is compared first because a failed QCOMPARE ends the test, and offsets mean
        // little against the wrong text.
        QCOMPARE(edited.text, expected);
        QCOMPARE(edited.start, selStart);
        QCOMPARE(edited.end, selEnd);
    }

    void commandFromThePreviewLandsAtTheEnd()
    {
        LegalTextEditorPanelState panel;
        panel.setInitialHtml(u"<p>CGV</p>"_s);
        QVERIFY(!panel.htmlMode());
        // The preview has no source selection to pass on, so the text is empty and both offsets
        // are 0. The panel takes its own HTML instead, switches to the source and puts the tags
        // after it: 10 characters of "<p>CGV</p>" plus 3 for "<b>" give 13.
        const QVariantMap r = panel.command(u"bold"_s, QString(), QString(), 0, 0);
        QVERIFY(panel.htmlMode());
        QCOMPARE(r.value(u"text"_s).toString(), u"<p>CGV</p><b></b>"_s);
        QCOMPARE(r.value(u"start"_s).toInt(), 13);
        QCOMPARE(r.value(u"end"_s).toInt(), 13);
    }

    void previewAndSourceRoundTrip()
    {
        // toggleHtml works both ways. Leaving the preview, it ignores its argument and returns the
        // source to edit; leaving the source, it takes the edited text as its argument and returns
        // an empty string.
        LegalTextEditorPanelState panel;
        panel.setInitialHtml(u"<p>Avant</p>"_s);
        // The spy is made after the initial HTML is set, so that setting doesn't count. The single
        // signal expected below covers both switches together: one new content for the page, not
        // one signal for each switch.
        QSignalSpy rendered(panel.editor(), &LegalEditorController::htmlChanged);
        QCOMPARE(panel.toggleHtml(QString()), u"<p>Avant</p>"_s);
        QVERIFY(panel.htmlMode());
        // Back to the preview: the edited source is what the page shows.
        QCOMPARE(panel.toggleHtml(u"<p>Après</p>"_s), QString());
        QVERIFY(!panel.htmlMode());
        QCOMPARE(panel.editor()->html(), u"<p>Après</p>"_s);
        QCOMPARE(rendered.count(), 1);
        // And again to the source: the same text.
        QCOMPARE(panel.toggleHtml(QString()), u"<p>Après</p>"_s);
    }

    void fontSizes()
    {
        LegalTextEditorPanelState panel;
        QCOMPARE(panel.fontSizeLabel(), u"12px"_s);
        // The size is a step of the HTML font element and not pixels: step 5 reads 18px. Step 8
        // lies outside the range, so the setter ignores it and the panel stays at 5.
        panel.setFontSize(5);
        QCOMPARE(panel.fontSizeLabel(), u"18px"_s);
        panel.setFontSize(8);
        QCOMPARE(panel.fontSize(), 5);
    }

    // Typed colours are trimmed, put in lower case and given a "#" when they lack one. Only three
    // or six hex digits are taken; anything else gives an empty string, which here means no
    // colour.
    void pickedHex_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("picked");
        QTest::newRow("three digits without #") << u"ABC"_s << u"#abc"_s;
        QTest::newRow("six digits") << u" #6366F1 "_s << u"#6366f1"_s;
        QTest::newRow("five digits") << u"#12345"_s << QString();
        // Four digits are a CSS form too, with transparency as the last one, but the picker
        // refuses them.
        QTest::newRow("four digits") << u"#1234"_s << QString();
        QTest::newRow("a non-hex letter") << u"#12g"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void pickedHex()
    {
        QFETCH(QString, typed);
        QFETCH(QString, picked);
        QCOMPARE(LegalTextEditorPanelState::pickedHex(typed), picked);
    }

    // Each unit is checked on both sides of its boundary. Bytes are shown whole, KB with one
    // decimal and MB with two, in steps of 1024.
    void fileSizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("900") << qint64(900) << u"900 B"_s;
        QTest::newRow("1023") << qint64(1023) << u"1023 B"_s;
        QTest::newRow("1024") << qint64(1024) << u"1.0 KB"_s;
        QTest::newRow("1536") << qint64(1536) << u"1.5 KB"_s;
        // The unit is chosen from the byte count before any rounding. One byte short of a megabyte
        // is still KB, and 1023.999 then rounds to 1024.0.
        QTest::newRow("1048575") << qint64(1048575) << u"1024.0 KB"_s;
        QTest::newRow("1048576") << qint64(1048576) << u"1.00 MB"_s;
        // The cast makes the product a qint64. Test data has to have exactly the type its column
        // was declared with.
        QTest::newRow("25 MB") << qint64(25) * 1048576 << u"25.00 MB"_s;
    }
    void fileSizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(legalFileSizeText(bytes), text);
    }

    // ---- the section ----

    void modesFromTheKeys_data()
    {
        QTest::addColumn<QString>("fileId");
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hasHtml");
        // A stored file decides the mode even when HTML is stored beside it. hasTermsHtml still
        // answers true, so the written terms aren't hidden from the rest of the section.
        QTest::newRow("a file and HTML: the PDF") << u"cgv.pdf"_s << u"<p>CGV</p>"_s << int(LegalDocumentsSectionState::Pdf) << true;
        QTest::newRow("HTML only") << QString() << u"<p>CGV</p>"_s << int(LegalDocumentsSectionState::Editor) << true;
        QTest::newRow("an empty paragraph counts as none") << QString() << u"<p>&nbsp;</p>"_s << int(LegalDocumentsSectionState::None) << false;
        // A file id made only of blanks counts as no file, so the mode doesn't turn to Pdf on it.
        QTest::newRow("a blank file id") << u"  "_s << QString() << int(LegalDocumentsSectionState::None) << false;
    }
    void modesFromTheKeys()
    {
        QFETCH(QString, fileId);
        QFETCH(QString, html);
        QFETCH(int, mode);
        QFETCH(bool, hasHtml);
        LegalFixture f(m_backend, prefsPath());
        f.set(u"legal_terms_file_id"_s, fileId);
        f.set(u"legal_terms_html"_s, html);
        QCOMPARE(f.state->currentMode(), mode);
        QCOMPARE(f.state->hasTermsHtml(), hasHtml);
        // termsHtml() and hasTermsHtml() have to agree. In the row with the empty paragraph the
        // key holds markup, yet termsHtml() reads as empty.
        QCOMPARE(f.state->termsHtml().isEmpty(), !hasHtml);
        // A picked card wins over the keys until the section goes, even after a later change of the settings.
        f.state->pickMode(LegalDocumentsSectionState::Editor);
        // By the keys alone this new file id would turn the mode to Pdf, as the first row shows.
        // The card picked before it keeps the mode at Editor.
        f.set(u"legal_terms_file_id"_s, u"new.pdf"_s);
        QCOMPARE(f.state->currentMode(), int(LegalDocumentsSectionState::Editor));
        // None isn't a card that can be picked: the call leaves the earlier choice in place
        // instead of handing the mode back to the keys.
        f.state->pickMode(LegalDocumentsSectionState::None);
        QCOMPARE(f.state->currentMode(), int(LegalDocumentsSectionState::Editor));
    }

    void listingLinks_data()
    {
        // The columns hold QJsonValue because the stored id may be a number, a string or null, and
        // a link has to come out right for each.
        QTest::addColumn<QJsonValue>("token");
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<QString>("national");
        QTest::addColumn<QString>("intracom");
        QTest::addColumn<QString>("xml");
        QTest::newRow("token and id") << QJsonValue(u"tok123"_s) << QJsonValue(12) << u"/listing/national/tok123/2025"_s << u"/listing/intracom/12/2025"_s
                                      << u"/listing/national/12/2025/xml"_s;
        QTest::newRow("blank token") << QJsonValue(u"  "_s) << QJsonValue(12) << QString() << u"/listing/intracom/12/2025"_s
                                     << u"/listing/national/12/2025/xml"_s;
        // The national link is the only one built on the token. The other two use the shop's id,
        // so a missing id removes both and leaves the national one.
        QTest::newRow("no id") << QJsonValue(u"tok"_s) << QJsonValue() << u"/listing/national/tok/2025"_s << QString() << QString();
        // A raw "/" would split the value into several segments and let ".." climb the path, while
        // "?" and "#" would start a query or a fragment. Percent-encoded, the whole value stays
        // one segment between "national" and the year.
        QTest::newRow("values are one path segment") << QJsonValue(u"a/../b?c#d"_s) << QJsonValue(u"1/2"_s) << u"/listing/national/a%2F..%2Fb%3Fc%23d/2025"_s
                                                     << u"/listing/intracom/1%2F2/2025"_s << u"/listing/national/1%2F2/2025/xml"_s;
    }
    void listingLinks()
    {
        QFETCH(QJsonValue, token);
        QFETCH(QJsonValue, id);
        QFETCH(QString, national);
        QFETCH(QString, intracom);
        QFETCH(QString, xml);
        LegalFixture f(m_backend, prefsPath());
        f.set(u"token"_s, token);
        f.set(u"id"_s, id);
        const auto path = [](const QString& url) { return url.isEmpty() ? url : QUrl(url).path(QUrl::FullyEncoded); };
        QCOMPARE(path(f.state->listingUrl(LegalDocumentsSectionState::National, 2025)), national);
        QCOMPARE(path(f.state->listingUrl(LegalDocumentsSectionState::Intracom, 2025)), intracom);
        QCOMPARE(path(f.state->listingUrl(LegalDocumentsSectionState::Xml, 2025)), xml);
        QCOMPARE(f.state->hasToken(), !national.isEmpty());
        // A link that is not available opens nothing.
        f.state->openListing(LegalDocumentsSectionState::National);
        QCOMPARE(f.opener.opened.size(), national.isEmpty() ? 0 : 1);
    }

    void standInShops()
    {
        // The first shop has written terms; the second a PDF and no token.
        LegalFixture f(m_backend, prefsPath());
        // One spy serves both loads, because wait() looks for a new signal each time. Each wait
        // follows its load() call, which relies on the answer arriving through the event loop.
        QSignalSpy loaded(&f.controller, &ShopSettingsController::loaded);
        f.controller.load();
        QVERIFY(loaded.wait(5000));
        QCOMPARE(f.state->currentMode(), int(LegalDocumentsSectionState::Editor));
        QVERIFY(f.state->termsHtml().contains(u"Article 1"_s));
        QVERIFY(f.state->hasToken());

        // Shop 1 itself is given a file and a blank token, and the same section loads again. The
        // mode has to follow the new keys, which it can do because no card was picked in this
        // test.
        m_backend.data().update(u"shops"_s, 1, QJsonObject { { u"legal_terms_file_id"_s, u"cgv.pdf"_s }, { u"token"_s, QString() } });
        f.controller.load();
        QVERIFY(loaded.wait(5000));
        QCOMPARE(f.state->currentMode(), int(LegalDocumentsSectionState::Pdf));
        QVERIFY(!f.state->hasToken());
        QVERIFY(f.state->hasShopId());
        m_backend.data().update(u"shops"_s, 1, QJsonObject { { u"legal_terms_file_id"_s, QJsonValue::Null }, { u"token"_s, u"b6f1c93e0a5d4e7f8a2b"_s } });
    }

    void pickerReadsOnlyTheSize()
    {
        // A sparse 25 MB file: accepted and shown like any other, never read.
        const QString path = m_dir.filePath(u"Conditions générales.pdf"_s);
        {
            // The inner block ends the QFile's life, which closes the file before the picker asks
            // for its size. resize() sets the length to 26214400 bytes without any content being
            // written.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(qint64(25) * 1048576));
        }
        TestPageContext page(m_backend, prefsPath());
        AnsweredOpenDialog& dialog = page.openDialog;
        LegalTermsUploadState upload;
        upload.setContext(&page.context);

        // An empty answer stands for a dialog closed without a choice, and the form has to stay
        // without a file.
        dialog.answer.clear();
        upload.pick();
        QVERIFY(!upload.hasFile());

        dialog.answer = path;
        QSignalSpy changed(&upload, &LegalTermsUploadState::changed);
        upload.pick();
        // Polls, because the choice may reach the form after pick() has returned.
        QTRY_VERIFY(upload.hasFile());
        QCOMPARE(dialog.extensions, QStringList { u"pdf"_s });
        QCOMPARE(upload.fileName(), u"Conditions générales.pdf"_s);
        QCOMPARE(upload.sizeText(), u"25.00 MB"_s);

        upload.clear();
        QVERIFY(!upload.hasFile());
        // Clearing drops the size together with the name, so the next file can't be shown with the
        // old figure.
        QCOMPARE(upload.fileSize(), 0);

        // A path that is gone by the time its size is read leaves the form as it was.
        dialog.answer = m_dir.filePath(u"missing.pdf"_s);
        upload.pick();
        QVERIFY(!upload.hasFile());
    }
};

// Supplies the program's main. The .moc include after it is needed because a class with Q_OBJECT
// is declared in this source file and not in a header.
ORVANTIS_TEST_MAIN(TestLegalTerms)
#include "tst_legal_terms.moc"
