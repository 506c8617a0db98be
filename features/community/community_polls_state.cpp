/*
 * Turns poll records into the maps and lists QML shows, and runs the reads and votes behind them.
 * The list page and the single-poll page keep the last good answer in members and rebuild their
 * cards on each property read, so a change signal is what makes the view fetch new values. On the
 * single-poll page the ticks sit in a selection apart from the poll, and a vote's answer is shown
 * the same way as a read. The proposal form works on local fields alone and sends nothing.
 */
#include "community_polls_state.h"

#include "app/pages/settled_call.h"
#include "app/shell/shell_links.h"
#include "community_membership.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Empty when the poll carries no author, so callers can join the name without testing for one.
QString communityPollAuthor(const CommunityPoll& poll)
{
    return poll.author ? poll.author->displayName : QString();
}

} // namespace

// Scaling by ten before rounding keeps one decimal: 33.333 becomes 333.33, then 333, and 33.3 goes
// to the formatter.
QString communityPct(double value)
{
    // One decimal at most, in the locale's form (a decimal comma).
    return opsNumber(std::round(value * 10.0) / 10.0);
}

// Keeps a bar inside its track: a percentage of 104 arrives as 1.04 and comes back as 1.
double communityBarFraction(double fraction)
{
    return std::clamp(fraction, 0.0, 1.0);
}

QVariantMap communityPollCard(const CommunityPoll& poll)
{
    QVariantList bars;
    // Without votes the list stays empty, so the card carries no bars rather than bars at zero.
    if (poll.votesCount > 0) {
        // mid stops at the list's end, so a poll with two options gives two bars. The fraction is
        // the percentage over 100: 45 becomes 0.45.
        for (const CommunityPollOption& option : poll.options.mid(0, 3))
            bars.append(QVariantMap { { u"label"_s, option.label }, { u"pct"_s, QString(communityPct(option.percentage) + u'%') },
                { u"fraction"_s, communityBarFraction(option.percentage / 100.0) } });
    }
    // Stays empty for an expired poll and for one without a valid end date; otherwise the day and
    // month in local time.
    QString ends;
    if (!poll.isExpired && poll.endsAt && poll.endsAt->isValid())
        ends = poll.endsAt->toLocalTime().toString(u"dd/MM"_s);
    return QVariantMap {
        { u"id"_s, poll.id },
        { u"path"_s, QString(u"/community/polls/"_s + QString::number(poll.id)) },
        { u"title"_s, poll.title },
        { u"typeLabel"_s, pollTypeLabel(poll.type) },
        { u"expired"_s, poll.isExpired },
        { u"ends"_s, ends },
        { u"meta"_s,
            QStringList { communityPollAuthor(poll), QString::number(poll.options.size()) + u' ' + zvTr(u"Options"_s),
                QString::number(poll.votesCount) + u' ' + zvTr(u"Votes totaux"_s) }
                .join(u" · "_s) },
        { u"bars"_s, bars },
    };
}

QList<qint64> communityPollSelect(const QList<qint64>& selection, qint64 optionId, bool singleChoice)
{
    // A single choice replaces rather than toggles, so tapping the ticked option again leaves it
    // ticked.
    if (singleChoice)
        return { optionId };
    // With 3 and 5 ticked, tapping 3 leaves 5, and tapping 7 gives 3, 5, 7.
    QList<qint64> out = selection;
    if (out.contains(optionId))
        out.removeAll(optionId);
    else
        out.append(optionId);
    return out;
}

namespace {

/** The active and the closed polls, both asked for at once: either failure fails the read, once both have ended. */
QCoro::Task<std::pair<QList<CommunityPoll>, QList<CommunityPoll>>> activeAndClosed(CommunityRepository* community)
{
    auto [active, closed] = co_await allOf(community->polls(u"active"_s), community->polls(u"closed"_s));
    co_return std::pair { std::move(active), std::move(closed) };
}

/** The poll the route names (asked for at once; a route that is no number fails as not found). */
QCoro::Task<CommunityPoll> pollOfRoute(CommunityRepository* community, QString routeId)
{
    co_return co_await community->poll(CommunityRoute::number(routeId));
}

} // namespace

// ---- the list ----

CommunityPollsState::CommunityPollsState(QObject* parent)
    : PageState(parent)
{
}

