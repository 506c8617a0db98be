#pragma once

#include "app/pages/page_state.h"
#include "app/pages/paged_list_state.h"
#include "community_page_state.h"
#include "data/models/community_content.h"
#include "data/models/community_member.h"
#include "data/models/community_pages.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// ---- the forum's category tree (two levels: the top-level categories and their direct children) ----

/** Each category followed by its direct children, in order. */
[[nodiscard]] QList<ForumCategory> communityFlatten(const QList<ForumCategory>& categories);
/** The category a route key names: a number by id, anything else by slug, over the flattened tree; none when nothing matches. */
[[nodiscard]] std::optional<ForumCategory> communityFindCategory(const QList<ForumCategory>& categories, const QString& key);
/** The top-level category whose id is the category's parent id; none for a top-level category. */
[[nodiscard]] std::optional<ForumCategory> communityParentOf(const QList<ForumCategory>& categories, const ForumCategory& category);

/** How a category's icon box is drawn: its light colours (the view fits them to the theme, communityCategoryTone) and its glyph. */
struct CommunityCategoryLook {
    QColor background;
    QColor iconColor;
    ZvGlyph glyph;
};
/** The colours come from the category when it has a background colour, else from the parent (else the category); the glyph is the category's own. */
[[nodiscard]] CommunityCategoryLook communityCategoryLook(const ForumCategory& category, const std::optional<ForumCategory>& parent, bool child);

/** The topics of the lists merged by id (a topic met again replaces the first but keeps its place), newest first, the first `count`. */
[[nodiscard]] QList<ForumTopic> communityRecentTopics(const QList<QList<ForumTopic>>& lists, int count = 5);

/**
 * The forum's home: the category tree with each category's children, the newest topics across the forum, the counts of
 * the statistics block, and whether the user may start a topic.
 */
class CommunityForumIndexState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The recent topics are read (after the tree, from every category's first page). */
    Q_PROPERTY(bool loadingRecent READ loadingRecent NOTIFY recentChanged)
    Q_PROPERTY(bool member READ member NOTIFY memberChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)
    /** The top-level categories, each a map of display values with its "children". */
    Q_PROPERTY(QVariantList categories READ categoryRows NOTIFY categoriesChanged)
    /** The recent topics, each { title, author, age, path }. */
    Q_PROPERTY(QVariantList recent READ recentRows NOTIFY recentChanged)
    Q_PROPERTY(QString categoriesCount READ categoriesCount NOTIFY categoriesChanged)
    Q_PROPERTY(QString topicsCount READ topicsCount NOTIFY categoriesChanged)

public:
    explicit CommunityForumIndexState(QObject* parent = nullptr);

    [[nodiscard]] bool loadingRecent() const { return m_loadingRecent; }
    [[nodiscard]] bool member() const { return m_member; }
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }
    [[nodiscard]] QVariantList categoryRows() const;
    [[nodiscard]] QVariantList recentRows() const;
    [[nodiscard]] QString categoriesCount() const;
    [[nodiscard]] QString topicsCount() const;
    [[nodiscard]] const QList<ForumCategory>& categories() const { return m_categories; }
    [[nodiscard]] const QList<ForumTopic>& recent() const { return m_recent; }

    /** Loads the tree, then every category's first page of topics for the recent ones; also the error view's retry. */
    Q_INVOKABLE void load();

Q_SIGNALS:
    void categoriesChanged();
    void recentChanged();
    void memberChanged();

protected:
    void contextReady() override { load(); }

private:
    QCoro::Task<> doLoad();
    void setLoadingRecent(bool loading);

    QList<ForumCategory> m_categories;
    bool m_categoriesRead = false; // the statistics are "—" until the categories are read, and after a load of them failed
    QList<ForumTopic> m_recent;
    bool m_loadingRecent = true;
    bool m_member = false;
    CommunityFailure m_failure;
};

/** The display values of one topic row of a category: marks, title, author, category, age, counters and path. */
[[nodiscard]] QVariantMap communityTopicRow(const ForumTopic& topic);

/**
 * One forum category's topics, page by page, under its header (the category by id or slug, its parent's description
 * when it has none) and its sub-categories. The tree is read once and reused by every later page.
 */
