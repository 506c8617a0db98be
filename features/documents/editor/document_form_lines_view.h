#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/** What the lines card and its rows show beside the line drafts: width classes, the accounting code help and
 *  suggestions and the select choices of units and purchase categories. */
namespace DocumentFormLinesView {

/** A common account of the Belgian minimum chart (its name shown as is). */
struct CommonAccount {
    QString code;
    QString name;
};

/** The nine common accounts, in the order the suggestions list them. */
[[nodiscard]] const QList<CommonAccount>& commonAccounts();
/** The common account's name of a code, or "" when it is not one of them. */
[[nodiscard]] QString accountName(const QString& code);
/** The help under the accounting code field: "4 à 8 chiffres", the common account's name, or "Compte {trim}". */
[[nodiscard]] QString accountingHelp(const QString& code);
/** What the field keeps of a typed code: its digits, at most eight. */
[[nodiscard]] QString accountingInput(const QString& typed);
/** "narrow" below 720, "compact" below 880, else "wide". */
[[nodiscard]] QString widthClass(double width);

}

/** The lines card's view helpers for QML. */
class DocumentFormLinesViewQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DocumentFormLinesView)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QString widthClass(double width) { return DocumentFormLinesView::widthClass(width); }
    Q_INVOKABLE static QString accountingHelp(const QString& code) { return DocumentFormLinesView::accountingHelp(code); }
    Q_INVOKABLE static QString accountingInput(const QString& typed) { return DocumentFormLinesView::accountingInput(typed); }
    /** The suggestions menu: [{ section, label }] headings and [{ code, name, recent }] entries; "Récents" only when some of
     *  the recent codes are not blank. */
    Q_INVOKABLE static QVariantList accountingSuggestions(const QStringList& recent);
    /** The unit select's choices of the line attributes: in a row the abbreviation (the name without one) over the name,
     *  in a card the name over the abbreviation. */
    Q_INVOKABLE static QVariantList unitItems(const QVariantList& attributes, bool card);
    /** The purchase category select's choices: the name over the code. */
    Q_INVOKABLE static QVariantList categoryItems(const QVariantList& categories);
    /** The VAT select's choices of a line: the shop's rates and the line's own rate, ascending. */
    Q_INVOKABLE static QVariantList taxItems(const QVariantList& shopRates, double current);
};