void CommunityPollsState::contextReady()
{
    load();
    // The membership is followed apart from the polls: m_member starts false and is handed over
    // with the signal that announces it.
    communityFollowMember(this, guard(), m_member, &CommunityPollsState::memberChanged);
}

QVariantList CommunityPollsState::activeCards() const
{
    QVariantList out;
    for (const CommunityPoll& poll : m_active)
        out.append(communityPollCard(poll));
    return out;
}

QVariantList CommunityPollsState::closedCards() const
{
    QVariantList out;
    for (const CommunityPoll& poll : m_closed)
        out.append(communityPollCard(poll));
    return out;
}

void CommunityPollsState::load()
{
    // The task is not awaited: the coroutine runs on by itself, and its outcome reaches the view
    // through the signals.
    doLoad();
}

QCoro::Task<> CommunityPollsState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    std::optional<std::pair<QList<CommunityPoll>, QList<CommunityPoll>>> polls
        = co_await PageState::load(m_failure.noting(activeAndClosed(&repositories->community), guard()), communityFailureText());
    // Without a value both lists keep their last contents and pollsChanged is not sent.
    if (!polls)
        co_return;
    // Both lists are replaced before the one signal, so the view never pairs new active polls with
    // old closed ones.
    m_active = std::move(polls->first);
    m_closed = std::move(polls->second);
    Q_EMIT pollsChanged();
}

// ---- one poll ----

CommunityPollShowState::CommunityPollShowState(QObject* parent)
    : PageState(parent)
{
}

void CommunityPollShowState::setRouteId(const QString& routeId)
{
    // The route object keeps the identifier that routeId() returns, and doLoad reads it from
    // there.
    m_route.take(this, routeId, started());
}

void CommunityPollShowState::contextReady()
{
    load();
    communityFollowMember(this, guard(), m_member, &CommunityPollShowState::memberChanged);
}

QVariantMap CommunityPollShowState::pollCard() const
{
    if (!m_poll)
        return {};
    const CommunityPoll& poll = *m_poll;
    // Unlike the card's date, this one is also given for an expired poll; the view gets "expired"
    // beside it.
    const bool ends = poll.endsAt && poll.endsAt->isValid();
    return QVariantMap {
        { u"id"_s, poll.id },
        { u"title"_s, poll.title },
        { u"description"_s, poll.description.value_or(QString()) },
        { u"typeLabel"_s, pollTypeLabel(poll.type) },
        { u"anonymous"_s, poll.isAnonymous },
        { u"endsShown"_s, ends },
        { u"expired"_s, poll.isExpired },
        { u"endsText"_s, ends ? QString(zvTr(u"Se termine le"_s) + u' ' + communityDate(poll.endsAt) + u' ' + communityTime(poll.endsAt)) : QString() },
        { u"meta"_s,
            QStringList { communityPollAuthor(poll), poll.createdAt && poll.createdAt->isValid() ? opsRelative(*poll.createdAt) : QString(),
                zvTr(u"Votes totaux"_s) + u": "_s + QString::number(poll.votesCount) }
                .join(u" · "_s) },
    };
}

QVariantList CommunityPollShowState::optionRows() const
{
    QVariantList out;
    if (!m_poll)
        return out;
    for (const CommunityPollOption& option : m_poll->options) {
        // "selected" is the tick made on this page and "chosen" is what the poll's record says, so
        // the two can differ.
        out.append(QVariantMap { { u"id"_s, option.id }, { u"label"_s, option.label }, { u"selected"_s, m_selection.contains(option.id) },
            { u"votes"_s, QString(u'(' + QString::number(option.votesCount) + u')') }, { u"pct"_s, QString(communityPct(option.percentage) + u"% "_s) },
            { u"fraction"_s, communityBarFraction(option.percentage / 100.0) }, { u"chosen"_s, option.isSelected } });
    }
    return out;
}

void CommunityPollShowState::load()
{
    doLoad();
}

void CommunityPollShowState::toggle(qint64 optionId)
{
    // singleChoice() is false while no poll is loaded, so a tap made then toggles.
    m_selection = communityPollSelect(m_selection, optionId, singleChoice());
    Q_EMIT optionsChanged();
}

