#include "stand_in_eid_reader.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

StandInEidReader::StandInEidReader()
    : m_card(demoCard())
{
}

StandInEidReader::~StandInEidReader()
{
    stop();
}

QJsonObject StandInEidReader::demoCard()
{
    return {
        { u"first_name"_s, u"Élodie"_s },
        { u"last_name"_s, u"Marchal"_s },
        { u"national_number"_s, u"96.07.30-218.74"_s },
        { u"birth_date"_s, u"1996-07-30"_s },
        { u"nationality"_s, u"Belge"_s },
        { u"sex"_s, u"F"_s },
        { u"card_number"_s, u"593-7654321-12"_s },
        { u"valid_until"_s, u"2032-02-14"_s },
        { u"address"_s, u"Rue Godefroid 5"_s },
        { u"postcode"_s, u"5000"_s },
        { u"city"_s, u"Namur"_s },
    };
}

void StandInEidReader::setCard(const QJsonObject& card)
{
    const std::lock_guard lock(m_cardLock);
    m_card = card;
}

quint16 StandInEidReader::start(quint16 port)
{
    // A second start() replaces the first server: assigning to a thread that is still joinable
    // would end the process.
    stop();
    m_server = std::make_unique<httplib::Server>();
    m_server->Get("/eid", [this](const httplib::Request&, httplib::Response& response) {
        ++m_requests;
        QJsonObject card;
        {
            // Copied in a scope of its own, so the lock is free before the answer is built;
            // otherwise the 3 s of Slow would hold up setCard().
            const std::lock_guard lock(m_cardLock);
            card = m_card;
        }
        const auto json = [&response](const QJsonValue& value) {
            const QByteArray body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                                    : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
            response.set_content(body.constData(), size_t(body.size()), "application/json");
        };
        switch (m_mode.load()) {
        case Mode::TopLevel: {
            QJsonObject answer = card;
            answer.insert(u"ok"_s, true);
            json(answer);
            break;
        }
        case Mode::Nested:
            json(QJsonObject { { u"ok"_s, true }, { u"fields"_s, card } });
            break;
        case Mode::EmptyNested: {
            QJsonObject answer = card;
            answer.insert(u"fields"_s, QJsonObject {});
            json(answer);
            break;
        }
        case Mode::FailedWithError:
            json(QJsonObject { { u"ok"_s, false }, { u"error"_s, u"Aucune carte dans le lecteur."_s } });
            break;
        case Mode::FailedWithoutError:
            json(QJsonObject { { u"ok"_s, false } });
            break;
        case Mode::List:
            json(QJsonArray { card });
            break;
        case Mode::NotJson:
            response.set_content("<html>reader</html>", "text/html");
            break;
        case Mode::ServerError:
            response.status = 500;
            json(QJsonObject { { u"ok"_s, false }, { u"error"_s, u"panne"_s } });
            break;
        case Mode::Slow:
            std::this_thread::sleep_for(std::chrono::seconds(3));
            json(card);
            break;
        case Mode::Huge: {
            QJsonObject answer = card;
            // 70 * 1024 gives 71680 letters, so the body is over 70 KiB before the card is
            // counted.
            answer.insert(u"padding"_s, QString(70 * 1024, u'x'));
            json(answer);
            break;
        }
        }
    });
    int bound = 0;
    if (port == 0)
        bound = m_server->bind_to_any_port("127.0.0.1");
    else if (m_server->bind_to_port("127.0.0.1", port))
        bound = port;
    if (bound <= 0) {
        m_server.reset();
        return 0;
    }
    // Shared with the thread, which outlives this call's locals. Should listening end before
    // is_running() is seen true, the flag ends the wait below, which would otherwise never return.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    m_thread = std::thread([server = m_server.get(), finished] {
        server->listen_after_bind();
        *finished = true;
    });
    while (!m_server->is_running() && !*finished)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return quint16(bound);
}

void StandInEidReader::stop()
{
    if (!m_server)
        return;
    // The order matters: the thread runs on a bare pointer to the server, so it has to be joined
    // before the server is destroyed.
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
    m_server.reset();
}
