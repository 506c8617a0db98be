#include "page_walk_rig.h"

#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/router/app_routes.h"
#include "await.h"
#include "core/app_session.h"
#include "core/web_base.h"
#include "core/zv_i18n.h"
#include "generated_cash_receipts.h"
#include "qml_scene.h"
#include "shell_pages.h"
#include "signed_in_services.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/theme/zv_theme_controller.h"
#include "wait_for.h"

#include "app/shell/shell_controller.h"
#include "app/shell/shop_context.h"

// Qt's private animation header (6.4) writes the `emit` keyword, which this project's build turns off.
#define emit
#include <QtCore/private/qabstractanimation_p.h>
#undef emit
#include <private/qquickitem_p.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PageWalk {

bool isOfType(const QObject* object, QLatin1StringView type)
{
    // Looked at for every item of a window at every look of a walk: nothing is copied.
    const QLatin1StringView name(object->metaObject()->className());
    return name.startsWith(type) && (name.size() == type.size() || name.sliced(type.size()).startsWith("_QML"_L1));
}

bool drawn(const QQuickItem* item)
{
    return item->isVisible() && !QQuickItemPrivate::get(item)->culled;
}

bool shown(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (!drawn(at) || at->opacity() <= 0.0)
            return false;
    }
    return true;
}

QList<QQuickItem*> shownOfTypes(QQuickItem* root, std::initializer_list<QLatin1StringView> types, Faded faded)
{
    QList<QQuickItem*> found;
    if (!root)
        return found;
    const bool countFaded = faded == Faded::shown;
    QList<QQuickItem*> queue { root };
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (!drawn(item) || (!countFaded && item->opacity() <= 0.0))
            continue;
        // The item's type read once for all the types (isOfType's match): every item of the window, at every look.
        const QLatin1StringView type = ShellPages::typeNameOf(item);
        if (std::find(types.begin(), types.end(), type) != types.end() && (countFaded || shown(item)))
            found.append(item);
        queue.append(item->childItems());
    }
    return found;
}

QString describe(const QList<QQuickItem*>& items)
{
    QStringList names;
    for (const QQuickItem* item : items) {
        QString name = item->objectName();
        for (const QQuickItem* at = item->parentItem(); name.isEmpty() && at; at = at->parentItem())
            name = at->objectName();
        names.append(QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0) + u" in "_s + (name.isEmpty() ? u"?"_s : name));
    }
    return names.join(u", "_s);
}

QList<TablePage> table(bool demo)
{
    QList<TablePage> pages;
    for (const AppPage& page : AppRoutes::pages()) {
        if (!demo || !AppRouter::isBarredForDemo(page.path))
            pages.append({ page.path, ShellPages::samplePath(page.path) });
    }
    return pages;
}

WalkShots::WalkShots()
    : m_folder(qEnvironmentVariable("ORVANTIS_WALK_SHOTS"))
{
}

void WalkShots::add(const QString& account, const QString& path, const QImage& image)
{
    if (!wanted())
        return;
    QString name = path;
    name.replace(u'/', u'_');
    image.save(m_folder + u'/' + account + name + u".png"_s);
    m_sheet.append({ account + u' ' + path, image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) });
    if (m_sheet.size() == 8)
        flush(account);
}
void WalkShots::flush(const QString& account)
{
    if (m_sheet.isEmpty())
        return;
    const QSize cell = m_sheet.first().second.size() + QSize(0, 24);
    const int columns = cell.width() > 400 ? 2 : 4;
    QImage sheet(cell.width() * columns, cell.height() * ((int(m_sheet.size()) + columns - 1) / columns), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < m_sheet.size(); ++i) {
        const QPoint at((i % columns) * cell.width(), (i / columns) * cell.height());
        painter.setPen(Qt::black);
        painter.drawText(QRect(at, QSize(cell.width(), 24)), Qt::AlignCenter, m_sheet.at(i).first);
        painter.drawImage(at + QPoint(0, 24), m_sheet.at(i).second);
        painter.setPen(Qt::red);
        painter.drawRect(QRect(at + QPoint(0, 24), m_sheet.at(i).second.size()));
    }
    painter.end();
    sheet.save(m_folder + u"/sheet-"_s + account + u'-' + QString::number(++m_sheets).rightJustified(2, u'0') + u".png"_s);
    m_sheet.clear();
}

} // namespace PageWalk

PageWalkRig::PageWalkRig() = default;

PageWalkRig::~PageWalkRig()
{
    stop();
}

void PageWalkRig::setFileDialogs(std::unique_ptr<SaveFileDialog> save, std::unique_ptr<OpenFileDialog> open)
{
    m_saveDialog = std::move(save);
    m_openDialog = std::move(open);
}

