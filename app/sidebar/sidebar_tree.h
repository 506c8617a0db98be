#pragma once

#include "data/models/document_type.h"
#include "sidebar_customization.h"
#include "ui/components/buttons/zv_glyph.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <memory>
#include <optional>

/** One navigation entry of the sidebar asset, as read from the asset. Immutable value. */
struct SidebarTreeItem {
    QString slug;
    std::optional<QString> defaultSection;
    std::optional<QString> defaultIcon;
    std::optional<QString> defaultColor;
    int defaultOrder = 0;
    std::optional<QString> routeName;
    std::optional<QString> routeUrl;
    QString label;
    std::optional<QString> badgeSlug;
    std::optional<QString> requiredRole;
    bool isActive = true;
    bool lockHide = false;
    bool lockIcon = false;
    bool lockLabel = false;
    bool lockColor = false;
    bool lockSection = false;
    QList<SidebarTreeItem> children;

    /** Reads one entry; throws std::runtime_error when a string or number key holds another type. */
    [[nodiscard]] static SidebarTreeItem fromJson(const QJsonObject& json);
};

/** What the sidebar tree needs to know of the signed-in user and shop. Immutable value. */
struct SidebarContext {
    bool simplified = false;
    bool fiduciary = false;
    QList<DocumentType> documentTypes;
    bool bankSync = false;
    int peppolPending = 0;
};

/** One row of the built sidebar: a top-level entry or one of its children. */
struct SidebarNode {
    Q_GADGET
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(ZvGlyph icon MEMBER icon)
    Q_PROPERTY(QString path READ pathText)
    Q_PROPERTY(bool hasPath READ hasPath)
    Q_PROPERTY(QColor color READ colorValue)
    Q_PROPERTY(bool hasColor READ hasColor)
    Q_PROPERTY(QVariantList children READ childList)
    Q_PROPERTY(bool hasChildren READ hasChildren)
    Q_PROPERTY(QString badge READ badgeText)
    Q_PROPERTY(bool hasBadge READ hasBadge)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool external MEMBER external)
    Q_PROPERTY(QString demoTargetId READ demoTargetId)

public:
    QString slug;
    QString label; // French source text, translated where drawn
    ZvGlyph icon;
    std::optional<QString> path;
    std::optional<QColor> color;
    QList<SidebarNode> children;
    std::optional<QString> badge;
    int count = 0;
    bool external = false;

    [[nodiscard]] bool hasChildren() const { return !children.isEmpty(); }
    [[nodiscard]] bool hasPath() const { return path.has_value(); }
    [[nodiscard]] QString pathText() const { return path.value_or(QString()); }
    [[nodiscard]] bool hasColor() const { return color.has_value(); }
    [[nodiscard]] QColor colorValue() const { return color.value_or(QColor()); }
    [[nodiscard]] bool hasBadge() const { return badge.has_value(); }
    [[nodiscard]] QString badgeText() const { return badge.value_or(QString()); }
    [[nodiscard]] QVariantList childList() const;
    /** The tour target of the row: "sidebar." and the slug. */
    [[nodiscard]] QString demoTargetId() const;

    /** Whether the node (a path of its own, not external, matching) or one of its children is the location's. */
    Q_INVOKABLE [[nodiscard]] bool isActive(const QString& location) const;
    /** Path parts equal, or the location under the node's path ("/dashboard" matches only itself). */
    [[nodiscard]] static bool match(const QString& nodePath, const QString& location);

    // Not defaulted: a defaulted comparison would ask QList<SidebarNode> whether SidebarNode compares, recursively.
    friend bool operator==(const SidebarNode& a, const SidebarNode& b);
};

/** A titled section of sidebar nodes (never empty). */
struct SidebarSection {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QVariantList nodes READ nodeList)
    Q_PROPERTY(ZvGlyph icon READ iconValue)
    Q_PROPERTY(bool hasIcon READ hasIcon)
    Q_PROPERTY(QColor color READ colorValue)
    Q_PROPERTY(bool hasColor READ hasColor)

