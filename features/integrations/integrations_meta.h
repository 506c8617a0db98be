#pragma once

#include "data/models/integration.h"
#include "data/models/payment_provider.h"
#include "ui/components/buttons/zv_glyph.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class Repositories;

/** The state of one integration for the shop; QML compares its values as numbers (0 active, 1 not active, 2 unknown). */
namespace IntegrationState {
Q_NAMESPACE
QML_ELEMENT
enum Value { active, notActive, unknown };
Q_ENUM_NS(Value)
}

/** One category filter chip of the catalogue. */
struct IntegrationChip {
    QString slug;
    QString label; // translated when the list is read
    ZvGlyph icon;
};

/** The badge of an integration's type. */
struct IntegrationTypeBadge {
    QString label; // translated, but "API"
    ZvGlyph icon;
    int variant = 0; // a ZvBadgeVariant
};

/** What is drawn when an integration has no image. */
struct IntegrationGlyph {
    ZvGlyph icon;
    QColor foreground;
    QColor background;
};

/** The category chips in display order; each read builds the list again, in the current language. */
[[nodiscard]] QList<IntegrationChip> kIntegrationChips();
/** The screen that manages a slug (compared exactly). */
[[nodiscard]] IntegrationScreen integrationScreen(const QString& slug);
/** "/integrations/" and the slug. */
[[nodiscard]] QString integrationPath(const QString& slug);
/** The web front end's page of the integration; the slug stands as one encoded path segment. */
[[nodiscard]] QString integrationWebUrl(const QString& slug);
/** The web front end's base address followed by `path`. */
[[nodiscard]] QString integrationsWebAddress(const QString& path);
/** The slug's position in the display order, 1000 for a slug outside it. */
[[nodiscard]] int integrationWebRank(const QString& slug);
[[nodiscard]] IntegrationTypeBadge integrationTypeBadge(const std::optional<QString>& type);
[[nodiscard]] IntegrationGlyph integrationGlyph(const QString& slug);
/** The connector module's version, empty for a slug without one. */
[[nodiscard]] QString integrationVersion(const QString& slug);

/** The states of the catalogue's integrations for the shop, from four status sources that fail alone. */
struct IntegrationStates {
    QHash<QString, IntegrationState::Value> states;
    QList<AccountingIntegration> accounting;
    std::optional<PaymentProviderStatus> mollie;
    std::optional<PaymentProviderStatus> clever;

    /** Runs the four status requests together; never fails (a failed source leaves its part empty). */
    [[nodiscard]] static QCoro::Task<IntegrationStates> load(Repositories* repositories);
    [[nodiscard]] IntegrationState::Value of(const QString& slug) const;
    [[nodiscard]] std::optional<AccountingIntegration> accountingFor(const QString& slug) const;
};

/** The catalogue in a language and the shop's states of its integrations, read side by side: the catalogue's failure is the read's. */
struct IntegrationsCatalogView {
    IntegrationsCatalog catalog;
    IntegrationStates states;

    [[nodiscard]] static QCoro::Task<IntegrationsCatalogView> load(Repositories* repositories, QString language);
};

/** The integrations metadata for the views: chips, glyphs, badges, versions, ranks. */
class IntegrationsMeta : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Maps of slug, label, icon. */
    Q_INVOKABLE static QVariantList chips();
    /** A map of icon, foreground, background. */
    Q_INVOKABLE static QVariantMap glyph(const QString& slug);
    /** A map of label, icon, variant; an undefined or empty type counts as absent. */
    Q_INVOKABLE static QVariantMap typeBadge(const QVariant& type);
    Q_INVOKABLE static QString version(const QString& slug) { return integrationVersion(slug); }
    Q_INVOKABLE static QString webUrl(const QString& slug) { return integrationWebUrl(slug); }
    /** The logo's fill without image: the glyph's background in the light theme; in the dark one its foreground at 16 %, but a #F43F5E fill. */
    Q_INVOKABLE static QColor logoFill(const QString& slug, bool dark);
};
