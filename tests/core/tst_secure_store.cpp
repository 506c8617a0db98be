/*
 * Checks a token store that keeps a copy in memory beside a protected credential store, and a
 * preference store backed by a file. The fake credential store can be told to fail or to answer
 * late, and its entries can be changed behind the token store's back. Together the cases fix the
 * order of trust: the protected value wins, and memory answers when that value is absent or cannot
 * be read.
 */
#include "await.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "test_env.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/** The token store with its memory copy, and the preference store. */
class TestSecureStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readPrefersTheProtectedStore()
    {
        FakeCredentialStore credentials;
        SecureStore store(&credentials);
        QVERIFY(!await(store.read()));
        await(store.write(u"a"_s));
        // Changing the entry directly makes the two copies differ, so the next read shows which
        // one wins.
        credentials.entries.insert(u"orvantis_token"_s, u"b"_s);
        QCOMPARE(await(store.read()), std::optional<QString>(u"b"_s));
        credentials.entries.clear();
        // Memory still holds "a": reading "b" from the protected store did not overwrite it.
        QCOMPARE(await(store.read()), std::optional<QString>(u"a"_s));
    }

    void failingStoreFallsBackToMemory_data()
    {
        QTest::addColumn<bool>("failReads");
        QTest::addColumn<bool>("failWrites");
        QTest::newRow("writes fail") << false << true;
        QTest::newRow("reads fail") << true << false;
        QTest::newRow("everything fails") << true << true;
    }
    void failingStoreFallsBackToMemory()
    {
        QFETCH(bool, failReads);
        QFETCH(bool, failWrites);
        FakeCredentialStore credentials;
        credentials.failReads = failReads;
        credentials.failWrites = failWrites;
        // Removal from the protected store fails in all three rows, yet remove() must not throw
        // and must still clear the memory copy.
        credentials.failRemoves = true;
        SecureStore store(&credentials);
        await(store.write(u"tok"_s));
        QCOMPARE(await(store.read()), std::optional<QString>(u"tok"_s));
        await(store.remove());
        QVERIFY(!store.memoryToken());
        // With reads failing too, no source is left and the token is gone. In the other row the
        // answer is left open.
        if (failReads)
            QVERIFY(!await(store.read()));
    }

    void readDuringSlowWriteAnswersTheProtectedValue()
    {
        FakeCredentialStore credentials;
        credentials.entries.insert(u"orvantis_token"_s, u"old"_s);
        SecureStore store(&credentials);
        // The delay is 200 ms while the write starts and 0 for the read that follows, so the read
        // overtakes it and still finds the old entry, although the new token has already been
        // handed to the store.
        credentials.delay = 200ms;
        auto writing = store.write(u"new"_s);
        credentials.delay = 0ms;
        QCOMPARE(await(store.read()), std::optional<QString>(u"old"_s));
        // The task is moved because it cannot be copied, and awaited before the store and its
        // credentials go out of scope.
        await(std::move(writing));
        QCOMPARE(await(store.read()), std::optional<QString>(u"new"_s));
    }

    void prefsRoundTrip()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"prefs.ini"_s);
        {
            Prefs prefs(file);
            QVERIFY(prefs.setString(u"zv_language"_s, u"nl"_s));
            QVERIFY(prefs.setInt(u"zurud_izireviririda_last_id"_s, 42));
            QVERIFY(prefs.setBool(u"zv_demo_mode"_s, true));
            QVERIFY(prefs.setStringList(u"orvantis_sidebar_sections"_s, { u"a"_s, u"b"_s }));
        }
        Prefs prefs(file);
        QCOMPARE(prefs.getString(u"zv_language"_s), std::optional<QString>(u"nl"_s));
        QCOMPARE(prefs.getInt(u"zurud_izireviririda_last_id"_s), std::optional<qint64>(42));
        QCOMPARE(prefs.getBool(u"zv_demo_mode"_s), std::optional<bool>(true));
        QCOMPARE(prefs.getStringList(u"orvantis_sidebar_sections"_s), std::optional<QStringList>({ u"a"_s, u"b"_s }));
        QVERIFY(!prefs.getString(u"missing"_s));
        // A stored text that is not a number reads as absent, not as 0.
        QVERIFY(!prefs.getInt(u"zv_language"_s));
        QVERIFY(prefs.remove(u"zv_language"_s));
        QVERIFY(!prefs.contains(u"zv_language"_s));
    }
};

ORVANTIS_TEST_MAIN_CORE(TestSecureStore)
#include "tst_secure_store.moc"
