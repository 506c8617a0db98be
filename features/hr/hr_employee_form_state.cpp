#include "hr_employee_form_state.h"
#include "core/text_input.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "hr_employee_format.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

const QStringList& hrFormKeys()
{
    static const QStringList keys { u"firstName"_s, u"lastName"_s, u"email"_s, u"phone"_s, u"jobTitle"_s, u"hourlyRate"_s, u"weeklyHours"_s, u"monthlySalary"_s,
        u"nationalNumber"_s, u"iban"_s, u"committeeSearch"_s, u"address"_s, u"postcode"_s, u"city"_s, u"experience"_s, u"workLocation"_s, u"registeredOffice"_s,
        u"mealVoucher"_s, u"workerPart"_s, u"userSearch"_s };
    return keys;
}

const QStringList& hrFormCategories()
{
    static const QStringList categories { u"A"_s, u"B"_s, u"C"_s, u"D"_s };
    return categories;
}

std::optional<QString> hrFormText(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

std::optional<qint64> hrFormInteger(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

QVariantList hrRegionalProgrammes()
{
    static const QList<std::pair<QString, QString>> programmes {
        { QString(), u"Aucun"_s },
        { u"APE"_s, u"APE (Aide à la Promotion de l'Emploi)"_s },
        { u"ACS"_s, u"ACS (Agent Contractuel Subventionné)"_s },
        { u"SINE"_s, u"SINE (économie sociale)"_s },
        { u"PTP"_s, u"PTP"_s },
        { u"ACTIVA"_s, u"Activa.brussels"_s },
        { u"IMPULSION"_s, u"Impulsion (Forem)"_s },
    };
    QVariantList out;
    for (const auto& [key, label] : programmes)
        out.append(QVariantMap { { u"value"_s, key }, { u"label"_s, label } });
    return out;
}

HrEmployeeFormState::HrEmployeeFormState(QObject* parent)
    : PageState(parent)
    , m_userTimer(makeTimer(kUserQuietMs))
    , m_jobTimer(makeTimer(kJobQuietMs))
    , m_committeeTimer(makeTimer(kCommitteeQuietMs))
    , m_scaleTimer(makeTimer(kScaleQuietMs))
    , m_bankTimer(makeTimer(kBankQuietMs))
{
    for (const QString& key : hrFormKeys())
        m_fields.insert(key, QString());
    connect(this, &PageState::actingChanged, this, &HrEmployeeFormState::changed);
    connect(m_jobTimer, &QTimer::timeout, this, [this] { runPositions(m_jobGen, m_jobQuery); });
    connect(m_userTimer, &QTimer::timeout, this, [this] { runUsers(m_userGen, m_userQuery); });
    connect(m_committeeTimer, &QTimer::timeout, this, [this] { runCommittees(m_committeeGen, m_committeeQuery); });
    connect(m_bankTimer, &QTimer::timeout, this, [this] { runBank(m_bankGen, m_bankIban); });
    connect(
        m_scaleTimer, &QTimer::timeout, this, [this] { runScale(m_scaleGen, m_category, m_committeeCode, hrFormInteger(field(u"experience"_s)).value_or(0)); });
}

HrEmployeeFormState::~HrEmployeeFormState() = default;

QTimer* HrEmployeeFormState::makeTimer(int ms)
{
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(ms);
    return timer;
}

void HrEmployeeFormState::setBelgium(bool belgium)
{
    if (belgium == m_belgium)
        return;
    m_belgium = belgium;
    Q_EMIT inputsChanged();
}

QVariant HrEmployeeFormState::employeeValue() const
{
    return m_employee ? QVariant::fromValue(*m_employee) : QVariant();
}

void HrEmployeeFormState::setEmployeeValue(const QVariant& value)
{
    if (value.canConvert<HrEmployee>() && value.metaType() == QMetaType::fromType<HrEmployee>())
        setEmployee(value.value<HrEmployee>());
    else
        setEmployee(std::nullopt);
}

void HrEmployeeFormState::setEmployee(const std::optional<HrEmployee>& employee)
{
    m_employee = employee;
    if (employee) {
        const HrEmployee& e = *employee;
        m_fields[u"firstName"_s] = e.firstName;
        m_fields[u"lastName"_s] = e.lastName.value_or(QString());
        m_fields[u"email"_s] = e.email.value_or(QString());
        m_fields[u"phone"_s] = e.phone.value_or(QString());
        m_fields[u"jobTitle"_s] = e.jobTitle.value_or(QString());
        m_fields[u"hourlyRate"_s] = HrEmployeeFormat::number(e.hourlyRate, true);
        m_fields[u"weeklyHours"_s] = HrEmployeeFormat::number(e.weeklyHours, true);
        m_fields[u"monthlySalary"_s] = HrEmployeeFormat::number(e.monthlySalary, true);
        m_fields[u"nationalNumber"_s] = e.nationalNumber.value_or(QString());
        m_fields[u"iban"_s] = e.iban.value_or(QString());
        m_fields[u"experience"_s] = e.experienceYears ? QString::number(*e.experienceYears) : QString();
        m_fields[u"address"_s] = e.address.value_or(QString());
        m_fields[u"postcode"_s] = e.postcode.value_or(QString());
        m_fields[u"city"_s] = e.city.value_or(QString());
        m_fields[u"workLocation"_s] = e.workLocation.value_or(QString());
        m_fields[u"registeredOffice"_s] = e.registeredOffice.value_or(QString());
        m_fields[u"mealVoucher"_s] = HrEmployeeFormat::number(e.mealVoucherValue.value_or(0.0));
        m_fields[u"workerPart"_s] = HrEmployeeFormat::number(e.mealVoucherEmployeePart.value_or(0.0));
        m_contractType = e.contractType.value_or(QString());
        const QString category = e.category.value_or(QString());
        m_category = hrFormCategories().contains(category) ? category : QString();
        const QString programme = e.regionalProgram.value_or(QString());
        m_programme.clear();
        for (const QVariant& entry : hrRegionalProgrammes()) {
            if (!programme.isEmpty() && entry.toMap().value(u"value"_s).toString() == programme)
                m_programme = programme;
        }
        m_committeeCode = e.paritaryCommittee.value_or(QString());
        m_committeeNote = m_committeeCode.isEmpty() ? QString() : zvTr(u"Sélectionné :"_s) + u" CP "_s + m_committeeCode;
        if (e.hiredAt)
            m_hiredAt = e.hiredAt->date();
        m_userId = e.userId;
        m_userName = e.user ? e.user->name : QString();
        m_userAvatar = e.user ? e.user->avatar.value_or(QString()) : QString();
        m_locked = e.cardLocked;
    }
    Q_EMIT inputsChanged();
    Q_EMIT fieldsChanged();
    Q_EMIT changed();
}

void HrEmployeeFormState::contextReady()
{
    // The box and the bank line show for the stored values of the employee edited.
    if (!m_employee)
        return;
    refreshScale();
    detectBank();
}

QVariantList HrEmployeeFormState::programmes() const
{
    QVariantList out;
    for (const QVariant& entry : hrRegionalProgrammes()) {
        QVariantMap item = entry.toMap();
        item[u"label"_s] = zvTr(item.value(u"label"_s).toString());
        out.append(item);
    }
    return out;
}

// ---- fields ----

QString HrEmployeeFormState::setField(const QString& key, const QString& text)
{
    if (!m_fields.contains(key))
        return text;
    QString kept = text;
    if (key == "nationalNumber"_L1)
        kept = HrEmployeeFormat::nationalNumber(text);
    else if (key == "iban"_L1)
        kept = HrEmployeeFormat::iban(text);
    m_fields[key] = kept;
    if (key == "firstName"_L1 && m_firstNameMissing) {
        m_firstNameMissing = false;
        Q_EMIT changed();
    }
    Q_EMIT fieldsChanged();
    if (key == "jobTitle"_L1)
        onJobQuery(kept);
    else if (key == "userSearch"_L1)
        onUserQuery(kept);
    else if (key == "committeeSearch"_L1)
        searchCommittees();
    else if (key == "iban"_L1)
        detectBank();
    else if (key == "hourlyRate"_L1 || key == "weeklyHours"_L1 || key == "monthlySalary"_L1 || key == "experience"_L1)
        refreshScale();
    return kept;
}

void HrEmployeeFormState::setContractType(const QString& type)
{
    if (type == m_contractType)
        return;
    m_contractType = type;
    Q_EMIT changed();
    Q_EMIT fieldsChanged();
    refreshScale();
}

void HrEmployeeFormState::setCategory(const QString& category)
{
    const QString value = hrFormCategories().contains(category) ? category : QString();
    if (value == m_category)
        return;
    m_category = value;
    Q_EMIT changed();
    refreshScale();
}

void HrEmployeeFormState::setProgramme(const QString& programme)
{
    if (programme == m_programme)
        return;
    m_programme = programme;
    Q_EMIT changed();
}

void HrEmployeeFormState::setLocked(bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    Q_EMIT changed();
}

QString HrEmployeeFormState::ageText() const
{
    const std::optional<int> age = HrEmployeeFormat::ageFromNationalNumber(field(u"nationalNumber"_s));
    return age ? u" · "_s + QString::number(*age) + u' ' + zvTr(u"ans"_s) : QString();
}

double HrEmployeeFormState::monthlyEquivalent() const
{
    if (m_contractType == "monthly"_L1)
        return HrEmployeeFormat::decimal(field(u"monthlySalary"_s)).value_or(0.0);
    return HrEmployeeFormat::decimal(field(u"hourlyRate"_s)).value_or(0.0) * HrEmployeeFormat::decimal(field(u"weeklyHours"_s)).value_or(0.0) * 4.33;
}

void HrEmployeeFormState::setHiredAt(const QDate& date)
{
    if (!date.isValid())
        return;
    m_hiredAt = date;
    Q_EMIT changed();
}

void HrEmployeeFormState::clearHiredAt()
{
    m_hiredAt.reset();
    Q_EMIT changed();
}

void HrEmployeeFormState::clearSaveError()
{
    m_saveError.clear();
    Q_EMIT changed();
}

void HrEmployeeFormState::unlink()
{
    m_userId.reset();
    Q_EMIT changed();
}

// ---- saving ----

HrEmployee HrEmployeeFormState::record() const
{
    HrEmployee out;
    const HrEmployee edited = m_employee.value_or(HrEmployee {});
    out.id = m_employee ? m_employee->id : 0;
    out.firstName = field(u"firstName"_s).trimmed();
    out.lastName = hrFormText(field(u"lastName"_s));
    out.email = hrFormText(field(u"email"_s));
    out.phone = hrFormText(field(u"phone"_s));
    out.jobTitle = hrFormText(field(u"jobTitle"_s));
    out.contractType = hrFormText(m_contractType);
    out.hourlyRate = HrEmployeeFormat::decimal(field(u"hourlyRate"_s));
    out.weeklyHours = HrEmployeeFormat::decimal(field(u"weeklyHours"_s));
    out.monthlySalary = HrEmployeeFormat::decimal(field(u"monthlySalary"_s));
    out.nationalNumber = hrFormText(field(u"nationalNumber"_s));
    out.iban = hrFormText(field(u"iban"_s));
    if (m_hiredAt)
        out.hiredAt = m_hiredAt->startOfDay();
    out.address = hrFormText(field(u"address"_s));
    out.postcode = hrFormText(field(u"postcode"_s));
    out.city = hrFormText(field(u"city"_s));
    out.workLocation = hrFormText(field(u"workLocation"_s));
    out.registeredOffice = hrFormText(field(u"registeredOffice"_s));
    if (m_belgium) {
        out.paritaryCommittee = hrFormText(m_committeeCode);
        out.category = hrFormText(m_category);
        out.experienceYears = hrFormInteger(field(u"experience"_s));
        out.regionalProgram = hrFormText(m_programme);
        out.mealVoucherValue = HrEmployeeFormat::decimal(field(u"mealVoucher"_s));
        out.mealVoucherEmployeePart = HrEmployeeFormat::decimal(field(u"workerPart"_s));
    } else {
        // Outside Belgium these fields are not shown: an edited employee keeps what the backend holds.
        out.paritaryCommittee = edited.paritaryCommittee;
        out.category = edited.category;
        out.experienceYears = edited.experienceYears;
        out.regionalProgram = edited.regionalProgram;
        out.mealVoucherValue = edited.mealVoucherValue;
        out.mealVoucherEmployeePart = edited.mealVoucherEmployeePart;
    }
    out.userId = m_userId;
    out.isActive = m_employee ? m_employee->isActive : true;
    return out;
}

void HrEmployeeFormState::submit()
{
    submitTask();
}

QCoro::Task<> HrEmployeeFormState::submitTask()
{
    if (busy())
        co_return;
    if (field(u"firstName"_s).trimmed().isEmpty()) {
        m_firstNameMissing = true;
        Q_EMIT changed();
        co_return;
    }
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    m_saveError.clear();
    m_firstNameMissing = false;
    Q_EMIT changed();
    const HrEmployee employee = record();
    const bool editing = m_employee.has_value();
    // A 401 ends the session like everywhere else; the banner still says why the save failed.
    const bool saved = co_await act(
        [repos, employee, editing]() -> QCoro::Task<> {
            if (editing)
                (void)co_await repos->hr.updateEmployee(employee.id, employee);
            else
                (void)co_await repos->hr.createEmployee(employee);
        },
        zvTr(u"Erreur."_s),
        { .name = u"save"_s, .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr) {
             m_saveError = message.value_or(zvTr(u"Erreur."_s));
             Q_EMIT changed();
         } });
    if (!saved)
        co_return;
    // Saved: the form stays busy while its modal closes, so that a press meanwhile saves nothing again.
    m_saved = true;
    Q_EMIT changed();
    Q_EMIT closeRequested(true);
}

QStringList HrEmployeeFormState::applyCardFields(const HrCardFields& card)
{
    QStringList keys;
    const auto put = [&](const std::optional<QString>& value, const QString& field, const QString& key, bool nationalNumber = false) {
        const QString trimmed = value.value_or(QString()).trimmed();
        if (trimmed.isEmpty())
            return;
        m_fields[field] = nationalNumber ? HrEmployeeFormat::nationalNumber(trimmed) : trimmed;
        keys.append(key);
    };
    put(card.firstName, u"firstName"_s, u"emp-first"_s);
    put(card.lastName, u"lastName"_s, u"emp-last"_s);
    put(card.nationalNumber, u"nationalNumber"_s, u"emp-nn"_s, true);
    put(card.address, u"address"_s, u"emp-address"_s);
    put(card.postcode, u"postcode"_s, u"emp-postcode"_s);
    put(card.city, u"city"_s, u"emp-city"_s);
    m_locked = false;
    Q_EMIT fieldsChanged();
    Q_EMIT changed();
    return keys;
}

QStringList HrEmployeeFormState::applyCardFieldsValue(const QVariant& card)
{
    return applyCardFields(card.value<HrCardFields>());
}

// ---- lookups ----

void HrEmployeeFormState::onJobQuery(const QString& text)
{
    const QString query = text.trimmed();
    m_jobTimer->stop();
    ++m_jobGen;
    if (query.isEmpty()) {
        m_positionHits.clear();
        m_positions.clear();
        Q_EMIT lookupsChanged();
        return;
    }
    m_jobQuery = query;
    m_jobTimer->start();
}

QCoro::Task<> HrEmployeeFormState::runPositions(quint64 generation, QString text)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    QList<HrPosition> hits;
    try {
        hits = co_await repos->hr.positions(text);
    } catch (...) {
        hits.clear();
    }
    if (!alive || generation != m_jobGen) {
        if (alive)
            Q_EMIT lookupEnded(u"positions"_s);
        co_return;
    }
    m_positionHits = hits;
    m_positions.clear();
    for (const HrPosition& hit : hits) {
        const QString category = hit.category.value_or(QString());
        const QString code = hit.paritaryCommitteeCode.value_or(QString());
        m_positions.append(QVariantMap { { u"title"_s, hit.name }, { u"suffix"_s, category.isEmpty() ? QString() : QString(u"Cat. "_s + category) },
            { u"tag"_s, code.isEmpty() ? QString() : QString(u"CP "_s + code) } });
    }
    Q_EMIT lookupsChanged();
    Q_EMIT lookupEnded(u"positions"_s);
}

