#pragma once

#include "community_page_state.h"
#include "data/models/community_content.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** A percentage without its sign: a whole number as it is ("50"), else one decimal with a point ("33.3"). */
[[nodiscard]] QString communityPct(double value);
/** A bar's fill: the fraction limited to 0..1. */
[[nodiscard]] double communityBarFraction(double fraction);
/** A poll card's values: { id, path, title, typeLabel, expired, ends, meta, bars }; bars hold the first three options once votes exist. */
[[nodiscard]] QVariantMap communityPollCard(const CommunityPoll& poll);
/** The options ticked after a tap: one option alone for a single choice, else the option toggled (added at the end). */
[[nodiscard]] QList<qint64> communityPollSelect(const QList<qint64>& selection, qint64 optionId, bool singleChoice);

/** The community's polls: the active ones and the closed ones, read together. */
class CommunityPollsState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** Each a communityPollCard. */
    Q_PROPERTY(QVariantList active READ activeCards NOTIFY pollsChanged)
    Q_PROPERTY(QVariantList closed READ closedCards NOTIFY pollsChanged)
    /** The membership status says the user is a member (false until it is read, and when it cannot be). */
    Q_PROPERTY(bool member READ member NOTIFY memberChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityPollsState(QObject* parent = nullptr);

    [[nodiscard]] QVariantList activeCards() const;
    [[nodiscard]] QVariantList closedCards() const;
    [[nodiscard]] bool member() const { return m_member; }
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    Q_INVOKABLE void load();

Q_SIGNALS:
    void pollsChanged();
    void memberChanged();

protected:
    void contextReady() override;

private:
    QCoro::Task<> doLoad();

    QList<CommunityPoll> m_active;
    QList<CommunityPoll> m_closed;
    bool m_member = false;
    CommunityFailure m_failure;
};

/** One poll: its options to tick and the vote for members, or its results once voted or expired. */
class CommunityPollShowState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The poll's identifier as the route gives it; a new one reads that poll. */
    Q_PROPERTY(QString routeId READ routeId WRITE setRouteId NOTIFY routeIdChanged)
    /** { id, title, description, typeLabel, anonymous, endsShown, expired, endsText, meta }. */
    Q_PROPERTY(QVariantMap poll READ pollCard NOTIFY pollChanged)
    Q_PROPERTY(bool resultsShown READ resultsShown NOTIFY pollChanged)
    Q_PROPERTY(bool singleChoice READ singleChoice NOTIFY pollChanged)
    /** Each { id, label, selected, votes, pct, fraction, chosen } (chosen: the user's own result): the poll's, with the ticks. */
    Q_PROPERTY(QVariantList options READ optionRows NOTIFY optionsChanged)
    /** An option is ticked. */
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY optionsChanged)
    Q_PROPERTY(bool voting READ acting NOTIFY actingChanged)
    Q_PROPERTY(bool member READ member NOTIFY memberChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityPollShowState(QObject* parent = nullptr);

    [[nodiscard]] QString routeId() const { return m_route.id(); }
    void setRouteId(const QString& routeId);
    [[nodiscard]] bool hasSelection() const { return !m_selection.isEmpty(); }
    [[nodiscard]] bool member() const { return m_member; }
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    [[nodiscard]] QVariantMap pollCard() const;
    [[nodiscard]] QVariantList optionRows() const;
    [[nodiscard]] bool resultsShown() const { return m_poll && (m_poll->hasVoted || m_poll->isExpired); }
    [[nodiscard]] bool singleChoice() const { return m_poll && m_poll->type == u"single_choice"; }
    /** "Voter" takes presses: a selection and no vote running. */
    [[nodiscard]] bool canVote() const { return !m_selection.isEmpty() && !acting(); }
    [[nodiscard]] const QList<qint64>& selection() const { return m_selection; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void toggle(qint64 optionId);
    Q_INVOKABLE void vote();

Q_SIGNALS:
    void routeIdChanged();
    void pollChanged();
    void optionsChanged();
    void memberChanged();

protected:
    void contextReady() override;

private:
    QCoro::Task<> doLoad();
    QCoro::Task<> doVote();
    /** A poll read or answered by a vote becomes the shown one. */
    void showPoll(CommunityPoll poll);

    CommunityRoute m_route;
    std::optional<CommunityPoll> m_poll;
    QList<qint64> m_selection;
    bool m_member = false;
    CommunityFailure m_failure;
};

/**
 * The poll proposal form, which only the web front end sends: its option fields (two at least, added and removed by
 * the user), the type and the anonymous box. Nothing entered leaves the page.
 */
class CommunityPollCreateState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** Each { text, placeholder, removable }, in display order. */
    Q_PROPERTY(QVariantList options READ optionRows NOTIFY optionsChanged)
    Q_PROPERTY(QString pollType READ pollType WRITE setPollType NOTIFY pollTypeChanged)
    Q_PROPERTY(bool anonymous READ anonymous WRITE setAnonymous NOTIFY anonymousChanged)
    /** The select's items, { value, label }. */
    Q_PROPERTY(QVariantList types READ types NOTIFY textsChanged)
    /** "La création de sondages se fait sur <host of the web front end>." */
    Q_PROPERTY(QString webNotice READ webNotice NOTIFY textsChanged)

public:
    using PageState::PageState;

    [[nodiscard]] QVariantList optionRows() const;
    [[nodiscard]] const QStringList& optionTexts() const { return m_options; }
    [[nodiscard]] QString pollType() const { return m_type; }
    /** A cleared choice (an empty value) goes back to "single_choice". */
    void setPollType(const QString& type);
    [[nodiscard]] bool anonymous() const { return m_anonymous; }
    void setAnonymous(bool anonymous);
    [[nodiscard]] static QVariantList types();
    [[nodiscard]] static QString webNotice();

    Q_INVOKABLE void addOption();
    /** Takes the option out, unless two are left. */
    Q_INVOKABLE void removeOption(int index);
    Q_INVOKABLE void setOptionText(int index, const QString& text);
    /** The web-only notice of the form's submission. */
    Q_INVOKABLE void showWebOnly(const QString& label) const;

Q_SIGNALS:
    /** An option field was added or taken out (not a text typed into one). */
    void optionsChanged();
    /** The select's labels and the notice are in another language. */
    void textsChanged();
    void pollTypeChanged();
    void anonymousChanged();

private:
    QStringList m_options { QString(), QString() };
    QString m_type = QStringLiteral("single_choice");
    bool m_anonymous = false;
};
