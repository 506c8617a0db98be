#include "zv_overlays.h"

#include "ui/components/buttons/zv_button_style.h"
#include "ui/components/buttons/zv_press_gate.h"

#include "ui/components/buttons/zv_hover.h"
#include "ui/theme/zv_tokens.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <private/qmetaobject_p.h>
#include <private/qobject_p.h>
#include <private/qquickitem_p.h>
#include <qcorosignal.h>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcOverlays, "orvantis.overlays", QtWarningMsg)

namespace {
ZvOverlays* s_overlays = nullptr;

QVariant jsValueToVariant(const QJSValue& value)
{
    if (value.isUndefined() || value.isNull())
        return {};
    return value.toVariant();
}

std::optional<QString> readString(const QJSValue& options, const QString& name)
{
    const QJSValue value = options.property(name);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> readBool(const QJSValue& options, const QString& name)
{
    const QJSValue value = options.property(name);
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<qreal> readReal(const QJSValue& options, const QString& name)
{
    const QJSValue value = options.property(name);
    if (!value.isNumber() || !std::isfinite(value.toNumber()))
        return std::nullopt;
    return value.toNumber();
}

/** A whole number between first and last (an enum value from QML). */
std::optional<int> readEnum(const QJSValue& options, const QString& name, int first, int last)
{
    const std::optional<qreal> value = readReal(options, name);
    if (!value || *value < first || *value > last || *value != std::floor(*value))
        return std::nullopt;
    return int(*value);
}

/** A padding given as one number for every side or as { left, top, right, bottom }. */
QMarginsF readPadding(const QJSValue& options, const QMarginsF& fallback)
{
    const QJSValue value = options.property(u"padding"_s);
    if (value.isNumber() && std::isfinite(value.toNumber())) {
        const qreal all = value.toNumber();
        return { all, all, all, all };
    }
    if (!value.isObject())
        return fallback;
    QMarginsF padding = fallback;
    if (const auto v = readReal(value, u"left"_s))
        padding.setLeft(*v);
    if (const auto v = readReal(value, u"top"_s))
        padding.setTop(*v);
    if (const auto v = readReal(value, u"right"_s))
        padding.setRight(*v);
    if (const auto v = readReal(value, u"bottom"_s))
        padding.setBottom(*v);
    return padding;
}

QVariantMap readMap(const QJSValue& options, const QString& name)
{
    const QJSValue value = options.property(name);
    return value.isObject() ? value.toVariant().toMap() : QVariantMap();
}

/** QML's "outlivesPage" option (false when absent). */
bool outlivesPageIn(const QJSValue& options)
{
    return options.isObject() && readBool(options, u"outlivesPage"_s).value_or(false);
}
}

ZvOverlayRequest::ZvOverlayRequest(Kind kind, bool dismissible, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_dismissible(dismissible)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void ZvOverlayRequest::close(const QVariant& value)
{
    if (m_done)
        return;
    m_done = true;
    m_result = value.typeId() == QMetaType::Nullptr ? QVariant() : value;
    // A press that ended an overlay (a menu's row, a dialog's button) started something: the presses right after it do
    // not reach what lay under it.
    ZvPressGate::actionStarted();
    Q_EMIT completed(m_result);
}

void ZvOverlayRequest::setDismissible(bool dismissible)
{
    if (dismissible == m_dismissible)
        return;
    m_dismissible = dismissible;
    Q_EMIT dismissibleChanged();
}

void ZvOverlayRequest::dismiss()
{
    close(QVariant());
}

void ZvOverlayRequest::barrierTapped()
{
    if (m_dismissible)
        dismiss();
}

ZvConfirmRequest::ZvConfirmRequest(const ZvConfirmOptions& options, QObject* parent)
    : ZvOverlayRequest(Confirm, true, parent)
    , m_options(options)
    , m_type(resolveType(options))
{
}

ZvConfirmType::Value ZvConfirmRequest::resolveType(const ZvConfirmOptions& options)
{
    if (options.type)
        return *options.type;
    return options.danger ? ZvConfirmType::Danger : ZvConfirmType::Info;
}

QVariant ZvConfirmRequest::icon() const
{
    return m_options.icon.isValid() ? m_options.icon : QVariant(style().icon);
}

ZvConfirmStyle ZvConfirmRequest::style() const
{
    return ZvOverlays::confirmStyle(m_type);
}

ZvModalRequest::ZvModalRequest(Kind kind, bool dismissible, QObject* parent)
    : ZvOverlayRequest(kind, dismissible, parent)
{
}

QList<QObject*> ZvModalRequest::actions() const
{
    QList<QObject*> list;
    for (const QPointer<QQmlComponent>& action : m_parts.actions)
        if (action)
            list.append(action.data());
    return list;
}

ZvPopoverRequest::ZvPopoverRequest(QRectF anchor, ZvPopoverGeometry geometry, bool alignRight, QObject* parent)
    : ZvOverlayRequest(Popover, true, parent)
    , m_anchor(anchor)
    , m_geometry(geometry)
    , m_alignRight(alignRight)
{
}

ZvOverlayAttached::ZvOverlayAttached(QObject* attachee)
    : QObject(attachee)
    , m_attachee(attachee)
{
}

ZvOverlayRequest* ZvOverlayAttached::request() const
{
    // The layer that draws an overlay marks its items with the request; walk up to the nearest.
    for (QObject* object = m_attachee; object;) {
        if (auto* request = qobject_cast<ZvOverlayRequest*>(qvariant_cast<QObject*>(object->property("overlayRequest"))))
            return request;
        auto* item = qobject_cast<QQuickItem*>(object);
        object = item && item->parentItem() ? item->parentItem() : object->parent();
    }
    return nullptr;
}

void ZvOverlayAttached::close(const QVariant& value)
{
    if (ZvOverlayRequest* r = request())
        r->close(value);
}

void ZvOverlayAttached::dismiss()
{
    if (ZvOverlayRequest* r = request())
        r->dismiss();
}

ZvOverlays::ZvOverlays(QObject* parent)
    : QObject(parent)
{
}

ZvOverlays::~ZvOverlays()
{
    if (s_overlays == this)
        s_overlays = nullptr;
}

ZvOverlays* ZvOverlays::instance()
{
    if (!s_overlays)
        s_overlays = new ZvOverlays(QCoreApplication::instance());
    return s_overlays;
}

ZvOverlays* ZvOverlays::create(QQmlEngine*, QJSEngine*)
{
    ZvOverlays* overlays = instance();
    QQmlEngine::setObjectOwnership(overlays, QQmlEngine::CppOwnership);
    return overlays;
}

void ZvOverlays::attachHost(QQuickItem* host)
{
    if (!host || m_host == host)
        return;
    if (qApp)
        qApp->installEventFilter(this);
    if (m_host)
        disconnect(m_host, nullptr, this, nullptr);
    m_host = host;
    connect(host, &QObject::destroyed, this, [this] {
        // The layers went with the host: end what they showed, so that no one waits forever.
        const QList<ZvOverlayRequest*> open = openRequests();
        for (ZvOverlayRequest* request : open)
            request->dismiss();
        Q_EMIT hostChanged();
    });
    Q_EMIT hostChanged();
}

void ZvOverlays::detachHost(QQuickItem* host)
{
    if (!host || m_host != host)
        return;
    disconnect(host, nullptr, this, nullptr);
    m_host = nullptr;
    const QList<ZvOverlayRequest*> open = openRequests();
    for (ZvOverlayRequest* request : open)
        request->dismiss();
    Q_EMIT hostChanged();
}

QList<ZvOverlayRequest*> ZvOverlays::openRequests() const
{
    QList<ZvOverlayRequest*> list;
    for (const QPointer<ZvOverlayRequest>& request : m_open)
        if (request && !request->isDone())
            list.append(request.data());
    return list;
}

template <class R> R* ZvOverlays::open(R* request, bool outlivesPage)
{
    if (!m_host) {
        qCDebug(lcOverlays) << "no overlay host: the overlay ends at once";
        request->dismiss();
        request->deleteLater();
        return request;
    }
    // A press that opened an overlay started something: the presses right after it do not reach the overlay.
    ZvPressGate::actionStarted();
    m_open.append(request);
    if (m_pageShown && !outlivesPage)
        m_pageRequests.append(request);
    // When the overlay ends, the keyboard focus goes back where it was when it opened.
    QPointer<QQuickItem> focused = qobject_cast<QQuickItem*>(QGuiApplication::focusObject());
    // Its ring too, when the keyboard had brought it there.
    const bool ringed = focused && focused->property("focusShown").toBool();
    connect(request, &ZvOverlayRequest::completed, this, [this, request, focused, ringed] {
        m_open.removeAll(request);
        m_pageRequests.removeAll(request);
        Q_EMIT openCountChanged();
        giveFocusBack(focused, ringed ? Qt::TabFocusReason : Qt::OtherFocusReason);
    });
    Q_EMIT openCountChanged();
    Q_EMIT requestOpened(request);
    return request;
}

void ZvOverlays::beginPage()
{
    endPage();
    m_pageShown = true;
}

void ZvOverlays::endPage()
{
    m_pageShown = false;
    // Newest first, as Escape would end them one by one; each ends as a dismissal does, so its awaiter resumes without a value.
    const QList<QPointer<ZvOverlayRequest>> requests = std::exchange(m_pageRequests, {});
    for (auto it = requests.crbegin(); it != requests.crend(); ++it)
        if (*it && !(*it)->isDone())
            (*it)->dismiss();
}

namespace {
/** Whether the item is of the kit's QML type of that name, or of a component built on it. */
bool isKitType(const QQuickItem* item, QByteArrayView name)
{
    for (const QMetaObject* meta = item ? item->metaObject() : nullptr; meta; meta = meta->superClass()) {
        const QByteArrayView type(meta->className());
        if (type == name || (type.startsWith(name) && type.sliced(name.size()).startsWith("_QML")))
            return true;
    }
    return false;
}

/** Whether the item is the kit's text button, or a component built on one. */
bool isKitButton(const QQuickItem* item)
{
    return isKitType(item, "ZvButton");
}

/**
 * Whether every stop of the Tab chain from the first one round to it again is a button's (a question and its answers):
 * no field, no choice, no row to open.
 */
bool onlyButtons(QQuickItem* first)
{
    int steps = 0;
    for (QQuickItem* at = first; at && steps < 500; ++steps) {
        const QQuickItem* control = at->parentItem();
        if (!isKitButton(control) && !isKitType(control, "ZvIconButton"))
            return false;
        at = at->nextItemInFocusChain(true);
        if (at == first)
            break;
    }
    return true;
}

/** The item of the control that Tab stops at: the control, or the first item below it that takes the focus. */
QQuickItem* tabStopOf(QQuickItem* control)
{
    if (!control || control->activeFocusOnTab())
        return control;
    for (QQuickItem* child : control->childItems()) {
        if (QQuickItem* stop = tabStopOf(child))
            return stop;
    }
    return nullptr;
}
/**
 * The focus on the layer's first stop, when the layer itself holds it: from the fence itself, Shift+Tab would step out
 * of it. A dialog of buttons only (a question and its answers) has its primary button take Enter, as a desktop dialog's
 * default button does: its first stop would be "Annuler".
 */
void focusFirstStop(QQuickItem* layer, Qt::FocusReason reason)
{
    if (!layer || !layer->hasActiveFocus() || (layer->window() && layer->window()->activeFocusItem() != layer))
        return;
    QQuickItem* first = layer->nextItemInFocusChain(true);
    if (!first || first == layer || !layer->isAncestorOf(first))
        return;
    if (QQuickItem* primary = onlyButtons(first) ? tabStopOf(ZvOverlays::primaryButton(layer)) : nullptr)
        first = primary;
    first->forceActiveFocus(reason);
}

/**
 * The focus brought back into the layer from outside it: on the stop inside it that had it last, else on its first
 * stop (the layer's own focus may rest on an item that is no stop, a content's loader).
 */
void refocus(QQuickItem* layer, Qt::FocusReason reason)
{
    layer->forceActiveFocus(Qt::PopupFocusReason);
    QQuickItem* at = layer->window() ? layer->window()->activeFocusItem() : nullptr;
    if (at && at != layer && at->activeFocusOnTab() && at->isVisible())
        return;
    QQuickItem* first = layer->nextItemInFocusChain(true);
    if (first && first != layer && layer->isAncestorOf(first))
        first->forceActiveFocus(reason);
}

/** Whether the item is the layer or lies in it. */
bool holds(const QQuickItem* layer, const QQuickItem* item)
{
    return layer && item && (layer == item || layer->isAncestorOf(item));
}
} // namespace

void ZvOverlays::holdFocus(QQuickItem* layer)
{
    if (!layer)
        return;
    if (auto* request = qobject_cast<ZvOverlayRequest*>(qvariant_cast<QObject*>(layer->property("overlayRequest"))))
        request->setLayer(layer);
    // A tab fence (Qt Quick's own, as its popups use) over the layer's focus scope: the chain neither enters it from
    // outside nor leaves it.
    QQuickItemPrivate::get(layer)->isTabFence = true;
    // Opened from a control the keyboard reached, the layer's first stop shows its ring as a Tab would have.
    const QObject* opener = layer->window() ? layer->window()->activeFocusItem() : nullptr;
    const Qt::FocusReason reason = opener && opener->property("focusShown").toBool() ? Qt::TabFocusReason : Qt::PopupFocusReason;
    layer->forceActiveFocus(Qt::PopupFocusReason);
    // Then on the layer's first stop, once its content is there (a panel may build it a turn later).
    focusFirstStop(layer, reason);
    QMetaObject::invokeMethod(
        layer, [layer = QPointer<QQuickItem>(layer), reason] { focusFirstStop(layer, reason); }, Qt::QueuedConnection);
}

QQuickItem* ZvOverlays::holdingLayer() const
{
    const QList<ZvOverlayRequest*> open = openRequests();
    return open.isEmpty() ? nullptr : open.last()->layer();
}

void ZvOverlays::giveFocusBack(QQuickItem* opener, Qt::FocusReason reason) const
{
    if (openRequests().isEmpty()) {
        if (opener)
            opener->forceActiveFocus(reason);
        return;
    }
    // A menu that ended in a modal gives the focus back to the modal's select that opened it; when the opener is gone
    // or lies outside what is still open, the focus goes to the first stop of the overlay on top, never to the page.
    QQuickItem* layer = holdingLayer();
    if (!layer)
        return;
    if (opener && holds(layer, opener) && opener->isVisible()) {
        opener->forceActiveFocus(reason);
        return;
    }
    if (!holds(layer, layer->window() ? layer->window()->activeFocusItem() : nullptr))
        refocus(layer, reason);
}

bool ZvOverlays::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    QQuickWindow* window = m_host ? m_host->window() : nullptr;
    if (!window || (watched != window && !(type == QEvent::ShortcutOverride && watched == window->activeFocusItem())))
        return false;
    QQuickItem* layer = holdingLayer();
    if (!layer)
        return false;
    if (holds(layer, window->activeFocusItem())) {
        // Tab from what is no stop of the layer (its scope, a loader, once the stop that had the focus went): Qt Quick's
        // chain from there does not keep to the layer's fence. The layer's own chain goes round what it holds.
        QQuickItem* at = window->activeFocusItem();
        const auto* key = type == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        const bool tab = key && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (!tab || at->activeFocusOnTab())
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        QQuickItem* next = layer->nextItemInFocusChain(forward);
        if (!next || next == layer || !layer->isAncestorOf(next))
            return false;
        next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        event->accept();
        return true;
    }
    // The focus lies on what the overlay covers (a page, the shell): the key acts on nothing there, and the keyboard is
    // the overlay's again.
    if (type == QEvent::KeyPress)
        refocus(layer, Qt::TabFocusReason);
    event->accept();
    return true;
}

namespace {
/** Whether the item is a row of the kit's text buttons: every shown item in it that has a size is one, or such a row. */
bool buttonRow(const QQuickItem* item, int depth = 0)
{
    if (isKitButton(item) || depth > 2)
        return false;
    int buttons = 0;
    for (const QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || child->width() <= 0 || child->height() <= 0)
            continue;
        if (!isKitButton(child) && !buttonRow(child, depth + 1))
            return false;
        ++buttons;
    }
    return buttons > 0;
}

/** Whether the item and everything above it up to the layer is visible (the layer may still be fading in). */
bool shownUpTo(const QQuickItem* item, const QQuickItem* layer)
{
    for (const QQuickItem* at = item; at && at != layer; at = at->parentItem()) {
        if (!at->isVisible())
            return false;
    }
    return true;
}
}

QQuickItem* ZvOverlays::primaryButton(QQuickItem* layer)
{
    if (!layer)
        return nullptr;
    QQuickItem* found = nullptr;
    QList<QQuickItem*> queue { layer };
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (isKitButton(item)) {
            const int variant = item->property("variant").toInt();
            const bool primary = variant == ZvButtonVariant::Primary || variant == ZvButtonVariant::Gradient;
            if (primary && item->property("size").toInt() != ZvButtonSize::Sm && item->isEnabled() && !item->property("disabled").toBool()
                && shownUpTo(item, layer))
                found = item;
            continue;
        }
        const QList<QQuickItem*> children = item->childItems();
        for (qsizetype i = children.size() - 1; i >= 0; --i)
            queue.prepend(children.at(i));
    }
    return found;
}