void HrEmployeeFormState::pickPosition(int index)
{
    if (index < 0 || index >= m_positionHits.size())
        return;
    const HrPosition position = m_positionHits.at(index);
    m_fields[u"jobTitle"_s] = position.name;
    m_positionHits.clear();
    m_positions.clear();
    ++m_jobGen;
    m_jobTimer->stop();
    const QString category = position.category.value_or(QString());
    if (hrFormCategories().contains(category))
        m_category = category;
    Q_EMIT fieldsChanged();
    Q_EMIT lookupsChanged();
    Q_EMIT changed();
    const QString code = position.paritaryCommitteeCode.value_or(QString());
    if (m_committeeCode.isEmpty() && !code.isEmpty()) {
        setCommittee(code, u"CP "_s + code);
        m_committeeNote = zvTr(u"Suggéré :"_s) + u" CP "_s + code + u' ' + zvTr(u"(modifiable)"_s);
        Q_EMIT changed();
    }
    refreshScale();
}

void HrEmployeeFormState::onUserQuery(const QString& text)
{
    const QString query = text.trimmed();
    m_userTimer->stop();
    ++m_userGen;
    m_userHits.clear();
    m_users.clear();
    if (query.size() < 2) {
        m_userNote.clear();
        Q_EMIT lookupsChanged();
        return;
    }
    m_userNote = zvTr(u"Recherche…"_s);
    m_userQuery = query;
    Q_EMIT lookupsChanged();
    m_userTimer->start();
}

