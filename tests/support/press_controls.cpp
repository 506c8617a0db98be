/*
 * Walks the visual tree below a root and gives each shown control that can be pressed a readable
 * key made of its declaring file, its label and the named part of the page around it.
 * controlsBelow drives the walk and asks labelOfRegion and placeOf for the words; both rely on
 * controlOf to tell a region from the component it belongs to. Digits are folded before counting,
 * so rows of one kind share a key and differ by ordinal. Nothing is kept between calls, so an
 * ordinal finds the same control again only while the matching ones keep their order.
 */
#include "press_controls.h"

#include "shell_pages.h"
#include "ui/components/buttons/zv_hover.h"

#include <QHash>
#include <QQmlContext>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

using ShellPages::childrenOf;
using ShellPages::propertyOf;

bool isDigit(QChar c)
{
    // QChar::isDigit would also accept the decimal digits of other scripts; this range leaves
    // those as they are.
    return c >= u'0' && c <= u'9';
}

/** Each run of digits (0 to 9) as one "#": digits name one record among others of a kind (row3, day14, "Tout importer (4)"). */
void digitsAsKind(QString& key)
{
    qsizetype digit = 0;
    while (digit < key.size() && !isDigit(key.at(digit)))
        ++digit;
    if (digit == key.size())
        return;
    QString out = key.first(digit);
    out.reserve(key.size());
    for (qsizetype i = digit; i < key.size();) {
        // The inner loop swallows the whole run, so "row9" and "row10" both become "row#" rather
        // than "row#" and "row##".
        if (isDigit(key.at(i))) {
            out += u'#';
            while (i < key.size() && isDigit(key.at(i)))
                ++i;
        } else {
            out += key.at(i++);
        }
    }
    key = std::move(out);
}

} // namespace

namespace PressControls {

QString declaringFile(const QObject* object)
{
    const QQmlContext* context = qmlContext(object);
    // An object made outside QML has no context, so its type name stands in for the file.
    if (!context)
        return ShellPages::typeOf(object);
    const QString file = context->baseUrl().fileName();
    return file.endsWith(".qml"_L1) ? file.chopped(4) : file;
}

QObject* controlOf(QQuickItem* hover)
{
    const QQmlContext* context = qmlContext(hover);
    // Falls back to the region itself when there is no context object; labelOfRegion tests for
    // that case before it trusts the control's label.
    QObject* owner = context ? context->contextObject() : nullptr;
    return owner ? owner : hover;
}

QString textBelow(const QQuickItem* item)
{
    if (!item || !item->isVisible())
        return {};
    // An empty text does not end the search: its children, then its later siblings, are still
    // tried.
    if (item->inherits("QQuickText")) {
        const QString text = propertyOf(item, "text").toString().simplified();
        if (!text.isEmpty())
            return text.left(60);
    }
    for (const QQuickItem* child : childrenOf(item)) {
        if (QString text = textBelow(child); !text.isEmpty())
            return text;
    }
    return {};
}

QString labelOf(const QObject* control)
{
    for (const char* name : { "label", "text", "title", "tooltip", "name" }) {
        const QVariant value = propertyOf(control, name);
        // The type is checked because a property of one of these names may hold something other
        // than a string, which would make no usable label.
        if (value.metaType().id() == QMetaType::QString && !value.toString().trimmed().isEmpty())
            return value.toString().simplified().left(60);
    }
    // A menu's row shows its item's label.
    if (const auto* item = propertyOf(control, "item").value<QObject*>()) {
        if (const QString label = propertyOf(item, "label").toString().simplified(); !label.isEmpty())
            return label.left(60);
    }
    const QVariant icon = propertyOf(control, "icon");
    if (icon.metaType().id() == QMetaType::QString && !icon.toString().isEmpty())
        return u"icon "_s + icon.toString();
    return control->objectName();
}

QString kindOf(const QString& name)
{
    // The last "_" and what follows it to the end, when something does.
    const qsizetype cut = name.lastIndexOf(u'_');
    // "integrationCard_peppol" gives "integrationCard_#", while "card_" and "card" come back
    // unchanged.
    return cut >= 0 && cut < name.size() - 1 ? name.first(cut) + u"_#"_s : name;
}

QString labelOfRegion(ZvHover* hover)
{
    const QObject* control = controlOf(hover);
    int depth = 0;
    // Counts the items strictly between the region and its control: 0 when the control is the
    // direct parent. With three or more between, the region is taken for one part of a larger
    // component, whose label would not tell it from the others.
    for (const QQuickItem* at = hover->parentItem(); at && at != control && depth < 4; at = at->parentItem())
        ++depth;
    if (depth < 3 && control != hover) {
        if (QString label = labelOf(control); !label.isEmpty())
            return label;
    }
    if (!hover->objectName().isEmpty())
        return kindOf(hover->objectName());
    if (QString text = textBelow(hover); !text.isEmpty())
        return text;
    return textBelow(hover->parentItem());
}

QString placeOf(QQuickItem* hover, const QQuickItem* root)
{
    const QObject* control = controlOf(hover);
    // The step up is in the body because a pinned item jumps to the place it came from instead of
    // to its parent.
    for (const QQuickItem* at = hover->parentItem(); at && at != root;) {
        // A dialog's buttons kept below its scrolled body are in the part of the body they were taken from.
        if (const auto* from = propertyOf(at, "pinnedFrom").value<QQuickItem*>()) {
            at = from;
            continue;
        }
        // The control's own name is passed over, since the place is what surrounds it.
        if (at != control && !at->objectName().isEmpty())
            return kindOf(at->objectName());
        at = at->parentItem();
    }
    return {};
}

bool pressable(const QQuickItem* item)
{
    if (!item->isEnabled() || item->width() <= 0 || item->height() <= 0)
        return false;
    // Opacity has to be read on each ancestor: an item inside a fully faded parent still reports
    // its own value, often 1. The enabled state needs no such climb, as Qt Quick passes a disabled
    // parent's state down to its children.
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0.0)
            return false;
    }
    return true;
}

