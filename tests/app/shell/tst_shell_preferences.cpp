// The shell preferences over a preference file: the stored sidebar value read back, the toggles
// that last this run only before the store is open, and the notice dismissed for this run.

#include "app/shell/shell_preferences.h"
#include "core/platform/prefs.h"

#include "test_env.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <memory>

using namespace Qt::StringLiterals;

class TstShellPreferences : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    /** The preference file of the test; each Prefs over it is one run of the application. */
    [[nodiscard]] QString prefsPath() const { return m_dir->filePath(u"prefs.ini"_s); }

private Q_SLOTS:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    /** "0" reduces the sidebar; a missing or any other value keeps it expanded. */
    void sidebarPreference_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("expanded");
        QTest::newRow("missing") << QVariant() << true;
        QTest::newRow("reduced") << QVariant(u"0"_s) << false;
        QTest::newRow("expanded") << QVariant(u"1"_s) << true;
        QTest::newRow("other value") << QVariant(u"no"_s) << true;
    }
    void sidebarPreference()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, expanded);
        {
            Prefs prefs(prefsPath());
            if (stored.isValid())
                prefs.setString(QString(ShellPreferences::sidebarExpandedKey), stored.toString());
        }
        Prefs prefs(prefsPath());
        ShellPreferences preferences;
        preferences.load(&prefs);
        QCOMPARE(preferences.sidebarExpanded(), expanded);
    }

    void preferencesAreStoredAndReadBack()
    {
        {
            Prefs prefs(prefsPath());
            ShellPreferences preferences;
            // Before load the store is not open: the toggle changes this run only.
            preferences.toggleSidebar();
            QVERIFY(!preferences.sidebarExpanded());
            QVERIFY(!prefs.contains(QString(ShellPreferences::sidebarExpandedKey)));
            preferences.load(&prefs);
            QVERIFY(preferences.sidebarExpanded()); // load read the (missing) stored value
            preferences.toggleSidebar();
            preferences.toggleSection(u"sales"_s);
            preferences.toggleSection(u"bank"_s);
            preferences.toggleSection(u"hr"_s);
            preferences.toggleSection(u"hr"_s); // twice: as before, and stored
            QCOMPARE(prefs.getStringList(QString(ShellPreferences::sidebarSectionsKey)), (QStringList { u"bank"_s, u"sales"_s }));
            preferences.dismissNotice();
            QVERIFY(preferences.noticeDismissed());
        }
        Prefs prefs(prefsPath());
        ShellPreferences again;
        again.load(&prefs);
        QVERIFY(!again.sidebarExpanded());
        QCOMPARE(again.collapsedSections(), (QSet<QString> { u"bank"_s, u"sales"_s }));
        QVERIFY(!again.noticeDismissed()); // this run's only
    }

    /** Every section opened again leaves no collapsed section in the file, and no value the file cannot hold. */
    void lastSectionOpenedLeavesNoInvalidValue()
    {
        {
            Prefs prefs(prefsPath());
            ShellPreferences preferences;
            preferences.load(&prefs);
            preferences.toggleSection(u"management"_s);
            preferences.toggleSection(u"more"_s);
            preferences.toggleSection(u"management"_s);
            preferences.toggleSection(u"more"_s);
        }
        QFile file(prefsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(!text.contains(QByteArray(ShellPreferences::sidebarSectionsKey.data())), text.constData());
        Prefs prefs(prefsPath());
        ShellPreferences again;
        again.load(&prefs);
        QVERIFY(again.collapsedSections().isEmpty());
    }
};

ORVANTIS_TEST_MAIN_CORE(TstShellPreferences)

#include "tst_shell_preferences.moc"
