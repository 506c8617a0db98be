#include "app/formats/vat_format.h"
#include "features/onboarding/quiz_controller.h"
#include "features/onboarding/quiz_vat.h"
#include "quiz_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace QuizControllerTest {
const QString kVies = u"/api/mobile/vies/check-vat"_s;
// A VAT lookup asks this path first. When it reports a duplicate, kVies gets no request at all,
// which vatLookup() checks.
const QString kViesShops = u"/api/mobile/vies/check-vat-in-shops"_s;
const QString kSearch = u"/api/mobile/fiduciaries/search"_s;
}
using namespace QuizControllerTest;

/** The questionnaire's controller against the stand-in: reference lists, step rules, validity, and the VAT, IBAN and accountant lookups. */
class TestQuizController : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    // Fixtures keep using this manager through the pointer they are given, so it has to outlive
    // them. They are locals of the test functions and are gone before the test object is.
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;
    // Numbers the preferences files, so that answers saved by one fixture cannot be read by the
    // next one in the shared directory.
    int m_serial = 0;

    std::unique_ptr<QuizFixture> make(const QString& base = {})
    {
        // The increment comes before the use, so the first fixture gets prefs1.ini and the second
        // prefs2.ini.
        return std::make_unique<QuizFixture>(&m_network, base.isEmpty() ? m_backend.apiBaseUrl() : base, m_dir.filePath(u"prefs%1.ini"_s.arg(++m_serial)));
    }
    /** A controller on the stand-in, its lists loaded, standing on the VAT step with the switch on. */
    std::unique_ptr<QuizFixture> onVatStep()
    {
        auto f = make();
        // QVERIFY returns without a value and cannot be used in a function that returns a pointer.
        // Failure is therefore reported as null, and callers must check the result before using
        // it.
        if (!f->loaded() || !f->goTo(u"vat"_s))
            return nullptr;
        f->quiz->update(QVariantMap { { u"hasVatNumber"_s, true } });
        return f;
    }
    int viesRequests() const { return int(m_backend.requestsTo(u"POST"_s, kVies).size()); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        // Qt Test calls init() before each data row as well as each function. A one-time fault
        // that a row did not use up, or requests it left recorded, would otherwise falsify the
        // next row's counts.
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // ---- reference lists ----

    void everyLoadFailingStillOffersBelgium()
    {
        // Nothing is expected to listen on this loopback port, so the requests fail at the
        // connection without waiting for a server's answer.
        auto f = make(u"http://127.0.0.1:1/api/mobile"_s);
        // Loading counts as finished even when the requests have failed. Otherwise the
        // questionnaire would wait for lists that are not coming.
        QVERIFY(f->loaded());
        QCOMPARE(f->quiz->appCountries().size(), 1);
        QCOMPARE(f->quiz->appCountries().first().id, 22);
        QCOMPARE(f->quiz->countries().size(), 1);
        QCOMPARE(f->quiz->data().appCountryId, 22);
        QCOMPARE(f->quiz->data().companyCountryId, 22);
        QCOMPARE(f->quiz->data().companyCountryName, u"Belgique"_s);
        QVERIFY(f->quiz->onlyBelgium());
        // The built-in fallback covers the country only: without a server the categories stay
        // empty.
        QVERIFY(f->quiz->parentCategories().isEmpty());
    }

    void loadedListsAndDefaults()
    {
        auto f = make();
        QVERIFY(f->loaded());
        QCOMPARE(f->quiz->appCountries().size(), 3); // Belgium, France, Luxembourg
        QVERIFY(!f->quiz->onlyBelgium());
        QCOMPARE(f->quiz->data().appCountryId, 22);
        QCOMPARE(f->quiz->data().companyCountryName, u"Belgique"_s);
        QCOMPARE(f->quiz->parentCategories().size(), 5);
        QCOMPARE(f->quiz->enterpriseCounters().size(), 7);
        QVERIFY(!f->quiz->legalForms().isEmpty());
    }

    // ---- step rules and navigation ----

    void skipRules()
    {
        auto f = make();
        QVERIFY(f->loaded());
        QuizController& q = *f->quiz;
        QVERIFY(q.shouldSkip(u"tags"_s));
        // An unknown sector must not be treated as one without sub-categories: the step stays
        // until a choice shows that there is nothing to ask.
        QVERIFY(!q.shouldSkip(u"subsector"_s)); // no sector chosen yet
        QVERIFY(q.shouldSkip(u"peppol"_s)); // no checked VAT number
        QVERIFY(q.shouldSkip(u"vatregime"_s)); // no legal form
        QVERIFY(!q.shouldSkip(u"counter"_s));

        q.update(QVariantMap { { u"sectorId"_s, 4 } }); // Horeca has no sub-category
        QVERIFY(q.shouldSkip(u"subsector"_s));
        q.update(QVariantMap { { u"sectorId"_s, 1 } });
        QCOMPARE(q.subCategories().size(), 2);
        QVERIFY(!q.shouldSkip(u"subsector"_s));

        q.update(QVariantMap { { u"selectedLegalFormId"_s, 2 } });
        QVERIFY(!q.shouldSkip(u"vatregime"_s));
        // Counted after the legal form is chosen, so that vatregime is among the visible steps.
        // Counted earlier, the move to France would remove only the counter step and the
        // difference below would be 1, not 2.
        const qsizetype belgianSteps = q.visibleSteps().size();
        q.selectAppCountry(75); // France
        QVERIFY(q.shouldSkip(u"counter"_s));
        QVERIFY(q.shouldSkip(u"vatregime"_s));
        QCOMPARE(q.visibleSteps().size(), belgianSteps - 2);
        QCOMPARE(q.data().vatCountryCode, u"FR"_s);

        QVERIFY(!q.shouldSkip(u"address"_s));
        // Three conditions together hide the address step: the lock set by a lookup, a street and
        // a city. Emptying the city below brings the step back although the lock is still on.
        q.update(QVariantMap { { u"viesLocked"_s, true }, { u"companyStreet"_s, u"Rue Haute 1"_s }, { u"companyCity"_s, u"Namur"_s } });
        QVERIFY(q.shouldSkip(u"address"_s));
        q.update(QVariantMap { { u"companyCity"_s, QString() } });
        QVERIFY(!q.shouldSkip(u"address"_s));

        // A number looked up, then the VAT switch turned off: Peppol is not asked.
        q.update(QVariantMap { { u"vatNumber"_s, u"BE0403199702"_s }, { u"hasVatNumber"_s, true } });
        // The step depends on the checked vatNumber and not on the typed vatInput. Setting it
        // through update() stands in for a lookup, so no request is needed here.
        QVERIFY(!q.shouldSkip(u"peppol"_s));
        q.update(QVariantMap { { u"hasVatNumber"_s, false } });
        QVERIFY(q.shouldSkip(u"peppol"_s));
    }

    void navigationCounterAndProgress()
    {
        auto f = make();
        QVERIFY(f->loaded());
        QuizController& q = *f->quiz;
        QCOMPARE(q.step(), u"welcome"_s);
        QCOMPARE(q.counterText(), QString());
        // On the first step a move back has nowhere to go, so the step must stay as it is.
        q.goBack();
        QCOMPARE(q.step(), u"welcome"_s);
        QCOMPARE(q.transition(), 1);
        // The key joins the step's name and the transition count, so it can differ between two
        // showings of the same step.
        QCOMPARE(q.stepKey(), u"welcome-1"_s);

        // Taken before the walk, so the comparison after it also requires that passing through
        // unanswered steps does not change which ones are visible.
        const QStringList visible = q.visibleSteps();
        q.goNext();
        QCOMPARE(q.step(), u"personal"_s);
        // The welcome step has no number, so personal, second in the list, is number 1. The total
        // leaves out two of the visible steps: with 12 visible it would read "1 / 10".
        QCOMPARE(q.counterText(), u"1 / %1"_s.arg(visible.size() - 2));
        QVERIFY(q.movingForward());
        // Forward through every step: only the visible ones are met, ending on the recap.
        QStringList met { u"welcome"_s, u"personal"_s };
        while (q.step() != u"recap"_s) {
            // No answers have been filled in, yet each call must advance: goNext() does not apply
            // the validity getters itself.
            q.goNext();
            met.append(q.step());
        }
        QCOMPARE(met, visible);
        QCOMPARE(q.progress(), 1.0);
        const int transition = q.transition();
        q.goNext();
        QCOMPARE(q.step(), u"recap"_s);
        // A move that finds no further step still counts as a transition, even though the step
        // remains recap.
        QCOMPARE(q.transition(), transition + 1);
        q.goBack();
        QVERIFY(!q.movingForward());
        QCOMPARE(q.step(), visible.at(visible.size() - 2));
    }

    void leavingStepsCarriesAnswers()
    {
        auto f = make();
        QVERIFY(f->loaded());
        QuizController& q = *f->quiz;
        q.update(QVariantMap { { u"contactEmail"_s, u"elise@lambert.be"_s }, { u"contactPhone"_s, u"0475 12 34 56"_s } });
        // The contact answers must be in place before this walk, because leaving steps is what
        // copies them to the company fields.
        QVERIFY(f->goTo(u"vat"_s));
        q.goNext();
        QCOMPARE(q.data().companyEmail, u"elise@lambert.be"_s);
        // The blanks go and the leading 0 gives way to the Belgian prefix: 0475 12 34 56 becomes
        // +32 followed by 475123456.
        QCOMPARE(q.data().companyPhone, u"+32475123456"_s);
        // An e-mail typed earlier is kept.
        q.update(QVariantMap { { u"companyEmail"_s, u"contact@atelier.be"_s } });
        // Going back allows the VAT step to be left a second time, when an unconditional copy
        // would overwrite the company's e-mail with the contact's.
        q.goBack();
        QCOMPARE(q.step(), u"vat"_s);
        q.goNext();
        QCOMPARE(q.data().companyEmail, u"contact@atelier.be"_s);

        // A sector without sub-categories becomes the category.
        q.update(QVariantMap { { u"sectorId"_s, 4 }, { u"sectorName"_s, u"Horeca"_s } });
        QVERIFY(f->goTo(u"sector"_s));
        q.goNext();
        QCOMPARE(q.data().subSectorId, 4);
        // The subsector step is passed over because sector 4 has no sub-categories, which is why
        // its id had to be copied into subSectorId on the way out.
        QCOMPARE(q.step(), u"website"_s);
    }

    void enterActionClearedOnStepChange()
    {
        auto f = make();
        QJSEngine engine;
        // The script's value is its last expression, the function in parentheses. The counter is a
        // global variable, so the test can read it back through the engine's global object.
        f->quiz->setEnterAction(engine.evaluate(u"var pressed = 0; (function() { pressed += 1 })"_s));
        QVERIFY(f->quiz->runEnterAction());
        QCOMPARE(engine.globalObject().property(u"pressed"_s).toInt(), 1);
        f->quiz->goNext();
        // The result tells whether there was an action to run. An action surviving the step change
        // would let Enter trigger the button of a step no longer shown.
        QVERIFY(!f->quiz->runEnterAction());
    }

    // ---- validity ----

    void validity_data()
    {
        // The getter is a property name, read through the meta-object. The answers are applied to
        // a fresh controller, so a field that a row leaves out keeps its default value.
        QTest::addColumn<QString>("getter");
        QTest::addColumn<QVariantMap>("answers");
        QTest::addColumn<bool>("valid");
        // A complete, valid set of answers. The failing rows below copy it and spoil one aspect,
        // so that a false result can be put down to that aspect alone.
        const QVariantMap contact { { u"contactEmail"_s, u"a@b.be"_s }, { u"password"_s, u"Secret12"_s }, { u"passwordConfirmation"_s, u"Secret12"_s } };
        QTest::newRow("personal: both names") << u"personalValid"_s << QVariantMap { { u"firstName"_s, u"Élise"_s }, { u"lastName"_s, u"L"_s } } << true;
        QTest::newRow("personal: blank first name") << u"personalValid"_s << QVariantMap { { u"firstName"_s, u"   "_s }, { u"lastName"_s, u"L"_s } } << false;
        QTest::newRow("contact: complete") << u"contactValid"_s << contact << true;
        QVariantMap seven = contact;
        // Both fields get the same seven characters. Changing only the password would also break
        // the match with the confirmation and hide what the length rule does.
        seven[u"password"_s] = seven[u"passwordConfirmation"_s] = u"Secret1"_s;
        QTest::newRow("contact: 7 characters") << u"contactValid"_s << seven << false;
        QVariantMap spaces = contact;
        // Two blanks, three letters and three blanks make 8 characters. The password is counted as
        // typed: trimmed, it would have 3 and be refused.
        spaces[u"password"_s] = spaces[u"passwordConfirmation"_s] = u"  abc   "_s;
        QTest::newRow("contact: 8 with spaces") << u"contactValid"_s << spaces << true;
        QVariantMap caseDiffers = contact;
        caseDiffers[u"passwordConfirmation"_s] = u"secret12"_s;
        QTest::newRow("contact: confirmation differs in case") << u"contactValid"_s << caseDiffers << false;
        QVariantMap noAt = contact;
        noAt[u"contactEmail"_s] = u"ab.be"_s;
        QTest::newRow("contact: no @") << u"contactValid"_s << noAt << false;
        const QVariantMap company { { u"companyName"_s, u"Atelier"_s }, { u"selectedLegalFormId"_s, 2 }, { u"companyEmail"_s, u"a@b.be"_s } };
        QTest::newRow("company: complete") << u"companyValid"_s << company << true;
        QVariantMap noForm = company;
        // A null value takes the legal form away again, as if none had been chosen.
        noForm[u"selectedLegalFormId"_s] = QVariant();
        QTest::newRow("company: no legal form") << u"companyValid"_s << noForm << false;
        QTest::newRow("address: no postal code") << u"addressValid"_s
                                                 << QVariantMap { { u"companyStreet"_s, u"Rue 1"_s }, { u"companyCity"_s, u"Namur"_s },
                                                        { u"companyCountryId"_s, 22 } }
                                                 << true;
        // The city is a single blank, which counts as missing. A missing postal code, by contrast,
        // is accepted in the row above.
        QTest::newRow("address: no city") << u"addressValid"_s
                                          << QVariantMap { { u"companyStreet"_s, u"Rue 1"_s }, { u"companyCity"_s, u" "_s }, { u"companyCountryId"_s, 22 } }
                                          << false;
        QTest::newRow("fiduciary: none") << u"fiduciaryValid"_s << QVariantMap { { u"fiduciaryMode"_s, int(FiduciaryMode::None) } } << true;
        QTest::newRow("fiduciary: existing without choice")
            << u"fiduciaryValid"_s << QVariantMap { { u"fiduciaryMode"_s, int(FiduciaryMode::Existing) } } << false;
        QTest::newRow("fiduciary: existing chosen") << u"fiduciaryValid"_s
                                                    << QVariantMap { { u"fiduciaryMode"_s, int(FiduciaryMode::Existing) }, { u"fiduciaryId"_s, 2 } } << true;
        // Name and VAT number are filled in, so the e-mail without @ is what makes the row fail.
        QTest::newRow("fiduciary: new without @") << u"fiduciaryValid"_s
                                                  << QVariantMap { { u"fiduciaryMode"_s, int(FiduciaryMode::NewOne) }, { u"newFiduciaryName"_s, u"Cabinet"_s },
                                                         { u"newFiduciaryEmail"_s, u"x"_s }, { u"newFiduciaryVat"_s, u"BE1"_s } }
                                                  << false;
        QTest::newRow("counter: none") << u"counterValid"_s << QVariantMap {} << false;
        // The choice is held as text because it carries either a counter's id or the word "other".
        // Only the latter also needs a name that is not blank.
        QTest::newRow("counter: an id") << u"counterValid"_s << QVariantMap { { u"counterChoice"_s, u"3"_s } } << true;
        QTest::newRow("counter: other, blank") << u"counterValid"_s << QVariantMap { { u"counterChoice"_s, u"other"_s }, { u"otherCounterName"_s, u"  "_s } }
                                               << false;
        QTest::newRow("counter: other, named") << u"counterValid"_s
                                               << QVariantMap { { u"counterChoice"_s, u"other"_s }, { u"otherCounterName"_s, u"Guichet X"_s } } << true;
    }
    void validity()
    {
        QFETCH(QString, getter);
        QFETCH(QVariantMap, answers);
        QFETCH(bool, valid);
        QuizController quiz;
        quiz.update(answers);
        const int index = quiz.metaObject()->indexOfProperty(getter.toUtf8().constData());
        // An unknown property would read as an invalid value, which converts to false, and the
        // rows expecting false would pass without testing anything. A renamed getter therefore
        // fails here.
        QVERIFY(index >= 0);
        QCOMPARE(quiz.metaObject()->property(index).read(&quiz).toBool(), valid);
    }

    // ---- VAT formats ----

    void vatFormats_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The status right after typing, before any answer. A number that fits its country's
        // format stays Idle and arms the debouncer, one that is too short stays Idle without a
        // lookup, and one of full length that does not fit is BadFormat.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("looksUp");
        // One valid and one complete but wrong number for each of the 27 countries.
        const QList<std::tuple<const char*, const char*, const char*>> numbers {
            { "BE", "0403199702", "04031997021" },
            { "FR", "40303265045", "4030326504X" },
            { "LU", "26375245", "263752451" },
            { "NL", "123456789B01", "123456789C01" },
            { "DE", "123456789", "1234567890" },
            { "AT", "U12345678", "X12345678" },
            { "IT", "12345678901", "123456789012" },
            { "ES", "A1234567B", "AB234567BC" },
            { "PT", "123456789", "1234567890" },
            { "IE", "1A23456B", "1A23456789" },
            { "PL", "1234567890", "12345678901" },
            { "CZ", "12345678", "12345678901" },
            { "RO", "1234567", "12345678901" },
            { "BG", "123456789", "12345678901" },
            { "HU", "12345678", "123456789" },
            { "HR", "12345678901", "123456789012" },
            { "SK", "1234567890", "12345678901" },
            { "SI", "12345678", "123456789" },
            { "DK", "12345678", "123456789" },
            { "SE", "123456789012", "1234567890123" },
            { "FI", "12345678", "123456789" },
            { "EL", "123456789", "1234567890" },
            { "CY", "12345678X", "123456789X" },
            { "MT", "12345678", "123456789" },
            { "LV", "12345678901", "123456789012" },
            { "LT", "123456789", "1234567890123" },
            { "EE", "123456789", "1234567890" },
        };
        // Ties this list to the format table: a country added to the table fails the test until it
        // has its pair of numbers here.
        QCOMPARE(numbers.size(), kVatFormats.size());
        for (const auto& [country, valid, wrong] : numbers) {
            QTest::addRow("%s valid", country) << QString::fromLatin1(country) << QString::fromLatin1(valid) << QString::fromLatin1(valid)
                                               << int(VatStatus::Idle) << true;
            QTest::addRow("%s wrong", country) << QString::fromLatin1(country) << QString::fromLatin1(wrong) << QString::fromLatin1(wrong)
                                               << int(VatStatus::BadFormat) << false;
        }
        // Letters are raised to upper case, blanks and dots removed, then the country prefix
        // dropped: "be 0403.199.702" is stored as 0403199702.
        QTest::newRow("BE typed with prefix, blanks and dots") << u"BE"_s << u"be 0403.199.702"_s << u"0403199702"_s << int(VatStatus::Idle) << true;
        QTest::newRow("BE 9 digits: still typing") << u"BE"_s << u"040319970"_s << u"040319970"_s << int(VatStatus::Idle) << false;
        QTest::newRow("BE 5 digits") << u"BE"_s << u"04031"_s << u"04031"_s << int(VatStatus::Idle) << false;
        // Only the leading NL is dropped. The B inside belongs to the number, so letters cannot
        // simply be filtered out.
        QTest::newRow("NL keeps its B, drops its prefix") << u"NL"_s << u"nl123456789b01"_s << u"123456789B01"_s << int(VatStatus::Idle) << true;
        QTest::newRow("FR drops its prefix") << u"FR"_s << u"FR 40 303265045"_s << u"40303265045"_s << int(VatStatus::Idle) << true;
        // The X is not stored. The eleven digits that remain are accepted for a lookup, while
        // thirteen digits are refused in the country's "wrong" row.
        QTest::newRow("LT short and wrong: not yet flagged") << u"LT"_s << u"12345678901X"_s << u"12345678901"_s << int(VatStatus::Idle) << true;
        // This country accepts more than one length: its "valid" row has eight digits, this one
        // ten.
        QTest::newRow("CZ ten digits") << u"CZ"_s << u"1234567890"_s << u"1234567890"_s << int(VatStatus::Idle) << true;
        QTest::newRow("CY letter missing, 9 digits") << u"CY"_s << u"123456789"_s << u"123456789"_s << int(VatStatus::BadFormat) << false;
    }
    void vatFormats()
    {
        QFETCH(QString, country);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(int, status);
        QFETCH(bool, looksUp);
        QuizController quiz; // no repositories: nothing is sent
        // The country has to be set before the number is typed, because changing it empties the
        // input and cancels a pending lookup.
        quiz.onVatCountryChanged(country);
        QVERIFY(!quiz.vatPlaceholder().isEmpty());
        quiz.onVatInput(typed);
        QCOMPARE(quiz.data().vatInput, stored);
        QCOMPARE(int(quiz.data().vatStatus), status);
        // Read straight after the input, before the event loop can run the debouncer's timer, so a
        // lookup just armed is still pending.
        QCOMPARE(quiz.vatDebouncer().pending(), looksUp);
    }

    void vatPlaceholdersAndCompleteLength()
    {
        QuizController quiz;
        // Belgium's pattern is there from the start, without any choice of country.
        QCOMPARE(quiz.vatPlaceholder(), u"0XXX.XXX.XXX"_s);
        quiz.onVatCountryChanged(u"DK"_s);
        QCOMPARE(quiz.vatPlaceholder(), u"99 99 99 99"_s);
        quiz.onVatCountryChanged(u"CH"_s);
        // A country without an entry in the format table gives an empty placeholder, not the
        // previous country's.
        QCOMPARE(quiz.vatPlaceholder(), QString());
        // The length counts digits, not the whole number. A range gives its upper bound, so {9,12}
        // is 12; the Dutch pattern gives 9 although its numbers have 12 characters; the U before
        // eight digits is not counted.
        QCOMPARE(QuizVat::completeLength(uR"(\d{9,12})"_s), 12);
        QCOMPARE(QuizVat::completeLength(uR"(\d{9}B\d{2})"_s), 9);
        QCOMPARE(QuizVat::completeLength(uR"(U\d{8})"_s), 8);
    }

    void viesAddressText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two lines") << u"Rue de Fer 27\n5000 Namur"_s << QStringList { u"Rue de Fer 27"_s, u"5000"_s, u"Namur"_s };
        // With no line break the text is split at the postcode. The house number 27 must stay in
        // the street.
        QTest::newRow("one line") << u"Rue de Fer 27 5000 Namur"_s << QStringList { u"Rue de Fer 27"_s, u"5000"_s, u"Namur"_s };
        QTest::newRow("one line without postcode") << u"Rue de Fer 27"_s << QStringList { u"Rue de Fer 27"_s, QString(), QString() };
        // Empty lines are ignored and the rest trimmed, so Namur counts as the last line and
        // becomes the city, with an empty postcode.
        QTest::newRow("last line without postcode") << u"Rue de Fer 27\n\n  Namur "_s << QStringList { u"Rue de Fer 27"_s, QString(), u"Namur"_s };
        QTest::newRow("empty keeps the parsed one") << u"  \n "_s << QStringList { u"S"_s, u"P"_s, u"C"_s };
    }
    void viesAddressText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // The second argument is the address already parsed, returned as it is when the text is
        // blank. Once there is some text, a missing part comes back empty: "Rue de Fer 27" alone
        // gives no postcode, not "P".
        const ViesAddress address = QuizVat::parseAddressText(text, { u"S"_s, u"P"_s, u"C"_s });
        // The extra parentheses keep the commas inside the braces from being read as separators
        // between the macro's arguments.
        QCOMPARE((QStringList { address.street, address.postcode, address.city }), expected);
    }

    // ---- the VAT lookup against the stand-in ----

    void vatLookup_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("viesStatus"); // 0: the stand-in's own answer
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("vatNumber");
        QTest::addColumn<QString>("companyName");
        QTest::newRow("valid") << u"0403199702"_s << 0 << int(VatStatus::Valid) << u"BE0403199702"_s << u"SA BRASSERIE DU BOCQ"_s;
        // Invalid comes in two forms: here VIES answered, so the number is kept as checked, while
        // in the refused row below vatNumber stays empty.
        QTest::newRow("unknown to VIES") << u"0123456749"_s << 0 << int(VatStatus::Invalid) << u"BE0123456749"_s << QString();
        QTest::newRow("refused by the backend") << u"0123456789"_s << 0 << int(VatStatus::Invalid) << QString() << QString();
        QTest::newRow("VIES unavailable") << u"0403199702"_s << 503 << int(VatStatus::Error) << QString() << QString();
        QTest::newRow("duplicate") << u"0712345630"_s << 0 << int(VatStatus::Duplicate) << QString() << QString();
    }
    void vatLookup()
    {
        QFETCH(QString, number);
        QFETCH(int, viesStatus);
        QFETCH(int, status);
        QFETCH(QString, vatNumber);
        QFETCH(QString, companyName);
        // The fault is set on kVies alone, so the shops check still gets its ordinary answer and
        // its request is counted in every row.
        if (viesStatus)
            m_backend.setFault(u"POST"_s, kVies, Fault::json(viesStatus, QJsonObject { { u"message"_s, u"Service VIES indisponible"_s } }));
        auto f = onVatStep();
        QVERIFY(f);
        f->quiz->onVatInput(number);
        QTRY_COMPARE_WITH_TIMEOUT(int(f->quiz->data().vatStatus), status, 5000);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kViesShops).size(), 1);
        // The country code and the digits are kept apart in the controller and joined only for the
        // request: 0403199702 goes out as BE0403199702.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kViesShops).first().json().value(u"vat_number"_s).toString(), u"BE"_s + number);
        const QuizData& d = f->quiz->data();
        if (status == int(VatStatus::Duplicate)) {
            QVERIFY(d.vatDuplicate);
            QCOMPARE(d.duplicateCompanyName, u"Camille Dubois"_s);
            // A duplicate ends the lookup after the shops check, so VIES is not asked.
            QCOMPARE(viesRequests(), 0);
            // The continue action cannot leave the step; a second later the field is emptied, the flag stays.
            f->quiz->goNext();
            QCOMPARE(f->quiz->step(), u"vat"_s);
            QTRY_COMPARE_WITH_TIMEOUT(f->quiz->data().vatInput, QString(), 3000);
            // The timed emptying of the field must not count as typing, or the user would lose the
            // message after a second. The next character typed is what takes the flag away.
            QVERIFY(f->quiz->data().vatDuplicate);
            f->quiz->onVatInput(u"0"_s);
            QVERIFY(!f->quiz->data().vatDuplicate);
            return;
        }
        QCOMPARE(d.vatNumber, vatNumber);
        QCOMPARE(d.companyName, companyName);
        // The lock follows the company data and not the answer as such: a number unknown to VIES
        // is stored but leaves the company fields open.
        QCOMPARE(d.viesLocked, !companyName.isEmpty());
        if (status == int(VatStatus::Valid)) {
            QVERIFY(!d.companyStreet.isEmpty());
            QCOMPARE(d.companyCountryId, 22);
            QVERIFY(d.viesAddressLine->contains(d.companyCity));
            // The lookup supplied the lock, a street and a city, so the address step has nothing
            // left to ask. The checked number in turn makes the Peppol step appear.
            QVERIFY(f->quiz->shouldSkip(u"address"_s));
            QVERIFY(!f->quiz->shouldSkip(u"peppol"_s));
            // Shortening the number releases the lock but keeps the company filled in.
            f->quiz->onVatInput(u"04031"_s);
            QVERIFY(!f->quiz->data().viesLocked);
            QCOMPARE(f->quiz->data().companyName, companyName);
        }
    }

    void slowAnswerAfterTheNumberChanged()
    {
        // The first VIES answer takes 1.5 s; the user meanwhile types another number, answered at once.
        m_backend.setFault(u"POST"_s, kVies, Fault { .delayMs = 1500, .passThrough = true, .times = 1 });
        auto f = onVatStep();
        QVERIFY(f);
        f->quiz->onVatInput(u"0403199702"_s);
        QTRY_COMPARE_WITH_TIMEOUT(viesRequests(), 1, 3000);
        f->quiz->onVatInput(u"0830452632"_s);
        // Typing resets the status at once, so the wait for Valid that follows can only be met by
        // a new answer.
        QCOMPARE(int(f->quiz->data().vatStatus), int(VatStatus::Idle));
        QTRY_COMPARE_WITH_TIMEOUT(int(f->quiz->data().vatStatus), int(VatStatus::Valid), 5000);
        QCOMPARE(f->quiz->data().companyName, u"BV DRUKKERIJ VERHAEGHE"_s);
        // Once the slow answer for the first number has come, nothing of it shows.
        QTest::qWait(1500);
        // The fault delayed a single answer, so the second number was answered first. By now the
        // delay of the first is over, and an answer not matched to its number would have replaced
        // this company.
        QCOMPARE(f->quiz->data().companyName, u"BV DRUKKERIJ VERHAEGHE"_s);
        QCOMPARE(f->quiz->data().vatNumber, u"BE0830452632"_s);
        QCOMPARE(int(f->quiz->data().vatStatus), int(VatStatus::Valid));
    }

    void countryChangeWithALookupPending()
    {
        auto f = onVatStep();
        QVERIFY(f);
        // Pending in the debouncer: the change of country cancels it, no lookup at all is sent.
        f->quiz->onVatInput(u"0403199702"_s);
        QVERIFY(f->quiz->vatDebouncer().pending());
        f->quiz->onVatCountryChanged(u"FR"_s);
        QVERIFY(!f->quiz->vatDebouncer().pending());
        // Only waiting can show that nothing is sent. The pause has to be longer than the
        // debouncer's delay, or the count of zero would prove nothing.
        QTest::qWait(900);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kViesShops).size(), 0);
        QCOMPARE(f->quiz->data().vatInput, QString());

        // Under way: its late answer is dropped.
        m_backend.setFault(u"POST"_s, kVies, Fault { .delayMs = 1000, .passThrough = true, .times = 1 });
        f->quiz->onVatCountryChanged(u"BE"_s);
        // The number is typed again because the changes of country emptied the field.
        f->quiz->onVatInput(u"0403199702"_s);
        QTRY_COMPARE_WITH_TIMEOUT(viesRequests(), 1, 3000);
        f->quiz->onVatCountryChanged(u"LU"_s);
        // Longer than the 1000 ms by which the answer is held back, so it has arrived by the time
        // the fields are checked.
        QTest::qWait(1500);
        const QuizData& d = f->quiz->data();
        QCOMPARE(int(d.vatStatus), int(VatStatus::Idle));
        QCOMPARE(d.vatNumber, QString());
        QCOMPARE(d.companyName, QString());
        QCOMPARE(d.vatCountryCode, u"LU"_s);
    }

    void countryChangeClearsADuplicate()
    {
        auto f = onVatStep();
        QVERIFY(f);
        f->quiz->onVatInput(u"0712345630"_s);
        QTRY_VERIFY_WITH_TIMEOUT(f->quiz->data().vatDuplicate, 5000);
        f->quiz->onVatCountryChanged(u"FR"_s);
        QVERIFY(!f->quiz->data().vatDuplicate);
        // Called without waiting for the timed emptying of the field: the cleared flag alone must
        // be enough to let the user go on.
        f->quiz->goNext();
        QCOMPARE(f->quiz->step(), u"company"_s);
    }

    void appCountryChoiceMovesTheVatCountry()
    {
        auto f = make();
        QVERIFY(f->loaded());
        // This overload takes an id and finds the country in the loaded list, so the lists must be
        // there first.
        f->quiz->selectAppCountry(127); // Luxembourg
        QCOMPARE(f->quiz->data().vatCountryCode, u"LU"_s);
        QCOMPARE(f->quiz->data().companyCountryName, u"Luxembourg"_s);
        Country swiss;
        swiss.id = 214;
        swiss.code = u"CH"_s;
        swiss.name = u"Suisse"_s;
        // The whole country is passed because it is not among the three loaded ones. It has no VAT
        // format either, so the application country changes while the VAT country stays on the
        // last usable one, LU.
        f->quiz->selectAppCountry(swiss);
        QCOMPARE(f->quiz->data().appCountryCode, u"CH"_s);
        QCOMPARE(f->quiz->data().vatCountryCode, u"LU"_s);
    }

    // ---- IBAN ----

    void ibanDetection()
    {
        auto f = make();
        // Upper-cased and without blanks, this is too short to start a detection. The complete
        // number of 16 characters below arms the debouncer.
        f->quiz->onIbanInput(u"be51 0017 5123 45"_s); // 14 characters
        QCOMPARE(f->quiz->data().iban, u"BE510017512345"_s);
        QVERIFY(!f->quiz->ibanDebouncer().pending());
        f->quiz->onIbanInput(u"be51 0017 5123 4562"_s);
        QCOMPARE(f->quiz->data().iban, u"BE51001751234562"_s);
        QVERIFY(f->quiz->ibanDebouncer().pending());
        // The bank's name is an optional, so "nothing detected" can be told apart from a detected
        // value.
        QTRY_VERIFY_WITH_TIMEOUT(f->quiz->data().detectedBankName.has_value(), 5000);
        QVERIFY(!f->quiz->detectingBank());
        QVERIFY(f->quiz->data().detectedBic.has_value());
        // Editing the IBAN again takes the bank away at once.
        f->quiz->onIbanInput(u"BE5100175123456"_s);
        // Checked without any wait, since a bank shown beside an IBAN it was not found for would
        // mislead the user.
        QVERIFY(!f->quiz->data().detectedBankName.has_value());
    }

    // ---- accountant search ----

    void fiduciarySearch()
    {
        auto f = make();
        ZvRowsModel* rows = f->quiz->fiduciaryResultsModel();
        // Checks the model's signals and indexes as the rows change and reports a contradiction as
        // a test failure. Declared after the fixture, so it is destroyed before the controller and
        // its model.
        QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loading(rows, &ZvRowsModel::loadingChanged);
        f->quiz->searchFiduciaries(u"lemaire"_s);
        QTRY_VERIFY_WITH_TIMEOUT(f->quiz->searched(), 5000);
        QCOMPARE(f->quiz->fiduciaryResults().size(), 1);
        QCOMPARE(f->quiz->fiduciaryResults().first().name, u"Bureau comptable Lemaire"_s);
        QCOMPARE(rows->count(), 1);
        QCOMPARE(rows->get(0).value<FiduciarySearchResult>().name, u"Bureau comptable Lemaire"_s);
        QVERIFY(!f->quiz->searching());
        QCOMPARE(loading.size(), 2); // on while the search ran, off with its answer
        QVERIFY(!rows->loading());
        // Trimmed, this is a single character, too short to search. The earlier results, the
        // model's rows and the searched flag are cleared at once, without a request.
        f->quiz->searchFiduciaries(u" l "_s);
        QVERIFY(f->quiz->fiduciaryResults().isEmpty());
        QVERIFY(rows->empty());
        QVERIFY(!f->quiz->searched());
        // Only the last query of a burst is sent.
        m_backend.clearRequests();
        f->quiz->searchFiduciaries(u"fi"_s);
        f->quiz->searchFiduciaries(u"fid"_s);
        f->quiz->searchFiduciaries(u"fidu"_s);
        // The flag was reset by the short query above, so it can only become true again through an
        // answer to this burst.
        QTRY_VERIFY_WITH_TIMEOUT(f->quiz->searched(), 5000);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kSearch).size(), 1);
    }

    void olderSearchAnswerIsDropped()
    {
        m_backend.setFault(u"GET"_s, kSearch, Fault { .delayMs = 1200, .passThrough = true, .times = 1 });
        auto f = make();
        f->quiz->searchFiduciaries(u"lemaire"_s);
        // As with the slow VAT answer, the first search has to be under way before the second is
        // typed, or the debouncer would send only the second.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, kSearch).size(), 1, 3000);
        f->quiz->searchFiduciaries(u"meuse"_s);
        QTRY_VERIFY_WITH_TIMEOUT(f->quiz->searched(), 5000);
        QTest::qWait(1200);
        // The delayed answer for the first query has come in during the wait. It must neither be
        // added to the list nor replace it.
        QCOMPARE(f->quiz->fiduciaryResults().size(), 1);
        QCOMPARE(f->quiz->fiduciaryResults().first().name, u"Fiduciaire Meuse & Sambre"_s);
    }

    // ---- counter logos ----

    void counterLogoUrl_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("web");
        QTest::addColumn<QString>("url");
        // A logo given as a path is completed with the front end's address. An empty expected url
        // means that no logo is to be fetched.
        QTest::newRow("path under an https front end")
            << u"/images/counters/ucm.png"_s << u"https://app.orvantis.be"_s << u"https://app.orvantis.be/images/counters/ucm.png"_s;
        // The path lacks its leading slash and the address ends with one: exactly one must stand
        // between them. Plain http is accepted here because the host is the loopback.
        QTest::newRow("path under a loopback front end") << u"images/a.png"_s << u"http://127.0.0.1:8080/"_s << u"http://127.0.0.1:8080/images/a.png"_s;
        QTest::newRow("path under a plain http front end") << u"/images/a.png"_s << u"http://app.orvantis.be"_s << QString();
        // A full address stands on its own and the front end plays no part. The same rule applies
        // to it: https, or http on the local machine.
        QTest::newRow("https address") << u"https://cdn.example.be/a.png"_s << u"https://app.orvantis.be"_s << u"https://cdn.example.be/a.png"_s;
        QTest::newRow("plain http address") << u"http://cdn.example.be/a.png"_s << u"https://app.orvantis.be"_s << QString();
        QTest::newRow("http on localhost") << u"http://localhost/a.png"_s << u"https://app.orvantis.be"_s << u"http://localhost/a.png"_s;
        QTest::newRow("no logo") << QString() << u"https://app.orvantis.be"_s << QString();
    }
    void counterLogoUrl()
    {
        QFETCH(QString, logo);
        QFETCH(QString, web);
        QFETCH(QString, url);
        EnterpriseCounter counter;
        // The field is left unset for an empty column, so the last row tests a counter without a
        // logo and not one with an empty text.
        if (!logo.isEmpty())
            counter.logo = logo;
        QCOMPARE(QuizController::counterLogoUrl(counter, web), url);
    }
};

ORVANTIS_TEST_MAIN(TestQuizController)
#include "tst_quiz_controller.moc"