QCoro::Task<> HrEmployeeFormState::runUsers(quint64 generation, QString text)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    std::optional<QList<HrUserHit>> hits;
    try {
        hits = co_await repos->hr.searchUsers(text);
    } catch (...) {
        hits.reset();
    }
    if (!alive || generation != m_userGen) {
        if (alive)
            Q_EMIT lookupEnded(u"users"_s);
        co_return;
    }
    m_userHits = hits.value_or(QList<HrUserHit> {});
    m_users.clear();
    for (const HrUserHit& hit : std::as_const(m_userHits)) {
        QStringList subtitle;
        if (hit.email && !hit.email->isEmpty())
            subtitle.append(*hit.email);
        if (hit.tokenMasked && !hit.tokenMasked->isEmpty())
            subtitle.append(*hit.tokenMasked);
        m_users.append(QVariantMap {
            { u"id"_s, hit.id }, { u"title"_s, hit.name }, { u"subtitle"_s, subtitle.join(u" · "_s) }, { u"avatar"_s, hit.avatar.value_or(QString()) } });
    }
    m_userNote = !hits ? zvTr(u"Erreur."_s) : (m_userHits.isEmpty() ? zvTr(u"Aucun utilisateur."_s) : QString());
    Q_EMIT lookupsChanged();
    Q_EMIT lookupEnded(u"users"_s);
}

