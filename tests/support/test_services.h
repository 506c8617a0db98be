#pragma once

#include "app/app_services.h"
#include "core/platform/prefs.h"
#include "recording_notifier.h"
#include "test_env.h"

#include <QString>

#include <memory>
#include <optional>

/**
 * The options of an application run in a test: the given API base URL (the stand-in backend's),
 * an in-memory credential store holding the stored token if any, a recording URL opener (handed
 * back through `opener` when asked), a recording desktop notifier and preferences in the given file.
 */
inline AppServicesOptions testServicesOptions(
    const QString& apiBaseUrl, const QString& prefsPath, std::optional<QString> storedToken = std::nullopt, RecordingUrlOpener** opener = nullptr)
{
    auto credentials = std::make_unique<FakeCredentialStore>();
    if (storedToken)
        credentials->entries.insert(QStringLiteral("orvantis_token"), *storedToken);
    auto urlOpener = std::make_unique<RecordingUrlOpener>();
    if (opener)
        *opener = urlOpener.get();
    AppServicesOptions options;
    options.apiBaseUrl = apiBaseUrl;
    options.credentialStore = std::move(credentials);
    options.urlOpener = std::move(urlOpener);
    options.prefs = std::make_unique<Prefs>(prefsPath);
    options.notifier = std::make_unique<RecordingNotifier>();
    return options;
}