class CommunityForumCategoryState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    /** The route's key: the category's id or its slug; a new one goes back to page 1 and reads that category. */
    Q_PROPERTY(QString routeId READ routeId WRITE setRouteId NOTIFY routeIdChanged)
    Q_PROPERTY(QString title READ title NOTIFY categoryChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY categoryChanged)
    Q_PROPERTY(QString createPath READ createPath NOTIFY categoryChanged)
    /** The header's icon box: { found, glyph, iconBackground, iconColor } (its light colours). */
    Q_PROPERTY(QVariantMap headerIcon READ headerIcon NOTIFY categoryChanged)
    /** The found category's children, each { name, topicsText, path, glyph, iconBackground, iconColor }. */
    Q_PROPERTY(QVariantList children READ childRows NOTIFY categoryChanged)
    /** The topics of the page shown, each a communityTopicRow. */
    Q_PROPERTY(ZvRowsModel* topics READ topicModel CONSTANT)
    Q_PROPERTY(bool member READ member NOTIFY memberChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityForumCategoryState(QObject* parent = nullptr);

    [[nodiscard]] QString routeId() const { return m_route.id(); }
    void setRouteId(const QString& routeId);
    [[nodiscard]] bool member() const { return m_member; }
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QString createPath() const;
    [[nodiscard]] QVariantMap headerIcon() const;
    [[nodiscard]] QVariantList childRows() const;
    [[nodiscard]] ZvRowsModel* topicModel() const { return m_topicRows; }
    [[nodiscard]] const QVariantList& topicRows() const { return m_topicRows->values(); }
    [[nodiscard]] const std::optional<ForumCategory>& found() const { return m_found; }
    [[nodiscard]] const ForumTopicsPage& topicsPage() const { return m_topics; }

    /** Loads the requested page (also the error view's retry). */
    Q_INVOKABLE void load();

Q_SIGNALS:
    void routeIdChanged();
    void categoryChanged();
    void memberChanged();

protected:
    void contextReady() override { load(); }
    void pageMoved() override { load(); }

private:
    struct CategoryTopics {
        QList<ForumCategory> categories;
        std::optional<ForumCategory> found;
        ForumTopicsPage topics;
    };
    QCoro::Task<> doLoad();
    /** The tree (read when not known yet), the category of the key in it, and the requested page of its topics. */
    QCoro::Task<CategoryTopics> fetchTopics(QList<ForumCategory> categories, QString key, int requested);

    CommunityRoute m_route;
    QList<ForumCategory> m_categories;
    std::optional<ForumCategory> m_found;
    ForumTopicsPage m_topics;
    ZvRowsModel* const m_topicRows;
    bool m_member = false;
    CommunityFailure m_failure;
};

/**
 * One forum topic: the topic card, one page of its posts with their replies one level deep, the reply composer for
 * members of an open topic, and the solution mark for the topic's author. Only the newest load's answer applies.
 */
