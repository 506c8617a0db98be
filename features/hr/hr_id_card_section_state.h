#pragma once

#include "app/pages/page_state.h"
#include "data/models/hr_card.h"
#include "data/models/hr_employee.h"
#include "hr_eid_pairing.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

class HrEmployeeFormState;
class OpenFileDialog;

/**
 * The identity-card section of the employee form: the front and back images (fetched, uploaded), the photo detection,
 * the eID reading, the unlock of the card data and the employee's journal. It saves nothing of the employee: read
 * fields go to the form, and lock changes are told to it. Every action remembers the section's generation, which a
 * new employee or the section's end moves on, so late answers change nothing.
 */
class HrIdCardSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HrEmployeeFormState* form READ form WRITE setForm NOTIFY formChanged)
    Q_PROPERTY(bool hasEmployee READ hasEmployee NOTIFY sidesChanged)
    Q_PROPERTY(QVariantMap front READ front NOTIFY sidesChanged)
    Q_PROPERTY(QVariantMap back READ back NOTIFY sidesChanged)
    Q_PROPERTY(bool detecting READ detecting NOTIFY changed)
    Q_PROPERTY(bool unlocking READ unlocking NOTIFY changed)
    Q_PROPERTY(QString unlockError READ unlockError NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(int statusKind READ statusKind NOTIFY changed)
    Q_PROPERTY(QVariantList logs READ logs NOTIFY logsChanged)
    Q_PROPERTY(bool logsLoading READ logsLoading NOTIFY logsChanged)
    Q_PROPERTY(bool logsFailed READ logsFailed NOTIFY logsChanged)

public:
    /** The kinds of a status message, as the view tells them apart. */
    enum Kind { Ok = int(HrDetectKind::ok), Err = int(HrDetectKind::err), Info = int(HrDetectKind::info) };
    Q_ENUM(Kind)

    /** The largest card file taken (10 MiB; exactly that is accepted). */
    static constexpr qint64 kMaxFileBytes = 10 * 1024 * 1024;

    explicit HrIdCardSectionState(QObject* parent = nullptr);
    ~HrIdCardSectionState() override;

    [[nodiscard]] HrEmployeeFormState* form() const { return m_form; }
    void setForm(HrEmployeeFormState* form);
    [[nodiscard]] bool hasEmployee() const { return m_employeeId.has_value(); }
    [[nodiscard]] QVariantMap front() const { return sideValue(HrCardSide::front); }
    [[nodiscard]] QVariantMap back() const { return sideValue(HrCardSide::back); }
    [[nodiscard]] bool detecting() const { return isActing(QStringLiteral("detect")); }
    [[nodiscard]] bool unlocking() const { return isActing(QStringLiteral("unlock")); }
    [[nodiscard]] const QString& unlockError() const { return m_unlockError; }
    [[nodiscard]] const QString& status() const { return m_status; }
    [[nodiscard]] int statusKind() const { return int(m_statusKind); }
    [[nodiscard]] const QVariantList& logs() const { return m_logs; }
    [[nodiscard]] bool logsLoading() const { return m_logsLoading; }
    [[nodiscard]] bool logsFailed() const { return m_logsFailed; }
    [[nodiscard]] bool eidRunning() const { return m_eid != nullptr; }

    void setLocalReader(HrEidLocalReader* reader) { m_reader = reader; }
    void setPollInterval(std::chrono::milliseconds interval) { m_pollInterval = interval; }

    Q_INVOKABLE void loadImage(const QString& side);
    Q_INVOKABLE void pickAndUpload(const QString& side);
    Q_INVOKABLE void detectOcr();
    Q_INVOKABLE void detectEid();
    Q_INVOKABLE void unlock();
    Q_INVOKABLE void loadLogs();
    Q_INVOKABLE void downloadIntegration();

    QCoro::Task<> loadImageTask(HrCardSide side);
    QCoro::Task<> uploadTask(HrCardSide side);
    QCoro::Task<> detectOcrTask();
    QCoro::Task<> unlockTask();
    QCoro::Task<> loadLogsTask();

    /** The address of the local reader program's archive on the web front end. */
    [[nodiscard]] static QString integrationUrl();
    /** The journal icon of a log action (Font Awesome solid code point). */
    [[nodiscard]] static int logIcon(const QString& action);

Q_SIGNALS:
    void formChanged();
    void sidesChanged();
    void changed();
    void logsChanged();

protected:
    void contextReady() override;

private:
    struct Side {
        QByteArray bytes;
        bool hasBytes = false;
        bool pdf = false;
        bool hasFile = false;
        bool loading = false;
        bool uploading = false;
        bool loadFailed = false;
        QString error;
    };

    void init();
    void followEmployee();
    void cancelEid();
    void setStatus(const QString& message, HrDetectKind kind = HrDetectKind::info);
    int applyFields(const HrCardFields& fields);
    void tellLocked(bool locked);
    /** The failure's message, else the fallback; none for a 401, which ends the session. */
    std::optional<QString> errorText(const std::exception_ptr& failure, const QString& fallback) const;
    /** What a failure reported with that message shows: the fallback for a blank one, nothing for a 401. */
    [[nodiscard]] static QString shownError(const std::optional<QString>& message, const QString& fallback);
    [[nodiscard]] Side& side(HrCardSide side) { return side == HrCardSide::front ? m_front : m_back; }
    [[nodiscard]] QVariantMap sideValue(HrCardSide side) const;
    [[nodiscard]] static std::optional<HrCardSide> sideOf(const QString& name);

    QPointer<HrEmployeeFormState> m_form;
    bool m_started = false;
    std::optional<qint64> m_employeeId;
    bool m_employeeHasFront = false;
    bool m_employeeHasBack = false;
    Side m_front;
    Side m_back;
    std::unique_ptr<HrEidPairing> m_eid;
    std::unique_ptr<HrEidLoopbackReader> m_ownReader;
    HrEidLocalReader* m_reader = nullptr;
    std::chrono::milliseconds m_pollInterval { 2000 };
    QString m_unlockError;
    QString m_status;
    HrDetectKind m_statusKind = HrDetectKind::info;
    QVariantList m_logs;
    bool m_logsLoading = false;
    bool m_logsFailed = false;
};
