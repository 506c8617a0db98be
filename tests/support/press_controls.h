#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class QObject;
class QQuickItem;
class ZvHover;

/** What the press walk finds to press on a page or an overlay, and the names it gives each control. */
namespace PressControls {

/** The QML file (its name without ".qml") that declares the object: "ZvButton" for a ZvButton's hover region. */
[[nodiscard]] QString declaringFile(const QObject* object);
/** The control a hover region presses: the root of the component that declares it (a ZvButton for its region). */
[[nodiscard]] QObject* controlOf(QQuickItem* hover);
/** The first text shown below the item, in tree order. */
[[nodiscard]] QString textBelow(const QQuickItem* item);
/** What the control shows or is named: its label, text, title or tooltip, else its icon's name, else its object name. */
[[nodiscard]] QString labelOf(const QObject* control);
/** A name's last "_" part names one record of a kind ("integrationCard_peppol"): the kind is one control. */
[[nodiscard]] QString kindOf(const QString& name);
/**
 * What a hover region presses is called: the label of the component it belongs to when that component is the control
 * itself (a ZvButton's region fills the button), else the region's own name, else the first text beside it.
 */
[[nodiscard]] QString labelOfRegion(ZvHover* hover);
/** The object name of the nearest named item around the region, up to the root: the part of the page it is in. */
[[nodiscard]] QString placeOf(QQuickItem* hover, const QQuickItem* root);
/** Whether the item and each of its ancestors are visible, enabled and not faded out, and it has a size. */
[[nodiscard]] bool pressable(const QQuickItem* item);

/** A control of a page or of an overlay, found again by its key and its place among those of that key. */
struct Control {
    QString key; // "<declaring file> «<label>» in <place>"
    int ordinal = 0;
    QPointer<ZvHover> hover; // null for a check box
    QPointer<QQuickItem> item; // what a press reaches: the hover region, or the check box
};

/**
 * The shown, tappable hover regions below the root (not below the items skipped), and with `boxes` its shown check
 * boxes (a row's, "select all"), in tree order, each with its key and ordinal.
 */
[[nodiscard]] QList<Control> controlsBelow(QQuickItem* root, const QList<const QQuickItem*>& skipped = {}, bool boxes = false);

} // namespace PressControls
