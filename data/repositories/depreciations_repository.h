#pragma once

#include "data/models/api_ack.h"
#include "data/models/depreciation.h"
#include "data/repositories/base_repository.h"

#include <QJsonObject>
#include <QString>
#include <qcorotask.h>

#include <optional>

/** Fixed assets and their depreciation schedules ("/depreciations"), with the purchases the backend suggests as assets.
 *  Holds nothing between calls. */
class DepreciationsRepository : public BaseRepository {
public:
    explicit DepreciationsRepository(ApiClient& client);

    /** The query of `list`: "status" and "category" unless absent or empty, then "search" trimmed, unless empty. */
    [[nodiscard]] static ApiQuery listQuery(const std::optional<QString>& category, const std::optional<QString>& search, const std::optional<QString>& status);

    /** GET "/depreciations": the assets, their counters and the categories, read from the whole answer. */
    QCoro::Task<DepreciationsFeed> list(
        std::optional<QString> category = std::nullopt, std::optional<QString> search = std::nullopt, std::optional<QString> status = std::nullopt);
    /** GET "/depreciations/<id>": the asset with its schedule, read from the whole answer. */
    QCoro::Task<DepreciationDetail> show(qint64 id);
    /** POST "/depreciations" with the draft's JSON, unchanged; the asset under "depreciation", else "data", else the whole answer. */
    QCoro::Task<Depreciation> create(QJsonObject fields);
    /** DELETE "/depreciations/<id>" (the backend's "delete"; the name is a C++ keyword). */
    QCoro::Task<ApiAck> remove(qint64 id);
    /** GET "/depreciations/detect": the purchases offered as assets. */
    QCoro::Task<DepreciationSuggestions> detect();
};
