#pragma once

#include "data/models/legal_acceptance.h"
#include "data/repositories/base_repository.h"

#include <QString>
#include <qcorotask.h>

class Prefs;

/** The legal terms on the backend and on this machine: recording the user's signed acceptance, always keeping a local copy. */
class LegalRepository : public BaseRepository {
public:
    LegalRepository(ApiClient& client, Prefs& prefs);

    /** The preference key of a user's stored acceptance: "zv_legal_acceptance_u" and the user id. */
    [[nodiscard]] static QString key(qint64 userId);

    /**
     * POSTs the acceptance to "/legal/accept". Confirmed: a copy no longer pending, with the answer's
     * "signed_pdf_url" when it has one; any failure: the acceptance unchanged. Either result is stored
     * under key(userId), a failing store ignored. Never fails.
     */
    QCoro::Task<LegalAcceptance> accept(LegalAcceptance acceptance);

private:
    Prefs* m_prefs;
};
