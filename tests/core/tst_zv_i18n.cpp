/*
 * Runs the language service against small JSON tables written to a temporary folder, checking
 * translated texts, counts, number formats and the catalogue for Qt's own texts. The service is a
 * process-wide singleton, so a test that uses its state first calls service(), which resets it and
 * gives it a fresh preferences file; the tables from initTestCase() are shared by the whole run.
 * Switches are asynchronous: a test awaits setLanguage() and then reads the result at once, from
 * C++ or from a loaded QML scene. The German table is deliberately invalid JSON, so German also
 * stands for the failed load.
 */
#include "await.h"
#include "core/i18n.h"
#include "core/platform/prefs.h"
#include "core/zv_i18n.h"
#include "qml_scene.h"
#include "test_env.h"

#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

/** The language service: tables, placeholders, the stored choice, overlapping switches, QML re-translation. */
class TestZvI18n : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_assets;
    QTemporaryDir m_dir;
    // Numbers the preferences files: p1.ini for the first service() call, p2.ini for the next, so
    // a language stored by one test is not read by another.
    int m_files = 0;
    // Owned here, while the service gets only a raw pointer. Declared after m_dir, so it is
    // destroyed before the folder that holds its file.
    std::unique_ptr<Prefs> m_prefs;

    // Call it once at the start of a test: a second call replaces m_prefs and destroys the
    // previous object. In a data-driven test it runs again for each row.
    ZvI18n& service()
    {
        ZvI18n& i18n = *ZvI18n::instance();
        i18n.resetForTests();
        i18n.setAssetFolder(m_assets.path());
        // The previous Prefs dies in this assignment, so setPrefs() has to follow before the
        // service uses its preferences again.
        m_prefs = std::make_unique<Prefs>(m_dir.filePath(u"p%1.ini"_s.arg(++m_files)));
        i18n.setPrefs(m_prefs.get());
        // The default locale is global to the process and a switch changes it (englishTable() ends
        // on en_GB), so it is put back for each test.
        QLocale::setDefault(QLocale(u"fr_BE"_s));
        return i18n;
    }
    void writeAsset(const QString& code, const QByteArray& json)
    {
        QFile file(m_assets.filePath(code + u".json"_s));
        // A failed QVERIFY leaves only this helper, not its caller, though the running test
        // function is still marked as failed.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Holds edge cases beside plain entries: an empty translation, a value that is a number
        // rather than a string, and a "word|context" key. The odd entries must not stop the rest
        // of the table from loading.
        writeAsset(u"en"_s,
            R"({"Fermer":"Close","Reçus":"Receipts","Reçus|peppol":"Received","Bonjour {name}":"Hello {name}","Vide":"","Nombre":3,)"
            R"("{count} actif":"{count} active","{count} actifs":"{count} active","{n} client":"{n} customer","{n} clients":"{n} customers"})");
        writeAsset(u"nl"_s, R"({"Fermer":"Sluiten"})");
        // Not parseable on purpose: tests that switch to German expect a logged failure and French
        // texts.
        writeAsset(u"de"_s, "{ not json");
    }

    void frenchReturnsTheSource()
    {
        ZvI18n& i18n = service();
        QCOMPARE(i18n.translate(u"Fermer"_s), u"Fermer"_s);
        QCOMPARE(zvTr(u"Bonjour {name}"_s, { { u"name"_s, u"Lea"_s } }), u"Bonjour Lea"_s);
    }

    // The service is in French for these rows, so the text itself is the template and only the
    // filling is tested. A name without a value keeps its braces, while a name with a null value
    // becomes empty.
    void placeholders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("expected");
        QTest::newRow("filled") << u"{count} lignes"_s << QVariantMap { { u"count"_s, 3 } } << u"3 lignes"_s;
        QTest::newRow("other name") << u"{count} lignes"_s << QVariantMap { { u"n"_s, 3 } } << u"{count} lignes"_s;
        // A name may not begin with a digit: {1x} stays as written even though a value called "1x"
        // is supplied, and {x} becomes 2.
        QTest::newRow("digit first") << u"{1x} et {x}"_s << QVariantMap { { u"1x"_s, 1 }, { u"x"_s, 2 } } << u"{1x} et 2"_s;
        QTest::newRow("null value") << u"[{a}]"_s << QVariantMap { { u"a"_s, QVariant() } } << u"[]"_s;
        QTest::newRow("no values") << u"{a}"_s << QVariantMap {} << u"{a}"_s;
    }
    void placeholders()
    {
        QFETCH(QString, text);
        QFETCH(QVariantMap, values);
        QFETCH(QString, expected);
        QCOMPARE(service().translate(text, values), expected);
    }

    void englishTable()
    {
        ZvI18n& i18n = service();
        await(i18n.setLanguage(u"EN-gb"_s));
        QCOMPARE(i18n.code(), u"en"_s);
        QCOMPARE(i18n.translate(u"Fermer"_s), u"Close"_s);
        QCOMPARE(i18n.translate(u"Bonjour {name}"_s, { { u"name"_s, u"Lea"_s } }), u"Hello Lea"_s);
        // An empty translation counts as missing, so the French source is shown rather than a
        // blank.
        QCOMPARE(i18n.translate(u"Vide"_s), u"Vide"_s);
        QCOMPARE(i18n.translate(u"Pas traduit"_s), u"Pas traduit"_s);
        QCOMPARE(QLocale().name(), u"en_GB"_s);
        // What is stored is the normalized code, not the "EN-gb" that was passed in.
        QCOMPARE(m_prefs->getString(u"zv_language"_s), std::optional<QString>(u"en"_s));
        // Goes through Qt's own lookup with a context no table mentions, the way texts outside
        // zvTr() are asked for.
        QCOMPARE(QCoreApplication::translate("AnyContext", "Fermer"), u"Close"_s);
    }

    void brokenTableShowsFrench()
    {
        ZvI18n& i18n = service();
        // Has to be registered before the switch that logs it. It is also a check: Qt Test fails
        // the function if the message never comes.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^i18n: cannot load de: "_s));
        await(i18n.setLanguage(u"de"_s));
        QCOMPARE(i18n.code(), u"de"_s);
        QCOMPARE(i18n.translate(u"Fermer"_s), u"Fermer"_s);
        QCOMPARE(QLocale().name(), u"de_DE"_s);
        // Created after the first switch, so it counts only signals from choosing the same
        // language again, which must give none.
        QSignalSpy changed(&i18n, &ZvI18n::changed);
        await(i18n.setLanguage(u"de"_s));
        QCOMPARE(changed.size(), 0);
    }

    void overlappingSwitchesEndInTheLast()
    {
        ZvI18n& i18n = service();
        // Not awaited yet, so the German switch starts while this one may still be pending.
        auto toDutch = i18n.setLanguage(u"nl"_s);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^i18n: cannot load de: "_s));
        auto toGerman = i18n.setLanguage(u"de"_s);
        await(std::move(toDutch));
        await(std::move(toGerman));
        QCOMPARE(i18n.code(), u"de"_s);
        // The overtaken switch still leaves its table loaded; only the current language is decided
        // by the last call. Had Dutch won, the next line would read "Sluiten".
        QVERIFY(i18n.hasTable(u"nl"_s));
        QCOMPARE(i18n.translate(u"Fermer"_s), u"Fermer"_s);
    }

    void normalize_data()
    {
        QTest::addColumn<std::optional<QString>>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("EN-gb") << std::optional<QString>(u"EN-gb"_s) << u"en"_s;
        QTest::newRow("nl_BE") << std::optional<QString>(u"nl_BE"_s) << u"nl"_s;
        QTest::newRow("spaces") << std::optional<QString>(u"  DE "_s) << u"de"_s;
        // Shows that a longer word is not cut down to a code: "nederlands" gives the French
        // default, not "nl".
        QTest::newRow("word") << std::optional<QString>(u"nederlands"_s) << u"fr"_s;
        QTest::newRow("es") << std::optional<QString>(u"es"_s) << u"fr"_s;
        QTest::newRow("absent") << std::optional<QString>() << u"fr"_s;
    }
    void normalize()
    {
        QFETCH(std::optional<QString>, input);
        QFETCH(QString, expected);
        QCOMPARE(ZvI18n::normalize(input), expected);
    }

    void languageIds()
    {
        QCOMPARE(ZvI18n::codeForLanguageId(3), std::optional<QString>(u"de"_s));
        QCOMPARE(ZvI18n::codeForLanguageId(1), std::optional<QString>(u"en"_s));
        // An id without a language gives an empty optional, with no fallback to French, unlike
        // normalize() and intlLocaleFor().
        QVERIFY(!ZvI18n::codeForLanguageId(5));
        QCOMPARE(ZvI18n::intlLocaleFor(u"xx"_s), u"fr_BE"_s);
    }

    void initRestoresTheStoredLanguage()
    {
        ZvI18n& i18n = service();
        // Padded and in capitals, so init() has to normalize what it reads from the preferences,
        // just as setLanguage() does with its argument.
        m_prefs->setString(u"zv_language"_s, u" NL "_s);
        await(i18n.init());
        QCOMPARE(i18n.code(), u"nl"_s);
        QCOMPARE(i18n.translate(u"Fermer"_s), u"Sluiten"_s);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^i18n: cannot load de: "_s));
        // The other tables may arrive after init() has completed, hence the polling. The broken
        // German one must also end up reported by hasTable(), although its load fails.
        QTRY_VERIFY(i18n.hasTable(u"en"_s) && i18n.hasTable(u"de"_s));
    }

    void qmlTextsFollowTheLanguage()
    {
        ZvI18n& i18n = service();
        QmlScene scene(200, 100);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nItem { ZvI18nScope {} Text { objectName: 't'; text: qsTr('Fermer') } }"),
            qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(scene.find(u"t"_s)->property("text").toString(), u"Fermer"_s);
        await(i18n.setLanguage(u"en"_s));
        // Read without polling: the QML texts must already be re-translated when the awaited
        // switch completes.
        QCOMPARE(scene.find(u"t"_s)->property("text").toString(), u"Close"_s);
        await(i18n.setLanguage(u"fr"_s));
        QCOMPARE(scene.find(u"t"_s)->property("text").toString(), u"Fermer"_s);
    }

    /**
     * A count's text takes the form of the tables that the language's rule gives: the singular below 2 in French, for 1
     * alone in English; no French ending is joined to the translated word ("2 actives").
     */
    void countsTakeTheLanguagesForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("count");
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("many");
        QTest::addColumn<QString>("expected");
        const QString client = u"{n} client"_s, clients = u"{n} clients"_s, active = u"{count} actif"_s, actives = u"{count} actifs"_s;
        QTest::newRow("fr none") << u"fr"_s << 0.0 << client << clients << u"0 client"_s;
        QTest::newRow("fr one") << u"fr"_s << 1.0 << client << clients << u"1 client"_s;
        QTest::newRow("fr two") << u"fr"_s << 2.0 << client << clients << u"2 clients"_s;
        QTest::newRow("en none") << u"en"_s << 0.0 << client << clients << u"0 customers"_s;
        QTest::newRow("en one") << u"en"_s << 1.0 << client << clients << u"1 customer"_s;
        // The sign does not matter to the English rule: only 1 takes the singular, so -2 reads
        // "customers".
        QTest::newRow("en two below zero") << u"en"_s << -2.0 << client << clients << u"-2 customers"_s;
        QTest::newRow("en two vehicles active") << u"en"_s << 2.0 << active << actives << u"2 active"_s;
        QTest::newRow("fr two vehicles active") << u"fr"_s << 2.0 << active << actives << u"2 actifs"_s;
    }
    void countsTakeTheLanguagesForm()
    {
        QFETCH(QString, language);
        QFETCH(double, count);
        QFETCH(QString, one);
        QFETCH(QString, many);
        QFETCH(QString, expected);
        ZvI18n& i18n = service();
        await(i18n.setLanguage(language));
        // The count is passed under both names because the rows use either {n} or {count}; the
        // unused one has no effect. For 0 in English the plural "{n} clients" is chosen, looked up
        // as "{n} customers", then filled to "0 customers".
        QCOMPARE(zvTrCount(count, one, many, { { u"n"_s, count }, { u"count"_s, count } }), expected);
    }

    /**
     * What a binding shows of a C++ format in the language's digits follows a switch, as a qsTr() text does, however
     * the binding reaches it: a formatter called in the binding, or one a property holds and a count-up calls with its
     * frame's value (the figure cards').
     */
    void formatsInBindingsFollowTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("english");
        QTest::newRow("a formatter called") << QByteArray("ZvLabel { objectName: 't'; text: Ops.fixed(8.4, 1) }") << u"8,4"_s << u"8.4"_s;
        QTest::newRow("thousands") << QByteArray("ZvLabel { objectName: 't'; text: Ops.fixed(7424.5, 1) }") << u"7 424,5"_s << u"7,424.5"_s;
        // Here the arrow function, not a text binding in this snippet, calls Ops.fixed(), so the
        // displayed text depends on the language only through the formatter the component holds.
        QTest::newRow("a formatter held by a count-up")
            << QByteArray("ZvCountedFigure { objectName: 'figure'; width: 200; numericValue: 71.2; formatter: (v) => Ops.fixed(v, 1) + '%' }") << u"71,2%"_s
            << u"71.2%"_s;
    }
    void formatsInBindingsFollowTheLanguage()
    {
        QFETCH(QByteArray, item);
        QFETCH(QString, french);
        QFETCH(QString, english);
        ZvI18n& i18n = service();
        QmlScene scene(300, 100);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.App\nItem { ZvI18nScope {}\n" + item + "\n}"),
            qPrintable(scene.errors().join(u'\n')));
        QObject* text = scene.find(u"t"_s);
        // The count-up row has no item named 't'; its text is an item inside the component, found
        // by that item's own name.
        if (!text)
            text = scene.find(u"figureCount"_s);
        QVERIFY(text);
        // Polls because the count-up needs time to reach 71.2. After a switch the comparisons are
        // immediate, so the new digits must show at once rather than through another count.
        QTRY_COMPARE(text->property("text").toString(), french);
        await(i18n.setLanguage(u"en"_s));
        QCOMPARE(text->property("text").toString(), english);
        await(i18n.setLanguage(u"fr"_s));
        QCOMPARE(text->property("text").toString(), french);
    }

    /** One French word, two translations: qsTr's second argument picks the "word|context" entry. */
    void qmlContextPicksItsOwnEntry()
    {
        ZvI18n& i18n = service();
        QmlScene scene(200, 100);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nItem { ZvI18nScope {}"
                            " Text { objectName: 'box'; text: qsTr('Reçus', 'peppol') }"
                            " Text { objectName: 'plain'; text: qsTr('Reçus') }"
                            " Text { objectName: 'unknown'; text: qsTr('Fermer', 'nowhere') } }"),
            qPrintable(scene.errors().join(u'\n')));
        // In French the source is shown without its context: "peppol" must never appear in the
        // text.
        QCOMPARE(scene.find(u"box"_s)->property("text").toString(), u"Reçus"_s);
        await(i18n.setLanguage(u"en"_s));
        QCOMPARE(scene.find(u"box"_s)->property("text").toString(), u"Received"_s);
        QCOMPARE(scene.find(u"plain"_s)->property("text").toString(), u"Receipts"_s);
        QCOMPARE(scene.find(u"unknown"_s)->property("text").toString(), u"Close"_s); // the word's own entry
        await(i18n.setLanguage(u"fr"_s));
    }

    /** Qt's own texts (the file dialogs') take the language's catalogue on each switch, and stay English without one. */
    void qtCatalogueFollowsEachSwitch()
    {
        // A catalogue holding one file dialog text, "&Open" in German; made by lrelease.
        QTemporaryDir folder;
        QFile file(folder.filePath(u"qtbase_de.qm"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddda70000000264654200000008002b66be000000006900000033030000000e00d6"
                                       "002600660066006e0065006e08000000000600000005264f70656e070000000b5146696c654469616c6f670188000000020101"));
        // Closed now so that the bytes are on disk before the service looks for the catalogue.
        file.close();
        // Qt returns the source text when no translator answers, so "&Open" here means that no
        // catalogue is in use.
        const auto open = [] { return QCoreApplication::translate("QFileDialog", "&Open"); };
        const auto close = [] { return QCoreApplication::translate("Page", "Fermer"); };

        ZvI18n& i18n = service();
        i18n.setQtCatalogueFolder(folder.path());
        QCOMPARE(open(), u"&Open"_s); // French: no catalogue in the folder
        QVERIFY(i18n.qtCatalogue().isEmpty());

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^i18n: cannot load de: "_s));
        await(i18n.setLanguage(u"de"_s));
        QCOMPARE(open(), u"Ö&ffnen"_s);
        QCOMPARE(i18n.qtCatalogue(), file.fileName());
        QCOMPARE(close(), u"Fermer"_s); // the broken German table: the French text

        await(i18n.setLanguage(u"en"_s));
        QCOMPARE(open(), u"&Open"_s);
        QVERIFY(i18n.qtCatalogue().isEmpty());
        QCOMPARE(close(), u"Close"_s); // the tables still answer behind Qt's catalogue

        await(i18n.setLanguage(u"de"_s));
        QCOMPARE(open(), u"Ö&ffnen"_s);
        // Straight from German to a language without a catalogue: the German one must be dropped,
        // not kept until another replaces it.
        await(i18n.setLanguage(u"nl"_s));
        QCOMPARE(open(), u"&Open"_s);
        QCOMPARE(close(), u"Sluiten"_s);
        QVERIFY(i18n.qtCatalogue().isEmpty());

        // A catalogue in use goes with its folder.
        await(i18n.setLanguage(u"de"_s));
        QCOMPARE(open(), u"Ö&ffnen"_s);
        // Changing the folder must take effect without a language switch: German is still current,
        // yet its catalogue is gone. This also releases the file before the temporary folder is
        // deleted.
        i18n.setQtCatalogueFolder(folder.filePath(u"none"_s));
        QCOMPARE(open(), u"&Open"_s);
        await(i18n.setLanguage(u"fr"_s));
    }
};

// The class with Q_OBJECT lives in this .cpp, so the generated .moc has to be included after its
// definition.
ORVANTIS_TEST_MAIN(TestZvI18n)
#include "tst_zv_i18n.moc"
