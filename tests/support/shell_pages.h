#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;
class QQuickItem;

/** Walking the signed-in shell's pages in a whole application window (the host's root item). */
namespace ShellPages {

/**
 * The path a walk opens for a pattern of the page table: the pattern itself without a parameter, else a path to a
 * record of the stand-in's first shop (empty when none is known).
 */
[[nodiscard]] QString samplePath(const QString& pattern);
/**
 * The page table's patterns, each page once: a pattern whose location builds what an earlier one builds (the same
 * component with the same properties under the same title, as an alias with its target's arguments does) is left out,
 * for the routes' own test. A pattern without a sample path is kept, for the walks to name.
 */
[[nodiscard]] QStringList patterns();
/** Every page of patterns() at the path samplePath() opens it. */
[[nodiscard]] QStringList paths();
/** The veil's wait after a change of page is for people: the entrance starts with the next frame. */
void skipWait(QQuickItem* root);
/**
 * Waits for the page to come in: its entrance has run and no loading placeholder is left in it, or loadingMs have
 * passed with one (a page that keeps loading is looked at as it is). False when the page never came in.
 */
[[nodiscard]] bool settle(QQuickItem* root, int loadingMs = 2000);
/** Whether a loading placeholder (skeleton, spinner, dots) shows in the item or below it. */
[[nodiscard]] bool loading(QQuickItem* item);
/** The QML type of an object without the engine's suffix ("ZvStatValue" for "ZvStatValue_QMLTYPE_12"). */
[[nodiscard]] QString typeOf(const QObject* object);
/** The same as a view of the class name, nothing copied: for the walks' looks at every item of a window. */
[[nodiscard]] QLatin1StringView typeNameOf(const QObject* object);
/** Whether the object is of the QML type, by its name ("ZvStatValue" for "ZvStatValue_QMLTYPE_12" too). */
[[nodiscard]] bool isOfType(const QObject* object, QLatin1StringView type);
/**
 * The object's property of the name (a literal), as QObject::property() reads it, with the property's index looked up
 * once for each class: for the walks' looks that read a few names of every item of a window.
 */
[[nodiscard]] QVariant propertyOf(const QObject* object, const char* name);
/** The item's own list of children, nothing copied (childItems() copies it): for the looks over every item of a window. */
[[nodiscard]] const QList<QQuickItem*>& childrenOf(const QQuickItem* item);
/** Whether the object's class has the signal ("clicked()"), looked up once for each class. */
[[nodiscard]] bool hasSignal(const QObject* object, const char* signature);

} // namespace ShellPages
