#include "press_errands.h"

using namespace Qt::StringLiterals;

namespace page_presses {

/** The errands of the bank, the documents, the parties' lists and their groups, the tags. */
QList<Errand> bankAndDocumentsErrands()
{
    return {};
}

} // namespace page_presses
