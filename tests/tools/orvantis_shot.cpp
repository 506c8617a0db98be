// Renders a QML scene to PNG at a given width and theme, offscreen, for looking at components:
//   orvantis_shot <scene.qml> --width 390 --theme dark --out shot.png [--height N] [--wait ms] [--signed-in [--terms-pending]]
//                 [--fault /api/mobile/documents=500] [--pay 8=500] [--language nl]
// The scene is a QML file whose root is an item; it imports the project's modules as it needs.
// The application's services run on temporary preferences against an in-process stand-in backend
// (signed in as the demo user with --signed-in, who has accepted the current terms unless
// --terms-pending), so scenes may show real pages.

#include "app/app_services.h"
#include "core/platform/prefs.h"
#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"
#include "demo_data.h"
#include "features/documents/ocr/ocr_session.h"
#include "features/settings/smtp/peppol_participant_lookup.h"
#include "generated_banking.h"
#include "generated_cash_receipts.h"
#include "generated_financing.h"
#include "generated_route_sheets.h"
#include "generated_social_contributions.h"
#include "generated_supporting_documents.h"
#include "generated_transactions.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_services.h"
#include "ui/theme/zv_theme_controller.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <qcorotimer.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Adds the whole wait to the shared offset before suspending, so when the caller resumes, a clock
// that reads the same offset already shows the wait as over. A wait of 30000 ms moves that clock
// half a minute ahead and costs about one real millisecond. The pointer is taken by value, so the
// coroutine keeps the offset alive while it is suspended.
QCoro::Task<> shotSleep(std::shared_ptr<qint64> ahead, std::chrono::milliseconds wait)
{
    *ahead += wait.count();
    // The short real sleep still hands control to the event loop, so replies and repaints get
    // their turn between two waits. Without any suspension, a loop of waits would hold the thread.
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
}
}

/**
 * The scenes' "shotClock": drive(session) gives a reading session a clock that each of its waits moves forward
 * at once, so a scene shows in a moment what takes minutes (a reading job past its limit).
 */
class ShotClock : public QObject {
    Q_OBJECT

public:
    // Takes a plain QObject so that a scene can pass its session straight from QML; null or an
    // object of another type is ignored. Each call starts a new offset at zero, so driving a
    // session again puts its clock back to the real time.
    Q_INVOKABLE void drive(QObject* session)
    {
        auto* reading = qobject_cast<OcrSession*>(session);
        if (!reading)
            return;
        // Both callbacks and each sleep under way share this offset, which must outlive the call;
        // a local variable captured by reference would be gone by the first wait.
        auto ahead = std::make_shared<qint64>(0);
        reading->setTiming(
            [ahead] { return QDateTime::currentMSecsSinceEpoch() + *ahead; }, [ahead](std::chrono::milliseconds wait) { return shotSleep(ahead, wait); });
    }
};

