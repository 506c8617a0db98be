/*
 * Opens the reading assistant as an overlay, keeps one session for as long as it is shown, and
 * supplies the icons, colours and shadows its steps draw with. Opening runs a coroutine that
 * builds the session, shows the panel, registers a tour handle and then waits for the overlay's
 * answer. Closing merely sends that answer: the coroutine itself ends the session, clears the
 * host's pointers and emits the signals. The request owns the session and the session owns the
 * handle, so pointers used after the wait are guarded. A context has to be set first, otherwise
 * opening does nothing.
 */
#include "ocr_assistant.h"

#include "app/demo/demo_controller.h"
#include "app/pages/page_context.h"
#include "core/i18n.h"
#include "features/documents/list/documents_list_state.h"
#include "features/documents/shared/document_type_meta.h"
#include "ocr_session.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QColor>
#include <QCoreApplication>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

// ---- looks ----

QVariant OcrLooks::typeIcon(const QVariantMap& type)
{
    // Parallel to icons below: entry i of one belongs to entry i of the other, and both loops
    // count to 6. A new type needs an entry in both arrays and a higher bound.
    static const std::pair<const char16_t*, qint64> known[]
        = { { u"invoices", 2 }, { u"purchases", 7 }, { u"estimates", 6 }, { u"credit-notes", 5 }, { u"receipts", 1 }, { u"orders", 4 } };
    // file-invoice-dollar, bag-shopping, file-pen, file-circle-minus, receipt, cart-shopping
    static const uint icons[] = { 0xF571, 0xF290, 0xF31C, 0xE4ED, 0xF543, 0xF07A };
    // A missing slug reads as empty and a missing id as 0, and neither matches a known type.
    const QString slug = type.value(u"slug"_s).toString();
    const qint64 id = type.value(u"id"_s).toLongLong();
    const auto glyph = [](uint codepoint) { return QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, codepoint)); };
    // The slugs get a full pass before any id is tried, so the slug wins when the two disagree:
    // slug "orders" with id 7 gets the cart, not the shopping bag.
    for (int i = 0; i < 6; ++i) {
        if (!slug.isEmpty() && slug == QStringView(known[i].first))
            return glyph(icons[i]);
    }
    for (int i = 0; i < 6; ++i) {
        if (id == known[i].second)
            return glyph(icons[i]);
    }
    // file-invoice for a sales type, else file-invoice-dollar
    return glyph(type.value(u"partyKind"_s).toString() == "customer"_L1 ? 0xF570 : 0xF571);
}

QVariantMap OcrLooks::fileLook(const QString& extension)
{
    // Lower case lets "PDF" match. The extension is expected without its dot: ".pdf" would get the
    // grey look at the end, whose label is empty.
    const QString ext = extension.toLower();
    const auto look = [](QString label, const char* background, const char* text, const char* accent, const char* icon) {
        return QVariantMap { { u"label"_s, label }, { u"background"_s, QString::fromLatin1(background) }, { u"text"_s, QString::fromLatin1(text) },
            { u"accent"_s, QString::fromLatin1(accent) }, { u"icon"_s, QString::fromLatin1(icon) } };
    };
    if (ext == "xml"_L1)
        return look(zvTr(u"XML UBL"_s), "#DCFCE7", "#15803D", "#22C55E", "fa-regular fa-file-code");
    if (ext == "xls"_L1 || ext == "xlsx"_L1)
        return look(zvTr(u"Excel"_s), "#D1FAE5", "#047857", "#059669", "fa-regular fa-file-excel");
    if (ext == "pdf"_L1)
        return look(u"PDF"_s, "#FEE2E2", "#B91C1C", "#EF4444", "fa-regular fa-file-pdf");
    static const QStringList images { u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s, u"webp"_s, u"heic"_s };
    if (images.contains(ext))
        return look(zvTr(u"Image"_s), "#DBEAFE", "#1D4ED8", "#3B82F6", "fa-regular fa-image");
    return look(QString(), "#F3F4F6", "#4B5563", "#6B7280", "fa-regular fa-file-lines");
}

QString OcrLooks::documentPath(qint64 typeId, qint64 documentId)
{
    const std::optional<DocumentTypeMeta> meta = DocumentTypeMeta::byId(typeId);
    // The fallback is dereferenced unchecked, so type 7 has to stay known to DocumentTypeMeta.
    const DocumentTypeMeta type = meta ? *meta : *DocumentTypeMeta::byId(7);
    return type.showPath(documentId);
}

