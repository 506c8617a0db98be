#include "press_errands.h"

using namespace Qt::StringLiterals;

namespace page_presses {

/** The errands of the agenda, the community, the messenger, HR. */
QList<Errand> peopleErrands()
{
    return {};
}

} // namespace page_presses
