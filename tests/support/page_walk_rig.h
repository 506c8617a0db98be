#pragma once

#include "shell_pages.h"
#include "stand_in_backend.h"

#include <QImage>
#include <QLatin1StringView>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class AppServices;
class OpenFileDialog;
class QmlScene;
class SaveFileDialog;
class QObject;
class QQuickItem;

/** What the walks over the page table look at in the whole application window. */
namespace PageWalk {

using ShellPages::isOfType;
/** Whether the object is of the QML type or of a type made of it (a page's table made of "ZvDataTable"). */
[[nodiscard]] bool madeOf(const QObject* object, QLatin1StringView type);
/**
 * Whether the item is drawn as far as its own flags go: visible and not culled. A list that reuses its delegates
 * (reuseItems) culls those it puts in its pool: they stay visible items and keep the row they held when pooled (a pooled
 * delegate hears nothing of its model until it is reused, and then gets its new row), but nothing of them is drawn.
 */
/**
 * Whether an item that a view culling leaves undrawn while it lies out of view (a tile of a long page below the window)
 * counts as drawn: it is there as much as a drawn one, for the keyboard and for whoever scrolls to it (a list's rows put
 * aside for reuse never count).
 */
enum class OutOfView { hidden, shown };
[[nodiscard]] bool drawn(const QQuickItem* item, OutOfView outOfView = OutOfView::hidden);
/** Whether the item and each of its ancestors are visible, not culled by their view and not faded out. */
[[nodiscard]] bool shown(const QQuickItem* item, OutOfView outOfView = OutOfView::hidden);
/** Whether an item fading in or out (at opacity 0) counts as shown. */
enum class Faded { hidden, shown };
/**
 * The items below root (root included) that a frame draws (or, with OutOfView::shown, would draw in view), whose QML type
 * is one of the types, in breadth-first order.
 */
[[nodiscard]] QList<QQuickItem*> shownOfTypes(
    QQuickItem* root, std::initializer_list<QLatin1StringView> types, Faded faded = Faded::hidden, OutOfView outOfView = OutOfView::hidden);
/** The kit's views of work in progress: a page, list or card still waiting for its data. */
inline constexpr std::initializer_list<QLatin1StringView> kLoadingViews { QLatin1StringView("ZvLoadingState"), QLatin1StringView("ZvPageLoader"),
    QLatin1StringView("ZvDotsLoader"), QLatin1StringView("DotsLoader"), QLatin1StringView("ZvSpinner"), QLatin1StringView("ZvSkeleton"),
    QLatin1StringView("ZvSkeletonLines"), QLatin1StringView("ZvKpiSkeleton"), QLatin1StringView("ZvListCardSkeleton"), QLatin1StringView("ZvStatBlockSkeleton"),
    QLatin1StringView("CommunityLoading") };
/**
 * The part of a rectangle of the item (in the item's coordinates) that the window shows at rest, in the window's
 * coordinates: what lies inside the window and inside every clipping item above it, save along an axis that a scroller
 * above it scrolls (what a scroller holds beyond its edge comes into view by scrolling). Empty when nothing of it shows.
 */
[[nodiscard]] QRectF shownPart(const QQuickItem* item, const QRectF& rect);
/** A control drawn partly outside what clips it at rest (a card, a table, the window): where it is, and how much shows. */
struct CutControl {
    QQuickItem* item;
    QString where; // "<declaring file> «<label>» in <place>"
    QSizeF whole;
    QSizeF shown;
};
/** The tappable controls below the root (icon buttons included) that shownPart() shows only in part. */
[[nodiscard]] QList<CutControl> cutControls(QQuickItem* root);
/** The items as "<type> in <the nearest object name>", for a failure's message. */
[[nodiscard]] QString describe(const QList<QQuickItem*>& items);

/**
 * A control of a page that loads it again with other parameters, as the kit makes them (or a type of the page made of
 * them): tabs (and segmented tabs), a chip group, a choice of a row of choices (an item with a chosen() signal and a
 * selected or active flag: an account's or a range's tab), a select, a data table's sortable titles, a search field, a
 * pager's pages and its size of a page, and a period's button.
 */
struct ParameterControl {
    enum Kind { tabs, chips, choice, select, sort, search, pager, pageSize, period };
    Kind kind;
    QString key; // the kind and where it sits, by object names: the same on a page built afresh
    QQuickItem* item;
};
/** The kind's name, for a failure's message. */
[[nodiscard]] QString kindName(ParameterControl::Kind kind);
/**
 * The parameter controls shown below the page, one a key: the controls of one row of choices (a repeater's) are one
 * control, taken by its first choice not selected; controls that offer no other parameter are left out, and so are
 * the controls inside another (a table's cells, a pager's size select).
 */
[[nodiscard]] QList<ParameterControl> parameterControls(QQuickItem* page);
/** Uses the control once, as a user's tap or typing does, for a parameter other than the current one; false when none. */
bool useParameterControl(const ParameterControl& control);
/**
 * What puts the control's parameter back as it is now, as a user's tap does (a choice the application keeps for the
 * pages built after): to call on the same page once the control has been used.
 */
[[nodiscard]] std::function<void()> parameterPutBack(const ParameterControl& control);
/** The tab bars shown below the page (ZvTabs, ZvUnderlineTabs) with at least two tabs, by key as parameterControls(). */
[[nodiscard]] QList<ParameterControl> tabBars(QQuickItem* page);
/** The tab bar's number of tabs and the tab selected. */
[[nodiscard]] std::pair<int, int> tabsOf(const QQuickItem* bar);
/** Selects the tab of the bar as a tap on it does. */
void selectTab(QQuickItem* bar, int index);

/** A page of the table: its pattern and the path it is opened at. */
struct TablePage {
    QString pattern;
    QString path;
};
/** Every page of the table once (ShellPages::patterns()), with the path it is opened at; on the demo account, none of those it is kept off. */
[[nodiscard]] QList<TablePage> table(bool demo);

/**
 * For looking at every page: with ORVANTIS_WALK_SHOTS=<folder>, each page a walk settles on is written there as a PNG,
 * and every eight of them as one contact sheet (sheet-<account>-<n>.png, each page at half size under its path), at
 * the window width of ORVANTIS_WALK_WIDTH (1280 by default) in the theme of ORVANTIS_WALK_THEME (light or dark), in the
 * interface language of ORVANTIS_WALK_LANGUAGE (fr, en, nl or de; French by default).
 */
class WalkShots {
public:
    WalkShots();
    [[nodiscard]] bool wanted() const { return !m_folder.isEmpty(); }
    /** The picture as <account><path with "_" for "/" and "?">.png. */
    void save(const QString& account, const QString& path, const QImage& image) const;
    /** The picture as save() writes it, and on the account's contact sheet. */
    void add(const QString& account, const QString& path, const QImage& image);
    /** Writes the account's contact sheet of the pictures added since the last one. */
    void flush(const QString& account);

private:
    QString m_folder;
    QList<std::pair<QString, QImage>> m_sheet;
    int m_sheets = 0;
};

} // namespace PageWalk

