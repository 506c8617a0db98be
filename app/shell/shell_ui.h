#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

class AppRouter;
class DemoController;
class PageContext;
class UrlOpener;
class ZvThemeController;

/** What the shell's views and flows use of the application; each may be missing (tests). */
struct ShellServices {
    UrlOpener* urlOpener = nullptr;
    AppRouter* router = nullptr;
    DemoController* demo = nullptr;
    ZvThemeController* theme = nullptr;
    /** The pages' context, through which the actions and sheets the areas offer the shell open. */
    PageContext* context = nullptr;
};

/**
 * The shell views' glue to the application: demo mode, the dark mode switch, the notification
 * links and web pages it follows, image addresses, and the small rules of its layout (drawer
 * width, active bottom-bar items, the page transition's key).
 */
class ShellUi : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool demoMode READ demoMode NOTIFY demoModeChanged)
    Q_PROPERTY(bool darkMode READ darkMode NOTIFY darkModeChanged)

public:
    // Not default-constructible: Qt 6.4 would build the singleton with the default constructor instead of create().
    explicit ShellUi(QObject* parent);

    void setServices(const ShellServices& services);
    [[nodiscard]] const ShellServices& services() const { return m_services; }

    /** The demo controller's demo mode; false without one. */
    [[nodiscard]] bool demoMode() const;
    /** The theme controller's resolved dark mode (the dark mode, or the system mode on a dark platform). */
    [[nodiscard]] bool darkMode() const;
    /** Sets the dark or the light mode explicitly (a system mode gives way). */
    Q_INVOKABLE void setDarkMode(bool dark);

    /**
     * Follows a notification's action link: an external web page goes to the browser and the
     * answer is empty; an in-application target is answered as its path; anything else is refused
     * (empty answer).
     */
    Q_INVOKABLE QString followNotificationLink(const QString& actionUrl);
    /** Opens a page of the web front end in the browser ("/dashboard", "satisfaction=1"). */
    Q_INVOKABLE bool openWebPage(const QString& path, const QString& query = {});
    /** A stored image path as a URL on the web front end; an empty URL for none. */
    Q_INVOKABLE QUrl storageUrl(const QVariant& path) const;
    /** A shop's image on the web front end: its icon path, else its logo path; an empty URL for none. */
    Q_INVOKABLE QUrl shopImageUrl(const QVariant& shop) const;

    /** Runs the action a feature area offers the shell under the name ("globalSearch") on the context; false when none does, or without a context. */
    Q_INVOKABLE bool runShellAction(const QString& name);

    /** The mobile drawer's width: min(window × 0.86, 310) + 24. */
    Q_INVOKABLE static qreal drawerWidth(qreal windowWidth);
    /** The key of the page transition: the location's path, "#", the shop counter. */
    Q_INVOKABLE static QString transitionKey(const QString& location, int shopEpoch);
    /** Whether the floating actions bar stays hidden on the location (the messenger's pages). */
    Q_INVOKABLE static bool hidesFloatingBar(const QString& location);
    /** Whether the location may schedule the bank set-up prompt: exactly "/dashboard". */
    Q_INVOKABLE static bool promptsBankSetup(const QString& location);
    /** Whether a bottom-bar item is active: 0 dashboard (equal), 1 documents (prefix), 2 scanner (never). */
    Q_INVOKABLE static bool bottomNavActive(const QString& location, int item);
    /**
     * Moves the keyboard focus to the first Tab stop of the pane after the one that holds it (before it when backward),
     * among the panes given in their order, as desktop applications cycle their panes with F6. A pane that is hidden or has
     * no stop is passed over; a focus outside every pane goes to the first pane that has one. False when none has.
     */
    Q_INVOKABLE static bool focusNextPane(const QVariantList& panes, bool backward = false);

Q_SIGNALS:
    void demoModeChanged();
    void darkModeChanged();

private:
    ShellServices m_services;
    QList<QMetaObject::Connection> m_connections;
};
