#pragma once

#include <QJsonObject>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

/**
 * A stand-in for the local identity-card reader program: a loopback HTTP server answering GET "/eid" in one of the
 * ways the real program may (the card at the top level or under "fields", a failed reading with or without its
 * error, a list, a body that is not JSON, a 500, an answer after 3 s). Not started, it stands for "nothing listening".
 */
class StandInEidReader {
public:
    enum class Mode { TopLevel, Nested, EmptyNested, FailedWithError, FailedWithoutError, List, NotJson, ServerError, Slow, Huge };

    StandInEidReader();
    ~StandInEidReader();
    StandInEidReader(const StandInEidReader&) = delete;
    StandInEidReader& operator=(const StandInEidReader&) = delete;

    /** Listens on 127.0.0.1 (a free port for 0); the port, 0 when it could not bind. */
    quint16 start(quint16 port = 0);
    void stop();
    void setMode(Mode mode) { m_mode = mode; }
    /** The card read in the modes that give one (a demo card by default). */
    void setCard(const QJsonObject& card);
    [[nodiscard]] int requests() const { return m_requests; }

    [[nodiscard]] static QJsonObject demoCard();

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::atomic<Mode> m_mode { Mode::TopLevel };
    std::atomic<int> m_requests { 0 };
    mutable std::mutex m_cardLock;
    QJsonObject m_card;
};
