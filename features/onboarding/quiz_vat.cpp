/*
 * Handles the VAT field of the questionnaire, from keystroke to filled company form. onVatInput
 * normalizes the text, checks it against the country's format and hands a plausible number to the
 * debouncer; checkVat then asks whether a shop already uses it, and after that for the company
 * behind it. m_vatGeneration ties this together: an edit of the field or a change of its country
 * raises it, and work started under an older value stops without writing. Results land in m_data,
 * and notify follows once the fields agree with each other.
 */
#include "quiz_vat.h"

#include "app/formats/vat_format.h"
#include "core/api_exception.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "quiz_controller.h"

#include <QRegularExpression>
#include <QTimer>

#include <qcorotimer.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace QuizVat {

// Tells onVatInput when the typed text is long enough to be called wrong rather than unfinished. A
// result of 0 means the length is unknown, and no format error is then shown.
int completeLength(const QString& pattern)
{
    static const QRegularExpression number(u"\\d+"_s);
    int longest = 0;
    // The pattern's own "\d" classes are not numbers: only digits written as digits count.
    QString text = pattern;
    // Removes the backslash and letter of each digit class, leaving the braces: "\d{9,12}" becomes
    // "{9,12}", whose numbers are 9 and 12.
    text.remove(u"\\d"_s);
    for (auto it = number.globalMatch(text); it.hasNext();)
        longest = std::max(longest, it.next().captured().toInt());
    return longest;
}

// With "BE" and a digits-only format, "be 0123.456.789" gives "0123456789". The country code is
// compared with upper-cased text, so it must be upper case itself.
QString normalize(const QString& typed, const QString& countryCode)
{
    const VatFormat* format = vatFormatFor(countryCode);
    QString result;
    for (const QChar c : typed.toUpper()) {
        const bool letter = c >= u'A' && c <= u'Z';
        const bool digit = c >= u'0' && c <= u'9';
        // Spaces, dots and other signs are dropped. Letters go too when the known format has none,
        // while an unknown country keeps them.
        if (digit || (letter && (!format || format->letters)))
            result.append(c);
    }
    // Needed where letters survive the filter; otherwise the prefix would appear twice once
    // checkVat puts the country code in front.
    if (!countryCode.isEmpty() && result.startsWith(countryCode))
        result.remove(0, countryCode.size());
    return result;
}

// "Rue Haute 12" above "1000 Bruxelles" gives the street, 1000 and Bruxelles; the same text on one
// line gives the same result. With three lines or more, the first and the last are used.
ViesAddress parseAddressText(const QString& text, const ViesAddress& fallback)
{
    static const QRegularExpression breaks(u"[\\r\\n]+"_s);
    static const QRegularExpression lastLine(u"^(\\d{4,6})\\s+(.+)$"_s);
    // The street is matched lazily and the postcode needs four to six digits, so a house number
    // such as 12 stays in the street.
    static const QRegularExpression oneLine(u"^(.+?)\\s+(\\d{4,6})\\s+(.+)$"_s);
    QStringList parts;
    for (const QString& part : text.trimmed().split(breaks)) {
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    }
    if (parts.isEmpty())
        return fallback;
    ViesAddress address;
    if (parts.size() >= 2) {
        address.street = parts.first();
        const auto match = lastLine.match(parts.last());
        if (match.hasMatch()) {
            address.postcode = match.captured(1);
            address.city = match.captured(2);
        } else {
            // Without a leading postcode, the whole last line is taken as the city.
            address.city = parts.last();
        }
        return address;
    }
    const auto match = oneLine.match(parts.first());
    if (match.hasMatch()) {
        address.street = match.captured(1);
        address.postcode = match.captured(2);
        address.city = match.captured(3);
    } else {
        // A single line without a recognisable postcode is kept whole as the street, so nothing is
        // lost.
        address.street = parts.first();
    }
    return address;
}

} // namespace QuizVat

namespace {

// Reads a text under either of two key spellings; a null under the first also falls through to the
// second. The result is empty when neither holds a text.
QString textOf(const QJsonObject& object, const QString& key, const QString& fallbackKey = {})
{
    QJsonValue value = object.value(key);
    if ((value.isUndefined() || value.isNull()) && !fallbackKey.isEmpty())
        value = object.value(fallbackKey);
    return asTextOrNull(value).value_or(QString());
}

// Unlike textOf, this falls back when the first key is absent but keeps an explicit null.
QJsonValue firstOf(const QJsonObject& object, const QString& key, const QString& fallbackKey)
{
    const QJsonValue value = object.value(key);
    return value.isUndefined() ? object.value(fallbackKey) : value;
}

} // namespace

QVariantList QuizController::vatFormatsList()
{
    QVariantList rows;
    for (const auto& [code, format] : kVatFormats)
        rows.append(
            QVariantMap { { u"code"_s, code }, { u"pattern"_s, format.pattern }, { u"example"_s, format.example }, { u"lettersAllowed"_s, format.letters } });
    return rows;
}