void CommunityPollShowState::vote()
{
    // doVote dereferences m_poll at once, so the poll must be tested here first. canVote() also
    // turns away a second press while an action is running.
    if (!canVote() || !m_poll || !context())
        return;
    doVote();
}

void CommunityPollShowState::showPoll(CommunityPoll poll)
{
    m_poll = std::move(poll);
    // The option rows and the poll card both come from m_poll but are announced by different
    // signals; leaving one out would keep part of the page on the old poll.
    Q_EMIT pollChanged();
    Q_EMIT optionsChanged();
}

QCoro::Task<> CommunityPollShowState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    std::optional<CommunityPoll> poll
        = co_await PageState::load(m_failure.noting(pollOfRoute(&repositories->community, routeId()), guard()), communityFailureText());
    // A read without a value leaves the poll already on show in place.
    if (!poll)
        co_return;
    showPoll(std::move(*poll));
}

QCoro::Task<> CommunityPollShowState::doVote()
{
    // The id and the ticks are copied before the first suspension: the user may tick on, or
    // another poll may load, while the vote runs. What was selected at the press is sent, and the
    // answer is compared with the poll voted on.
    const qint64 pollId = m_poll->id;
    const QList<qint64> selection = m_selection;
    const std::optional<CommunityPoll> answer = co_await act([this, pollId, selection] { return repositories()->community.vote(pollId, selection); },
        communityFailureText(), { .success = zvTr(u"Vote enregistré."_s) });
    // An answer that carries no poll (none of this id) leaves the shown poll as it is.
    if (!answer || answer->id != pollId)
        co_return;
    showPoll(*answer);
}

// ---- the proposal form ----

QVariantList CommunityPollCreateState::optionRows() const
{
    QVariantList out;
    // Placeholders count from 1, so index 0 gets number 1. With two fields none is removable; a
    // third makes all three so.
    for (qsizetype i = 0; i < m_options.size(); ++i)
        out.append(QVariantMap { { u"text"_s, m_options.at(i) }, { u"placeholder"_s, QString(zvTr(u"Options"_s) + u' ' + QString::number(i + 1)) },
            { u"removable"_s, m_options.size() > 2 } });
    return out;
}

// Emits on each call, even for the type already held, unlike the anonymous setter.
void CommunityPollCreateState::setPollType(const QString& type)
{
    // A cleared choice announces the type it went back to, so that the select shows it again.
    m_type = type.isEmpty() ? u"single_choice"_s : type;
    Q_EMIT pollTypeChanged();
}

void CommunityPollCreateState::setAnonymous(bool anonymous)
{
    if (m_anonymous == anonymous)
        return;
    m_anonymous = anonymous;
    Q_EMIT anonymousChanged();
}

QVariantList CommunityPollCreateState::types()
{
    return { QVariantMap { { u"value"_s, u"single_choice"_s }, { u"label"_s, zvTr(u"Choix unique"_s) } },
        QVariantMap { { u"value"_s, u"multiple_choice"_s }, { u"label"_s, zvTr(u"Choix multiple"_s) } } };
}

QString CommunityPollCreateState::webNotice()
{
    // Only the host is inserted, without scheme, port or path.
    return zvTr(u"La création de sondages se fait sur {host}."_s, { { u"host"_s, QUrl(ShellLinks::webBaseUrl()).host() } });
}

void CommunityPollCreateState::addOption()
{
    // The new field goes last and starts empty; no upper limit applies here.
    m_options.append(QString());
    Q_EMIT optionsChanged();
}

void CommunityPollCreateState::removeOption(int index)
{
    // Two fields are the floor the form starts from. The range test keeps removeAt within the
    // list: with three fields, index 2 passes and index 3 is ignored.
    if (m_options.size() <= 2 || index < 0 || index >= m_options.size())
        return;
    m_options.removeAt(index);
    Q_EMIT optionsChanged();
}

void CommunityPollCreateState::showWebOnly(const QString& label) const
{
    communityWebOnlyToast(context(), label);
}

// Typed texts are kept by position, so optionRows() gives them back when a field is added or
// removed. An index outside the list is ignored.
void CommunityPollCreateState::setOptionText(int index, const QString& text)
{
    // The text lives here as typed; no change is announced, so the field being edited is not rebuilt.
    if (index >= 0 && index < m_options.size())
        m_options[index] = text;
}

#include "moc_community_polls_state.cpp"
