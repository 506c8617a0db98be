#pragma once

#include "app/pages/page_state.h"
#include "data/models/community_content.h"
#include "ui/components/buttons/zv_glyph.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// ---- the forum's category tree (two levels: the top-level categories and their direct children) ----

/** Each category followed by its direct children, in order. */
[[nodiscard]] QList<ForumCategory> communityFlatten(const QList<ForumCategory>& categories);
/** The category a route key names: a number by id, anything else by slug, over the flattened tree; none when nothing matches. */
[[nodiscard]] std::optional<ForumCategory> communityFindCategory(const QList<ForumCategory>& categories, const QString& key);
/** The top-level category whose id is the category's parent id; none for a top-level category. */
[[nodiscard]] std::optional<ForumCategory> communityParentOf(const QList<ForumCategory>& categories, const ForumCategory& category);

/** How a category's icon box is drawn. */
struct CommunityCategoryLook {
    QColor background;
    QColor iconColor;
    ZvGlyph glyph;
};
/** The colours come from the category when it has a background colour, else from the parent (else the category); the glyph is the category's own. */
[[nodiscard]] CommunityCategoryLook communityCategoryLook(const ForumCategory& category, const std::optional<ForumCategory>& parent, bool child, bool dark);

/** The topics of the lists merged by id (a topic met again replaces the first but keeps its place), newest first, the first `count`. */
[[nodiscard]] QList<ForumTopic> communityRecentTopics(const QList<QList<ForumTopic>>& lists, int count = 5);

/**
 * The forum's home: the category tree with each category's children, the newest topics across the forum, the counts of
 * the statistics block, and whether the user may start a topic.
 */
class CommunityForumIndexState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The theme the category colours are drawn for. */
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    /** "loading", "error", "empty" or "list" (the main column). */
    Q_PROPERTY(QString view READ view NOTIFY changed)
    Q_PROPERTY(bool loadingRecent READ loadingRecent NOTIFY changed)
    Q_PROPERTY(bool member READ member NOTIFY changed)
    Q_PROPERTY(QString errorKind READ errorKind NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    /** The top-level categories, each a map of display values with its "children". */
    Q_PROPERTY(QVariantList categories READ categoryRows NOTIFY changed)
    /** The recent topics, each { title, author, age, path }. */
    Q_PROPERTY(QVariantList recent READ recentRows NOTIFY changed)
    Q_PROPERTY(QString categoriesCount READ categoriesCount NOTIFY changed)
    Q_PROPERTY(QString topicsCount READ topicsCount NOTIFY changed)

public:
    explicit CommunityForumIndexState(QObject* parent = nullptr);

    [[nodiscard]] bool dark() const { return m_dark; }
    void setDark(bool dark);
    [[nodiscard]] QString view() const;
    [[nodiscard]] bool loadingCategories() const { return m_loadingCategories; }
    [[nodiscard]] bool loadingRecent() const { return m_loadingRecent; }
    [[nodiscard]] bool member() const { return m_member; }
    [[nodiscard]] QString errorKind() const { return m_errorKind; }
    [[nodiscard]] QString errorMessage() const { return m_errorMessage; }
    [[nodiscard]] QVariantList categoryRows() const;
    [[nodiscard]] QVariantList recentRows() const;
    [[nodiscard]] QString categoriesCount() const;
    [[nodiscard]] QString topicsCount() const;
    [[nodiscard]] const QList<ForumCategory>& categories() const { return m_categories; }
    [[nodiscard]] const QList<ForumTopic>& recent() const { return m_recent; }

    /** Loads the tree, then every category's first page of topics for the recent ones; also the error view's retry. */
    Q_INVOKABLE void load();

Q_SIGNALS:
    void changed();

protected:
    void contextReady() override { load(); }

private:
    QCoro::Task<> doLoad();
    QCoro::Task<> readMembership(Guard alive);

    bool m_dark = false;
    QList<ForumCategory> m_categories;
    QList<ForumTopic> m_recent;
    bool m_loadingCategories = true;
    bool m_loadingRecent = true;
    bool m_member = false;
    QString m_errorKind;
    QString m_errorMessage;
};
