#pragma once

#include "app/demo/demo_controller.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <qcorotask.h>

class AppSession;
class Repositories;

/**
 * Deleting the records guided tours created on the demo account. Only the demo account's records
 * are ever deleted: the account is checked before the walk and again before every deletion, so a
 * session that changes hands mid-walk (sign-out, another account) stops it.
 */
namespace DemoCleanup {

/** Whether the user's e-mail is the demo account's: both non-empty and equal, ignoring case. */
[[nodiscard]] bool isDemoAccountEmail(const QString& demoEmail, const QString& userEmail);

/** Whether the session is signed in with the demo account of `demoEmail`. */
[[nodiscard]] bool isDemoAccountSignedIn(const AppSession* session, const QString& demoEmail);

/** What a walk over the tracked records achieved. */
struct Outcome {
    int deleted = 0; // records the backend deleted
    QList<DemoCreated> settled; // records no longer to track: deleted, or already gone (404)
};

/**
 * Deletes the records one after the other through the repository of their kind, each awaited.
 * A record the backend no longer knows (404) is settled without being counted; any other failure
 * keeps it out of `settled`, to be tried again at the next clean-up, and the walk goes on. Deletes
 * nothing unless the demo account of `demoEmail` is signed in; stops as soon as it no longer is.
 */
QCoro::Task<Outcome> deleteTracked(Repositories& repositories, QPointer<AppSession> session, QString demoEmail, QList<DemoCreated> records);

/** The text tours put into every record they create. */
inline constexpr QStringView marker = u"(démo)";

/**
 * Deletes the customers, suppliers and documents of the first page of each search for the marker
 * whose texts carry it; a failing list or delete ends its own phase only. Deletes nothing unless
 * the demo account of `demoEmail` is signed in, checked before every deletion. The number deleted.
 */
QCoro::Task<int> deleteMarked(Repositories& repositories, QPointer<AppSession> session, QString demoEmail);

/** Removes the settled records (matched by kind and id) from `created`. */
void dropSettled(QList<DemoCreated>& created, const QList<DemoCreated>& settled);

}
