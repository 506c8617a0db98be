#pragma once

#include "app/demo/tour_model.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <qcorotask.h>

class PartyFormDemoHandle;

/** The guided tour of the customers pages: a customer created from its VAT number, saved, shown, then removed. */
namespace CustomersTours {

/** The area's tours: the single customer-creation tour; built once. */
[[nodiscard]] const QList<DemoTour>& tours();
[[nodiscard]] const DemoTour& createCustomerTour();

/** The Belgian VAT numbers the tour types when the user gives none, in the order it tries them. */
[[nodiscard]] const QStringList& builtInVatNumbers();
/** The company name the tour saves when the form has none. */
inline constexpr QStringView defaultCompanyName { u"Client de démonstration" };

// The tour's actions, for its steps and for tests.
/** Marks the company name with a single "(démo)": the form's name without its marks, else the default name. */
void tagCompany(PartyFormDemoHandle& form, const QString& defaultName);
/** The first built-in number no customer of the account has (among the first 200), else the first one; never fails. */
QCoro::Task<QString> pickVat(DemoStepContext context);
/** The open customer form's handle; fails when none registers within the handle wait. */
QCoro::Task<PartyFormDemoHandle*> form(DemoStepContext context);
/** Step 4's Next: a company, a free built-in VAT number, its VIES check. */
QCoro::Task<> fillVat(DemoStepContext context);
/** Step 7's Next: saves the form through its handle and records the customer for the clean-up. */
QCoro::Task<> saveCustomer(DemoStepContext context);

} // namespace CustomersTours

/** The customers area's tour list, as the tour registry joins it. */
QList<DemoTour> areaTours_customers();