void ZvOverlays::pinTrailingButtons(QQuickItem* body, QQuickItem* box)
{
    // Once the events pending are handled: the body's first layout is done.
    QMetaObject::invokeMethod(
        box,
        [body = QPointer<QQuickItem>(body), box = QPointer<QQuickItem>(box)] {
            QQuickItem* row = body && box && !box->property("row").value<QQuickItem*>() ? trailingButtons(body) : nullptr;
            if (!row)
                return;
            // The room the row had above it: its column's spacing.
            QQuickItem* column = row->parentItem();
            const QVariant spacing = column->property("spacing");
            box->setProperty("gap", spacing.isValid() ? spacing.toReal() : 16.0);
            row->setParentItem(box);
            row->setY(0); // where its column had put it
            box->setProperty("pinnedFrom", QVariant::fromValue(column));
            box->setProperty("row", QVariant::fromValue(row));
        },
        Qt::QueuedConnection);
}

QQuickItem* ZvOverlays::trailingButtons(QQuickItem* body)
{
    // The last shown child of the body, or of that child, three levels down at most (a form's buttons below its fields).
    QQuickItem* at = body;
    for (int depth = 0; at && depth < 3; ++depth) {
        const QList<QQuickItem*> children = at->childItems();
        const auto last = std::find_if(children.crbegin(), children.crend(), [](const QQuickItem* child) { return child->isVisible() && child->height() > 0; });
        if (last == children.crend() || (*last)->inherits("QQuickFlickable"))
            return nullptr;
        if (buttonRow(*last))
            return *last;
        at = *last;
    }
    return nullptr;
}

