/*
 * Holds the state of a sheet on which a user reads legal documents, agrees, types a name and sends
 * the acceptance. A status fills the document rows; scrolling to the end unlocks the agreement,
 * and agreement, name and an idle submission together open canSubmit. The setters that feed
 * canSubmit compare it before and after their change, so its signal fires just when the answer
 * flips. Submitting builds one record from the session and the inputs, has the repository accept
 * it, then latches m_accepted before the result is emitted. Reloading, submitting and signing out
 * are coroutines, so state can change while they wait.
 */
#include "legal_acceptance_sheet_state.h"

#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "data/repositories/legal_repository.h"
#include "data/repositories/repositories.h"
#include "legal_acceptance_gate.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QLoggingCategory>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// Messages start at warning level, so the qCDebug lines below stay silent until a logging rule
// enables this category.
Q_LOGGING_CATEGORY(lcSheet, "orvantis.legal.sheet", QtWarningMsg)
constexpr qreal kEndSlack = 24;
}

LegalAcceptanceSheetState::LegalAcceptanceSheetState(QObject* parent)
    : PageState(parent)
{
    // The submitting state is derived from the running action and has no setter, so its signals
    // have to be driven from the base class's notification.
    connect(this, &PageState::actingChanged, this, &LegalAcceptanceSheetState::followSubmitting);
}

void LegalAcceptanceSheetState::contextReady()
{
    if (m_nameSet)
        return;
    // A display name with an @ is taken for an e-mail address, not a person's name, and leaves the
    // field empty.
    const QString name = session()->displayName();
    setFullName(name.contains(u'@') ? QString() : name);
    // setFullName has just marked the name as set; clearing the mark keeps a prefilled name
    // replaceable by a later context, while a typed one stays.
    m_nameSet = false;
}

void LegalAcceptanceSheetState::retranslate()
{
    // The gate read the terms in the language of the sign-in; the profile's language may come after it.
    if (context() && !m_status.documents.isEmpty())
        (void)reloadTerms();
}

QCoro::Task<> LegalAcceptanceSheetState::reloadTerms()
{
    // Starting a new generation before the wait makes an earlier reload that is still waiting find
    // its guard expired, so answers arriving out of order cannot replace newer terms.
    const Guard alive = newGeneration();
    Repositories* repos = repositories();
    const AppSession* current = session();
    const qint64 userId = current && current->state() == SessionState::signedIn ? LegalAcceptanceGate::userIdOf(current->user()) : 0;
    if (!repos || userId <= 0)
        co_return;
    std::optional<LegalTermsStatus> status;
    try {
        status = co_await LegalTermsStatus::load(*repos, context()->i18n().code(), userId);
    } catch (const std::exception& error) {
        qCDebug(lcSheet) << "terms not read again:" << error.what();
    }
    // A failed read keeps the terms shown; so does an answer overtaken by a later change of language.
    if (!alive || !status || status->documents.isEmpty())
        co_return;
    setStatus(QVariant::fromValue(*status));
}

