#pragma once

#include "data/models/api_ack.h"
#include "data/models/income_category.h"
#include "data/models/income_folder.h"
#include "data/models/tax_estimation.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <functional>
#include <optional>

/**
 * The backend's personal income tax estimations: the estimations themselves (list, detail, creation, recomputation,
 * deletion), the salary and indemnity slips that feed them, the reading and ingestion of income documents, and the
 * income folders with their files. The backend does every computation. Holds nothing between calls.
 */
class TaxEstimationsRepository : public BaseRepository {
public:
    explicit TaxEstimationsRepository(ApiClient& client);

    /** The creation body: "year", then "notes" trimmed when anything is left. */
    [[nodiscard]] static QJsonObject createBody(const QString& notes, qint64 year);
    /** The body of a slip update: the slip's JSON without estimation id, "month" and "year" (a slip's period is only sent at creation). */
    [[nodiscard]] static QJsonObject slipUpdateBody(const IncomeSlip& slip);

    // ---- estimations ----

    /** GET "/tax-estimations": the rows under "estimations", else "data". */
    QCoro::Task<QList<TaxEstimation>> list();
    /** GET "/tax-estimations/<id>": the estimation with its summary, brackets and businesses' shares. */
    QCoro::Task<TaxEstimationDetail> show(qint64 estimationId);
    /** POST "/tax-estimations"; the estimation under "estimation", else "data", else the whole answer. */
    QCoro::Task<TaxEstimation> create(QString notes, qint64 year);
    /** POST "/tax-estimations/<id>/recompute" with "{}". */
    QCoro::Task<ApiAck> recompute(qint64 estimationId);
    /** DELETE "/tax-estimations/<id>". */
    QCoro::Task<ApiAck> remove(qint64 estimationId);

    // ---- slips ----

    /** POST "/tax-estimations/salary-slips": the slip with its estimation and period. */
    QCoro::Task<ApiAck> createSalarySlip(qint64 estimationId, IncomeSlip slip);
    /** PUT "/tax-estimations/salary-slips/<id>" with `slipUpdateBody`. */
    QCoro::Task<ApiAck> updateSalarySlip(qint64 slipId, IncomeSlip slip);
    /** DELETE "/tax-estimations/salary-slips/<id>". */
    QCoro::Task<ApiAck> deleteSalarySlip(qint64 slipId);
    /** POST "/tax-estimations/indemnity-slips": the slip with its estimation and period. */
    QCoro::Task<ApiAck> createIndemnitySlip(qint64 estimationId, IncomeSlip slip);
    /** PUT "/tax-estimations/indemnity-slips/<id>" with `slipUpdateBody`. */
    QCoro::Task<ApiAck> updateIndemnitySlip(qint64 slipId, IncomeSlip slip);
    /** DELETE "/tax-estimations/indemnity-slips/<id>". */
    QCoro::Task<ApiAck> deleteIndemnitySlip(qint64 slipId);

    // ---- income documents ----

    /** Multipart POST "/tax-estimations/ocr/analyze" (file part "file"): what the backend read, nothing recorded. */
    QCoro::Task<IncomeOcrResult> analyzeSlip(QByteArray bytes, QString fileName);
    /** Multipart POST "/tax-estimations/income-documents" (file part "file"): the document stored and the estimations it updated. */
    QCoro::Task<IncomeDocIngestResult> ingestIncomeDocument(QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress = {});

    // ---- income folders ----

    /** GET "/income-categories": the rows under "categories", else "data". */
    QCoro::Task<QList<IncomeCategory>> incomeCategories();
    /** POST "/income-categories" with "name", "icon" and "color", absent values as JSON null. */
    QCoro::Task<ApiAck> createIncomeCategory(QString name, std::optional<QString> icon, std::optional<QString> color);
    /** PUT "/income-categories/<id>" with "name", "icon" and "color", absent values as JSON null. */
    QCoro::Task<ApiAck> updateIncomeCategory(qint64 folderId, QString name, std::optional<QString> icon, std::optional<QString> color);
    /** DELETE "/income-categories/<id>". */
    QCoro::Task<ApiAck> deleteIncomeCategory(qint64 folderId);
    /** GET "/income-categories/<id>/files": the folder, its files and its incomes by year. */
    QCoro::Task<IncomeFolderContent> incomeCategoryFiles(qint64 folderId);
    /** Multipart POST "/income-categories/<id>/files" (file part "file"). */
    QCoro::Task<ApiAck> uploadIncomeFile(qint64 folderId, QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress = {});
    /** DELETE "/income-categories/<id>/files/<file id>". */
    QCoro::Task<ApiAck> deleteIncomeFile(qint64 folderId, qint64 fileId);
};
