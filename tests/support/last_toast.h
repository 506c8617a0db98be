#pragma once

#include "ui/components/overlays/zv_toasts.h"

#include <QString>

/** The newest toast of the process; an empty entry when none (tests poll it before the toast comes). */
[[nodiscard]] inline ZvToastModel::Entry lastToastEntry()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? ZvToastModel::Entry {} : entries.last();
}

/** The message of the newest toast of the process, empty when none. */
[[nodiscard]] inline QString lastToastMessage()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}
