#pragma once

#include "app/demo/demo_handle_registration.h"
#include "app/pages/page_state.h"
#include "integrations_meta.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <optional>

class DemoController;
class PageContext;

/** What a guided tour drives on the integrations page: the selected category. */
class IntegrationsDemoHandle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the integrations page")

public:
    static constexpr QLatin1StringView handleId { "integrations.page" };
    using QObject::QObject;

    std::function<void(const QString&)> selectSlot;
    /** Makes the slug the page's selected category (the empty text: all categories). */
    void selectCategory(const QString& slug) const
    {
        if (selectSlot)
            selectSlot(slug);
    }
};

/** Asks whether to open the web front end for an action the application does not offer, and opens it on yes. */
QCoro::Task<> integrationsWebOnly(QPointer<PageContext> context, QString title, std::optional<QString> slug = std::nullopt);

/**
 * The integrations catalogue ("/integrations"): the catalogue and the states loaded together, ordered by rank then
 * position, narrowed by category and search, in two sections; pinning an entry to the sidebar.
 */
class IntegrationsPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString initialCategory READ initialCategory WRITE setInitialCategory NOTIFY inputsChanged)
    Q_PROPERTY(QObject* demoController READ demoController WRITE setDemoController NOTIFY inputsChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY filtersChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filtersChanged)
    /** The chips: "Toutes les catégories" then the category chips; maps of slug, label, icon, selected. */
    Q_PROPERTY(QVariantList chips READ chips NOTIFY filtersChanged)
    /** The cards of each section, in order: maps (see `cardOf`). */
    Q_PROPERTY(ZvRowsModel* external READ externalModel CONSTANT)
    Q_PROPERTY(ZvRowsModel* internal READ internalModel CONSTANT)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY rowsChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY rowsChanged)

public:
    explicit IntegrationsPageState(QObject* parent = nullptr);
    ~IntegrationsPageState() override;

    [[nodiscard]] QString initialCategory() const { return m_initialCategory; }
    void setInitialCategory(const QString& category);
    [[nodiscard]] QObject* demoController() const;
    void setDemoController(QObject* controller);

    [[nodiscard]] QString category() const { return m_category; }
    void setCategory(const QString& category);
    [[nodiscard]] QString search() const { return m_search; }
    void setSearch(const QString& search);
    [[nodiscard]] QVariantList chips() const;
    [[nodiscard]] ZvRowsModel* externalModel() const { return m_external; }
    [[nodiscard]] ZvRowsModel* internalModel() const { return m_internal; }
    [[nodiscard]] const QVariantList& external() const { return m_external->values(); }
    [[nodiscard]] const QVariantList& internal() const { return m_internal->values(); }
    [[nodiscard]] QString emptyTitle() const;
    [[nodiscard]] QString emptyMessage() const;

    [[nodiscard]] const QList<CatalogIntegration>& entries() const { return m_entries; }
    [[nodiscard]] const IntegrationStates& states() const { return m_states; }
    [[nodiscard]] bool isPinning(const QString& slug) const { return isActing(pinAction(slug)); }
    [[nodiscard]] IntegrationsDemoHandle* demoHandle() const { return m_demoHandle; }

    /** Whether an entry passes the category and the search text. */
    [[nodiscard]] static bool matches(const CatalogIntegration& entry, const QString& category, const QString& search);
    /** The catalogue by rank, then by the position each slug last had in it. */
    [[nodiscard]] static QList<CatalogIntegration> ordered(const QList<CatalogIntegration>& entries);
    /** The grid's columns for its width: 4 from 1180, 3 from 880, 2 from 560, else 1. */
    Q_INVOKABLE static int gridColumns(qreal width);

    Q_INVOKABLE void load();
    Q_INVOKABLE void togglePin(const QString& slug);
    Q_INVOKABLE void open(const QString& slug) { go(integrationPath(slug)); }
    /** The web-only notice; without slug it offers the web front end's catalogue. */
    Q_INVOKABLE void webOnly(const QString& title, const QString& slug = QString());

Q_SIGNALS:
    void inputsChanged();
    void stateChanged();
    void filtersChanged();
    void rowsChanged();
    void loaded();
    void pinDone(const QString& slug);

protected:
    void contextReady() override;
    /** The catalogue's names and descriptions come in the language asked for: asked again in the new one. */
    void retranslate() override { load(); }

private:
    /** The name of the integration's pin toggle, an action of its own. */
    [[nodiscard]] static QString pinAction(const QString& slug);
    QCoro::Task<> doLoad();
    QCoro::Task<> doTogglePin(QString slug);
    [[nodiscard]] QVariantList section(bool internal) const;
    /** The two sections' cards into their models (which keep the cards that did not change). */
    void refreshSections();
    [[nodiscard]] QVariantMap cardOf(const CatalogIntegration& entry) const;
    void updateRegistration();

    QString m_initialCategory;
    QString m_category;
    QString m_search;
    QList<CatalogIntegration> m_entries;
    IntegrationStates m_states;
    IntegrationsDemoHandle* m_demoHandle;
    QPointer<DemoController> m_demoController;
    DemoHandleRegistration m_registration;
    ZvRowsModel* const m_external;
    ZvRowsModel* const m_internal;
};
