/*
 * Drives confirmations, modals, bottom sheets, hero modals and file dialogs with real mouse and
 * key events, then checks both what is drawn and what the caller gets back. A typical test builds
 * a scene with an overlay host, opens a request through the shared ZvOverlays instance, waits for
 * named items to appear, acts on them and compares the request's result. Waiting checks cover
 * loading and transitions, while plain ones demand that an effect is there at once. The overlay
 * registry outlives the scenes, so it is emptied before and after the test functions and their
 * data rows.
 */
#include "core/i18n.h"
#include "english_table.h"
#include "overlay_scene.h"
#include "test_env.h"
#include "ui/components/buttons/zv_hover.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_render_caps.h"
#include "ui/components/overlays/zv_renderer_renewal.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/theme/zv_theme.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QLocale>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRunnable>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {
/** Runs a confirmation and keeps its answer (outer absent while it is open). */
QCoro::Task<> confirmInto(ZvConfirmOptions options, std::optional<std::optional<bool>>* answer)
{
    *answer = co_await showZvConfirm(options);
}

/** Runs a modal and keeps its value (absent while it is open). */
QCoro::Task<> modalInto(ZvModalOptions options, std::optional<QVariant>* value)
{
    *value = co_await showZvModal(options);
}

// A null item fails here, so callers can pass a lookup straight in. By default the failed check
// only leaves this helper: the calling test runs on to its next check.
void click(QmlScene& scene, QQuickItem* item)
{
    QVERIFY(item);
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(item));
}

void clickAt(QmlScene& scene, QPoint point)
{
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, point);
}

#ifdef __GLIBC__
/** The heap in use (glibc): its small blocks and its mapped ones. */
qint64 heapInUse()
{
    // The unsigned counters are summed into a signed number, so the difference between two
    // readings can fall below zero instead of wrapping round.
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
}

/**
 * A white scene with a blue box at the top left above 20 000 small translucent rounded shapes, megabytes of batches,
 * which the root shows or hides (many) and moves sideways (shift).
 */
QByteArray manyShapesScene(bool shown)
{
    // Index modulo 200 gives the column and index / 200 the row, both 2 px apart: 100 rows
    // covering 400 × 200 px from y = 50 to y = 250. The blue box ends at y = 40, so the two never
    // overlap and one pixel of each area tells which is drawn. Shape 0 spans (0, 50) to (2, 52),
    // which is why a test samples (1, 51).
    return QByteArray("import QtQuick\n"
                      "Rectangle { color: \"white\"; property alias many: shapes.visible; property alias shift: shapes.x\n"
                      "  Rectangle { width: 40; height: 40; color: \"#FF2255AA\" }\n"
                      "  Item { id: shapes; y: 50; visible: ")
        + (shown ? "true" : "false")
        + "\n"
          "    Repeater { model: 20000\n"
          "      Rectangle { x: index % 200 * 2; y: Math.floor(index / 200) * 2; width: 2; height: 2; radius: 1;"
          " antialiasing: true; color: Qt.rgba(0.2, 0.4, 0.6, 0.5) } } } }\n";
}
#endif
}