void ZvOverlays::fieldSubmitted(QQuickItem* field)
{
    if (!field)
        return;
    // Whether anything handles the field's submit, a QML handler included (QObject asks the QML data through its private side).
    const int index = field->metaObject()->indexOfSignal("submitted(QString)");
    if (index >= 0 && QObjectPrivate::get(field)->isSignalConnected(uint(QMetaObjectPrivate::signalIndex(field->metaObject()->method(index)))))
        return; // the page decides
    QQuickItem* layer = field->parentItem();
    while (layer && !QQuickItemPrivate::get(layer)->isTabFence)
        layer = layer->parentItem();
    if (QQuickItem* button = primaryButton(layer))
        QMetaObject::invokeMethod(button, "clicked");
}

bool ZvOverlays::escape()
{
    const QList<ZvOverlayRequest*> open = openRequests();
    if (open.isEmpty())
        return false;
    ZvOverlayRequest* top = open.last();
    if (top->dismissible())
        top->dismiss();
    else
        Q_EMIT top->escapePressed();
    return true;
}

void ZvOverlays::release(ZvOverlayRequest* request)
{
    if (!request)
        return;
    request->dismiss();
    request->deleteLater();
}

QQmlComponent* ZvOverlays::componentFor(const QUrl& url, QObject* owner) const
{
    if (url.isEmpty() || !m_host)
        return nullptr;
    QQmlEngine* engine = qmlEngine(m_host);
    if (!engine)
        return nullptr;
    auto* component = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, owner);
    if (component->isError())
        qCWarning(lcOverlays).noquote() << "cannot load" << url.toString() << component->errorString();
    return component;
}

