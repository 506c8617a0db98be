#pragma once

#include "app/pages/page_state.h"
#include "community_page_state.h"
#include "data/models/community_content.h"
#include "data/models/community_member.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/**
 * The community's entry: the membership status decides between the join invitation, the member's hub, the notice
 * of a switched-off community, and the error view; the join makes the user a member and shows the hub.
 */
class CommunityHubPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The status says member and the member's hub is read: the page shows the hub. */
    Q_PROPERTY(bool member READ member NOTIFY hubChanged)
    /** The status says the community is on: a user who is no member sees the invitation to join, else its notice. */
    Q_PROPERTY(bool communityEnabled READ communityEnabled NOTIFY hubChanged)
    Q_PROPERTY(bool joining READ acting NOTIFY actingChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)
    /** The hub's values, read with the status. */
    Q_PROPERTY(QString welcomeTitle READ welcomeTitle NOTIFY hubChanged)
    Q_PROPERTY(QString levelLine READ levelLine NOTIFY hubChanged)
    Q_PROPERTY(qint64 memberId READ memberId NOTIFY hubChanged)
    Q_PROPERTY(double xpFraction READ xpFraction NOTIFY hubChanged)
    Q_PROPERTY(QString xpLeft READ xpLeft NOTIFY hubChanged)
    Q_PROPERTY(QString xpRight READ xpRight NOTIFY hubChanged)
    /** The four counters, each { label, value }. */
    Q_PROPERTY(QVariantList counters READ counters NOTIFY hubChanged)
    /** Rows of the sections, each a map of display texts and its "path". */
    Q_PROPERTY(QVariantList topics READ topics NOTIFY hubChanged)
    Q_PROPERTY(ZvRowsModel* posts READ postModel CONSTANT)
    Q_PROPERTY(QVariantList features READ features NOTIFY hubChanged)
    Q_PROPERTY(QVariantList events READ events NOTIFY hubChanged)
    Q_PROPERTY(QVariantList contributors READ contributors NOTIFY hubChanged)
    /** The member's badges (CommunityBadge values). */
    Q_PROPERTY(QVariantList badges READ badges NOTIFY hubChanged)

public:
    explicit CommunityHubPageState(QObject* parent = nullptr);

    [[nodiscard]] bool member() const { return m_status && m_status->isMember && m_hub; }
    [[nodiscard]] bool communityEnabled() const { return m_status && m_status->communityEnabled; }
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }
    [[nodiscard]] QString welcomeTitle() const;
    [[nodiscard]] QString levelLine() const;
    [[nodiscard]] qint64 memberId() const { return m_hub ? m_hub->member.id : 0; }
    [[nodiscard]] double xpFraction() const;
    [[nodiscard]] QString xpLeft() const;
    [[nodiscard]] QString xpRight() const;
    [[nodiscard]] QVariantList counters() const;
    [[nodiscard]] QVariantList topics() const;
    [[nodiscard]] ZvRowsModel* postModel() const { return m_posts; }
    [[nodiscard]] const QVariantList& posts() const { return m_posts->values(); }
    [[nodiscard]] QVariantList features() const;
    [[nodiscard]] QVariantList events() const;
    [[nodiscard]] QVariantList contributors() const;
    [[nodiscard]] QVariantList badges() const;
    [[nodiscard]] const std::optional<CommunityStatus>& status() const { return m_status; }

    /** Reads the status afresh (and, for a member, the hub); also the error view's retry. */
    Q_INVOKABLE void load();
    /** Joins the community; on success the hub replaces the invitation. */
    Q_INVOKABLE void join();
    /** Opens the web front end's page of that application path (the switched-off community's notice). */
    Q_INVOKABLE void openOnWeb(const QString& path) const;

Q_SIGNALS:
    void hubChanged();

protected:
    void contextReady() override { load(); }
    /** The posts' lines tell their age in words as they are built. */
    void retranslate() override { refreshPosts(); }

private:
    /** The latest posts of the hub (the model keeps the rows that did not change). */
    void refreshPosts();
    QCoro::Task<> doLoad();
    QCoro::Task<> doJoin();

    std::optional<CommunityStatus> m_status;
    std::optional<CommunityHub> m_hub;
    CommunityFailure m_failure;
    ZvRowsModel* const m_posts;
};
