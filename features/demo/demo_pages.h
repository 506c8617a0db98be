#pragma once

#include "app/router/page_spec.h"

#include <QString>

#include <optional>

class PageRegistry;

/** Registers the demo entry page at "/demo". */
void registerPages_demo(PageRegistry& registry);

namespace DemoPages {
/** The entry page, with the tour a link asked for. */
PageSpec entry(std::optional<QString> tourId);
} // namespace DemoPages
