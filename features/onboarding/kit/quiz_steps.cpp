/*
 * Maps step ids to the QML components that show them, and answers questions about items by looking
 * at their type, their flags or their chain of parents. stepUrl() builds on stepComponentName()
 * and adds a check that the file exists. QuizScope is the link between the controller and the
 * items: it is placed above them, and scopeController() climbs from an item until it meets one.
 */
#include "quiz_steps.h"

#include <QFile>
#include <QHash>

using namespace Qt::StringLiterals;

QString QuizSteps::stepComponentName(const QString& stepId)
{
    static const QHash<QString, QString> names {
        { u"welcome"_s, u"Welcome"_s },
        { u"personal"_s, u"Personal"_s },
        { u"contact"_s, u"Contact"_s },
        { u"greeting"_s, u"Greeting"_s },
        { u"country"_s, u"Country"_s },
        { u"vat"_s, u"Vat"_s },
        { u"company"_s, u"Company"_s },
        { u"address"_s, u"Address"_s },
        { u"establishment"_s, u"Establishment"_s },
        { u"sector"_s, u"Sector"_s },
        { u"subsector"_s, u"SubSector"_s },
        { u"tags"_s, u"Tags"_s },
        { u"website"_s, u"Website"_s },
        { u"size"_s, u"Size"_s },
        { u"bank"_s, u"Bank"_s },
        { u"vatregime"_s, u"VatRegime"_s },
        { u"counter"_s, u"Counter"_s },
        { u"peppol"_s, u"Peppol"_s },
        { u"fiduciary"_s, u"Fiduciary"_s },
        { u"volume"_s, u"Volume"_s },
        { u"recap"_s, u"Recap"_s },
    };
    // Ids are matched exactly, including case; an id missing from the table gives an empty name,
    // which stepUrl() turns into an empty URL.
    const auto it = names.constFind(stepId);
    return it == names.cend() ? QString() : u"Quiz"_s + it.value() + u"Step"_s;
}

QUrl QuizSteps::stepUrl(const QString& stepId)
{
    const QString name = stepComponentName(stepId);
    if (name.isEmpty())
        return {};
    // The module's files are resources: ":/Orvantis/Onboarding/<name>.qml".
    if (!QFile::exists(u":/Orvantis/Onboarding/"_s + name + u".qml"_s))
        return {};
    // QFile takes the ":/" form of a resource path and QUrl the "qrc:" form, so the path tested
    // above and moduleRoot must name the same folder.
    return QUrl(moduleRoot + name + u".qml"_s);
}

bool QuizSteps::isTextField(QQuickItem* item)
{
    // The test goes by class name and also accepts derived types, such as the text fields of Qt
    // Quick Controls.
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

bool QuizSteps::isFocusScope(QQuickItem* item)
{
    return item && item->flags().testFlag(QQuickItem::ItemIsFocusScope);
}

bool QuizSteps::isWithin(QQuickItem* item, QQuickItem* ancestor)
{
    // A null ancestor gives false, since the walk ends before it would compare a null item.
    for (QQuickItem* it = item; it; it = it->parentItem()) {
        if (it == ancestor)
            return true;
    }
    return false;
}

QObject* QuizSteps::scopeController(QQuickItem* item)
{
    for (QQuickItem* it = item; it; it = it->parentItem()) {
        // The nearest scope ends the search even when its controller is null; scopes further up
        // are not asked.
        if (auto* scope = qobject_cast<QuizScope*>(it))
            return scope->controller();
    }
    return nullptr;
}

QuizScope::QuizScope(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void QuizScope::setController(QObject* controller)
{
    if (m_controller == controller)
        return;
    // The scope does not own the controller: the QPointer reads as null once the object is
    // destroyed.
    m_controller = controller;
    Q_EMIT controllerChanged();
}

#include "moc_quiz_steps.cpp"
