// The key form against the stand-in: the first selection (creating and editing, legacy and foreign permissions),
// the presets and which one is active, rows and toggles, the payload, the name rules, one submission at a time,
// failures kept in the form, a 401 that ends the session, an update answered without its key; and the shared
// labels and colours of resources and methods.

#include "core/app_session.h"
#include "features/api_keys/api_doc_texts.h"
#include "features/api_keys/api_key_form_state.h"
#include "features/api_keys/api_key_looks.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_api_key_form {

// Exercises an ApiKeyFormState in two ways: bare, where the selection is read straight after each
// step, and through FormFixture, whose page context sends the form's requests to a StandInBackend.
// A backend test plants any fault for one method and path first, then edits and submits the form,
// and compares what the form holds with the requests the backend recorded. init and cleanup give
// each run its own backend, so request counts start at zero. Where a test has data rows, the rows
// carry the steps, inputs or faults and one body checks them.
const QString kKeysPath = u"/api/mobile/api-keys"_s;

using FormStep = std::function<void(ApiKeyFormState&)>;

// Holds a flat list of resource names with no methods, so the form has to take the methods from
// its table: four for products and one for the read-only product_categories, 5 in all. permissions
// stays empty on purpose, as that is what makes the key a legacy one here.
ApiKey legacyKey()
{
    ApiKey key;
    key.id = 72;
    key.name = u"Site vitrine"_s;
    key.maskedKey = u"ovk_b210...0e4d"_s;
    key.legacyPermissions = { u"products"_s, u"product_categories"_s };
    return key;
}

// Returns the whole JSON body of the latest matching request, with the name beside the
// permissions. When nothing was sent it gives an empty object, so last() is not called on an empty
// list.
QJsonObject sentPermissions(const StandInBackend& backend, const QString& method, const QString& path)
{
    const auto requests = backend.requestsTo(method, path);
    return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().body).object();
}

// The base is built before the form and destroyed after it, so the context the form points to
// exists for the form's whole life.
struct FormFixture : TestPageContext {
    std::unique_ptr<ApiKeyFormState> form;

    // Without a key the form is in creation and submits by POST; with one it edits and submits by
    // PUT to the path ending in the key's id.
    FormFixture(StandInBackend& backend, const QString& prefsPath, std::optional<ApiKey> key = std::nullopt)
        : TestPageContext(backend, prefsPath)
        , form(key ? std::make_unique<ApiKeyFormState>(ApiKeyPermissions::builtIn(), *key) : std::make_unique<ApiKeyFormState>(ApiKeyPermissions::builtIn()))
    {
        form->setContext(&context);
    }
    /** Submits and waits for the end; whether it ended with a result. */
    bool submit()
    {
        // The spy must exist before submit(): a form that refuses its own input may emit submitted
        // inside that call.
        QSignalSpy submitted(form.get(), &ApiKeyFormState::submitted);
        form->submit();
        // wait() only notices signals that come after it starts, so an emission already recorded
        // is looked for first. Ten seconds without a signal also give false, the same value as a
        // refused submission.
        if (submitted.isEmpty() && !submitted.wait(10000))
            return false;
        return submitted.first().first().toBool();
    }
};

// A Q_OBJECT class declared in a .cpp needs the generated .moc included at the end of the file. Qt
// Test runs the private slots, and a slot with a matching _data slot runs once per row.
class TestApiKeyForm : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // Numbers the files prefs1.ini, prefs2.ini and so on, so that a fixture never reads the
    // preferences another one wrote; m_dir removes them all at the end.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    StandInBackend& backend() { return *m_backend; }

