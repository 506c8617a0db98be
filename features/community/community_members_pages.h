#pragma once

#include "app/pages/page_state.h"
#include "data/models/community_member.h"
#include "data/models/paginated.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The rank cell of the leaderboard: the medals for 1 to 3, else the number (a missing rank counts as 0). */
[[nodiscard]] QString communityRankText(const std::optional<qint64>& rank);

/** The community's ranking: one page of members, the signed-in member's own row, the level ladder beside it. */
class CommunityLeaderboardState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString errorKind READ errorKind NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    /** The rows, each { id, rank, name, avatarUrl, level, xp, reputation, badges, own, path }. */
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    /** The levels, each { name, level, minimum, glyph, color }. */
    Q_PROPERTY(QVariantList levels READ levelRows NOTIFY changed)
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(int lastPage READ lastPage NOTIFY changed)

public:
    explicit CommunityLeaderboardState(QObject* parent = nullptr);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString errorKind() const { return m_errorKind; }
    [[nodiscard]] QString errorMessage() const { return m_errorMessage; }
    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] QVariantList levelRows() const;
    [[nodiscard]] int page() const { return m_answer ? int(m_answer->page) : 1; }
    [[nodiscard]] int lastPage() const { return m_answer ? int(m_answer->lastPage) : 1; }
    [[nodiscard]] const std::optional<qint64>& ownMemberId() const { return m_ownId; }

    /** Loads the requested page (the retry loads it again). */
    Q_INVOKABLE void load();
    /** Shows another page of the ranking. */
    Q_INVOKABLE void goToPage(int page);

Q_SIGNALS:
    void changed();

protected:
    void contextReady() override;

private:
    QCoro::Task<> doLoad();
    QCoro::Task<> readLevels();
    QCoro::Task<> readOwnId();

    std::optional<Paginated<CommunityMember>> m_answer;
    QList<CommunityLevel> m_levels;
    std::optional<qint64> m_ownId;
    int m_requested = 1;
    bool m_loading = true;
    QString m_errorKind;
    QString m_errorMessage;
};
