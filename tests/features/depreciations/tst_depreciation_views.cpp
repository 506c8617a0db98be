// The depreciations page and detail on screen against the stand-in: every cell of the table enters with the rows'
// staggered fade and plays it again after each successful load; the detail's attachments box tells why it takes no
// file when it is hovered.

#include "qml_scene.h"
#include "signed_in_stand_in.h"
#include "test_env.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

class TestDepreciationViews : public QObject {
    Q_OBJECT

    SignedInStandIn m_app;
    StandInBackend& m_backend = m_app.backend;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_app.start()); }
    void init() { m_backend.clearRequests(); }

    void cellsEnterAgainAfterEachLoad()
    {
        QmlScene scene(1280, 1400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Depreciations\nDepreciationsPage { width: 1280; height: 1400 }"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        QObject* state = root->property("pageState").value<QObject*>();
        QVERIFY(state);
        QTRY_VERIFY_WITH_TIMEOUT(state->property("revealGeneration").toInt() > 0, 10000);
        const int rows = state->property("rows").value<QObject*>()->property("count").toInt();
        QVERIFY(rows > 1);
        // The table builds the rows in view (all of them or fewer): eight columns and the document actions, nine
        // entrances a built row.
        const auto built = [&] { return int(findItems(root, u"depreciationsRowName"_s).size()); };
        QTRY_VERIFY(built() > 1);
        QVERIFY(built() <= rows);
        QTRY_COMPARE(findItems(root, u"opsRevealCell"_s).size(), built() * 9);
        QTRY_COMPARE(findItems(root, u"opsRevealCell"_s).last()->opacity(), 1.0);

        const int generation = state->property("revealGeneration").toInt();
        QQuickItem* cell = findItems(root, u"opsRevealCell"_s).first();
        const QPointer<QQuickItem> before = cell->childItems().value(0);
        QVERIFY(before);
        qreal lowest = 1;
        const auto watch = connect(cell, &QQuickItem::opacityChanged, this, [cell, &lowest] { lowest = std::min(lowest, cell->opacity()); });
        QVERIFY(QMetaObject::invokeMethod(state, "load", Q_ARG(bool, false)));
        QTRY_COMPARE_WITH_TIMEOUT(state->property("revealGeneration").toInt(), generation + 1, 10000);
        // The entrance was made anew: the first cell's content is made again and fades in again from nothing.
        QTRY_VERIFY(before.isNull());
        QTRY_COMPARE(findItems(root, u"opsRevealCell"_s).size(), built() * 9);
        QTRY_COMPARE(findItems(root, u"opsRevealCell"_s).first()->opacity(), 1.0);
        disconnect(watch);
        QCOMPARE(lowest, 0.0);
    }

    void attachmentsBoxExplainsItselfWhenHovered()
    {
        QmlScene scene(800, 1400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Depreciations\nItem {\n"
                            "  DepreciationsPage { id: page; visible: false; width: 1280; height: 800 }\n"
                            "  Loader { width: 672; active: page.pageState.rows.count > 0\n"
                            "    sourceComponent: DepreciationDetail { width: 672; depreciation: page.pageState.rows.get(0) } }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        // The fresh record's schedule comes first: the box moves down under it.
        QTRY_VERIFY_WITH_TIMEOUT(!findItems(scene.root(), u"depreciationDetailScheduleRow"_s).isEmpty(), 10000);
        QQuickItem* tooltip = findItem(scene.root(), u"depreciationAttachmentsTooltip"_s);
        QVERIFY(tooltip);
        QVERIFY(tooltip->property("text").toString().startsWith(u"Non pris en charge par l'API mobile"_s));
        QVERIFY(!tooltip->property("shown").toBool());
        QTest::mouseMove(&scene.window(), windowPoint(tooltip));
        QTRY_VERIFY(tooltip->property("shown").toBool());
    }
};

ORVANTIS_TEST_MAIN(TestDepreciationViews)
#include "tst_depreciation_views.moc"
