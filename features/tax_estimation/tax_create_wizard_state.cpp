/*
 * Drives a three-step wizard that creates a tax estimation, and opens the modal around it. The
 * activity decides whether step 2 is visited; only the notes and the year are sent to the backend.
 * A success emits created() with the new record, which showTaxEstimationCreateModal() then looks
 * for in the modal's closing value, while a refusal with a message unlocks the wizard and shows
 * the text.
 */
#include "tax_create_wizard_state.h"

#include "app/pages/page_context.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "income_folder_action.h"
#include "tax_kit.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QDate>
#include <QJSValue>
#include <QUrl>

using namespace Qt::StringLiterals;

TaxCreateWizardState::TaxCreateWizardState(QObject* parent)
    : PageState(parent)
    , m_year(QDate::currentDate().year())
{
}

void TaxCreateWizardState::setActivity(const QString& activity)
{
    if (activity == m_activity)
        return;
    m_activity = activity;
    Q_EMIT stateChanged();
}

void TaxCreateWizardState::setSkipSlips(bool skip)
{
    if (skip == m_skip)
        return;
    m_skip = skip;
    Q_EMIT stateChanged();
}

void TaxCreateWizardState::setYear(int year)
{
    if (year <= 0 || year == m_year)
        return;
    m_year = year;
    Q_EMIT stateChanged();
}

void TaxCreateWizardState::setNotes(const QString& notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    Q_EMIT stateChanged();
}

QVariantList TaxCreateWizardState::years() const
{
    QVariantList out;
    for (int y : TaxKit::yearsOffered(QDate::currentDate()))
        out.append(y);
    return out;
}

// With the "main" activity step 2 is skipped, so the path is 1, 3; otherwise it is 1, 2, 3. At
// step 3 the step stays as it is.
void TaxCreateWizardState::next()
{
    if (m_step == 1)
        m_step = m_activity == "main"_L1 ? 3 : 2;
    else if (m_step == 2)
        m_step = 3;
    Q_EMIT stateChanged();
}

// Mirrors next() using the activity chosen now, so "main" goes from 3 straight to 1. Going back is
// blocked while a creation runs.
void TaxCreateWizardState::previous()
{
    if (m_submitting)
        return;
    if (m_step == 2)
        m_step = 1;
    else if (m_step == 3)
        m_step = m_activity == "main"_L1 ? 1 : 2;
    Q_EMIT stateChanged();
}

void TaxCreateWizardState::submit()
{
    if (m_submitting)
        return;
    submitTask();
}

// The repositories are checked before m_submitting is raised, so leaving early does not lock the
// wizard.
QCoro::Task<> TaxCreateWizardState::submitTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    m_submitting = true;
    m_submitError.reset();
    Q_EMIT stateChanged();
    // The backend's message, else the fallback, in the wizard; a 401 ends the session (no message).
    const std::optional<TaxEstimation> estimation = co_await act([repos, notes = m_notes, year = m_year] { return repos->taxEstimations.create(notes, year); },
        zvTr(u"Erreur lors de la création de l'estimation."_s),
        { .name = u"submit"_s,
            .success = zvTr(u"Estimation fiscale créée avec succès."_s),
            .how = PageContext::Report::Quiet,
            .failed = [this](const std::optional<QString>& message, std::exception_ptr) {
                if (!message)
                    return;
                m_submitting = false;
                m_submitError = *message;
                Q_EMIT stateChanged();
                Q_EMIT failed();
            } });
    if (!estimation)
        co_return;
    Q_EMIT created(QVariant::fromValue(*estimation));
}

QCoro::Task<std::optional<TaxEstimation>> showTaxEstimationCreateModal(QPointer<PageContext> context)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/TaxEstimation/TaxCreateWizard.qml"_s);
    options.title = u"Nouvelle estimation fiscale"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF1EC));
    options.size = ZvModalSize::Md;
    QVariant closed = co_await context->modal(options);
    if (closed.canConvert<QJSValue>())
        closed = closed.value<QJSValue>().toVariant();
    // A dismissed modal gives a value that does not convert, and id 0 marks an estimation that was
    // never created; both return nothing.
    if (!closed.canConvert<TaxEstimation>() || closed.value<TaxEstimation>().id == 0)
        co_return std::nullopt;
    co_return closed.value<TaxEstimation>();
}

#include "moc_tax_create_wizard_state.cpp"
