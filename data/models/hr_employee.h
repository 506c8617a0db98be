#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <exception>
#include <optional>

/** The outcome of the HR page's load: the data loaded, or why it could not. */
enum class HrAccessState { granted, unauthenticated, noShop, notInstalled, error };

/** A side of an identity-card image; its name ("front", "back") is what requests carry. */
enum class HrCardSide { front, back };

/** The request name of a card side. */
[[nodiscard]] QString hrCardSideName(HrCardSide side);

/** The text normalisation of the HR bodies: surrounding white space removed, absent when nothing is left. */
[[nodiscard]] std::optional<QString> hrBlank(const std::optional<QString>& text);

/** Classifies a failed HR call into the access state of the HR page. */
struct HrAccess {
    [[nodiscard]] static HrAccessState of(const std::exception& error);
    [[nodiscard]] static HrAccessState of(const std::exception_ptr& error);
};

/** The HR home counters. */
struct HrStats {
    Q_GADGET
    Q_PROPERTY(qint64 employees MEMBER employees)
    Q_PROPERTY(qint64 linked MEMBER linked)
    Q_PROPERTY(double payroll MEMBER payroll)
    Q_PROPERTY(qint64 payslips MEMBER payslips)

public:
    qint64 employees = 0;
    qint64 linked = 0; // employees linked to a user account
    double payroll = 0.0; // monthly, in euro
    qint64 payslips = 0;

    friend bool operator==(const HrStats&, const HrStats&) = default;

    [[nodiscard]] static HrStats fromJson(const QJsonObject& json);
};

/** The user account linked to an employee. */
struct HrEmployeeUser {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(avatar)

public:
    QString name;
    std::optional<QString> avatar;

    [[nodiscard]] static HrEmployeeUser fromJson(const QJsonObject& json);
};

/** One employee as read, and the body that creates or changes one. */
struct HrEmployee {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString firstName MEMBER firstName)
    ZV_NULLABLE_PROPERTY(lastName)
    ZV_NULLABLE_PROPERTY(email)
    ZV_NULLABLE_PROPERTY(phone)
    ZV_NULLABLE_PROPERTY(jobTitle)
    ZV_NULLABLE_PROPERTY(contractType)
    ZV_NULLABLE_PROPERTY(hourlyRate)
    ZV_NULLABLE_PROPERTY(monthlySalary)
    ZV_NULLABLE_PROPERTY(weeklyHours)
    ZV_NULLABLE_PROPERTY(nationalNumber)
    ZV_NULLABLE_PROPERTY(iban)
    ZV_NULLABLE_PROPERTY(paritaryCommittee)
    ZV_NULLABLE_PROPERTY(category)
    ZV_NULLABLE_PROPERTY(experienceYears)
    ZV_NULLABLE_PROPERTY(hiredAt)
    ZV_NULLABLE_PROPERTY(address)
    ZV_NULLABLE_PROPERTY(postcode)
    ZV_NULLABLE_PROPERTY(city)
    ZV_NULLABLE_PROPERTY(workLocation)
    ZV_NULLABLE_PROPERTY(registeredOffice)
    ZV_NULLABLE_PROPERTY(regionalProgram)
    ZV_NULLABLE_PROPERTY(mealVoucherValue)
    ZV_NULLABLE_PROPERTY(mealVoucherEmployeePart)
    Q_PROPERTY(bool isActive MEMBER isActive)
    ZV_NULLABLE_PROPERTY(userId)
    ZV_NULLABLE_PROPERTY(user)
    Q_PROPERTY(bool cardLocked MEMBER cardLocked)
    Q_PROPERTY(bool hasCard MEMBER hasCard)
    Q_PROPERTY(bool hasCardBack MEMBER hasCardBack)
    Q_PROPERTY(bool isMonthly READ isMonthly)
    Q_PROPERTY(QString fullName READ fullName)

