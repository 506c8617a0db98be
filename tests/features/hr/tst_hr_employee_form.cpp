// The employee form's state: the national number, age, IBAN, money and cents formats; the body sent in and out of
// Belgian mode; the card fields applied; the save and its failures (a 401 ends the session); each lookup's quiet
// time, its late answer and its failure, against the stand-in.

#include "app/app_services.h"
#include "await.h"
#include "core/app_session.h"
#include "core/zv_i18n.h"
#include "features/hr/hr_employee_form_state.h"
#include "features/hr/hr_employee_format.h"
#include "page_fixture.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The form's state without any QML, in Belgian mode with a new employee unless a test says
// otherwise. The mode and the record are set before the context is handed over, so the state is
// filled by the time it gets one.
struct HrFormFixture : PageFixture<HrEmployeeFormState> {
    HrFormFixture(StandInBackend& backend, const QString& prefsPath, bool belgium = true, std::optional<HrEmployee> employee = std::nullopt)
        : PageFixture(backend, prefsPath)
    {
        state->setBelgium(belgium);
        state->setEmployee(employee);
        state->setContext(&context);
    }
    /** Waits for the named lookup's next answer. */
    bool waitLookup(const QString& lookup)
    {
        // The spy starts with the call, so a lookup that ended earlier is not seen: call this
        // right after the edit, before events are processed. The signal's first argument names the
        // lookup, and other lookups ending meanwhile are passed over. It also comes for a failed
        // or a dropped answer, so true means "ended", not "found". After 10 s the result is false.
        QSignalSpy ended(state.get(), &HrEmployeeFormState::lookupEnded);
        return QTest::qWaitFor(
            [&] {
                for (const QList<QVariant>& args : ended)
                    if (args.first().toString() == lookup)
                        return true;
                return false;
            },
            10000);
    }
};

// A stored employee whose values differ from a new form's, so that the tests can tell a value kept
// from the record from a default. The id of 1 is the one in the PUT path of saves().
HrEmployee hrFormEdited()
{
    HrEmployee e;
    e.id = 1;
    e.firstName = u"Sophie"_s;
    e.lastName = u"Lejeune"_s;
    e.contractType = u"hourly"_s;
    e.hourlyRate = 18.5;
    e.weeklyHours = 38;
    e.paritaryCommittee = u"200"_s;
    e.category = u"Z"_s;
    e.experienceYears = 4;
    // Like the category above, a value that the Belgian form does not send back: payload() expects
    // null for it there, and the stored text elsewhere.
    e.regionalProgram = u"OTHER"_s;
    e.mealVoucherValue = 8;
    e.mealVoucherEmployeePart = 1.09;
    // The opposite of a new form, which sends is_active as true.
    e.isActive = false;
    return e;
}

/** The HR page with its overlays, as the application shows it, signed in, in a window that tall. */
const QByteArray kHrPageScene = R"qml(
import QtQuick
import Orvantis.Ui
import Orvantis.Hr
Item {
    HrPage { anchors.fill: parent }
    ZvOverlayHost { anchors.fill: parent }
}
)qml";

/** The HR page on screen, and its employee form opened by "Ajouter un employé". */
struct HrFormScene {
    // Declared before the scene, so the services still exist while the scene is torn down.
    AppServices services;
    QmlScene scene;
    // Belongs to the form on screen and is not deleted here. Null until open() succeeds, and not
    // to be used once the form has closed.
    HrEmployeeFormState* form = nullptr;

    // The height is the test's choice: 900 leaves the form taller than its dialog, so that it
    // scrolls, while 2400 gives it far more room.
    HrFormScene(StandInBackend& backend, const QString& prefsPath, int height)
        : services(testServicesOptions(backend.apiBaseUrl(), prefsPath))
        , scene(1280, height)
    {
    }
    // Null when no visible item has that name, which the tests also use to see that the form has
    // closed. Look items up again after each step instead of keeping the pointer.
    [[nodiscard]] QQuickItem* item(const QString& name) const { return findVisibleItem(scene.root(), name); }
    [[nodiscard]] qsizetype rows() const { return findItems(scene.root(), u"hrEmployeeRow"_s).size(); }
    /** Signs in, shows the page and opens a new employee's form, at rest. */
    bool open()
    {
        // Signing in comes first, so the page loads for a signed-in user.
        if (!signInEverydayUser(services) || !scene.load(kHrPageScene))
            return false;
        scene.root()->setSize(QSizeF(1280, scene.window().height()));
        // The list must be on screen before the button is tapped; the condition's second half runs
        // only if the wait succeeded.
        if (!QTest::qWaitFor([this] { return item(u"hrRows"_s) != nullptr; }, 10000) || !tapItem(scene.window(), item(u"hrAddEmployee"_s)))
            return false;
        QPointF centre;
        // A button found while the dialog still moves could be missed by a tap at its old place,
        // so the form counts as open once the button rests. The centre is declared outside the
        // lambda and keeps its value from one poll to the next.
        if (!QTest::qWaitFor([&] { return item(u"hrSave"_s) && itemAtRest(item(u"hrSave"_s), centre); }, 10000))
            return false;
        // A property of another type would convert to a null pointer, and open() then returns
        // false.
        form = item(u"hrEmployeeForm"_s)->property("formState").value<HrEmployeeFormState*>();
        return form != nullptr;
    }
};

} // namespace

