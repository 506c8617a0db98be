/*
 * Holds the fields of the supporting document form, checks them and sends the file. Setters store
 * a value and emit changed; submit() then checks the fields together and, when none is refused,
 * hands over to submitTask(), which runs storeAndLink() as one action and announces the end
 * through submitFinished. storeAndLink() moves m_phase from reading to sending to linking, and
 * m_storedId carries a finished store over to the next attempt. The documents mode has to be set
 * before start(), which derives the link option from it. The loading, picking and submitting tasks
 * take a Guard before waiting and test it when they resume.
 */
#include "supporting_upload_form.h"
#include "core/text_input.h"

#include "core/i18n.h"
#include "core/off_thread.h"
#include "data/repositories/repositories.h"
#include "supporting_document_looks.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QUrl>
#include <qcorofuture.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

SupportingUploadFormState::SupportingUploadFormState(QObject* parent)
    : PageState(parent)
{
}

// Both signals are needed: fallback is announced by inputsChanged, while category, which reads
// "other" in web-only mode, is announced by changed.
void SupportingUploadFormState::setDocumentsApiAvailable(bool available)
{
    if (m_documentsApi == available)
        return;
    m_documentsApi = available;
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

void SupportingUploadFormState::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    m_labelError.clear();
    Q_EMIT changed();
}

void SupportingUploadFormState::setAmountText(const QString& text)
{
    if (m_amountText == text)
        return;
    m_amountText = text;
    m_amountError.clear();
    Q_EMIT changed();
}

void SupportingUploadFormState::setCounterparty(const QString& text)
{
    if (m_counterparty == text)
        return;
    m_counterparty = text;
    Q_EMIT changed();
}

void SupportingUploadFormState::setNotes(const QString& text)
{
    if (m_notes == text)
        return;
    m_notes = text;
    Q_EMIT changed();
}

void SupportingUploadFormState::setCategory(const QString& key)
{
    // A null choice keeps the category; only the table's keys are taken.
    for (const auto& entry : sdCategoryTable())
        if (entry.first == key && key != m_category) {
            m_category = key;
            Q_EMIT changed();
            return;
        }
}

void SupportingUploadFormState::setDocumentDate(const QDate& date)
{
    if (m_date == date)
        return;
    m_date = date;
    Q_EMIT changed();
}

// The form speaks of 0 where the state holds no value, so choosing the "-" entry of
// purchaseCategoryOptions() resets the optional.
void SupportingUploadFormState::setPurchaseCategoryIdValue(qint64 id)
{
    const std::optional<qint64> next = id != 0 ? std::optional<qint64>(id) : std::nullopt;
    if (next == m_purchaseCategoryId)
        return;
    m_purchaseCategoryId = next;
    Q_EMIT changed();
}

// The first entry carries the value 0, which is the way back to no category, and it is present
// even before the categories are read.
QVariantList SupportingUploadFormState::purchaseCategoryOptions() const
{
    QVariantList out { QVariantMap { { u"value"_s, 0 }, { u"label"_s, u"-"_s } } };
    for (const SupportingPurchaseCategory& category : m_purchaseCategories)
        out.append(QVariantMap { { u"value"_s, category.id }, { u"label"_s, category.name }, { u"subtitle"_s, category.code.value_or(QString()) } });
    return out;
}

QString SupportingUploadFormState::fileName() const
{
    return m_filePath.isEmpty() ? QString() : QFileInfo(m_filePath).fileName();
}

void SupportingUploadFormState::setLinkOn(bool on)
{
    // Web-only mode always links: the file goes to the chosen bank line.
    if (fallback() || m_linkOn == on)
        return;
    m_linkOn = on;
    m_transactionError.clear();
    Q_EMIT changed();
}

// Drops spaces and turns commas into points before parsing with the C locale, so the user's
// regional settings have no influence: "1 234,50" becomes "1234.50" and gives 1234.5. "1.234,50"
// becomes "1.234.50", which has two points and is unreadable. An empty text is readable but has no
// amount.
SupportingUploadFormState::AmountRead SupportingUploadFormState::readAmount(const QString& text)
{
    QString clean = TextInput::withoutWhiteSpace(text);
    clean.replace(u',', u'.');
    clean = clean.trimmed();
    if (clean.isEmpty())
        return { std::nullopt, true };
    bool ok = false;
    const double value = QLocale::c().toDouble(clean, &ok);
    if (!ok || !std::isfinite(value))
        return { std::nullopt, false };
    return { value, true };
}

