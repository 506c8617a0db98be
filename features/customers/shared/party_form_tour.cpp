/*
 * Carries out the steps that tours share on a party form, reaching it only through its handle.
 * Names get a mark for the clean-up, a sample VAT number is chosen, the VIES check is awaited, and
 * a save is recorded under its new id. The handle is held in a QPointer because the form can go
 * away during a wait.
 */
#include "party_form_tour.h"

#include "app/demo/demo_step_context.h"
#include "party_form_demo_handle.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <qcorotimer.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace PartyFormTour {

namespace {

constexpr std::chrono::milliseconds kViesWait { 8000 };
constexpr std::chrono::milliseconds kViesPoll { 150 };

QString vatKey(const QString& text)
{
    static const QRegularExpression other(u"[^A-Za-z0-9]"_s);
    return QString(text).remove(other).toUpper();
}

} // namespace

QString markedCompany(const QString& current, const QString& fallback)
{
    // Removing every mark first keeps repeated runs from piling them up: "Boulangerie (démo)"
    // comes back unchanged.
    const QString base = QString(current).remove(demoMark.toString()).trimmed();
    return (base.isEmpty() ? fallback : base) + u' ' + demoMark.toString();
}

QString firstFreeVat(const QStringList& samples, const QStringList& used)
{
    QSet<QString> taken;
    for (const QString& vat : used)
        taken.insert(vatKey(vat));
    for (const QString& number : samples) {
        // Only the used numbers are normalised, so samples must already be upper-case letters and
        // digits: a used "be 0123.456.789" rules out the sample "BE0123456789".
        if (!taken.contains(number))
            return number;
    }
    return samples.isEmpty() ? QString() : samples.first();
}

QCoro::Task<> runVies(PartyFormDemoHandle* form)
{
    QPointer<PartyFormDemoHandle> guarded(form);
    if (!guarded)
        co_return;
    co_await guarded->checkVies();
    const auto deadline = std::chrono::steady_clock::now() + kViesWait;
    // Reaching the deadline is no failure: the tour goes on with the status still "checking".
    while (guarded && guarded->viesStatus() == u"checking" && std::chrono::steady_clock::now() < deadline)
        co_await QCoro::sleepFor(kViesPoll);
}

QCoro::Task<> saveAndTrack(DemoStepContext context, PartyFormDemoHandle* form, SavedParty saved)
{
    QPointer<PartyFormDemoHandle> handle(form);
    if (!handle)
        failDemoStep(saved.notSaved);
    if (handle->companyName().trimmed().isEmpty())
        handle->setCompanyName(markedCompany(QString(), saved.fallbackCompany));
    // Confirmed ahead of the save, which returns no id while a similar record awaits confirmation.
    handle->confirmDuplicate();
    const std::optional<qint64> id = co_await handle->save();
    if (!id)
        failDemoStep(saved.notSaved);
    context.trackCreated(saved.kind, *id, saved.label);
}

} // namespace PartyFormTour
