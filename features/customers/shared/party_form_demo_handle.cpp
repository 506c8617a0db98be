/*
 * Forwards each call to the std::function the form has put in the matching slot, and does nothing
 * or returns an empty result when the slot is empty. The handle stores no form values itself, so
 * the status and name are asked of the form on each call.
 */
#include "party_form_demo_handle.h"

void PartyFormDemoHandle::setVat(const QString& text)
{
    if (setVatSlot)
        setVatSlot(text);
}

QCoro::Task<> PartyFormDemoHandle::checkVies()
{
    if (checkViesSlot)
        co_await checkViesSlot();
}

QString PartyFormDemoHandle::viesStatus() const
{
    return viesStatusSlot ? viesStatusSlot() : QString();
}

QString PartyFormDemoHandle::companyName() const
{
    return companyNameSlot ? companyNameSlot() : QString();
}

void PartyFormDemoHandle::setCompanyName(const QString& text)
{
    if (setCompanyNameSlot)
        setCompanyNameSlot(text);
}

void PartyFormDemoHandle::setIndividual(bool individual)
{
    if (setIndividualSlot)
        setIndividualSlot(individual);
}

void PartyFormDemoHandle::setIban(const QString& text)
{
    if (setIbanSlot)
        setIbanSlot(text);
}

void PartyFormDemoHandle::confirmDuplicate()
{
    if (confirmDuplicateSlot)
        confirmDuplicateSlot();
}

QCoro::Task<std::optional<qint64>> PartyFormDemoHandle::save()
{
    if (!saveSlot)
        co_return std::nullopt;
    co_return co_await saveSlot();
}

void PartyFormDemoHandle::clear()
{
    // Every slot has to be reset here: one left filled would still call into a form that is
    // leaving. A newly added slot needs its line too.
    setVatSlot = {};
    checkViesSlot = {};
    viesStatusSlot = {};
    companyNameSlot = {};
    setCompanyNameSlot = {};
    setIndividualSlot = {};
    setIbanSlot = {};
    confirmDuplicateSlot = {};
    saveSlot = {};
}

#include "moc_party_form_demo_handle.cpp"
