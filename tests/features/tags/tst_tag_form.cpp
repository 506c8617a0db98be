#include "app/app_services.h"
#include "app/demo/demo_controller.h"
#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/tags/tag_form.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJSValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace TagFormTest {

// An overlay host is all the scene needs, since the modal is shown inside it.
const QByteArray hostScene = "import QtQuick\nimport Orvantis.Ui\nItem {\n    ZvOverlayHost { anchors.fill: parent }\n}\n";

/** The answer of one opening of the form, kept once it closes. */
struct Outcome {
    // Tells a form that is still open from one closed without a result: both have an empty tag,
    // but done is true just for the closed one.
    bool done = false;
    std::optional<Tag> tag;
};

// Everything is passed by value because the coroutine outlives the call: references to the
// caller's arguments could dangle once it suspends. The shared pointer keeps the outcome alive
// even when the test has already let go of it.
QCoro::Task<> openForm(QPointer<PageContext> context, std::optional<Tag> tag, std::optional<QString> initialName, std::shared_ptr<Outcome> outcome)
{
    outcome->tag = co_await showTagFormModal(context, std::move(tag), std::move(initialName));
    outcome->done = true;
}

// Description and usage counts stay unset; tests that need them fill them in afterwards.
Tag tagNamed(qint64 id, const QString& name, const QString& color = u"#FF3B30"_s)
{
    Tag t;
    t.id = id;
    t.name = name;
    t.color = color;
    return t;
}

} // namespace TagFormTest

/** The tag form in its modal against the stand-in: the fields it starts with, the checks of the name, the save and the backend's refusals, the tour's handle.
 */
class TestTagForm : public QObject {
    Q_OBJECT

private:
    // Reverse destruction order lets the scene and the services go before the folder and the
    // backend they use.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    TagsRepository& tags() const { return m_services->repositories().tags; }
    [[nodiscard]] static QString lastToast()
    {
        const auto entries = ZvToasts::instance()->toasts()->entries();
        return entries.isEmpty() ? QString() : entries.last().message;
    }
    [[nodiscard]] qsizetype writes() const
    {
        // Counts creations plus requests of any method on tag 2, the tag that the editing tests
        // use. Reads of the list are left out, so a refresh does not disturb a check for zero
        // writes.
        return m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags"_s).size() + m_backend.requestsTo(u"*"_s, u"/api/mobile/tags/2"_s).size();
    }

