// The bank status against the stand-in backend: the rule of the bank set-up prompt (no bank, at
// most once in seven days per shop, once per sign-in) and its stored dates.

#include "shell_rig.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ShellRigValues;

class TstBankStatus : public ShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    /** Due when the shop has no bank and the last prompt for it is more than seven days old. */
    void bankPromptRule_data()
    {
        QTest::addColumn<qint64>("shop");
        QTest::addColumn<QVariant>("lastPromptAgo");
        QTest::addColumn<bool>("due");
        QTest::newRow("never prompted") << qint64(2) << QVariant() << true;
        QTest::newRow("exactly seven days") << qint64(2) << QVariant(7 * day) << false;
        QTest::newRow("seven days and a millisecond") << qint64(2) << QVariant(7 * day + 1) << true;
        QTest::newRow("yesterday") << qint64(2) << QVariant(day) << false;
        QTest::newRow("shop with a bank") << qint64(1) << QVariant() << false;
    }

    void bankPromptRule()
    {
        QFETCH(qint64, shop);
        QFETCH(QVariant, lastPromptAgo);
        QFETCH(bool, due);
        m_bench.backend().data().update(u"users"_s, 1, QJsonObject { { u"default_shop_id"_s, shop } });
        if (lastPromptAgo.isValid()) {
            Prefs prefs(m_bench.prefsPath());
            prefs.setInt(u"zv_bank_setup_dismissed_"_s + QString::number(shop), fixedNow - lastPromptAgo.toLongLong());
        }
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        QCOMPARE(shell->shell.bank()->shouldPromptBankSetup(), due);
    }

    void bankPromptOncePerSignIn()
    {
        m_bench.backend().data().update(u"users"_s, 1, QJsonObject { { u"default_shop_id"_s, 2 } });
        m_bench.backend().data().insert(u"bank_sync_shops"_s, QJsonObject { { u"id"_s, 3 }, { u"available"_s, true }, { u"linked"_s, false } });
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        QVERIFY(shell->shell.bank()->shouldPromptBankSetup());
        QSignalSpy changed(shell->shell.bank(), &BankStatus::statusChanged);
        shell->shell.bank()->markBankSetupPrompted();
        QCOMPARE(changed.count(), 0); // marking does not notify
        QVERIFY(shell->shell.bank()->bankPrompted());
        QCOMPARE(shell->prefs.getInt(u"zv_bank_setup_dismissed_2"_s), fixedNow);
        QVERIFY(!shell->shell.bank()->shouldPromptBankSetup());

        // Another shop without a bank, never prompted: still not before the next sign-in.
        shell->now = fixedNow + 30 * day;
        await(shell->shell.shop()->switchShop(1));
        QVERIFY(!shell->shell.bank()->shouldPromptBankSetup());
        await(shell->shell.shop()->switchShop(2));
        QVERIFY(shell->shell.bank()->bankMissing());
        QVERIFY(!shell->shell.bank()->shouldPromptBankSetup());

        await(shell->shell.logout());
        QVERIFY(!shell->shell.bank()->bankPrompted());
        shell->signIn(1);
        await(shell->shell.refresh());
        QVERIFY(shell->shell.bank()->shouldPromptBankSetup());
    }

    void bankPromptKeyWithoutShop()
    {
        auto shell = m_bench.makeShell();
        QCOMPARE(shell->shell.bank()->bankSetupKey(), u"zv_bank_setup_dismissed_0"_s);
        // Without an open store nothing is stored.
        shell->shell.bank()->markBankSetupPrompted();
        QVERIFY(!shell->prefs.contains(u"zv_bank_setup_dismissed_0"_s));
    }
};

ORVANTIS_TEST_MAIN_CORE(TstBankStatus)

#include "tst_bank_status.moc"
