#pragma once

#include "data/models/hr_card.h"

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class HrRepository;
class QNetworkAccessManager;
class QTimer;

/** The kind of a status message of the identity-card section: success, failure, or work in progress. */
enum class HrDetectKind { ok, err, info };

/**
 * What the local identity-card reader program answers: the client itself links no card library. The only reading
 * there is goes through this face; tests give it a fake, and a build without a reader program simply finds nothing
 * listening.
 */
class HrEidLocalReader {
public:
    virtual ~HrEidLocalReader() = default;
    /** The program's JSON answer; none when it gave no proper answer (unreachable, slow, not 2xx, not JSON). */
    virtual QCoro::Task<std::optional<QJsonValue>> read() = 0;
};

/**
 * The local reader program over loopback HTTP: a plain GET of "http://127.0.0.1:<port>/eid" with no proxy, no token
 * and no redirect followed, within 2500 ms for the whole exchange; an answer over 64 KiB is no answer.
 */
class HrEidLoopbackReader final : public QObject, public HrEidLocalReader {
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 8791;
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024;

    /** The port a reader made without one asks: kDefaultPort, unless the process named another (a test its own). */
    [[nodiscard]] static quint16 defaultPort();
    static void setDefaultPort(quint16 port);

    explicit HrEidLoopbackReader(quint16 port = defaultPort(), std::chrono::milliseconds limit = std::chrono::milliseconds(2500), QObject* parent = nullptr);

    QCoro::Task<std::optional<QJsonValue>> read() override;

private:
    quint16 m_port;
    std::chrono::milliseconds m_limit;
    QNetworkAccessManager* m_network;
};

/**
 * One reading of a Belgian eID card: the local reader program first, then, when it gives no proper answer, pairing
 * through the backend, polled every two seconds for at most 45 ticks. `cancel` voids every step in flight: nothing
 * is reported for a cancelled reading. Card fields are cleaned before they are handed on.
 */
class HrEidPairing : public QObject {
    Q_OBJECT
public:
    using StatusCallback = std::function<void(const QString& message, HrDetectKind kind)>;
    using FieldsCallback = std::function<void(const HrCardFields& fields)>;
    using FailureCallback = std::function<void(std::exception_ptr failure)>;

    static constexpr int kMaxTicks = 45;

    HrEidPairing(HrRepository& repository, HrEidLocalReader& reader, StatusCallback status, FieldsCallback fields, QObject* parent = nullptr);
    ~HrEidPairing() override;

    void startLocalFirst();
    void start();
    void cancel();

    /** Told of a 401 from the backend, which ends the reading (the session is over: polling on would be useless). */
    void setUnauthorized(FailureCallback callback) { m_unauthorized = std::move(callback); }
    /** The time between two polls (2 s; tests shorten it). */
    void setPollInterval(std::chrono::milliseconds interval) { m_interval = interval; }
    [[nodiscard]] int attempts() const { return m_attempts; }
    [[nodiscard]] bool waiting() const { return m_timer != nullptr; }

    /** The card fields of a local answer: under "fields" when it is a non-empty object, else the answer itself. */
    [[nodiscard]] static HrCardFields localFields(const QJsonValue& answer);
    /** The fields as plain text: control characters dropped, trimmed, at most 200 characters, blank ones absent. */
    [[nodiscard]] static HrCardFields cleaned(const HrCardFields& fields);

private:
    QCoro::Task<> runLocal(quint64 run);
    QCoro::Task<> runPair(quint64 run);
    QCoro::Task<> poll(quint64 run, QString code);
    /** A 401: the reading ends and the owner ends the session; true when it was one. */
    bool endsOnUnauthorized(const std::exception_ptr& failure);

    HrRepository& m_repository;
    HrEidLocalReader& m_reader;
    StatusCallback m_status;
    FieldsCallback m_fields;
    FailureCallback m_unauthorized;
    QTimer* m_timer = nullptr;
    int m_attempts = 0;
    bool m_busy = false;
    quint64 m_run = 0;
    std::chrono::milliseconds m_interval { 2000 };
};