private Q_SLOTS:
    // Runs before each test and each data row. If the backend does not start, the failed check
    // makes Qt Test skip the test itself.
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
    }
    void cleanup() { m_backend.reset(); }

    void aNewKeyStartsWithFullAccess()
    {
        ApiKeyFormState form(ApiKeyPermissions::builtIn());
        // 16 counts resource and method pairs, not resources: 4 for customers, 4 for products, 1
        // for product_categories and 7 for suppliers and documents together.
        QCOMPARE(form.granted(), 16);
        QCOMPARE(form.total(), 16);
        QCOMPARE(form.activePreset(), u"full"_s);
        QVERIFY(!form.editing());
        const QVariantMap categories = form.rows().last().toMap();
        QCOMPARE(categories.value(u"resource"_s).toString(), u"product_categories"_s);
        QVERIFY(categories.value(u"readOnly"_s).toBool());
    }

    // The active preset follows from the selection itself, not from the last preset applied: five
    // GETs toggled by hand count as readOnly, and one extra method leaves no preset active. Each
    // row starts from a new form with all 16 methods granted.
    void activePreset_data()
    {
        QTest::addColumn<FormStep>("steps");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("granted");
        // The lambda is wrapped in FormStep because the row's << stores the exact type it is
        // given, and a bare closure type would not match the column.
        QTest::newRow("read only") << FormStep([](ApiKeyFormState& f) { f.applyPreset(u"readOnly"_s); }) << u"readOnly"_s << 5;
        QTest::newRow("none") << FormStep([](ApiKeyFormState& f) { f.applyPreset(u"none"_s); }) << u"none"_s << 0;
        QTest::newRow("GET by hand on every resource") << FormStep([](ApiKeyFormState& f) {
            f.applyPreset(u"none"_s);
            for (const QString& r : { u"customers"_s, u"suppliers"_s, u"documents"_s, u"products"_s, u"product_categories"_s })
                f.toggleMethod(r, u"GET"_s);
        }) << u"readOnly"_s << 5;
        // Five GETs plus PUT on products make 6, which matches no preset, so the name is empty.
        QTest::newRow("read only plus one method") << FormStep([](ApiKeyFormState& f) {
            f.applyPreset(u"readOnly"_s);
            f.toggleMethod(u"products"_s, u"PUT"_s);
        }) << QString() << 6;
        // setRow on a row with everything chosen clears it: 16 less the four methods of customers
        // leaves 12.
        QTest::newRow("a full row emptied") << FormStep([](ApiKeyFormState& f) { f.setRow(u"customers"_s); }) << QString() << 12;
        // Removing DELETE leaves customers with three of its four methods. setRow completes such a
        // row instead of clearing it, so the total goes from 15 back to 16 and the full preset is
        // active again.
        QTest::newRow("a partial row filled") << FormStep([](ApiKeyFormState& f) {
            f.toggleMethod(u"customers"_s, u"DELETE"_s);
            f.setRow(u"customers"_s);
        }) << u"full"_s << 16;
        // Both toggles must be ignored: documents exists but has no DELETE, and the second
        // resource is not in the table. Had either been stored, granted would be above 0 and the
        // preset no longer none.
        QTest::newRow("a method the resource lacks changes nothing") << FormStep([](ApiKeyFormState& f) {
            f.applyPreset(u"none"_s);
            f.toggleMethod(u"documents"_s, u"DELETE"_s);
            f.toggleMethod(u"nowhere"_s, u"GET"_s);
        }) << u"none"_s << 0;
    }
    void activePreset()
    {
        QFETCH(FormStep, steps);
        QFETCH(QString, preset);
        QFETCH(int, granted);
        ApiKeyFormState form(ApiKeyPermissions::builtIn());
        steps(form);
        QCOMPARE(form.activePreset(), preset);
        QCOMPARE(form.granted(), granted);
    }

    // When a table offers nothing but GET, the full and read-only presets select the same pairs,
    // and the tie must go to full. A new form starts with everything chosen, so no step is needed.
    void aTableOfReadsOnlyIsFullWhenAllIsChosen()
    {
        ApiKeyFormState form(ResourcePermissions { { u"a"_s, { u"GET"_s } }, { u"b"_s, { u"GET"_s } } });
        QCOMPARE(form.activePreset(), u"full"_s);
    }

    void editingShowsOnlyTheTable()
    {
        ApiKey foreign;
        foreign.id = 71;
        foreign.name = u"Export"_s;
        // Of the three grants only customers GET is in the table. PATCH and the webhooks resource
        // are neither counted nor sent back, so saving this key leaves them out of the
        // permissions.
        foreign.permissions = { { u"customers"_s, { u"GET"_s, u"PATCH"_s } }, { u"webhooks"_s, { u"GET"_s } } };
        FormFixture f(backend(), prefsPath(), foreign);
        QCOMPARE(f.form->granted(), 1);
        QVERIFY(f.submit());
        const QJsonObject body = sentPermissions(backend(), u"PUT"_s, kKeysPath + u"/71"_s);
        const QJsonObject permissions = body.value(u"permissions"_s).toObject();
        QCOMPARE(permissions.keys().size(), 5);
        QVERIFY(!permissions.contains(u"webhooks"_s));
        QCOMPARE(permissions.value(u"customers"_s).toArray(), QJsonArray { u"GET"_s });
        // Resources with nothing chosen are sent with an empty list.
        QCOMPARE(permissions.value(u"suppliers"_s).toArray(), QJsonArray {});
    }

    void aLegacyKeyGetsTheTablesMethods()
    {
        FormFixture f(backend(), prefsPath(), legacyKey());
        QCOMPARE(f.form->granted(), 5);
        // The payload lists the resources in table order, including those with nothing chosen.
        // That is why products is found at index 3 and customers, at index 0, is present with an
        // empty list.
        const ResourcePermissions payload = f.form->payload();
        QCOMPARE(payload.at(3), (ResourceVerbs { u"products"_s, { u"GET"_s, u"POST"_s, u"PUT"_s, u"DELETE"_s } }));
        QCOMPARE(payload.at(0).verbs, QStringList());
    }

    void anUpdateWithoutItsKeyKeepsTheNewValues()
    {
        // The answer reports success but carries no key, so the form has to build updatedKey()
        // from the name and selection it sent.
        backend().setFault(u"PUT"_s, kKeysPath + u"/72"_s, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        FormFixture f(backend(), prefsPath(), legacyKey());
        f.form->setName(u"Vitrine"_s);
        f.form->applyPreset(u"readOnly"_s);
        QVERIFY(f.submit());
        const std::optional<ApiKey> updated = f.form->updatedKey();
        QVERIFY(updated);
        QCOMPARE(updated->name, u"Vitrine"_s);
        // The explicit permissions replace the legacy list. If both stayed, the updated key would
        // still look like a legacy one.
        QVERIFY(updated->legacyPermissions.isEmpty());
        QCOMPARE(updated->permissions.size(), 5);
        QCOMPARE(updated->permissions.first(), (ResourceVerbs { u"customers"_s, { u"GET"_s } }));
    }

    // Each row breaks a single rule, so its other error must stay empty. Spaces alone count as an
    // empty name because the name is trimmed, and 256 characters is one more than the limit
    // allows.
    void nameAndPermissionRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("permissionsError");
        QTest::newRow("empty") << QString() << u"full"_s << u"Ce champ est obligatoire."_s << QString();
        QTest::newRow("spaces only") << u"   "_s << u"full"_s << u"Ce champ est obligatoire."_s << QString();
        QTest::newRow("256 characters") << QString(256, u'x') << u"full"_s << u"255 caractères maximum."_s << QString();
        QTest::newRow("nothing granted") << u"ERP"_s << u"none"_s << QString() << u"Sélectionnez au moins une méthode."_s;
    }
    void nameAndPermissionRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, preset);
        QFETCH(QString, nameError);
        QFETCH(QString, permissionsError);
        FormFixture f(backend(), prefsPath());
        f.form->setName(name);
        f.form->applyPreset(preset);
        QVERIFY(!f.submit());
        QCOMPARE(f.form->nameError(), nameError);
        QCOMPARE(f.form->permissionsError(), permissionsError);
        // Shows that the refusal came from the form itself: no POST reached the backend.
        QCOMPARE(backend().requestsTo(u"POST"_s, kKeysPath).size(), 0);
        // Any change of the selection clears the permissions error, not the name's.
        f.form->toggleMethod(u"customers"_s, u"GET"_s);
        QCOMPARE(f.form->permissionsError(), QString());
        QCOMPARE(f.form->nameError(), nameError);
    }

    void aCreationSendsTheTrimmedNameOnce()
    {
        // The delay keeps the first submission open long enough for the second submit() to arrive
        // while the form is busy. With an instant answer the single-request check would prove
        // less.
        backend().setFault(u"POST"_s, kKeysPath, Fault::delay(200));
        FormFixture f(backend(), prefsPath());
        // Only the outer spaces go; those inside the name must reach the backend unchanged.
        f.form->setName(u"  ERP 255 ok  "_s);
        f.form->applyPreset(u"readOnly"_s);
        // The fixture's submit() would wait for the end, and this test has to act between the
        // start and the answer, so it watches the signal itself.
        QSignalSpy submitted(f.form.get(), &ApiKeyFormState::submitted);
        f.form->submit();
        QVERIFY(f.form->busy());
        f.form->submit();
        QVERIFY(submitted.wait(10000));
        QVERIFY(submitted.first().first().toBool());
        QCOMPARE(backend().requestsTo(u"POST"_s, kKeysPath).size(), 1);
        const QJsonObject body = sentPermissions(backend(), u"POST"_s, kKeysPath);
        QCOMPARE(body.value(u"name"_s).toString(), u"ERP 255 ok"_s);
        QCOMPARE(body.value(u"permissions"_s).toObject().value(u"products"_s).toArray(), QJsonArray { u"GET"_s });
        // takeCreated() moves the secret out of the form, so the caller becomes its only holder
        // and a second call finds nothing.
        std::optional<ApiKeySecret> created = f.form->takeCreated();
        QVERIFY(created && !created->secret.isEmpty());
        // Handed over once: the form keeps nothing.
        QVERIFY(!f.form->takeCreated());
    }

    // The rows cover a success that lacks the secret, a refusal sent with status 200, an error
    // status with its own message, and no answer in time. A message from the backend is shown as
    // it came; the other two get a text of the application's own.
    void submitFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("error");
        QTest::newRow("no secret in the answer") << Fault::json(201, QJsonObject { { u"success"_s, true } }) << u"Réponse inattendue du serveur."_s;
        QTest::newRow("refusal in a 200") << Fault::raw(200, R"({"success":false,"message":"Quota atteint"})") << u"Quota atteint"_s;
        QTest::newRow("422 with its message") << Fault::json(422, QJsonObject { { u"message"_s, u"Nom déjà pris"_s } }) << u"Nom déjà pris"_s;
        QTest::newRow("time-out") << Fault::delay(TestLimits::beyond()) << u"Erreur de connexion"_s;
    }
    void submitFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, error);
        backend().setFault(u"POST"_s, kKeysPath, fault);
        FormFixture f(backend(), prefsPath());
        // Only the delayed row gets the brief limits. The others keep the default ones, so a slow
        // machine does not turn them into time-outs.
        if (fault.delayMs > 0) // the answer comes after the limit
            f.client.setTimeLimits(TestLimits::all(TestLimits::brief));
        f.form->setName(u"ERP"_s);
        QVERIFY(!f.submit());
        QCOMPARE(f.form->submitError(), error);
        QVERIFY(!f.form->busy());
        // A failure must leave the form ready for another try: not busy, the name still there and
        // no created key to take.
        QCOMPARE(f.form->name(), u"ERP"_s);
        QVERIFY(!f.form->takeCreated());
    }

    void unauthorizedEndsTheSession()
    {
        backend().setFault(u"POST"_s, kKeysPath, Fault::unauthorized());
        FormFixture f(backend(), prefsPath());
        f.form->setName(u"ERP"_s);
        QVERIFY(!f.submit());
        // Polled, because the session may reach signedOut only after the form has reported its
        // failure.
        QTRY_VERIFY(f.session.state() == SessionState::signedOut);
    }

    // document_types and the unknown resource share a codepoint, so it is the label that tells a
    // known resource from the fallback, which repeats the key as it came.
    void sharedLabelsAndColours_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("label");
        QTest::addColumn<uint>("icon");
        QTest::newRow("customers") << u"customers"_s << u"Clients"_s << 0xF007u;
        QTest::newRow("categories") << u"product_categories"_s << u"Catégories"_s << 0xF07Bu;
        QTest::newRow("document types") << u"document_types"_s << u"Types de documents"_s << 0xF1B2u;
        QTest::newRow("unknown: the key and a cube") << u"webhooks"_s << u"webhooks"_s << 0xF1B2u;
    }
    void sharedLabelsAndColours()
    {
        QFETCH(QString, resource);
        QFETCH(QString, label);
        QFETCH(uint, icon);
        QCOMPARE(ApiKeyLooks::resourceLabel(resource), label);
        QCOMPARE(uint(ApiKeyLooks::resourceIcon(resource).codepoint), icon);
        QCOMPARE(ApiKeyLooks::methodLabel(u"PATCH"_s), u"PATCH"_s);
        QCOMPARE(ApiKeyLooks::methodColors(u"GET"_s, true).value(u"text"_s).value<QColor>(), QColor(0x6EE7B7));
        // PATCH has no colours of its own here, so the text takes the fallback colour passed as
        // the last argument.
        QCOMPARE(ApiKeyLooks::methodColors(u"PATCH"_s, false, QColor(0x123456)).value(u"text"_s).value<QColor>(), QColor(0x123456));
        // An empty key gives the placeholder, while a masked key is shown unchanged.
        QCOMPARE(ApiDocTexts::shownKey(QString()), ApiDocTexts::placeholderKey());
        QCOMPARE(ApiDocTexts::shownKey(u"ovk_1234...abcd"_s), u"ovk_1234...abcd"_s);
    }
};

ORVANTIS_TEST_MAIN(TestApiKeyForm)
} // namespace tst_api_key_form
#include "tst_api_key_form.moc"