/** Confirmations, modals and bottom sheets through the overlay host, and their C++ results. */
class TestUiOverlaysDialogs : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the bodies written here stay on disk while overlays
    // load them, and go when the run ends.
    QTemporaryDir m_dir;

    // Writing a name again replaces the earlier file, which is how data rows give one body name
    // different contents.
    QUrl writeQml(const QString& name, const QByteArray& qml) { return writeQmlFile(m_dir.path(), name, qml); }

    // A body that closes its dialog with its answer, of a given height.
    QUrl answerBody()
    {
        // Both properties are meant to be set through the options' properties: answer is the value
        // the dialog ends with, and bodyHeight becomes the implicit height, which tests raise to
        // 2000 or 3000 to force scrolling.
        return writeQml(u"AnswerBody.qml"_s,
            "import QtQuick\nimport Orvantis.Ui\n"
            "Item { property string answer: \"\"; property real bodyHeight: 80; implicitHeight: bodyHeight\n"
            "  MouseArea { objectName: \"answerButton\"; width: 120; height: 40; onClicked: ZvOverlay.close(parent.answer) } }\n");
    }
    // An action button in a file of its own. The name serves as file name and as object name, so
    // two actions of one dialog need different names. The label is both the text shown and the
    // value the dialog closes with, and it enters the QML source unescaped, so it must hold no
    // double quote or backslash.
    QUrl labelAction(const QString& name, const QString& label)
    {
        return writeQml(name + u".qml"_s,
            "import QtQuick\nimport Orvantis.Ui\nZvButton { objectName: \"" + name.toUtf8() + "\"; label: \"" + label.toUtf8()
                + "\"; onClicked: ZvOverlay.close(\"" + label.toUtf8() + "\") }\n");
    }

    // The fields land inside the hero's braces right after its object name, so they can set an id,
    // properties or signal handlers. They must be complete declarations, since a line break and
    // the fixed texts follow them.
    static QByteArray heroQml(const QByteArray& fields = {})
    {
        return "ZvHeroModal { objectName: \"hero\"; " + fields
            + "\n headerIcon: ZvIcons.solid(0xf19c); title: \"Connectez votre banque\";\n"
              "  subtitle: \"Vos transactions arrivent toutes seules.\"; primaryLabel: \"Connecter ma banque\"; primaryIcon: ZvIcons.solid(0xf19c);\n"
              "  secondaryLabel: \"En savoir plus\"; postponeLabel: \"Plus tard\";\n"
              "  features: [ ZvHeroFeature { icon: \"fa-solid fa-bolt\"; title: \"Automatique\"; text: \"Chaque jour.\" },\n"
              "              ZvHeroFeature { icon: \"fa-solid fa-lock\"; title: \"Sécurisé\"; text: \"Lecture seule.\"; color: \"#10B981\" } ] }";
    }

    /** The dialog ends with the result; with none, it stays open (and is dismissed). */
    static void endsWith(ZvModalRequest* request, const QVariant& result)
    {
        // An invalid QVariant stands for "stays open" here, so this helper cannot check a dialog
        // that ends without a value. The open case is judged at once, right after the caller's key
        // press, and the request is then dismissed so that it does not linger.
        if (result.isValid()) {
            QTRY_VERIFY(request->isDone());
            QCOMPARE(request->result(), result);
        } else {
            QVERIFY(!request->isDone());
            request->dismiss();
        }
    }

    /** The kit's file dialog on screen, if one is. */
    static QFileDialog* shownFileDialog()
    {
        // Looks through the application's top-level widgets because the tests hold no pointer to
        // the dialog. The visibility test skips a dialog that has been closed but not yet deleted.
        // Null means none is on screen, which callers poll for as well.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

private Q_SLOTS:
    // Qt Test calls this before each data row too, not just once per test function.
    void init() { clearOverlays(); }
    // Runs even when a check failed and left the test early, so a request whose dismiss() was
    // never reached does not stay open for the next row.
    void cleanup() { clearOverlays(); }

    /**
     * The kit's save and open dialogs are Qt's own, in the interface's words (a folder's kind, the dates in its locale),
     * and open in one folder: the home folder, then the folder of the last file chosen in either.
     */
    void fileDialogsSpeakTheInterfaceAndShareTheirFolder()
    {
        // The last folder is remembered across dialogs, so it is forgotten first to make the home
        // folder the expected start. The guard forgets it again on any way out, including a failed
        // check; otherwise a later dialog would start in a temporary folder that is gone.
        ZvFileDialogs::forgetLastFolder();
        const auto forget = qScopeGuard([] { ZvFileDialogs::forgetLastFolder(); });
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"sous-dossier"_s));
        ZvSaveDialog save;
        QString saved;
        bool savedDone = false;
        // The lambda captures nothing and takes pointers as parameters. The closure is a temporary
        // that dies once the call returns, while the coroutine is still suspended on the dialog;
        // captures would go with it, but parameters are kept in the coroutine's own frame.
        auto saving = [](ZvSaveDialog* dialog, QString* out, bool* done) -> QCoro::Task<> {
            *out = co_await dialog->chooseSavePath(u"export.csv"_s, SaveFileFilter { u"CSV"_s, u"csv"_s, u"text/csv"_s });
            *done = true;
        }(&save, &saved, &savedDone);
        QFileDialog* dialog = nullptr;
        // The condition is evaluated again at each poll, so the assignment leaves the pointer set
        // once the dialog shows up. The limit is 10 s in place of the macro's default of 5 s.
        QTRY_VERIFY_WITH_TIMEOUT((dialog = shownFileDialog()) != nullptr, 10000);
        QCOMPARE(dialog->directory().absolutePath(), QDir::homePath());

        // Moves the dialog to the temporary folder, so that its file model lists the subfolder
        // whose kind and date are checked next.
        dialog->setDirectory(dir.path());
        // Two models are at work: the file system model knows paths, and the dialog's proxy on top
        // of it decides what the view shows. The folder is looked up by path in the first, and its
        // date is read through the second.
        auto* files = dialog->findChild<QFileSystemModel*>();
        QAbstractProxyModel* shown = dialog->proxyModel();
        QVERIFY(files && shown);
        const QModelIndex folder = files->index(dir.filePath(u"sous-dossier"_s));
        QVERIFY(folder.isValid());
        // The file system model gathers file details in the background, so the kind may be missing
        // at first and has to be waited for.
        QTRY_COMPARE(files->type(folder), zvTr(u"Dossier"_s));
        // Column 3 of QFileSystemModel is the modification date. The index is mapped to the proxy
        // because the expected text, in the short format of the default locale, is what the proxy
        // answers.
        const QModelIndex date = shown->mapFromSource(folder.siblingAtColumn(3));
        QCOMPARE(shown->data(date).toString(), QLocale().toString(files->lastModified(folder), QLocale::ShortFormat));

        // The object name is the one Qt gives the name field of its own widget dialog, so the
        // lookup would find nothing if a native dialog were shown.
        auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        QVERIFY(name);
        name->setText(dir.filePath(u"export.csv"_s));
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own override still runs and takes the typed path as the choice.
        static_cast<QDialog*>(dialog)->accept();
        QTRY_VERIFY_WITH_TIMEOUT(savedDone, 10000);
        QCOMPARE(saved, dir.filePath(u"export.csv"_s));
        // The saved dialog must be off the screen before the next one opens, or the next search
        // could find the old dialog and check its folder instead.
        QTRY_VERIFY_WITH_TIMEOUT(shownFileDialog() == nullptr, 10000);

        // The next dialog, an open one, starts where the file was saved.
        ZvOpenDialog open;
        bool openDone = false;
        auto opening = [](ZvOpenDialog* dialog, bool* done) -> QCoro::Task<> {
            (void)co_await dialog->chooseOpenPath(u"CSV"_s, { u"csv"_s });
            *done = true;
        }(&open, &openDone);
        QTRY_VERIFY_WITH_TIMEOUT((dialog = shownFileDialog()) != nullptr, 10000);
        // The file was typed as a full path, so this shows that the remembered folder comes from
        // the chosen file and that the two dialog classes share it.
        QCOMPARE(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
        // Rejecting lets the waiting coroutine finish, and the check below waits for that. The
        // coroutine writes to locals of this test, so it has to end before they go.
        dialog->reject();
        QTRY_VERIFY_WITH_TIMEOUT(openDone, 10000);
    }

    /** Backdrops are not blurred on a driver that rasterises on the processor, told by the name it reports. */
    void processorRasterizers_data()
    {
        QTest::addColumn<QByteArray>("deviceName");
        QTest::addColumn<bool>("processor");
        QTest::newRow("Mesa llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits) 4.5 (Core Profile) Mesa 22.3.6") << true;
        QTest::newRow("Mesa softpipe") << QByteArray("softpipe 3.3 (Compatibility Profile) Mesa 22.3.6") << true;
        QTest::newRow("SwiftShader") << QByteArray("Google SwiftShader") << true;
        QTest::newRow("Windows basic renderer") << QByteArray("Microsoft Basic Render Driver") << true;
        // The rows below share words with the ones above: Mesa is named on both sides. A match on
        // that word alone would therefore switch the blur off on real graphics hardware.
        QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2) 4.6 (Core Profile) Mesa 22.3.6") << false;
        // Holds "LLVM 15.0.6" as the llvmpipe row does, because the driver compiles its shaders
        // with it. LLVM in the name must not count as drawing on the processor.
        QTest::newRow("AMD") << QByteArray("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)") << false;
        QTest::newRow("virtual GPU") << QByteArray("virgl (Mesa Intel(R) UHD Graphics)") << false;
        // A driver that reports no name is not taken for a processor rasterizer.
        QTest::newRow("empty") << QByteArray() << false;
    }
    void processorRasterizers()
    {
        QFETCH(QByteArray, deviceName);
        QFETCH(bool, processor);
        QCOMPARE(ZvRenderCaps::isProcessorRasterizer(deviceName), processor);
    }

    // A whole-window layer's content reaches the page it may blur, as a modal does; on the processor's renderer of the
    // tests the blur is not made and the content draws its backdrop alone.
    void layerContentReachesThePageToBlur()
    {
        QTemporaryDir dir;
        // Within the blur, parent is the content item and parent.parent is the item the layer
        // placed it into, which is what the blur takes as its layer. The guard covers the time
        // before the content has a parent.
        const QUrl content = writeQmlFile(dir.path(), u"Content.qml"_s,
            "import QtQuick\nimport Orvantis.Ui\nItem { objectName: 'content'\n ZvLayerBlur { objectName: 'blur'; anchors.fill: parent; layerItem: parent ? "
            "parent.parent : null } }");
        auto scene = overlayScene(600, 400, "Item { id: page; objectName: 'page'; anchors.fill: parent }");
        QQuickItem* host = findItem(scene->root(), u"host"_s);
        QVERIFY(host);
        // The host is told which item lies behind the overlays. The check further down expects the
        // blur inside the content to find that same item as its page, although the content was
        // never given it directly.
        host->setProperty("blurSource", QVariant::fromValue(findItem(scene->root(), u"page"_s)));
        ZvPanelOptions options;
        options.content = content;
        ZvModalRequest* request = ZvOverlays::instance()->openLayer(options);
        QQuickItem* blur = nullptr;
        QTRY_VERIFY((blur = findItem(scene->root(), u"blur"_s)));
        QCOMPARE(blur->property("page").value<QQuickItem*>(), findItem(scene->root(), u"page"_s));
        // The page is known, yet the blur stays inactive: knowing what to blur and doing it are
        // separate, and the second depends on the renderer.
        QVERIFY(!blur->property("active").toBool());
        request->dismiss();
    }

    /**
     * Many shapes are hidden and a light scene stays: the window's renderer keeps the buffers it batched the shapes into
     * until it is renewed, and the renewed one draws the light scene as before.
     */
    void renewedRendererHoldsNoBuffersOfTheShapesThatWent()
    {
#ifndef __GLIBC__
        QSKIP("counts the heap in use through glibc");
#else
        QmlScene scene(400, 400);
        QVERIFY2(scene.load(manyShapesScene(true)), qPrintable(scene.errors().join(u'\n')));
        const QSGRendererInterface* renderer = scene.window().rendererInterface();
        // A renderer that is missing or not based on Qt's RHI has nothing to renew. renew() must
        // then answer false, and that is checked before the rest is skipped.
        if (!renderer || !QSGRendererInterface::isApiRhiBased(renderer->graphicsApi())) {
            QVERIFY(!ZvRendererRenewal::renew(&scene.window()));
            QSKIP("the software scene graph (the offscreen platform's) keeps no batch buffers: run on an X server with QT_QPA_PLATFORM=xcb");
        }
        // Grabbing renders a frame. This one, with the shapes visible, is what makes the renderer
        // batch them; without it there would be no buffers to measure.
        QVERIFY(!scene.grab().isNull());
        scene.root()->setProperty("many", false);
        // A frame without the shapes is drawn before the reading, so that what is still held
        // afterwards is what the renderer keeps on its own account and not the visible scene.
        QVERIFY(!scene.grab().isNull());
        const qint64 kept = heapInUse();
        QVERIFY(ZvRendererRenewal::renew(&scene.window()));
        // The grab draws with the renewed renderer before the heap is read again, so the light
        // scene's new buffers are already counted against the memory freed.
        const QImage shown = scene.grab();
        // The shapes' batches hold megabytes: the old renderer went with them.
        const qint64 freed = kept - heapInUse();
        // The limit is 2 MiB, or 2 097 152 bytes. The message reports the measured amount in kB,
        // which helps to tell a smaller scene from a renewal that freed nothing.
        QVERIFY2(freed > 2 * 1024 * 1024, qPrintable(u"%1 kB freed"_s.arg(freed / 1024)));
        // (20, 20) lies in the blue box and (20, 100) where the shapes were. The first shows that
        // the renewed renderer draws what stayed, the second that it draws nothing of what was
        // hidden.
        QCOMPARE(shown.pixelColor(20, 20), QColor(0x22, 0x55, 0xAA));
        QCOMPARE(shown.pixelColor(20, 100), QColor(Qt::white));
        // Shown again, the shapes are batched anew.
        scene.root()->setProperty("many", true);
        // (1, 51) is the middle of the first shape, so any colour but white there means the shapes
        // are drawn again.
        QVERIFY(scene.grab().pixelColor(1, 51) != QColor(Qt::white));
#endif
    }

    /**
     * Shapes moved over several frames are uploaded again at each frame, and the graphics layer keeps copies of the
     * uploads in its update batches. Once the shapes are hidden and the renderer renewed, what drawing them took is
     * given back but for the shapes' own nodes (about a ninth of it here): the renderer's buffers and the copies went.
     */
    void renewalLeavesNoCopiesOfTheUploadsOfTheShapesThatWent()
    {
#ifndef __GLIBC__
        QSKIP("counts the heap in use through glibc");
#else
        QmlScene scene(400, 400);
        // Loaded with the shapes hidden. The Repeater creates its items all the same, so they are
        // already part of the first heap reading and the later differences count what drawing them
        // takes, not the items.
        QVERIFY2(scene.load(manyShapesScene(false)), qPrintable(scene.errors().join(u'\n')));
        const QSGRendererInterface* renderer = scene.window().rendererInterface();
        if (!renderer || !QSGRendererInterface::isApiRhiBased(renderer->graphicsApi()))
            QSKIP("the software scene graph (the offscreen platform's) uploads nothing: run on an X server with QT_QPA_PLATFORM=xcb");
        QVERIFY(!scene.grab().isNull());
        const qint64 before = heapInUse();
        scene.root()->setProperty("many", true);
        // The offset takes a new value from 1 to 8 at each turn. Setting the same value again
        // would change nothing, and the frame would have no moved shapes to upload.
        for (int frame = 1; frame <= 8; ++frame) {
            scene.root()->setProperty("shift", frame);
            QVERIFY(!scene.grab().isNull());
        }
        // What eight moved frames added to the heap. It is the yardstick for the final reading, so
        // the test does not depend on absolute sizes, which vary between machines.
        const qint64 drawn = heapInUse() - before;
        scene.root()->setProperty("many", false);
        QVERIFY(!scene.grab().isNull());
        QVERIFY(ZvRendererRenewal::renew(&scene.window()));
        // The copies go once the renewed renderer's frame is shown, before a job scheduled after the renewal's.
        std::atomic_bool shown = false;
        // The flag is atomic because the job may run on the scene graph's render thread while this
        // thread polls it. Being scheduled after the renewal, the job marks the point from which
        // the heap can be read.
        scene.window().scheduleRenderJob(QRunnable::create([&shown] { shown = true; }), QQuickWindow::AfterSwapStage);
        QTRY_VERIFY(shown.load());
        // Kept with the copies: over a quarter.
        const qint64 kept = heapInUse() - before;
        // A sixth lies between the two outcomes. Had drawing taken 36 MB, the nodes alone would
        // leave about 4 MB, the limit would be 6 MB, and copies left behind would bring it above 9
        // MB.
        QVERIFY2(kept < drawn / 6, qPrintable(u"%1 kB of %2 kB still in use"_s.arg(kept / 1024).arg(drawn / 1024)));
#endif
    }

    // The target is the object name of the item to click, and the answer is what the caller of the
    // confirmation gets. An empty optional means closed without an answer, which is not the same
    // as the false that the cancel button gives.
    void confirmationResolvesToTheAnswer_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::newRow("confirm") << u"confirmAccept"_s << std::optional<bool>(true);
        QTest::newRow("cancel") << u"confirmCancel"_s << std::optional<bool>(false);
        QTest::newRow("tap beside it") << u"modalBarrier"_s << std::optional<bool>();
    }
    void confirmationResolvesToTheAnswer()
    {
        QFETCH(QString, target);
        QFETCH(std::optional<bool>, answer);
        auto scene = overlayScene(1280, 800);
        // Two layers of optional: the outer one is empty while the dialog is open, and the inner
        // one is empty when it ended without an answer. Checking has_value() first therefore
        // separates "not yet" from "no answer".
        std::optional<std::optional<bool>> result;
        ZvConfirmOptions options;
        options.title = u"Supprimer la facture ?"_s;
        auto task = confirmInto(options, &result);
        QTRY_VERIFY(findVisibleItem(scene->root(), u"confirmPanel"_s));
        // The panel is on screen and the coroutine has not gone on, so showing the dialog does not
        // by itself resolve it.
        QVERIFY(!result);
        // The barrier covers the window, and its middle would lie under the panel, so a corner of
        // the window is clicked instead of the item.
        if (target == u"modalBarrier"_s)
            clickAt(*scene, { 10, 10 });
        else
            click(*scene, findVisibleItem(scene->root(), target));
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, answer);
        // The dialog leaves with its exit transition.
        QTRY_VERIFY(!findItem(scene->root(), u"confirmPanel"_s));
    }

    // Only the title is given. The message and both button labels must then come from the
    // defaults, here in French because no translation table is loaded.
    void confirmationDefaultsAndTexts()
    {
        auto scene = overlayScene(1280, 800);
        ZvConfirmOptions options;
        options.title = u"Archiver ?"_s;
        ZvConfirmRequest* request = ZvOverlays::instance()->openConfirm(options);
        QTRY_VERIFY(findVisibleItem(scene->root(), u"confirmPanel"_s));
        QCOMPARE(findVisibleItem(scene->root(), u"confirmMessage"_s)->property("text").toString(), u"Êtes-vous sûr de vouloir effectuer cette action ?"_s);
        QCOMPARE(findVisibleItem(scene->root(), u"confirmAccept"_s)->property("label").toString(), u"Confirmer"_s);
        QCOMPARE(findVisibleItem(scene->root(), u"confirmCancel"_s)->property("label").toString(), u"Annuler"_s);
        // Medium, corner radius 16, no close button, centred.
        QQuickItem* panel = findVisibleItem(scene->root(), u"confirmPanel"_s);
        // A confirmation takes the medium width, 512 of the 1280 px window. It is opened without
        // any size option, so this checks the default.
        QCOMPARE(panel->width(), 512.0);
        QCOMPARE(panel->property("radius").toReal(), 16.0);
        QVERIFY(!findVisibleItem(scene->root(), u"modalClose"_s));
        request->dismiss();
    }

    // One row for each way to settle the type: a type that is given wins, else the danger flag
    // makes it Danger, else it is Info. The tint and the icon follow the settled type.
    void confirmationStyle_data()
    {
        QTest::addColumn<bool>("danger");
        QTest::addColumn<int>("type"); // -1: none given
        QTest::addColumn<int>("resolved");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QRgb>("tint");
        QTest::addColumn<QString>("icon");
        QTest::newRow("plain is info") << false << -1 << int(ZvConfirmType::Info) << 0 << QRgb(0xFFDBEAFE) << u"info_outline"_s;
        QTest::newRow("danger flag") << true << -1 << int(ZvConfirmType::Danger) << 5 << QRgb(0xFFFEE2E2) << u"warning_rounded"_s;
        // Danger is set, but so is a type: the result is Warning, and the button variant stays 0
        // where the danger row expects 5.
        QTest::newRow("type wins over the flag") << true << int(ZvConfirmType::Warning) << int(ZvConfirmType::Warning) << 0 << QRgb(0xFFFEF9C3)
                                                 << u"error_outline"_s;
        QTest::newRow("success") << false << int(ZvConfirmType::Success) << int(ZvConfirmType::Success) << 0 << QRgb(0xFFDCFCE7) << u"check_circle_outline"_s;
    }
    void confirmationStyle()
    {
        QFETCH(bool, danger);
        QFETCH(int, type);
        QFETCH(int, resolved);
        QFETCH(int, variant);
        QFETCH(QRgb, tint);
        QFETCH(QString, icon);
        auto scene = overlayScene(1280, 800);
        ZvConfirmOptions options;
        options.title = u"Question"_s;
        options.danger = danger;
        // A type of -1 leaves the option unset, which is different from setting Info: only an
        // unset type lets the danger flag decide.
        if (type >= 0)
            options.type = ZvConfirmType::Value(type);
        ZvConfirmRequest* request = ZvOverlays::instance()->openConfirm(options);
        // Read directly after opening, before anything is drawn: the type is settled by the
        // request itself and not by the QML that shows it.
        QCOMPARE(request->type(), resolved);
        QTRY_VERIFY(findVisibleItem(scene->root(), u"confirmAccept"_s));
        QCOMPARE(findVisibleItem(scene->root(), u"confirmAccept"_s)->property("variant").toInt(), variant);
        // Compared with the request's own style and not with a fixed colour, so this checks that
        // the button takes its colour from there. The tint and icon below are compared with fixed
        // values.
        QCOMPARE(findVisibleItem(scene->root(), u"confirmAccept"_s)->property("color").value<QColor>(), request->style().accent);
        QQuickItem* iconBox = findVisibleItem(scene->root(), u"confirmIcon"_s);
        QCOMPARE(iconBox->property("backgroundColor").value<QColor>().rgba(), tint);
        QCOMPARE(iconBox->property("icon").toString(), icon);
        request->dismiss();
    }

    // At 390 px a modal would turn into a bottom sheet, but a confirmation stays a dialog. The
    // medium width of 512 does not fit, so the panel is 390 - 32 = 358 wide and its left edge
    // rests at 16.
    void confirmationAtPhoneWidthStaysCentred()
    {
        auto scene = overlayScene(390, 800);
        ZvConfirmRequest* request = ZvOverlays::instance()->openConfirm({});
        QTRY_VERIFY(findVisibleItem(scene->root(), u"confirmPanel"_s));
        QVERIFY(!findItem(scene->root(), u"sheetLayer"_s));
        // The window rectangle includes the panel's scale, so while the panel is still coming in
        // its edge is not yet at 16. The check therefore waits.
        QTRY_COMPARE(windowRect(findVisibleItem(scene->root(), u"confirmPanel"_s)).left(), 16.0);
        request->dismiss();
    }

    // Opening a confirmation leaves the item under the pointer highlighted, while opening a modal
    // takes the highlight away. The pointer rests at (50, 50), inside the 200 × 100 probe, and
    // does not move during the test.
    void confirmationKeepsHoverHighlightsAndModalsReleaseThem()
    {
        auto scene = overlayScene(1280, 800, "ZvHover { objectName: \"probe\"; width: 200; height: 100; onTapped: {} }");
        auto* probe = qobject_cast<ZvHover*>(findItem(scene->root(), u"probe"_s));
        QVERIFY(probe);
        QTest::mouseMove(&scene->window(), QPoint(50, 50));
        QTRY_VERIFY(probe->hovered());
        ZvConfirmRequest* confirm = ZvOverlays::instance()->openConfirm({});
        // No waiting here or after the modal opens: the highlight must be kept or released within
        // the opening call itself, before any event is handled.
        QVERIFY(probe->hovered());
        confirm->dismiss();
        ZvModalOptions options;
        options.content = answerBody();
        ZvModalRequest* modal = ZvOverlays::instance()->openModal(options);
        QVERIFY(!probe->hovered());
        modal->dismiss();
    }

    // The ways a modal can end and the value its caller gets. Closing by the button or the barrier
    // gives an invalid QVariant, while the body and the action button pass a value of their own.
    void modalResultComesBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("content closes with a value") << u"answer"_s << QVariant(u"oui"_s);
        QTest::newRow("close button") << u"close"_s << QVariant();
        QTest::newRow("tap beside it") << u"barrier"_s << QVariant();
        QTest::newRow("action button") << u"action"_s << QVariant(u"Enregistrer"_s);
    }
    void modalResultComesBack()
    {
        QFETCH(QString, how);
        QFETCH(QVariant, value);
        auto scene = overlayScene(1280, 800);
        ZvModalOptions options;
        options.content = answerBody();
        // Properties are set on the body by name. "oui" reaches the caller only if it travels from
        // here into the body and back through its close call.
        options.properties = { { u"answer"_s, u"oui"_s } };
        options.title = u"Nouveau client"_s;
        // The action is built so that it closes with its own label, hence the value "Enregistrer"
        // expected in the last data row.
        options.actions = { labelAction(u"saveAction"_s, u"Enregistrer"_s) };
        std::optional<QVariant> result;
        auto task = modalInto(options, &result);
        QTRY_VERIFY(findVisibleItem(scene->root(), u"modalPanel"_s));
        if (how == u"answer"_s)
            click(*scene, findVisibleItem(scene->root(), u"answerButton"_s));
        else if (how == u"close"_s)
            click(*scene, findVisibleItem(scene->root(), u"modalClose"_s));
        else if (how == u"barrier"_s)
            clickAt(*scene, { 10, 790 });
        else
            click(*scene, findVisibleItem(scene->root(), u"saveAction"_s));
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, value);
        QTRY_VERIFY(!findItem(scene->root(), u"modalLayer"_s));
    }

    // The width is the size's own or the window's less 32, whichever is smaller, and never below
    // zero. Large in 600 gives min(672, 568) = 568; medium in 20 would give -12 and is held at 0.
    void modalWidths_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<qreal>("width");
        QTest::newRow("sm in 1280") << int(ZvModalSize::Sm) << 1280 << 384.0;
        QTest::newRow("sm in 300") << int(ZvModalSize::Sm) << 300 << 268.0;
        QTest::newRow("md in 1280") << int(ZvModalSize::Md) << 1280 << 512.0;
        QTest::newRow("lg in 1280") << int(ZvModalSize::Lg) << 1280 << 672.0;
        QTest::newRow("lg in 600") << int(ZvModalSize::Lg) << 600 << 568.0;
        QTest::newRow("xl in 1280") << int(ZvModalSize::Xl) << 1280 << 896.0;
        QTest::newRow("xl in 900") << int(ZvModalSize::Xl) << 900 << 868.0;
        QTest::newRow("md in 20") << int(ZvModalSize::Md) << 20 << 0.0;
    }
    void modalWidths()
    {
        QFETCH(int, size);
        QFETCH(int, windowWidth);
        QFETCH(qreal, width);
        // The rule is checked twice: on the function alone and, below, on the panel as it is
        // drawn. A difference between the two would mean that the QML computes its width in some
        // other way.
        QCOMPARE(ZvOverlays::modalWidth(size, windowWidth), width);
        auto scene = overlayScene(windowWidth, 700);
        ZvModalOptions options;
        options.content = answerBody();
        options.size = ZvModalSize::Value(size);
        // Several rows have windows narrower than 768, which would open a bottom sheet and leave
        // no modal panel to measure.
        options.forceDialog = true;
        ZvModalRequest* request = ZvOverlays::instance()->openModal(options);
        QCOMPARE(request->kind(), ZvOverlayRequest::Modal);
        QTRY_VERIFY(findItem(scene->root(), u"modalPanel"_s));
        QCOMPARE(findItem(scene->root(), u"modalPanel"_s)->width(), width);
        request->dismiss();
    }

    // The limit lies between 767 and 768: below it a modal opens as a sheet, from it on as a
    // dialog. The forced dialog overrides the width, as in the last row at 390.
    void mobileWidthOpensABottomSheet_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("forceDialog");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("767") << 767 << false << true;
        QTest::newRow("768") << 768 << false << false;
        QTest::newRow("390") << 390 << false << true;
        QTest::newRow("390 forced dialog") << 390 << true << false;
    }
    void mobileWidthOpensABottomSheet()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, forceDialog);
        QFETCH(bool, sheet);
        auto scene = overlayScene(windowWidth, 800);
        ZvModalOptions options;
        options.content = answerBody();
        options.properties = { { u"answer"_s, u"ok"_s } };
        options.title = u"Titre"_s;
        options.forceDialog = forceDialog;
        std::optional<QVariant> result;
        auto task = modalInto(options, &result);
        // The layer that is expected must appear and the other one must be absent, so a request
        // that opened both would fail.
        QTRY_VERIFY(findItem(scene->root(), sheet ? u"sheetLayer"_s : u"modalLayer"_s));
        QVERIFY(!findItem(scene->root(), sheet ? u"modalLayer"_s : u"sheetLayer"_s));
        if (sheet) {
            // The modal's own padding of 24 applies on the sheet, which spans the window width.
            QQuickItem* sheetItem = findItem(scene->root(), u"bottomSheet"_s);
            QCOMPARE(sheetItem->width(), qreal(windowWidth));
            QCOMPARE(sheetItem->property("paddingLeft").toReal(), 24.0);
            // The sheet slides in from below, so its lower edge reaches the window's 800 only
            // after a while. Waiting also keeps the click that follows from aiming at a moving
            // button.
            QTRY_COMPARE(windowRect(sheetItem).bottom(), 800.0);
        }
        // The same click and result as on a dialog: a caller gets its value back without knowing
        // which form was shown.
        click(*scene, findVisibleItem(scene->root(), u"answerButton"_s));
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, QVariant(u"ok"_s));
    }

    void titlesAreTranslatedWithTheirValues_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("fromQml");
        QTest::newRow("dialog") << 1280 << false;
        QTest::newRow("bottom sheet") << 390 << false;
        QTest::newRow("dialog opened from QML") << 1280 << true;
    }
    /** A panel's French title and subtitle are translated as they are drawn, then filled in: a switch of language shows them in the new one. */
    void titlesAreTranslatedWithTheirValues()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, fromQml);
        // The keys are the French texts with their placeholders still in them, as the code gives
        // them. Were the values filled in first, "Modifier A-1" would be looked up, not be found,
        // and stay French.
        EnglishTable english(R"({ "Modifier {what}": "Edit {what}", "Déplacement du {date}": "Trip of {date}" })");
        QVERIFY(english.ok());

        const QUrl body = answerBody();
        // The QML way in is declared for all rows but called only in the last. It gives the same
        // texts and values as the C++ options below, so one set of expectations serves both.
        auto scene = overlayScene(windowWidth, 800,
            "function open() { return ZvOverlays.modal(\"" + body.toString().toUtf8()
                + "\", { title: \"Modifier {what}\", subtitle: \"Déplacement du {date}\", textValues: { what: \"A-1\", date: \"08/09/2026\" } }) }");
        if (fromQml) {
            QVERIFY(QMetaObject::invokeMethod(scene->root(), "open"));
        } else {
            ZvModalOptions options;
            options.content = body;
            options.title = u"Modifier {what}"_s;
            options.subtitle = u"Déplacement du {date}"_s;
            options.textValues = { { u"what"_s, u"A-1"_s }, { u"date"_s, u"08/09/2026"_s } };
            ZvOverlays::instance()->openModal(options);
        }
        const bool sheet = windowWidth < 768;
        QQuickItem* title = nullptr;
        QTRY_VERIFY((title = findVisibleItem(scene->root(), sheet ? u"sheetTitle"_s : u"modalTitle"_s)));
        QQuickItem* subtitle = findVisibleItem(scene->root(), sheet ? u"sheetSubtitle"_s : u"modalSubtitle"_s);
        QVERIFY(subtitle);
        QCOMPARE(title->property("text").toString(), u"Modifier A-1"_s);
        QCOMPARE(subtitle->property("text").toString(), u"Déplacement du 08/09/2026"_s);
        // What the interface's language scope does on a switch.
        english.switchToEnglish();
        // Makes the engine evaluate its translated bindings again. The table has to be switched
        // before this, or the bindings would read the French texts once more.
        scene->engine().retranslate();
        // The item found before the switch is read again: the text changes in place, and the
        // dialog is neither closed nor reopened.
        QCOMPARE(title->property("text").toString(), u"Edit A-1"_s);
        QCOMPARE(subtitle->property("text").toString(), u"Trip of 08/09/2026"_s);
    }

    void confirmationTextsAreTranslatedWithTheirValues_data()
    {
        QTest::addColumn<bool>("fromQml");
        QTest::newRow("opened from C++") << false;
        QTest::newRow("opened from QML") << true;
    }
    /** A confirmation's four French texts are translated as they are drawn, then filled in: an open one follows a switch of language. */
    void confirmationTextsAreTranslatedWithTheirValues()
    {
        QFETCH(bool, fromQml);
        // In this raw string, \n is left for the JSON reader to turn into a line break. The QML
        // source below writes \\n and the C++ option \n, and the three must end up as the same
        // character, since the message is looked up by its whole text.
        EnglishTable english(R"({ "Supprimer « {name} » ?": "Delete “{name}”?", "{name}\nCette action est irréversible.": "{name}\nThis cannot be undone.",
            "Supprimer {count} lignes": "Delete {count} rows", "Garder {name}": "Keep {name}" })");
        QVERIFY(english.ok());
        auto scene = overlayScene(1280, 800,
            "function open() { return ZvOverlays.confirm({ title: \"Supprimer « {name} » ?\", message: \"{name}\\nCette action est irréversible.\", "
            "confirmLabel: \"Supprimer {count} lignes\", cancelLabel: \"Garder {name}\", textValues: { name: \"Loyer\", count: 3 } }) }");
        if (fromQml) {
            QVERIFY(QMetaObject::invokeMethod(scene->root(), "open"));
        } else {
            ZvConfirmOptions options;
            options.title = u"Supprimer « {name} » ?"_s;
            options.message = u"{name}\nCette action est irréversible."_s;
            options.confirmLabel = u"Supprimer {count} lignes"_s;
            options.cancelLabel = u"Garder {name}"_s;
            // The count is a number and not a text, and is written as "3". The name is used by
            // three of the four texts, so one value fills several places.
            options.textValues = { { u"name"_s, u"Loyer"_s }, { u"count"_s, 3 } };
            ZvOverlays::instance()->openConfirm(options);
        }
        QQuickItem* title = nullptr;
        QTRY_VERIFY((title = findVisibleItem(scene->root(), u"confirmTitle"_s)));
        QQuickItem* message = findVisibleItem(scene->root(), u"confirmMessage"_s);
        QQuickItem* accept = findVisibleItem(scene->root(), u"confirmAccept"_s);
        QQuickItem* cancel = findVisibleItem(scene->root(), u"confirmCancel"_s);
        QVERIFY(message && accept && cancel);
        // Reads the four texts anew at each call, so the same items can be compared before and
        // after the switch.
        const auto shown = [&] {
            return QStringList { title->property("text").toString(), message->property("text").toString(), accept->property("label").toString(),
                cancel->property("label").toString() };
        };
        QCOMPARE(shown(), (QStringList { u"Supprimer « Loyer » ?"_s, u"Loyer\nCette action est irréversible."_s, u"Supprimer 3 lignes"_s, u"Garder Loyer"_s }));
        // What the interface's language scope does on a switch.
        english.switchToEnglish();
        scene->engine().retranslate();
        QCOMPARE(shown(), (QStringList { u"Delete “Loyer”?"_s, u"Loyer\nThis cannot be undone."_s, u"Delete 3 rows"_s, u"Keep Loyer"_s }));
    }

    /**
     * A value that is itself a word of the interface (a month's name) given for writing later: the open confirmation
     * writes it in the new language after a switch, as its own texts. A value written at once stays as it was given.
     */
    void confirmationValuesGivenForLaterFollowTheSwitch()
    {
        EnglishTable english(R"({ "Supprimer la fiche de {month} ({code}) ?": "Delete the slip of {month} ({code})?", "Janvier": "January" })");
        QVERIFY(english.ok());
        auto scene = overlayScene(1280, 800, "function open() {}");
        ZvConfirmOptions options;
        options.title = u"Supprimer la fiche de {month} ({code}) ?"_s;
        // The month is given as a function to run whenever the text is written, the code as a
        // finished string. Both read "Janvier" at first; after the switch only the month becomes
        // "January", although the table would have a translation for the other too.
        options.textValues = { { u"month"_s, zvLater([] { return zvTr(u"Janvier"_s); }) }, { u"code"_s, u"Janvier"_s } };
        ZvOverlays::instance()->openConfirm(options);
        QQuickItem* title = nullptr;
        QTRY_VERIFY((title = findVisibleItem(scene->root(), u"confirmTitle"_s)));
        QCOMPARE(title->property("text").toString(), u"Supprimer la fiche de Janvier (Janvier) ?"_s);
        english.switchToEnglish();
        scene->engine().retranslate();
        QCOMPARE(title->property("text").toString(), u"Delete the slip of January (Janvier)?"_s);
    }

    // The close button needs both dismissible and showClose, while the barrier follows dismissible
    // alone. A dialog without its close button can therefore still be closed by a click beside it.
    void closeButtonAndBarrier_data()
    {
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<bool>("showClose");
        QTest::addColumn<bool>("closeShown");
        QTest::newRow("dismissible with close") << true << true << true;
        QTest::newRow("not dismissible: no close, barrier kept") << false << true << false;
        QTest::newRow("no close, barrier closes") << true << false << false;
    }
    void closeButtonAndBarrier()
    {
        QFETCH(bool, dismissible);
        QFETCH(bool, showClose);
        QFETCH(bool, closeShown);
        auto scene = overlayScene(1280, 800);
        ZvModalOptions options;
        options.content = answerBody();
        options.dismissible = dismissible;
        options.showClose = showClose;
        ZvModalRequest* request = ZvOverlays::instance()->openModal(options);
        QTRY_VERIFY(findItem(scene->root(), u"modalPanel"_s));
        QCOMPARE(findVisibleItem(scene->root(), u"modalClose"_s) != nullptr, closeShown);
        clickAt(*scene, { 10, 10 });
        // Not waited for: the request is done as soon as the click has been delivered. Waiting
        // would also be no use in the row where nothing is meant to happen.
        QCOMPARE(request->isDone(), dismissible);
        if (!dismissible)
            request->dismiss();
    }

    // Escape ends the overlay on top, also while a field of its own has the focus (a date's, read-only; a text field).
    void escapeEndsTheTopOverlayAndGivesTheFocusBack_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<QString>("focused"); // the field of the dialog's body that has the focus, if any
        QTest::newRow("modal") << 1280 << true << QString();
        QTest::newRow("bottom sheet") << 600 << true << QString();
        QTest::newRow("modal not dismissible") << 1280 << false << QString();
        QTest::newRow("bottom sheet not dismissible") << 600 << false << QString();
        QTest::newRow("modal, its date field focused") << 1280 << true << u"dateField"_s;
        QTest::newRow("modal, its text field focused") << 1280 << true << u"textField"_s;
        QTest::newRow("bottom sheet, its date field focused") << 600 << true << u"dateField"_s;
    }
    void escapeEndsTheTopOverlayAndGivesTheFocusBack()
    {
        QFETCH(int, width);
        QFETCH(bool, dismissible);
        QFETCH(QString, focused);
        // A field on the page takes the focus before the overlay opens, so that there is something
        // to give the focus back to.
        auto scene = overlayScene(width, 800, "TextInput { objectName: \"field\"; width: 200; height: 24; focus: true }");
        // Key events and active focus need an active window, so a scene that cannot be activated
        // fails here and not at some later focus check.
        QVERIFY(scene->activate());
        QQuickItem* field = findItem(scene->root(), u"field"_s);
        QVERIFY(field);
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        ZvModalOptions options;
        // Rows with a named field get a body that has both kinds of field, and the others get the
        // plain body without a field to focus.
        options.content = focused.isEmpty() ? answerBody()
                                            : writeQml(u"DateBody.qml"_s,
                                                "import QtQuick\nimport Orvantis.Ui\n"
                                                "Column { width: 300\n"
                                                " OpsDateField { objectName: \"dateField\"; width: 300; label: \"Date\"; value: new Date(2024, 2, 5) }\n"
                                                " ZvTextField { objectName: \"textField\"; width: 300; label: \"Trajet\" } }\n");
        options.dismissible = dismissible;
        ZvModalRequest* request = ZvOverlays::instance()->openModal(options);
        QTRY_VERIFY(findItem(scene->root(), width < 768 ? u"bottomSheet"_s : u"modalPanel"_s));
        if (!focused.isEmpty()) {
            QQuickItem* editor = nullptr;
            // Both fields of the body hold an editor with the same object name, so the search
            // starts from the named field and not from the root.
            QTRY_VERIFY((editor = findVisibleItem(findItem(scene->root(), focused), u"textFieldEditor"_s)));
            editor->forceActiveFocus(Qt::TabFocusReason);
            QTRY_VERIFY(editor->hasActiveFocus());
        }
        QTest::keyClick(&scene->window(), Qt::Key_Escape);
        // The key takes effect within its delivery. With an overlay that is not dismissible, the
        // key leaves it open, and the test ends it by hand so that the focus check below applies
        // to both cases.
        QCOMPARE(request->isDone(), dismissible);
        if (!dismissible)
            request->dismiss();
        // Holds however the overlay ended, by Escape or by dismiss(). The wait leaves room for the
        // overlay to go first.
        QTRY_VERIFY(field->hasActiveFocus());
    }

    // While a modal or a sheet is open, Tab and Shift+Tab go round its controls and never reach the page behind; once it
    // ends, the focus is back on the page's field.
    void tabGoesRoundTheOpenOverlay_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("modal") << 1280;
        QTest::newRow("bottom sheet") << 600;
    }
    void tabGoesRoundTheOpenOverlay()
    {
        QFETCH(int, width);
        // The page has two stops of its own, a field and a button. If the focus could leave the
        // overlay, one of them would take it.
        auto scene = overlayScene(width, 800,
            "Column { TextInput { objectName: \"field\"; width: 200; height: 24; activeFocusOnTab: true }\n"
            "ZvButton { objectName: \"pageButton\"; label: \"Page\"; onClicked: {} } }");
        scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&scene->window()));
        QQuickItem* field = findItem(scene->root(), u"field"_s);
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        ZvModalOptions options;
        options.content = writeQml(u"TwoActions.qml"_s,
            "import QtQuick\nimport Orvantis.Ui\n"
            "Row { ZvButton { objectName: \"first\"; label: \"Un\"; onClicked: {} } ZvButton { objectName: \"second\"; label: \"Deux\"; onClicked: {} } }\n");
        ZvModalRequest* request = ZvOverlays::instance()->openModal(options);
        QQuickItem* layer = nullptr;
        // Waits for the second button as well as the layer: the body is loaded from a file, and
        // pressing Tab before its controls exist would test an overlay with fewer stops.
        QTRY_VERIFY((layer = findItem(scene->root(), width < 768 ? u"sheetLayer"_s : u"modalLayer"_s)) && findItem(layer, u"second"_s));
        QSet<QString> reached;
        // Even presses are Shift+Tab and odd ones Tab, starting backwards. The first press thus
        // tries to leave by the front, and the alternation goes back and forth over the same
        // boundary.
        for (int press = 0; press < 6; ++press) {
            QTest::keyClick(&scene->window(), press % 2 ? Qt::Key_Tab : Qt::Key_Backtab, press % 2 ? Qt::NoModifier : Qt::ShiftModifier);
            QQuickItem* focused = scene->window().activeFocusItem();
            QVERIFY2(focused && layer->isAncestorOf(focused), qPrintable(u"the focus left the overlay at press %1"_s.arg(press)));
            // The focused item may lie deep inside a button, so a button counts as reached when it
            // is an ancestor of that item.
            for (const QString& name : { u"first"_s, u"second"_s })
                if (findItem(layer, name)->isAncestorOf(focused))
                    reached.insert(name);
        }
        // Going back and forth may not visit both buttons, so three presses in one direction
        // follow to go on round the ring.
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(&scene->window(), Qt::Key_Tab);
            QVERIFY(layer->isAncestorOf(scene->window().activeFocusItem()));
            for (const QString& name : { u"first"_s, u"second"_s })
                if (findItem(layer, name)->isAncestorOf(scene->window().activeFocusItem()))
                    reached.insert(name);
        }
        // Staying inside is not enough, since a focus stuck on one control would do that too. Both
        // buttons must have been reached.
        QCOMPARE(reached, (QSet<QString> { u"first"_s, u"second"_s }));
        request->dismiss();
        QTRY_VERIFY(field->hasActiveFocus());
    }

    // Enter in a one-line field of a dialog presses the dialog's primary button (not a small one, not an outlined one);
    // a field whose submit the dialog handles itself presses nothing.
    void enterInAFieldPressesTheDialogsPrimaryButton_data()
    {
        // The expected result is the value of the button that was pressed; an invalid one means
        // that Enter pressed nothing and the dialog is still open.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("result");
        QTest::newRow("a plain field") << u"plain"_s << QVariant(u"saved"_s);
        QTest::newRow("a field the dialog listens to") << u"listened"_s << QVariant();
    }
    void enterInAFieldPressesTheDialogsPrimaryButton()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, result);
        auto scene = overlayScene(1280, 800);
        scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&scene->window()));
        ZvModalOptions options;
        // The right button stands among decoys: a small one and an outlined one before it, another
        // outlined one after it. They close with different values, so a wrong choice shows up by
        // name in the result. The empty onSubmitted handler is enough to make the second field one
        // the dialog listens to.
        options.content = writeQml(u"FormBody.qml"_s,
            "import QtQuick\nimport Orvantis.Ui\n"
            "Column { width: 400; spacing: 8\n"
            " ZvTextField { objectName: \"plain\"; width: 300; label: \"Montant\" }\n"
            " ZvTextField { objectName: \"listened\"; width: 300; label: \"Code\"; onSubmitted: {} }\n"
            " Row { spacing: 8\n"
            "  ZvButton { label: \"Aujourd'hui\"; size: ZvButtonSize.Sm; onClicked: ZvOverlay.close(\"today\") }\n"
            "  ZvButton { label: \"Annuler\"; variant: ZvButtonVariant.Outline; onClicked: ZvOverlay.close(\"cancelled\") }\n"
            "  ZvButton { objectName: \"save\"; label: \"Enregistrer\"; onClicked: ZvOverlay.close(\"saved\") }\n"
            "  ZvButton { label: \"Enregistrer et ajouter\"; variant: ZvButtonVariant.Outline; onClicked: ZvOverlay.close(\"another\") } } }\n");
        ZvModalRequest* request = ZvOverlays::instance()->openModal(options);
        QQuickItem* editor = nullptr;
        // The editor is searched for inside the row's field, as both fields have one under the
        // same name.
        QTRY_VERIFY((editor = findVisibleItem(findItem(scene->root(), field), u"textFieldEditor"_s)));
        editor->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(editor->hasActiveFocus());
        QTest::keyClick(&scene->window(), Qt::Key_Return);
        endsWith(request, result);
    }

    // escape() answers whether it ended an overlay. With none open it must say false, so that a
    // caller can let the key go on to something else.
    void escapeWithNothingOpenIsNotSpent()
    {
        auto scene = overlayScene(1280, 800);
        QVERIFY(!ZvOverlays::instance()->escape());
    }

    void sheetThatIsNotDismissibleStaysOpen()
    {
        auto scene = overlayScene(600, 800);
        ZvModalOptions options;
        options.content = answerBody();
        // A body of 200 px makes the sheet tall enough to be dragged as far as the test does.
        options.properties = { { u"bodyHeight"_s, 200 } };
        options.title = u"Filtrer"_s;
        options.dismissible = false;
        ZvModalRequest* request = ZvOverlays::instance()->openModal(options);
        QCOMPARE(request->kind(), ZvOverlayRequest::BottomSheet);
        QTRY_VERIFY(findItem(scene->root(), u"bottomSheet"_s));
        QQuickItem* sheet = findItem(scene->root(), u"bottomSheet"_s);
        // The sheet must have stopped sliding in before its position is read, or the drag would
        // start from a point it has already left.
        QTRY_COMPARE(windowRect(sheet).bottom(), 800.0);
        clickAt(*scene, { 10, 10 });
        QVERIFY(!request->isDone());
        // A long drag down neither closes it.
        const QPoint start = windowPoint(sheet, 0.5, 0.05);
        QTest::mousePress(&scene->window(), Qt::LeftButton, {}, start);
        // Twenty moves of 10 px make up 200 px. A single jump would not look like a drag made by
        // hand, with its moves between press and release.
        for (int dy = 10; dy <= 200; dy += 10)
            QTest::mouseMove(&scene->window(), start + QPoint(0, dy));
        QTest::mouseRelease(&scene->window(), Qt::LeftButton, {}, start + QPoint(0, 200));
        QVERIFY(!request->isDone());
        // The lower edge is back at the window's 800, so a sheet that gave way under the drag has
        // to return to its place.
        QTRY_COMPARE(windowRect(sheet).bottom(), 800.0);
        request->dismiss();
    }

    // The counterpart of the sheet that is not dismissible: the same click and the same 200 px
    // drag, and here either one closes it.
    void sheetClosesOnTheBarrierAndOnADragDown_data()
    {
        QTest::addColumn<bool>("drag");
        QTest::newRow("barrier") << false;
        QTest::newRow("drag down") << true;
    }
    void sheetClosesOnTheBarrierAndOnADragDown()
    {
        QFETCH(bool, drag);
        auto scene = overlayScene(600, 800);
        ZvBottomSheetOptions options;
        options.content = answerBody();
        options.properties = { { u"bodyHeight"_s, 200 } };
        options.title = u"Filtrer"_s;
        ZvModalRequest* request = ZvOverlays::instance()->openBottomSheet(options);
        // The request may be deleted after it has ended. The guarded pointer then turns null, and
        // the final check takes that as ended too instead of reading a dead object.
        QPointer<ZvModalRequest> guard = request;
        QTRY_VERIFY(findItem(scene->root(), u"bottomSheet"_s));
        QQuickItem* sheet = findItem(scene->root(), u"bottomSheet"_s);
        QTRY_COMPARE(windowRect(sheet).bottom(), 800.0);
        if (drag) {
            const QPoint start = windowPoint(sheet, 0.5, 0.05);
            QTest::mousePress(&scene->window(), Qt::LeftButton, {}, start);
            for (int dy = 10; dy <= 200; dy += 10)
                QTest::mouseMove(&scene->window(), start + QPoint(0, dy));
            QTest::mouseRelease(&scene->window(), Qt::LeftButton, {}, start + QPoint(0, 200));
        } else {
            clickAt(*scene, { 10, 10 });
        }
        QTRY_VERIFY(!guard || guard->isDone());
    }

    // One flag covers both the close button and the title row: without a title, the sheet shows
    // neither and keeps just its handle.
    void sheetLayout_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("closeShown");
        QTest::newRow("with a title") << u"Filtrer"_s << true;
        QTest::newRow("without a title") << QString() << false;
    }
    void sheetLayout()
    {
        QFETCH(QString, title);
        QFETCH(bool, closeShown);
        auto scene = overlayScene(390, 800);
        ZvBottomSheetOptions options;
        options.content = answerBody();
        options.title = title;
        options.actions = { labelAction(u"cancelAction"_s, u"Annuler"_s), labelAction(u"saveAction"_s, u"Enregistrer"_s) };
        ZvModalRequest* request = ZvOverlays::instance()->openBottomSheet(options);
        QTRY_VERIFY(findItem(scene->root(), u"bottomSheet"_s));
        QVERIFY(findVisibleItem(scene->root(), u"sheetHandle"_s));
        QCOMPARE(findVisibleItem(scene->root(), u"sheetClose"_s) != nullptr, closeShown);
        QCOMPARE(findVisibleItem(scene->root(), u"sheetTitleRow"_s) != nullptr, closeShown);
        // Actions given as cancel then save: save on top, both full width (20 from each side).
        QTRY_VERIFY(findVisibleItem(scene->root(), u"saveAction"_s) && findVisibleItem(scene->root(), u"cancelAction"_s));
        const QRectF save = windowRect(findVisibleItem(scene->root(), u"saveAction"_s));
        const QRectF cancel = windowRect(findVisibleItem(scene->root(), u"cancelAction"_s));
        // The order on screen is the reverse of the order given: the last action is the uppermost
        // one.
        QVERIFY(save.bottom() < cancel.top());
        QCOMPARE(cancel.top() - save.bottom(), 8.0);
        // The window's 390 less 20 on either side leaves 350.
        QCOMPARE(save.width(), 350.0);
        QCOMPARE(cancel.width(), 350.0);
        request->dismiss();
    }

    // A sheet takes at most nine sixteenths of the window's height: 800 × 9 / 16 = 450. The body
    // of 3000 px does not fit, so it must be scrollable.
    void sheetHeightIsLimitedByTheWindow()
    {
        auto scene = overlayScene(390, 800);
        ZvBottomSheetOptions options;
        options.content = answerBody();
        options.properties = { { u"bodyHeight"_s, 3000 } };
        ZvModalRequest* request = ZvOverlays::instance()->openBottomSheet(options);
        QTRY_VERIFY(findItem(scene->root(), u"bottomSheet"_s));
        QCOMPARE(findItem(scene->root(), u"bottomSheet"_s)->height(), 800.0 * 9 / 16);
        QVERIFY(findItem(scene->root(), u"sheetBody"_s)->property("interactive").toBool());
        request->dismiss();
    }

    // A panel takes at most 85 % of the window's height, 510 of 600 here. The title bar and the
    // actions stay in place, and only the body between them scrolls.
    void longModalBodyScrollsBetweenItsBars()
    {
        auto scene = overlayScene(1280, 600);
        ZvModalOptions options;
        options.content = answerBody();
        options.properties = { { u"bodyHeight"_s, 2000 } };
        options.title = u"Conditions"_s;
        options.actions = { labelAction(u"saveAction"_s, u"Accepter"_s) };
        ZvModalRequest* request = ZvOverlays::instance()->openModal(options);
        QTRY_VERIFY(findItem(scene->root(), u"modalPanel"_s));
        QQuickItem* panel = findItem(scene->root(), u"modalPanel"_s);
        QCOMPARE(panel->height(), 600 * 0.85);
        QQuickItem* body = findItem(panel, u"modalBody"_s);
        QVERIFY(body->property("interactive").toBool());
        // Positions in the window include the panel's scale, so the margin below is only right
        // once the entrance has brought the scale to 1.
        QTRY_COMPARE(panel->scale(), 1.0);
        QQuickItem* titleBar = findItem(panel, u"modalTitleBar"_s);
        QVERIFY(titleBar->isVisible());
        // The action row keeps its 24 of margin at the bottom of the panel.
        QTRY_VERIFY(findVisibleItem(scene->root(), u"saveAction"_s));
        QTRY_COMPARE(windowRect(findVisibleItem(scene->root(), u"saveAction"_s)).bottom(), windowRect(panel).bottom() - 24);
        request->dismiss();
    }

    // A body that ends with its own row of buttons keeps that row below its scrolled part, in view whatever the window's
    // height, on a panel and on a sheet; a body that ends otherwise (a field, a list of rows with a button and a label)
    // scrolls whole, and a dialog with actions of its own keeps its body as it is.
    void aBodysTrailingButtonsStayInView_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QByteArray>("ending"); // the body's last item, after 1 200 px of content
        QTest::addColumn<bool>("withActions");
        QTest::addColumn<bool>("pinned");
        const QByteArray row = "Row { anchors.right: parent.right; spacing: 8\n"
                               "  ZvButton { label: \"Annuler\"; variant: ZvButtonVariant.Secondary; onClicked: ZvOverlay.close(\"cancelled\") }\n"
                               "  ZvButton { objectName: \"bodySave\"; label: \"Enregistrer\"; onClicked: ZvOverlay.close(\"saved\") } }\n";
        // The row of buttons is not the body's last item here but the last item of its last
        // column, so the search for it has to go down a level.
        const QByteArray nested = "Column { width: parent.width; spacing: 12\n ZvTextField { width: 300; label: \"Nom\" }\n " + row + "}\n";
        // A label beside the button makes this an ordinary line of content, so it scrolls away
        // with the rest.
        const QByteArray mixed = "Row { spacing: 8\n ZvLabel { text: \"Total\" }\n"
                                 "  ZvButton { objectName: \"bodySave\"; label: \"Enregistrer\"; onClicked: ZvOverlay.close(\"saved\") } }\n";
        QTest::newRow("panel at 1280 × 720") << 1280 << 720 << row << false << true;
        QTest::newRow("panel at 1280 × 480") << 1280 << 480 << row << false << true;
        QTest::newRow("sheet at 390 × 700") << 390 << 700 << row << false << true;
        QTest::newRow("the row below a field of the body's last column") << 1280 << 720 << nested << false << true;
        QTest::newRow("a row of a label and a button") << 1280 << 720 << mixed << false << false;
        // The same body as in the first row: only the dialog's own actions make the difference.
        QTest::newRow("a dialog with actions of its own") << 1280 << 720 << row << true << false;
    }
    void aBodysTrailingButtonsStayInView()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QByteArray, ending);
        QFETCH(bool, withActions);
        QFETCH(bool, pinned);
        auto scene = overlayScene(width, height);
        ZvModalOptions options;
        options.title = u"Paiement"_s;
        // The coloured block of 1200 px is taller than any of the windows used, so the ending is
        // out of view unless it is pinned.
        options.content = writeQml(u"LongBody.qml"_s,
            "import QtQuick\nimport Orvantis.Ui\n"
            "Column { width: parent ? parent.width : 600; spacing: 18\n"
            " Rectangle { objectName: \"bodyTop\"; width: parent.width; height: 1200; color: \"#EEF\" }\n "
                + ending + "}\n");
        if (withActions)
            options.actions = { labelAction(u"ownAction"_s, u"Fermer"_s) };
        std::optional<QVariant> value;
        modalInto(options, &value);
        const QString frame = width < 768 ? u"bottomSheet"_s : u"modalPanel"_s;
        QTRY_VERIFY(findItem(scene->root(), frame));
        QQuickItem* panel = findItem(scene->root(), frame);
        QQuickItem* save = nullptr;
        QTRY_VERIFY((save = findVisibleItem(scene->root(), u"bodySave"_s)));
        // Within the window and within the panel, once the body is laid out (taller than the room it has: it scrolls).
        const auto inView = [&] {
            // Both conditions are needed: a row can be inside the window yet below the panel's
            // edge, where it would be cut off.
            const QRectF window(QPointF(0, 0), QSizeF(scene->window().size()));
            return window.contains(windowRect(save)) && windowRect(panel).contains(windowRect(save));
        };
        QTRY_VERIFY(findItem(panel, width < 768 ? u"sheetBody"_s : u"modalBody"_s)->property("interactive").toBool());
        if (!pinned) {
            // A check that something is not in view could pass too early, while the panel is still
            // coming in or not yet laid out. So the entrance and the layout are completed first.
            QTRY_COMPARE(panel->scale(), 1.0);
            layOut(scene->window());
            QVERIFY(!inView());
            // The body's own button cannot be clicked here, and the test kept no request, so the
            // dialog is ended through the registry's list, which must hold just this one.
            QCOMPARE(ZvOverlays::instance()->openRequests().size(), 1);
            ZvOverlays::instance()->openRequests().first()->dismiss();
            return;
        }
        // In view once the panel has come in, and it presses as before.
        QTRY_VERIFY(inView());
        // Clicks the pinned button for real: having been placed below the scrolled part, it must
        // still close the dialog with its own value.
        click(*scene, save);
        QTRY_VERIFY(value.has_value());
        QCOMPARE(*value, QVariant(u"saved"_s));
    }

    // A dialog of buttons only (a confirmation of its own) starts with its primary button focused: Enter presses it, as
    // a desktop dialog's default button; one with a field or another control starts on its first stop.
    void aDialogWithoutFieldsStartsOnItsPrimaryButton_data()
    {
        // The field is QML placed above the label in the body. The result is the value that Enter
        // brings about, or an invalid one when Enter must not end the dialog.
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QVariant>("result");
        QTest::newRow("a confirmation of its own") << QByteArray() << QVariant(u"imported"_s);
        QTest::newRow("a dialog with a field") << QByteArray("ZvTextField { width: 300; label: \"Note\"; onSubmitted: {} }\n") << QVariant();
        // A row that unfolds (a list's header) while the form below it still loads: the first stop, not the save.
        QTest::newRow("a dialog with a row to open") << QByteArray("Item { width: 300; height: 30; ZvHover { anchors.fill: parent; onTapped: {} } }\n")
                                                     << QVariant();
    }
    void aDialogWithoutFieldsStartsOnItsPrimaryButton()
    {
        QFETCH(QByteArray, field);
        QFETCH(QVariant, result);
        auto scene = overlayScene(1280, 800);
        QVERIFY(scene->activate());
        ZvModalOptions options;
        options.content = writeQml(u"ImportBody.qml"_s,
            "import QtQuick\nimport Orvantis.Ui\n"
            "Column { width: 400; spacing: 8\n "
                + field
                + " ZvLabel { text: \"Importer ce document ?\" }\n"
                  " Row { spacing: 8\n"
                  "  ZvButton { label: \"Annuler\"; variant: ZvButtonVariant.Secondary; onClicked: ZvOverlay.close(\"cancelled\") }\n"
                  "  ZvButton { label: \"Importer\"; onClicked: ZvOverlay.close(\"imported\") } } }\n");
        // The close button would be a stop too, so it is left out and the body's own controls are
        // the only ones.
        options.showClose = false;
        ZvModalRequest* request = ZvOverlays::instance()->openModal(options);
        QTRY_VERIFY(findItem(scene->root(), u"modalPanel"_s));
        // The focus can rest on the layer itself before it moves to a control. Pressing Enter in
        // that moment would reach no button, so the wait asks for a focused item other than the
        // layer.
        QTRY_VERIFY(scene->window().activeFocusItem() && scene->window().activeFocusItem() != findItem(scene->root(), u"modalLayer"_s));
        QTest::keyClick(&scene->window(), Qt::Key_Return);
        endsWith(request, result);
    }

    // An invalid colour stands for "none given", and the theme's accent is then expected. The same
    // rule is checked on the dialog and on the sheet, whose icons have different object names.
    void titleIconSquare_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("tinted");
        QTest::newRow("modal, the accent's square") << 1280 << QColor() << false;
        QTest::newRow("modal, its own colour") << 1280 << QColor(u"#10B981"_s) << true;
        QTest::newRow("sheet, the accent's square") << 390 << QColor() << false;
        QTest::newRow("sheet, its own colour") << 390 << QColor(u"#EC4899"_s) << true;
    }
    /** A panel's title icon sits on the accent's soft square, or white on the colour its options give. */
    void titleIconSquare()
    {
        QFETCH(int, windowWidth);
        QFETCH(QColor, background);
        QFETCH(bool, tinted);
        auto scene = overlayScene(windowWidth, 800);
        ZvModalOptions options;
        options.content = answerBody();
        options.title = u"Salaires"_s;
        options.icon = u"fa-solid fa-folder"_s;
        options.iconBackground = background;
        ZvModalRequest* request = ZvOverlays::instance()->openModal(options);
        const QString name = windowWidth < 768 ? u"sheetTitleIcon"_s : u"modalTitleIcon"_s;
        QTRY_VERIFY(findVisibleItem(scene->root(), name));
        QQuickItem* icon = findVisibleItem(scene->root(), name);
        const ZvTheme* theme = ZvTheme::instance();
        QCOMPARE(icon->property("backgroundColor").value<QColor>(), tinted ? background : theme->accentSoft());
        // The icon's colour changes along with the square: the accent on its soft shade, but white
        // on a colour of its own.
        QCOMPARE(icon->property("iconColor").value<QColor>(), tinted ? QColor(Qt::white) : theme->accent());
        request->dismiss();
    }

    // From QML the options are a plain JavaScript object and the colour a string, so this checks
    // that the conversion gives the same square as the C++ options do.
    void titleIconSquareFromQml()
    {
        auto scene = overlayScene(
            1280, 800, "function open(body) { return ZvOverlays.modal(body, { title: \"Primes\", icon: \"fa-solid fa-gift\", iconBackground: \"#F59E0B\" }) }");
        QVariant request;
        QVERIFY(QMetaObject::invokeMethod(scene->root(), "open", Q_RETURN_ARG(QVariant, request), Q_ARG(QVariant, answerBody().toString())));
        QTRY_VERIFY(findVisibleItem(scene->root(), u"modalTitleIcon"_s));
        QCOMPARE(findVisibleItem(scene->root(), u"modalTitleIcon"_s)->property("backgroundColor").value<QColor>(), QColor(u"#F59E0B"_s));
        // The request came back inside a QVariant, so ending whatever is open is simpler than
        // unwrapping it.
        clearOverlays();
    }

    // Without a title there is no bar to hold the close button, so it stands alone in the panel's
    // upper right corner, 12 px from the top and 12 px from the right edge.
    void panelWithoutTitleOrHeaderKeepsItsCloseButton()
    {
        auto scene = overlayScene(1280, 800);
        ZvModalOptions options;
        options.content = answerBody();
        ZvModalRequest* request = ZvOverlays::instance()->openModal(options);
        QTRY_VERIFY(findItem(scene->root(), u"modalPanel"_s));
        QVERIFY(!findVisibleItem(scene->root(), u"modalTitleBar"_s));
        QQuickItem* close = findVisibleItem(scene->root(), u"modalClose"_s);
        QVERIFY(close);
        QQuickItem* panel = findItem(scene->root(), u"modalPanel"_s);
        QCOMPARE(close->y(), 12.0);
        // The right margin is what remains of the panel's width after the button's left position
        // and its own width.
        QCOMPARE(panel->width() - close->x() - close->width(), 12.0);
        request->dismiss();
    }

    void withoutHostAnOverlayEndsAtOnce()
    {
        // This test makes no scene, so there is no host; it also shows that the scenes of earlier
        // tests took theirs with them.
        QCOMPARE(ZvOverlays::instance()->host(), nullptr);
        std::optional<std::optional<bool>> answer;
        auto task = confirmInto({}, &answer);
        // No waiting: with nobody to show the question, the coroutine has already run to its end
        // when the call returns, with an empty answer. A caller is thus never left waiting for a
        // dialog that cannot appear.
        QVERIFY(answer.has_value());
        QCOMPARE(*answer, std::optional<bool>());
    }

    void closingTheWindowEndsWhatItShowed()
    {
        std::optional<QVariant> result;
        // The task and its result are declared outside the block because they have to outlive the
        // window whose closing they observe.
        std::optional<QCoro::Task<>> task;
        {
            // The scene goes at the end of this block with the modal still open. The caller must
            // then get an invalid value and not wait for ever.
            auto scene = overlayScene(1280, 800);
            ZvModalOptions options;
            options.content = answerBody();
            task.emplace(modalInto(options, &result));
            QTRY_VERIFY(findItem(scene->root(), u"modalPanel"_s));
        }
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, QVariant());
    }

    // The primary button gives true, postponing gives false, and closing in any other way gives no
    // value, on the dialog as on the sheet.
    void heroModalResults_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("primary") << 1280 << u"heroPrimary"_s << QVariant(true);
        QTest::newRow("postpone") << 1280 << u"heroPostpone"_s << QVariant(false);
        QTest::newRow("close button") << 1280 << u"modalClose"_s << QVariant();
        QTest::newRow("tap beside it") << 1280 << u"barrier"_s << QVariant();
        QTest::newRow("sheet: primary") << 390 << u"heroPrimary"_s << QVariant(true);
        QTest::newRow("sheet: barrier") << 390 << u"barrier"_s << QVariant();
    }
    void heroModalResults()
    {
        QFETCH(int, windowWidth);
        QFETCH(QString, how);
        QFETCH(QVariant, value);
        auto scene = overlayScene(windowWidth, 900, heroQml());
        QVariant opened;
        QVERIFY(QMetaObject::invokeMethod(findItem(scene->root(), u"hero"_s), "show", Q_RETURN_ARG(QVariant, opened)));
        // show() hands the request back to QML as an object, so it arrives wrapped in a QVariant
        // and is cast back. The guarded pointer turns null should the request be deleted.
        QPointer<ZvOverlayRequest> request = qobject_cast<ZvOverlayRequest*>(opened.value<QObject*>());
        QVERIFY(request);
        const bool sheet = windowWidth < 768;
        QCOMPARE(request->kind(), sheet ? ZvOverlayRequest::BottomSheet : ZvOverlayRequest::Modal);
        QTRY_VERIFY(findVisibleItem(scene->root(), u"heroHeader"_s));
        if (sheet) {
            // The gradient header tops the sheet: no grab handle, no close button.
            QVERIFY(!findVisibleItem(scene->root(), u"sheetHandle"_s));
            QVERIFY(!findVisibleItem(scene->root(), u"sheetClose"_s));
            QTRY_COMPARE(windowRect(findItem(scene->root(), u"bottomSheet"_s)).bottom(), 900.0);
        } else {
            // Waits for the end of the entrance, so that the width is final and the click below
            // meets a button at rest.
            QTRY_COMPARE(findItem(scene->root(), u"modalLayer"_s)->property("progress").toReal(), 1.0);
            QCOMPARE(findItem(scene->root(), u"modalPanel"_s)->width(), 512.0);
        }
        // An invalid QVariant is a proper result here, so the variable starts with a text no
        // button gives. Otherwise the rows that expect no value would pass before the dialog had
        // ended.
        QVariant result = u"pending"_s;
        connect(request.data(), &ZvOverlayRequest::completed, this, [&result](const QVariant& v) { result = v; });
        if (how == u"barrier"_s)
            clickAt(*scene, { 10, 10 });
        else
            click(*scene, findVisibleItem(scene->root(), how));
        QTRY_COMPARE(result, value);
    }

    // The hero has a label for its second button but nothing for it to do. The button is then
    // shown disabled, and clicking it leaves the dialog open.
    void heroSecondaryWithoutActionIsDisabled()
    {
        auto scene = overlayScene(1280, 900, heroQml());
        QVariant opened;
        QVERIFY(QMetaObject::invokeMethod(findItem(scene->root(), u"hero"_s), "show", Q_RETURN_ARG(QVariant, opened)));
        QPointer<ZvOverlayRequest> request = qobject_cast<ZvOverlayRequest*>(opened.value<QObject*>());
        QTRY_VERIFY(findVisibleItem(scene->root(), u"heroSecondary"_s));
        QTRY_COMPARE(findItem(scene->root(), u"modalLayer"_s)->property("progress").toReal(), 1.0);
        QVERIFY(findVisibleItem(scene->root(), u"heroSecondary"_s)->property("disabled").toBool());
        click(*scene, findVisibleItem(scene->root(), u"heroSecondary"_s));
        QVERIFY(!request->isDone());
        request->dismiss();
    }

    /** With ownResults, the buttons only raise their signals: the caller decides when and how it ends. */
    void heroOwnResultsLeaveTheEndToTheCaller()
    {
        // The handlers append a letter to a string: p for primary, s for secondary, l for
        // postpone. The string thus records which signals came, how often and in what order.
        auto scene = overlayScene(1280, 900,
            heroQml("ownResults: true; secondaryEnabled: true; property string raised;"
                    " onPrimaryAction: raised += \"p\"; onSecondaryAction: raised += \"s\"; onPostponeAction: raised += \"l\";"));
        QObject* hero = findItem(scene->root(), u"hero"_s);
        QVariant opened;
        QVERIFY(QMetaObject::invokeMethod(hero, "show", Q_RETURN_ARG(QVariant, opened)));
        QPointer<ZvOverlayRequest> request = qobject_cast<ZvOverlayRequest*>(opened.value<QObject*>());
        QTRY_VERIFY(findVisibleItem(scene->root(), u"heroPrimary"_s));
        QTRY_COMPARE(findItem(scene->root(), u"modalLayer"_s)->property("progress").toReal(), 1.0);
        // Three clicks on one open dialog work only because none of them ends it. With the hero's
        // usual results, the first would have closed it.
        for (const QString& button : { u"heroPrimary"_s, u"heroSecondary"_s, u"heroPostpone"_s })
            click(*scene, findVisibleItem(scene->root(), button));
        // "psl" means one signal per button in the order clicked; a doubled signal would show as a
        // doubled letter.
        QCOMPARE(hero->property("raised").toString(), u"psl"_s);
        QVERIFY(!request->isDone());
        request->dismiss();
    }

    // Opens a confirmation, a modal, a hero modal and a toast on top of one another, at a width
    // that gives sheets and at one that gives dialogs.
    void everyOverlayOpensWithoutQmlWarnings_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("phone") << 390;
        QTest::newRow("desktop") << 1280;
    }
    void everyOverlayOpensWithoutQmlWarnings()
    {
        QFETCH(int, windowWidth);
        // Set up before the scene and read after the block has destroyed it, so warnings from
        // loading, from the transitions and from tearing the window down are counted alike.
        WarningCollector warnings;
        {
            auto scene = overlayScene(windowWidth, 800, heroQml());
            ZvConfirmOptions confirm;
            confirm.title = u"Supprimer ?"_s;
            confirm.danger = true;
            ZvOverlays::instance()->openConfirm(confirm);
            ZvModalOptions modal;
            modal.content = answerBody();
            modal.title = u"Nouveau client"_s;
            modal.subtitle = u"Fiche"_s;
            modal.icon = u"fa-solid fa-user"_s;
            modal.actions = { labelAction(u"saveAction"_s, u"Enregistrer"_s) };
            ZvOverlays::instance()->openModal(modal);
            QVariant opened;
            QVERIFY(QMetaObject::invokeMethod(findItem(scene->root(), u"hero"_s), "show", Q_RETURN_ARG(QVariant, opened)));
            ZvToasts::instance()->show(u"Enregistré"_s, ZvToasts::Success);
            // Gives the entrances time to run, as the second pause does for the exits: bindings
            // can also warn halfway through a transition or while items go.
            QTest::qWait(400);
            clearOverlays();
            QTest::qWait(400);
        }
        QCOMPARE(warnings.warnings(), QStringList());
    }

    // The first column is a JavaScript expression that opens the overlay. The others say whether a
    // page is current by then, whether the page ends by the next one beginning or by ending alone,
    // and whether the overlay must go with it.
    void pageOverlaysEndWithThePage_data()
    {
        QTest::addColumn<QByteArray>("open");
        QTest::addColumn<bool>("inPage");
        QTest::addColumn<bool>("nextPage");
        QTest::addColumn<bool>("ends");
        QTest::newRow("confirmation of the page") << QByteArray("ZvOverlays.confirm({ title: \"Supprimer ?\" })") << true << false << true;
        QTest::newRow("its modal, when the next page begins") << QByteArray("ZvOverlays.modal(body)") << true << true << true;
        // Nothing ties this one to a page, as none had begun when it opened, so ending a page
        // leaves it open even without the option.
        QTest::newRow("modal opened outside any page") << QByteArray("ZvOverlays.modal(body)") << false << false << false;
        QTest::newRow("confirmation outliving it") << QByteArray("ZvOverlays.confirm({ title: \"Quitter ?\", outlivesPage: true })") << true << false << false;
        QTest::newRow("modal outliving it") << QByteArray("ZvOverlays.modal(body, { outlivesPage: true })") << true << false << false;
        QTest::newRow("bottom sheet outliving it") << QByteArray("ZvOverlays.bottomSheet(body, { outlivesPage: true })") << true << false << false;
        QTest::newRow("popover outliving it") << QByteArray("ZvOverlays.popover(root, body, { outlivesPage: true })") << true << false << false;
        QTest::newRow("menu outliving it") << QByteArray("ZvOverlays.menu(root, [], { outlivesPage: true })") << true << false << false;
        QTest::newRow("hero modal outliving it") << QByteArray("hero.show()") << true << false << false;
        QTest::newRow("dropdown menu outliving it") << QByteArray("dropdown.open()") << true << false << false;
    }
    /** A request opened while a page is shown ends without a value when the page ends, unless its options say it outlives pages. */
    void pageOverlaysEndWithThePage()
    {
        QFETCH(QByteArray, open);
        QFETCH(bool, inPage);
        QFETCH(bool, nextPage);
        QFETCH(bool, ends);
        // The expressions of the data rows refer to the ids root, body, dropdown and hero, so all
        // of them are declared here whichever row runs.
        auto scene = overlayScene(1280, 800,
            "id: root\nComponent { id: body; Item { implicitWidth: 200; implicitHeight: 60 } }\n"
            "ZvDropdownMenu { id: dropdown; outlivesPage: true; width: 40; height: 40 }\n"
                + heroQml("id: hero; outlivesPage: true;") + "\nfunction open() { return " + open + " }");
        // Must come before the overlay opens, since what counts is whether a page is current at
        // that moment.
        if (inPage)
            ZvOverlays::instance()->beginPage();
        QVariant opened;
        QVERIFY(QMetaObject::invokeMethod(scene->root(), "open", Q_RETURN_ARG(QVariant, opened)));
        QPointer<ZvOverlayRequest> request = qobject_cast<ZvOverlayRequest*>(opened.value<QObject*>());
        QVERIFY(request && !request->isDone());
        // Starts with a text, so that "ended without a value" can be told from "did not end".
        QVariant result = u"pending"_s;
        connect(request.data(), &ZvOverlayRequest::completed, this, [&result](const QVariant& v) { result = v; });
        if (nextPage)
            ZvOverlays::instance()->beginPage();
        else
            ZvOverlays::instance()->endPage();
        // Judged without waiting, as ending the page ends its overlays within the call. The
        // pointer is tested first because an ended request may already have been deleted.
        QCOMPARE(request && !request->isDone(), !ends);
        QCOMPARE(result, ends ? QVariant() : QVariant(u"pending"_s));
        QCOMPARE(ZvOverlays::instance()->openRequests().contains(request.data()), !ends);
        // After a row that began a page, one would still be current. Clearing the overlays ends
        // requests and not the page, so it is ended here to keep the next test's overlays from
        // being tied to it.
        ZvOverlays::instance()->endPage();
    }

    // The same confirmation as seen from QML: the options come as an object, and the answer
    // arrives through the completed signal instead of a coroutine.
    void qmlConfirmationAndModal()
    {
        auto scene = overlayScene(1280, 800,
            "property var answer: \"pending\"\n"
            "function ask() { const r = ZvOverlays.confirm({ title: \"Supprimer ?\", danger: true, confirmLabel: \"Supprimer\" });"
            "  r.completed.connect(function(v) { answer = v }); return r }");
        QVariant request;
        QVERIFY(QMetaObject::invokeMethod(scene->root(), "ask", Q_RETURN_ARG(QVariant, request)));
        QTRY_VERIFY(findVisibleItem(scene->root(), u"confirmAccept"_s));
        QCOMPARE(findVisibleItem(scene->root(), u"confirmAccept"_s)->property("label").toString(), u"Supprimer"_s);
        // The variant that the style test expects for the danger flag, here set from QML.
        QCOMPARE(findVisibleItem(scene->root(), u"confirmAccept"_s)->property("variant").toInt(), 5);
        click(*scene, findVisibleItem(scene->root(), u"confirmAccept"_s));
        // The handler stores the value in a property of the root, so true here shows that the
        // signal carried the answer and not merely that the dialog closed.
        QTRY_COMPARE(scene->root()->property("answer"), QVariant(true));
    }
};

// The class carries Q_OBJECT and is defined in a source file, so the moc output has to be included
// after it for its signals, slots and test functions to link.
ORVANTIS_TEST_MAIN(TestUiOverlaysDialogs)
#include "tst_ui_overlays_dialogs.moc"