class CommunityForumTopicState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    /** The topic's identifier as the route gives it; a new one goes back to page 1 and reads that topic. */
    Q_PROPERTY(QString routeId READ routeId WRITE setRouteId NOTIFY routeIdChanged)
    /** The topic card's values (empty before the first answer). */
    Q_PROPERTY(QVariantMap topic READ topicCard NOTIFY topicChanged)
    /** The posts of the page, each with its first-level "replies". */
    Q_PROPERTY(ZvRowsModel* posts READ postModel CONSTANT)
    /** The topic and the membership status come together: who may reply and mark the solution follows both. */
    Q_PROPERTY(bool author READ author NOTIFY topicChanged)
    Q_PROPERTY(bool replyAllowed READ replyAllowed NOTIFY topicChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY topicChanged)
    Q_PROPERTY(bool replying READ replying NOTIFY actingChanged)
    /** A solution mark is sent: the other marks take no press meanwhile. */
    Q_PROPERTY(bool marking READ marking NOTIFY actingChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityForumTopicState(QObject* parent = nullptr);

    [[nodiscard]] QString routeId() const { return m_route.id(); }
    void setRouteId(const QString& routeId);
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    [[nodiscard]] QVariantMap topicCard() const;
    [[nodiscard]] ZvRowsModel* postModel() const { return m_postRows; }
    [[nodiscard]] const QVariantList& postRows() const { return m_postRows->values(); }
    [[nodiscard]] bool member() const { return m_status && m_status->isMember; }
    [[nodiscard]] bool author() const;
    [[nodiscard]] bool replyAllowed() const { return member() && !locked(); }
    [[nodiscard]] bool locked() const { return m_detail && m_detail->topic.isLocked; }
    [[nodiscard]] bool replying() const;
    [[nodiscard]] bool marking() const;
    [[nodiscard]] const std::optional<ForumTopicDetail>& detail() const { return m_detail; }

    /** Loads the requested page; silent keeps the topic on screen while it refreshes. */
    Q_INVOKABLE void load(bool silent = false);
    /** Posts a reply to the topic; replyFinished tells whether it was posted. A second one while one runs is ignored. */
    Q_INVOKABLE void reply(const QString& text);
    /** Marks the post as the topic's solution; presses while a mark runs are ignored. */
    Q_INVOKABLE void markSolution(qint64 postId);

Q_SIGNALS:
    void routeIdChanged();
    void topicChanged();
    void replyFinished(bool posted);

protected:
    void contextReady() override { load(); }
    void pageMoved() override { doLoad(false); }
    void retranslate() override { refreshPosts(); }

private:
    /** The page's posts with their replies (the model keeps the rows that did not change). */
    void refreshPosts();
    QCoro::Task<> doLoad(bool silent);
    QCoro::Task<> doReply(QString text);
    QCoro::Task<> doMark(qint64 postId);

    CommunityRoute m_route;
    CommunityFailure m_failure;
    std::optional<ForumTopicDetail> m_detail;
    std::optional<CommunityStatus> m_status;
    ZvRowsModel* const m_postRows;
};

/** The form of a new forum topic: a category of the tree, a title and a content; the new topic opens once created. */
class CommunityTopicCreateState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The category the route preselects; -1 for none. */
    Q_PROPERTY(qint64 preselected READ preselected WRITE setPreselected NOTIFY preselectedChanged)
    Q_PROPERTY(bool submitting READ acting NOTIFY actingChanged)
    /** The select's items: each category of the tree then its children ("└ " before a child's name). */
    Q_PROPERTY(QVariantList options READ options NOTIFY optionsChanged)
    /** The chosen category id, null for none. */
    Q_PROPERTY(QVariant chosen READ chosen WRITE setChosen NOTIFY chosenChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    /** The fields' errors of the last submission ("Ce champ est obligatoire."), empty for none. */
    Q_PROPERTY(QString categoryError READ categoryError NOTIFY fieldErrorsChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY fieldErrorsChanged)
    Q_PROPERTY(QString contentError READ contentError NOTIFY fieldErrorsChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityTopicCreateState(QObject* parent = nullptr);

    [[nodiscard]] qint64 preselected() const { return m_preselected.value_or(-1); }
    void setPreselected(qint64 id);
    [[nodiscard]] QVariantList options() const;
    [[nodiscard]] QVariant chosen() const { return m_chosen ? QVariant(*m_chosen) : QVariant(); }
    void setChosen(const QVariant& id);
    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString& title);
    [[nodiscard]] QString content() const { return m_content; }
    void setContent(const QString& content);
    [[nodiscard]] QString categoryError() const { return m_categoryError; }
    [[nodiscard]] QString titleError() const { return m_titleError; }
    [[nodiscard]] QString contentError() const { return m_contentError; }
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void preselectedChanged();
    void optionsChanged();
    void chosenChanged();
    void titleChanged();
    void contentChanged();
    void fieldErrorsChanged();

protected:
    void contextReady() override { load(); }

private:
    QCoro::Task<> doLoad();
    QCoro::Task<> doSubmit();
    void setChosenId(std::optional<qint64> id);

    std::optional<qint64> m_preselected;
    std::optional<qint64> m_chosen;
    QList<ForumCategory> m_categories;
    QString m_title;
    QString m_content;
    QString m_categoryError;
    QString m_titleError;
    QString m_contentError;
    CommunityFailure m_failure;
};
