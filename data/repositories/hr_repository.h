#pragma once

#include "data/models/hr_card.h"
#include "data/models/hr_employee.h"
#include "data/models/hr_prestation.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <optional>

/**
 * The backend's HR module: the home data, employees, the salary-scale lookup, the searches of the employee form,
 * identity cards (images, reading, unlocking, traceability, pairing with the card-reading program), payslips and the
 * monthly prestations. Every JSON answer but the pairing result goes through the HR envelope check `data`. Holds nothing
 * between calls.
 */
class HrRepository : public BaseRepository {
public:
    explicit HrRepository(ApiClient& client);

    /**
     * The payload of an HR answer {"success", "data", "message", "code"}. A "success" that is the boolean false raises
     * ApiException 422 with the answer's "message" (else the "message" of its "data" object, else "Action impossible.")
     * and its "code" (else "hr_error"); otherwise the "data" object, or the whole answer when "data" is not one.
     */
    [[nodiscard]] static QJsonObject data(const QJsonObject& answer);

    /** The payslip's file name: "Fiche_paie_<name>_<year>_<month as two digits>.pdf", the name reduced to letters and
     *  digits with every other run made one "_", the employee id when nothing is left. */
    [[nodiscard]] static QString payslipFileName(qint64 employeeId, const std::optional<QString>& employeeName, int month, int year);
    /** The identity-card image's file name "id_card_<id>_<side>.<ext>" for the detected MIME type ("jpg" unless PDF, PNG or WebP). */
    [[nodiscard]] static QString idCardFileName(qint64 employeeId, HrCardSide side, const QString& mimeType);

    // ---- home and employees ----

    /** GET "/hr": the employees, the counters and whether the shop is in Belgium. */
    QCoro::Task<HrIndexData> index();
    /** POST "/hr/employees" with the employee's payload; the new employee's id (0 when the answer has none). */
    QCoro::Task<qint64> createEmployee(HrEmployee employee);
    /** PUT "/hr/employees/<id>" with the employee's payload; the server's "message" (empty when none). */
    QCoro::Task<QString> updateEmployee(qint64 employeeId, HrEmployee employee);
    /** DELETE "/hr/employees/<id>". */
    QCoro::Task<> deleteEmployee(qint64 employeeId);

    // ---- the employee form's lookups ----

    /** GET "/hr/salary-scale" with "cp" (trimmed), "category" (trimmed, upper case), "experience" (at least 0) and "scale" "I". */
    QCoro::Task<HrSalaryScale> salaryScale(QString category, QString jointCommittee, qint64 experienceYears);
    /** GET "/hr/committees/search" with "q" trimmed, sent even when empty. */
    QCoro::Task<QList<HrJointCommittee>> searchCommittees(QString text);
    /** GET "/hr/positions" with "q" trimmed, sent even when empty. */
    QCoro::Task<QList<HrPosition>> positions(QString text);
    /** GET "/hr/users/search" with "q" trimmed; under 2 characters nothing is sent and the list is empty. */
    QCoro::Task<QList<HrUserHit>> searchUsers(QString text);
    /** GET "/hr/detect-bank" with "iban" stripped of every white-space character. */
    QCoro::Task<HrBankDetection> detectBank(QString iban);

    // ---- identity cards ----

    /** GET "/hr/employees/<id>/logs": what was done with the employee's card data. */
    QCoro::Task<HrEmployeeLogs> logs(qint64 employeeId);
    /** POST "/hr/employees/<id>/card/unlock"; whether the card data is still locked (false when the answer does not say). */
    QCoro::Task<bool> unlockCard(qint64 employeeId);
    /** Multipart POST "/hr/employees/<id>/id-card": the file part "file" and the text field "side". */
    QCoro::Task<HrIdCardUpload> uploadIdCard(qint64 employeeId, QByteArray content, QString fileName, HrCardSide side);
    /** Byte GET "/hr/employees/<id>/id-card" with "side"; typed from its first bytes. A missing image raises 404 "Fichier introuvable.". */
    QCoro::Task<HrFile> idCardImage(qint64 employeeId, HrCardSide side);
    /** POST "/hr/employees/<id>/id-card/detect": the backend's reading of the stored card photo. */
    QCoro::Task<HrIdCardDetection> detectIdCard(qint64 employeeId);
    /** POST "/hr/eid/pair": a pairing code for the card-reading program. */
    QCoro::Task<HrEidPair> eidPair();
    /** GET "/hr/eid/result" with "code" trimmed; a refusal ("success" false or status 422) is a result that is not ready. */
    QCoro::Task<HrEidResult> eidResult(QString pairingCode);

    // ---- payslips and prestations ----

    /** Byte GET "/hr/employees/<id>/payslip" with "month" and "year"; always typed "application/pdf". */
    QCoro::Task<HrFile> payslip(qint64 employeeId, std::optional<QString> employeeName, int month, int year);
    /** GET "/hr/employees/<id>/prestations" with "month" and "year". */
    QCoro::Task<HrPrestationsMonth> prestations(qint64 employeeId, int month, int year);
    /** POST "/hr/employees/<id>/prestations" with "day" (yyyy-MM-dd), "code" (trimmed, null when empty) and "hours" (null when none). */
    QCoro::Task<HrPrestationSaveResult> savePrestation(qint64 employeeId, QString code, QDate day, std::optional<double> hours);

private:
    /** The raw body of a file download; a 404 becomes "Fichier introuvable." with the code "not_found". */
    QCoro::Task<QByteArray> bytes(QString path, ApiQuery query);
    /** The object items of the envelope data's "results", each read with the reader. */
    template <class T> static QList<T> results(const QJsonObject& answer, T (*reader)(const QJsonObject&));
};
