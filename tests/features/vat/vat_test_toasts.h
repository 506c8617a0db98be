#pragma once

#include "ui/components/overlays/zv_toasts.h"

#include <QString>

/** The message of the last toast shown, empty when none was (the VAT tests read their feedback there). */
inline QString vatLastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}
