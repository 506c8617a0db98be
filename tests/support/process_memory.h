#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

/**
 * A memory figure of this process in kB, from its line of /proc/self/status (`key` with its colon: "VmRSS:",
 * "VmHWM:" for the peak so far), or -1 where there is no such file or line.
 */
[[nodiscard]] inline qint64 processStatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