QString OcrLooks::numberText(double value)
{
    return ocrNumberText(value);
}

QString OcrLooks::truncate(const QString& text, int max)
{
    // The dots come on top of max: "Bonjour" with max 5 gives "Bonjo...", eight characters.
    return text.size() <= max ? text : text.left(max) + u"..."_s;
}

namespace {

// A wide soft shadow under a close one, both of one colour at their own opacities.
QVariantList shadowPair(QRgb rgb, qreal wide, qreal close)
{
    const auto shadow = [rgb](qreal opacity, qreal offsetY, qreal blur) {
        QColor color = QColor::fromRgb(rgb);
        // Clamped because setAlphaF() takes 0 to 1. The rgb constants carry no alpha of their own;
        // fromRgb() ignores that and starts from an opaque colour.
        color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
        return QVariantMap { { u"color"_s, color }, { u"offsetX"_s, 0.0 }, { u"offsetY"_s, offsetY }, { u"blur"_s, blur } };
    };
    return { shadow(wide, 10, 15), shadow(close, 4, 6) };
}

} // namespace

QVariantList OcrLooks::greenShadow()
{
    return shadowPair(0xBBF7D0, 0.6, 0.35);
}

QVariantList OcrLooks::violetShadow(qreal opacity)
{
    // The default 0.5 gives 0.5 and 0.3. Each opacity is clamped after this product, so 1.2 gives
    // 1 and 0.72.
    return shadowPair(0xDDD6FE, opacity, 0.6 * opacity);
}

// ---- the tour's handle ----

OcrSessionTourHandle::OcrSessionTourHandle(OcrSession* session, QObject* parent)
    : OcrSessionDemoHandle(parent)
    , m_session(session)
{
}

int OcrSessionTourHandle::step() const
{
    // Without a session the getters answer as for a fresh assistant: step 1, no type, no files.
    return m_session ? m_session->step() : 1;
}

std::optional<qint64> OcrSessionTourHandle::chosenType() const
{
    return m_session ? m_session->documentTypeId() : std::nullopt;
}

QList<OcrOfferedType> OcrSessionTourHandle::offeredTypes() const
{
    QList<OcrOfferedType> out;
    if (!m_session)
        return out;
    // Copies just the fields the tour needs, so the tour does not depend on the session's
    // DocumentType.
    for (const DocumentType& type : m_session->offeredTypes())
        out.append({ type.id, type.slug, type.expectsSupplier() });
    return out;
}

int OcrSessionTourHandle::fileCount() const
{
    return m_session ? m_session->fileCount() : 0;
}

int OcrSessionTourHandle::importedCount() const
{
    return m_session ? m_session->importedCount() : 0;
}

bool OcrSessionTourHandle::hasReadyFile() const
{
    return m_session && m_session->anyReady();
}

void OcrSessionTourHandle::goTo(int step)
{
    if (m_session)
        m_session->goTo(step);
}

void OcrSessionTourHandle::addFiles(QList<std::pair<QByteArray, QString>> files)
{
    if (!m_session)
        return;
    // The tour passes bytes then name, while the session takes name then bytes, so each pair is
    // swapped.
    QList<std::pair<QString, QByteArray>> named;
    for (auto& [bytes, name] : files)
        named.append({ name, bytes });
    m_session->addFiles(named);
}

void OcrSessionTourHandle::selectType(qint64 id)
{
    if (m_session)
        m_session->selectType(id);
}

QCoro::Task<> OcrSessionTourHandle::finalizeAll()
{
    // Nothing of the handle is used after the wait, so it may be deleted while the session is
    // still finalizing.
    if (m_session)
        co_await m_session->finalizeAll();
}

// ---- the host ----

OcrAssistantHost::OcrAssistantHost(QObject* parent)
    : QObject(parent)
{
    install();
}

OcrAssistantHost::~OcrAssistantHost()
{
    // Comes first, while the host's members still exist, so that no assistant stays open without
    // its host.
    closeAssistant();
    // Only the launcher of this host goes: another host may have installed its own since.
    const std::optional<OcrAssistantLauncher>& launcher = OcrAssistantLauncher::current();
    if (launcher && launcher->open && launcher->owner == this)
        OcrAssistantLauncher::remove();
}

OcrAssistantHost* OcrAssistantHost::shared()
{
    // A guarded pointer, since the application owns the host and deletes it: a later call then
    // makes a new one instead of returning a dangling pointer.
    static QPointer<OcrAssistantHost> host;
    if (!host)
        host = new OcrAssistantHost(QCoreApplication::instance());
    return host;
}

