#include "app/demo/demo_cleanup.h"

#include "core/api_exception.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace DemoCleanup {

namespace {

bool sameRecord(const DemoCreated& a, const DemoCreated& b)
{
    return a.kind == b.kind && a.id == b.id;
}

QCoro::Task<> deleteOne(Repositories& repositories, const DemoCreated& record)
{
    switch (record.kind) {
    case DemoCreated::Kind::document:
        co_await repositories.documents.remove(record.id);
        break;
    case DemoCreated::Kind::customer:
        co_await repositories.customers.remove(record.id);
        break;
    case DemoCreated::Kind::supplier:
        co_await repositories.suppliers.remove(record.id);
        break;
    }
}

}

bool isDemoAccountEmail(const QString& demoEmail, const QString& userEmail)
{
    return !demoEmail.isEmpty() && !userEmail.isEmpty() && demoEmail.compare(userEmail, Qt::CaseInsensitive) == 0;
}

bool isDemoAccountSignedIn(const AppSession* session, const QString& demoEmail)
{
    if (!session || session->state() != SessionState::signedIn)
        return false;
    return isDemoAccountEmail(demoEmail, session->user().value(u"email"_s).toString());
}

QCoro::Task<Outcome> deleteTracked(Repositories& repositories, QPointer<AppSession> session, QString demoEmail, QList<DemoCreated> records)
{
    Outcome outcome;
    for (const DemoCreated& record : records) {
        // The token of whoever is signed in goes with the request: never another account's.
        if (!isDemoAccountSignedIn(session, demoEmail))
            break;
        try {
            co_await deleteOne(repositories, record);
            ++outcome.deleted;
            outcome.settled.append(record);
        } catch (const ApiException& error) {
            if (error.statusCode() == 404)
                outcome.settled.append(record);
            else
                qWarning().noquote() << "demo cleanup:" << record.label << error.message();
        } catch (const std::exception& error) {
            qWarning().noquote() << "demo cleanup:" << record.label << error.what();
        }
    }
    co_return outcome;
}

void dropSettled(QList<DemoCreated>& created, const QList<DemoCreated>& settled)
{
    created.removeIf([&settled](const DemoCreated& record) {
        return std::any_of(settled.cbegin(), settled.cend(), [&record](const DemoCreated& done) { return sameRecord(record, done); });
    });
}

}
