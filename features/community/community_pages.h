#pragma once

#include <QString>

#include <optional>

/** What the community's route builders make of their texts. */
namespace CommunityPages {

/** An identifier or slug as one path segment: percent-encoded, so that "/", "?" or "#" in it stay inside the segment. */
[[nodiscard]] QString encodedSegment(const QString& text);
/** "/community/directory/shop/" + the encoded id. */
[[nodiscard]] QString directoryShopPath(const QString& id);
/** "/community/directory/category/" + the encoded slug. */
[[nodiscard]] QString directoryCategoryPath(const QString& slug);
/** The topic form's preselected category: the text as a decimal whole number, else none. */
[[nodiscard]] std::optional<qint64> topicCreateCategory(const QString& text);

} // namespace CommunityPages
