#include "answered_dialogs.h"
#include "app/app_services.h"
#include "core/app_session.h"
#include "core/decimal.h"
#include "features/documents/editor/document_bank_payment_state.h"
#include "features/documents/editor/document_form_controller.h"
#include "features/documents/editor/document_fx_card_state.h"
#include "features/documents/editor/document_lines_model.h"
#include "features/documents/editor/document_party_create.h"
#include "features/documents/editor/line_draft.h"
#include "last_toast.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The id 18 in these paths has to match the documentId that fvCardScene() writes into the scene;
// otherwise the faults set on them would not answer the card.
const QString kFvReview = u"/api/mobile/documents/18/review"_s;
const QString kFvReviewFx = u"/api/mobile/documents/18/review-fx"_s;
const QString kFvSuggestions = u"/api/mobile/documents/18/bank-suggestions"_s;

QByteArray fvCardScene(const QByteArray& card)
{
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Documents\nItem {\n    " + card
        + " { objectName: \"card\"; width: 640; documentId: 18 }\n    ZvOverlayHost { anchors.fill: parent }\n}\n";
}

// An invoice being created, with a page that opens the party modal as the editor's general card does.
const QByteArray kFvPartyScene = "import QtQuick\nimport Orvantis.App\nimport Orvantis.Ui\nimport Orvantis.Documents\nItem {\n    id: scene\n"
                                 "    property string typeSlug: \"invoices\"\n"
                                 "    DocumentFormController { id: form; objectName: \"form\"; context: AppServices.pageContext;"
                                 " typeSlug: scene.typeSlug }\n"
                                 "    Item { id: page; property var controller: form; signal saved(bool validated) }\n"
                                 "    Component { id: openerComponent; DocumentPartyCreateOpener {} }\n"
                                 "    function openParty() { const opener = openerComponent.createObject(scene, { page: page });"
                                 " opener.objectName = \"opener\"; opener.open(); }\n"
                                 "    ZvOverlayHost { anchors.fill: parent }\n}\n";

// Emits clicked directly, without a mouse event. A signal emitted this way would get through a
// disabled button, hence the check that it is enabled. A failed QVERIFY returns from this helper
// alone: the test is marked as failed, but its next line still runs.
void fvPress(QQuickItem* button)
{
    QVERIFY(button);
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

// A button that shows its loading state counts as not pressable even if it is still enabled. Null
// gives false, so a button that is not shown is not pressable either.
bool fvPressable(QQuickItem* button)
{
    return button && button->isEnabled() && !button->property("loading").toBool();
}

// Collects the texts depth first, an item ahead of its children. An item that is not visible ends
// its branch, so the texts of hidden parts of a card are not reported.
QStringList fvTexts(QQuickItem* root)
{
    QStringList out;
    if (!root || !root->isVisible())
        return out;
    const QVariant text = root->property("text");
    if (text.metaType() == QMetaType::fromType<QString>() && !text.toString().isEmpty())
        out.append(text.toString());
    for (QQuickItem* child : root->childItems())
        out.append(fvTexts(child));
    return out;
}

// Unlike item(), this returns each visible item of the name, which rows and their buttons share.
// The results follow the order of the child items, so the first link button belongs to the first
// suggestion.
QList<QQuickItem*> fvItems(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> out;
    if (!root || !root->isVisible())
        return out;
    if (root->objectName() == name)
        out.append(root);
    for (QQuickItem* child : root->childItems())
        out.append(fvItems(child, name));
    return out;
}

// The id of the newest toast, -1 when none: toasts expire, so a count of them can fall while a new one comes.
int fvNewestToastId()
{
    // Tests keep this id before an action and wait for a larger one, which relies on newer toasts
    // having higher ids; -1 lets the very first toast count as new.
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? -1 : entries.last().id;
}

QString fvLastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

// A body that is empty, not JSON or not an object gives an empty object, so a test then fails on
// its comparison.
QJsonObject fvBody(const RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace

/** The editor's review cards (currency, bank payment) and its party creation modal in QML against the stand-in. */
class TestDocumentFormViews : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;
    OpenedDialogs m_dialogs;

    // The toast host is attached after the load, since it needs the scene's root item. cleanup()
    // undoes it with detachHost() before the scene is destroyed.
    void openScene(const QByteArray& qml, int width = 900)
    {
        m_scene = std::make_unique<QmlScene>(width, 1100);
        QVERIFY2(m_scene->load(qml), qPrintable(m_scene->errors().join(u'\n')));
        ZvToasts::instance()->attachHost(m_scene->root());
    }
    [[nodiscard]] QQuickItem* item(const QString& name) const { return findVisibleItem(m_scene->root(), name); }
    [[nodiscard]] QStringList texts() const { return fvTexts(m_scene->root()); }
    // Looked up at each call and null when the card is not there, which reviewCardsInTheEditor()
    // relies on while it waits for the cards.
    DocumentFxCardState* fxState() { return qobject_cast<DocumentFxCardState*>(m_scene->find(u"documentFxState"_s)); }
    DocumentBankPaymentState* bankState() { return qobject_cast<DocumentBankPaymentState*>(m_scene->find(u"documentBankState"_s)); }

    // The modal is opened only once the form has loaded without an error, and it counts as open
    // when its create button is visible.
    void openPartyModal(bool supplier)
    {
        QByteArray qml = kFvPartyScene;
        // Changes the scene's default slug, quotes included, so that the form is a purchase and
        // the modal creates a supplier.
        if (supplier)
            qml.replace("\"invoices\"", "\"purchases\"");
        openScene(qml);
        auto* form = qobject_cast<DocumentFormController*>(m_scene->find(u"form"_s));
        QVERIFY(form);
        form->start();
        QTRY_VERIFY_WITH_TIMEOUT(!form->loading(), 10000);
        QVERIFY(!form->hasError());
        QTest::qWait(100);
        // Closes a dialog that the start of the form may have brought up by now, so that the party
        // modal is the one the test works on.
        dismissOpen();
        QVERIFY(QMetaObject::invokeMethod(m_scene->root(), "openParty"));
        QTRY_VERIFY_WITH_TIMEOUT(item(u"partyCreate"_s), 5000);
    }
    DocumentPartyCreateState* partyState() { return qobject_cast<DocumentPartyCreateState*>(m_scene->find(u"partyCreateState"_s)); }
    DocumentFormController* form() { return qobject_cast<DocumentFormController*>(m_scene->find(u"form"_s)); }

    void dismissOpen()
    {
        // The short wait lets the event loop carry out the closing; without it a dialog could
        // still be on screen at the caller's next line.
        m_dialogs.dismissAll();
        QTest::qWait(50);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_backend.data().acceptCurrentTerms(); // no terms sheet over the modals that the presses reach
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        m_dialogs.watch();
    }
    void init() { m_backend.clearRequests(); }
    void cleanup()
    {
        // Qt Test calls cleanup() after a failed test as well, so there may be no scene. The order
        // counts: dialogs are dismissed while the scene still exists, and the toast host is
        // detached before its root item is destroyed.
        m_backend.clearFaults();
        dismissOpen();
        if (m_scene)
            ZvToasts::instance()->detachHost(m_scene->root());
        m_scene.reset();
    }
    void cleanupTestCase() { m_services.reset(); }

    // ---- foreign-currency card ----

    void currencyCardShowsTheReviewData_data()
    {
        QTest::addColumn<QJsonObject>("review");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("rateText");
        QTest::addColumn<QString>("applyLabel");
        QTest::addColumn<bool>("canApply");
        QTest::addColumn<QString>("extra"); // a further text the card shows, or none
        // An answer without an fx key is valid and means euros. The apply button stays on, with
        // the label for bringing the amounts back to euros.
        QTest::newRow("no fx") << QJsonObject { { u"success"_s, true } } << u"EUR"_s << u"Document en euros : aucune conversion."_s
                               << u"Ramener les montants en euros"_s << true << QString();
        // The code is put in upper case, and the reverse rate is worked out from the one given: 1
        // / 1.0842 = 0.92234, shown as 0.9223. The total 1234.5 is shown with two decimals.
        QTest::newRow("usd in lower case") << QJsonObject { { u"fx"_s,
            QJsonObject { { u"currency"_s, u"usd"_s }, { u"rate"_s, 1.0842 }, { u"rate_date"_s, u"2024-03-01"_s }, { u"original_total"_s, 1234.5 } } } }
                                           << u"USD"_s << u"BCE au 2024-03-01 : 1 EUR = 1.0842 USD · 1 USD = 0.9223 €"_s
                                           << u"Convertir les montants au taux du jour"_s << true << u"Total d'origine : 1234.50 USD"_s;
        // Without a rate the card names the currency and the date it has none for, and the
        // conversion is off.
        QTest::newRow("no rate") << QJsonObject { { u"fx"_s, QJsonObject { { u"currency"_s, u"GBP"_s }, { u"rate_date"_s, u"2024-03-01"_s } } } } << u"GBP"_s
                                 << u"Taux indisponible pour GBP au 2024-03-01."_s << u"Convertir les montants au taux du jour"_s << false << QString();
        // A detected currency is a hint beside the current one: the select stays on EUR until the
        // hint is pressed.
        QTest::newRow("detected GBP") << QJsonObject { { u"fx"_s,
            QJsonObject { { u"detected"_s, QJsonObject { { u"code"_s, u"gbp"_s }, { u"hits"_s, 3 } } } } } }
                                      << u"EUR"_s << u"Document en euros : aucune conversion."_s << u"Ramener les montants en euros"_s << true
                                      << u"Détecté dans le document : GBP (3 occurrences)"_s;
    }
    void currencyCardShowsTheReviewData()
    {
        QFETCH(QJsonObject, review);
        QFETCH(QString, selected);
        QFETCH(QString, rateText);
        QFETCH(QString, applyLabel);
        QFETCH(bool, canApply);
        QFETCH(QString, extra);
        WarningCollector warnings;
        m_backend.setFault(u"GET"_s, kFvReview, Fault::json(200, review));
        openScene(fvCardScene("DocumentFormCurrencyCard"));
        // Checked straight after the scene opens, since the skeleton goes away once the answer is
        // in.
        QVERIFY(item(u"fxSkeleton"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!fxState()->loading(), 5000);
        QVERIFY(!item(u"fxSkeleton"_s));
        QCOMPARE(item(u"fxCurrencySelect"_s)->property("value").toString(), selected);
        // None of these answers lists currencies, so the select falls back on four of its own.
        QCOMPARE(item(u"fxCurrencySelect"_s)->property("items").toList().size(), 4);
        QCOMPARE(item(u"fxRateText"_s)->property("text").toString(), rateText);
        QCOMPARE(item(u"fxApplyButton"_s)->property("label").toString(), applyLabel);
        QCOMPARE(fvPressable(item(u"fxApplyButton"_s)), canApply);
        if (!extra.isEmpty())
            QVERIFY2(texts().contains(extra), qPrintable(texts().join(u" | "_s)));
        QTest::qWait(100);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    // The select lists the currencies in the order of the answer, which a JSON object does not keep.
    void currencyCardKeepsTheAnswersOrder_data()
    {
        QTest::addColumn<QByteArray>("answer"); // empty: the stand-in's own
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("the stand-in's answer") << QByteArray() << QStringList { u"EUR"_s, u"USD"_s, u"GBP"_s, u"CHF"_s };
        QTest::newRow("another order") << QByteArray(R"({"success":true,"fx":{"currency":"CHF","currencies":{"USD":"$","CHF":"CHF","EUR":"€"}}})")
                                       << QStringList { u"USD"_s, u"CHF"_s, u"EUR"_s };
    }
    void currencyCardKeepsTheAnswersOrder()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, codes);
        if (!answer.isEmpty())
            m_backend.setFault(u"GET"_s, kFvReview, Fault::raw(200, answer));
        openScene(fvCardScene("DocumentFormCurrencyCard"));
        QTRY_VERIFY_WITH_TIMEOUT(!fxState()->loading(), 5000);
        QVERIFY(!fxState()->hasError());
        QStringList shown;
        for (const QVariant& entry : item(u"fxCurrencySelect"_s)->property("items").toList())
            shown.append(entry.toMap().value(u"value"_s).toString());
        QCOMPARE(shown, codes);
    }

    void currencyCardPreviewsTheDetectedCurrency()
    {
        m_backend.setFault(u"GET"_s, kFvReview,
            Fault::json(200, QJsonObject { { u"fx"_s, QJsonObject { { u"detected"_s, QJsonObject { { u"code"_s, u"GBP"_s }, { u"hits"_s, 3 } } } } } }));
        m_backend.setFault(u"POST"_s, kFvReviewFx, Fault::delay(300));
        openScene(fvCardScene("DocumentFormCurrencyCard"));
        QTRY_VERIFY_WITH_TIMEOUT(item(u"fxDetectedButton"_s), 5000);
        fvPress(item(u"fxDetectedButton"_s));
        // The currency follows at once; the buttons wait for the answer.
        QCOMPARE(fxState()->data().currency, u"GBP"_s);
        QVERIFY(!fvPressable(item(u"fxApplyButton"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(!fxState()->busy(), 5000);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, kFvReviewFx);
        QCOMPARE(sent.size(), 1);
        // Preview and conversion post to the same address and differ in apply: false here, true
        // from the apply button. The whole body is compared, so a further key would fail the test
        // too.
        QCOMPARE(fvBody(sent.first()), (QJsonObject { { u"currency"_s, u"GBP"_s }, { u"apply"_s, false } }));
        QCOMPARE(item(u"fxRateText"_s)->property("text").toString().left(7), u"BCE au "_s);
        QVERIFY(!item(u"fxDetectedButton"_s)); // the detected currency is the current one now
        QVERIFY(fvPressable(item(u"fxApplyButton"_s)));
    }

    void currencyCardConversion_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("applied");
        QTest::newRow("refused without message") << QJsonObject { { u"success"_s, false } } << u"Conversion impossible"_s << false;
        QTest::newRow("no success key") << QJsonObject { { u"message"_s, u"Taux absent."_s } } << u"Taux absent."_s << false;
        // The text "true" is not the JSON value true and counts as a refusal, here with the
        // default message since the answer has none.
        QTest::newRow("success as text") << QJsonObject { { u"success"_s, u"true"_s } } << u"Conversion impossible"_s << false;
        QTest::newRow("converted") << QJsonObject { { u"success"_s, true } } << u"Montants convertis au taux du jour du document"_s << true;
    }
    void currencyCardConversion()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        QFETCH(bool, applied);
        // The rate comes as text with a comma and has to be understood all the same: without a
        // rate the apply button would be off, and fvPress() below needs it on.
        m_backend.setFault(u"GET"_s, kFvReview,
            Fault::json(200,
                QJsonObject { { u"fx"_s, QJsonObject { { u"currency"_s, u"USD"_s }, { u"rate"_s, u"1,0842"_s }, { u"rate_date"_s, u"2024-03-01"_s } } } }));
        openScene(fvCardScene("DocumentFormCurrencyCard"));
        QTRY_VERIFY_WITH_TIMEOUT(!fxState()->loading(), 5000);
        // The card is known here only as a QObject, so the signal is named by its text form
        // instead of a member pointer. The spy is made before the press so that no signal is
        // missed.
        QSignalSpy appliedSpy(m_scene->find(u"card"_s), SIGNAL(applied()));
        m_backend.setFault(u"POST"_s, kFvReviewFx, Fault::json(200, answer));
        fvPress(item(u"fxApplyButton"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!fxState()->busy(), 5000);
        QCOMPARE(fvLastToast(), toast);
        QCOMPARE(appliedSpy.size(), applied ? 1 : 0);
        // A conversion reads the currency data again; a refusal does not.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kFvReview).size(), applied ? 2 : 1);
        QCOMPARE(fvBody(m_backend.requestsTo(u"POST"_s, kFvReviewFx).first()), (QJsonObject { { u"currency"_s, u"USD"_s }, { u"apply"_s, true } }));
    }

    void currencyCardLoadFailure_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("review");
        QTest::newRow("server error") << 500 << QJsonObject { { u"message"_s, u"Panne."_s } };
        // An fx that is present but not an object is a failure, whereas a missing fx, as in the
        // "no fx" row above, means a document in euros.
        QTest::newRow("fx is not an object") << 200 << QJsonObject { { u"fx"_s, u"USD"_s } };
    }
    void currencyCardLoadFailure()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, review);
        // Toasts of earlier tests may still be listed, so the failure is recognised by a newer id
        // and not by a toast being there.
        const int before = fvNewestToastId();
        m_backend.setFault(u"GET"_s, kFvReview, Fault::json(status, review));
        openScene(fvCardScene("DocumentFormCurrencyCard"));
        QTRY_VERIFY_WITH_TIMEOUT(!fxState()->loading(), 5000);
        // The defaults stay on screen and the failure is told, never shown as euro data that was read.
        QTRY_VERIFY_WITH_TIMEOUT(fvNewestToastId() > before, 5000);
        QCOMPARE(lastToastEntry().type, ZvToasts::Error);
        QCOMPARE(item(u"fxRateText"_s)->property("text").toString(), u"Document en euros : aucune conversion."_s);
    }

    // ---- bank payment card ----

    void bankCardRows()
    {
        const QJsonObject link { { u"id"_s, 5 }, { u"tx_id"_s, 77 }, { u"counterpart"_s, u"Dupont SRL"_s }, { u"date"_s, u"2026-03-02"_s },
            { u"communication"_s, u"+++090/9337/55493+++"_s }, { u"amount"_s, u"120,00 €"_s } };
        const QJsonArray suggestions {
            QJsonObject { { u"tx_id"_s, 77 }, { u"score"_s, 90 } }, // already linked: not offered
            QJsonObject { { u"tx_id"_s, 78 }, { u"score"_s, 59.6 }, { u"counterpart"_s, u"Martin"_s }, { u"date"_s, u"2026-03-04"_s }, { u"bank"_s, u"KBC"_s },
                { u"reasons"_s, QJsonArray { u"montant"_s, u"date"_s } }, { u"amount"_s, u"12,50 €"_s } },
        };
        m_backend.setFault(u"GET"_s, kFvSuggestions,
            Fault::json(200, QJsonObject { { u"links"_s, QJsonArray { link } }, { u"suggestions"_s, suggestions }, { u"remaining_raw"_s, 12.5 } }));
        openScene(fvCardScene("DocumentFormBankCard"));
        QVERIFY(item(u"bankSkeleton"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!bankState()->loading(), 5000);
        QCOMPARE(fvItems(m_scene->root(), u"bankLinkRow"_s).size(), 1);
        QCOMPARE(fvItems(m_scene->root(), u"bankSuggestionRow"_s).size(), 1);
        const QStringList shown = texts();
        // The link row joins the counterpart and the date, the suggestion row adds the bank. The
        // score 59.6 is rounded to 60 %, and a remainder of 12.5 beside a link makes the document
        // partly paid.
        for (const QString& text : { u"Partiellement payé"_s, u"Dupont SRL · 2026-03-02"_s, u"Martin · 2026-03-04 · KBC"_s, u"montant — date"_s, u"60 %"_s,
                 u"Pas de paiement bancaire détecté ?"_s })
            QVERIFY2(shown.contains(text), qPrintable(text + u" not in "_s + shown.join(u" | "_s)));
        QVERIFY(item(u"bankRemaining"_s)->property("text").toString().startsWith(u"Reste "_s));
        QVERIFY(!item(u"bankEmpty"_s));
    }

    void bankCardLinkDisablesEveryAction()
    {
        m_backend.setFault(u"GET"_s, kFvSuggestions,
            Fault::json(200,
                QJsonObject { { u"suggestions"_s,
                    QJsonArray { QJsonObject { { u"tx_id"_s, 41 }, { u"score"_s, 80 }, { u"suggested_raw"_s, 12.5 } },
                        QJsonObject { { u"tx_id"_s, 42 }, { u"score"_s, 30 } } } } }));
        // One fault carries both the answer and the delay, so the link succeeds but stays running
        // for 400 ms.
        Fault linked = Fault::json(200, QJsonObject { { u"success"_s, true } });
        linked.delayMs = 400;
        m_backend.setFault(u"POST"_s, u"/api/mobile/documents/18/bank-link"_s, linked);
        openScene(fvCardScene("DocumentFormBankCard"));
        // Attached before the wait for the first load, so the testers follow the rows as they
        // arrive and again when the link reloads them.
        QAbstractItemModelTester linkTester(bankState()->links(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester suggestionTester(bankState()->suggestions(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_VERIFY_WITH_TIMEOUT(!bankState()->loading(), 5000);
        QSignalSpy changed(m_scene->find(u"card"_s), SIGNAL(paymentChanged()));
        // Taken once the rows exist. The pointers are used only while the link runs, as the reload
        // after it may build the rows anew.
        QList<QQuickItem*> links = fvItems(m_scene->root(), u"bankLink"_s);
        QCOMPARE(links.size(), 2);
        fvPress(links.first());
        QTRY_VERIFY(links.first()->property("loading").toBool());
        // The pressed row alone shows the loading state; the other row and the manual payment are
        // merely not pressable.
        QVERIFY(!links.at(1)->property("loading").toBool());
        QVERIFY(!fvPressable(links.at(1)));
        QVERIFY(!fvPressable(item(u"bankManual"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(bankState()->idle(), 5000);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(fvLastToast(), u"Paiement lié"_s);
        QCOMPARE(fvBody(m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents/18/bank-link"_s).first()).value(u"tx_id"_s).toInt(), 41);
        // Compared without a wait once the card is idle, so the reload has to be requested before
        // busy ends.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kFvSuggestions).size(), 2); // reloaded after the link
    }

    void bankCardLoadFailureOffersRefresh()
    {
        m_backend.setFault(u"GET"_s, kFvSuggestions, Fault::json(500, QJsonObject { { u"message"_s, u"Panne."_s } }));
        openScene(fvCardScene("DocumentFormBankCard"));
        QTRY_VERIFY_WITH_TIMEOUT(item(u"bankError"_s), 5000);
        // The card shows a fixed text, not the server's message, and offers no manual payment
        // while it is in error.
        QCOMPARE(item(u"bankError"_s)->property("text").toString(), u"Rapprochement indisponible"_s);
        QVERIFY(!item(u"bankManualBox"_s));
        m_backend.clearFaults();
        m_backend.setFault(u"GET"_s, kFvSuggestions, Fault::json(200, QJsonObject { { u"payment_detected"_s, true } }));
        fvPress(item(u"bankRefresh"_s));
        QTRY_VERIFY_WITH_TIMEOUT(item(u"bankManualBox"_s), 5000);
        QVERIFY(!item(u"bankError"_s));
        QVERIFY(texts().contains(u"Paiement détecté"_s));
    }

    void bankCardManualPaymentClosedWithoutRecording()
    {
        m_backend.setFault(u"GET"_s, kFvSuggestions, Fault::json(200, QJsonObject {}));
        QByteArray qml = fvCardScene("DocumentFormBankCard");
        qml.replace("documentId: 18", "documentId: 18; typeSlug: \"purchases\"");
        openScene(qml);
        QTRY_VERIFY_WITH_TIMEOUT(!bankState()->loading(), 5000);
        QVERIFY(item(u"bankEmpty"_s));
        QSignalSpy changed(m_scene->find(u"card"_s), SIGNAL(paymentChanged()));
        fvPress(item(u"bankManual"_s));
        QCOMPARE(bankState()->busy(), std::optional<qint64>(0));
        QTRY_VERIFY_WITH_TIMEOUT(item(u"paymentSave"_s), 5000); // the payment modal of the document
        // dismissOpen() needs the dialog to be listed already; called too early it would close
        // nothing, and the card would stay busy.
        QTRY_VERIFY(!m_dialogs.open.isEmpty());
        dismissOpen();
        QTRY_VERIFY_WITH_TIMEOUT(bankState()->idle(), 5000);
        QCOMPARE(changed.size(), 0);
        // Nothing was recorded, so the card neither signals a change nor loads again: the one
        // request is the first load.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kFvSuggestions).size(), 1);
    }

    // In the editor of a document under review, a conversion reloads the editor with the converted amounts and tells the
    // page; the bank card reviews the same document.
    void reviewCardsInTheEditor()
    {
        openScene("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Documents\nItem {\n"
                  "    DocumentFormPage { objectName: \"page\"; anchors.fill: parent; typeSlug: \"purchases\"; documentIdText: \"24\"; reviewMode: true }\n"
                  "    ZvOverlayHost { anchors.fill: parent }\n}\n",
            1280);
        // The page brings its own controller, so it is looked up under the page and not declared
        // in the scene.
        auto* editor = m_scene->find(u"page"_s)->findChild<DocumentFormController*>(u"documentFormController"_s);
        QVERIFY(editor);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->loading() && editor->lines()->count() > 0, 10000);
        // The null tests come first because a card may not exist yet when the polling starts.
        QTRY_VERIFY_WITH_TIMEOUT(fxState() && !fxState()->loading() && bankState() && !bankState()->loading(), 5000);
        QCOMPARE(fxState()->documentId(), 24);
        QCOMPARE(bankState()->documentId(), 24);
        // The first line's price as the editor holds it now (the lines are built again by a reload).
        const auto firstPrice = [editor] {
            // A reload can leave the list empty for a moment. The lambda then gives an empty text,
            // which lets the polling below go on instead of reading a line that is gone.
            const LineDraft* line = editor->lines()->count() > 0 ? editor->lines()->lineAt(0) : nullptr;
            return line ? line->price().toFixed(2) : QString();
        };
        QCOMPARE(firstPrice(), u"144.00"_s);
        QSignalSpy saved(m_scene->find(u"page"_s), SIGNAL(saved(bool)));
        fxState()->preview(u"USD"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!fxState()->busy(), 5000);
        fvPress(item(u"fxApplyButton"_s));
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 5000);
        QCOMPARE(saved.first().first().toBool(), false);
        // 144 USD at 0,92 € for one dollar.
        QTRY_COMPARE_WITH_TIMEOUT(firstPrice(), u"132.48"_s, 10000);
        // The preview had set USD; after the conversion the amounts are in euros, and the currency
        // card has to say so again.
        QTRY_COMPARE_WITH_TIMEOUT(fxState()->data().currency, u"EUR"_s, 5000);
    }

    // ---- party creation modal ----

    void customerModalCreatesAPrivatePerson()
    {
        openPartyModal(false);
        QVERIFY(item(u"partyKindTabs"_s));
        QCOMPARE(item(u"partyCompanyField"_s)->property("label").toString(), u"Société"_s);
        QVERIFY(item(u"partyLanguageSelect"_s));
        QVERIFY(!item(u"partyIbanField"_s));
        // Emits the tabs' own signal with index 1, the private person, in place of a mouse press.
        // The argument type has to match the signal's, or the call fails and the check with it.
        QVERIFY(QMetaObject::invokeMethod(item(u"partyKindTabs"_s), "changed", Q_ARG(int, 1)));
        QTRY_VERIFY(item(u"partyFirstNameField"_s));
        QTRY_VERIFY(!item(u"partyCompanyField"_s));
        QVERIFY(QMetaObject::invokeMethod(item(u"partyFirstNameField"_s), "changed", Q_ARG(QString, u"  Camille "_s)));
        QVERIFY(QMetaObject::invokeMethod(item(u"partyEmailField"_s), "changed", Q_ARG(QString, u"camille@example.be"_s)));
        fvPress(item(u"partyCreate"_s));
        // The modal closes with the new customer, which the editor lists and selects.
        QTRY_VERIFY_WITH_TIMEOUT(!item(u"partyCreate"_s), 5000);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, u"/api/mobile/customers"_s);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = fvBody(sent.first());
        QCOMPARE(body.value(u"first_name"_s).toString(), u"Camille"_s);
        QCOMPARE(body.value(u"is_individual"_s).toBool(), true);
        QVERIFY(!body.contains(u"company"_s));
        QVERIFY(!body.contains(u"company_identification"_s));
        // A customer is sent with a language; supplierRefusedKeepsTheModalOpen() checks that a
        // supplier is not.
        QVERIFY(body.contains(u"language_id"_s));
        QTRY_VERIFY(form()->party().has_value());
        QCOMPARE(form()->party()->label, u"Camille"_s);
        QCOMPARE(form()->party()->email, std::optional<QString>(u"camille@example.be"_s));
        QCOMPARE(fvLastToast(), u"Client créé"_s);
    }

    // "Créer le client" / "Créer le fournisseur" pressed two or three times 40 to 150 ms apart, the backend answering at
    // once or after 300 ms, each later press coming while the search for duplicates runs, while the party is sent or
    // once it is created: one party is sent, the modal closes with it and the editor takes it.
    void createPressedAgainSendsOneParty_data()
    {
        QTest::addColumn<bool>("supplier");
        QTest::addColumn<int>("answerMs");
        QTest::addColumn<QList<int>>("delays"); // ms from the first press
        QTest::addColumn<QStringList>("stages"); // what has happened before each later press
        for (const bool supplier : { false, true }) {
            const QByteArray kind = supplier ? "supplier: " : "customer: ";
            const auto row = [&](const char* name) -> QTestData& { return QTest::newRow(QByteArray(kind + name).constData()); };
            row("twice 40 ms apart, answered at once") << supplier << 0 << QList<int> { 0, 40 } << QStringList { u"created"_s };
            row("twice 150 ms apart, answered at once") << supplier << 0 << QList<int> { 0, 150 } << QStringList { u"created"_s };
            row("three times 80 ms apart, answered at once") << supplier << 0 << QList<int> { 0, 80, 160 } << QStringList { u"created"_s, u"created"_s };
            row("twice 150 ms apart, the second while the search runs") << supplier << 300 << QList<int> { 0, 150 } << QStringList { u"checking"_s };
            row("three times 60 ms apart, while the search runs, then while it is sent")
                << supplier << 300 << QList<int> { 0, 60, 120 } << QStringList { u"checking"_s, u"sending"_s };
            // The delays are the times stamped on the presses, while the stages decide how long
            // the test really waits. Here the presses are 40 ms apart by their stamps, although an
            // answer of 300 ms lies between them.
            row("twice 40 ms apart, the answer after 300 ms in between") << supplier << 300 << QList<int> { 0, 40 } << QStringList { u"created"_s };
        }
    }
    void createPressedAgainSendsOneParty()
    {
        QFETCH(bool, supplier);
        QFETCH(int, answerMs);
        QFETCH(QList<int>, delays);
        QFETCH(QStringList, stages);
        const QString path = supplier ? u"/api/mobile/suppliers"_s : u"/api/mobile/customers"_s;
        const QString name = (supplier ? u"Papeterie Lemoine "_s : u"Boulangerie Hubert "_s) + QString::fromUtf8(QTest::currentDataTag());
        openPartyModal(supplier);
        // Set after the modal is open, so that loading the form is not slowed. The delay covers
        // the search for duplicates (GET) and the creation (POST) alike.
        if (answerMs > 0) {
            for (const QString& verb : { u"GET"_s, u"POST"_s })
                m_backend.setFault(verb, path, Fault::delay(answerMs));
        }
        QQuickItem* create = item(u"partyCreate"_s);
        QPointF centre;
        // The presses go to a point in the window, so the button must have stopped moving before
        // that point is taken.
        QTRY_VERIFY(itemAtRest(create, centre));
        layOut(m_scene->window());
        const QPoint point = windowPoint(create);
        const int toasted = fvNewestToastId();
        const auto created = [&] { return form()->party() && form()->party()->label == name; };
        // Reads the stage from what can be seen outside the modal: checking is a GET without a
        // POST, sending is a POST whose party the form does not hold yet, and created is the form
        // holding the party by its name.
        const auto reached = [&](const QString& stage) {
            const qsizetype sent = m_backend.requestsTo(u"POST"_s, path).size();
            if (stage == "checking"_L1)
                return sent == 0 && m_backend.requestsTo(u"GET"_s, path).size() > 0;
            if (stage == "sending"_L1)
                return sent == 1 && !created();
            return created();
        };
        // The name typed, then the presses at once, before the search its typing schedules has started.
        QVERIFY(QMetaObject::invokeMethod(item(u"partyCompanyField"_s), "changed", Q_ARG(QString, name)));
        QTest::lastMouseTimestamp += 10 * ZvPressGate::interval(); // no earlier press is fresh
        const int first = QTest::lastMouseTimestamp + 1;
        for (qsizetype i = 0; i < delays.size(); ++i) {
            if (i > 0)
                QTRY_VERIFY_WITH_TIMEOUT(reached(stages.at(i - 1)), 10000);
            // With the first press at 1001 and a delay of 80, 1080 is stored here and the press
            // carries 1081, exactly 80 ms after the first. Without the minus one, the later
            // presses would come a millisecond late.
            QTest::lastMouseTimestamp = first + delays.at(i) - 1; // a press adds one
            // A click in the window, unlike fvPress(), so it takes the way of a user's press
            // through the button. The point is not looked up again, even if the modal has closed
            // in the meantime.
            QTest::mouseClick(&m_scene->window(), Qt::LeftButton, Qt::NoModifier, point);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!item(u"partyCreate"_s), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(created(), 5000);
        QVERIFY(fvNewestToastId() > toasted);
        QCOMPARE(fvLastToast(), supplier ? u"Fournisseur créé"_s : u"Client créé"_s);
        m_backend.clearFaults();
        QTRY_VERIFY(!m_scene->find(u"opener"_s)); // every press's flow has ended
        // Counted only now that the flows have ended, so that a second creation sent late would be
        // seen.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, path).size(), 1);
    }

    // The create button takes no press while a hard duplicate is known (the notice says which) or while the search for
    // duplicates runs.
    void createIsOffWithAHardDuplicateAndWhileTheSearchRuns()
    {
        openPartyModal(false);
        m_backend.setFault(u"GET"_s, u"/api/mobile/customers"_s, Fault::delay(300));
        QQuickItem* create = item(u"partyCreate"_s);
        // The button is on although no name has been typed; as supplierModalNeedsAName() shows for
        // a supplier, a missing name is told after the press.
        QVERIFY(create->isEnabled());
        // Boulangerie Lemaire's VAT number.
        QVERIFY(QMetaObject::invokeMethod(item(u"partyVatField"_s), "changed", Q_ARG(QString, u"BE 0456.123.791"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(partyState()->dup() && partyState()->dup()->checking(), 5000);
        QVERIFY(!create->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(partyState()->dup()->blocks(), 5000);
        QVERIFY(!partyState()->dup()->checking());
        QVERIFY(!create->isEnabled());
        // Another number: on again once its search has found nothing.
        QVERIFY(QMetaObject::invokeMethod(item(u"partyVatField"_s), "changed", Q_ARG(QString, u"BE 0999.888.777"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(!partyState()->dup()->blocks(), 5000);
        // The old duplicate may be dropped while the search for the new number still runs, so the
        // button is polled and not checked at once.
        QTRY_VERIFY(create->isEnabled());
    }

    void supplierModalNeedsAName()
    {
        openPartyModal(true);
        QVERIFY(!item(u"partyKindTabs"_s));
        QCOMPARE(item(u"partyCompanyField"_s)->property("label").toString(), u"Nom de l'entreprise"_s);
        for (const QString& name :
            { u"partyIbanField"_s, u"partyBicField"_s, u"partyWebsiteField"_s, u"partyPurchaseCategorySelect"_s, u"partyPaymentTypeSelect"_s })
            QVERIFY2(item(name), qPrintable(name));
        QVERIFY(!item(u"partyLanguageSelect"_s));
        QCOMPARE(item(u"partyCreate"_s)->property("label").toString(), u"Créer le fournisseur"_s);
        // An empty name does not disable the button: the press is taken and answered with an error
        // text at the field.
        fvPress(item(u"partyCreate"_s));
        QTRY_COMPARE(item(u"partyCompanyField"_s)->property("errorText").toString(), u"Le nom de l'entreprise est obligatoire."_s);
        // No request is expected, so there is nothing to poll for; the pause gives one sent by
        // mistake time to show up in the log.
        QTest::qWait(100);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/suppliers"_s).size(), 0);
        QVERIFY(item(u"partyCreate"_s)); // still open
    }

    void supplierRefusedKeepsTheModalOpen()
    {
        openPartyModal(true);
        const QVariant before = form()->property("partyId");
        // Status 200 with success false and no message is a refusal, so the toast shows the
        // default text.
        m_backend.setFault(u"POST"_s, u"/api/mobile/suppliers"_s, Fault::json(200, QJsonObject { { u"success"_s, false } }));
        QVERIFY(QMetaObject::invokeMethod(item(u"partyCompanyField"_s), "changed", Q_ARG(QString, u"Papeterie Lemoine"_s)));
        QVERIFY(QMetaObject::invokeMethod(item(u"partyVatField"_s), "changed", Q_ARG(QString, u"be"_s)));
        fvPress(item(u"partyCreate"_s));
        QTRY_COMPARE_WITH_TIMEOUT(fvLastToast(), u"Enregistrement refusé."_s, 5000);
        QVERIFY(item(u"partyCreate"_s));
        QVERIFY(fvPressable(item(u"partyCreate"_s)));
        const QJsonObject body = fvBody(m_backend.requestsTo(u"POST"_s, u"/api/mobile/suppliers"_s).first());
        QVERIFY(!body.contains(u"vat_number"_s));
        QVERIFY(!body.contains(u"company_identification"_s));
        QVERIFY(!body.contains(u"language_id"_s));
        QVERIFY(!body.contains(u"vat_reason_id"_s));
        QCOMPARE(form()->property("partyId"), before);
    }

    void viesFillsAndLocksTheCompany()
    {
        openPartyModal(false);
        // Typing the number is enough to start the check, with no press on a button; spaces and
        // dots are accepted in it.
        QVERIFY(QMetaObject::invokeMethod(item(u"partyVatField"_s), "changed", Q_ARG(QString, u"FR 40 303.265.045"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(partyState()->viesStatus(), u"valid"_s, 5000);
        QQuickItem* company = item(u"partyCompanyField"_s);
        QCOMPARE(company->property("text").toString(), u"SAS PAPETERIE DU NORD"_s);
        QVERIFY(company->property("readOnly").toBool());
        QCOMPARE(item(u"partyCityField"_s)->property("text").toString(), u"Lille"_s);
        QVERIFY(!item(u"partyCountrySelect"_s)->isEnabled());
        QCOMPARE(item(u"partyViesStatus"_s)->property("text").toString(), u"Numéro de TVA valide · SAS PAPETERIE DU NORD"_s);
        QCOMPARE(item(u"partyVatField"_s)->property("helperText").toString(), u"Coordonnées récupérées sur VIES et verrouillées."_s);
        const QVariant country = partyState()->property("countryId");
        bool frenchCountry = false;
        for (const Country& entry : form()->refs().countries)
            frenchCountry = frenchCountry || (entry.code == u"FR"_s && QVariant(entry.id) == country);
        QVERIFY(frenchCountry);
        fvPress(item(u"partyUnlock"_s));
        QTRY_VERIFY(!item(u"partyCompanyField"_s)->property("readOnly").toBool());
        QVERIFY(!item(u"partyUnlock"_s));
        // Back to 8 characters or fewer: the check is forgotten.
        QVERIFY(QMetaObject::invokeMethod(item(u"partyVatField"_s), "changed", Q_ARG(QString, u"FR40"_s)));
        QTRY_COMPARE(item(u"partyViesStatus"_s)->property("text").toString(), u"Analyse VIES"_s);
    }

    void cancelAddsNothing()
    {
        openPartyModal(false);
        const QVariant before = form()->property("partyId");
        // Together with the party id this covers both things a creation changes in the form: the
        // list of parties and the selection.
        const qsizetype listed = form()->refs().parties.size();
        QVERIFY(QMetaObject::invokeMethod(item(u"partyCompanyField"_s), "changed", Q_ARG(QString, u"Boulangerie Hubert"_s)));
        fvPress(item(u"partyCancel"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!item(u"partyCreate"_s), 5000);
        QTest::qWait(100);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/customers"_s).size(), 0);
        QCOMPARE(form()->property("partyId"), before);
        QCOMPARE(form()->refs().parties.size(), listed);
        QTRY_VERIFY(!m_scene->find(u"opener"_s)); // the opener goes away with its modal
    }
};

ORVANTIS_TEST_MAIN(TestDocumentFormViews)
#include "tst_document_form_views.moc"
