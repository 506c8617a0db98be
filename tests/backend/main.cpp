// The stand-in backend as a program of its own, with the demo data set, for the run command:
//   orvantis_backend [--port N] [--demo-only] [--terms-accepted] [--no-reader] [--quiet] [--document-lines N]
// --port 0 takes a free port (the first line printed names it); --demo-only leaves out the generated lists (the data
// set the in-process stand-in of the tests starts with); --terms-accepted has the everyday user accept the current
// terms, as someone who signed in before; --no-reader leaves the identity-card reader's port alone; --document-lines
// gives the first shop's draft invoice 10 N lines made from its first one (the editor's many-lines measure).
// Serves on 127.0.0.1 (and the identity-card reader program's stand-in on port 8791) until SIGINT or SIGTERM and
// logs one line per request (method, path, status) to stderr, unless --quiet.

#include "demo_data.h"
#include "generated_data.h"
#include "stand_in_backend.h"
#include "stand_in_eid_reader.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QString>

#include <csignal>
#include <cstdio>
#include <pthread.h>

using namespace Qt::StringLiterals;

namespace {

constexpr quint16 kDefaultPort = 8765;

bool parsePort(const QString& text, quint16& port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535)
        return false;
    port = quint16(value);
    return true;
}

// The draft invoice whose lines --document-lines sets: a document of the first shop the editor opens.
constexpr qint64 kManyLinesDocument = 10;

/** Gives the document `count` lines, copies of its first one told apart by their id, name and position. */
bool setDocumentLines(DemoData& data, qint64 documentId, int count)
{
    const QJsonObject document = data.record(u"documents"_s, documentId);
    const QJsonArray items = document.value(u"items"_s).toArray();
    if (items.isEmpty())
        return false;
    const QJsonObject model = items.first().toObject();
    QJsonArray lines;
    for (int i = 0; i < count; ++i) {
        QJsonObject line = model;
        line.insert(u"id"_s, 900000 + i);
        line.insert(u"product_name"_s, u"Ligne %1"_s.arg(i + 1));
        line.insert(u"position"_s, i + 1);
        line.insert(u"quantity"_s, 1);
        line.insert(u"sale_price"_s, 10);
        line.insert(u"discount"_s, 0);
        lines.append(line);
    }
    return data.update(u"documents"_s, documentId, QJsonObject { { u"items"_s, lines } });
}

} // namespace

int main(int argc, char* argv[])
{
    quint16 port = kDefaultPort;
    bool demoOnly = false;
    bool termsAccepted = false;
    bool reader = true;
    bool quiet = false;
    int documentLines = 0;
    int customers = 0;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        bool ok = true;
        if (argument == "--port"_L1 && i + 1 < argc)
            ok = parsePort(QString::fromLocal8Bit(argv[++i]), port);
        else if (argument.startsWith("--port="_L1))
            ok = parsePort(argument.mid(7), port);
        else if (argument == "--demo-only"_L1)
            demoOnly = true;
        else if (argument == "--terms-accepted"_L1)
            termsAccepted = true;
        else if (argument == "--no-reader"_L1)
            reader = false;
        else if (argument == "--quiet"_L1)
            quiet = true;
        else if (argument == "--document-lines"_L1 && i + 1 < argc) {
            documentLines = QString::fromLocal8Bit(argv[++i]).toInt(&ok);
            ok = ok && documentLines >= 0;
        } else if (argument == "--customers"_L1 && i + 1 < argc) {
            customers = QString::fromLocal8Bit(argv[++i]).toInt(&ok);
            ok = ok && customers > 0;
        } else
            ok = false;
        if (!ok) {
            std::fprintf(
                stderr, "usage: orvantis_backend [--port N] [--demo-only] [--terms-accepted] [--no-reader] [--quiet] [--document-lines N] [--customers N]\n");
            return 2;
        }
    }

    // The signals are blocked before the server's threads exist, so that they inherit the mask
    // and the main thread alone receives them through sigwait.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    qSetMessagePattern(u"%{message}"_s);
    if (!quiet)
        QLoggingCategory::setFilterRules(u"orvantis.backend.info=true"_s);

    // The pictures it draws (banks' logos, counters, a post's banner) need the fonts of a GUI application; it shows no
    // window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    StandInBackend backend;
    if (termsAccepted)
        backend.data().acceptCurrentTerms();
    if (!demoOnly) {
        // The generated customers of each shop, as many as asked for before the run command's data takes its own count.
        for (const qint64 shop : { 1, 2 }) {
            if (customers > 0)
                backend.data().addGeneratedCustomers(shop, customers);
        }
        addRunCommandData(backend.data());
    }
    if (documentLines > 0 && !setDocumentLines(backend.data(), kManyLinesDocument, documentLines)) {
        std::fprintf(stderr, "orvantis_backend: document %lld has no line to copy\n", static_cast<long long>(kManyLinesDocument));
        return 1;
    }
    if (backend.start(port) == 0) {
        std::fprintf(stderr, "orvantis_backend: cannot listen on 127.0.0.1:%u\n", unsigned(port));
        return 1;
    }
    std::printf("stand-in backend on %s\n", qPrintable(backend.apiBaseUrl()));
    // The identity-card reader program on its usual port, with a demo card; a real one already there keeps it.
    StandInEidReader eidReader;
    if (reader && eidReader.start(8791) != 0)
        std::printf("stand-in identity-card reader on http://127.0.0.1:8791/eid\n");
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    eidReader.stop();
    backend.stop();
    return 0;
}
