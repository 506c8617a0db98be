#pragma once

#include "data/models/bank_sync_status.h"
#include "data/repositories/base_repository.h"

#include <qcorotask.h>

/** The shop's bank synchronisation on the backend. Holds nothing between calls. */
class BankRepository : public BaseRepository {
public:
    explicit BankRepository(ApiClient& client);

    /** GET "/bank-sync/status": the current shop's synchronisation state. */
    QCoro::Task<BankSyncStatus> status();
};
