#pragma once

#include "app/pages/page_state.h"
#include "data/models/social_contribution.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The yearly recap of the social contributions: the backend's recap of the chosen year, its totals filled in
 * from the contributions when the answer lacks them. Each load carries a generation: only the last year chosen shows.
 */
class SocialContributionRecapState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int year READ year NOTIFY changed)
    Q_PROPERTY(QVariantList years READ years CONSTANT)
    Q_PROPERTY(bool hasRecap READ hasRecap NOTIFY changed)
    Q_PROPERTY(SocialContributionRecap recap READ recapValue NOTIFY changed)
    /** Per contribution: { name, reference, progress, paidLine, typeLabel }. */
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)

public:
    explicit SocialContributionRecapState(QObject* parent = nullptr);

    [[nodiscard]] int year() const { return m_year; }
    [[nodiscard]] QVariantList years() const;
    [[nodiscard]] bool hasRecap() const { return m_recap && !m_recap->contributions.isEmpty(); }
    [[nodiscard]] const std::optional<SocialContributionRecap>& recap() const { return m_recap; }
    [[nodiscard]] SocialContributionRecap recapValue() const { return m_recap.value_or(SocialContributionRecap {}); }
    [[nodiscard]] QVariantList lines() const;

    /** Another year reloads; the same one, or none (0), does nothing. */
    Q_INVOKABLE void chooseYear(int year);
    QCoro::Task<> loadTask();

Q_SIGNALS:
    void changed();
    /** A load ended (recap or error set); not raised for a dropped answer. */
    void loaded();

protected:
    void contextReady() override;

private:
    int m_year;
    std::optional<SocialContributionRecap> m_recap;
};
