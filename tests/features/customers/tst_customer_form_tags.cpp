// The customer form's tags against the stand-in: the customer's tags loaded when editing, the selection saved once the
// customer is created or updated, and a failing tags call that leaves the save done.

#include "await.h"
#include "features/customers/customer_form_state.h"
#include "party_form_fixture.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_customer_form_tags {

const QString kAttachPath = u"/api/mobile/tags/attach"_s;

/** The form's state on the stand-in, with the tags API probed. */
struct TagsFormFixture : PartyFormFixture<CustomerFormPageState, &CustomerFormPageState::setCustomerId> {
    TagsFormFixture(StandInBackend& backend, const QString& prefsPath, qint64 id)
        : PartyFormFixture(backend, prefsPath, id)
    {
        await(repositories.tags.probe());
    }
};

Tag tagsFormTag(qint64 id, const QString& name)
{
    Tag t;
    t.id = id;
    t.name = name;
    return t;
}

QList<qint64> tagsFormSentIds(const RecordedRequest& request)
{
    QList<qint64> ids;
    for (const QJsonValue& v : request.json().value(u"tag_ids"_s).toArray())
        ids.append(v.toInteger());
    return ids;
}

} // namespace tst_customer_form_tags

namespace cft = tst_customer_form_tags;

class TestCustomerFormTags : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    QString prefsPath() { return m_dir.filePath(u"form-tags%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() != 0); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // The selection goes after the customer is saved, to the saved customer; a failing tags call does not undo the save.
    void tagsSavedAfterTheCustomer_data()
    {
        QTest::addColumn<qint64>("customerId");
        QTest::addColumn<bool>("tagsFail");
        QTest::addColumn<QList<qint64>>("sent");
        // Customer 101 carries tag 3 in the stand-in's tags map; the test adds tag 1.
        QTest::newRow("create") << qint64(0) << false << QList<qint64> { 1 };
        QTest::newRow("create, tags call fails") << qint64(0) << true << QList<qint64> { 1 };
        QTest::newRow("edit") << qint64(101) << false << QList<qint64> { 3, 1 };
        QTest::newRow("edit, tags call fails") << qint64(101) << true << QList<qint64> { 3, 1 };
    }
    void tagsSavedAfterTheCustomer()
    {
        QFETCH(qint64, customerId);
        QFETCH(bool, tagsFail);
        QFETCH(QList<qint64>, sent);
        cft::TagsFormFixture f(m_backend, prefsPath(), customerId);
        f.state->setContext(&f.context); // the first load
        QTRY_VERIFY(!f.state->loading());
        TagSelection* tags = f.state->tags();
        if (customerId) {
            QTRY_COMPARE(tags->idSet(), QSet<qint64> { 3 });
            QVERIFY(!tags->dirty());
        } else {
            QCOMPARE(tags->count(), 0);
            f.state->setCompany(u"Atelier des Tags SRL"_s);
        }
        tags->toggle(cft::tagsFormTag(1, u"Prioritaire"_s));
        if (tagsFail)
            m_backend.setFault(u"POST"_s, cft::kAttachPath, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));

        const std::optional<qint64> id = await(f.state->doSave());
        QVERIFY(id);
        if (customerId)
            QCOMPARE(*id, customerId);
        const QList<RecordedRequest> attaches = m_backend.requestsTo(u"POST"_s, cft::kAttachPath);
        QCOMPARE(attaches.size(), 1);
        QCOMPARE(attaches.first().json().value(u"taggable_type"_s).toString(), u"customer"_s);
        QCOMPARE(attaches.first().json().value(u"taggable_id"_s).toInteger(), *id);
        QCOMPARE(cft::tagsFormSentIds(attaches.first()), sent);
        const QString customerCall = customerId ? u"PUT"_s : u"POST"_s;
        const QString customerPath = customerId ? u"/api/mobile/customers/%1"_s.arg(customerId) : u"/api/mobile/customers"_s;
        QCOMPARE(m_backend.requestsTo(customerCall, customerPath).size(), 1);
        QCOMPARE(f.lastToast(), customerId ? u"Client mis à jour."_s : u"Client créé avec succès."_s);
        QCOMPARE(f.locations, QStringList { u"/customers/%1"_s.arg(*id) });
        QCOMPARE(tags->dirty(), tagsFail);

        // The stand-in back as it was.
        m_backend.clearFaults();
        if (!customerId)
            m_backend.data().remove(u"customers"_s, *id);
        else if (!tagsFail)
            (void)await(f.repositories.tags.attach(TaggableType::customer, customerId, { 3 }));
    }

    // Unchanged tags are not sent.
    void unchangedTagsAreNotSent()
    {
        cft::TagsFormFixture f(m_backend, prefsPath(), 101);
        f.state->setContext(&f.context); // the first load
        QTRY_VERIFY(!f.state->loading());
        QTRY_COMPARE(f.state->tags()->idSet(), QSet<qint64> { 3 });
        QCOMPARE(await(f.state->doSave()), std::optional<qint64>(101));
        QVERIFY(m_backend.requestsTo(u"POST"_s, cft::kAttachPath).isEmpty());
    }
};

ORVANTIS_TEST_MAIN(TestCustomerFormTags)
#include "tst_customer_form_tags.moc"
