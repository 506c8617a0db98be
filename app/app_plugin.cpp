#include <QQmlEngineExtensionPlugin>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Orvantis_UiPlugin)

/** The application library as a QML module plugin. The services its singletons face are built
 *  by whoever loads the module (the host's main, a test, the screenshot tool) before it does. */
class OrvantisAppPlugin : public QQmlEngineExtensionPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)
public:
    using QQmlEngineExtensionPlugin::QQmlEngineExtensionPlugin;
};

#include "app_plugin.moc"

// Linked into the program (a static build), the module's plug-in is found among the static ones.
#ifdef QT_STATICPLUGIN
Q_IMPORT_QML_PLUGIN(OrvantisAppPlugin)
#endif