    /** Opens the form and answers its state once shown. */
    TagFormState* open(std::shared_ptr<TagFormTest::Outcome> outcome, std::optional<Tag> tag = {}, std::optional<QString> initialName = {})
    {
        // The returned task is dropped on purpose: a QCoro task starts at once and runs on without
        // being awaited, and the test follows it through the outcome.
        TagFormTest::openForm(&m_services->pageContext(), std::move(tag), std::move(initialName), outcome);
        TagFormState* form = nullptr;
        // The lambda takes the bare return of a failed QTRY, which a function returning a pointer
        // could not contain. After a timeout the result is null.
        [&] { QTRY_VERIFY_WITH_TIMEOUT((form = qobject_cast<TagFormState*>(m_scene->find(u"tagFormState"_s))) != nullptr, 5000); }();
        return form;
    }
    /** The first palette colour the cached tags leave free. */
    [[nodiscard]] QString nextTagColorOfCache() const
    {
        // Works the expected colour out independently of the form. Stored colours go through
        // tagColorOf() first, so they are compared by the palette's own hex value.
        QSet<QString> used;
        for (const Tag& t : *tags().allTags())
            used.insert(tagColorOf(t.color).hex);
        for (const TagColor& c : tagPalette())
            if (!used.contains(c.hex))
                return c.hex;
        // The fallback once every palette colour is taken; proposedColour checks the form against
        // the same value.
        return u"#007AFF"_s;
    }
    void closeAll()
    {
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
        // The closed form goes once its panel has left the screen.
        QTRY_VERIFY_WITH_TIMEOUT(!m_scene->find(u"tagFormState"_s), 5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The backend must be running before its URL is passed on, and the session must be signed
        // in before the first test reads the tags.
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        m_scene = std::make_unique<QmlScene>(1280, 900);
        QVERIFY2(m_scene->load(TagFormTest::hostScene), qPrintable(m_scene->errors().join(u'\n')));
        // The scene's root is the toast host, so it has to be detached before the scene is
        // destroyed, as cleanupTestCase does.
        ZvToasts::instance()->attachHost(m_scene->root());
        QTest::qWait(200);
        closeAll(); // whatever opened by itself at start
    }
    void init()
    {
        // The order matters: clearing the log after the read keeps that GET out of the test's
        // counts. The read also replaces any list that an earlier test planted.
        await(tags().all(true)); // the cached list the checks read, and the API known
        m_backend.clearRequests();
    }
    void cleanup()
    {
        // Runs after every test and data row, failed ones too. Waiting for the form to go means
        // the next open() can't pick up the old one.
        m_backend.clearFaults();
        closeAll();
    }
    void cleanupTestCase()
    {
        ZvToasts::instance()->detachHost(m_scene->root());
        m_scene.reset();
        m_services.reset();
    }

    // ---- what the form starts with ----

    void startsWithFields()
    {
        auto outcome = std::make_shared<TagFormTest::Outcome>();
        Tag edited = TagFormTest::tagNamed(2, u"Récurrent"_s, u"#007AFF"_s);
        edited.description = u"Chaque trimestre"_s;
        // The usage banner adds the counts up: 3 customers and 2 documents give the 5 looked for
        // in its message.
        edited.counts.insert(TaggableType::customer, 3);
        edited.counts.insert(TaggableType::document, 2);
        TagFormState* form = open(outcome, edited);
        QVERIFY(form);
        QCOMPARE(form->name(), u"Récurrent"_s);
        QCOMPARE(form->description(), u"Chaque trimestre"_s);
        QCOMPARE(form->color(), u"#007AFF"_s);
        QCOMPARE(form->colorName(), u"Bleu"_s);
        QVERIFY(findVisibleItem(m_scene->root(), u"tagFormStats"_s));
        QVERIFY(findVisibleItem(m_scene->root(), u"tagFormStats"_s)->property("message").toString().contains(u"5"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"tagFormSoonBanner"_s));
        // The preview follows the name, "Nouveau tag" when blank.
        form->setName(u"  Trimestriel "_s);
        // The preview uses the trimmed name, while the field keeps what was typed.
        QCOMPARE(form->preview().value<Tag>().name, u"Trimestriel"_s);
        form->setName(u"   "_s);
        QCOMPARE(form->preview().value<Tag>().name, u"Nouveau tag"_s);
        closeAll();
        // Dismissing the modal finishes the coroutine with an empty result, so the caller can tell
        // a cancel from a save.
        QTRY_VERIFY(outcome->done);
        QVERIFY(!outcome->tag);
        closeAll();

        // Creating: the initial name, no usage banner, the first colour no cached tag uses.
        auto created = std::make_shared<TagFormTest::Outcome>();
        form = open(created, std::nullopt, u"Client fidèle (démo)"_s);
        QCOMPARE(form->name(), u"Client fidèle (démo)"_s);
        // Checks the visible text field as well as the state, so a lost binding between the two
        // would be noticed.
        QCOMPARE(findVisibleItem(m_scene->root(), u"tagFormName"_s)->property("text").toString(), u"Client fidèle (démo)"_s);
        QVERIFY(!findVisibleItem(m_scene->root(), u"tagFormStats"_s));
        QCOMPARE(form->color(), nextTagColorOfCache());
    }

    void proposedColour_data()
    {
        QTest::addColumn<QJsonArray>("listed");
        QTest::addColumn<QString>("colour");
        // Builds one tag for each palette colour. The id is the current length plus one, so the
        // ids run 1, 2, 3 and so on.
        QJsonArray all;
        for (const TagColor& c : tagPalette())
            all.append(QJsonObject { { u"id"_s, all.size() + 1 }, { u"name"_s, c.label }, { u"color"_s, c.hex } });
        QTest::newRow("every colour used") << all << u"#007AFF"_s;
        // Only #FF9500 is in use, and the answer is #FF3B30: the search starts at the head of the
        // palette, not after the last colour used.
        QTest::newRow("no red yet") << QJsonArray { QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"A"_s }, { u"color"_s, u"#FF9500"_s } } } << u"#FF3B30"_s;
    }
    void proposedColour()
    {
        QFETCH(QJsonArray, listed);
        QFETCH(QString, colour);
        // The fault stays in force while the form opens, so a second read would give the same
        // list.
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags"_s, Fault::json(200, QJsonObject { { u"data"_s, listed } }));
        await(tags().all(true));
        TagFormState* form = open(std::make_shared<TagFormTest::Outcome>());
        QCOMPARE(form->color(), colour);
    }

    // ---- the checks of the name: nothing is sent ----

    void nameChecks_data()
    {
        QTest::addColumn<bool>("editPromo");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error"); // empty: accepted
        QTest::newRow("spaces only") << false << u"   "_s << u"Le nom est obligatoire."_s;
        QTest::newRow("101 characters") << false << QString(101, u'a') << u"Le nom ne peut pas dépasser 100 caractères."_s;
        // 2 + 100 + 1 makes 103 characters typed but 100 after trimming, so the limit applies to
        // the trimmed name.
        QTest::newRow("100 characters after trimming") << false << u"  "_s + QString(100, u'b') + u" "_s << QString();
        QTest::newRow("another tag's name, other case") << false << u"promo"_s << u"Chaque tag doit avoir un nom unique"_s;
        // The form edits tag 2, which is Promo itself, so the uniqueness check has to leave out
        // the tag being edited.
        QTest::newRow("own name in capitals") << true << u"PROMO"_s << QString();
    }
    void nameChecks()
    {
        QFETCH(bool, editPromo);
        QFETCH(QString, name);
        QFETCH(QString, error);
        // Planted so that id 2 is called Promo, matching the edited tag, with Horeca as a second
        // tag. The fault is cleared before the form opens.
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags"_s,
            Fault::json(200,
                QJsonObject { { u"data"_s,
                    QJsonArray { QJsonObject { { u"id"_s, 2 }, { u"name"_s, u"Promo"_s }, { u"color"_s, u"#FF3B30"_s } },
                        QJsonObject { { u"id"_s, 3 }, { u"name"_s, u"Horeca"_s }, { u"color"_s, u"#FF9500"_s } } } } }));
        await(tags().all(true));
        m_backend.clearFaults();
        m_backend.clearRequests();
        auto outcome = std::make_shared<TagFormTest::Outcome>();
        TagFormState* form = editPromo ? open(outcome, TagFormTest::tagNamed(2, u"Promo"_s)) : open(outcome);
        form->setName(name);
        form->submit();
        if (!error.isEmpty()) {
            // The wait gives a wrongly sent request time to arrive; without it the check for zero
            // writes could pass too early.
            QTest::qWait(100);
            QCOMPARE(form->nameError(), error);
            QCOMPARE(findVisibleItem(m_scene->root(), u"tagFormName"_s)->property("errorText").toString(), error);
            QCOMPARE(writes(), 0);
            // A rejected name keeps the form open, so the coroutine has not finished.
            QVERIFY(!outcome->done);
            return;
        }
        // Sent (the backend stays the judge: the stand-in's own limit is shorter).
        QTRY_COMPARE_WITH_TIMEOUT(writes(), 1, 5000);
        // Editing goes out as a PUT on the tag's own address, creating as a POST on the
        // collection.
        const QList<RecordedRequest> sent = m_backend.requestsTo(editPromo ? u"PUT"_s : u"POST"_s, editPromo ? u"/api/mobile/tags/2"_s : u"/api/mobile/tags"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().value(u"name"_s).toString(), name.trimmed());
    }

    // ---- saving ----

    void createSendsPayloadAndCloses()
    {
        auto outcome = std::make_shared<TagFormTest::Outcome>();
        TagFormState* form = open(outcome);
        form->setName(u"  Fidèle  "_s);
        form->setColor(u"#5856D6"_s);
        form->setDescription(u"   "_s);
        form->submit();
        QTRY_VERIFY_WITH_TIMEOUT(outcome->done, 5000);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags"_s);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent.first().json();
        QCOMPARE(body.value(u"name"_s).toString(), u"Fidèle"_s);
        QCOMPARE(body.value(u"color"_s).toString(), u"#5856D6"_s);
        // A description of spaces is sent as an explicit null: the key must be present, and its
        // value is neither missing nor an empty string.
        QVERIFY(body.contains(u"description"_s));
        QVERIFY(body.value(u"description"_s).isNull());
        // The answer is the tag as the backend saved it, recognisable by its id, which the form
        // did not have.
        QVERIFY(outcome->tag && outcome->tag->id > 0);
        QCOMPARE(outcome->tag->name, u"Fidèle"_s);
        QCOMPARE(lastToast(), u"Tag créé avec succès"_s);
    }

    void updateSendsPutAndCloses()
    {
        auto outcome = std::make_shared<TagFormTest::Outcome>();
        Tag edited = TagFormTest::tagNamed(2, u"Récurrent"_s, u"#007AFF"_s);
        edited.description = u"Chaque trimestre"_s;
        TagFormState* form = open(outcome, edited);
        form->setDescription(u" Mensuel "_s);
        form->submit();
        QTRY_VERIFY_WITH_TIMEOUT(outcome->done, 5000);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"PUT"_s, u"/api/mobile/tags/2"_s);
        QCOMPARE(sent.size(), 1);
        // " Mensuel " is trimmed before sending, and the tag handed back carries the same text.
        QCOMPARE(sent.first().json().value(u"description"_s).toString(), u"Mensuel"_s);
        QCOMPARE(outcome->tag->description.value_or(QString()), u"Mensuel"_s);
        QCOMPARE(lastToast(), u"Tag mis à jour avec succès"_s);
    }

    void refusalShowsMessageAndKeepsValues_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Validation errors and server errors both end up under the name field with the backend's
        // own message.
        QTest::newRow("validation") << 422 << u"Ce nom est déjà pris."_s;
        QTest::newRow("server error") << 500 << u"Erreur interne"_s;
    }
    void refusalShowsMessageAndKeepsValues()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        m_backend.setFault(u"POST"_s, u"/api/mobile/tags"_s, Fault::json(status, QJsonObject { { u"message"_s, message } }));
        auto outcome = std::make_shared<TagFormTest::Outcome>();
        TagFormState* form = open(outcome);
        form->setName(u"Doublon"_s);
        form->submit();
        QTRY_COMPARE_WITH_TIMEOUT(form->nameError(), message, 5000);
        // Once refused, the form can be used again: it is no longer saving, the name is kept and
        // the modal is still open.
        QVERIFY(!form->saving());
        QCOMPARE(form->name(), u"Doublon"_s);
        QVERIFY(!outcome->done);
    }

    void secondSubmitWhileSavingIgnored()
    {
        // The delay keeps the first save running, so the second submit really falls within it.
        m_backend.setFault(u"POST"_s, u"/api/mobile/tags"_s, Fault::delay(300));
        auto outcome = std::make_shared<TagFormTest::Outcome>();
        TagFormState* form = open(outcome);
        form->setName(u"Une fois"_s);
        form->submit();
        // saving() is true as soon as submit() returns, before the backend has answered, and this
        // is what blocks the second call.
        QVERIFY(form->saving());
        form->submit();
        QTRY_VERIFY_WITH_TIMEOUT(outcome->done, 5000);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags"_s).size(), 1);
    }

    void withoutTagsApi()
    {
        // A fresh repository knows nothing of the tags API yet.
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags"_s, Fault::json(404, QJsonObject { { u"message"_s, u"The route could not be found."_s } }));
        await(tags().all(true));
        QVERIFY(!tags().apiAvailable());
        auto outcome = std::make_shared<TagFormTest::Outcome>();
        TagFormState* form = open(outcome);
        QVERIFY(findVisibleItem(m_scene->root(), u"tagFormSoonBanner"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"tagFormSave"_s)->isEnabled());
        form->setName(u"Nouveau"_s);
        // Enter reaches submit() even though the save button is disabled, so submit() has to check
        // availability itself: it shows a toast and sends nothing.
        form->submit(); // Enter in the name field
        QTRY_COMPARE(lastToast(), u"Disponible prochainement"_s);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags"_s).size(), 0);
        m_backend.clearFaults();
        // Found available again: the form follows at once.
        await(tags().all(true));
        // The form opened earlier is still the same object; it picks up the change without being
        // reopened.
        QVERIFY(form->available());
        QVERIFY(!findVisibleItem(m_scene->root(), u"tagFormSoonBanner"_s));
    }

    // ---- the tour's handle ----

    void tourHandleClosesWithoutResult()
    {
        DemoController& demo = m_services->demo();
        // The handle exists just while a form is open, so there must be none before and none
        // after.
        QVERIFY(!demo.handle(u"tags.form"_s));
        auto outcome = std::make_shared<TagFormTest::Outcome>();
        open(outcome, std::nullopt, u"Client fidèle (démo)"_s);
        auto* handle = demo.handleAs<TagFormDemoHandle>(u"tags.form"_s);
        QVERIFY(handle);
        // Closing through the handle counts as a cancel: the coroutine ends with no tag and
        // nothing is written.
        handle->close();
        QTRY_VERIFY(outcome->done);
        QVERIFY(!outcome->tag);
        QTRY_VERIFY(!demo.handle(u"tags.form"_s));
        QCOMPARE(writes(), 0);
    }

    // Last: it ends the session.
    void unauthorizedExpiresSession()
    {
        m_backend.setFault(u"POST"_s, u"/api/mobile/tags"_s, Fault::unauthorized());
        auto outcome = std::make_shared<TagFormTest::Outcome>();
        TagFormState* form = open(outcome);
        form->setName(u"Expiré"_s);
        form->submit();
        // An unauthorised answer signs the whole session out. The form must not also show it as a
        // problem with the name.
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedOut, 5000);
        QVERIFY(form->nameError().isEmpty());
    }
};

// The moc file is included after the class because Q_OBJECT is used in a .cpp file.
ORVANTIS_TEST_MAIN(TestTagForm)
#include "tst_tag_form.moc"