void HrEmployeeFormState::link(int index)
{
    if (index < 0 || index >= m_userHits.size())
        return;
    const HrUserHit hit = m_userHits.at(index);
    m_userId = hit.id;
    m_userName = hit.name.isEmpty() ? u"#"_s + QString::number(hit.id) : hit.name;
    m_userAvatar = hit.avatar.value_or(QString());
    m_userHits.clear();
    m_users.clear();
    m_userNote.clear();
    m_fields[u"userSearch"_s] = QString();
    ++m_userGen;
    m_userTimer->stop();
    Q_EMIT fieldsChanged();
    Q_EMIT lookupsChanged();
    Q_EMIT changed();
}

void HrEmployeeFormState::searchCommittees()
{
    m_committeeQuery = field(u"committeeSearch"_s).trimmed();
    m_committeeTimer->stop();
    ++m_committeeGen;
    m_committeeTimer->start();
}

QCoro::Task<> HrEmployeeFormState::runCommittees(quint64 generation, QString text)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    QList<HrJointCommittee> hits;
    try {
        hits = co_await repos->hr.searchCommittees(text);
    } catch (...) {
        hits.clear();
    }
    if (!alive || generation != m_committeeGen || !m_committeeFocused) {
        if (alive)
            Q_EMIT lookupEnded(u"committees"_s);
        co_return;
    }
    m_committees.clear();
    for (const HrJointCommittee& hit : hits) {
        m_committees.append(QVariantMap { { u"code"_s, hit.code }, { u"label"_s, hit.label },
            { u"title"_s, QString(u"CP "_s + hit.code + u"  "_s + hit.name.value_or(QString())) }, { u"subtitle"_s, hit.sector.value_or(QString()) } });
    }
    Q_EMIT lookupsChanged();
    Q_EMIT lookupEnded(u"committees"_s);
}