QString LegalAcceptanceSheetState::contentBelowTitle(const QString& content, const QString& title)
{
    // The heading counts just when nothing but white space and HTML comments precede it. Group 1
    // is the whole h1 element, group 2 its inner HTML.
    static const QRegularExpression heading(
        u"^\\s*(?:<!--.*?-->\\s*)*(<h1\\b[^>]*>(.*?)</h1\\s*>)"_s, QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch first = heading.match(content);
    if (!first.hasMatch() || title.trimmed().isEmpty())
        return content;
    static const QRegularExpression tags(u"<[^>]*>"_s);
    static const QRegularExpression spaces(u"\\s+"_s);
    const auto plain = [](QString text) { return text.remove(tags).replace(spaces, u" "_s).trimmed(); };
    // Tags, runs of white space and letter case are ignored: "<h1><b>Terms</b>  of use</h1>"
    // matches the title "Terms of Use". A heading that says something else is kept.
    if (plain(first.captured(2)).compare(plain(title), Qt::CaseInsensitive) != 0)
        return content;
    // Cutting group 1 alone leaves the comments before the heading in place; the copy is needed
    // because remove() edits its string.
    return QString(content).remove(first.capturedStart(1), first.capturedLength(1));
}

void LegalAcceptanceSheetState::setBlocking(bool blocking)
{
    if (blocking == m_blocking)
        return;
    m_blocking = blocking;
    Q_EMIT blockingChanged();
}

void LegalAcceptanceSheetState::setPad(SignaturePadController* pad)
{
    if (pad == m_pad)
        return;
    m_pad = pad;
    Q_EMIT padChanged();
}

void LegalAcceptanceSheetState::setFullName(const QString& name)
{
    // Marked before the equality test, so entering the very name that was prefilled also protects
    // it from contextReady.
    m_nameSet = true;
    if (name == m_fullName)
        return;
    const bool could = canSubmit();
    m_fullName = name;
    Q_EMIT fullNameChanged();
    if (could != canSubmit())
        Q_EMIT canSubmitChanged();
}

void LegalAcceptanceSheetState::setAgreed(bool agreed)
{
    // The end, once reached, is never taken back here, so this lock opens one time and then stays
    // open for ticking and unticking.
    if (agreed == m_agreed || !m_reachedEnd)
        return;
    const bool could = canSubmit();
    m_agreed = agreed;
    Q_EMIT agreedChanged();
    if (could != canSubmit())
        Q_EMIT canSubmitChanged();
}

void LegalAcceptanceSheetState::setStatus(const QVariant& status)
{
    // A variant of another type converts to a default-constructed status, whose documents then
    // decide the rows.
    m_status = status.value<LegalTermsStatus>();
    QVariantList documents;
    for (const LegalDocument& document : m_status.documents) {
        documents.append(QVariantMap {
            { u"type"_s, document.type },
            { u"title"_s, document.title },
            { u"date"_s, legalDate(document.updatedAt) },
            { u"content"_s, contentBelowTitle(document.content, document.title) },
        });
    }
    m_documents->replace(std::move(documents));
    Q_EMIT statusChanged();
}

bool LegalAcceptanceSheetState::nameOk() const
{
    // Surrounding blanks do not count: " Al " has two characters left and is refused, "Ali"
    // passes.
    return m_fullName.trimmed().size() >= 3;
}

bool LegalAcceptanceSheetState::canSubmit() const
{
    return m_reachedEnd && m_agreed && nameOk() && !submitting();
}

void LegalAcceptanceSheetState::onScroll(qreal offset, qreal maxOffset)
{
    // Terms that fit without scrolling have a maximum offset of 0: progress is 1 and the end is
    // reached at once, as 0 >= 0 - 24. The test also avoids a division by zero.
    const qreal progress = maxOffset > 0 ? std::clamp(offset / maxOffset, 0.0, 1.0) : 1.0;
    const bool atEnd = offset >= maxOffset - kEndSlack;
    if (atEnd && !m_reachedEnd) {
        const bool could = canSubmit();
        m_reachedEnd = true;
        Q_EMIT reachedEndChanged();
        if (could != canSubmit())
            Q_EMIT canSubmitChanged();
    }
    // Small moves are held back to spare the bindings: 0.500 to 0.505 is silent. Near the end each
    // change is published, otherwise the progress could stop at 0.995 and never show 1.
    if (std::abs(progress - m_progress) > 0.01 || (atEnd && progress != m_progress)) {
        m_progress = progress;
        Q_EMIT progressChanged();
    }
}

bool LegalAcceptanceSheetState::submitting() const
{
    return m_accepted || isActing(u"accept"_s);
}

void LegalAcceptanceSheetState::followSubmitting()
{
    // Other actions raise the same notification, so the value last announced is compared first.
    // Both signals follow, since canSubmit reads submitting().
    const bool now = submitting();
    if (now == m_shownSubmitting)
        return;
    m_shownSubmitting = now;
    Q_EMIT submittingChanged();
    Q_EMIT canSubmitChanged();
}

LegalAcceptance LegalAcceptanceSheetState::buildRecord(
    const QJsonObject& user, const LegalTermsVersion& version, const QString& fullName, const QByteArray& png, const QString& locale, const QDateTime& now)
{
    LegalAcceptance record;
    record.userId = LegalAcceptanceGate::userIdOf(user);
    const QJsonValue shop = user.value("default_shop_id"_L1);
    if (!shop.isNull() && !shop.isUndefined()) {
        // The shop id is wrapped as an "id" field to reuse the conversion written for user ids. A
        // null or absent shop leaves the record's shopId untouched.
        const qint64 shopId = LegalAcceptanceGate::userIdOf(QJsonObject { { u"id"_s, shop } });
        record.shopId = shopId;
    }
    record.version = version.label;
    record.versionDate = version.date;
    record.acceptedAt = now;
    record.fullName = fullName.trimmed();
    if (!png.isEmpty())
        record.signaturePngBase64 = QString::fromLatin1(png.toBase64());
    record.locale = locale;
    record.userAgent = u"Orvantis windows"_s;
    record.pendingSync = true;
    return record;
}

void LegalAcceptanceSheetState::submit()
{
    if (!canSubmit())
        return;
    (void)doSubmit();
}

QCoro::Task<> LegalAcceptanceSheetState::doSubmit()
{
    QPointer<PageContext> page = context();
    AppSession* current = session();
    Repositories* repos = repositories();
    const QString failure = zvTr(u"Impossible d'enregistrer votre acceptation. Réessayez."_s);
    const QByteArray png = m_pad ? m_pad->toPng() : QByteArray();
    // The record is complete before the first wait, so typing or drawing during the request cannot
    // alter what is sent.
    const LegalAcceptance record = buildRecord(current && current->state() == SessionState::signedIn ? current->user() : QJsonObject(), m_status.version,
        m_fullName, png, page ? page->i18n().code() : QString(), QDateTime::currentDateTime());
    const std::optional<LegalAcceptance> kept = co_await act(
        [repos, record]() -> QCoro::Task<LegalAcceptance> {
            // Thrown inside the action, so that a missing repository takes the same failure path
            // as a refused request.
            if (!repos)
                throw std::runtime_error("no repositories");
            LegalAcceptance answer = co_await repos->legal.accept(record);
            // Reached after accept() returned without throwing; a failed request leaves the gate
            // unnotified.
            LegalAcceptanceGate::instance()->noteAcceptance();
            co_return answer;
        },
        failure,
        { .name = u"accept"_s,
            .success = zvTr(u"Conditions générales acceptées. Merci !"_s),
            .how = PageContext::Report::Quiet,
            .failed = [this, failure](const std::optional<QString>& message, std::exception_ptr) {
                qCDebug(lcSheet) << "acceptance not recorded";
                // A 401 ends the session and closes the sheet; any other failure keeps it open with the toast.
                if (!message) {
                    Q_EMIT closeRequested();
                    return;
                }
                toast(failure, ZvToasts::Error);
            } });
    if (!kept)
        co_return;
    // Accepted: the sheet stays submitting while it closes.
    m_accepted = true;
    // m_accepted is not covered by actingChanged, so the change is announced by hand, and before
    // accepted() lets listeners react.
    followSubmitting();
    Q_EMIT accepted(kept->toJson().toVariantMap());
}

void LegalAcceptanceSheetState::logout()
{
    (void)doLogout();
}

QCoro::Task<> LegalAcceptanceSheetState::doLogout()
{
    // The sheet may be destroyed while the sign-out is awaited; the guard, taken beforehand, tells
    // whether emitting is still possible.
    const Guard self = guard();
    if (AppSession* current = session()) {
        try {
            co_await current->logout();
        } catch (...) {
            qCDebug(lcSheet) << "sign-out failed";
        }
    }
    if (self)
        Q_EMIT closeRequested();
}

#include "moc_legal_acceptance_sheet_state.cpp"
