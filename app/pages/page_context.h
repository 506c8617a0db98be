#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class AppSession;
class OpenFileDialog;
class Prefs;
class Repositories;
class SaveFileDialog;
class UrlOpener;
class ZvI18n;
class ZvOverlays;
class ZvToasts;
struct ZvBottomSheetOptions;
struct ZvConfirmOptions;
struct ZvModalOptions;
struct ZvPanelOptions;

/**
 * What every page reaches of the application: the session, the repositories, the preferences, the URL opener,
 * navigation, the overlay and toast faces, and the save and open file dialogs. The composition root builds one and publishes it to QML
 * (`AppServices.pageContext`); a test builds one over the stand-in. `report` is the one place where a 401 ends
 * the session and any other failure becomes the page's translated message.
 */
class PageContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root builds the page context.")
    Q_PROPERTY(AppSession* session READ sessionObject CONSTANT)

public:
    /** Goes to an application location (the router's go, replacing the current location). */
    using Navigator = std::function<void(const QString& location)>;

    /** What the context is built from; every service outlives the context. */
    struct Services {
        AppSession& session;
        Repositories& repositories;
        Prefs& prefs;
        UrlOpener& urlOpener;
        ZvOverlays& overlays;
        ZvToasts& toasts;
        ZvI18n& i18n;
        Navigator navigate;
        /** Where a page saves a file and which files it opens; null: the desktop's dialogs. */
        SaveFileDialog* saveDialog = nullptr;
        OpenFileDialog* openDialog = nullptr;
    };

    /** How `report` shows a failure: as an error toast, or only through the message it returns. */
    enum class Report { Toast, Quiet };

    explicit PageContext(Services services, QObject* parent = nullptr);
    ~PageContext() override;

    [[nodiscard]] AppSession& session() const { return m_session; }
    [[nodiscard]] Repositories& repositories() const { return m_repositories; }
    [[nodiscard]] Prefs& prefs() const { return m_prefs; }
    [[nodiscard]] UrlOpener& urlOpener() const { return m_urlOpener; }
    [[nodiscard]] ZvOverlays& overlays() const { return m_overlays; }
    [[nodiscard]] ZvToasts& toasts() const { return m_toasts; }
    [[nodiscard]] ZvI18n& i18n() const { return m_i18n; }
    /** The dialog that asks where a page saves a file. */
    [[nodiscard]] SaveFileDialog& saveDialog() const { return *m_saveDialog; }
    /** The dialog that asks which files a page opens. */
    [[nodiscard]] OpenFileDialog& openDialog() const { return *m_openDialog; }

    /** Goes to an application location; a failing navigator changes nothing. */
    Q_INVOKABLE void go(const QString& location);
    /**
     * Opens a web, mail or phone address with the system's application; anything else is not passed on. When the
     * system cannot open it, an error toast shows the address and a tap copies it.
     */
    Q_INVOKABLE void openUrl(const QString& address);
    /**
     * Shows a toast (a ZvToasts type) for `durationMs` milliseconds, the kit's default (3 s) when 0 or less; its id, 0
     * when no overlay host draws toasts.
     */
    Q_INVOKABLE int toast(const QString& message, int type, int durationMs = 0);
    /** The text translated into the interface's language. */
    [[nodiscard]] QString tr(const QString& text) const;

    /**
     * The report of a failed call: a 401 ends the session (not awaited, no message) and gives none; an ApiException
     * gives its message (the fallback when it has none); any other failure, and a null one, the fallback, or
     * "Une erreur est survenue. Veuillez réessayer." without one; all translated. With Report::Toast the message is also
     * shown as an error toast. Never throws.
     */
    std::optional<QString> report(std::exception_ptr failure, const QString& fallback = QString(), Report how = Report::Toast);
    /** Asks a yes/no question: true only when confirmed. */
    QCoro::Task<bool> confirm(ZvConfirmOptions options);
    /** Asks a yes/no question: true when confirmed, false when cancelled, absent when dismissed beside it. */
    QCoro::Task<std::optional<bool>> ask(ZvConfirmOptions options);
    /** Opens a modal (a bottom sheet on mobile widths): the value it was closed with, invalid when dismissed. */
    QCoro::Task<QVariant> modal(ZvModalOptions options);
    /** Opens a bottom sheet: the value it was closed with, invalid when dismissed. */
    QCoro::Task<QVariant> bottomSheet(ZvBottomSheetOptions options);
    /** Opens a whole-window layer: the value its content closed it with, invalid when dismissed. */
    QCoro::Task<QVariant> layer(ZvPanelOptions options);

Q_SIGNALS:
    /** A page went to a location through `go` (tests record it). */
    void navigated(const QString& location);

private:
    [[nodiscard]] AppSession* sessionObject() const { return &m_session; }

    AppSession& m_session;
    Repositories& m_repositories;
    Prefs& m_prefs;
    UrlOpener& m_urlOpener;
    ZvOverlays& m_overlays;
    ZvToasts& m_toasts;
    ZvI18n& m_i18n;
    Navigator m_navigate;
    std::unique_ptr<SaveFileDialog> m_ownSaveDialog; // the desktop's, when the services gave none
    std::unique_ptr<OpenFileDialog> m_ownOpenDialog;
    SaveFileDialog* m_saveDialog;
    OpenFileDialog* m_openDialog;
};