/**
 * The whole application (`OrvantisApp {}`) in a QML scene over an in-process stand-in backend, signed in as the
 * everyday user, for walking the page table: at the window width of ORVANTIS_WALK_WIDTH (1280 by default), in the theme
 * of ORVANTIS_WALK_THEME (light or dark) and the interface language of ORVANTIS_WALK_LANGUAGE (French by default).
 */
class PageWalkRig {
public:
    PageWalkRig();
    ~PageWalkRig();
    PageWalkRig(const PageWalkRig&) = delete;
    PageWalkRig& operator=(const PageWalkRig&) = delete;

    /** The file dialogs the application's pages are given, before start(): the desktop's (none in a test) otherwise. */
    void setFileDialogs(std::unique_ptr<SaveFileDialog> save, std::unique_ptr<OpenFileDialog> open);
    /** Starts the stand-in and the application, signs in and waits on the dashboard; a test's verdict (QVERIFY) on failure. */
    void start();
    /** Ends the application, then the overrides start() made. */
    void stop();

    [[nodiscard]] StandInBackend& backend() { return m_backend; }
    [[nodiscard]] AppServices& services() const { return *m_services; }
    [[nodiscard]] QmlScene& scene() const { return *m_scene; }

    /** The router's loader of the page shown. */
    [[nodiscard]] QQuickItem* pageLoader() const;
    /** The page the loader shows, null while none is built. */
    [[nodiscard]] QQuickItem* page() const;
    /** The answers the application awaits. */
    [[nodiscard]] int repliesInFlight() const;
    /** The page the loader shows, once built, with its first answers in and no loading view left. */
    [[nodiscard]] bool settled() const;
    /** Whether a walk waits out the veil that the shell shows for at least 350 ms over every page it brings in. */
    enum class Veil { waited, skipped };
    /** Opens the path through the router and waits until its page has settled (a test's verdict on a timeout). */
    void open(const QString& path, Veil veil = Veil::waited);
    /** Builds the page of the current route afresh, as a navigation does but without telling the shell: false when no new page came within 10 s. */
    [[nodiscard]] bool rebuild();
    /** Waits until the page has settled: false when it had not after timeoutMs. */
    [[nodiscard]] bool waitSettled(int timeoutMs = 20000) const;
    /**
     * The window once its entrance animations have ended, when three frames in a row draw the same picture (a page that
     * pulses for ever is taken after 200 frames): for the pictures, not for a verdict.
     */
    [[nodiscard]] QImage stillPicture();
    /**
     * Waits until the window is still: no animation runs and three frames in a row show the same items (a page's tiles
     * and rows come in over a few frames), at most maxFrames frames. Cheaper than stillPicture(): nothing is grabbed.
     */
    void waitStill(int maxFrames = 60);
    /** Gives the window and the application in it another size (a person's window at that size), laid out at once. */
    void resize(const QSize& size);
    /** What a page still loading shows: its loading views and the answers awaited. */
    [[nodiscard]] QString stillLoading() const;

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<SaveFileDialog> m_saveDialog;
    std::unique_ptr<OpenFileDialog> m_openDialog;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;
};
