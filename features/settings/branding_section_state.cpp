/*
 * Takes a picked or dropped image through a size check, an off-thread read and the upload, and
 * keeps the section's tiles and colours in step with the shop's values. The file dialog and the
 * drop both end in uploadPath, which records its progress in the tile chosen by key. Stored
 * images, colours and the name come from the controller, whose change signal is passed on as
 * changed(). Without a controller, uploads and removals end at once. The coroutines check their
 * guard after a wait before they touch this object again.
 */
#include "branding_section_state.h"

#include "core/api_client.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/off_thread.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "settings_fields.h"
#include "shop_settings_controller.h"
#include "shop_settings_page_state.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <qcorofuture.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

BrandingSectionState::BrandingSectionState(QObject* parent)
    : PageState(parent)
{
}

BrandingSectionState::~BrandingSectionState() = default;

// Any key other than "icon" gets the logo's limit: 5 * 1024 * 1024 = 5242880 bytes, against
// 2097152 for the icon.
qint64 BrandingSectionState::maxBytes(const QString& key)
{
    return (key == u"icon" ? 2 : 5) * 1024 * 1024;
}

bool BrandingSectionState::isSvgName(const QString& fileName)
{
    return fileName.toLower().endsWith(u".svg"_s);
}

bool BrandingSectionState::isImageName(const QString& fileName)
{
    static const QStringList extensions { u"png"_s, u"jpg"_s, u"jpeg"_s, u"svg"_s, u"webp"_s };
    // suffix() is the part after the last dot: "logo.v2.PNG" gives "png" and passes, while a name
    // without a dot gives an empty suffix and is refused.
    return extensions.contains(QFileInfo(fileName).suffix().toLower());
}

QString BrandingSectionState::droppedImagePath(const QVariantList& urls)
{
    if (urls.size() != 1)
        return QString();
    // A value that does not convert to a URL becomes an empty one, which is not a local file and
    // so is refused below.
    const QUrl url = urls.constFirst().toUrl();
    if (!url.isLocalFile())
        return QString();
    const QString path = url.toLocalFile();
    return isImageName(path) ? path : QString();
}

void BrandingSectionState::setController(ShopSettingsController* controller)
{
    if (controller == m_controller)
        return;
    // The old link goes first, so that a controller that was replaced no longer triggers changed()
    // here.
    QObject::disconnect(m_follow);
    m_controller = controller;
    if (m_controller)
        m_follow = connect(m_controller, &ShopSettingsController::changed, this, &BrandingSectionState::changed);
    Q_EMIT changed();
}

QString BrandingSectionState::stored(const QString& key) const
{
    if (!m_controller)
        return QString();
    const QJsonValue own = m_controller->rawValue(key);
    // An undefined or null value falls back to the "_url" twin, "logo" to "logo_url". An empty
    // text counts as a value and does not fall back.
    const QJsonValue value = own.isUndefined() || own.isNull() ? m_controller->rawValue(key + u"_url"_s) : own;
    return ShopSettingsPageState::storageUrl(value.toVariant());
}

QString BrandingSectionState::mainColour() const
{
    return m_controller ? SettingsFields::storedColour(m_controller->value(u"primary_color"_s), u"6366F1"_s) : u"6366F1"_s;
}

QString BrandingSectionState::secondaryColour() const
{
    return m_controller ? SettingsFields::storedColour(m_controller->value(u"primary_text_color"_s), u"8B5CF6"_s) : u"8B5CF6"_s;
}

QString BrandingSectionState::businessName() const
{
    const QString name = m_controller ? m_controller->text(u"name"_s) : QString();
    return name.isEmpty() ? zvTr(u"Votre entreprise"_s) : name;
}

bool BrandingSectionState::previewIsSvg(const QString& key) const
{
    return key == u"icon" ? m_icon.svg : m_logo.svg;
}

void BrandingSectionState::setColour(const QString& key, const QString& digits)
{
    // Half-typed colours stop here; "6366F1" goes on to the controller as "#6366F1".
    if (m_controller && SettingsFields::isCompleteColour(digits))
        m_controller->setField(key, QString(u"#"_s + digits));
}

void BrandingSectionState::upload(const QString& key)
{
    // The task runs on after its handle is dropped; nobody waits for its end here.
    uploadNow(key);
}

// The key is taken by value because the coroutine still needs it after the dialog, when a
// reference could be dangling.
QCoro::Task<> BrandingSectionState::uploadNow(QString key)
{
    if (tile(key).uploading || !m_controller)
        co_return;
    Guard alive = guard();
    OpenFileDialog* dialog = &openFileDialog();
    const QString path = co_await dialog->chooseOpenPath(zvTr(u"Images"_s), { u"png"_s, u"jpg"_s, u"jpeg"_s, u"svg"_s, u"webp"_s });
    if (!alive || path.isEmpty())
        co_return;
    co_await uploadPath(key, path);
}

void BrandingSectionState::drop(const QString& key, const QVariantList& urls)
{
    dropNow(key, urls);
}

QCoro::Task<> BrandingSectionState::dropNow(QString key, QVariantList urls)
{
    const QString path = droppedImagePath(urls);
    if (path.isEmpty())
        co_return;
    co_await uploadPath(key, path);
}