QQmlComponent* ZvOverlays::componentFor(const QJSValue& value, QObject* owner) const
{
    if (auto* component = qobject_cast<QQmlComponent*>(value.toQObject()))
        return component;
    const QVariant variant = jsValueToVariant(value);
    if (variant.typeId() == QMetaType::QUrl)
        return componentFor(variant.toUrl(), owner);
    if (variant.typeId() == QMetaType::QString)
        return componentFor(QUrl(variant.toString()), owner);
    return nullptr;
}

ZvConfirmRequest* ZvOverlays::openConfirm(const ZvConfirmOptions& options)
{
    // Unlike modals and popovers, a confirmation leaves the hover highlights as they are.
    return open(new ZvConfirmRequest(options, this), options.outlivesPage);
}

ZvModalRequest::Parts ZvOverlays::partsOf(const ZvPanelOptions& options, ZvModalRequest* owner) const
{
    ZvModalRequest::Parts parts;
    parts.content = componentFor(options.content, owner);
    parts.properties = options.properties;
    parts.title = options.title;
    parts.subtitle = options.subtitle;
    parts.textValues = options.textValues;
    parts.icon = options.icon;
    parts.iconBackground = options.iconBackground;
    parts.header = componentFor(options.header, owner);
    parts.footer = componentFor(options.footer, owner);
    for (const QUrl& action : options.actions)
        if (QQmlComponent* component = componentFor(action, owner))
            parts.actions.append(component);
    parts.padding = options.padding;
    return parts;
}

