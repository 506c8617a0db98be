#include "press_errands.h"

using namespace Qt::StringLiterals;

namespace page_presses {

/** The errands of the company's and the user's settings, Peppol, the integrations, the API keys, the stores, the notifications. */
QList<Errand> settingsErrands()
{
    return {};
}

} // namespace page_presses
