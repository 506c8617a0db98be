#pragma once

#include "zv_popover_geometry.h"

#include <QColor>
#include <QJSValue>
#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

/** The width class of a modal panel: 384, 512, 672 or 896, never more than the window width minus 32. */
namespace ZvModalSize {
Q_NAMESPACE
QML_ELEMENT
enum Value { Sm, Md, Lg, Xl };
Q_ENUM_NS(Value)
}

/** The look of a confirmation. */
namespace ZvConfirmType {
Q_NAMESPACE
QML_ELEMENT
enum Value { Danger, Warning, Success, Info };
Q_ENUM_NS(Value)
}

/** The colours and default icon of one confirmation type (the same in both themes). */
struct ZvConfirmStyle {
    Q_GADGET
    QML_VALUE_TYPE(zvConfirmStyle)
    Q_PROPERTY(QColor tint MEMBER tint)
    Q_PROPERTY(QColor iconColor MEMBER iconColor)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(bool dangerButton MEMBER dangerButton)

public:
    QColor tint;
    QColor iconColor;
    QString icon;
    QColor accent;
    /** The confirm button uses the danger variant (else primary in the accent colour). */
    bool dangerButton = false;
};

/** A yes/no question. Texts are French; the dialog translates them when it draws them. */
struct ZvConfirmOptions {
    QString title;
    QString message = QStringLiteral("Êtes-vous sûr de vouloir effectuer cette action ?");
    QString confirmLabel = QStringLiteral("Confirmer");
    QString cancelLabel = QStringLiteral("Annuler");
    /** The values of the {placeholders} of the four texts, filled in once they are translated (names, counts, amounts). */
    QVariantMap textValues;
    bool danger = false;
    /** Absent: danger when `danger` is set, else info. */
    std::optional<ZvConfirmType::Value> type;
    /** Invalid: the type's default icon. */
    QVariant icon;
    /** The application's rather than the page's: it stays when the page shown goes (see ZvOverlays::beginPage). */
    bool outlivesPage = false;
};

/** What modals and bottom sheets share: a body that is a QML component (a qrc URL), its bars and its insets. */
struct ZvPanelOptions {
    QUrl content;
    /** Initial properties of the content's root object. */
    QVariantMap properties;
    /** French, translated when drawn (so that it follows a switch of language). */
    QString title;
    QString subtitle;
    /** The values of the title's and subtitle's {placeholders}, filled in once they are translated. */
    QVariantMap textValues;
    QVariant icon;
    /** The title icon's square: filled with this colour, the icon drawn white. Invalid: the accent's soft square. */
    QColor iconBackground;
    /** Replaces the title block. */
    QUrl header;
    /** Replaces the actions. */
    QUrl footer;
    QList<QUrl> actions;
    bool dismissible = true;
    QMarginsF padding;
    /** The application's rather than the page's: it stays when the page shown goes (see ZvOverlays::beginPage). */
    bool outlivesPage = false;
};

/** A dialog whose body is a QML component, with the panel's settings. */
struct ZvModalOptions : ZvPanelOptions {
    ZvModalOptions() { padding = QMarginsF(24, 24, 24, 24); }

    ZvModalSize::Value size = ZvModalSize::Md;
    bool showClose = true;
    bool scrollable = true;
    /** A centred panel even on a mobile-width window. */
    bool forceDialog = false;
};

/** A sheet rising from the bottom edge. */
struct ZvBottomSheetOptions : ZvPanelOptions {
    ZvBottomSheetOptions() { padding = QMarginsF(20, 20, 20, 20); }
};

/** A floating panel next to an anchor. */
struct ZvPopoverOptions {
    QUrl content;
    QVariantMap properties;
    ZvPopoverRequestSize size;
    /** The application's rather than the page's: it stays when the page shown goes (see ZvOverlays::beginPage). */
    bool outlivesPage = false;
};

/**
 * One open overlay (a confirmation, a modal, a bottom sheet or a popover) as the overlay host
 * draws it. It ends once: with a value (close), or without one (dismiss: a close button, a tap
 * beside it when allowed), and then tells `completed`. Whoever awaits it reads the result there.
 */
class ZvOverlayRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("overlays are opened through ZvOverlays")
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(bool dismissible READ dismissible NOTIFY dismissibleChanged)
    Q_PROPERTY(bool done READ isDone NOTIFY completed)
    Q_PROPERTY(QVariant result READ result NOTIFY completed)

