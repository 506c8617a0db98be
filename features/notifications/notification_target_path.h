#pragma once

#include "data/models/app_notification.h"

#include <QString>

#include <optional>

/**
 * The page of the application a notification is about: a record named in its data, its type, else its link when the
 * link stays on the service (the service's domain or one of its subdomains). None when it leads nowhere here.
 * A data value enters the path as one segment.
 */
[[nodiscard]] std::optional<QString> notificationTargetPath(const AppNotification& notification);
/** The same with the service's domain given. */
[[nodiscard]] std::optional<QString> notificationTargetPath(const AppNotification& notification, const QString& serviceDomain);
