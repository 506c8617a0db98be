/*
 * Joins the five areas' errands into one list, built on the first call and returned by reference
 * ever after.
 */
#include "press_errands.h"

namespace page_presses {

const QList<Errand>& errands()
{
    static const QList<Errand> all = [] {
        QList<Errand> list;
        list += bankAndDocumentsErrands();
        list += financeErrands();
        list += settingsErrands();
        list += peopleErrands();
        list += roundErrands();
        return list;
    }();
    return all;
}

} // namespace page_presses