public:
    /** Layer: a content that draws the whole window above the pages itself (a drawer, a full-window preview). */
    enum Kind { Confirm, Modal, BottomSheet, Popover, Layer };
    Q_ENUM(Kind)

    ZvOverlayRequest(Kind kind, bool dismissible, QObject* parent);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool dismissible() const { return m_dismissible; }
    /** A content that must not be left half-way (an import running) refuses the close button, Escape and taps beside it for a while. */
    void setDismissible(bool dismissible);
    [[nodiscard]] bool isDone() const { return m_done; }
    /** Invalid while open and when it ended without a value. */
    [[nodiscard]] QVariant result() const { return m_result; }
    /** The layer the host draws it in, once it holds the focus (see ZvOverlays::holdFocus); null before and after. */
    [[nodiscard]] QQuickItem* layer() const { return m_layer; }
    void setLayer(QQuickItem* layer) { m_layer = layer; }

    /** Ends with a value; undefined or null from QML count as no value. Later calls change nothing. */
    Q_INVOKABLE void close(const QVariant& value);
    /** Ends without a value. */
    Q_INVOKABLE void dismiss();
    /** A tap beside the overlay: ends it without a value when it is dismissible. */
    Q_INVOKABLE void barrierTapped();

Q_SIGNALS:
    void completed(const QVariant& result);
    void dismissibleChanged();
    /** Escape on a request that is not dismissible: its content decides what the key does. */
    void escapePressed();

private:
    Kind m_kind;
    bool m_dismissible;
    bool m_done = false;
    QVariant m_result;
    QPointer<QQuickItem> m_layer;
};

/** A confirmation as the host draws it: its French texts (translated when drawn), resolved type and icon. */
class ZvConfirmRequest : public ZvOverlayRequest {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through ZvOverlays.confirm")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString confirmLabel READ confirmLabel CONSTANT)
    Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT)
    Q_PROPERTY(QVariantMap textValues READ textValues CONSTANT)
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QVariant icon READ icon CONSTANT)
    Q_PROPERTY(ZvConfirmStyle style READ style CONSTANT)

public:
    ZvConfirmRequest(const ZvConfirmOptions& options, QObject* parent);

    [[nodiscard]] QString title() const { return m_options.title; }
    [[nodiscard]] QString message() const { return m_options.message; }
    [[nodiscard]] QString confirmLabel() const { return m_options.confirmLabel; }
    [[nodiscard]] QString cancelLabel() const { return m_options.cancelLabel; }
    [[nodiscard]] QVariantMap textValues() const { return m_options.textValues; }
    [[nodiscard]] int type() const { return m_type; }
    [[nodiscard]] QVariant icon() const;
    [[nodiscard]] ZvConfirmStyle style() const;

    /** The given type; without one, danger when `danger` is set, else info. */
    [[nodiscard]] static ZvConfirmType::Value resolveType(const ZvConfirmOptions& options);

private:
    ZvConfirmOptions m_options;
    ZvConfirmType::Value m_type;
};

/** A modal panel or a bottom sheet: its body and bars as components, and the panel's settings. */
class ZvModalRequest : public ZvOverlayRequest {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through ZvOverlays.modal")
    Q_PROPERTY(QQmlComponent* content READ content CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QVariantMap textValues READ textValues CONSTANT)
    Q_PROPERTY(QVariant icon READ icon CONSTANT)
    Q_PROPERTY(QColor iconBackground READ iconBackground CONSTANT)
    Q_PROPERTY(QQmlComponent* header READ header CONSTANT)
    Q_PROPERTY(QQmlComponent* footer READ footer CONSTANT)
    Q_PROPERTY(QList<QObject*> actions READ actions CONSTANT)
    Q_PROPERTY(int size READ size CONSTANT)
    Q_PROPERTY(bool showClose READ showClose NOTIFY dismissibleChanged)
    Q_PROPERTY(bool scrollable READ scrollable CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)

public:
    struct Parts {
        QPointer<QQmlComponent> content;
        QVariantMap properties;
        QString title;
        QString subtitle;
        QVariantMap textValues;
        QVariant icon;
        QColor iconBackground;
        QPointer<QQmlComponent> header;
        QPointer<QQmlComponent> footer;
        QList<QPointer<QQmlComponent>> actions;
        ZvModalSize::Value size = ZvModalSize::Md;
        bool showClose = true;
        bool scrollable = true;
        QMarginsF padding;
    };