ZvModalRequest* ZvOverlays::openModal(const ZvModalOptions& options)
{
    releaseHovers();
    if (!options.forceDialog && m_host && ZvBreakpoint::classOf(m_host->width()) == ZvBreakpoint::Mobile) {
        // The sheet takes the same parts, and the modal's padding rather than the sheet's own.
        ZvBottomSheetOptions sheet;
        static_cast<ZvPanelOptions&>(sheet) = options;
        return openBottomSheet(sheet);
    }
    auto* request = new ZvModalRequest(ZvOverlayRequest::Modal, options.dismissible, this);
    ZvModalRequest::Parts parts = partsOf(options, request);
    parts.size = options.size;
    parts.showClose = options.showClose && options.dismissible;
    parts.scrollable = options.scrollable;
    request->setParts(std::move(parts));
    return open(request, options.outlivesPage);
}

ZvModalRequest* ZvOverlays::openBottomSheet(const ZvBottomSheetOptions& options)
{
    auto* request = new ZvModalRequest(ZvOverlayRequest::BottomSheet, options.dismissible, this);
    request->setParts(partsOf(options, request));
    return open(request, options.outlivesPage);
}

ZvModalRequest* ZvOverlays::openLayer(const ZvPanelOptions& options)
{
    releaseHovers();
    auto* request = new ZvModalRequest(ZvOverlayRequest::Layer, options.dismissible, this);
    ZvModalRequest::Parts parts;
    parts.content = componentFor(options.content, request);
    parts.properties = options.properties;
    request->setParts(std::move(parts));
    return open(request, options.outlivesPage);
}

