// The social contributions' vocabulary: type, status and instalment labels (unknown keys kept, case counting), the
// tones, the card slugs, the year choices on the local clock, the default payment type, the counter logo's address,
// base names of local paths, the display name and the error report's toasts.

#include "answered_dialogs.h"
#include "await.h"
#include "core/api_exception.h"
#include "core/zv_i18n.h"
#include "features/social_contributions/social_contribution_vocabulary.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_social_contribution_vocabulary {
// Reads the text of the entry at the end of the toast list. That list belongs to a shared instance
// rather than to one test, so a message is best compared right after the call that should raise
// it. An empty list gives an empty string, because last() must not be called on an empty QList.
QString lastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}
// Same entry as lastToast(), read for its kind. The -1 stands for an empty list and keeps last()
// from being called on it.
int lastToastType()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? -1 : int(entries.last().type);
}

// Each function ending in _data fills the table for the test of the same name, which then runs
// once per row. The expected labels are French unless a row names another language, so a test that
// switches the language has to put French back before the next one runs.
class TestSocialContributionVocabulary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The slug travels as a QVariant so that a row can also hold no slug at all: the invalid
    // QVariant() of the last row, which must come out as "-" and not as an empty label.
    void typeLabels_data()
    {
        QTest::addColumn<QVariant>("slug");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("known");
        QTest::newRow("provisional") << QVariant(u"provisional"_s) << u"Acompte provisionnel"_s << true;
        QTest::newRow("regularization") << QVariant(u"regularization"_s) << u"Régularisation"_s << true;
        QTest::newRow("voluntary") << QVariant(u"voluntary"_s) << u"Versement volontaire"_s << true;
        // Slugs are compared with their case: "Provisional" isn't found, so it is handed back as
        // its own label and has no type info.
        QTest::newRow("a capital letter is another slug") << QVariant(u"Provisional"_s) << u"Provisional"_s << false;
        QTest::newRow("unknown") << QVariant(u"special"_s) << u"special"_s << false;
        QTest::newRow("none") << QVariant() << u"-"_s << false;
    }
    void typeLabels()
    {
        QFETCH(QVariant, slug);
        QFETCH(QString, label);
        QFETCH(bool, known);
        // Validity is tested, not emptiness: an invalid variant becomes nullopt, while any string,
        // even an empty one, would be passed on as a present key.
        const std::optional<QString> key = slug.isValid() ? std::optional<QString>(slug.toString()) : std::nullopt;
        QCOMPARE(scTypeLabel(key), label);
        QCOMPARE(scTypeInfo(key).has_value(), known);
        // The same slug goes in a second time through the variant-based call, which has to agree
        // with scTypeLabel() on the label, for unknown and absent slugs too.
        const QVariantMap face = SocialContributionVocabulary::typeInfo(slug);
        QCOMPARE(face.value(u"label"_s).toString(), label);
        // An unknown type is drawn grey with the plain file icon.
        if (!known)
            QCOMPARE(face.value(u"tone"_s).toMap().value(u"background"_s).value<QColor>(), QColor::fromRgba(0xFFF3F4F6));
    }

    // The order matters beyond this list: the page's tests expect tab 2 to filter on
    // "regularization" and tab 3 on "voluntary", which is the position here plus one, tab 0 being
    // left for no type.
    void typesInTheirOrderWithTheirTones()
    {
        const QList<SocialContributionTypeInfo> types = kScTypes();
        QCOMPARE(types.size(), 3);
        QCOMPARE(types.at(0).slug, u"provisional"_s);
        QCOMPARE(types.at(1).slug, u"regularization"_s);
        QCOMPARE(types.at(2).slug, u"voluntary"_s);
        QCOMPARE(types.at(1).toneBackground, 0xFFF3E8FFu);
        QCOMPARE(types.at(2).colour, 0xFF06B6D4u);
    }

    // One key is put through both label functions, because the two vocabularies overlap without
    // being equal. "cancelled" is known to both; "active" is a status and comes back unchanged as
    // an instalment; "partial" is the reverse. The tone belongs to the status alone.
    void statusAndInstallmentLabels_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("installment");
        QTest::addColumn<QColor>("tone");
        // fromRgba() reads 0xAARRGGBB and keeps the alpha: 0xFFD1FAE5 is opaque, with red D1,
        // green FA and blue E5.
        QTest::newRow("active") << u"active"_s << u"Active"_s << u"active"_s << QColor::fromRgba(0xFFD1FAE5);
        QTest::newRow("completed") << u"completed"_s << u"Terminée"_s << u"completed"_s << QColor::fromRgba(0xFFDBEAFE);
        QTest::newRow("cancelled") << u"cancelled"_s << u"Annulée"_s << u"Annulée"_s << QColor::fromRgba(0xFFFEE2E2);
        QTest::newRow("paused") << u"paused"_s << u"En pause"_s << u"paused"_s << QColor::fromRgba(0xFFFEF3C7);
        // Known as an instalment but not as a status, so its tone is the grey that the unknown
        // "archived" gets as well.
        QTest::newRow("partial") << u"partial"_s << u"partial"_s << u"Partielle"_s << QColor::fromRgba(0xFFF3F4F6);
        QTest::newRow("archived: kept") << u"archived"_s << u"archived"_s << u"archived"_s << QColor::fromRgba(0xFFF3F4F6);
    }
    void statusAndInstallmentLabels()
    {
        QFETCH(QString, key);
        QFETCH(QString, status);
        QFETCH(QString, installment);
        QFETCH(QColor, tone);
        QCOMPARE(scStatusLabel(key), status);
        QCOMPARE(scInstallmentLabel(key), installment);
        QCOMPARE(scStatusTone(key).value(u"background"_s).value<QColor>(), tone);
    }

    void labelsFollowTheLanguage()
    {
        // The English texts are copied into locals and compared after the return to French. A
        // failing QCOMPARE leaves the function at once, so comparing earlier could leave English
        // set for the tests that follow.
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        const QString english = kScTypes().first().label;
        const QString status = kScStatusLabels().at(1).second;
        await(ZvI18n::instance()->setLanguage(u"fr"_s));
        QCOMPARE(english, u"Provisional instalment"_s);
        QCOMPARE(status, u"Completed"_s);
        // The list is asked for again after the switch back. Labels therefore have to be looked up
        // at each call; a list kept from the first use would still hold the English text.
        QCOMPARE(kScTypes().first().label, u"Acompte provisionnel"_s);
    }

    /**
     * The labels the backend sends are French: shown as sent in French, else translated, else the known key's own
     * label; a label of an unknown key stays as sent.
     */
    void sentLabelsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("sentFrequency");
        QTest::addColumn<QString>("typeLabel");
        QTest::addColumn<QString>("frequencyLabel");
        // In French the sent text wins over the app's own wording: the result is "Provisionnelle",
        // although the label of the key "provisional" is "Acompte provisionnel".
        QTest::newRow("fr: as sent") << u"fr"_s << u"provisional"_s << u"quarterly"_s << u"Trimestrielle"_s << u"Provisionnelle"_s << u"Trimestrielle"_s;
        QTest::newRow("en: translated, else the key's label")
            << u"en"_s << u"provisional"_s << u"quarterly"_s << u"Trimestrielle"_s << u"Provisional instalment"_s << u"Quarterly"_s;
        // The sent type label is "Provisionnelle" in every row, which contradicts "voluntary"
        // here. The expected "Freiwillige Zahlung" shows that the key decides, not the sent text.
        QTest::newRow("de: the key's label") << u"de"_s << u"voluntary"_s << u"monthly"_s << u"Chaque mois"_s << u"Freiwillige Zahlung"_s << u"Monatlich"_s;
        QTest::newRow("en: unknown keys keep the sent label")
            << u"en"_s << u"special"_s << u"weekly"_s << u"Chaque semaine"_s << u"Provisionnelle"_s << u"Chaque semaine"_s;
    }
    void sentLabelsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, type);
        QFETCH(QString, frequency);
        QFETCH(QString, sentFrequency);
        // The guard is made before the language changes, so French comes back however the function
        // ends, including an early return from a failed comparison.
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        await(ZvI18n::instance()->setLanguage(language));
        const SocialContribution sent = SocialContribution::fromJson(QJsonObject { { u"id"_s, 1 }, { u"contribution_type"_s, type },
            { u"contribution_type_label"_s, u"Provisionnelle"_s }, { u"frequency"_s, frequency }, { u"frequency_label"_s, sentFrequency } });
        QTEST(SocialContributionVocabulary::typeLabelOf(QVariant::fromValue(sent)), "typeLabel");
        QTEST(SocialContributionVocabulary::frequencyLabelOf(QVariant::fromValue(sent)), "frequencyLabel");
    }

    // Case is ignored here, unlike for the type slugs: "CARTE" in capitals still counts as a card.
    // An empty slug is not one.
    void cardSlugs_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<bool>("card");
        QTest::newRow("Bancontact") << u"Bancontact"_s << true;
        QTest::newRow("CARTE") << u"CARTE"_s << true;
        QTest::newRow("debitcard") << u"debitcard"_s << true;
        QTest::newRow("banktransfert") << u"banktransfert"_s << false;
        QTest::newRow("visa") << u"visa"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void cardSlugs()
    {
        QFETCH(QString, slug);
        QFETCH(bool, card);
        QCOMPARE(scIsCardSlug(slug), card);
    }

    // The list runs downwards from next year to five years back, seven entries in all: for 2026 it
    // goes from 2027 to 2021. On 1 January the whole window has already moved up by one.
    void yearsFromTheLocalDate_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QList<int>>("years");
        QTest::newRow("2026") << QDate(2026, 6, 1) << QList<int> { 2027, 2026, 2025, 2024, 2023, 2022, 2021 };
        QTest::newRow("1 January") << QDate(2027, 1, 1) << QList<int> { 2028, 2027, 2026, 2025, 2024, 2023, 2022 };
    }
    void yearsFromTheLocalDate()
    {
        QFETCH(QDate, today);
        QFETCH(QList<int>, years);
        // The date is passed in, so the expected lists don't depend on the day the test runs.
        QCOMPARE(scYears(today), years);
    }

    // The expected value is the id of the chosen type, and ids are the position in the list plus
    // one. With "cash", "banktransfert", "card" the transfer is second, hence 2; without a
    // transfer the first entry is taken, hence 1.
    void defaultPaymentType_data()
    {
        QTest::addColumn<QStringList>("slugs");
        QTest::addColumn<qint64>("expected"); // 0: none
        QTest::newRow("transfer second") << QStringList { u"cash"_s, u"banktransfert"_s, u"card"_s } << qint64(2);
        QTest::newRow("no transfer: the first") << QStringList { u"cash"_s, u"card"_s } << qint64(1);
        // "bank_transfer" with an underscore isn't recognised as the transfer. If it were, the
        // answer would be 1, the first entry, instead of 2.
        QTest::newRow("the spelling counts") << QStringList { u"bank_transfer"_s, u"banktransfert"_s } << qint64(2);
        QTest::newRow("empty") << QStringList {} << qint64(0);
    }
    void defaultPaymentType()
    {
        QFETCH(QStringList, slugs);
        QFETCH(qint64, expected);
        QList<PaymentType> types;
        for (qsizetype i = 0; i < slugs.size(); ++i) {
            PaymentType type;
            // Ids start at 1, which leaves 0 free to mean that no type was chosen, as value_or(0)
            // gives below for the empty list.
            type.id = i + 1;
            type.slug = slugs.at(i);
            types.append(type);
        }
        QCOMPARE(scDefaultPaymentType(types).value_or(0), expected);
    }

    void counterLogoAddresses_data()
    {
        QTest::addColumn<QVariant>("logo");
        QTest::addColumn<QString>("address");
        QTest::newRow("none") << QVariant() << QString();
        QTest::newRow("empty") << QVariant(u""_s) << QString();
        QTest::newRow("relative") << QVariant(u"counters/ucm.png"_s) << u"https://web.test/storage/counters/ucm.png"_s;
        // A leading "storage/", with or without a slash before it, is taken off before the prefix
        // goes on, so that this path and the bare "counters/ucm.png" lead to the same address
        // instead of a doubled storage/storage/.
        QTest::newRow("under storage/") << QVariant(u"storage/counters/ucm.png"_s) << u"https://web.test/storage/counters/ucm.png"_s;
        QTest::newRow("under /storage/") << QVariant(u"/storage/counters/ucm.png"_s) << u"https://web.test/storage/counters/ucm.png"_s;
        QTest::newRow("another root gets the prefix") << QVariant(u"/images/ucm.png"_s) << u"https://web.test/storage//images/ucm.png"_s;
        QTest::newRow("web address unchanged") << QVariant(u"https://cdn.test/ucm.svg"_s) << u"https://cdn.test/ucm.svg"_s;
    }
    void counterLogoAddresses()
    {
        QFETCH(QVariant, logo);
        QFETCH(QString, address);
        const std::optional<QString> path = logo.isValid() ? std::optional<QString>(logo.toString()) : std::nullopt;
        // No address and an empty address both read as an empty string here, which is what the
        // first two rows expect.
        QCOMPARE(scCounterLogoUrl(path, u"https://web.test"_s).value_or(QString()), address);
    }

    // Both separators are cut on whichever platform the test runs. QFileInfo wouldn't do for this,
    // as it takes a backslash for an ordinary character outside Windows.
    void baseNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("linux") << u"/home/camille/avis 2026.pdf"_s << u"avis 2026.pdf"_s;
        QTest::newRow("windows") << u"C:\\Users\\camille\\avis.pdf"_s << u"avis.pdf"_s;
        // The last separator of either kind decides: after "C:\Users/camille\scans/" what remains
        // is "avis.png".
        QTest::newRow("mixed") << u"C:\\Users/camille\\scans/avis.png"_s << u"avis.png"_s;
        QTest::newRow("bare") << u"avis.pdf"_s << u"avis.pdf"_s;
    }
    void baseNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(scBaseName(path), name);
    }

    void displayNameAndPeriod_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("period");
        // A name that was sent is used as it is. Without one, as in the next row, the type's label
        // and the year make the name: "Versement volontaire 2025".
        QTest::newRow("named, quarter") << QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"Cotisations T2"_s }, { u"year"_s, 2026 }, { u"quarter"_s, 2 } }
                                        << u"Cotisations T2"_s << u"2026 Q2"_s;
        QTest::newRow("by type") << QJsonObject { { u"id"_s, 2 }, { u"contribution_type"_s, u"voluntary"_s }, { u"year"_s, 2025 } }
                                 << u"Versement volontaire 2025"_s << u"2025"_s;
        // A missing year shows as "-" in the period, so quarter 3 alone gives "- Q3".
        QTest::newRow("no year") << QJsonObject { { u"id"_s, 3 }, { u"contribution_type"_s, u"regularization"_s }, { u"quarter"_s, 3 } } << u"Régularisation"_s
                                 << u"- Q3"_s;
    }
    void displayNameAndPeriod()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, name);
        QFETCH(QString, period);
        const SocialContribution contribution = SocialContribution::fromJson(json);
        // The beginning alone is compared, which leaves open what may follow the type's label when
        // there is no year.
        QVERIFY2(scDisplayName(contribution).startsWith(name), qPrintable(scDisplayName(contribution)));
        QCOMPARE(contribution.period(), period);
    }

    void reportError_data()
    {
        QTest::addColumn<int>("kind"); // 0 ApiException, 1 network failure
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("type");
        // The 404 is looked at before the fallback: "Échec" is ignored and the toast is an
        // information, not an error.
        QTest::newRow("404: web only, even with a fallback") << 0 << 404 << u"Échec"_s << u"Disponible uniquement sur la version web"_s << int(ZvToasts::Info);
        QTest::newRow("422: the message") << 0 << 422 << QString() << u"Montant invalide"_s << int(ZvToasts::Error);
        // A network failure has its own text, "refused", but the user sees the fallback or,
        // without one, the general "Erreur".
        QTest::newRow("network, no fallback") << 1 << 0 << QString() << u"Erreur"_s << int(ZvToasts::Error);
        QTest::newRow("network, a fallback") << 1 << 0 << u"Échec du paiement"_s << u"Échec du paiement"_s << int(ZvToasts::Error);
    }
    void reportError()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, fallback);
        QFETCH(QString, toast);
        QFETCH(int, type);
        // The backend is started before the page is built on it, and being declared first it is
        // also destroyed last, after the page and the preferences folder.
        StandInBackend backend;
        QVERIFY(backend.start() > 0);
        QTemporaryDir dir;
        TestPageContext page(backend, dir.filePath(u"prefs.ini"_s));
        // make_exception_ptr() wraps the exception without throwing it here. The status counts for
        // kind 0 alone; the 0 in the network rows is a filler.
        const std::exception_ptr failure = kind == 0 ? std::make_exception_ptr(ApiException(status, u"Montant invalide"_s))
                                                     : std::make_exception_ptr(ApiNetworkException(QNetworkReply::ConnectionRefusedError, u"refused"_s));
        scReportError(&page.context, failure, fallback);
        QCOMPARE(lastToast(), toast);
        QCOMPARE(lastToastType(), type);
    }

private:
    AnsweredDialogs m_dialogs;

private Q_SLOTS:
    // Qt Test finds these two by name and runs them before the first and after the last test,
    // although they are declared at the end of the class.
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase() { m_dialogs.detach(); }
};

// The class with Q_OBJECT is defined in this .cpp, which is why its .moc file is included below,
// once the class is complete.
ORVANTIS_TEST_MAIN(TestSocialContributionVocabulary)
} // namespace tst_social_contribution_vocabulary
#include "tst_social_contribution_vocabulary.moc"