double SupportingUploadFormState::amountToMatch() const
{
    return readAmount(m_amountText).amount.value_or(0.0);
}

void SupportingUploadFormState::contextReady()
{
    start();
}

void SupportingUploadFormState::start()
{
    // Web-only mode starts with the link on, and setLinkOn() then refuses to change it, so
    // submit() demands a transaction there.
    m_linkOn = fallback();
    Q_EMIT changed();
    loadCategories();
}

QCoro::Task<> SupportingUploadFormState::loadCategories()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    const Guard g = guard();
    QList<SupportingPurchaseCategory> categories;
    try {
        // A failed read is treated as an empty list, and categoriesLoaded is emitted in both
        // cases.
        categories = co_await repositories->supportingDocuments.purchaseCategories();
    } catch (...) {
        categories.clear();
    }
    if (!g)
        co_return;
    m_purchaseCategories = categories;
    Q_EMIT changed();
    Q_EMIT categoriesLoaded();
}

void SupportingUploadFormState::pick()
{
    if (!acting())
        pickTask();
}

QCoro::Task<> SupportingUploadFormState::pickTask()
{
    const Guard g = guard();
    OpenFileDialog* dialog = &openFileDialog();
    const QString path = co_await dialog->chooseOpenPath(zvTr(u"Pièces"_s), { u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s });
    if (!g || path.isEmpty())
        co_return;
    setFile(path);
}

void SupportingUploadFormState::setFile(const QString& path)
{
    if (path.isEmpty())
        return;
    m_filePath = path;
    m_fileError.clear();
    // Only a blank label is filled from the file name. A label typed by the user, or taken from a
    // first file, survives the choice of another file.
    if (m_label.trimmed().isEmpty())
        m_label = sdLabelFromFileName(QFileInfo(path).fileName());
    Q_EMIT changed();
}

// The id and its row change together, so chosenValue() and chosenId() agree. A value that is no
// map turns into an empty map and, like an id of 0, clears the choice.
void SupportingUploadFormState::choose(const QVariant& row)
{
    const QVariantMap map = row.toMap();
    if (map.isEmpty() || map.value(u"id"_s).toLongLong() == 0) {
        m_chosen.reset();
        m_chosenRow.clear();
    } else {
        m_chosen = map.value(u"id"_s).toLongLong();
        m_chosenRow = map;
    }
    m_transactionError.clear();
    Q_EMIT changed();
}

// Checks every field before stopping, so that all errors appear together. Once m_storedId is set
// the amount is no longer checked, because a retry does not send it again.
void SupportingUploadFormState::submit()
{
    if (acting())
        return;
    m_labelError = m_label.trimmed().isEmpty() ? zvTr(u"Libellé requis"_s) : QString();
    m_fileError = m_filePath.isEmpty() ? zvTr(u"Fichier requis"_s) : QString();
    m_transactionError = m_linkOn && !m_chosen ? zvTr(u"Choisissez une transaction"_s) : QString();
    // An amount that cannot be read is said so, never sent as 0.
    m_amountError = !fallback() && !m_storedId && !readAmount(m_amountText).readable ? zvTr(u"Montant invalide."_s) : QString();
    Q_EMIT changed();
    if (!m_labelError.isEmpty() || !m_fileError.isEmpty() || !m_transactionError.isEmpty() || !m_amountError.isEmpty()) {
        Q_EMIT submitFinished();
        return;
    }
    submitTask();
}

QCoro::Task<> SupportingUploadFormState::submitTask()
{
    if (!repositories())
        co_return;
    const Guard g = guard();
    // The file's read, its store and its link are one action; each write reports its own refusal or failure.
    const std::optional<bool> done = co_await act([=, this] { return storeAndLink(); }, zvTr(u"Erreur"_s));
    if (!g)
        co_return;
    // done holds true only when storeAndLink() went through to its end; an empty or false result
    // leaves the form's fields as they are for another try.
    if (done && *done) {
        toast(m_storedMessage.isEmpty() ? zvTr(u"Pièce enregistrée."_s) : m_storedMessage, ZvToasts::Success);
        m_phase.clear();
        Q_EMIT changed();
        Q_EMIT saved();
        Q_EMIT submitFinished();
        co_return;
    }
    m_phase.clear();
    m_progress = -1;
    Q_EMIT changed();
    Q_EMIT submitFinished();
}

