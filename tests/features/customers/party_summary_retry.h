#pragma once

#include "features/customers/shared/party_show/party_show_state.h"
#include "qml_scene.h"
#include "stand_in_backend.h"

#include <QQuickItem>
#include <QTest>

/**
 * The party's info tab (`tab`, its QML type in `module`) on a state whose detail failed to read: its summary card
 * (`card`) says so with "Réessayer", which reads the detail (`detailPath`) once and goes. A test's verdict.
 */
inline void checkSummaryRetry(
    StandInBackend& backend, PartyShowState* state, const QByteArray& module, const QByteArray& tab, const QString& card, const QString& detailPath)
{
    QmlScene scene(1280, 1400);
    QVERIFY2(scene.load("import QtQuick\nimport " + module + "\n" + tab + " { width: 1280 }\n"), qPrintable(scene.errors().join(u'\n')));
    scene.root()->setProperty("pageState", QVariant::fromValue(state));
    QQuickItem* summary = findVisibleItem(scene.root(), card);
    QVERIFY(summary);
    QQuickItem* retry = nullptr;
    QTRY_VERIFY((retry = findVisibleItem(summary, QStringLiteral("partyDetailRetryButton"))));
    backend.clearFaults();
    backend.clearRequests();
    layOut(scene.window());
    QTest::mouseClick(&scene.window(), Qt::LeftButton, Qt::NoModifier, windowPoint(retry));
    QTRY_VERIFY(state->hasDetail());
    QTRY_VERIFY(!findVisibleItem(summary, QStringLiteral("partyDetailRetryButton")));
    QCOMPARE(backend.requestsTo(QStringLiteral("GET"), detailPath).size(), 1);
}