    ZvModalRequest(Kind kind, bool dismissible, QObject* parent);
    /** Set once, before the request opens (components it loads from URLs belong to the request). */
    void setParts(Parts parts) { m_parts = std::move(parts); }

    [[nodiscard]] QQmlComponent* content() const { return m_parts.content; }
    [[nodiscard]] QVariantMap properties() const { return m_parts.properties; }
    [[nodiscard]] QString title() const { return m_parts.title; }
    [[nodiscard]] QString subtitle() const { return m_parts.subtitle; }
    [[nodiscard]] QVariantMap textValues() const { return m_parts.textValues; }
    [[nodiscard]] QVariant icon() const { return m_parts.icon; }
    /** Transparent when the options gave none (or no valid colour). */
    [[nodiscard]] QColor iconBackground() const { return m_parts.iconBackground.isValid() ? m_parts.iconBackground : QColor(Qt::transparent); }
    [[nodiscard]] QQmlComponent* header() const { return m_parts.header; }
    [[nodiscard]] QQmlComponent* footer() const { return m_parts.footer; }
    [[nodiscard]] QList<QObject*> actions() const;
    [[nodiscard]] int size() const { return m_parts.size; }
    /** The panel's close button: asked for and the dialog dismissible. */
    [[nodiscard]] bool showClose() const { return m_parts.showClose && dismissible(); }
    [[nodiscard]] bool scrollable() const { return m_parts.scrollable; }
    [[nodiscard]] qreal paddingLeft() const { return m_parts.padding.left(); }
    [[nodiscard]] qreal paddingTop() const { return m_parts.padding.top(); }
    [[nodiscard]] qreal paddingRight() const { return m_parts.padding.right(); }
    [[nodiscard]] qreal paddingBottom() const { return m_parts.padding.bottom(); }

private:
    Parts m_parts;
};

/** A popover: its body and the geometry captured when it opened. */
class ZvPopoverRequest : public ZvOverlayRequest {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through ZvOverlays.popover")
    Q_PROPERTY(QQmlComponent* content READ content CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
    Q_PROPERTY(QRectF anchorRect READ anchorRect CONSTANT)
    Q_PROPERTY(qreal panelWidth READ panelWidth CONSTANT)
    Q_PROPERTY(qreal panelX READ panelX CONSTANT)
    Q_PROPERTY(qreal edgeY READ edgeY CONSTANT)
    Q_PROPERTY(bool above READ above CONSTANT)
    Q_PROPERTY(qreal maxHeight READ maxHeight CONSTANT)
    Q_PROPERTY(bool alignRight READ alignRight CONSTANT)

public:
    ZvPopoverRequest(QRectF anchor, ZvPopoverGeometry geometry, bool alignRight, QObject* parent);
    /** Set once, before the request opens. */
    void setContent(QQmlComponent* content, QVariantMap properties)
    {
        m_content = content;
        m_properties = std::move(properties);
    }

    [[nodiscard]] QQmlComponent* content() const { return m_content; }
    [[nodiscard]] QVariantMap properties() const { return m_properties; }
    [[nodiscard]] QRectF anchorRect() const { return m_anchor; }
    [[nodiscard]] qreal panelWidth() const { return m_geometry.width; }
    [[nodiscard]] qreal panelX() const { return m_geometry.x; }
    [[nodiscard]] qreal edgeY() const { return m_geometry.edgeY; }
    [[nodiscard]] bool above() const { return m_geometry.above; }
    [[nodiscard]] qreal maxHeight() const { return m_geometry.maxHeight; }
    [[nodiscard]] bool alignRight() const { return m_alignRight; }

private:
    QPointer<QQmlComponent> m_content;
    QVariantMap m_properties;
    QRectF m_anchor;
    ZvPopoverGeometry m_geometry;
    bool m_alignRight;
};

/** What a QML item inside an overlay reaches as ZvOverlay: closing the overlay that holds it. */
class ZvOverlayAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ZvOverlayAttached(QObject* attachee);

    /** The overlay that holds the item, or null outside any. */
    [[nodiscard]] ZvOverlayRequest* request() const;
    /** Closes the holding overlay with a value. */
    Q_INVOKABLE void close(const QVariant& value = QVariant());
    /** Closes the holding overlay without a value. */
    Q_INVOKABLE void dismiss();

private:
    QObject* m_attachee;
};

