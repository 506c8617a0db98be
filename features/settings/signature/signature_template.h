#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QRgb>
#include <QString>
#include <QVariantMap>

#include <optional>

/** One signature template of the picker: its key, label and description (French, translated when shown). */
struct SignatureTemplate {
    QString key;
    QString label;
    QString description;
};

/** The six templates, in the picker's order. */
[[nodiscard]] const QList<SignatureTemplate>& signatureTemplates();

/** The colour written as six hexadecimal digits (every "#" removed), opaque; the fallback for anything else. */
[[nodiscard]] QRgb sigColor(const QString& text, QRgb fallback);

/** The object items of a JSON list, copied; anything but a list gives none. */
[[nodiscard]] QJsonArray signatureObjectItems(const QJsonValue& list);

/** Whether a configured network matches a catalogue entry: the same "icon", or the same "name" ignoring case. */
[[nodiscard]] bool signatureSocialMatches(const QJsonObject& item, const QJsonObject& entry);

/**
 * Ticks, unticks or edits a catalogue network in the configured "socials": off removes it; on appends it with the
 * given address, else the shop's own, else the network's generic one; an address edits a ticked one. At most eight
 * entries are kept.
 */
[[nodiscard]] QJsonArray signatureSetSocial(const QJsonValue& socials, const QJsonObject& entry, std::optional<bool> on, std::optional<QString> url);

/**
 * What the local preview draws, derived from the configuration and the assets: colours, identity lines, contact
 * lines, photo, brand image and social icons (their addresses built on the web front end's base address, the
 * slug percent-encoded). Every text is plain.
 */
[[nodiscard]] QVariantMap signaturePreviewValues(const QJsonObject& config, const QJsonObject& assets, const QString& webBase);
