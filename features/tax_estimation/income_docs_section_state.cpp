/*
 * Turns picked files into cards and sends their bytes to the backend one at a time, while the view
 * reads maps built from the cards. pickTask filters the files, queues the cards and starts
 * process(), of which a single pass runs at once; cards queued during a pass are found by its
 * loop. Positions shift as cards are added or removed, so a card is found again by id after a
 * wait. Both coroutines take a guard before suspending and leave without touching members once it
 * no longer holds. cardsChanged also announces changes of the processing flag.
 */
#include "income_docs_section_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "tax_kit.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

using namespace Qt::StringLiterals;

IncomeDocsSectionState::IncomeDocsSectionState(QObject* parent)
    : PageState(parent)
{
}

QString IncomeDocsSectionState::stateKey(CardState state)
{
    switch (state) {
    case CardState::Queued:
        return u"queued"_s;
    case CardState::Analyzing:
        return u"analyzing"_s;
    case CardState::Done:
        return u"done"_s;
    case CardState::Unknown:
        return u"unknown"_s;
    case CardState::Error:
        return u"error"_s;
    }
    // Reached only by a value outside the enumerators.
    return QString();
}

// Any document type other than "salary_slip", a missing one included, gets the indemnity wording.
// Without an indemnity type the placeholder becomes empty and the pill is just "Relevé
// d'indemnités"; with one, " · " and its label follow.
QString IncomeDocsSectionState::pillText(const IncomeDocIngestResult& result)
{
    if (result.documentType.value_or(QString()) == "salary_slip"_L1)
        return zvTr(u"Fiche de paie"_s);
    QString type;
    if (result.indemnityType) {
        const QString label = TaxKit::knownIndemnityLabel(result.indemnityType);
        type = u" · "_s + label;
    }
    return zvTr(u"Relevé d'indemnités{indemnityType}"_s, { { u"indemnityType"_s, type } });
}

QVariantList IncomeDocsSectionState::cards() const
{
    QVariantList out;
    for (const Card& c : m_cards) {
        QVariantMap m { { u"id"_s, c.id }, { u"name"_s, c.name }, { u"state"_s, stateKey(c.state) }, { u"progress"_s, c.progress },
            { u"removable"_s, c.state != CardState::Queued && c.state != CardState::Analyzing } };
        // The reading summary exists only on done cards. An unknown card holds a result too, but
        // its map stops at the common keys.
        if (c.result && c.state == CardState::Done) {
            const IncomeDocIngestResult& r = *c.result;
            m.insert(u"salary"_s, r.documentType.value_or(QString()) == "salary_slip"_L1);
            m.insert(u"pill"_s, pillText(r));
            m.insert(u"organization"_s, r.organization.value_or(QString()));
            QVariantList slips;
            for (const IncomeIngestSlip& s : r.slips)
                slips.append(
                    QVariantMap { { u"period"_s, QString(TaxKit::month(s.month) + u" "_s + QString::number(s.year)) }, { u"net"_s, opsMoney(s.net) } });
            m.insert(u"slips"_s, slips);
            // Repeated years are dropped and the first-seen order is kept: 2024, 2023, 2024 gives
            // "2024, 2023".
            QStringList years;
            for (qint64 y : r.years) {
                if (!years.contains(QString::number(y)))
                    years.append(QString::number(y));
            }
            m.insert(u"added"_s, zvTr(u"Ajouté à l'estimation {years}"_s, { { u"years"_s, years.join(u", "_s) } }));
        }
        out.append(m);
    }
    return out;
}

qsizetype IncomeDocsSectionState::indexOf(int cardId) const
{
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        if (m_cards.at(i).id == cardId)
            return i;
    }
    return -1;
}

void IncomeDocsSectionState::remove(int cardId)
{
    // The same rule as the "removable" key: a queued or analyzing card stays until its reading
    // ends. An id that is not in the list is ignored.
    const qsizetype i = indexOf(cardId);
    if (i < 0 || m_cards.at(i).state == CardState::Queued || m_cards.at(i).state == CardState::Analyzing)
        return;
    m_cards.removeAt(i);
    Q_EMIT cardsChanged();
}

void IncomeDocsSectionState::pick()
{
    pickTask();
}