void OcrAssistantHost::attach(PageContext* context, DemoController* demo)
{
    setContext(context);
    setDemoController(demo);
}

void OcrAssistantHost::install()
{
    // The launcher is stored outside the host and can outlive it. Its callbacks hold a guarded
    // pointer and do nothing once the host is gone.
    QPointer<OcrAssistantHost> self = this;
    OcrAssistantLauncher launcher;
    // The destructor compares this owner to tell its own launcher from one installed later by
    // another host.
    launcher.owner = this;
    launcher.open = [self] {
        if (self)
            self->openAssistant();
    };
    launcher.close = [self] {
        if (self)
            self->closeAssistant();
    };
    OcrAssistantLauncher::install(std::move(launcher));
}

void OcrAssistantHost::setContext(PageContext* context)
{
    if (m_context == context)
        return;
    m_context = context;
    Q_EMIT inputsChanged();
}

QObject* OcrAssistantHost::demoController() const
{
    return m_demo;
}

void OcrAssistantHost::setDemoController(QObject* controller)
{
    // An object of another class becomes null here, so setting one clears the controller. The
    // comparison below therefore uses the cast result.
    auto* demo = qobject_cast<DemoController*>(controller);
    if (m_demo == demo)
        return;
    m_demo = demo;
    Q_EMIT inputsChanged();
}

void OcrAssistantHost::setMobile(bool mobile)
{
    if (m_mobile == mobile)
        return;
    m_mobile = mobile;
    Q_EMIT inputsChanged();
}

void OcrAssistantHost::openAssistant()
{
    // One assistant at a time. run() dereferences the context without a check of its own, so this
    // test must stay ahead of it.
    if (m_request || !m_context)
        return;
    // Another host may have installed its launcher since the constructor ran; opening takes the
    // role back.
    install();
    run();
}

void OcrAssistantHost::closeAssistant()
{
    // With nothing open the cast gives null and the call does nothing. The empty answer becomes 0
    // in closed().
    if (auto* request = qobject_cast<ZvOverlayRequest*>(m_request.data()))
        request->close(QVariant());
}

QCoro::Task<> OcrAssistantHost::run()
{
    QPointer<OcrAssistantHost> self = this;
    auto* session = new OcrSession();
    session->setContext(m_context);
    // Demo mode is fixed here for the whole session, before its reference data starts loading.
    session->setDemoMode(m_demo && m_demo->active());
    auto* handle = new OcrSessionTourHandle(session, session);
    // Kept as a local so that the handle is unregistered from the controller it was registered
    // with, even if setDemoController() changes m_demo during the wait.
    QPointer<DemoController> demo = m_demo;
    QPointer<OcrSession> guardSession = session;
    QPointer<OcrSessionTourHandle> handleGuard = handle;
    ZvPanelOptions layer;
    layer.content = QUrl(u"qrc:/Orvantis/Documents/OcrAssistant.qml"_s);
    layer.properties = { { u"session"_s, QVariant::fromValue(static_cast<QObject*>(session)) } };
    // The application's assistant (the shell's "Scanner", the tours): a change of page leaves it open.
    layer.outlivesPage = true;
    ZvModalRequest* request = m_context->overlays().openLayer(layer);
    // The session was created without a parent; from here it is deleted together with the request.
    session->setParent(request);
    // Set before the coroutine first suspends, so a second openAssistant() during the wait finds
    // the request and returns.
    m_request = request;
    m_session = session;
    if (demo)
        demo->registerHandle(QString(OcrSessionDemoHandle::handleId), handle);
    Q_EMIT openChanged();
    session->startLoadReference();
    const QVariant answer = co_await awaitZvOverlay(request);
    // Closing ends the session: its loops stop at their next check, answers still on their way are dropped.
    if (guardSession)
        guardSession->dispose();
    if (demo && handleGuard)
        demo->unregisterHandle(QString(OcrSessionDemoHandle::handleId), handleGuard);
    // The host may have been deleted during the wait. The cleanup above uses locals alone; members
    // may be touched only after this check.
    if (!self)
        co_return;
    // Cleared before the signals, so their receivers see a closed assistant and may open a new one
    // at once.
    m_request = nullptr;
    m_session = nullptr;
    Q_EMIT openChanged();
    Q_EMIT closed(answer.toInt());
}

#include "moc_ocr_assistant.cpp"
