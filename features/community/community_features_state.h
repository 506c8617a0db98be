#pragma once

#include "app/pages/page_state.h"
#include "app/pages/paged_list_state.h"
#include "community_page_state.h"
#include "data/models/community_content.h"
#include "data/models/community_pages.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** How many list pages the counters read at most. */
inline constexpr int kCommunityFeatureStatsPages = 20;

/** The sort keys and the status keys of the tabs, in tab order. */
[[nodiscard]] QStringList communityFeatureSorts();
[[nodiscard]] QStringList communityFeatureStatuses();
/** The position of the key among the keys; 0 (the first tab) when it is not one of them. */
[[nodiscard]] int communityTabIndex(const QStringList& keys, const QString& key);
/** A vote count as a card shows it: { text, tone } with "+12"/"up", "-3"/"down" or "0"/"zero". */
[[nodiscard]] QVariantMap communityFeatureVotes(qint64 votes);
/** The counters over the requests: "total" and the number of requests of each status "planned", "in_progress", "completed". */
[[nodiscard]] QVariantMap communityFeatureCounters(const QList<FeatureRequest>& requests);
/** A request card's values: { id, path, title, votes, voteTone, status, statusLabel, category, author, age, comments }. */
[[nodiscard]] QVariantMap communityFeatureCard(const FeatureRequest& request);

/** The feature requests: a page of the list under a sort and a status, the counters and, for members, the proposal entry. */
class CommunityFeaturesState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    /** The sort and status the route gives (an empty text: "popular" and "all"); a key outside the tabs is sent as it is. */
    Q_PROPERTY(QString sort READ sort WRITE setSort NOTIFY sortChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY sortChanged)
    Q_PROPERTY(int statusIndex READ statusIndex NOTIFY statusChanged)
    /** The cards of the page shown (communityFeatureCard); its `empty` says that the page's answer holds no request. */
    Q_PROPERTY(ZvRowsModel* cards READ cardModel CONSTANT)
    /** The counters once read (communityFeatureCounters); empty while they are collected. */
    Q_PROPERTY(QVariantMap stats READ stats NOTIFY statsChanged)
    /** The counters' pages have answered (read or failed). */
    Q_PROPERTY(bool statsReady READ statsReady NOTIFY statsChanged)
    /** Whether the counters were read: not when their first page failed (they show "—"). */
    Q_PROPERTY(bool statsRead READ statsRead NOTIFY statsChanged)
    /** The membership status says the user is a member (false until it is read, and when it cannot be). */
    Q_PROPERTY(bool member READ member NOTIFY memberChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityFeaturesState(QObject* parent = nullptr);

    [[nodiscard]] QString sort() const { return m_sort; }
    void setSort(const QString& sort);
    [[nodiscard]] QString status() const { return m_status; }
    void setStatus(const QString& status);
    [[nodiscard]] int sortIndex() const { return communityTabIndex(communityFeatureSorts(), m_sort); }
    [[nodiscard]] int statusIndex() const { return communityTabIndex(communityFeatureStatuses(), m_status); }
    [[nodiscard]] ZvRowsModel* cardModel() const { return m_cards; }
    [[nodiscard]] const QVariantList& cards() const { return m_cards->values(); }
    [[nodiscard]] QVariantMap stats() const { return m_stats.value_or(QVariantMap()); }
    [[nodiscard]] bool statsReady() const { return m_statsAnswered; }
    [[nodiscard]] bool statsRead() const { return m_stats.has_value(); }
    [[nodiscard]] bool member() const { return m_member; }
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    /** Loads the list under the current keys and page (also the error view's retry). */
    Q_INVOKABLE void load();
    Q_INVOKABLE void chooseSort(int index);
    Q_INVOKABLE void chooseStatus(int index);

Q_SIGNALS:
    void sortChanged();
    void statusChanged();
    void statsChanged();
    void memberChanged();

protected:
    void contextReady() override;
    void pageMoved() override { load(); }

private:
    QCoro::Task<> doLoad();
    QCoro::Task<> doLoadStats();
    /** A sort or status chosen (already announced): page 1 under the new keys, once the page has started. */
    void keysMoved();

    QString m_sort = QStringLiteral("popular");
    QString m_status = QStringLiteral("all");
    std::optional<QVariantMap> m_stats;
    bool m_statsAnswered = false;
    ZvRowsModel* const m_cards;
    bool m_started = false;
    bool m_member = false;
    CommunityFailure m_failure;
};

