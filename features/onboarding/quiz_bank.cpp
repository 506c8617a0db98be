/*
 * Cleans the IBAN as it is typed and looks up its bank once typing pauses. onIbanInput() stores
 * the text, clears the previous bank and schedules detectBank(), which writes the name, BIC and id
 * it finds into m_data. Both share m_ibanGeneration, raised on every input, so that an answer is
 * kept only for the text it was asked for.
 */
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "quiz_controller.h"

using namespace Qt::StringLiterals;

void QuizController::onIbanInput(const QString& text)
{
    QString iban;
    for (const QChar c : text.toUpper()) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            iban.append(c);
    }
    ++m_ibanGeneration;
    m_data.iban = iban;
    m_data.detectedBankName.reset();
    m_data.detectedBic.reset();
    m_data.detectedBankId.reset();
    if (m_detectingBank)
        m_detectingBank = false; // the detection under way is for an IBAN that is gone
    notify();
    // Short input also cancels a lookup still waiting: "be68 5390" is stored as "BE685390", 8
    // characters, and stops here.
    if (iban.size() < 15) {
        m_ibanDebouncer.cancel();
        return;
    }
    const quint64 generation = m_ibanGeneration;
    m_ibanDebouncer.call([this, generation]() {
        if (generation == m_ibanGeneration)
            detectBank();
    });
}

QCoro::Task<> QuizController::detectBank()
{
    if (!repositories() || m_data.iban.isEmpty())
        co_return;
    // The controller may be gone when the coroutine resumes, so the guard is tested before any
    // member is read.
    const Guard alive = guard();
    const quint64 generation = m_ibanGeneration;
    m_detectingBank = true;
    notify();
    std::optional<IbanDetection> detection;
    try {
        detection = co_await repositories()->bank.detectIban(m_data.iban);
    } catch (...) {
        // A failed lookup counts as no answer: the bank fields stay empty and the busy flag is
        // still lowered below.
        detection.reset();
    }
    // An answer for an IBAN edited meanwhile is dropped; the newer IBAN's own detection follows.
    if (!alive || m_disposed || generation != m_ibanGeneration)
        co_return;
    if (detection) {
        const std::optional<QString> rawBic = asTextOrNull(detection->raw.value(u"bic"_s));
        if (detection->bank) {
            m_data.detectedBankId = detection->bank->id;
            m_data.detectedBankName = detection->bank->name;
            // The BIC comes from the matched bank first, then from the raw answer, then from the
            // bank code.
            m_data.detectedBic = detection->bank->bic ? detection->bank->bic : (rawBic ? rawBic : detection->bankCode);
        } else {
            m_data.detectedBankName = asTextOrNull(detection->raw.value(u"bank_name"_s));
            m_data.detectedBic = rawBic ? rawBic : detection->bankCode;
        }
    }
    m_detectingBank = false;
    notify();
}
