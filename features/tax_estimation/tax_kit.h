#pragma once

#include "data/models/api_ack.h"
#include "ui/components/buttons/zv_paint.h"

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>
#include <utility>

class OpenFileDialog;
class PageContext;
struct TaxEstimation;

/** The shared words, formats and small rules of the tax estimation screens; every label is translated when read. */
namespace TaxKit {

/** The most bytes of a document read by the backend's reader (20 MiB). */
inline constexpr qint64 kMaxReadBytes = 20LL * 1024 * 1024;
/** The most bytes of a file stored in an income folder (50 MiB). */
inline constexpr qint64 kMaxFolderBytes = 50LL * 1024 * 1024;

using Labels = QList<std::pair<QString, QString>>;
/** Status key to label: draft, active, archived. */
[[nodiscard]] Labels statusLabels();
/** Indemnity type key to label: incapacity, disability, work_accident, other. */
[[nodiscard]] Labels indemnityTypes();
/** The label of a status, else the raw key. */
[[nodiscard]] QString statusLabel(const QString& key);
/** The label of an indemnity type, the raw key when unknown, "-" when missing. */
[[nodiscard]] QString indemnityLabel(const std::optional<QString>& key);
/** The label of a known indemnity type, else the empty text. */
[[nodiscard]] QString knownIndemnityLabel(const std::optional<QString>& key);
[[nodiscard]] bool isIndemnityType(const QString& key);
/** "-" for none, the month's name for 1 to 12, else the number. */
[[nodiscard]] QString month(std::optional<qint64> month);
/** The month's name cut to three characters. */
[[nodiscard]] QString monthShort(qint64 month);
/** Two decimals, a comma and "%": 12.5 gives "12,50%". */
[[nodiscard]] QString rate(double percent);
/** A bracket's rate: whole without decimals ("50%"), else its shortest form with a comma ("42,5%"). */
[[nodiscard]] QString bracketRate(double percent);
/** A share's percentage: two decimals when it has a fraction, none when whole, with a comma and "%". */
[[nodiscard]] QString sharePercent(double percent);
/** "T1 (10 avril)" … "T4 (20 décembre)"; "T" and the number for another quarter. */
[[nodiscard]] QString quarterLabel(qint64 quarter);
/** "#" and six hexadecimal digits (the "#" optional) as an opaque colour, else indigo 0xFF6366F1. */
[[nodiscard]] QRgb hex(const std::optional<QString>& text);
/** The seven years from next year down to five years back. */
[[nodiscard]] QList<int> yearsOffered(const QDate& today);
/** The last segment of a path, after its last "/" or "\\". */
[[nodiscard]] QString baseName(const QString& path);
/** The extension of a name, lower-cased: after its last ".", the whole name when it has none. */
[[nodiscard]] QString extensionOf(const QString& name);
/** Today in Brussels. */
[[nodiscard]] QDate todayInBrussels();
/** An advance payment's status: "overdue" when pending and its due day (in Brussels) is before `today`. */
[[nodiscard]] QString advanceStatus(const QString& status, const std::optional<QDateTime>& due, const QDate& today);

/** One icon a folder can have. */
struct FolderIcon {
    QString key;
    bool regular = false;
    int code = 0xF07C;
};
[[nodiscard]] const QList<FolderIcon>& folderIcons();
/** The icon of a key of the table; any other key, and none, the regular folder-open icon. */
[[nodiscard]] FolderIcon folderIcon(const std::optional<QString>& key);
/** The keys whose text holds the query trimmed and lower-cased (all of them for a blank query). */
[[nodiscard]] QStringList iconKeysMatching(const QString& query);

/** A file the user picked: its path, the name it goes out under and its size on disk. */
struct PickedFile {
    QString path;
    QString name;
    qint64 size = 0;
};
/** Asks the page's open dialog for income documents (PDF, JPG, PNG); several files when `many`, in the order chosen. */
QCoro::Task<QList<PickedFile>> pickFiles(OpenFileDialog* dialog, bool many);
/** Reads a file off the UI thread; nothing when it cannot be read or holds more than `limit` bytes. */
QCoro::Task<std::optional<QByteArray>> readFile(QString path, qint64 limit);

} // namespace TaxKit