void HrEmployeeFormState::setCommittee(const QString& code, const QString& label)
{
    ++m_committeeGen;
    m_committeeTimer->stop();
    m_committeeCode = code;
    if (code.isEmpty())
        m_committeeNote.clear();
    else
        m_committeeNote = zvTr(u"Sélectionné :"_s) + u' ' + (label.isEmpty() ? u"CP "_s + code : label);
    m_fields[u"committeeSearch"_s] = QString();
    m_committees.clear();
    Q_EMIT fieldsChanged();
    Q_EMIT lookupsChanged();
    Q_EMIT changed();
    refreshScale();
}

void HrEmployeeFormState::committeeFocusChanged(bool focused)
{
    m_committeeFocused = focused;
    if (focused)
        searchCommittees();
    else
        hideOnBlur(true);
}

void HrEmployeeFormState::jobFocusChanged(bool focused)
{
    m_jobFocused = focused;
    if (!focused)
        hideOnBlur(false);
}

void HrEmployeeFormState::hideOnBlur(bool committee)
{
    // The timer goes with the form.
    QTimer::singleShot(180, this, [this, committee] {
        if (committee && !m_committeeFocused) {
            m_committees.clear();
            Q_EMIT lookupsChanged();
        } else if (!committee && !m_jobFocused) {
            m_positions.clear();
            m_positionHits.clear();
            Q_EMIT lookupsChanged();
        }
    });
}

