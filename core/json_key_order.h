#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

// QJsonObject keeps its keys sorted, but a few list readers take "the first list of the answer",
// which means the first in the order the server wrote. The decoder records that order for the
// answers where it can matter (two lists or more at the top level, and the maps of named figures
// inside the answer, outside its lists, such as a breakdown of counts or the currencies offered, whose
// keys a view lists); the readers ask for it here.
// Nothing is added to the answer itself, so records read from it and bodies sent back stay as
// they arrived.
namespace JsonKeyOrder {

/** The keys of the top-level object of a JSON text, in the order they appear (a repeated key at
 *  its first place); empty when the text does not hold an object. `json` must be valid JSON. */
[[nodiscard]] QStringList topLevelKeys(const QByteArray& json);

/** Records the order in which `object`'s keys arrived, when it holds two lists or more, and that of each
 *  map of figures (two keys or more, every value a text, number, boolean or null) among its members or further
 *  down through members that are objects. */
void remember(const QJsonObject& object, const QByteArray& json);

/** `object`'s keys (an answer, or a map of figures read from one) in the order they arrived when that was
 *  recorded, else in its own (sorted) order. */
[[nodiscard]] QStringList keys(const QJsonObject& object);

}
