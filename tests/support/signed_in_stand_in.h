#pragma once

#include "app/app_services.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_services.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

/**
 * A started stand-in and the application's services signed in as its everyday user, with the toasts held by a host of
 * their own: what the view tests that drive whole screens by taps stand on. start() in initTestCase.
 */
struct SignedInStandIn {
    StandInBackend backend;
    QTemporaryDir dir;
    std::unique_ptr<AppServices> services;
    QObject toastHost;

    [[nodiscard]] bool start()
    {
        if (backend.start() <= 0)
            return false;
        services = std::make_unique<AppServices>(testServicesOptions(backend.apiBaseUrl(), dir.filePath(QStringLiteral("prefs.ini"))));
        ZvToasts::instance()->attachHost(&toastHost);
        return signInEverydayUser(*services);
    }
    ~SignedInStandIn()
    {
        ZvToasts::instance()->detachHost(&toastHost);
        services.reset();
    }
};
