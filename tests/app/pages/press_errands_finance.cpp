#include "press_errands.h"

using namespace Qt::StringLiterals;

namespace page_presses {

/** The errands of credits, payment plans, social contributions, tax estimation, income categories, depreciations, VAT, the tasks. */
QList<Errand> financeErrands()
{
    return {
        // The paid periods first: the list shows the first periods only until it is scrolled.
        { u"/vat"_s, { pressed(u"ZvChipGroup «chipSlot#» in chip#"_s, 3), pressed(u"VatDeclarationCard «Payée» in vatPaidMenu"_s) },
            u"ZvMenuRow «Démarquer comme payée» in menuPanel"_s },
    };
}

} // namespace page_presses