int main(int argc, char* argv[])
{
    // This has to come before the QApplication, which picks its platform plugin as it is
    // constructed. A platform set by the caller is kept, so the scene can also run on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(u"scene"_s, u"QML file of the scene"_s);
    // Options read with value() have a default here, so no isSet() test is needed for them. The
    // repeatable ones (set, fault, pay) have none: values() is then an empty list and their loops
    // do nothing.
    parser.addOption({ u"width"_s, u"window width"_s, u"px"_s, u"1280"_s });
    parser.addOption({ u"height"_s, u"window height (0: the scene's implicit height)"_s, u"px"_s, u"0"_s });
    parser.addOption({ u"theme"_s, u"light or dark"_s, u"theme"_s, u"light"_s });
    parser.addOption({ u"out"_s, u"PNG file to write"_s, u"file"_s, u"shot.png"_s });
    parser.addOption({ u"wait"_s, u"milliseconds to let animations settle"_s, u"ms"_s, u"600"_s });
    parser.addOption({ u"signed-in"_s, u"start with the demo user's session"_s });
    parser.addOption({ u"terms-pending"_s, u"with --signed-in: the user has not accepted the current terms (the acceptance sheet shows)"_s });
    parser.addOption({ u"many-supporting-documents"_s, u"30 supporting documents, current accounts and \"compte courant\" bank lines in the first shop"_s });
    parser.addOption({ u"many-trips"_s, u"a few hundred generated trips and linked documents in the first shop (the route sheets page)"_s });
    parser.addOption({ u"many-customers"_s, u"a few hundred more customers in each shop (the customers list pages)"_s });
    parser.addOption({ u"many-financing"_s, u"a dozen credits and 30 payment plans of every shape in the first shop, with their schedules"_s });
    parser.addOption({ u"many-social-contributions"_s, u"30 social contributions of every type and status in the first shop, with instalments and files"_s });
    parser.addOption({ u"many-assets"_s, u"10,000 generated fixed assets in the first shop (the depreciations page)"_s });
    parser.addOption({ u"franchise-shop"_s, u"the first shop is under the VAT franchise (the reports page's franchise card)"_s });
    parser.addOption({ u"many-bank-lines"_s, u"a third own account, an expired consent and a year of generated bank lines"_s });
    parser.addOption({ u"failing-opener"_s, u"the system cannot open any address (no browser)"_s });
    parser.addOption({ u"set"_s, u"a property of the scene's root, as name=value (repeatable)"_s, u"name=value"_s });
    parser.addOption({ u"fault"_s,
        u"the stand-in answers GET of a path (e.g. /api/mobile/documents, or /api/mobile/documents?page=2 for the requests with that query "
        u"value only) with a status, or with \"delay\" holds its answer for a minute (repeatable)"_s,
        u"path=status"_s });
    parser.addOption({ u"language"_s, u"the interface language (fr, en, nl, de), also the signed-in user's"_s, u"code"_s, u"fr"_s });
    parser.addOption({ u"banking-demo"_s, u"the banking settings' connected, expired and unlinked examples"_s });
    parser.addOption({ u"ocr-jobs-pending"_s, u"the stand-in's reading jobs stay \"processing\" (with shotClock, a scene runs a job past its limit)"_s });
    parser.addOption(
        { u"ocr-document-unfound"_s, u"the stand-in has no reading jobs route and its upload makes no document (with shotClock, a file is never tied)"_s });
    parser.addOption({ u"pay"_s, u"with --signed-in: record a payment on a document before the scene loads"_s, u"id=amount"_s });
    // process() ends the program itself on --help or an unknown option. showHelp() does not return
    // either, which is why no return follows it here or in the checks below.
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    StandInBackend backend;
    // The backend comes first because its address, and the token it issues, go into the options
    // the services are built from.
    if (backend.start() <= 0) {
        QTextStream(stderr) << "cannot start the stand-in backend\n";
        return 1;
    }
    if (parser.isSet(u"franchise-shop"_s)) {
        // JSON objects are values: the inner "vat" object is a copy, so it has to be put back into
        // the dashboard, and the dashboard into the store, for the change to count.
        QJsonObject dashboard = backend.data().record(u"ledger_dashboard"_s, 1);
        QJsonObject vat = dashboard.value(u"vat"_s).toObject();
        vat.insert(u"franchise"_s, true);
        vat.insert(u"franchise_year_ht"_s, 19850.0);
        dashboard.insert(u"vat"_s, vat);
        backend.data().update(u"ledger_dashboard"_s, 1, dashboard);
    }
    if (parser.isSet(u"many-bank-lines"_s)) {
        backend.data().addGeneratedBankLines();
        addGeneratedTransactions(backend.data());
    }
    if (parser.isSet(u"banking-demo"_s)) {
        backend.data().addGeneratedBankLines();
        addBankingSettingsDemo(backend.data());
    }
    if (parser.isSet(u"many-financing"_s))
        addGeneratedFinancing(backend.data());
    if (parser.isSet(u"many-social-contributions"_s))
        addGeneratedSocialContributions(backend.data());
    // The cash receipts stay apart from the ledger: only the register's queries see them.
    addGeneratedCashReceipts(backend.data());
    if (parser.isSet(u"many-supporting-documents"_s))
        addGeneratedSupportingDocuments(backend.data());
    if (parser.isSet(u"many-trips"_s))
        addGeneratedRouteSheets(backend.data());
    if (parser.isSet(u"many-assets"_s))
        backend.data().addGeneratedAssets(1);
    if (parser.isSet(u"many-customers"_s)) {
        backend.data().addGeneratedCustomers(1);
        backend.data().addGeneratedCustomers(2);
    }
    if (parser.isSet(u"ocr-jobs-pending"_s)) {
        // Both reading-job options write to record 1 of the same collection, so each makes sure
        // that it is there first. An empty object is taken to mean that there is no such record.
        if (backend.data().record(u"stand_in_options"_s, 1).isEmpty())
            backend.data().insert(u"stand_in_options"_s, QJsonObject { { u"id"_s, 1 } });
        backend.data().update(u"stand_in_options"_s, 1, QJsonObject { { u"ocr_job_polls"_s, 1000000 } });
    }
    if (parser.isSet(u"ocr-document-unfound"_s)) {
        if (backend.data().record(u"stand_in_options"_s, 1).isEmpty())
            backend.data().insert(u"stand_in_options"_s, QJsonObject { { u"id"_s, 1 } });
        backend.data().update(u"stand_in_options"_s, 1,
            QJsonObject { { u"ocr_jobs_route"_s, u"missing"_s }, { u"ocr_makes_no_document"_s, true }, { u"ocr_meanwhile_document"_s, true } });
    }
    if (parser.isSet(u"signed-in"_s) && !parser.isSet(u"terms-pending"_s)) {
        // The signed-in user has accepted the current terms, so pages are not covered by the sheet.
        backend.data().acceptCurrentTerms();
    }
    // Declared before the services, so it is destroyed after them: the preferences file stays in
    // place for as long as they run.
    QTemporaryDir dir;
    const QString language = parser.value(u"language"_s);
    // The language ids of the user record, in the order the backend numbers them.
    const qsizetype languageId = QStringList { u"en"_s, u"fr"_s, u"de"_s, u"nl"_s }.indexOf(language) + 1;
    // indexOf() gives -1 for an unlisted code, which the added 1 turns into 0. So "fr" becomes 2,
    // while "es" becomes 0 and ends in the help text.
    if (languageId <= 0)
        parser.showHelp(2);
    {
        // The stored choice applies before the first screen; the user's own language keeps it once the profile arrives.
        Prefs prefs(dir.filePath(u"prefs.ini"_s));
        // The enclosing block ends the life of this Prefs object before AppServices is given the
        // same file, so the two do not hold it at once.
        prefs.setString(QString(ZvI18n::prefsKey), language);
    }
    for (const qint64 userId : { qint64(1), DemoData::demoUserId })
        backend.data().update(u"users"_s, userId, QJsonObject { { u"language_id"_s, languageId } });
    // No token means that the services start signed out.
    const std::optional<QString> token = parser.isSet(u"signed-in"_s) ? std::optional<QString>(backend.issueToken()) : std::nullopt;
    RecordingUrlOpener* opener = nullptr;
    // The options hand back the opener through the last argument, so it can only be used after
    // this line. It is borrowed: nothing in main deletes it.
    AppServices services(testServicesOptions(backend.apiBaseUrl(), dir.filePath(u"prefs.ini"_s), token, &opener));
    opener->answer = !parser.isSet(u"failing-opener"_s);
    services.start();
    // The live Peppol lookup asks the stand-in's resolver and Directory, on its own port.
    PeppolNetworkLookup::setFactory([origin = backend.origin()] {
        // The origin is captured by value, so the factory holds no reference to the backend
        // object. The same address serves for both endpoints.
        return std::make_unique<PeppolParticipantLookup>(nullptr, PeppolParticipantLookup::Endpoints { origin, origin, u"edelivery.tech.ec.europa.eu"_s });
    });
    // Only the exact word "dark" selects the dark theme; another value gives the light one without
    // a message.
    services.themeController().setMode(parser.value(u"theme"_s) == "dark"_L1 ? ZvThemeController::Mode::dark : ZvThemeController::Mode::light);
    for (const QString& payment : parser.values(u"pay"_s)) {
        // "8=500" splits into document 8 and amount 500. A text without exactly one equals sign
        // ends in the help text.
        const QStringList parts = payment.split(u'=');
        if (parts.size() != 2)
            parser.showHelp(2);
        bool done = false;
        // The lambda captures nothing and takes all it needs as parameters. A coroutine's
        // parameters are kept in its own frame, but captures live in the lambda object, which is
        // gone at the end of this statement while the payment is still under way.
        [](Repositories& repositories, qint64 id, double amount, bool* finished) -> QCoro::Task<> {
            try {
                (void)co_await repositories.documents.addPayment(id, amount, QDate::currentDate(), 1, QString());
            } catch (...) {
                // A refusal is reported and the flag is set all the same, so the wait below ends
                // and the scene is still rendered, without that payment.
                QTextStream(stderr) << "the payment was refused\n";
            }
            *finished = true;
        }(services.repositories(), parts.at(0).toLongLong(), parts.at(1).toDouble(), &done);
        // Waiting here runs the event loop that the coroutine needs for its reply. Payments are
        // therefore recorded one after another, and all before the scene loads.
        if (!QTest::qWaitFor([&done] { return done; }, 20000))
            return 1;
    }
    for (const QString& fault : parser.values(u"fault"_s)) {
        // The last equals sign is the separator, since the path may hold one in its query:
        // "/api/mobile/documents?page=2=500" gives the path up to "page=2" and the status 500. A
        // missing separator (-1) and an empty path (0) are both turned down.
        const qsizetype equals = fault.lastIndexOf(u'=');
        if (equals <= 0)
            parser.showHelp(2);
        const QString answer = fault.mid(equals + 1);
        QString path = fault.left(equals);
        Fault made = answer == "delay"_L1 ? Fault::delay(60000) : Fault::json(answer.toInt(), QJsonObject { { u"message"_s, u"Erreur du serveur."_s } });
        // The query is split off as one key and value: "page=2" gives key "page" and value "2".
        // The value runs to the end of the text, so it may itself contain equals signs, and the
        // fault is then registered under the bare path.
        if (const qsizetype question = path.indexOf(u'?'); question > 0) {
            const QString pair = path.mid(question + 1);
            made.queryKey = pair.section(u'=', 0, 0);
            made.queryValue = pair.section(u'=', 1);
            path.truncate(question);
        }
        backend.setFault(u"GET"_s, path, made);
    }

    // The scene must not load before the interface language is in use, or the picture could show
    // texts in another one. For French the code alone is enough; the others also need their table
    // loaded.
    if (!QTest::qWaitFor(
            [&language] { return ZvI18n::instance()->code() == language && (language == "fr"_L1 || ZvI18n::instance()->hasTable(language)); }, 20000))
        return 1;

    QmlScene scene(parser.value(u"width"_s).toInt(), parser.value(u"height"_s).toInt());
    ShotClock shotClock;
    // Set before the scene is loaded, so that the name is known when its bindings and handlers
    // first run.
    scene.engine().rootContext()->setContextProperty(u"shotClock"_s, &shotClock);
    QVariantMap initial;
    for (const QString& assignment : parser.values(u"set"_s)) {
        // Here the first equals sign separates, so a value may contain more: "title=a=b" sets
        // title to "a=b". Values are passed as text, and a name given twice keeps its last value.
        const qsizetype equals = assignment.indexOf(u'=');
        if (equals <= 0)
            parser.showHelp(2);
        initial.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    if (!scene.loadFile(parser.positionalArguments().first(), initial)) {
        QTextStream(stderr) << scene.errors().join(u'\n') << '\n';
        return 1;
    }
    // This wait keeps the event loop turning, so besides animations it also gives requests made by
    // the scene time to be answered before the picture is taken.
    QTest::qWait(parser.value(u"wait"_s).toInt());
    const QImage image = scene.grab();
    // QImage chooses the format from the file name's suffix, so a name without a known one fails
    // here just as an unwritable path does.
    if (image.isNull() || !image.save(parser.value(u"out"_s))) {
        QTextStream(stderr) << "cannot write " << parser.value(u"out"_s) << '\n';
        return 1;
    }
    // The printed size is that of the image itself, which tells the caller the resulting height
    // when none was given.
    QTextStream(stdout) << parser.value(u"out"_s) << ' ' << image.width() << 'x' << image.height() << '\n';
    return 0;
}

#include "orvantis_shot.moc"
