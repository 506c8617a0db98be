#pragma once

#include <QtGlobal>

class DemoData;

/**
 * A few hundred generated trips of the first shop over the two years before today, to its customers and suppliers, with
 * some linked documents: the run command's data set and the screenshots that ask for them. Once only.
 */
void addGeneratedRouteSheets(DemoData& data);
