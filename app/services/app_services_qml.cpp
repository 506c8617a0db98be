/*
 * Hands the QML engine objects that the composition root owns, looking the root up on each
 * create() call and returning null while there is none.
 */
#include "app_services_qml.h"

#include "app/app_services.h"

#include <QQmlEngine>

AppServicesQml::AppServicesQml(AppServices& services)
    : QObject(&services)
    , m_session(&services.session())
    , m_demo(&services.demo())
    , m_peppolDemoData(&services.peppolDemoData())
    , m_pageContext(&services.pageContext())
{
}

AppServicesQml* AppServicesQml::create(QQmlEngine*, QJSEngine*)
{
    AppServices* services = AppServices::instance();
    if (!services)
        return nullptr;
    // The face is a direct child of the services, so a later call, even from another engine, finds
    // the same one.
    auto* face = services->findChild<AppServicesQml*>(QString(), Qt::FindDirectChildrenOnly);
    if (!face)
        face = new AppServicesQml(*services);
    // Keeps the engine from deleting an object that its C++ parent deletes.
    QQmlEngine::setObjectOwnership(face, QQmlEngine::CppOwnership);
    return face;
}

AppRouter* AppRouterForeign::create(QQmlEngine*, QJSEngine*)
{
    AppServices* services = AppServices::instance();
    if (!services)
        return nullptr;
    AppRouter* router = &services->router();
    QQmlEngine::setObjectOwnership(router, QQmlEngine::CppOwnership);
    return router;
}

#include "moc_app_services_qml.cpp"