ZvPopoverRequest* ZvOverlays::openPopover(QQuickItem* anchor, const ZvPopoverOptions& options)
{
    return popoverWith(
        anchor, [this, &options](QObject* owner) { return componentFor(options.content, owner); }, options.properties, options.size, options.outlivesPage);
}

ZvOverlayRequest* ZvOverlays::confirm(const QJSValue& options)
{
    ZvConfirmOptions confirm;
    if (options.isObject()) {
        confirm.title = readString(options, u"title"_s).value_or(QString());
        if (const auto v = readString(options, u"message"_s))
            confirm.message = *v;
        if (const auto v = readString(options, u"confirmLabel"_s))
            confirm.confirmLabel = *v;
        if (const auto v = readString(options, u"cancelLabel"_s))
            confirm.cancelLabel = *v;
        confirm.textValues = readMap(options, u"textValues"_s);
        confirm.danger = readBool(options, u"danger"_s).value_or(false);
        if (const auto v = readEnum(options, u"type"_s, ZvConfirmType::Danger, ZvConfirmType::Info))
            confirm.type = ZvConfirmType::Value(*v);
        confirm.icon = jsValueToVariant(options.property(u"icon"_s));
        confirm.outlivesPage = outlivesPageIn(options);
    } else if (options.isString()) {
        confirm.title = options.toString();
    }
    return openConfirm(confirm);
}

