#pragma once

#include "app/demo/demo_controller.h"
#include "app/demo/peppol_demo_data.h"
#include "app/pages/page_context.h"
#include "app/router/app_router.h"
#include "core/app_session.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

class AppServices;
class QJSEngine;
class QQmlEngine;

/**
 * The composition root's services as QML binds them into page states, the singleton AppServices of
 * Orvantis.App: a page state binds `context: AppServices.pageContext`. The
 * URL opener, which is no QObject, comes in a holder. One face per composition root, owned by it.
 */
class AppServicesQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppServices)
    QML_SINGLETON
    Q_PROPERTY(AppSession* session READ session CONSTANT)
    Q_PROPERTY(DemoController* demo READ demo CONSTANT)
    /** The Peppol box's demonstration rows, shown while demo mode is on. */
    Q_PROPERTY(PeppolDemoData* peppolDemoData READ peppolDemoData CONSTANT)
    /** What every page state binds: `context: AppServices.pageContext`. */
    Q_PROPERTY(PageContext* pageContext READ pageContext CONSTANT)

public:
    // Not default-constructible: Qt 6.4 builds a QML singleton with its default constructor when
    // it has one, ignoring create().
    explicit AppServicesQml(AppServices& services);

    /** The running composition root's face (C++ owned), or null before start-up built the services. */
    static AppServicesQml* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] AppSession* session() const { return m_session; }
    [[nodiscard]] DemoController* demo() const { return m_demo; }
    [[nodiscard]] PeppolDemoData* peppolDemoData() const { return m_peppolDemoData; }
    [[nodiscard]] PageContext* pageContext() const { return m_pageContext; }

private:
    AppSession* m_session;
    DemoController* m_demo;
    PeppolDemoData* m_peppolDemoData;
    PageContext* m_pageContext;
};

/** The QML face of the application's one AppRouter: the singleton AppRouter of Orvantis.App. */
struct AppRouterForeign {
    Q_GADGET
    QML_FOREIGN(AppRouter)
    QML_NAMED_ELEMENT(AppRouter)
    QML_SINGLETON

public:
    /** The composition root's router (C++ owned), or null before start-up built the services. */
    static AppRouter* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
};
