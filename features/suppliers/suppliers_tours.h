#pragma once

#include "app/demo/tour_model.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <qcorotask.h>

class PartyFormDemoHandle;

/** The suppliers' guided tour: the list, the form filled through VIES with bank details, the save, the detail page and the clean-up. */
namespace SuppliersTours {

/** The area's tours: the single "Créer un fournisseur" tour; built once. */
[[nodiscard]] const QList<DemoTour>& tours();
[[nodiscard]] const DemoTour& createSupplierTour();

/** The Belgian VAT numbers the tour tries, in order (real enterprises known to VIES). */
[[nodiscard]] const QStringList& sampleVatNumbers();
/** The Belgian IBAN the tour enters. */
inline constexpr QStringView sampleIban { u"BE68 5390 0754 7034" };
inline constexpr QStringView defaultCompany { u"Fournisseur de démonstration" };

/** The first sample number that none of the VAT numbers uses (compared on ASCII letters and digits, upper-cased); the first when all are. */
[[nodiscard]] QString firstFreeVat(const QStringList& used);

// The tour's actions, for its steps and for tests.
/** The supplier form's handle, waited for up to 8 s; fails when the form is not open. */
QCoro::Task<PartyFormDemoHandle*> form(DemoStepContext context);
/** A sample VAT number that no supplier of the shop uses; never fails. */
QCoro::Task<QString> pickVat(DemoStepContext context);
/** Marks the form's company name as a demo record. */
QCoro::Task<> tagCompany(DemoStepContext context);
/** Saves the form and records the new supplier for the clean-up; fails when nothing was saved. */
QCoro::Task<> saveAndRecord(DemoStepContext context);

} // namespace SuppliersTours

/** The suppliers area's tour list, as the tour registry joins it. */
QList<DemoTour> areaTours_suppliers();
