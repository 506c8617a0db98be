#pragma once

#include "data/models/api_ack.h"
#include "data/models/fiduciary.h"
#include "data/models/integration.h"
#include "data/repositories/base_repository.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <qcorotask.h>

/**
 * The shop's accounting: the channels that send its documents to an accountant's software (list, settings, sending
 * what is pending, synchronising a period) and its links with accounting offices (invitation, link, list, search,
 * default, unlink). Holds nothing between calls.
 */
class AccountingRepository : public BaseRepository {
public:
    explicit AccountingRepository(ApiClient& client);

    /** The body of `link`: "fiduciary_id", and "access" unless it is null. */
    [[nodiscard]] static QJsonObject linkBody(qint64 officeId, const QJsonValue& access);
    /** The body of `periodSync`: "period", "types" and "dry". */
    [[nodiscard]] static QJsonObject periodSyncBody(const QString& period, const QStringList& documentTypes, bool dry);

    // ---- accounting offices ----

    /** POST "/shops/<id>/accounting/invite" with the caller's map unchanged ("name", "email", "vat_number" of the office). */
    QCoro::Task<ApiAck> invite(qint64 shopId, QJsonObject body);
    /** POST "/shops/<id>/accounting/link" with `linkBody`. */
    QCoro::Task<ApiAck> link(qint64 shopId, qint64 officeId, QJsonValue access = QJsonValue(QJsonValue::Null));
    /** GET "/shops/<id>/accounting": the linked offices and their counters. */
    QCoro::Task<ShopAccountingLinks> links(qint64 shopId);
    /** GET "/shops/<id>/accounting/search" with "q" as given: the rows under "results", else "data". */
    QCoro::Task<QList<FiduciarySearchResult>> search(qint64 shopId, QString text);
    /** POST "/shops/<id>/accounting/set-default" with "fiduciary_id". */
    QCoro::Task<ApiAck> setDefault(qint64 shopId, qint64 officeId);
    /** DELETE "/shops/<id>/accounting/unlink/<office id>". */
    QCoro::Task<ApiAck> unlink(qint64 shopId, qint64 officeId);

    // ---- accounting software channels ----

    /** GET "/accounting-integrations": the rows under "integrations", else "data", each told the answer's "default_id". */
    QCoro::Task<QList<AccountingIntegration>> integrations();
    /** POST "/accounting-integrations/<id>/config" with the settings map unchanged. */
    QCoro::Task<ApiAck> saveConfig(qint64 integrationId, QJsonObject configuration);
    /** POST "/accounting-integrations/<id>/send-all" with "{}". */
    QCoro::Task<ApiAck> sendAll(qint64 integrationId);
    /** POST "/accounting-integrations/period-sync"; `dry` asks only for a preview ("eligible", "breakdown"). The answer as it came. */
    QCoro::Task<QJsonObject> periodSync(QString period, QStringList documentTypes, bool dry = false);
};
