#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

/**
 * Starts the stand-in backend as a program of its own (so that the memory of the process that drives it is the
 * application's alone) and gives the API base URL it serves, from its first line ("stand-in backend on <URL>"), or an
 * empty string when it did not start.
 */
[[nodiscard]] inline QString startStandInProcess(QProcess& backend, const QString& program, const QStringList& arguments)
{
    backend.setProgram(program);
    backend.setArguments(arguments);
    backend.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    backend.start();
    if (!backend.waitForStarted(10000))
        return {};
    const QByteArray prefix = "stand-in backend on ";
    while (!backend.canReadLine()) {
        if (!backend.waitForReadyRead(20000))
            return {};
    }
    const QByteArray line = backend.readLine().trimmed();
    return line.startsWith(prefix) ? QString::fromUtf8(line.mid(prefix.size())) : QString();
}
