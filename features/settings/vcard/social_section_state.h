#pragma once

#include "app/pages/page_state.h"
#include "data/models/vcard_settings.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/**
 * The card's social links: read with the card settings, each change (add, new address, switch, removal) one save
 * whose answer is the new list. Saves of different links may run together; the answer of the latest one started
 * wins, an older answer arriving after it is dropped.
 */
class SocialSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY changed)
    /** The card's links, by network id (see `links`). */
    Q_PROPERTY(ZvRowsModel* links READ linkModel CONSTANT)

public:
    explicit SocialSectionState(QObject* parent = nullptr);

    /** The network id of a link or an offered network: a number, a text in integer syntax, else 0. */
    [[nodiscard]] static qint64 networkId(const QJsonObject& entry);

    [[nodiscard]] bool hasCard() const { return m_card.has_value(); }
    /** The rows: "id", "name", "url", "enabled", "icon" and "color" as the backend gives them, "busy". */
    [[nodiscard]] const QVariantList& links() const { return m_links->values(); }
    [[nodiscard]] ZvRowsModel* linkModel() const { return m_links; }
    /** The networks the add form offers (those not linked yet), or all of them for the edit form. */
    Q_INVOKABLE [[nodiscard]] QVariantList offered(bool adding) const;
    Q_INVOKABLE [[nodiscard]] bool isBusy(qint64 id) const { return isActing(linkAction(id)); }

    Q_INVOKABLE void load();
    QCoro::Task<> loadNow();
    /** Saves one link and shows the answer; true when saved (or when the section went meanwhile). */
    QCoro::Task<bool> saveNow(qint64 id, QString fallback, QString success, QString url, std::optional<bool> enabled = std::nullopt);
    /** The add or edit form's result: the address trimmed, sent without "is_enabled". */
    Q_INVOKABLE void submit(qint64 id, const QString& url, bool adding);
    Q_INVOKABLE void setEnabled(qint64 id, bool enabled);
    QCoro::Task<> removeNow(qint64 id);
    Q_INVOKABLE void remove(qint64 id);

Q_SIGNALS:
    void changed();

protected:
    void contextReady() override;

private:
    /** The name of a link's writes: one at a time per link. */
    [[nodiscard]] static QString linkAction(qint64 id);
    [[nodiscard]] QJsonObject link(qint64 id) const;
    /** The links into the model (which keeps the rows that did not change, so a busy link alone redraws). */
    void refreshLinks();

    std::optional<VCardSettings> m_card;
    bool m_started = false;
    quint64 m_started_saves = 0;
    quint64 m_applied = 0;
    ZvRowsModel* const m_links;
};