public:
    qint64 id = 0;
    QString firstName;
    std::optional<QString> lastName;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> jobTitle;
    std::optional<QString> contractType; // "hourly" or "monthly"
    std::optional<double> hourlyRate;
    std::optional<double> monthlySalary;
    std::optional<double> weeklyHours;
    std::optional<QString> nationalNumber; // as the backend sends it, never reformatted
    std::optional<QString> iban;
    std::optional<QString> paritaryCommittee; // joint committee code
    std::optional<QString> category; // in the committee's wage scale
    std::optional<qint64> experienceYears;
    std::optional<QDateTime> hiredAt;
    std::optional<QString> address;
    std::optional<QString> postcode;
    std::optional<QString> city;
    std::optional<QString> workLocation;
    std::optional<QString> registeredOffice;
    std::optional<QString> regionalProgram; // regional employment aid programme
    std::optional<double> mealVoucherValue;
    std::optional<double> mealVoucherEmployeePart;
    bool isActive = true;
    std::optional<qint64> userId;
    std::optional<HrEmployeeUser> user;
    bool cardLocked = false;
    bool hasCard = false; // a front image of the identity card is stored
    bool hasCardBack = false;

    /** True exactly when the contract type is "monthly". */
    [[nodiscard]] bool isMonthly() const;
    /** The first and last names whose trimmed text is not empty, joined by one blank. */
    [[nodiscard]] QString fullName() const;

    [[nodiscard]] static HrEmployee fromJson(const QJsonObject& json);
    /** The create and update body: every key present, absent values as JSON null so that the backend clears them. */
    [[nodiscard]] QJsonObject toPayload() const;
    [[nodiscard]] QJsonObject toJson() const { return toPayload(); }
};

/** The answer of the HR home call: the employees, the counters and whether the shop is in Belgium. */
struct HrIndexData {
    Q_GADGET
    Q_PROPERTY(HrStats stats MEMBER stats)
    Q_PROPERTY(bool isBelgium MEMBER isBelgium)

public:
    QList<HrEmployee> employees;
    HrStats stats;
    bool isBelgium = false; // the full module is offered only then

    [[nodiscard]] static HrIndexData fromJson(const QJsonObject& json);
};

/** The minimum wage of a joint committee, category and seniority. */
struct HrSalaryScale {
    Q_GADGET
    Q_PROPERTY(bool found MEMBER found)
    ZV_NULLABLE_PROPERTY(cp)
    ZV_NULLABLE_PROPERTY(category)
    ZV_NULLABLE_PROPERTY(scale)
    ZV_NULLABLE_PROPERTY(seniority)
    ZV_NULLABLE_PROPERTY(monthlyAmount)
    ZV_NULLABLE_PROPERTY(effectiveFrom)
    ZV_NULLABLE_PROPERTY(source)

public:
    bool found = false;
    std::optional<QString> cp;
    std::optional<QString> category;
    std::optional<QString> scale;
    std::optional<qint64> seniority; // years
    std::optional<double> monthlyAmount; // minimum gross monthly wage
    std::optional<QDateTime> effectiveFrom;
    std::optional<QString> source;

    [[nodiscard]] static HrSalaryScale fromJson(const QJsonObject& json);
};

/** A joint committee found by the committee search. */
struct HrJointCommittee {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString label MEMBER label)
    ZV_NULLABLE_PROPERTY(name)
    ZV_NULLABLE_PROPERTY(sector)

public:
    QString code;
    QString label;
    std::optional<QString> name;
    std::optional<QString> sector;

    [[nodiscard]] static HrJointCommittee fromJson(const QJsonObject& json);
};

/** The bank of an employee's IBAN. */
struct HrBankDetection {
    Q_GADGET
    Q_PROPERTY(bool found MEMBER found)
    ZV_NULLABLE_PROPERTY(bankCode)
    ZV_NULLABLE_PROPERTY(name)
    ZV_NULLABLE_PROPERTY(bic)
    ZV_NULLABLE_PROPERTY(icon)

public:
    bool found = false;
    std::optional<QString> bankCode;
    std::optional<QString> name;
    std::optional<QString> bic;
    std::optional<QString> icon; // logo address of the bank

    [[nodiscard]] static HrBankDetection fromJson(const QJsonObject& json);
};

/** A user account that can be linked to an employee. */
struct HrUserHit {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(email)
    ZV_NULLABLE_PROPERTY(avatar)
    ZV_NULLABLE_PROPERTY(tokenMasked)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> email;
    std::optional<QString> avatar;
    std::optional<QString> tokenMasked; // already masked by the backend

    [[nodiscard]] static HrUserHit fromJson(const QJsonObject& json);
};

/** A job position offered by the employee form. */
struct HrPosition {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(category)
    ZV_NULLABLE_PROPERTY(paritaryCommitteeCode)

public:
    QString name;
    std::optional<QString> category;
    std::optional<QString> paritaryCommitteeCode;

    [[nodiscard]] static HrPosition fromJson(const QJsonObject& json);
};