// An empty country list counts as Belgium alone, so the answer is also true before any country is
// known.
bool QuizController::onlyBelgium() const
{
    if (m_appCountries.size() > 1)
        return false;
    if (m_appCountries.isEmpty())
        return true;
    return m_appCountries.first().code == "BE"_L1;
}

QString QuizController::vatPlaceholder() const
{
    const VatFormat* format = vatFormatFor(m_data.vatCountryCode);
    return format ? format->example : QString();
}

// Looks in the countries offered by the app first, then in the full list. An unknown id changes
// nothing and sends no notification.
void QuizController::selectAppCountry(qint64 countryId)
{
    for (const QList<Country>* list : { &m_appCountries, &m_countries }) {
        for (const Country& country : *list) {
            if (country.id == countryId) {
                selectAppCountry(country);
                return;
            }
        }
    }
}

// Sets the account's and the company's country together. The VAT field is reset when the new
// country has a VAT format and a different prefix; otherwise the number typed so far stays.
void QuizController::selectAppCountry(const Country& country)
{
    m_data.appCountryId = country.id;
    m_data.appCountryCode = country.code;
    m_data.companyCountryId = country.id;
    m_data.companyCountryName = country.name;
    if (vatFormatFor(country.code) && m_data.vatCountryCode != country.code) {
        // The VAT prefix follows: a lookup under way for the former prefix must not land.
        m_data.vatCountryCode = country.code;
        // Cancelling stops a lookup still waiting for its delay; raising the generation disarms
        // one already sent. Both are needed.
        m_vatDebouncer.cancel();
        ++m_vatGeneration;
        m_data.vatInput.clear();
        m_data.vatNumber.clear();
        m_data.vatStatus = VatStatus::Idle;
        m_data.vatDuplicate = false;
        m_data.duplicateCompanyName.reset();
        unlockVies();
    }
    notify();
}

// Drops the lock and the texts shown from the lookup. The company name and address it filled in
// stay as ordinary editable values.
void QuizController::unlockVies()
{
    if (!m_data.viesLocked)
        return;
    m_data.viesLocked = false;
    m_data.viesCompanyName.reset();
    m_data.viesAddressLine.reset();
    m_data.legalFormText.reset();
}

// Runs on each change of the field. Fewer than six characters or a mismatch cancels the waiting
// lookup; a plausible number schedules one.
void QuizController::onVatInput(const QString& text)
{
    const VatFormat* format = vatFormatFor(m_data.vatCountryCode);
    const QString result = QuizVat::normalize(text, m_data.vatCountryCode);
    // Every change of the field makes the answers of earlier lookups stale.
    ++m_vatGeneration;
    m_data.vatInput = result;
    m_data.vatDuplicate = false;
    m_data.duplicateCompanyName.reset();
    m_data.vatStatus = VatStatus::Idle;
    const bool matches = !format || format->matches(result);
    // A mismatch is reported once the text reaches the format's full length. For a format of ten
    // digits, eight typed digits stay Idle, while ten that do not match become BadFormat.
    if (format && result.size() >= 6 && !matches) {
        const int complete = QuizVat::completeLength(format->pattern);
        if (complete > 0 && result.size() >= complete)
            m_data.vatStatus = VatStatus::BadFormat;
    }
    const bool lookUp = result.size() >= 6 && matches;
    // When a lookup will follow, the lock is left as it is, so the locked fields do not flicker
    // between two valid inputs.
    if (!lookUp) {
        m_vatDebouncer.cancel();
        unlockVies();
    }
    notify();
    if (lookUp) {
        const quint64 generation = m_vatGeneration;
        // The generation is copied now and compared when the delay ends, so the lookup starts for
        // the very input that scheduled it.
        m_vatDebouncer.call([this, generation]() {
            if (generation == m_vatGeneration)
                checkVat();
        });
    }
}

// Unlike selectAppCountry, this resets the field even when the code is the one already set.
void QuizController::onVatCountryChanged(const QString& code)
{
    // A lookup pending or under way for the former country is dropped, and so is a duplicate
    // found for its number: the field is empty now, and no lookup of the bare prefix is sent.
    m_vatDebouncer.cancel();
    ++m_vatGeneration;
    m_data.vatCountryCode = code;
    m_data.vatInput.clear();
    m_data.vatNumber.clear();
    m_data.vatStatus = VatStatus::Idle;
    m_data.vatDuplicate = false;
    m_data.duplicateCompanyName.reset();
    unlockVies();
    notify();
}