QList<Control> controlsBelow(QQuickItem* root, const QList<const QQuickItem*>& skipped, bool boxes)
{
    QList<Control> found;
    if (!root)
        return found;
    QHash<QString, int> seen;
    QList<QQuickItem*> stack { root };
    while (!stack.isEmpty()) {
        QQuickItem* item = stack.takeLast();
        // Leaving here drops the whole subtree, so nothing below a hidden, faded or skipped item
        // is found.
        if (!item->isVisible() || item->opacity() <= 0.0 || (!skipped.isEmpty() && skipped.contains(item)))
            continue;
        if (auto* hover = qobject_cast<ZvHover*>(item); hover && hover->tappable() && pressable(hover)) {
            QString key = declaringFile(hover) + u" «"_s + labelOfRegion(hover) + u'»';
            if (const QString where = placeOf(hover, root); !where.isEmpty())
                key += u" in "_s + where;
            digitsAsKind(key);
            // The count must follow the folding of digits: the first "row#" key gets ordinal 0 and
            // the next one 1. The walk then goes on into the region's children.
            found.append({ key, seen[key]++, hover, hover });
        } else if (item->inherits("ZvCheckboxBase")) {
            // A check box's region is the box itself: pressed as a box where boxes are asked for, else left.
            if (boxes && pressable(item)) {
                const QString label = propertyOf(item, "label").toString().simplified();
                QString key = u"ZvCheckbox «"_s + (label.isEmpty() ? item->objectName() : label.left(60)) + u'»';
                if (const QString where = placeOf(item, root); !where.isEmpty())
                    key += u" in "_s + where;
                digitsAsKind(key);
                found.append({ key, seen[key]++, nullptr, item });
            }
            // Reached with or without boxes, so the hover region inside a check box is never
            // listed as a control of its own.
            continue;
        } else if (ShellPages::isOfType(item, "OpsDateField"_L1)) {
            // A date field's region opens its picker: the walk gives it a day as it fills a form.
            continue;
        }
        const QList<QQuickItem*>& children = childrenOf(item);
        // Pushed last to first, so the first child is popped first and the list comes out in tree
        // order, on which the ordinals depend.
        for (qsizetype i = children.size() - 1; i >= 0; --i)
            stack.append(children.at(i));
    }
    return found;
}

} // namespace PressControls
