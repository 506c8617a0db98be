/*
 * Words the failures of the HR tools and formats their numbers, through free functions without
 * shared state. hrFrNumber() is for grouped display, while hrPlainNumber() writes the ungrouped
 * point form that the hours fields compare and parse.
 */
#include "hr_tools.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/hr_employee.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

QString hrToolsErrorText(const std::exception_ptr& failure)
{
    switch (HrAccess::of(failure)) {
    case HrAccessState::noShop:
        return zvTr(u"Aucune boutique sélectionnée."_s);
    case HrAccessState::notInstalled:
        return zvTr(u"Cette fonctionnalité n'est pas encore disponible sur le serveur."_s);
    case HrAccessState::unauthenticated:
        return zvTr(u"Session expirée. Reconnectez-vous."_s);
    default:
        break;
    }
    // Rethrowing is how the type held by an exception_ptr is found, and a null one must not be
    // rethrown. A blank message or another type falls to the general text.
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const ApiException& error) {
            const QString message = error.message().trimmed();
            if (!message.isEmpty())
                return message;
        } catch (...) {
        }
    }
    return zvTr(u"Une erreur est survenue. Réessayez."_s);
}

QString hrFrNumber(double value, int decimals)
{
    const QString fixed = QString::number(std::abs(value), 'f', std::max(decimals, 0));
    const qsizetype point = fixed.indexOf(u'.');
    const QString digits = point < 0 ? fixed : fixed.left(point);
    QString out;
    if (value < 0)
        out.append(u'-');
    // Blanks go where a multiple of three digits remains: 1234567.891 with 2 decimals gives "1 234
    // 567,89".
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.append(u' ');
        out.append(digits.at(i));
    }
    if (decimals > 0 && point >= 0)
        out.append(u',' + fixed.mid(point + 1));
    return out;
}

QString hrPlainNumber(double value)
{
    // The bound keeps the conversion within qint64: 8.0 gives "8", 7.5 stays "7.5".
    if (value == std::round(value) && std::abs(value) < 1e15)
        return QString::number(qint64(std::round(value)));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