// Works in up to two writes. If the store answers with id 7 and the link then fails, m_storedId
// stays 7; the next submit() skips the whole first block, neither reading nor sending the file,
// and repeats only the link.
QCoro::Task<bool> SupportingUploadFormState::storeAndLink()
{
    Repositories* repositories = this->repositories();
    const Guard g = guard();
    const QString fallbackText = zvTr(u"Erreur"_s);
    QPointer<SupportingUploadFormState> self(this);
    // The sending can outlive the form, so the callback holds a QPointer instead of this. Totals
    // of 0 or less are ignored to avoid a division by zero; 5 of 20 bytes sent gives 0.25.
    const auto progress = [self](qint64 sent, qint64 total) {
        if (!self || total <= 0)
            return;
        self->m_progress = std::clamp(double(sent) / double(total), 0.0, 1.0);
        Q_EMIT self->changed();
    };
    if (!m_storedId) {
        // The size is known before anything is read; the read itself is capped and runs off the UI thread.
        const QString path = m_filePath;
        if (QFileInfo(path).size() > kMaxBytes) {
            m_fileError = zvTr(u"Fichier trop volumineux (50 Mo max.)"_s);
            co_return false;
        }
        m_phase = u"reading"_s;
        Q_EMIT changed();
        const QByteArray bytes = co_await runOffUiThread([path] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("unreadable file");
            // One byte beyond the limit is asked for, so a file that grew after the size check is
            // noticed: exactly 52,428,800 bytes pass, 52,428,801 are refused below.
            return file.read(kMaxBytes + 1);
        });
        if (!g)
            co_return false;
        if (bytes.size() > kMaxBytes) {
            m_fileError = zvTr(u"Fichier trop volumineux (50 Mo max.)"_s);
            co_return false;
        }
        m_phase = u"sending"_s;
        m_progress = 0;
        Q_EMIT changed();
        std::optional<ApiAck> saveAck;
        if (fallback()) {
            const QString name = sdFallbackFilename(m_label, fileName());
            const qint64 line = *m_chosen;
            saveAck = co_await act([=] { return repositories->bank.attachFile(bytes, name, line, progress); }, fallbackText, { .name = u"store"_s });
        } else {
            // Noon leaves room for time zone conversion: 12:00 at UTC+2 is 10:00 UTC on the same
            // day, while midnight would be 22:00 UTC of the day before. An invalid date is sent as
            // none.
            const std::optional<QDateTime> date = m_date.isValid() ? std::optional<QDateTime>(QDateTime(m_date, QTime(12, 0))) : std::nullopt;
            const std::optional<double> amount = readAmount(m_amountText).amount;
            const QString category = m_category;
            const QString counterparty = m_counterparty;
            const QString name = fileName();
            const QString label = m_label.trimmed();
            const QString notes = m_notes;
            const std::optional<qint64> purchaseCategoryId = m_purchaseCategoryId;
            saveAck = co_await act(
                [=] {
                    return repositories->supportingDocuments.store(
                        amount, bytes, category, counterparty, date, name, label, notes, purchaseCategoryId, progress);
                },
                fallbackText, { .name = u"store"_s });
        }
        if (!saveAck)
            co_return false;
        m_storedMessage = saveAck->message.trimmed();
        // Kept until the link is made: saving again then retries the link only, never a second store. An
        // answer without the record's id skips the link.
        if (!fallback() && m_linkOn && m_chosen)
            m_storedId = saveAck->id();
    }
    // Reached after a fresh store and on a retry alike. If the user switches the link off after a
    // failed link, no request is made and the save counts as done.
    if (!fallback() && m_storedId && m_linkOn && m_chosen) {
        m_phase = u"linking"_s;
        Q_EMIT changed();
        const qint64 stored = *m_storedId;
        const qint64 line = *m_chosen;
        const std::optional<ApiAck> linkAck
            = co_await act([=] { return repositories->supportingDocuments.link(stored, u"purchase"_s, line); }, fallbackText, { .name = u"link"_s });
        if (!linkAck)
            co_return false;
    }
    co_return true;
}

QCoro::Task<bool> showSupportingUploadModal(QPointer<PageContext> context, bool documentsApiAvailable)
{
    if (!context)
        co_return false;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/SupportingDocuments/UploadForm.qml"_s);
    options.title = u"Importer une pièce"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, char32_t(0xF0EE)));
    options.size = ZvModalSize::Md;
    options.properties = {
        { u"context"_s, QVariant::fromValue(context.data()) },
        { u"documentsApiAvailable"_s, documentsApiAvailable },
    };
    // Leaving the modal without a result of true counts as not saved.
    const QVariant closed = co_await context->modal(options);
    co_return closed.isValid() && closed.toBool();
}

#include "moc_supporting_upload_form.cpp"