QCoro::Task<> BrandingSectionState::uploadPath(QString key, QString path)
{
    // Tested again although uploadNow has done so: a drop arrives here directly, and another
    // upload may have begun while the dialog was open.
    if (tile(key).uploading || !m_controller)
        co_return;
    Guard alive = guard();
    const qint64 limit = maxBytes(key);
    const auto tooLarge = [this, key] {
        // The 2 and 5 repeat the megabytes of maxBytes, so the two places have to change together.
        toast(zvTr(u"Fichier trop volumineux (max {maxMb} MB)"_s, { { u"maxMb"_s, key == u"icon" ? 2 : 5 } }), ZvToasts::Error);
    };
    // The size first: a file past the limit is never read.
    const QFileInfo info(path);
    if (info.size() > limit) {
        tooLarge();
        co_return;
    }
    // Busy from here on: a second file for the same tile waits until this one is done.
    tile(key).uploading = true;
    Q_EMIT changed();
    std::exception_ptr failure;
    QByteArray bytes;
    try {
        // The worker gets copies of the path and the limit and never touches this object, which
        // may be gone before the read ends.
        bytes = co_await runOffUiThread([path, limit] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("unreadable file");
            // One byte past the limit is enough to refuse a file that grew since it was measured.
            return file.read(limit + 1);
        });
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    // A logo read asks for 5242881 bytes at most; getting them all means that the file has
    // outgrown its limit.
    if (!failure && bytes.size() > limit) {
        tile(key).uploading = false;
        Q_EMIT changed();
        tooLarge();
        co_return;
    }
    Repositories* repos = repositories();
    const QString fileName = info.fileName(); // the base name only: the folders stay on this machine
    Tile& t = tile(key);
    if (failure || !repos) {
        t.uploading = false;
        Q_EMIT changed();
        report(failure, zvTr(u"Erreur lors de l'upload"_s));
        co_return;
    }
    t.preview = QUrl::fromLocalFile(info.absoluteFilePath()).toString();
    t.svg = isSvgName(fileName);
    // Zero marks a transfer that has begun; the tile holds -1 while nothing is being sent.
    t.progress = 0;
    Q_EMIT changed();
    const std::optional<QJsonObject> answer = co_await act(
        [this, alive, repos, key, bytes, fileName]() -> QCoro::Task<QJsonObject> {
            QJsonObject sent = co_await repos->settings.sendShopImage(key, bytes, fileName, [this, alive, key](qint64 done, qint64 total) {
                // An unknown total would divide by zero, so such a report is skipped. With 1 of 4
                // bytes sent the progress becomes 0.25.
                if (!alive || total <= 0)
                    return;
                tile(key).progress = qreal(done) / qreal(total);
                Q_EMIT changed();
            });
            // An answer can arrive and still be a refusal; throwing makes it take the same path as
            // a call that failed.
            if (!asBool(sent.value(u"success"_s), true))
                throw ApiException(200, asTextOrNull(sent.value(u"message"_s)).value_or(QString()));
            co_return sent;
        },
        zvTr(u"Erreur lors de l'upload"_s), { .name = u"upload:"_s + key, .success = zvTr(u"Image uploadée"_s) });
    if (!alive)
        co_return;
    Tile& done = tile(key);
    done.uploading = false;
    done.progress = -1;
    if (!answer) {
        // Without its preview the tile shows the stored image again; after a success the preview
        // stays.
        done.preview.clear();
        done.svg = false;
        Q_EMIT changed();
        co_return;
    }
    const QJsonObject shop = asMap(answer->value(u"shop"_s));
    if (shop.value(key).isString())
        m_controller->writeValue(key, shop.value(key));
    // The old address would otherwise remain as the fallback in stored(). Listeners are told only
    // after both values are settled.
    m_controller->removeValue(key + u"_url"_s);
    m_controller->notify();
    m_controller->announceSaved();
    Q_EMIT changed();
}

void BrandingSectionState::remove(const QString& key)
{
    removeNow(key);
}

QCoro::Task<> BrandingSectionState::removeNow(QString key)
{
    if (!m_controller)
        co_return;
    Guard alive = guard();
    ZvConfirmOptions options;
    options.title = u"Supprimer l'image ?"_s;
    options.message = QString();
    options.confirmLabel = u"Supprimer"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    if (!alive || !confirmed)
        co_return;
    // The key is sent with an explicit null. The local values change only after the save has
    // succeeded, so a refused removal leaves the tile as it was.
    const bool ok = co_await m_controller->save(QJsonObject { { key, QJsonValue(QJsonValue::Null) } });
    if (!alive || !ok)
        co_return;
    Tile& t = tile(key);
    t.preview.clear();
    t.svg = false;
    m_controller->writeValue(key, QJsonValue(QJsonValue::Null));
    // stored() treats null as absent and would go on to show the "_url" image if it were left in
    // place.
    m_controller->removeValue(key + u"_url"_s);
    m_controller->notify();
    Q_EMIT changed();
}

#include "moc_branding_section_state.cpp"