/** One feature request: its card, the official answer, the vote box, the comments and the composer for members. */
class CommunityFeatureShowState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The request's identifier as the route gives it; a new one reads that request. */
    Q_PROPERTY(QString routeId READ routeId WRITE setRouteId NOTIFY routeIdChanged)
    /** { id, title, status, statusLabel, category, hasAuthor, authorName, authorPath, age, comments, text, adminResponse }. */
    Q_PROPERTY(QVariantMap feature READ featureCard NOTIFY featureChanged)
    /** Each a communityCommentRow with the team's answers highlighted. */
    Q_PROPERTY(QVariantList comments READ commentRows NOTIFY featureChanged)
    Q_PROPERTY(QString commentsTitle READ commentsTitle NOTIFY featureChanged)
    /** The score and the user's own vote: the request's as read, then each vote's answer. */
    Q_PROPERTY(qint64 votesCount READ votesCount NOTIFY voteChanged)
    Q_PROPERTY(int myVote READ myVote NOTIFY voteChanged)
    /** A vote is sent: a press meanwhile sends nothing. */
    Q_PROPERTY(bool voting READ voting NOTIFY actingChanged)
    Q_PROPERTY(bool commenting READ commenting NOTIFY actingChanged)
    Q_PROPERTY(bool member READ member NOTIFY memberChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityFeatureShowState(QObject* parent = nullptr);

    [[nodiscard]] QString routeId() const { return m_route.id(); }
    void setRouteId(const QString& routeId);
    [[nodiscard]] QVariantMap featureCard() const;
    [[nodiscard]] QVariantList commentRows() const;
    [[nodiscard]] QString commentsTitle() const;
    [[nodiscard]] qint64 votesCount() const { return m_votes; }
    [[nodiscard]] int myVote() const { return int(m_myVote); }
    [[nodiscard]] bool voting() const;
    [[nodiscard]] bool commenting() const;
    [[nodiscard]] bool member() const { return m_member; }
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    Q_INVOKABLE void load(bool silent = false);
    /** Sends the pressed button's value (1 or -1); a press while a vote is sent is ignored. */
    Q_INVOKABLE void vote(int value);
    Q_INVOKABLE void comment(const QString& text);

Q_SIGNALS:
    void routeIdChanged();
    void featureChanged();
    void voteChanged();
    void memberChanged();
    void commentFinished(bool posted);

protected:
    void contextReady() override;

private:
    QCoro::Task<> doLoad(bool silent);
    QCoro::Task<> doVote(int value);
    QCoro::Task<> doComment(QString text);

    CommunityRoute m_route;
    std::optional<FeatureRequestDetail> m_detail;
    qint64 m_votes = 0;
    qint64 m_myVote = 0;
    bool m_member = false;
    CommunityFailure m_failure;
};

/** The proposal form: a title, a category and a description checked on submission; the new request opens once sent. */
class CommunityFeatureCreateState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    /** The fields' errors of the last submission ("Ce champ est obligatoire."), empty for none. */
    Q_PROPERTY(QString titleError READ titleError NOTIFY fieldErrorsChanged)
    Q_PROPERTY(QString descriptionError READ descriptionError NOTIFY fieldErrorsChanged)
    Q_PROPERTY(bool submitting READ acting NOTIFY actingChanged)

public:
    using PageState::PageState;

    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString& title);
    [[nodiscard]] QString category() const { return m_category; }
    void setCategory(const QString& category);
    [[nodiscard]] QString description() const { return m_description; }
    void setDescription(const QString& description);
    [[nodiscard]] QString titleError() const { return m_titleError; }
    [[nodiscard]] QString descriptionError() const { return m_descriptionError; }

    Q_INVOKABLE void submit();

Q_SIGNALS:
    void titleChanged();
    void categoryChanged();
    void descriptionChanged();
    void fieldErrorsChanged();

private:
    QCoro::Task<> doSubmit();

    QString m_title;
    QString m_category;
    QString m_description;
    QString m_titleError;
    QString m_descriptionError;
};
