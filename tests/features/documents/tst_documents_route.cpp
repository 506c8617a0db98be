// Where a documents or Peppol location leads: the page kind, the resolved type and the page key.

#include "features/documents/documents_route.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks how a location string is turned into a route, one table row per case. Qt Test runs
// resolve once for each row of resolve_data, and the columns are fetched back by name, so names
// and types must agree in both. Each path goes through DocumentsRoute::resolve and
// DocumentsRoute::keyOf, and the document type is compared only as part of the key text.
class TestDocumentsRoute : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resolve_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        // A QVariant lets a row say "no id" with an invalid value, which a plain qint64 column
        // could not.
        QTest::addColumn<QVariant>("documentId");
        using K = DocumentsRoute::Kind;
        QTest::newRow("credit note page") << u"/documents/credit_notes/12"_s << true << int(K::show) << u"documents-show-credit-notes-12"_s << QVariant();
        // The path says quotes but the key says estimates: the key carries the resolved type, not
        // the path segment.
        QTest::newRow("quotes editor") << u"/documents/quotes/create"_s << true << int(K::create) << u"documents-create-estimates"_s << QVariant();
        // The kind stays edit and the key keeps "abc", but no documentId is expected.
        QTest::newRow("edit without a numeric id") << u"/documents/invoices/abc/edit"_s << true << int(K::edit) << u"documents-edit-invoices-abc"_s
                                                   << QVariant();
        // The query is left out of the key, and 7 is expected as documentId; the show rows expect
        // none although their key ends in 12.
        QTest::newRow("edit by id") << u"/documents/purchases/7/edit?x=1"_s << true << int(K::edit) << u"documents-edit-purchases-7"_s << QVariant(qint64(7));
        QTest::newRow("documents alone") << u"/documents"_s << true << int(K::list) << u"documents-list-invoices"_s << QVariant();
        QTest::newRow("unknown type") << u"/documents/nope"_s << true << int(K::list) << u"documents-list-invoices"_s << QVariant();
        QTest::newRow("extra segment") << u"/documents/invoices/12/pdf"_s << true << int(K::show) << u"documents-show-invoices-12"_s << QVariant();
        QTest::newRow("empty segment") << u"/documents//invoices"_s << true << int(K::list) << u"documents-list-invoices"_s << QVariant();
        QTest::newRow("peppol") << u"/peppol"_s << true << int(K::peppolInbox) << u"peppol-inbox"_s << QVariant();
        QTest::newRow("peppol inbox") << u"/peppol/inbox"_s << true << int(K::peppolInbox) << u"peppol-inbox"_s << QVariant();
        QTest::newRow("peppol other") << u"/peppol/anything"_s << true << int(K::peppolInbox) << u"peppol-inbox"_s << QVariant();
        QTest::newRow("peppol outbox") << u"/peppol/outbox/3"_s << true << int(K::peppolOutbox) << u"peppol-outbox"_s << QVariant();
        // With found false, the 0 under kind is filler that is not compared.
        QTest::newRow("elsewhere") << u"/customers/3"_s << false << 0 << QString() << QVariant();
        QTest::newRow("root") << u"/"_s << false << 0 << QString() << QVariant();
    }
    void resolve()
    {
        QFETCH(QString, path);
        QFETCH(bool, found);
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QVariant, documentId);
        const std::optional<DocumentsRoute> route = DocumentsRoute::resolve(path);
        QCOMPARE(route.has_value(), found);
        // Compared before the early return, so unresolved paths must also give an empty key.
        QCOMPARE(DocumentsRoute::keyOf(path), key);
        if (!route)
            return;
        QCOMPARE(int(route->kind), kind);
        // An empty optional becomes an invalid QVariant, matching the rows' QVariant().
        QCOMPARE(route->documentId ? QVariant(*route->documentId) : QVariant(), documentId);
    }
};

ORVANTIS_TEST_MAIN(TestDocumentsRoute)
#include "tst_documents_route.moc"