ZvModalRequest::Parts ZvOverlays::partsFrom(const QJSValue& content, const QJSValue& options, ZvModalRequest* owner, const QMarginsF& padding) const
{
    ZvModalRequest::Parts parts;
    parts.content = componentFor(content, owner);
    parts.padding = padding;
    if (!options.isObject())
        return parts;
    parts.properties = readMap(options, u"properties"_s);
    parts.title = readString(options, u"title"_s).value_or(QString());
    parts.subtitle = readString(options, u"subtitle"_s).value_or(QString());
    parts.textValues = readMap(options, u"textValues"_s);
    parts.icon = jsValueToVariant(options.property(u"icon"_s));
    if (const auto v = readString(options, u"iconBackground"_s))
        parts.iconBackground = QColor(*v);
    parts.header = componentFor(options.property(u"header"_s), owner);
    parts.footer = componentFor(options.property(u"footer"_s), owner);
    const QJSValue actions = options.property(u"actions"_s);
    if (actions.isArray()) {
        const int length = actions.property(u"length"_s).toInt();
        for (int i = 0; i < length; ++i)
            if (QQmlComponent* component = componentFor(actions.property(quint32(i)), owner))
                parts.actions.append(component);
    }
    if (const auto v = readEnum(options, u"size"_s, ZvModalSize::Sm, ZvModalSize::Xl))
        parts.size = ZvModalSize::Value(*v);
    parts.scrollable = readBool(options, u"scrollable"_s).value_or(true);
    parts.padding = readPadding(options, padding);
    return parts;
}

ZvOverlayRequest* ZvOverlays::modal(const QJSValue& content, const QJSValue& options)
{
    releaseHovers();
    const bool dismissible = options.isObject() ? readBool(options, u"dismissible"_s).value_or(true) : true;
    const bool forceDialog = options.isObject() ? readBool(options, u"forceDialog"_s).value_or(false) : false;
    if (!forceDialog && m_host && ZvBreakpoint::classOf(m_host->width()) == ZvBreakpoint::Mobile)
        return sheetFrom(content, options, QMarginsF(24, 24, 24, 24));
    auto* request = new ZvModalRequest(ZvOverlayRequest::Modal, dismissible, this);
    ZvModalRequest::Parts parts = partsFrom(content, options, request, QMarginsF(24, 24, 24, 24));
    const bool showClose = options.isObject() ? readBool(options, u"showClose"_s).value_or(true) : true;
    parts.showClose = showClose && dismissible;
    request->setParts(std::move(parts));
    return open(request, outlivesPageIn(options));
}

ZvOverlayRequest* ZvOverlays::bottomSheet(const QJSValue& content, const QJSValue& options)
{
    return sheetFrom(content, options, QMarginsF(20, 20, 20, 20));
}

ZvModalRequest* ZvOverlays::sheetFrom(const QJSValue& content, const QJSValue& options, const QMarginsF& padding)
{
    const bool dismissible = options.isObject() ? readBool(options, u"dismissible"_s).value_or(true) : true;
    auto* request = new ZvModalRequest(ZvOverlayRequest::BottomSheet, dismissible, this);
    ZvModalRequest::Parts parts = partsFrom(content, options, request, padding);
    parts.size = ZvModalSize::Md;
    parts.scrollable = true;
    request->setParts(std::move(parts));
    return open(request, outlivesPageIn(options));
}

namespace {
ZvPopoverRequestSize popoverSizeFrom(const QJSValue& options, qreal defaultWidth)
{
    ZvPopoverRequestSize size;
    size.width = defaultWidth;
    if (!options.isObject())
        return size;
    size.width = readReal(options, u"width"_s).value_or(defaultWidth);
    size.matchAnchorWidth = readBool(options, u"matchAnchorWidth"_s).value_or(false);
    size.minWidth = readReal(options, u"minWidth"_s).value_or(0);
    size.maxHeight = readReal(options, u"maxHeight"_s);
    if (const auto v = readEnum(options, u"placement"_s, ZvPopoverPlacement::Below, ZvPopoverPlacement::Auto))
        size.placement = ZvPopoverPlacement::Value(*v);
    size.alignRight = readBool(options, u"alignRight"_s).value_or(false);
    size.gap = readReal(options, u"gap"_s).value_or(6);
    return size;
}
}

ZvOverlayRequest* ZvOverlays::popover(QQuickItem* anchor, const QJSValue& content, const QJSValue& options)
{
    return popoverWith(
        anchor, [this, &content](QObject* owner) { return componentFor(content, owner); },
        options.isObject() ? readMap(options, u"properties"_s) : QVariantMap(), popoverSizeFrom(options, 0), outlivesPageIn(options));
}

