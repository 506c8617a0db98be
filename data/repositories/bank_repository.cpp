#include "data/repositories/bank_repository.h"

using namespace Qt::StringLiterals;

BankRepository::BankRepository(ApiClient& client)
    : BaseRepository(client)
{
}

QCoro::Task<BankSyncStatus> BankRepository::status()
{
    const QJsonObject answer = co_await client().get(u"/bank-sync/status"_s);
    co_return BankSyncStatus::fromJson(answer);
}