/** The attaching type of ZvOverlay.close(value) and ZvOverlay.dismiss() inside an overlay's content. */
class ZvOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ZvOverlay is only attached")
    QML_ATTACHED(ZvOverlayAttached)

public:
    static ZvOverlayAttached* qmlAttachedProperties(QObject* object) { return new ZvOverlayAttached(object); }
};

/**
 * The overlays of the application: C++ opens confirmations, modals, bottom sheets and popovers
 * here (or awaits them with showZvConfirm and its siblings), and the window's overlay host draws
 * each request as it opens, in order. Without a host a request ends at once without a value.
 * A request opened while a page is shown belongs to that page and ends with it, unless it outlives
 * pages (`outlivesPage` in its options: the application's own, such as the shell's menus).
 */
class ZvOverlays : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickItem* host READ host NOTIFY hostChanged)
    Q_PROPERTY(int openCount READ openCount NOTIFY openCountChanged)

public:
    // Not default-constructible: Qt 6.4 would build a second instance instead of calling create().
    explicit ZvOverlays(QObject* parent);
    ~ZvOverlays() override;

    [[nodiscard]] static ZvOverlays* instance();
    static ZvOverlays* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] QQuickItem* host() const { return m_host; }
    Q_INVOKABLE void attachHost(QQuickItem* host);
    Q_INVOKABLE void detachHost(QQuickItem* host);
    /** The requests still open, oldest first. */
    [[nodiscard]] QList<ZvOverlayRequest*> openRequests() const;
    [[nodiscard]] int openCount() const { return int(openRequests().size()); }

    ZvConfirmRequest* openConfirm(const ZvConfirmOptions& options);
    /** A centred panel, or a bottom sheet with the same parts when the host is mobile-wide and no dialog is forced. */
    ZvModalRequest* openModal(const ZvModalOptions& options);
    ZvModalRequest* openBottomSheet(const ZvBottomSheetOptions& options);
    /** A layer over the whole window whose content draws everything itself (only content, properties, dismissible and outlivesPage are read). */
    ZvModalRequest* openLayer(const ZvPanelOptions& options);
    /** The anchor's box is read now; a null or not yet laid out anchor counts as an empty box at the origin. */
    ZvPopoverRequest* openPopover(QQuickItem* anchor, const ZvPopoverOptions& options);

    // QML's forms; components are Component objects or URLs, options use the C++ names.
    Q_INVOKABLE ZvOverlayRequest* confirm(const QJSValue& options);
    Q_INVOKABLE ZvOverlayRequest* modal(const QJSValue& content, const QJSValue& options = QJSValue());
    Q_INVOKABLE ZvOverlayRequest* bottomSheet(const QJSValue& content, const QJSValue& options = QJSValue());
    Q_INVOKABLE ZvOverlayRequest* popover(QQuickItem* anchor, const QJSValue& content, const QJSValue& options = QJSValue());
    /** A dropdown menu of entries in a popover (options: width 220, placement, alignRight, maxHeight, outlivesPage). */
    Q_INVOKABLE ZvOverlayRequest* menu(QQuickItem* anchor, const QJSValue& entries, const QJSValue& options = QJSValue());

    /**
     * A page is shown from now on (ending the one shown before): the requests opened until it ends belong to it,
     * but for those whose options say they outlive pages. The router's view calls it as it builds each page.
     */
    Q_INVOKABLE void beginPage();
    /** The page shown went: the requests that belong to it and are still open end without a value, as a dismissal ends them. */
    Q_INVOKABLE void endPage();

    /** The panel width of a size class in a window of the given width. */
    Q_INVOKABLE static qreal modalWidth(int size, qreal windowWidth);
    Q_INVOKABLE static ZvConfirmStyle confirmStyle(int type);
    /** The host removed the request's layer; the request may go. */
    Q_INVOKABLE void release(ZvOverlayRequest* request);
    /**
     * Escape: the overlay on top ends without a value when it is dismissible, and stays when it is
     * not. True when an overlay was open (the key is spent), false when none was.
     */
    Q_INVOKABLE bool escape();
    /**
     * A layer the host drew for a request keeps the keyboard: it takes the focus, and Tab and Shift+Tab go round
     * what it holds without reaching the page behind (when it ends, the focus goes back where it was). The focus starts
     * on its first stop, or on its primary button when it holds only buttons (a question: Enter answers yes).
     */
    Q_INVOKABLE static void holdFocus(QQuickItem* layer);
    /**
     * Enter in a one-line field: in an overlay, when nothing listens to the field's `submitted`, the overlay's primary
     * button is pressed (its last shown and enabled button of the primary or gradient look, not a small one).
     */
    Q_INVOKABLE static void fieldSubmitted(QQuickItem* field);
    /**
     * The row of buttons a dialog's body ends with (its own actions): the body's last shown child, or that child's last
     * shown child (three levels down at most), when every shown item in it is a kit text button; null when the body ends
     * otherwise. The panels keep it below the scrolled body, in view whatever the window's height.
     */
    [[nodiscard]] static QQuickItem* trailingButtons(QQuickItem* body);
    /**
     * Moves the body's trailing row of buttons into the box below the scrolled body, once the body is laid out: the box's
     * `row` set to it, its `gap` to the room the row had above it and its `pinnedFrom` to the item it was taken from.
     * Nothing moves when the body ends otherwise.
     */
    Q_INVOKABLE static void pinTrailingButtons(QQuickItem* body, QQuickItem* box);
    /** The primary button of an overlay's layer as fieldSubmitted() finds it; null when it has none. */
    [[nodiscard]] static QQuickItem* primaryButton(QQuickItem* layer);