ZvOverlayRequest* ZvOverlays::menu(QQuickItem* anchor, const QJSValue& entries, const QJSValue& options)
{
    QVariantList list;
    if (entries.isArray()) {
        const int length = entries.property(u"length"_s).toInt();
        for (int i = 0; i < length; ++i)
            if (QObject* entry = entries.property(quint32(i)).toQObject())
                list.append(QVariant::fromValue(entry));
    }
    const QUrl panel(u"qrc:/Orvantis/Ui/ZvMenuPanel.qml"_s);
    return popoverWith(
        anchor, [this, &panel](QObject* owner) { return componentFor(panel, owner); }, { { u"entries"_s, list } }, popoverSizeFrom(options, 220),
        outlivesPageIn(options));
}

ZvPopoverRequest* ZvOverlays::popoverWith(QQuickItem* anchor, const std::function<QQmlComponent*(QObject*)>& content, const QVariantMap& properties,
    const ZvPopoverRequestSize& size, bool outlivesPage)
{
    releaseHovers();
    QRectF anchorRect;
    QSizeF overlay;
    if (m_host) {
        overlay = m_host->size();
        if (anchor && anchor->window() && anchor->window() == m_host->window())
            anchorRect = anchor->mapRectToItem(m_host, QRectF(0, 0, anchor->width(), anchor->height()));
    }
    auto* request = new ZvPopoverRequest(anchorRect, ZvPopoverGeometry::compute(anchorRect, overlay, size), size.alignRight, this);
    request->setContent(content(request), properties);
    return open(request, outlivesPage);
}

qreal ZvOverlays::modalWidth(int size, qreal windowWidth)
{
    qreal width = 512;
    switch (size) {
    case ZvModalSize::Sm:
        width = 384;
        break;
    case ZvModalSize::Lg:
        width = 672;
        break;
    case ZvModalSize::Xl:
        width = 896;
        break;
    default:
        break;
    }
    const qreal room = std::isnan(windowWidth) ? 0 : std::max<qreal>(0, windowWidth - 32);
    return std::min(width, room);
}

ZvConfirmStyle ZvOverlays::confirmStyle(int type)
{
    switch (type) {
    case ZvConfirmType::Danger:
        return { QColor::fromRgba(0xFFFEE2E2), QColor::fromRgba(0xFFDC2626), u"warning_rounded"_s, QColor::fromRgba(0xFFDC2626), true };
    case ZvConfirmType::Warning:
        return { QColor::fromRgba(0xFFFEF9C3), QColor::fromRgba(0xFFCA8A04), u"error_outline"_s, QColor::fromRgba(0xFFCA8A04), false };
    case ZvConfirmType::Success:
        return { QColor::fromRgba(0xFFDCFCE7), QColor::fromRgba(0xFF16A34A), u"check_circle_outline"_s, QColor::fromRgba(0xFF16A34A), false };
    case ZvConfirmType::Info:
    default:
        return { QColor::fromRgba(0xFFDBEAFE), QColor::fromRgba(0xFF2563EB), u"info_outline"_s, QColor::fromRgba(0xFF2563EB), false };
    }
}

void ZvOverlays::releaseHovers()
{
    ZvHover::releaseAll();
}

QCoro::Task<QVariant> awaitZvOverlay(QPointer<ZvOverlayRequest> request)
{
    if (!request)
        co_return QVariant();
    if (request->isDone())
        co_return request->result();
    const QVariant result = co_await qCoro(request.data(), &ZvOverlayRequest::completed);
    co_return result;
}

QCoro::Task<std::optional<bool>> showZvConfirm(ZvConfirmOptions options)
{
    const QVariant result = co_await awaitZvOverlay(ZvOverlays::instance()->openConfirm(options));
    if (result.typeId() == QMetaType::Bool)
        co_return result.toBool();
    co_return std::nullopt;
}

QCoro::Task<QVariant> showZvModal(ZvModalOptions options)
{
    co_return co_await awaitZvOverlay(ZvOverlays::instance()->openModal(options));
}

QCoro::Task<QVariant> showZvBottomSheet(ZvBottomSheetOptions options)
{
    co_return co_await awaitZvOverlay(ZvOverlays::instance()->openBottomSheet(options));
}

QCoro::Task<QVariant> showZvLayer(ZvPanelOptions options)
{
    co_return co_await awaitZvOverlay(ZvOverlays::instance()->openLayer(options));
}

QCoro::Task<QVariant> showZvPopover(QQuickItem* anchor, ZvPopoverOptions options)
{
    co_return co_await awaitZvOverlay(ZvOverlays::instance()->openPopover(anchor, options));
}

#include "moc_zv_overlays.cpp"
