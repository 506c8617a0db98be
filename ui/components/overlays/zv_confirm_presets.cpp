/*
 * Builds the delete question as plain option values and shows nothing itself; the file name alone
 * forms the message.
 */
#include "zv_confirm_presets.h"

#include "core/i18n.h"

using namespace Qt::StringLiterals;

ZvConfirmOptions zvDeleteFileConfirm(const QString& fileName)
{
    ZvConfirmOptions options;
    options.title = u"Supprimer ce fichier ?"_s;
    options.message = fileName;
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    return options;
}
