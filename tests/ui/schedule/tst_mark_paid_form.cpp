// The schedule kit's mark-paid form drawn in an offscreen window: an amount of 0 keeps it open with its message, the amount field
// keeps digits, point and comma, and a valid amount submits it with today's date.

#include "qml_scene.h"
#include "test_env.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_mark_paid_form {

class TestMarkPaidForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void markPaidForm()
    {
        QmlScene scene(420, 300);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nZvScheduleMarkPaidForm { width: 420; amount: 0 }"), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* form = scene.root();
        QCOMPARE(form->property("amountText").toString(), u"0,00"_s);
        QSignalSpy submitted(form, SIGNAL(submittedWith(double, QDateTime)));
        QMetaObject::invokeMethod(form, "submit");
        QCOMPARE(form->property("errorText").toString(), u"Montant payé requis"_s);
        QCOMPARE(submitted.count(), 0);
        // The amount field keeps only digits, point and comma.
        QQuickItem* field = findItem(form, u"markPaidAmount"_s);
        QQuickItem* editor = field->property("editor").value<QQuickItem*>();
        editor->forceActiveFocus();
        editor->setProperty("text", u"12,5 €x"_s);
        QTRY_COMPARE(form->property("amountText").toString(), u"12,5"_s);
        QMetaObject::invokeMethod(form, "submit");
        QCOMPARE(submitted.count(), 1);
        QCOMPARE(submitted.first().first().toDouble(), 12.5);
        QCOMPARE(submitted.first().at(1).toDateTime().date(), QDate::currentDate());
    }
};

ORVANTIS_TEST_MAIN(TestMarkPaidForm)
} // namespace tst_mark_paid_form
#include "tst_mark_paid_form.moc"
