/*
 * Reads the recap of one year and turns it into display rows. Both the arrival of the context and
 * a new year start the same load, which drops the old recap, reads the new one and stores the
 * answer only if no later load has replaced it. The rows are built again from the stored recap at
 * each read, so raising the change signal is enough to refresh a view.
 */
#include "social_contribution_recap_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "social_contribution_vocabulary.h"
#include "ui/components/format/ops_format.h"

#include <QDate>
#include <QVariantMap>

using namespace Qt::StringLiterals;

SocialContributionRecapState::SocialContributionRecapState(QObject* parent)
    : PageState(parent)
    , m_year(QDate::currentDate().year())
{
}

QVariantList SocialContributionRecapState::years() const
{
    return SocialContributionVocabulary::years();
}

void SocialContributionRecapState::contextReady()
{
    loadTask();
}

void SocialContributionRecapState::chooseYear(int year)
{
    if (year <= 0 || year == m_year)
        return;
    m_year = year;
    loadTask();
}

namespace {

/** The year's recap; a 404 (the recap is not offered here) fails with the web-only text. */
QCoro::Task<SocialContributionRecap> readRecap(Repositories* repos, int year)
{
    // The call is awaited inside the try: returning its task unawaited would let the exception
    // pass this handler by.
    try {
        co_return co_await repos->socialContributions.recap(year);
    } catch (const ApiException& e) {
        if (e.statusCode() == 404)
            throw ApiException(404, scWebOnly());
        throw;
    }
}

} // namespace

QCoro::Task<> SocialContributionRecapState::loadTask()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Cleared first, so that the former year's figures never stand under the new year while the
    // read runs.
    m_recap.reset();
    // A 401 ends the session; the recap shows the message meanwhile.
    QCoro::Task<std::optional<SocialContributionRecap>> reading = load(readRecap(repos, m_year), zvTr(u"Erreur"_s));
    // Taken once `load` has been called, so that it stands for this load and not for the one it
    // replaces.
    const Guard g = currentGeneration();
    Q_EMIT changed();
    const std::optional<SocialContributionRecap> recap = co_await std::move(reading);
    if (!g)
        co_return;
    m_recap = recap;
    Q_EMIT changed();
    Q_EMIT loaded();
}

QVariantList SocialContributionRecapState::lines() const
{
    QVariantList out;
    if (!m_recap)
        return out;
    for (const SocialContribution& c : m_recap->contributions) {
        const std::optional<SocialContributionTypeInfo> info = scTypeInfo(c.contributionType);
        const QString sent = c.contributionTypeLabel.value_or(QString());
        const QString typeLabel = sent.isEmpty() ? (info ? info->label : c.contributionType) : zvTrSent(sent, info ? info->label : QString());
        QString paid = opsMoney(c.totalPaid());
        // The euro sign is kept on the total only; `trimmed` then drops the space left at the end.
        paid.remove(u'€');
        out.append(QVariantMap { { u"name"_s, scDisplayName(c) }, { u"reference"_s, c.reference }, { u"progress"_s, c.progressPercent() },
            { u"paidLine"_s, QString(paid.trimmed() + u" / "_s + opsMoney(c.totalAmount)) }, { u"typeLabel"_s, typeLabel } });
    }
    return out;
}

#include "moc_social_contribution_recap_state.cpp"
