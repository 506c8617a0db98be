#pragma once

#include "data/models/legal_acceptance.h"
#include "data/models/legal_document.h"

#include <QByteArray>
#include <QList>
#include <QString>

class UrlOpener;

/** HTML escaping of the signed copy: "&", "<", ">" and the double quote; nothing else. */
[[nodiscard]] QString signedCopyEscape(const QString& text);

/** The file name of the signed copy: "orvantis-conditions-acceptees-" and the acceptance minute (local "yyyyMMdd-HHmm"), then ".pdf". */
[[nodiscard]] QString signedCopyFileName(const LegalAcceptance& acceptance);

/**
 * The signed copy as a PDF: a first page with the header and the signature block (name, e-mail, user
 * and shop numbers, version, date, device and the drawn signature, or the typed name in script), then
 * each accepted document from a new page. Throws std::runtime_error when the PDF cannot be written.
 */
[[nodiscard]] QByteArray renderSignedCopyPdf(const LegalAcceptance& acceptance, const QList<LegalDocument>& documents, const QString& email);

/**
 * Opens the signed copy: the backend's own copy in the browser when the acceptance has an http(s)
 * address; otherwise the copy rendered here, written to the private temporary folder and handed to the
 * system's PDF viewer. Throws std::runtime_error when the copy cannot be written.
 */
void openSignedCopy(const LegalAcceptance& acceptance, const QList<LegalDocument>& documents, const QString& email, UrlOpener& opener);
