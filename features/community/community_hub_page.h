#pragma once

#include "app/pages/page_state.h"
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
    /** "loading", "error", "disabled", "hub" or "join". */
    Q_PROPERTY(QString view READ view NOTIFY changed)
    Q_PROPERTY(bool joining READ acting NOTIFY actingChanged)
    /** The error view's kind ("join", "notFound", "retry") and message. */
    Q_PROPERTY(QString errorKind READ errorKind NOTIFY changed)
    Q_PROPERTY(QString welcomeTitle READ welcomeTitle NOTIFY changed)
    Q_PROPERTY(QString levelLine READ levelLine NOTIFY changed)
    Q_PROPERTY(qint64 memberId READ memberId NOTIFY changed)
    Q_PROPERTY(double xpFraction READ xpFraction NOTIFY changed)
    Q_PROPERTY(QString xpLeft READ xpLeft NOTIFY changed)
    Q_PROPERTY(QString xpRight READ xpRight NOTIFY changed)
    /** The four counters, each { label, value }. */
    Q_PROPERTY(QVariantList counters READ counters NOTIFY changed)
    /** Rows of the sections, each a map of display texts and its "path". */
    Q_PROPERTY(QVariantList topics READ topics NOTIFY changed)
    Q_PROPERTY(ZvRowsModel* posts READ postModel CONSTANT)
    Q_PROPERTY(QVariantList features READ features NOTIFY changed)
    Q_PROPERTY(QVariantList events READ events NOTIFY changed)
    Q_PROPERTY(QVariantList contributors READ contributors NOTIFY changed)
    /** The member's badges (CommunityBadge values). */
    Q_PROPERTY(QVariantList badges READ badges NOTIFY changed)

public:
    explicit CommunityHubPageState(QObject* parent = nullptr);

    [[nodiscard]] QString view() const;
    [[nodiscard]] QString errorKind() const { return m_errorKind; }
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
    void changed();

protected:
    void contextReady() override { load(); }

private:
    /** The latest posts of the hub (the model keeps the rows that did not change). */
    void refreshPosts();
    QCoro::Task<> doLoad();
    QCoro::Task<> doJoin();

    std::optional<CommunityStatus> m_status;
    std::optional<CommunityHub> m_hub;
    QString m_errorKind;
    ZvRowsModel* const m_posts;
};
