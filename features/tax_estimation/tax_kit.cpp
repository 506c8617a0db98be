/*
 * Turns the tax screens' keys, numbers, dates and paths into display text, colours and icons, and
 * picks and reads the documents a user adds. Most functions are plain conversions without state;
 * the one thing kept is the icon table, built on first use. Label lookups go through one helper
 * that reports a missing key, and each caller picks its own fallback. For documents, pickFiles
 * gives paths with their sizes, and readFile later loads one path on a worker thread, checking the
 * size again because the file may have changed in between.
 */
#include "tax_kit.h"

#include "core/api_exception.h"
#include "core/decimal.h"
#include "core/i18n.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/schedule/zv_schedule.h"

#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QTimeZone>
#include <QtConcurrent/QtConcurrentRun>
#include <qcorofuture.h>

using namespace Qt::StringLiterals;

namespace TaxKit {

Labels statusLabels()
{
    return { { u"draft"_s, zvTr(u"Brouillon"_s) }, { u"active"_s, zvTr(u"Actif"_s) }, { u"archived"_s, zvTr(u"Archivé"_s) } };
}

Labels indemnityTypes()
{
    return { { u"incapacity"_s, zvTr(u"Incapacité de travail"_s) }, { u"disability"_s, zvTr(u"Invalidité"_s) },
        { u"work_accident"_s, zvTr(u"Accident de travail"_s) }, { u"other"_s, zvTr(u"Autre"_s) } };
}

namespace {

// Linear search where the first match wins. A missing key gives nullopt rather than an empty text,
// which lets callers fall back to the raw key, to nothing, or to a yes/no answer.
std::optional<QString> labelIn(const Labels& labels, const QString& key)
{
    for (const auto& [k, label] : labels) {
        if (k == key)
            return label;
    }
    return std::nullopt;
}

QStringList monthNames()
{
    // The empty entry at index 0 lets a month number serve as the index: 1 is "Janvier", 12 is
    // "Décembre".
    return { QString(), zvTr(u"Janvier"_s), zvTr(u"Février"_s), zvTr(u"Mars"_s), zvTr(u"Avril"_s), zvTr(u"Mai"_s), zvTr(u"Juin"_s), zvTr(u"Juillet"_s),
        zvTr(u"Août"_s), zvTr(u"Septembre"_s), zvTr(u"Octobre"_s), zvTr(u"Novembre"_s), zvTr(u"Décembre"_s) };
}

} // namespace

QString statusLabel(const QString& key)
{
    return labelIn(statusLabels(), key).value_or(key);
}

QString indemnityLabel(const std::optional<QString>& key)
{
    // A missing key shows "-", while an unknown one shows itself, so a type this table does not
    // list stays visible.
    if (!key)
        return u"-"_s;
    return labelIn(indemnityTypes(), *key).value_or(*key);
}

QString knownIndemnityLabel(const std::optional<QString>& key)
{
    // Unlike indemnityLabel, an unknown key and a missing key both give the empty text here.
    return key ? labelIn(indemnityTypes(), *key).value_or(QString()) : QString();
}

bool isIndemnityType(const QString& key)
{
    return labelIn(indemnityTypes(), key).has_value();
}

QString month(std::optional<qint64> value)
{
    if (!value)
        return u"-"_s;
    // The range check keeps at() inside the list and keeps the placeholder at 0 from showing; 0
    // and 13 come out as "0" and "13".
    if (*value >= 1 && *value <= 12)
        return monthNames().at(int(*value));
    return QString::number(*value);
}

QString monthShort(qint64 value)
{
    const QString name = month(value);
    // Cuts by characters without adding a dot: 9 gives "Sep", and 13, which has no name, stays
    // "13".
    return name.size() > 3 ? name.left(3) : name;
}

QString rate(double percent)
{
    // fromDouble can yield nothing; a default Decimal then takes its place, so a text still comes
    // out.
    const Decimal value = Decimal::fromDouble(percent).value_or(Decimal());
    return value.toFixed(2).replace(u'.', u',') + u"%"_s;
}

QString bracketRate(double percent)
{
    const Decimal value = Decimal::fromDouble(percent).value_or(Decimal());
    return value.toString().replace(u'.', u',') + u"%"_s;
}

QString sharePercent(double percent)
{
    const Decimal value = Decimal::fromDouble(percent).value_or(Decimal());
    // 25 gives "25%" and 12.5 gives "12,50%"; bracketRate would write the latter "12,5%".
    return (value.isWhole() ? value.toString() : value.toFixed(2)).replace(u'.', u',') + u"%"_s;
}

QString quarterLabel(qint64 quarter)
{
    switch (quarter) {
    case 1:
        return zvTr(u"T1 (10 avril)"_s);
    case 2:
        return zvTr(u"T2 (10 juillet)"_s);
    case 3:
        return zvTr(u"T3 (10 octobre)"_s);
    case 4:
        return zvTr(u"T4 (20 décembre)"_s);
    default:
        return u"T"_s + QString::number(quarter);
    }
}

QRgb hex(const std::optional<QString>& text)
{
    constexpr QRgb indigo = 0xFF6366F1;
    // A missing text becomes an empty one, which fails the length check below and ends on indigo.
    QString rest = text.value_or(QString());
    const qsizetype hash = rest.indexOf(u'#');
    if (hash >= 0)
        rest.remove(hash, 1);
    if (rest.size() != 6)
        return indigo;
    // Each character is checked because toUInt in base 16 also takes forms such as a "0x" prefix,
    // which would pass the length check and give a wrong colour.
    for (const QChar c : rest) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return indigo;
    }
    // The six digits fill red, green and blue, and the OR sets full opacity: "#10B981" gives
    // 0xFF10B981.
    return 0xFF000000u | rest.toUInt(nullptr, 16);
}