QCoro::Task<> IncomeDocsSectionState::pickTask()
{
    const Guard g = guard();
    const QList<TaxKit::PickedFile> files = co_await TaxKit::pickFiles(&openFileDialog(), true);
    if (!g)
        co_return;
    for (const TaxKit::PickedFile& file : files) {
        const QString ext = TaxKit::extensionOf(file.name);
        if (ext != "pdf"_L1 && ext != "jpg"_L1 && ext != "jpeg"_L1 && ext != "png"_L1) {
            toast(zvTr(u"{name} : Format non supporté (PDF, JPG, PNG)"_s, { { u"name"_s, file.name } }), ZvToasts::Error);
            continue;
        }
        // The size on disk is checked before anything is read.
        std::optional<QByteArray> bytes;
        // The limit is inclusive. Above it, bytes stays unset and the file is refused below
        // without being opened; the rest of the pick goes on.
        if (file.size <= TaxKit::kMaxReadBytes)
            bytes = co_await TaxKit::readFile(file.path, TaxKit::kMaxReadBytes);
        if (!g)
            co_return;
        if (!bytes) {
            toast(zvTr(u"{name} : Fichier trop volumineux (max 20 Mo)"_s, { { u"name"_s, file.name } }), ZvToasts::Error);
            continue;
        }
        Card card;
        // Ids start at 1 and are not reused after a removal, so an id held during an upload cannot
        // come to mean another card.
        card.id = ++m_lastId;
        card.name = file.name;
        card.bytes = *bytes;
        m_cards.prepend(card);
        Q_EMIT cardsChanged();
    }
    // Emitted even when no file was chosen or kept. The sending pass is started without being
    // awaited, so this task does not last until the uploads end.
    Q_EMIT picked();
    process();
}

QCoro::Task<> IncomeDocsSectionState::process()
{
    // A running pass rescans the list after each card, so it will reach the new ones by itself; a
    // second pass would send two files at the same time.
    if (m_processing)
        co_return;
    const Guard g = guard();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Set after both early returns, which would otherwise leave it on, and before the first wait,
    // so that a pick made meanwhile sees it.
    m_processing = true;
    Q_EMIT cardsChanged();
    while (g) {
        // New cards go to the top: the last queued one is the oldest.
        qsizetype at = -1;
        // With a new queued card, an older queued one and a done one, in that order, the scan from
        // the end stops at index 1, the older queued card.
        for (qsizetype i = m_cards.size() - 1; i >= 0; --i) {
            if (m_cards.at(i).state == CardState::Queued) {
                at = i;
                break;
            }
        }
        if (at < 0)
            break;
        // Kept because the index is stale after the upload: a pick made meanwhile puts its cards
        // in front.
        const int id = m_cards.at(at).id;
        m_cards[at].state = CardState::Analyzing;
        // The bytes leave the card as they are sent.
        QByteArray bytes = std::exchange(m_cards[at].bytes, QByteArray());
        const QString name = m_cards.at(at).name;
        Q_EMIT cardsChanged();
        // The exception is stored rather than handled in the catch, so that the guard check below
        // comes first for success and failure alike.
        std::exception_ptr failure;
        IncomeDocIngestResult result;
        try {
            result = co_await repos->taxEstimations.ingestIncomeDocument(std::move(bytes), name, [this, alive = guard(), id](qint64 sent, qint64 total) {
                // The callback carries its own guard, since it may run once the state is gone. An
                // unknown or zero total is skipped to avoid the division; otherwise 5 bytes of 20
                // give 0.25.
                if (!alive || total <= 0)
                    return;
                const qsizetype i = indexOf(id);
                if (i >= 0) {
                    m_cards[i].progress = double(sent) / double(total);
                    Q_EMIT cardsChanged();
                }
            });
        } catch (...) {
            failure = std::current_exception();
        }
        if (!g)
            co_return;
        const qsizetype i = indexOf(id);
        if (failure) {
            // A refused session still ends the sign-in (the quiet report shows nothing else); the card shows the failure.
            (void)report(failure, QString(), PageContext::Report::Quiet);
            if (i >= 0)
                m_cards[i].state = CardState::Error;
            Q_EMIT cardsChanged();
            // A failed card does not stop the queue, and nothing is handed on through ingested for
            // it.
            continue;
        }
        if (i >= 0) {
            m_cards[i].result = result;
            // An undetected document is still an answer, not a failure: its result is kept and
            // emitted below like a detected one.
            m_cards[i].state = result.detected ? CardState::Done : CardState::Unknown;
        }
        Q_EMIT cardsChanged();
        Q_EMIT ingested(result);
    }
    // Cleared before the signals, so that a listener reads the final value and a pick started from
    // idle can begin a new pass.
    m_processing = false;
    Q_EMIT cardsChanged();
    Q_EMIT idle();
}

#include "moc_income_docs_section_state.cpp"
