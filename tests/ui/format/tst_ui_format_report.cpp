/*
 * Checks what opsOpenUrl does with an address: pass it to the opener, drop it silently or, when
 * the opener answers false, show an error toast. init builds a new AppServices from recording and
 * fake parts, and the raw pointer kept from that step lets the tests read the opener afterwards.
 * Toasts are reached through ZvToasts::instance() and not through m_services, so cleanup dismisses
 * them itself before it drops the services.
 */
#include "app/app_services.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "recording_notifier.h"
#include "test_env.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

/** The opening of web, mail and phone addresses through the application's opener. */
class TestUiFormatReport : public QObject {
    Q_OBJECT

private:
    // One directory serves the whole run; m_files numbers the prefs files in it (prefs-1.ini,
    // prefs-2.ini), so no test reads what another one stored.
    QTemporaryDir m_dir;
    int m_files = 0;
    std::unique_ptr<AppServices> m_services;
    // Not owned: init hands both objects over to AppServices, so these pointers must not be used
    // once m_services is reset.
    RecordingUrlOpener* m_opener = nullptr;
    FakeCredentialStore* m_credentials = nullptr;
    QObject m_overlayHost;

    /** The messages of the toasts now shown; every one must be an error toast. */
    static QStringList errorToasts()
    {
        QStringList messages;
        for (const auto& entry : ZvToasts::instance()->toasts()->entries()) {
            // The odd text is returned alone, so a check for an empty list also fails on a toast
            // of another type.
            if (entry.type != ZvToasts::Error)
                return { u"not an error toast: "_s + entry.message };
            messages.append(entry.message);
        }
        return messages;
    }

private Q_SLOTS:
    void init()
    {
        auto opener = std::make_unique<RecordingUrlOpener>();
        auto credentials = std::make_unique<FakeCredentialStore>();
        // Take the pointers before the moves below: a moved-from unique_ptr is null.
        m_opener = opener.get();
        m_credentials = credentials.get();
        m_credentials->entries.insert(SecureStore::tokenKey.toString(), u"token-1"_s);
        AppServicesOptions options;
        options.urlOpener = std::move(opener);
        options.credentialStore = std::move(credentials);
        options.prefs = std::make_unique<Prefs>(m_dir.filePath(u"prefs-%1.ini"_s.arg(++m_files)));
        options.notifier = std::make_unique<RecordingNotifier>();
        m_services = std::make_unique<AppServices>(std::move(options));
        QCOMPARE(AppServices::instance(), m_services.get());
        ZvToasts::instance()->attachHost(&m_overlayHost);
    }
    void cleanup()
    {
        for (const auto& entry : ZvToasts::instance()->toasts()->entries())
            ZvToasts::instance()->dismiss(entry.id);
        ZvToasts::instance()->detachHost(&m_overlayHost);
        // A reset of an empty pointer does nothing, so this also suits the test that has already
        // dropped the services.
        m_services.reset();
    }

    void withoutServicesNothingOpens()
    {
        m_services.reset();
        opsOpenUrl(u"https://web.example.test/"_s);
        QVERIFY(errorToasts().isEmpty());
    }

    // Qt Test runs openUrl once per row, with init and cleanup around it, so the opener starts
    // with an empty record.
    void openUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("opened"); // empty: nothing passed to the system
        QTest::newRow("https") << u"https://web.example.test/documents/12"_s << u"https://web.example.test/documents/12"_s;
        QTest::newRow("http between blanks") << u"  http://web.example.test/a \n"_s << u"http://web.example.test/a"_s;
        QTest::newRow("lenient: a space") << u"https://web.example.test/a b"_s << u"https://web.example.test/a%20b"_s;
        QTest::newRow("upper-case scheme") << u"HTTPS://web.example.test/"_s << u"https://web.example.test/"_s;
        QTest::newRow("local file refused") << u"file:///etc/passwd"_s << QString();
        QTest::newRow("script refused") << u"javascript:alert(1)"_s << QString();
        QTest::newRow("mail") << u"mailto:someone@example.test"_s << u"mailto:someone@example.test"_s;
        QTest::newRow("phone") << u"tel:+3225550101"_s << u"tel:+3225550101"_s;
        QTest::newRow("mail without recipient refused") << u"mailto:"_s << QString();
        QTest::newRow("phone without number refused") << u"tel:"_s << QString();
        QTest::newRow("other scheme refused") << u"sms:+3225550101"_s << QString();
        QTest::newRow("no host refused") << u"https://"_s << QString();
        QTest::newRow("plain words refused") << u"pas une adresse"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void openUrl()
    {
        QFETCH(QString, text);
        QFETCH(QString, opened);
        opsOpenUrl(text);
        // Refusal is silent: the rows with no expected address must not leave a toast either.
        QVERIFY(ZvToasts::instance()->toasts()->entries().isEmpty());
        if (opened.isEmpty()) {
            QVERIFY(m_opener->opened.isEmpty());
        } else {
            QCOMPARE(m_opener->opened.size(), 1);
            // toEncoded keeps percent escapes, so the row with a space compares as %20. The
            // upper-case scheme comes out in lower case because QUrl normalises it.
            QCOMPARE(QString::fromUtf8(m_opener->opened.constFirst().toEncoded()), opened);
        }
    }

    /** When the system cannot open the address, a toast shows it and a tap copies it. */
    void failedOpenOffersTheAddress()
    {
        m_opener->answer = false;
        opsOpenUrl(u" mailto:compta@studio-dubois.test "_s);
        const auto entries = ZvToasts::instance()->toasts()->entries();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().type, ZvToasts::Error);
        QCOMPARE(entries.first().message, u"mailto:compta@studio-dubois.test"_s);
        QCOMPARE(entries.first().title, u"Impossible d'ouvrir l'adresse. Cliquez pour la copier."_s);
        QVERIFY(entries.first().onTap);
        // Clearing first makes sure that the text read below was put there by the tap.
        QGuiApplication::clipboard()->clear();
        entries.first().onTap();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"mailto:compta@studio-dubois.test"_s);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
ORVANTIS_TEST_MAIN(TestUiFormatReport)
#include "tst_ui_format_report.moc"
