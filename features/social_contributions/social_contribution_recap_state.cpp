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
    setLoading(true); // the recap opens on its placeholders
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

QCoro::Task<> SocialContributionRecapState::loadTask()
{
    const Guard g = newGeneration();
    setLoading(true);
    setError(std::nullopt);
    m_recap.reset();
    Q_EMIT changed();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    std::exception_ptr failure;
    SocialContributionRecap recap;
    try {
        recap = co_await repos->socialContributions.recap(m_year);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!g)
        co_return;
    if (failure) {
        // A 401 ends the session; the recap shows the message meanwhile.
        (void)report(failure, QString(), PageContext::Report::Quiet);
        try {
            std::rethrow_exception(failure);
        } catch (const ApiException& e) {
            setError(e.statusCode() == 404 ? scWebOnly() : e.message());
        } catch (...) {
            setError(zvTr(u"Erreur"_s));
        }
    } else {
        m_recap = recap;
    }
    setLoading(false);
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
        paid.remove(u'€');
        out.append(QVariantMap { { u"name"_s, scDisplayName(c) }, { u"reference"_s, c.reference }, { u"progress"_s, c.progressPercent() },
            { u"paidLine"_s, QString(paid.trimmed() + u" / "_s + opsMoney(c.totalAmount)) }, { u"typeLabel"_s, typeLabel } });
    }
    return out;
}

#include "moc_social_contribution_recap_state.cpp"
