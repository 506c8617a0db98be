#pragma once

#include "app/pages/page_state.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class OpenFileDialog;
class ShopSettingsController;

/**
 * The branding section of the shop settings: the logo and icon uploads (size-checked before the file is read,
 * read off the UI thread, previewed while they are sent), their removal, and the brand colours of the preview.
 */
class BrandingSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShopSettingsController* controller READ controller WRITE setController NOTIFY changed)
    Q_PROPERTY(bool uploadingLogo READ uploadingLogo NOTIFY changed)
    Q_PROPERTY(bool uploadingIcon READ uploadingIcon NOTIFY changed)
    Q_PROPERTY(QString logoPreview READ logoPreview NOTIFY changed)
    Q_PROPERTY(QString iconPreview READ iconPreview NOTIFY changed)
    Q_PROPERTY(qreal logoProgress READ logoProgress NOTIFY changed)
    Q_PROPERTY(qreal iconProgress READ iconProgress NOTIFY changed)
    Q_PROPERTY(QString logoStored READ logoStored NOTIFY changed)
    Q_PROPERTY(QString iconStored READ iconStored NOTIFY changed)
    Q_PROPERTY(QString mainColour READ mainColour NOTIFY changed)
    Q_PROPERTY(QString secondaryColour READ secondaryColour NOTIFY changed)
    Q_PROPERTY(QString businessName READ businessName NOTIFY changed)

public:
    explicit BrandingSectionState(QObject* parent = nullptr);
    ~BrandingSectionState() override;

    /** The largest file of an image key: 5 MB for the logo, 2 MB for the icon (a file of exactly that size passes). */
    [[nodiscard]] static qint64 maxBytes(const QString& key);
    /** Whether a chosen file is drawn as SVG: its lower-cased name ends with ".svg". */
    [[nodiscard]] static bool isSvgName(const QString& fileName);
    /** Whether a file name has one of the image extensions the tiles take (png, jpg, jpeg, svg, webp; any case). */
    [[nodiscard]] static bool isImageName(const QString& fileName);
    /** The local path of a drop that is exactly one local image file; empty for anything else. */
    [[nodiscard]] static QString droppedImagePath(const QVariantList& urls);
    Q_INVOKABLE [[nodiscard]] static bool acceptsDrop(const QVariantList& urls) { return !droppedImagePath(urls).isEmpty(); }

    [[nodiscard]] ShopSettingsController* controller() const { return m_controller; }
    void setController(ShopSettingsController* controller);

    [[nodiscard]] bool uploadingLogo() const { return m_logo.uploading; }
    [[nodiscard]] bool uploadingIcon() const { return m_icon.uploading; }
    [[nodiscard]] QString logoPreview() const { return m_logo.preview; }
    [[nodiscard]] QString iconPreview() const { return m_icon.preview; }
    [[nodiscard]] qreal logoProgress() const { return m_logo.progress; }
    [[nodiscard]] qreal iconProgress() const { return m_icon.progress; }
    [[nodiscard]] QString logoStored() const { return stored(QStringLiteral("logo")); }
    [[nodiscard]] QString iconStored() const { return stored(QStringLiteral("icon")); }
    [[nodiscard]] QString mainColour() const;
    [[nodiscard]] QString secondaryColour() const;
    [[nodiscard]] QString businessName() const;
    [[nodiscard]] bool previewIsSvg(const QString& key) const;

    Q_INVOKABLE void upload(const QString& key);
    QCoro::Task<> uploadNow(QString key);
    /** A file dropped on a tile: uploaded as a chosen one, when it is one local image file. */
    Q_INVOKABLE void drop(const QString& key, const QVariantList& urls);
    QCoro::Task<> dropNow(QString key, QVariantList urls);
    Q_INVOKABLE void remove(const QString& key);
    QCoro::Task<> removeNow(QString key);
    /** A complete colour of a field: saved as "#" and the six digits under the key, 700 ms after its last change. */
    Q_INVOKABLE void setColour(const QString& key, const QString& digits);

Q_SIGNALS:
    void changed();

private:
    struct Tile {
        bool uploading = false;
        QString preview; // the chosen file's address, shown instead of the stored image
        bool svg = false;
        qreal progress = -1;
    };
    [[nodiscard]] Tile& tile(const QString& key) { return key == u"icon" ? m_icon : m_logo; }
    [[nodiscard]] QString stored(const QString& key) const;
    /** The chosen or dropped file: size-checked, read off the UI thread, previewed and sent with its progress. */
    QCoro::Task<> uploadPath(QString key, QString path);

    ShopSettingsController* m_controller = nullptr;
    QMetaObject::Connection m_follow;
    Tile m_logo;
    Tile m_icon;
};
