// The member search of a group against the stand-in: the hint below two characters, the debounced request, the
// last started search winning (also over a text cut too short), attaching a customer and its report to the form,
// a failed attachment, and nothing applied once the modal has closed.

#include "await.h"
#include "data/repositories/repositories.h"
#include "features/customer_groups/customer_group_member_search.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace customer_group_member_search_cases {

const QString kSearchGroup = u"a41d7e3c02b94f6e"_s; // "Associations"
const QString kSearchPath = u"/api/mobile/customer-groups/a41d7e3c02b94f6e/search-customers"_s;
const QString kAddPath = u"/api/mobile/customer-groups/a41d7e3c02b94f6e/add-member"_s;

/** The modal's search on the stand-in, with what it reports to the form. */
struct MemberSearchFixture : TestPageContext {
    QList<std::optional<qint64>> reported;
    std::unique_ptr<CustomerGroupMemberSearch> search;

    MemberSearchFixture(StandInBackend& backend, const QString& prefsPath)
        : TestPageContext(backend, prefsPath)
    {
        search = std::make_unique<CustomerGroupMemberSearch>(kSearchGroup, [this](std::optional<qint64> count) { reported.append(count); });
        search->setContext(&context);
        search->setDelay(80);
    }
};

} // namespace customer_group_member_search_cases

using namespace customer_group_member_search_cases;

class TestCustomerGroupMemberSearch : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QQuickItem m_host;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    [[nodiscard]] int searches() const { return int(m_backend.requestsTo(u"GET"_s, kSearchPath).size()); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_host);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_host); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // One character (also padded with spaces) is the hint and no request; quick typing sends one request for the last text.
    void debouncesAndNeedsTwoCharacters()
    {
        MemberSearchFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.search->resultModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.search->tooShort());
        f.search->setText(u"  g "_s);
        QCOMPARE(f.search->query(), u"g"_s);
        QVERIFY(f.search->tooShort());
        QTest::qWait(200);
        QCOMPARE(searches(), 0);
        QSignalSpy searched(f.search.get(), &CustomerGroupMemberSearch::searched);
        for (const QString& text : { u"ga"_s, u"gar"_s, u"gara"_s, u"garag"_s })
            f.search->setText(text);
        QVERIFY(searched.wait(3000));
        QCOMPARE(searches(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kSearchPath).first().queryValue(u"q"), u"garag"_s);
        QVERIFY(f.search->hasResults());
        QVERIFY(!f.search->searching());
        QVERIFY(!f.search->results()->isEmpty());
    }

    // Cut to one character while a search runs: the hint stays and the late answer is dropped.
    void aLateAnswerDoesNotReplaceTheHint()
    {
        MemberSearchFixture f(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, kSearchPath, Fault::delay(400));
        f.search->setText(u"ga"_s);
        QTRY_VERIFY(f.search->searching());
        f.search->setText(u"g"_s);
        QVERIFY(!f.search->searching());
        QSignalSpy searched(f.search.get(), &CustomerGroupMemberSearch::searched);
        QTest::qWait(700);
        QCOMPARE(searched.size(), 0);
        QVERIFY(!f.search->hasResults());
        QVERIFY(f.search->tooShort());
    }

    // Two searches overlap: the older answer, arriving last, is dropped.
    void lastStartedSearchWins()
    {
        MemberSearchFixture f(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, kSearchPath, Fault { .delayMs = 500, .passThrough = true, .times = 1 });
        QSignalSpy searched(f.search.get(), &CustomerGroupMemberSearch::searched);
        f.search->setText(u"zzzz"_s);
        QTRY_VERIFY(f.search->searching());
        f.search->setText(u"garage"_s);
        QVERIFY(searched.wait(3000));
        const int found = int(f.search->results()->size());
        QVERIFY(found > 0);
        QTest::qWait(700);
        QCOMPARE(searched.size(), 1);
        QCOMPARE(int(f.search->results()->size()), found);
    }

    // Attaching: the customer leaves the results, the form gets the new count, the modal stays usable.
    void attachesACustomer()
    {
        MemberSearchFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.search->resultModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy searched(f.search.get(), &CustomerGroupMemberSearch::searched);
        f.search->setText(u"garage"_s);
        QVERIFY(searched.wait(3000));
        QVERIFY(!f.search->results()->isEmpty());
        const CustomerGroupMember first = f.search->results()->first();
        QSignalSpy added(f.search.get(), &CustomerGroupMemberSearch::addFinished);
        f.search->add(first.id);
        QVERIFY(f.search->isAdding(first.id));
        f.search->add(first.id);
        QVERIFY(added.wait(3000));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kAddPath).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kAddPath).first().json().value(u"customer_id"_s).toInteger(), first.id);
        QVERIFY(!f.search->isAdding(first.id));
        for (const CustomerGroupMember& member : *f.search->results())
            QVERIFY(member.id != first.id);
        QCOMPARE(f.search->resultModel()->count(), f.search->results()->size());
        QCOMPARE(f.search->resultModel()->indexOfKey(first.id), -1);
        QCOMPARE(f.reported.size(), 1);
        QCOMPARE(f.reported.first(), std::optional<qint64>(2));
        QCOMPARE(lastToastMessage(), u"Client ajouté au groupe"_s);
    }

    // A failed attachment keeps the customer in the results and reports nothing to the form.
    void failedAttachmentKeepsTheResult()
    {
        MemberSearchFixture f(m_backend, prefsPath());
        QSignalSpy searched(f.search.get(), &CustomerGroupMemberSearch::searched);
        f.search->setText(u"boulangerie"_s);
        QVERIFY(searched.wait(3000));
        const int count = int(f.search->results()->size());
        QVERIFY(count > 0);
        m_backend.setFault(u"POST"_s, kAddPath, Fault::json(422, QJsonObject { { u"message"_s, u"Client archivé."_s } }));
        QSignalSpy added(f.search.get(), &CustomerGroupMemberSearch::addFinished);
        f.search->add(f.search->results()->first().id);
        QVERIFY(added.wait(3000));
        QCOMPARE(int(f.search->results()->size()), count);
        QVERIFY(f.reported.isEmpty());
        QCOMPARE(lastToastMessage(), u"Client archivé."_s);
    }

    // Closed: the pending search is not sent and a late attachment is not reported.
    void nothingAfterTheModalCloses()
    {
        MemberSearchFixture f(m_backend, prefsPath());
        f.search->setText(u"garage"_s);
        f.search->close();
        QTest::qWait(200);
        QCOMPARE(searches(), 0);
        MemberSearchFixture g(m_backend, prefsPath());
        m_backend.setFault(u"POST"_s, kAddPath, Fault::delay(300));
        g.search->add(105);
        g.search->close();
        QTest::qWait(600);
        QVERIFY(g.reported.isEmpty());
    }

    // A search failure leaves an empty result list; a backend without the endpoint gives the warning toast.
    void failedSearch()
    {
        MemberSearchFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.search->resultModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_backend.setFault(u"GET"_s, kSearchPath, Fault::json(404, QJsonObject {}));
        QSignalSpy searched(f.search.get(), &CustomerGroupMemberSearch::searched);
        f.search->setText(u"garage"_s);
        QVERIFY(searched.wait(3000));
        QVERIFY(f.search->hasResults());
        QVERIFY(f.search->results()->isEmpty());
        QCOMPARE(lastToastMessage(), u"Action indisponible : les groupes de clients ne sont pas encore publiés pour l'application."_s);
    }
};

ORVANTIS_TEST_MAIN(TestCustomerGroupMemberSearch)
#include "tst_customer_group_member_search.moc"
