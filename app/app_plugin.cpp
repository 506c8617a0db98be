#include "area_plugins.h"
#include "core/app_services.h"

#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Orvantis_UiPlugin)

/** The application library as a QML module plugin; importing Orvantis.App builds the application's services once. */
class OrvantisAppPlugin : public QQmlEngineExtensionPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)
public:
    using QQmlEngineExtensionPlugin::QQmlEngineExtensionPlugin;

    void initializeEngine(QQmlEngine* engine, const char* uri) override
    {
        Q_UNUSED(uri)
        // Tests build their own services with fakes before the engine imports the module.
        if (AppServices::instance())
            return;
        auto* services = new AppServices(AppServicesOptions {}, engine);
        services->start();
    }
};

#include "app_plugin.moc"