QCoro::Task<> QuizController::checkVat()
{
    if (m_data.vatInput.isEmpty() || !repositories())
        co_return;
    const Guard alive = guard();
    const quint64 generation = m_vatGeneration;
    // Asked after every wait before anything is written. The guard comes first, since the other
    // two tests read members of a controller that may be gone.
    const auto current = [&]() { return alive && !m_disposed && generation == m_vatGeneration; };
    ReferenceRepository& reference = repositories()->reference;
    // Built before the first wait, so both requests and the stored number concern the same input
    // even if the field changes.
    const QString full = m_data.vatCountryCode + m_data.vatInput;
    m_data.vatStatus = VatStatus::Checking;
    notify();
    std::optional<VatStatus::Value> failed;
    try {
        const QJsonObject duplicate = co_await reference.checkVatInShops(full);
        if (!current())
            co_return;
        if (asBool(duplicate.value(u"exists"_s))) {
            m_data.vatDuplicate = true;
            const QJsonValue name = duplicate.value(u"company_name"_s);
            // The company name may be at the top level or inside "enterprise"; without either it
            // becomes an empty string.
            m_data.duplicateCompanyName = (name.isUndefined() || name.isNull())
                ? asTextOrNull(duplicate.value(u"enterprise"_s).toObject().value(u"name"_s)).value_or(QString())
                : asTextOrNull(name).value_or(QString());
            m_data.vatStatus = VatStatus::Duplicate;
            notify();
            clearAfterDuplicate(generation);
            co_return;
        }
        const QJsonObject answer = co_await reference.checkVat(full);
        if (!current())
            co_return;
        if (!asBool(answer.value(u"valid"_s))) {
            m_data.vatStatus = VatStatus::Invalid;
            m_data.vatNumber = full;
            unlockVies();
            notify();
            co_return;
        }
        m_data.vatNumber = full;
        m_data.vatStatus = VatStatus::Valid;
        const QString companyName = textOf(answer, u"name"_s).trimmed();
        m_data.viesCompanyName = companyName;
        const QJsonObject parsed = asMap(firstOf(answer, u"addressParsed"_s, u"address_parsed"_s));
        ViesAddress address { textOf(parsed, u"street"_s), textOf(parsed, u"postalCode"_s, u"postal_code"_s), textOf(parsed, u"city"_s) };
        if (address.postcode.isEmpty())
            address.postcode = textOf(parsed, u"postcode"_s);
        // The free-text address is parsed when the structured one has neither street nor city. A
        // postcode already found survives if that text is empty.
        if (address.street.isEmpty() && address.city.isEmpty())
            address = QuizVat::parseAddressText(textOf(answer, u"address"_s), address);
        // Empty parts of the answer are skipped, so they do not erase what the user typed.
        if (!companyName.isEmpty())
            m_data.companyName = companyName;
        if (!address.street.isEmpty())
            m_data.companyStreet = address.street;
        if (!address.postcode.isEmpty())
            m_data.companyPostalCode = address.postcode;
        if (!address.city.isEmpty())
            m_data.companyCity = address.city;
        QStringList line;
        for (const QString& part : { address.street, address.postcode, address.city }) {
            if (!part.isEmpty())
                line.append(part);
        }
        m_data.viesAddressLine = line.join(u", "_s);
        QString countryCode = textOf(answer, u"countryCode"_s, u"country_code"_s);
        if (countryCode.isEmpty())
            countryCode = m_data.vatCountryCode;
        countryCode = countryCode.toUpper();
        for (const Country& country : std::as_const(m_countries)) {
            if (country.code == countryCode) {
                m_data.companyCountryId = country.id;
                m_data.companyCountryName = country.name;
            }
        }
        const std::optional<qint64> legalFormId = asIntOrNull(firstOf(answer, u"legalFormId"_s, u"legal_form_id"_s));
        const std::optional<QString> legalFormName = asTextOrNull(firstOf(answer, u"legalFormName"_s, u"legal_form_name"_s));
        if (legalFormId) {
            m_data.selectedLegalFormId = legalFormId;
            for (const LegalForm& form : std::as_const(m_legalForms)) {
                if (form.id == *legalFormId) {
                    m_data.legalFormCode = form.code;
                    m_data.legalFormLabel = form.translatedName.value_or(form.name);
                }
            }
        }
        // The name in the answer is preferred; without it, the label of the form selected so far
        // is shown.
        m_data.legalFormText = legalFormName ? legalFormName : m_data.legalFormLabel;
        // The fields are locked when there is a company name; without one the user must be able to
        // enter it.
        m_data.viesLocked = !m_data.companyName.isEmpty();
        notify();
        co_return;
    } catch (const ApiException& refused) {
        // A refusal such as 422 says the number is wrong, so it becomes Invalid. Status 0 or 503
        // says nothing about the number and becomes Error.
        failed = refused.statusCode() > 0 && refused.statusCode() < 500 ? VatStatus::Invalid : VatStatus::Error;
    } catch (...) {
        failed = VatStatus::Error;
    }
    // The successful paths have all returned, so failed is set here. A stale lookup's failure must
    // not overwrite the status of a newer input.
    if (!current())
        co_return;
    m_data.vatStatus = *failed;
    unlockVies();
    notify();
}

// Empties the field one second after a duplicate is reported. The status and the duplicate's name
// are left in place, so the message outlasts the number.
QCoro::Task<> QuizController::clearAfterDuplicate(quint64 generation)
{
    const Guard alive = guard();
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(1s);
    co_await timer;
    // A new input meanwhile keeps what the user typed.
    if (!alive || m_disposed || generation != m_vatGeneration)
        co_return;
    m_data.vatInput.clear();
    m_data.vatNumber.clear();
    notify();
}
