#pragma once

#include <QPointer>
#include <qcorotask.h>

class AppSession;

/** How the shell's parts run a backend step: failures stay inside, a 401 ends the session. */
namespace ShellCalls {

/** Runs the step: a 401 expires the session, other API and transport errors are dropped, anything else is logged. */
QCoro::Task<> safe(QCoro::Task<> step, QPointer<AppSession> session);

}