void HrEmployeeFormState::detectBank()
{
    const QString iban = TextInput::withoutWhiteSpace(field(u"iban"_s));
    ++m_bankGen;
    m_bankTimer->stop();
    if (iban.size() >= 8) {
        m_bankIban = iban;
        m_bankTimer->start();
        return;
    }
    if (m_bank) {
        m_bank.reset();
        Q_EMIT lookupsChanged();
    }
}

QCoro::Task<> HrEmployeeFormState::runBank(quint64 generation, QString iban)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    std::optional<HrBankDetection> answer;
    try {
        answer = co_await repos->hr.detectBank(iban);
    } catch (...) {
        answer.reset();
    }
    if (!alive || generation != m_bankGen) {
        if (alive)
            Q_EMIT lookupEnded(u"bank"_s);
        co_return;
    }
    m_bank = answer;
    Q_EMIT lookupsChanged();
    Q_EMIT lookupEnded(u"bank"_s);
}

QVariantMap HrEmployeeFormState::bank() const
{
    if (!m_bank)
        return {};
    return { { u"found"_s, m_bank->found }, { u"bankCode"_s, m_bank->bankCode.value_or(QString()) }, { u"name"_s, m_bank->name.value_or(QString()) },
        { u"bic"_s, m_bank->bic.value_or(QString()) }, { u"icon"_s, m_bank->icon.value_or(QString()) } };
}