public:
    QString key;
    QString label;
    QList<SidebarNode> nodes;
    std::optional<ZvGlyph> icon;
    std::optional<QColor> color;

    [[nodiscard]] QVariantList nodeList() const;
    [[nodiscard]] bool hasIcon() const { return icon.has_value(); }
    [[nodiscard]] ZvGlyph iconValue() const { return icon.value_or(ZvGlyph()); }
    [[nodiscard]] bool hasColor() const { return color.has_value(); }
    [[nodiscard]] QColor colorValue() const { return color.value_or(QColor()); }

    friend bool operator==(const SidebarSection& a, const SidebarSection& b) = default;
};

/** The built sidebar: top-level nodes, then titled sections. Immutable value. */
struct SidebarModel {
    Q_GADGET
    Q_PROPERTY(QVariantList topNodes READ topNodeList)
    Q_PROPERTY(QVariantList sections READ sectionList)
    Q_PROPERTY(bool simplified MEMBER simplified)

public:
    QList<SidebarNode> topNodes;
    QList<SidebarSection> sections;
    bool simplified = false;

    /** The top nodes, then each section's nodes in section order; children not included. */
    [[nodiscard]] QList<SidebarNode> allNodes() const;
    [[nodiscard]] QVariantList topNodeList() const;
    [[nodiscard]] QVariantList sectionList() const;

    friend bool operator==(const SidebarModel& a, const SidebarModel& b) = default;
};

/** Colour text ("#1a2b3c", "ff1a2b3c") to a colour; none when it does not read as hexadecimal. */
[[nodiscard]] std::optional<QColor> sidebarColorFromText(const std::optional<QString>& text);

/**
 * Builds the sidebar's model from the sidebar asset, the context of the signed-in user and the
 * user's customisation (committed, or the editor's preview while one is set). Rebuilds and
 * notifies after every change of its inputs. One instance, owned by the shell controller.
 */
class SidebarTreeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the shell controller")
    Q_PROPERTY(SidebarModel model READ model NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)

public:
    static constexpr auto defaultAssetPath = ":/assets/data/sidebar_tree.json";

    explicit SidebarTreeController(QObject* parent = nullptr);

    /** Where load() reads the asset (tests point it elsewhere). */
    void setAssetPath(const QString& path) { m_assetPath = path; }

    /** Reads the asset once (nothing happens once loaded); a failure is logged and leaves loaded false. Rebuilds. */
    QCoro::Task<> load();
    /** Stores the context and rebuilds. */
    void update(const SidebarContext& context);
    /** Stores the committed customisation and rebuilds. */
    void setCustomization(const SidebarCustomization& customization);
    /** Stores the editor's preview (none clears it) and rebuilds, unless it is the very preview already held. */
    void setPreview(std::shared_ptr<const SidebarCustomization> preview);
    /** The sidebar editor's sections for its working customisation. */
    [[nodiscard]] QList<SidebarEditorSection> editorSections(const SidebarCustomization& customization) const;

    [[nodiscard]] const SidebarModel& model() const { return m_model; }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] const SidebarContext& context() const { return m_context; }
    [[nodiscard]] const SidebarCustomization& customization() const { return m_customization; }
    [[nodiscard]] const std::shared_ptr<const SidebarCustomization>& preview() const { return m_preview; }
    [[nodiscard]] const QList<SidebarTreeItem>& items() const { return m_items; }
    [[nodiscard]] const QStringList& sectionOrder() const { return m_sectionOrder; }
    [[nodiscard]] const QMap<QString, QString>& sectionLabelsFr() const { return m_sectionLabelsFr; }
    [[nodiscard]] const QStringList& simplifiedOrder() const { return m_simplifiedOrder; }

    /** The French title of the node or child whose path is the given one (the last match wins); empty when none. */
    Q_INVOKABLE [[nodiscard]] QString labelForPath(const QString& path) const;

    /** Reads asset text into the held lists, as load() does; answers the error, empty on success. */
    QString loadText(const QByteArray& text);

Q_SIGNALS:
    /** After every rebuild, even when nothing changed. */
    void changed();

private:
    void rebuild();

    QString m_assetPath = QString::fromLatin1(defaultAssetPath);
    QList<SidebarTreeItem> m_items;
    QStringList m_sectionOrder;
    QMap<QString, QString> m_sectionLabelsFr;
    QStringList m_simplifiedOrder;
    SidebarContext m_context;
    SidebarModel m_model;
    bool m_loaded = false;
    SidebarCustomization m_customization;
    std::shared_ptr<const SidebarCustomization> m_preview;
};