QList<int> yearsOffered(const QDate& today)
{
    QList<int> years;
    // Newest first: for a day in 2025 the list runs from 2026 down to 2020.
    for (int y = today.year() + 1; y >= today.year() - 5; --y)
        years.append(y);
    return years;
}

QString baseName(const QString& path)
{
    // Taking the later of the two separators handles mixed paths: "C:\docs/a.pdf" gives "a.pdf".
    // Both searches give -1 when there is no separator, and the path is then returned whole.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut >= 0 ? path.mid(cut + 1) : path;
}

QString extensionOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // "Scan.PDF" gives "pdf"; "README" has no dot and gives "readme".
    return (dot >= 0 ? name.mid(dot + 1) : name).toLower();
}

QDate todayInBrussels()
{
    // The day is taken after the conversion, since near midnight the machine's own zone can be on
    // another date.
    return QDateTime::currentDateTime().toTimeZone(QTimeZone("Europe/Brussels")).date();
}

QString advanceStatus(const QString& status, const std::optional<QDateTime>& due, const QDate& today)
{
    // Compares days, not instants, so a payment is not overdue on its due day. The zone matters:
    // 22:30 UTC on 9 April is already 10 April in Brussels, and with `today` at 10 April the
    // status stays "pending".
    if (status == "pending"_L1 && due && due->toTimeZone(QTimeZone("Europe/Brussels")).date() < today)
        return u"overdue"_s;
    return status;
}

