// The pictures the data set names (banks' logos, payment types, social insurance counters, flags, car brands): each a
// tile of its own drawn here, a colour taken from its name with the name's initials. A picture no fixture names is
// not found, as on the backend.

#include "backend_router.h"
#include "generated_bank_lines.h"
#include "generated_pdf.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QMutex>
#include <QPainter>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {
namespace PictureRoutes {

// The folders of the pictures drawn here, as a pattern of the request's path: the folder, the name and the kind.
const QString kFolders = u"storage/banks/icons|storage/banks|storage/counters|storage/brands|images/banks|images/counters|images/flags|images/payment-types"_s;

/** Every picture path of those folders that a fixture names, or the generated rows that carry a picture. */
const QSet<QString>& namedPictures()
{
    static const QSet<QString> named = [] {
        QStringList texts;
        QDirIterator files(u":/backend/fixtures"_s, { u"*.json"_s }, QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                texts.append(QString::fromUtf8(file.readAll()));
        }
        texts.append(QString::fromUtf8(QJsonDocument(generatedThirdBankAccount()).toJson(QJsonDocument::Compact)));
        QSet<QString> paths;
        const QRegularExpression path(u"\"(/(?:%1)/[a-z0-9-]+\\.(?:png|svg))\""_s.arg(kFolders));
        for (const QString& text : std::as_const(texts)) {
            for (auto match = path.globalMatch(text); match.hasNext();)
                paths.insert(match.next().captured(1));
        }
        return paths;
    }();
    return named;
}

/** Up to two initials of a name made of words joined by hyphens ("bnp-paribas-fortis": "BP"); a short one whole. */
QString initials(const QString& name)
{
    const QStringList words = name.split(u'-', Qt::SkipEmptyParts);
    if (words.size() == 1)
        return words.first().left(words.first().size() <= 3 ? 3 : 2).toUpper();
    QString out;
    for (const QString& word : words.mid(0, 2))
        out += word.left(1).toUpper();
    return out;
}

/** A colour of the name's own, dark enough for white initials. */
QColor colourOf(const QString& name)
{
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    return QColor::fromHsl(int(quint8(hash.at(0))) * 360 / 256, 150 + quint8(hash.at(1)) % 60, 70 + quint8(hash.at(2)) % 40);
}

QByteArray svgTile(const QString& name)
{
    return u"<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96' viewBox='0 0 96 96'><rect width='96' height='96' rx='16' fill='%1'/>"
           "<text x='48' y='60' font-family='sans-serif' font-size='34' font-weight='700' fill='white' text-anchor='middle'>%2</text></svg>"_s
               .arg(colourOf(name).name(), initials(name))
               .toUtf8();
}

QByteArray pngTile(const QString& name)
{
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colourOf(name));
    painter.drawRoundedRect(image.rect(), 16, 16);
    // The initials are cut out of the tile, so that they still read where the logo is painted in one colour (a bank
    // card paints its logo white). Text needs the application's fonts; a process without a GUI application gets the
    // bare tile.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.setPen(Qt::black);
        QFont font = painter.font();
        font.setPixelSize(34);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, initials(name));
    }
    painter.end();
    return pngBytes(image);
}

Reply picture(RouteContext& context)
{
    const QString path = u'/' + context.args.value(0) + u'/' + context.args.value(1) + u'.' + context.args.value(2);
    if (!namedPictures().contains(path))
        return Reply::error(404, u"Image introuvable."_s);
    const bool svg = context.args.value(2) == "svg"_L1;
    static QMutex mutex;
    static QHash<QString, QByteArray> drawn;
    const QMutexLocker lock(&mutex);
    auto found = drawn.find(path);
    if (found == drawn.end())
        found = drawn.insert(path, svg ? svgTile(context.args.value(1)) : pngTile(context.args.value(1)));
    return Reply::bytes(200, *found, svg ? "image/svg+xml" : "image/png");
}

} // namespace PictureRoutes
} // namespace

void registerRoutes_pictures(BackendRouter& router)
{
    using namespace PictureRoutes;
    router.add(u"GET"_s, u"/(%1)/([a-z0-9-]+)\\.(png|svg)"_s.arg(kFolders), picture, BackendRouter::Access::Public);
}