void PageWalkRig::start()
{
    // The backend's media (bank pictures, logos) are under the web front end: on a port no one serves, not the build's.
    WebBase::overrideForTests(closedLocalOrigin());
    QVERIFY(m_backend.start() > 0);
    m_backend.data().acceptCurrentTerms();
    // A few receipts of the register (ids from 40001), beside the ledger's own cash movements.
    addGeneratedCashReceipts(m_backend.data(), 20);
    AppServicesOptions options = testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s));
    options.saveDialog = std::move(m_saveDialog);
    options.openDialog = std::move(m_openDialog);
    m_services = std::make_unique<AppServices>(std::move(options));
    m_services->start();
    QTRY_VERIFY(m_services->session().state() == SessionState::signedOut);
    if (qEnvironmentVariable("ORVANTIS_WALK_THEME") == "dark"_L1)
        m_services->themeController().setMode(ZvThemeController::Mode::dark);
    const int width = qEnvironmentVariableIsSet("ORVANTIS_WALK_WIDTH") ? qEnvironmentVariableIntValue("ORVANTIS_WALK_WIDTH") : 1280;
    m_scene = std::make_unique<QmlScene>(width, 800);
    QVERIFY2(m_scene->load("import QtQuick\nimport Orvantis.App\nOrvantisApp {}\n"), qPrintable(m_scene->errors().join(u'\n')));
    QVERIFY(signInEverydayUser(*m_services));
    // The language as a user picks it: kept in the profile, so that the profile's next reading keeps it too.
    if (const QString language = qEnvironmentVariable("ORVANTIS_WALK_LANGUAGE"); !language.isEmpty()) {
        await(m_services->shell().shop()->setLanguage(language));
        QCOMPARE(ZvI18n::instance()->code(), ZvI18n::normalize(language));
    }
    m_services->router().go(u"/dashboard"_s);
    QTRY_VERIFY_WITH_TIMEOUT(m_services->router().path() == "/dashboard"_L1 && settled(), 15000);
}

void PageWalkRig::stop()
{
    if (!m_services && !m_scene)
        return;
    m_scene.reset();
    m_services.reset();
    WebBase::overrideForTests(QString());
}

QQuickItem* PageWalkRig::pageLoader() const
{
    return findItem(m_scene->root(), u"routerPageLoader"_s);
}

QQuickItem* PageWalkRig::page() const
{
    QQuickItem* loader = pageLoader();
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}

int PageWalkRig::repliesInFlight() const
{
    int count = 0;
    for (const QNetworkReply* reply : m_services->network().findChildren<QNetworkReply*>())
        count += reply->isFinished() ? 0 : 1;
    return count;
}

bool PageWalkRig::settled() const
{
    QQuickItem* loader = pageLoader();
    if (!loader || loader->property("status").toInt() != 1 || loader->property("item").value<QQuickItem*>() == nullptr)
        return false;
    return repliesInFlight() == 0 && PageWalk::shownOfTypes(m_scene->root(), PageWalk::kLoadingViews).isEmpty();
}

QString PageWalkRig::stillLoading() const
{
    return PageWalk::describe(PageWalk::shownOfTypes(m_scene->root(), PageWalk::kLoadingViews)) + u", "_s + QString::number(repliesInFlight())
        + u" answers awaited"_s;
}

void PageWalkRig::open(const QString& path, Veil veil)
{
    m_services->router().go(path);
    // A path with a query ("?section=…") is the whole location.
    QTRY_COMPARE(path.contains(u'?') ? m_services->router().location() : m_services->router().path(), path);
    if (veil == Veil::skipped)
        ShellPages::skipWait(m_scene->root());
    QTRY_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(path + u" still loading: "_s + stillLoading()), 20000);
}

QImage PageWalkRig::stillPicture()
{
    QImage picture = m_scene->grab();
    QSignalSpy frames(&m_scene->window(), &QQuickWindow::frameSwapped);
    for (int alike = 0, frame = 0; alike < 3 && frame < 200; ++frame) {
        m_scene->window().requestUpdate();
        if (!frames.wait(1000))
            break;
        QImage next = m_scene->grab();
        alike = next == picture ? alike + 1 : 0;
        picture = std::move(next);
    }
    return picture;
}

void PageWalkRig::waitStill(int maxFrames)
{
    // The items, and whether an entrance (the kit's reveal, which waits out its delay first) has still to end.
    const auto look = [](QQuickItem* root) {
        int count = 0;
        bool revealing = false;
        QList<QQuickItem*> queue { root };
        while (!queue.isEmpty()) {
            QQuickItem* item = queue.takeLast();
            ++count;
            if (item->isVisible() && item->inherits("ZvRevealBase") && item->property("progress").toReal() < 1)
                revealing = true;
            queue.append(item->childItems());
        }
        return std::pair(count, revealing);
    };
    QSignalSpy frames(&m_scene->window(), &QQuickWindow::frameSwapped);
    for (int alike = 0, frame = 0, last = -1; alike < 3 && frame < maxFrames; ++frame) {
        m_scene->window().requestUpdate();
        const bool drawn = frames.wait(100);
        const auto [count, revealing] = look(m_scene->window().contentItem());
        // No frame to draw, and nothing to come in, is a still window too.
        if (!drawn && !revealing)
            break;
        const bool moving = revealing || QUnifiedTimer::instance()->runningAnimationCount() > 0;
        alike = count == last && !moving ? alike + 1 : 0;
        last = count;
    }
}

bool PageWalkRig::rebuild()
{
    QQuickItem* view = nullptr;
    for (QQuickItem* child : m_scene->root()->childItems()) {
        if (PageWalk::isOfType(child, "AppRouterView"_L1))
            view = child;
    }
    QQuickItem* before = page();
    if (!view || !QMetaObject::invokeMethod(view, "rebuild", Q_ARG(QVariant, true)))
        return false;
    return waitForLook([&] { return page() != nullptr && page() != before; }, 10000);
}

bool PageWalkRig::waitSettled(int timeoutMs) const
{
    return waitForLook([&] { return settled(); }, timeoutMs);
}
