#pragma once

#include "app/demo/demo_step_context.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <qcorotask.h>

class PartyFormDemoHandle;

/** What the customer and supplier tours do alike on a party form, through its tour handle. */
namespace PartyFormTour {

/** The mark that makes a tour's record recognisable for the clean-up. */
// i18n-kept: a mark in record names that the clean-up looks for
inline constexpr QStringView demoMark { u"(démo)" };

/** The company name marked once as a demo record: the trimmed name without its marks (`fallback` when nothing is left), a space, the mark. */
[[nodiscard]] QString markedCompany(const QString& current, const QString& fallback);
/** The first of `samples` that none of `used` matches (compared on ASCII letters and digits, upper-cased); the first when all are used. */
[[nodiscard]] QString firstFreeVat(const QStringList& samples, const QStringList& used);
/** Runs the form's VIES check and waits while it reads "checking", 8 s at most. */
QCoro::Task<> runVies(PartyFormDemoHandle* form);

/** The record a saved party makes for the clean-up, and the companies and message of the save. */
struct SavedParty {
    QString kind; // "customer" or "supplier"
    QString label; // the clean-up's label
    QString fallbackCompany; // the name marked when the form has none
    QString notSaved; // French: the failure when nothing was saved
};
/** Marks an empty company name, confirms a similar party, saves the form and records the party for the clean-up; fails when nothing was saved. */
QCoro::Task<> saveAndTrack(DemoStepContext context, PartyFormDemoHandle* form, SavedParty saved);

} // namespace PartyFormTour
