#include "await.h"
#include "core/zv_i18n.h"
#include "features/auth/auth_phone.h"
#include "features/auth/auth_strings.h"
#include "test_env.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

/** The named texts of the signed-out screens follow the language at each read; the dial codes of the phone field. */
class TestAuthTexts : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_assets;

    void writeTable(const QString& code, const QJsonObject& table)
    {
        QFile file(m_assets.filePath(code + u".json"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(table).toJson());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // English has the sign-in texts but not the sales terms' link; the blanks of joined texts are part of the keys.
        writeTable(u"en"_s,
            QJsonObject { { u"Se souvenir de moi"_s, u"Remember me"_s }, { u"Facturation"_s, u"Invoicing"_s }, { u"J'accepte les "_s, u"I accept the "_s },
                { u" les "_s, u" the "_s } });
        writeTable(u"nl"_s, QJsonObject { { u"Se souvenir de moi"_s, u"Onthoud mij"_s } });
        ZvI18n::instance()->resetForTests();
        ZvI18n::instance()->setAssetFolder(m_assets.path());
    }
    void cleanup() { await(ZvI18n::instance()->setLanguage(u"fr"_s)); }

    void gettersReadTheLanguageAtEachRead()
    {
        QCOMPARE(AuthStrings::rememberMe(), u"Se souvenir de moi"_s);
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        QCOMPARE(AuthStrings::rememberMe(), u"Remember me"_s);
        // No English entry: the French text.
        QCOMPARE(AuthStrings::cgvLink(), u"Conditions Générales de Vente"_s);
        QCOMPARE(QuizStrings::recapCgvMid(), u" the "_s);
        QCOMPARE(AuthStrings::acceptCgvPrefix(), u"I accept the "_s);
        await(ZvI18n::instance()->setLanguage(u"nl"_s));
        QCOMPARE(AuthStrings::rememberMe(), u"Onthoud mij"_s);
    }

    void brandingChipsKeepPeppol()
    {
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        const QStringList chips = AuthStrings::brandingChips();
        QCOMPARE(chips.size(), 6);
        QCOMPARE(chips.at(0), u"Invoicing"_s);
        QCOMPARE(chips.at(1), u"Peppol"_s);
    }

    // QML bindings on the singleton are told of the change and read again.
    void qmlBindingFollowsTheLanguage()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"qml(
import QtQml
import Orvantis.Auth
QtObject { property string text: AuthStrings.rememberMe }
)qml",
            QUrl(u"qrc:/test.qml"_s));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("text").toString(), u"Se souvenir de moi"_s);
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        QCOMPARE(object->property("text").toString(), u"Remember me"_s);
    }

    void dialCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dial");
        QTest::newRow("BE") << u"BE"_s << u"32"_s;
        QTest::newRow("lower case") << u"lu"_s << u"352"_s;
        QTest::newRow("shared code") << u"CA"_s << u"1"_s;
        QTest::newRow("outside the table") << u"JP"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void dialCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, dial);
        QCOMPARE(dialOf(code), dial);
    }
};

ORVANTIS_TEST_MAIN(TestAuthTexts)
#include "tst_auth_texts.moc"
