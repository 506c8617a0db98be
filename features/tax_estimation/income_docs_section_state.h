#pragma once

#include "app/pages/page_state.h"
#include "data/models/income_folder.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The income documents section: picked PDF, JPG and PNG files become cards, newest first, and are sent to the
 * backend's reader one at a time, oldest first, across picks; each card ends read, not recognised or failed, and
 * every result is handed on through `ingested`.
 */
class IncomeDocsSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** [{ id, name, state, progress, removable, ... the reading summary }]. */
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(bool processing READ processing NOTIFY cardsChanged)

public:
    enum class CardState { Queued, Analyzing, Done, Unknown, Error };

    struct Card {
        int id = 0;
        QString name;
        QByteArray bytes;
        CardState state = CardState::Queued;
        double progress = 0;
        std::optional<IncomeDocIngestResult> result;
    };

    explicit IncomeDocsSectionState(QObject* parent = nullptr);

    [[nodiscard]] QVariantList cards() const;
    [[nodiscard]] const QList<Card>& cardList() const { return m_cards; }
    [[nodiscard]] bool processing() const { return m_processing; }

    [[nodiscard]] static QString stateKey(CardState state);
    /** The done card's pill: "Fiche de paie" or "Relevé d'indemnités" with the type's label. */
    [[nodiscard]] static QString pillText(const IncomeDocIngestResult& result);

    Q_INVOKABLE void pick();
    QCoro::Task<> pickTask();
    Q_INVOKABLE void remove(int cardId);

Q_SIGNALS:
    void cardsChanged();
    void ingested(const IncomeDocIngestResult& result);
    /** A pick ended (cards queued or nothing). */
    void picked();
    /** The sending pass ended: no card is queued. */
    void idle();

private:
    QCoro::Task<> process();
    [[nodiscard]] qsizetype indexOf(int cardId) const;

    QList<Card> m_cards;
    int m_lastId = 0;
    bool m_processing = false;
};
