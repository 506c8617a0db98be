#pragma once

#include "features/settings/shop_settings_controller.h"
#include "page_fixture.h"
#include "stand_in_backend.h"

#include <QJsonValue>
#include <QSignalSpy>
#include <QString>

/**
 * A settings section's state (Section) that reads the shop's settings `controller`, both on the page context of a
 * signed-in stand-in session. The controller has its context from the start; a test binds it to the section and
 * loads it when it needs to. The section ends before the controller, and the controller before the context, as on
 * the page.
 */
template <class Section> struct SettingsSectionFixture : PageFixture<Section> {
    ShopSettingsController controller;

    /** Signed in as the stand-in user `userId` (the everyday user by default). */
    SettingsSectionFixture(StandInBackend& backend, const QString& prefsPath, qint64 userId = 1)
        : PageFixture<Section>(backend, prefsPath, TestLimits::generous, userId)
    {
        controller.setContext(&this->context);
    }
    ~SettingsSectionFixture() { this->state.reset(); }
    SettingsSectionFixture(const SettingsSectionFixture&) = delete;
    SettingsSectionFixture& operator=(const SettingsSectionFixture&) = delete;

    /** Loads the shop's settings; whether the load ended within five seconds. */
    bool loadShop()
    {
        QSignalSpy loaded(&controller, &ShopSettingsController::loaded);
        controller.load();
        return loaded.wait(5000);
    }
    /** Writes a raw value, as an answer would, and tells the sections. */
    void set(const QString& key, const QJsonValue& value)
    {
        controller.writeValue(key, value);
        controller.notify();
    }
};