const QList<FolderIcon>& folderIcons()
{
    // Built once, on the first call; the returned reference stays valid for the rest of the
    // program.
    static const QList<FolderIcon> icons = [] {
        // Each row holds the short name, whether the glyph is drawn in the regular style, and its
        // code point. The first row is the fallback of folderIcon, so the order matters.
        const QList<std::tuple<const char*, bool, int>> table { { "folder-open", true, 0xF07C }, { "briefcase", false, 0xF0B1 },
            { "heart-pulse", false, 0xF21E }, { "shield-halved", false, 0xF3ED }, { "person-cane", false, 0xE53C }, { "hand-holding-dollar", false, 0xF4C0 },
            { "house", false, 0xF015 }, { "car", false, 0xF1B9 }, { "piggy-bank", false, 0xF4D3 }, { "coins", false, 0xF51E },
            { "money-bill-wave", false, 0xF53A }, { "building-columns", false, 0xF19C }, { "file-invoice-dollar", false, 0xF571 },
            { "sack-dollar", false, 0xF81D }, { "wallet", false, 0xF555 }, { "chart-line", false, 0xF201 }, { "gift", false, 0xF06B },
            { "graduation-cap", false, 0xF19D }, { "baby", false, 0xF77C }, { "umbrella", false, 0xF0E9 }, { "stethoscope", false, 0xF0F1 },
            { "tooth", false, 0xF5C9 }, { "crutch", false, 0xF7F7 }, { "wheelchair", false, 0xF193 }, { "plane", false, 0xF072 }, { "globe", false, 0xF0AC },
            { "key", false, 0xF084 }, { "scale-balanced", false, 0xF24E }, { "landmark", false, 0xF66F }, { "handshake", true, 0xF2B5 },
            { "seedling", false, 0xF4D8 }, { "bolt", false, 0xF0E7 }, { "paw", false, 0xF1B0 }, { "music", false, 0xF001 }, { "star", true, 0xF005 },
            { "heart", true, 0xF004 } };
        QList<FolderIcon> out;
        // The key takes the "fa-solid fa-" prefix even when `regular` is true; the style to draw
        // comes from the flag, not from the key.
        for (const auto& [name, regular, code] : table)
            out.append({ u"fa-solid fa-"_s + QLatin1StringView(name), regular, code });
        return out;
    }();
    return icons;
}

FolderIcon folderIcon(const std::optional<QString>& key)
{
    if (key) {
        for (const FolderIcon& icon : folderIcons()) {
            // The whole key must match, prefix included: "fa-solid fa-car" finds the car, while
            // "car" alone falls back to the first icon.
            if (icon.key == *key)
                return icon;
        }
    }
    return folderIcons().first();
}

QStringList iconKeysMatching(const QString& query)
{
    // Results keep the table's order: " Heart " gives "fa-solid fa-heart-pulse", then "fa-solid
    // fa-heart".
    const QString q = query.trimmed().toLower();
    QStringList keys;
    for (const FolderIcon& icon : folderIcons()) {
        if (q.isEmpty() || icon.key.contains(q))
            keys.append(icon.key);
    }
    return keys;
}

QCoro::Task<QList<PickedFile>> pickFiles(OpenFileDialog* dialog, bool many)
{
    if (!dialog)
        co_return {};
    // The file choice is what the press started (the dialog opens without blocking): a hurried second press opens none.
    ZvPressGate::actionStarted();
    OpenFileDialog* chooser = dialog;
    const QString group = zvTr(u"Documents"_s);
    const QStringList extensions { u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s };
    QStringList paths;
    if (many) {
        paths = co_await chooser->chooseOpenPaths(group, extensions);
    } else {
        // An empty path means no file was chosen; it is left out, so the caller gets an empty list
        // in both modes.
        const QString path = co_await chooser->chooseOpenPath(group, extensions);
        if (!path.isEmpty())
            paths.append(path);
    }
    QList<PickedFile> files;
    // The size is the one on disk at this moment and may be outdated by the time the file is read.
    for (const QString& path : paths)
        files.append({ path, baseName(path), QFileInfo(path).size() });
    co_return files;
}

QCoro::Task<std::optional<QByteArray>> readFile(QString path, qint64 limit)
{
    // The path and limit are copied into the lambda, since it runs on a pool thread. The coroutine
    // also takes `path` by value, because a reference could dangle once it suspends.
    QFuture<std::optional<QByteArray>> reading = QtConcurrent::run([path, limit]() -> std::optional<QByteArray> {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // One byte more than the limit tells a file that grew since it was picked.
        QByteArray bytes = file.read(limit + 1);
        // A file of exactly `limit` bytes passes; one byte more makes the read longer than the
        // limit and the result is dropped. An empty file gives empty bytes, not nullopt.
        if (bytes.size() > limit)
            return std::nullopt;
        return bytes;
    });
    co_return co_await reading;
}

} // namespace TaxKit