void HrEmployeeFormState::refreshScale()
{
    if (!m_belgium)
        return;
    ++m_scaleGen;
    m_scaleTimer->stop();
    if (!m_committeeCode.isEmpty() && !m_category.isEmpty()) {
        m_scaleTimer->start();
        return;
    }
    m_scale.reset();
    m_scaleMissing = false;
    Q_EMIT lookupsChanged();
}

QCoro::Task<> HrEmployeeFormState::runScale(quint64 generation, QString category, QString committee, qint64 experience)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = guard();
    std::optional<HrSalaryScale> answer;
    bool failed = false;
    try {
        answer = co_await repos->hr.salaryScale(category, committee, experience);
    } catch (...) {
        failed = true;
    }
    if (!alive || generation != m_scaleGen) {
        if (alive)
            Q_EMIT lookupEnded(u"scale"_s);
        co_return;
    }
    if (!failed && answer->found && answer->monthlyAmount) {
        m_scale = answer;
        m_scaleMissing = false;
    } else {
        m_scale.reset();
        m_scaleMissing = !failed;
    }
    Q_EMIT lookupsChanged();
    Q_EMIT lookupEnded(u"scale"_s);
}

QVariantMap HrEmployeeFormState::scale() const
{
    if (!m_scale)
        return {};
    const double amount = m_scale->monthlyAmount.value_or(0.0);
    QString line = u"(CP "_s + m_scale->cp.value_or(QString()) + u" · "_s + zvTr(u"cat."_s) + u' ' + m_scale->category.value_or(QString());
    const QString scaleName = m_scale->scale.value_or(QString());
    if (!scaleName.isEmpty())
        line += u" · "_s + zvTr(u"barème"_s) + u' ' + scaleName;
    line += u" · "_s + QString::number(m_scale->seniority.value_or(0)) + u' ' + zvTr(u"an(s)"_s) + u')';
    const std::optional<QDate> from = m_scale->effectiveFrom ? std::optional<QDate>(m_scale->effectiveFrom->date()) : std::nullopt;
    return { { u"detail"_s, line }, { u"amount"_s, QString(HrEmployeeFormat::money(amount) + u' ' + zvTr(u"€/mois"_s)) },
        { u"source"_s, QString(zvTr(u"Au"_s) + u' ' + HrEmployeeFormat::date(from) + u" · "_s + m_scale->source.value_or(QString())) },
        { u"below"_s, monthlyEquivalent() > 0 && monthlyEquivalent() < amount }, { u"compared"_s, monthlyEquivalent() > 0 },
        { u"equivalent"_s, HrEmployeeFormat::money(monthlyEquivalent(), 0) } };
}

void HrEmployeeFormState::applyScale()
{
    if (!m_scale || !m_scale->monthlyAmount || *m_scale->monthlyAmount == 0.0)
        return;
    m_fields[u"monthlySalary"_s] = HrEmployeeFormat::cents(*m_scale->monthlyAmount);
    m_contractType = u"monthly"_s;
    Q_EMIT fieldsChanged();
    Q_EMIT changed();
    refreshScale();
}

QCoro::Task<bool> showHrEmployeeFormModal(QPointer<PageContext> context, bool belgium, std::optional<HrEmployee> employee)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Hr/HrEmployeeForm.qml"_s);
    options.title = employee ? u"Modifier l'employé"_s : u"Nouvel employé"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF234));
    options.size = ZvModalSize::Lg;
    options.properties = { { u"belgium"_s, belgium }, { u"employee"_s, employee ? QVariant::fromValue(*employee) : QVariant() } };
    const QVariant result = co_await context->modal(options);
    co_return result.toBool();
}

#include "moc_hr_employee_form_state.cpp"