class TestHrEmployeeForm : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void nationalNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("age"); // -1: none
        // The digits are grouped 2.2.2-3.2 and the first six give the birth date: 31 July 1985
        // makes 41 on the reference day, 17 December 2026.
        QTest::newRow("eleven digits") << u"85073100322"_s << u"85.07.31-003.22"_s << 41;
        QTest::newRow("a twelfth digit is dropped") << u"850731003229"_s << u"85.07.31-003.22"_s << 41;
        QTest::newRow("four digits") << u"8507"_s << u"85.07"_s << -1;
        QTest::newRow("empty") << QString() << QString() << -1;
        // Formatting does not judge the date: month 13 and day 0 are grouped like any other
        // digits, and just the age stays away.
        QTest::newRow("month 13") << u"851331"_s << u"85.13.31"_s << -1;
        QTest::newRow("day 0") << u"850700"_s << u"85.07.00"_s << -1;
        QTest::newRow("birthday not reached") << u"851218"_s << u"85.12.18"_s << 40;
        QTest::newRow("birthday today") << u"851217"_s << u"85.12.17"_s << 41;
        // The century follows from the reference year's pair, 26. A pair below it is read as 20xx,
        // so 25 gives 2025 and an age of 1; 26 itself is read as 1926 and gives 100.
        QTest::newRow("pair of this year: the 1900s") << u"260101"_s << u"26.01.01"_s << 100;
        QTest::newRow("pair one lower: the 2000s") << u"250101"_s << u"25.01.01"_s << 1;
    }
    void nationalNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, age);
        QCOMPARE(HrEmployeeFormat::nationalNumber(typed), shown);
        // A fixed day instead of today's keeps the expected ages true in later years. The age is
        // read from the formatted text, separators included.
        const std::optional<int> got = HrEmployeeFormat::ageFromNationalNumber(shown, QDate(2026, 12, 17));
        QCOMPARE(got.value_or(-1), age);
    }

    void iban_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Letters are raised, blanks and dashes dropped, and the rest is cut into groups of four.
        // The blank stands between groups, so a complete last group has none after it: "BE685390"
        // gives "BE68 5390".
        QTest::newRow("lower case with dashes") << u"be68-5390 0754-7034"_s << u"BE68 5390 0754 7034"_s;
        QTest::newRow("complete group at the end") << u"BE685390"_s << u"BE68 5390"_s;
        QTest::newRow("irregular blanks") << u"  be 6 8 5 "_s << u"BE68 5"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void iban()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(HrEmployeeFormat::iban(typed), shown);
    }

    void money_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // Money for reading: a dot between thousands, a comma before the decimals, rounded to the
        // number asked. With none, 2345.678 becomes 2.346 and the comma goes too.
        QTest::newRow("two decimals") << 2345.678 << 2 << u"2.345,68"_s;
        QTest::newRow("no decimals") << 2345.678 << 0 << u"2.346"_s;
        QTest::newRow("millions") << 1234567.0 << 2 << u"1.234.567,00"_s;
        QTest::newRow("small") << 12.5 << 2 << u"12,50"_s;
    }
    void money()
    {
        QFETCH(double, amount);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(HrEmployeeFormat::money(amount, decimals), text);
    }

    void cents_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        // A double cannot hold 2048.075 exactly, so rounding the stored value could fall to either
        // side. The expected text goes by the decimal digits, where the final 5 rounds up. The
        // result has a dot and no grouping, unlike money().
        QTest::newRow("half cent up from the decimal text") << 2048.075 << u"2048.08"_s;
        QTest::newRow("two decimals kept") << 2070.48 << u"2070.48"_s;
        QTest::newRow("whole") << 2500.0 << u"2500.00"_s;
        QTest::newRow("below half") << 1.004 << u"1.00"_s;
        // The carry runs through both decimals into the whole part and adds a digit there.
        QTest::newRow("carry") << 9.995 << u"10.00"_s;
    }
    void cents()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(HrEmployeeFormat::cents(amount), text);
    }

    void numbersAndDates()
    {
        QCOMPARE(HrEmployeeFormat::number(38.0), u"38"_s);
        QCOMPARE(HrEmployeeFormat::number(18.5), u"18.5"_s);
        // With the second argument true, a zero is shown as an empty field; without it, as "0". A
        // missing number is empty in either case.
        QCOMPARE(HrEmployeeFormat::number(0.0, true), QString());
        QCOMPARE(HrEmployeeFormat::number(0.0), u"0"_s);
        QCOMPARE(HrEmployeeFormat::number(std::nullopt), QString());
        QCOMPARE(HrEmployeeFormat::date(QDate(2025, 3, 5)), u"05/03/2025"_s);
        QCOMPARE(HrEmployeeFormat::decimal(u" 7,5 "_s).value_or(-1), 7.5);
        // A lone separator is no number: the result is absent, not 0. A comma is read as the
        // decimal separator and blanks around the number are ignored, as the line above shows.
        QVERIFY(!HrEmployeeFormat::decimal(u"."_s));
    }

    void payload_data()
    {
        QTest::addColumn<bool>("belgium");
        QTest::addColumn<bool>("editing");
        QTest::newRow("new, Belgian") << true << false;
        QTest::newRow("new, elsewhere") << false << false;
        QTest::newRow("edited, Belgian") << true << true;
        QTest::newRow("edited, elsewhere") << false << true;
    }
    void payload()
    {
        QFETCH(bool, belgium);
        QFETCH(bool, editing);
        HrFormFixture f(m_backend, prefsPath(), belgium, editing ? std::optional<HrEmployee>(hrFormEdited()) : std::nullopt);
        // The edits cover the ways a text becomes a value: blanks around it are trimmed, blanks
        // alone give null, a comma is read as a decimal point, and "x" is no number.
        f.state->setField(u"firstName"_s, u"  Anne "_s);
        f.state->setField(u"lastName"_s, u"   "_s);
        // setField() returns the text as the form should show it, already formatted, and the same
        // grouped text is what the body sends.
        QCOMPARE(f.state->setField(u"iban"_s, u"be68-5390-0754-7034"_s), u"BE68 5390 0754 7034"_s);
        f.state->setField(u"monthlySalary"_s, u"2500"_s);
        f.state->setField(u"mealVoucher"_s, u"7,5"_s);
        f.state->setField(u"experience"_s, u"x"_s);
        const QJsonObject body = f.state->record().toPayload();
        QCOMPARE(body.value(u"first_name"_s).toString(), u"Anne"_s);
        // value() gives undefined for a key that is not there, and isNull() is false for
        // undefined. The check therefore proves that the key is sent with an explicit null.
        QVERIFY(body.value(u"last_name"_s).isNull());
        QCOMPARE(body.value(u"iban"_s).toString(), u"BE68 5390 0754 7034"_s);
        // Every pay figure is sent, whatever the contract.
        QCOMPARE(body.value(u"monthly_salary"_s).toDouble(), 2500.0);
        QCOMPARE(body.value(u"hourly_rate"_s).isNull(), !editing);
        QCOMPARE(body.value(u"contract_type"_s).isNull(), !editing);
        QCOMPARE(body.value(u"is_active"_s).toBool(), !editing);
        if (belgium) {
            QCOMPARE(body.value(u"paritary_committee"_s).toString(), editing ? u"200"_s : QString());
            QVERIFY(body.value(u"category"_s).isNull()); // "Z" is not a category of the select
            QVERIFY(body.value(u"regional_program"_s).isNull());
            // The unreadable "x" replaces the stored 4 by null; the old figure is not silently
            // kept.
            QVERIFY(body.value(u"experience_years"_s).isNull());
            QCOMPARE(body.value(u"meal_voucher_value"_s).toDouble(), 7.5);
        } else {
            QCOMPARE(body.value(u"paritary_committee"_s).toString(), editing ? u"200"_s : QString());
            QCOMPARE(body.value(u"category"_s).toString(), editing ? u"Z"_s : QString());
            QCOMPARE(body.value(u"regional_program"_s).toString(), editing ? u"OTHER"_s : QString());
            QCOMPARE(body.value(u"experience_years"_s).toInteger(), editing ? 4 : 0);
            QCOMPARE(body.value(u"meal_voucher_value"_s).toDouble(), editing ? 8.0 : 0.0);
        }
    }

    void cardFieldsApplied()
    {
        HrEmployee locked = hrFormEdited();
        locked.cardLocked = true;
        // Set so that the card's blank city has something to overwrite: the stored text must
        // survive.
        locked.city = u"Liège"_s;
        HrFormFixture f(m_backend, prefsPath(), true, locked);
        QVERIFY(f.state->locked());
        HrCardFields card;
        card.firstName = u" Élodie "_s;
        card.lastName = u"Marchal"_s;
        card.nationalNumber = u"96073021874"_s;
        card.address = u"Rue Godefroid 5"_s;
        card.postcode = u"5000"_s;
        card.city = u"  "_s;
        card.nationality = u"Belge"_s;
        const QStringList keys = f.state->applyCardFields(card);
        // The returned keys name the form fields filled, in this order. The blank city is left out
        // because it changed nothing, and the nationality brings no key although the card has one.
        QCOMPARE(keys, QStringList({ u"emp-first"_s, u"emp-last"_s, u"emp-nn"_s, u"emp-address"_s, u"emp-postcode"_s }));
        QCOMPARE(f.state->field(u"firstName"_s), u"Élodie"_s);
        // The card's bare digits go through the same formatting as typed ones.
        QCOMPARE(f.state->field(u"nationalNumber"_s), u"96.07.30-218.74"_s);
        QCOMPARE(f.state->field(u"city"_s), u"Liège"_s);
        // The lock came from the record's cardLocked; applying a new card lifts it.
        QVERIFY(!f.state->locked());
    }

    void saveNeedsAFirstName()
    {
        HrFormFixture f(m_backend, prefsPath());
        // The check happens within submit(), before any request: the field is flagged, the form
        // does not become busy, and typing a name takes the flag away at once.
        f.state->submit();
        QVERIFY(f.state->firstNameMissing());
        QVERIFY(!f.state->busy());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/hr/employees"_s).size(), 0);
        f.state->setField(u"firstName"_s, u"A"_s);
        QVERIFY(!f.state->firstNameMissing());
    }

    void saves_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("created") << false << 0 << QByteArray() << QString();
        QTest::newRow("updated") << true << 0 << QByteArray() << QString();
        // A refusal can come with status 200: success false decides, and the backend's message is
        // shown. An empty message, as in the next row, falls back to "Erreur.".
        QTest::newRow("refused") << false << 200 << QByteArray(R"({"success":false,"message":"E-mail déjà utilisé"})") << u"E-mail déjà utilisé"_s;
        QTest::newRow("empty message") << true << 500 << QByteArray(R"({"message":""})") << u"Erreur."_s;
    }
    void saves()
    {
        QFETCH(bool, editing);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        const QString method = editing ? u"PUT"_s : u"POST"_s;
        const QString path = editing ? u"/api/mobile/hr/employees/1"_s : u"/api/mobile/hr/employees"_s;
        if (status)
            m_backend.setFault(method, path, Fault::raw(status, body));
        HrFormFixture f(m_backend, prefsPath(), true, editing ? std::optional<HrEmployee>(hrFormEdited()) : std::nullopt);
        f.state->setField(u"firstName"_s, u"Anne"_s);
        QSignalSpy closed(f.state.get(), &HrEmployeeFormState::closeRequested);
        f.state->submit();
        QVERIFY(f.state->busy());
        f.state->submit(); // one save at a time
        // Success and failure end differently, by the closing signal or by an error text, so
        // either one ends the wait and the checks below tell them apart.
        QTRY_VERIFY_WITH_TIMEOUT(closed.size() == 1 || !f.state->saveError().isEmpty(), 10000);
        QCOMPARE(m_backend.requestsTo(method, path).size(), 1);
        QCOMPARE(f.state->saveError(), error);
        QCOMPARE(closed.size(), error.isEmpty() ? 1 : 0);
        QCOMPARE(f.state->busy(), error.isEmpty()); // a saved form stays busy while it closes
    }

    // "Enregistrer" pressed twice in a row on a new employee, its answer coming between the presses or after both:
    // one employee is created, and the list shows it.
    void savePressedTwiceCreatesOne_data()
    {
        QTest::addColumn<int>("apart"); // ms between the presses, as the platform times them
        QTest::addColumn<bool>("answeredBetween");
        QTest::newRow("40 ms apart, answered at once") << 40 << true;
        QTest::newRow("150 ms apart, answered at once") << 150 << true;
        QTest::newRow("40 ms apart, answered after 300 ms") << 40 << false;
        QTest::newRow("150 ms apart, answered after 300 ms") << 150 << false;
    }
    void savePressedTwiceCreatesOne()
    {
        QFETCH(int, apart);
        QFETCH(bool, answeredBetween);
        const QString path = u"/api/mobile/hr/employees"_s;
        const QJsonArray employees = m_backend.data().list(u"hr_employees"_s);
        // Puts the employees back however the test ends, a failed check included. It is declared
        // after the copy it refers to and before the scene, so the page is gone when the list is
        // restored.
        const auto restore = qScopeGuard([&] { m_backend.data().setValue(u"hr_employees"_s, employees); });
        HrFormScene shown(m_backend, prefsPath(), 2400);
        QVERIFY(shown.open());
        const qsizetype rowsBefore = shown.rows();
        QVERIFY(typeInto(shown.scene.window(), shown.item(u"hrFirstName"_s), u"Anne"_s));
        QSignalSpy closing(shown.form, &HrEmployeeFormState::closeRequested);
        if (!answeredBetween)
            m_backend.setFault(u"POST"_s, path, Fault::delay(300));
        const auto posts = [&] { return m_backend.requestsTo(u"POST"_s, path).size(); };
        // Kept as a point in the window, because the button may be closing or gone at the second
        // press, which must still land on the same spot.
        const QPoint point = windowPoint(shown.item(u"hrSave"_s));
        QTest::lastMouseTimestamp += 10 * QTest::mouseDoubleClickInterval; // no earlier press is fresh
        const int first = QTest::lastMouseTimestamp;
        QTest::mouseClick(&shown.scene.window(), Qt::LeftButton, Qt::NoModifier, point);
        // In these rows the second press falls while the form is already closing, after the save
        // succeeded; in the others the answer is still 300 ms away.
        if (answeredBetween)
            QTRY_COMPARE_WITH_TIMEOUT(closing.size(), 1, 10000);
        // Sets the event's own time, so the gap does not depend on how long the wait for the
        // answer took. With apart at 40, the second press is stamped first + 40.
        QTest::lastMouseTimestamp = first + apart - 1; // a press adds one
        QTest::mouseClick(&shown.scene.window(), Qt::LeftButton, Qt::NoModifier, point);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.item(u"hrSave"_s), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown.rows(), rowsBefore + 1, 10000);
        // Waits a full second for a second POST and passes if none comes; a plain count here could
        // be read before a late request arrived.
        QVERIFY(!QTest::qWaitFor([&] { return posts() > 1; }, 1000));
        QCOMPARE(m_backend.data().list(u"hr_employees"_s).size(), employees.size() + 1);
        QCOMPARE(shown.rows(), rowsBefore + 1);
    }

    // The state refuses a save while one is out and once one succeeded (its modal is closing): a start then sends
    // nothing, whether the answer came or not.
    void oneSaveUntilTheFormCloses_data()
    {
        QTest::addColumn<bool>("answeredBetween");
        QTest::newRow("second start before the answer") << false;
        QTest::newRow("second start after the answer") << true;
    }
    void oneSaveUntilTheFormCloses()
    {
        QFETCH(bool, answeredBetween);
        const QString path = u"/api/mobile/hr/employees"_s;
        const QJsonArray employees = m_backend.data().list(u"hr_employees"_s);
        const auto restore = qScopeGuard([&] { m_backend.data().setValue(u"hr_employees"_s, employees); });
        HrFormFixture f(m_backend, prefsPath());
        f.state->setField(u"firstName"_s, u"Anne"_s);
        QSignalSpy closed(f.state.get(), &HrEmployeeFormState::closeRequested);
        f.state->submit();
        if (answeredBetween)
            QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 10000);
        // Busy in both rows for different reasons: the request is still out, or it succeeded and
        // the form is closing. Either one makes the submit() below do nothing.
        QVERIFY(f.state->busy());
        f.state->submit();
        // Still one closing signal after the second start, so the modal is not asked to close
        // twice.
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 10000);
        QVERIFY(f.state->busy());
        QVERIFY(!QTest::qWaitFor([&] { return m_backend.requestsTo(u"POST"_s, path).size() > 1; }, 500));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, path).size(), 1);
    }

    // A refused save of a form taller than the window shows the backend's message in view: pressed once scrolled to the
    // foot of the form, or at once (the dialog's buttons stay in view below its body).
    void refusalShowsInView_data()
    {
        QTest::addColumn<bool>("scrolled");
        QTest::newRow("scrolled to the foot") << true;
        QTest::newRow("not scrolled") << false;
    }
    void refusalShowsInView()
    {
        QFETCH(bool, scrolled);
        m_backend.setFault(
            u"POST"_s, u"/api/mobile/hr/employees"_s, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"E-mail déjà utilisé"_s } }));
        HrFormScene shown(m_backend, prefsPath(), 900);
        QVERIFY(shown.open());
        QVERIFY(typeInto(shown.scene.window(), shown.item(u"hrFirstName"_s), u"Anne"_s));
        // The user scrolls down to "Enregistrer".
        QQuickItem* body = findVisibleItem(shown.scene.root(), u"modalBody"_s);
        QVERIFY(body);
        const double contentHeight = body->property("contentHeight").toDouble();
        // The test means nothing if the whole form fits, so this condition is checked first.
        QVERIFY(contentHeight > body->height());
        if (scrolled)
            body->setProperty("contentY", contentHeight - body->height());
        QPointF centre;
        QTRY_VERIFY(itemAtRest(shown.item(u"hrSave"_s), centre));
        QVERIFY(tapItem(shown.scene.window(), shown.item(u"hrSave"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(shown.item(u"hrSaveError"_s), 10000);
        QQuickItem* banner = shown.item(u"hrSaveError"_s);
        QCOMPARE(banner->property("title").toString(), u"E-mail déjà utilisé"_s);
        layOut(shown.scene.window());
        // In the body's own coordinates 0 is the top of the visible part, whatever the scroll
        // position, so the banner is fully in view when it lies between 0 and the body's height.
        const QRectF inBody = banner->mapRectToItem(body, QRectF(0, 0, banner->width(), banner->height()));
        QVERIFY2(
            inBody.top() >= 0 && inBody.bottom() <= body->height(), qPrintable(u"%1..%2 of %3"_s.arg(inBody.top()).arg(inBody.bottom()).arg(body->height())));
    }

    // The form's decimal placeholders are written as the interface's language writes numbers.
    void placeholdersFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shown"); // hourly rate, meal voucher, worker's part
        QTest::newRow("fr") << u"fr"_s << QStringList { u"18,50"_s, u"0,00"_s, u"1,09"_s };
        QTest::newRow("en") << u"en"_s << QStringList { u"18.50"_s, u"0.00"_s, u"1.09"_s };
        QTest::newRow("nl") << u"nl"_s << QStringList { u"18,50"_s, u"0,00"_s, u"1,09"_s };
    }
    void placeholdersFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, shown);
        // The language belongs to one instance shared by the whole program, and the other tests
        // compare French texts, so it is set back even when a check fails.
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        // Awaited before the page is built, so the placeholders are first written in the new
        // language.
        await(ZvI18n::instance()->setLanguage(language));
        HrFormScene scene(m_backend, prefsPath(), 2400);
        QVERIFY(scene.open());
        QStringList placeholders;
        for (const QString& name : { u"hrHourlyRate"_s, u"hrMealVoucher"_s, u"hrWorkerPart"_s }) {
            QQuickItem* field = scene.item(name);
            QVERIFY2(field, qPrintable(name));
            // The placeholder has the same name in every field, so it is searched inside this
            // field and not in the whole page.
            QQuickItem* placeholder = findItem(field, u"textFieldPlaceholder"_s);
            QVERIFY(placeholder);
            placeholders.append(placeholder->property("text").toString());
        }
        QCOMPARE(placeholders, shown);
    }

    void unauthorizedSaveEndsTheSession()
    {
        m_backend.setFault(u"POST"_s, u"/api/mobile/hr/employees"_s, Fault::unauthorized());
        HrFormFixture f(m_backend, prefsPath());
        f.state->setField(u"firstName"_s, u"Anne"_s);
        f.state->submit();
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        // Besides signing out, the form also reports the failure and does not end silently.
        QVERIFY(!f.state->saveError().isEmpty());
    }

    void positionsDebounceAndLateAnswer()
    {
        HrFormFixture f(m_backend, prefsPath());
        const QString path = u"/api/mobile/hr/positions"_s;
        f.state->setField(u"jobTitle"_s, u"G"_s);
        f.state->setField(u"jobTitle"_s, u"Gr"_s);
        // The three edits follow each other without events in between, so each restarts the quiet
        // time: one request goes out, with the last text.
        f.state->setField(u"jobTitle"_s, u"Graph"_s);
        QVERIFY(f.waitLookup(u"positions"_s));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, path).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, path).last().queryValue(u"q"), u"Graph"_s);
        QVERIFY(!f.state->positions().isEmpty());
        // Emptying the field empties the list at once; an answer to the older text is then dropped.
        Fault slow = Fault::delay(1500);
        m_backend.setFault(u"GET"_s, path, slow);
        f.state->setField(u"jobTitle"_s, u"Vend"_s);
        // The request must have reached the backend before the field is emptied. Emptied during
        // the quiet time, it would leave no late answer to drop.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, path).size(), 2, 10000);
        f.state->setField(u"jobTitle"_s, QString());
        QVERIFY(f.state->positions().isEmpty());
        // The dropped answer still ends its lookup, so the test can wait for it and then see that
        // the list stayed empty.
        QVERIFY(f.waitLookup(u"positions"_s));
        QVERIFY(f.state->positions().isEmpty());
    }

    void pickingAPosition()
    {
        HrFormFixture f(m_backend, prefsPath());
        f.state->setField(u"jobTitle"_s, u"Graphiste"_s);
        QVERIFY(f.waitLookup(u"positions"_s));
        QVERIFY(!f.state->positions().isEmpty());
        // Picking fills in more than the title: the category and the committee come from the
        // chosen position, the committee with a note that it is a suggestion. The results close,
        // although the title field still holds a text.
        f.state->pickPosition(0);
        QCOMPARE(f.state->field(u"jobTitle"_s), u"Graphiste"_s);
        QCOMPARE(f.state->category(), u"B"_s);
        QCOMPARE(f.state->committeeCode(), u"200"_s);
        QVERIFY(f.state->committeeNote().startsWith(u"Suggéré :"_s));
        QVERIFY(f.state->positions().isEmpty());
    }

    void userSearch()
    {
        HrFormFixture f(m_backend, prefsPath());
        const QString path = u"/api/mobile/hr/users/search"_s;
        f.state->setField(u"userSearch"_s, u"c"_s);
        QVERIFY(f.state->userNote().isEmpty());
        f.state->setField(u"userSearch"_s, u"ca"_s);
        // The note appears with the second character, before the quiet time is over; a single
        // character shows nothing.
        QCOMPARE(f.state->userNote(), u"Recherche…"_s);
        QVERIFY(f.waitLookup(u"users"_s));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, path).size(), 1);
        m_backend.setFault(u"GET"_s, path, Fault::json(500, QJsonObject { { u"message"_s, u"x"_s } }));
        f.state->setField(u"userSearch"_s, u"cam"_s);
        QVERIFY(f.waitLookup(u"users"_s));
        // The backend's own "x" is not shown. A failure also reads differently from an empty
        // result, which gives "Aucun utilisateur." below.
        QCOMPARE(f.state->userNote(), u"Erreur."_s);
        m_backend.setFault(
            u"GET"_s, path, Fault::json(200, QJsonObject { { u"success"_s, true }, { u"data"_s, QJsonObject { { u"results"_s, QJsonArray() } } } }));
        f.state->setField(u"userSearch"_s, u"zzz"_s);
        QVERIFY(f.waitLookup(u"users"_s));
        QCOMPARE(f.state->userNote(), u"Aucun utilisateur."_s);
    }

    void committeeAnswerNeedsTheFocus()
    {
        HrFormFixture f(m_backend, prefsPath());
        // Entering the field is enough to ask for committees, without a text.
        f.state->committeeFocusChanged(true);
        QVERIFY(f.waitLookup(u"committees"_s));
        QVERIFY(!f.state->committees().isEmpty());
        // An answer that comes after the field lost focus is dropped.
        m_backend.setFault(u"GET"_s, u"/api/mobile/hr/committees/search"_s, Fault::delay(1500));
        f.state->setField(u"committeeSearch"_s, u"vente"_s);
        f.state->committeeFocusChanged(false);
        // Losing the focus empties the list after a while, not within the call. The answer's 1500
        // ms must outlast that, since waitLookup() hears just the answers that come after it is
        // called.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->committees().isEmpty(), 10000);
        QVERIFY(f.waitLookup(u"committees"_s));
        QVERIFY(f.state->committees().isEmpty());
    }

    void jobResultsFollowTheFocus_data()
    {
        QTest::addColumn<bool>("refocused");
        QTest::newRow("focus lost: the results go") << false;
        QTest::newRow("focus back at once: they stay") << true;
    }
    void jobResultsFollowTheFocus()
    {
        QFETCH(bool, refocused);
        HrFormFixture f(m_backend, prefsPath());
        f.state->jobFocusChanged(true);
        f.state->setField(u"jobTitle"_s, u"gra"_s);
        QVERIFY(f.waitLookup(u"positions"_s));
        QVERIFY(!f.state->positions().isEmpty());
        f.state->jobFocusChanged(false);
        if (refocused)
            f.state->jobFocusChanged(true);
        // A timer due after the hiding delay: once it fired, the delay has passed.
        bool later = false;
        QTimer::singleShot(400, [&later] { later = true; });
        QTRY_VERIFY_WITH_TIMEOUT(later, 10000);
        QCOMPARE(f.state->positions().isEmpty(), !refocused);
    }

    void bankDetection()
    {
        HrFormFixture f(m_backend, prefsPath());
        const QString path = u"/api/mobile/hr/detect-bank"_s;
        f.state->setField(u"iban"_s, u"BE68539"_s);
        QVERIFY(f.state->bank().isEmpty());
        // The eighth character starts the lookup; the seven of "BE68539" did not. The field shows
        // "BE68 5390", but the query carries the number without blanks.
        f.state->setField(u"iban"_s, u"BE685390"_s);
        QVERIFY(f.waitLookup(u"bank"_s));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, path).last().queryValue(u"iban"), u"BE685390"_s);
        QVERIFY(!f.state->bank().isEmpty());
        f.state->setField(u"iban"_s, u"BE68"_s);
        // Falling below eight characters clears the old bank at once, without waiting for an
        // answer.
        QVERIFY(f.state->bank().isEmpty());
        m_backend.setFault(u"GET"_s, path, Fault::json(500, QJsonObject {}));
        f.state->setField(u"iban"_s, u"BE68539007547034"_s);
        QVERIFY(f.waitLookup(u"bank"_s));
        QVERIFY(f.state->bank().isEmpty());
    }

    void salaryScale()
    {
        HrFormFixture f(m_backend, prefsPath());
        const QString path = u"/api/mobile/hr/salary-scale"_s;
        f.state->setCategory(u"A"_s);
        f.state->setCommittee(u"200"_s, QString());
        QVERIFY(f.waitLookup(u"scale"_s));
        // Two edits, one request: the lookup needs both the category and the committee, and
        // changes made together share one quiet time.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, path).size(), 1);
        QVERIFY(f.state->scale().contains(u"amount"_s));
        // No pay has been entered yet, so the scale's amount has nothing to be compared with.
        QCOMPARE(f.state->scale().value(u"compared"_s).toBool(), false);
        f.state->applyScale();
        QCOMPARE(f.state->contractType(), u"monthly"_s);
        // Applying the scale changes the pay, which starts another lookup. Its answer now makes
        // the comparison.
        QVERIFY(f.waitLookup(u"scale"_s));
        QCOMPARE(f.state->scale().value(u"below"_s).toBool(), false);
        // Checked along with below, because toBool() also reads a missing key as false: below on
        // its own would not show that a comparison was made.
        QCOMPARE(f.state->scale().value(u"compared"_s).toBool(), true);
        // Emptying the category hides the box at once; outside Belgium the scale is never asked.
        f.state->setCategory(QString());
        QVERIFY(f.state->scale().isEmpty());
        // An empty box is not the same as a missing scale: without a category nothing was asked,
        // so nothing is reported as not found.
        QVERIFY(!f.state->scaleMissing());
        m_backend.setFault(u"GET"_s, path, Fault::json(200, QJsonObject { { u"success"_s, true }, { u"data"_s, QJsonObject { { u"found"_s, false } } } }));
        f.state->setCategory(u"D"_s);
        QVERIFY(f.waitLookup(u"scale"_s));
        QVERIFY(f.state->scaleMissing());
        HrFormFixture abroad(m_backend, prefsPath(), false);
        // The first form's requests went to the same path and must not be counted against this
        // one.
        m_backend.clearRequests();
        abroad.state->setCategory(u"A"_s);
        abroad.state->setCommittee(u"200"_s, QString());
        // The bank lookup's quiet time is the longer one: once it answered, a scale lookup would have been sent.
        abroad.state->setField(u"iban"_s, u"BE685390"_s);
        QVERIFY(abroad.waitLookup(u"bank"_s));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, path).size(), 0);
    }
};

ORVANTIS_TEST_MAIN(TestHrEmployeeForm)
#include "tst_hr_employee_form.moc"