protected:
    /** While an overlay is open, a key that comes to its window when the focus lies outside it moves the focus into it, unused. */
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void hostChanged();
    void openCountChanged();
    /** A request to draw now, above those already open. */
    void requestOpened(ZvOverlayRequest* request);

private:
    template <class R> R* open(R* request, bool outlivesPage);
    ZvModalRequest* sheetFrom(const QJSValue& content, const QJSValue& options, const QMarginsF& padding);
    ZvModalRequest::Parts partsOf(const ZvPanelOptions& options, ZvModalRequest* owner) const;
    ZvModalRequest::Parts partsFrom(const QJSValue& content, const QJSValue& options, ZvModalRequest* owner, const QMarginsF& padding) const;
    ZvPopoverRequest* popoverWith(QQuickItem* anchor, const std::function<QQmlComponent*(QObject*)>& content, const QVariantMap& properties,
        const ZvPopoverRequestSize& size, bool outlivesPage);
    QQmlComponent* componentFor(const QUrl& url, QObject* owner) const;
    QQmlComponent* componentFor(const QJSValue& value, QObject* owner) const;
    /** Clears every hover highlight of the kit, before a modal or a popover opens. */
    static void releaseHovers();
    /** The layer of the overlay on top, which holds the keyboard; null when none is open or drawn. */
    [[nodiscard]] QQuickItem* holdingLayer() const;
    /** An overlay ended: the focus goes back to the opener when what is still open holds it, else into what is on top. */
    void giveFocusBack(QQuickItem* opener, Qt::FocusReason reason) const;

    QPointer<QQuickItem> m_host;
    QList<QPointer<ZvOverlayRequest>> m_open;
    bool m_pageShown = false;
    QList<QPointer<ZvOverlayRequest>> m_pageRequests; // the open requests of the page shown, oldest first
};

/** Asks a yes/no question: true when confirmed, false when cancelled, absent when dismissed beside it. */
QCoro::Task<std::optional<bool>> showZvConfirm(ZvConfirmOptions options);
/**
 * What a modal's content tells its opener once it ended, for a modal whose close value does not say it: `changed`
 * when the content recorded something the opener shows. A declared property, so that QML can set it.
 */
class ZvModalOutcome : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool changed MEMBER m_changed NOTIFY changedChanged)

public:
    using QObject::QObject;
    [[nodiscard]] bool changed() const { return m_changed; }

Q_SIGNALS:
    void changedChanged();

private:
    bool m_changed = false;
};

/** Opens a modal (a bottom sheet on mobile widths): the value it was closed with, invalid when dismissed. */
QCoro::Task<QVariant> showZvModal(ZvModalOptions options);
QCoro::Task<QVariant> showZvBottomSheet(ZvBottomSheetOptions options);
/** Opens a whole-window layer: the value its content closed it with, invalid when dismissed. */
QCoro::Task<QVariant> showZvLayer(ZvPanelOptions options);
/** Opens a popover next to the anchor: the value its content closed it with, invalid when closed by a tap outside. */
QCoro::Task<QVariant> showZvPopover(QQuickItem* anchor, ZvPopoverOptions options);
/** Awaits the end of an open request (already ended: at once). */
QCoro::Task<QVariant> awaitZvOverlay(QPointer<ZvOverlayRequest> request);
