#include "core/zv_i18n.h"

#include "core/i18n.h"
#include "core/platform/prefs.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <qcorotimer.h>

using namespace Qt::StringLiterals;

namespace {
// The other tables are read this long after the start: past the first screen, whose frame they
// would otherwise hold back (three tables of 400 kB of JSON each).
constexpr int kOtherTablesDelayMs = 500;

const QStringList& supportedCodes()
{
    static const QStringList codes { u"fr"_s, u"en"_s, u"nl"_s, u"de"_s };
    return codes;
}

/** Routes qsTr() of QML (and QObject::tr) to the language service's active table. */
class ZvI18nTranslator final : public QTranslator {
public:
    explicit ZvI18nTranslator(ZvI18n* service)
        : QTranslator(service)
        , m_service(service)
    {
    }
    // qsTr("Reçus", "peppol") reads the tables' "Reçus|peppol" entry: one French word can need two
    // translations. Without such an entry, the word's own one serves.
    QString translate(const char*, const char* sourceText, const char* disambiguation = nullptr, int = -1) const override
    {
        const QString text = QString::fromUtf8(sourceText);
        if (disambiguation && *disambiguation) {
            const QString found = m_service->lookup(text + u'|' + QString::fromUtf8(disambiguation));
            if (!found.isNull())
                return found;
        }
        return m_service->lookup(text);
    }
    bool isEmpty() const override { return false; }

private:
    ZvI18n* m_service;
};
}

ZvI18n::ZvI18n()
    : QObject(QCoreApplication::instance())
    , m_qtFolder(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
{
    m_translator = new ZvI18nTranslator(this);
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(m_translator);
}

ZvI18n* ZvI18n::instance()
{
    static QPointer<ZvI18n> service;
    if (!service)
        service = new ZvI18n();
    return service;
}

void ZvI18n::resetForTests()
{
    m_code = u"fr"_s;
    m_tables.clear();
    m_active.clear();
    m_qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    applyQtCatalogue();
}

void ZvI18n::setQtCatalogueFolder(const QString& folder)
{
    m_qtFolder = folder;
    applyQtCatalogue();
}

QString ZvI18n::qtCatalogue() const
{
    return m_qtTranslator ? m_qtTranslator->filePath() : QString();
}

void ZvI18n::applyQtCatalogue()
{
    // Qt's own texts are English: every other language takes its catalogue, read again on each switch.
    const QString path = m_code == "en"_L1 ? QString() : m_qtFolder + u"/qtbase_"_s + m_code + u".qm"_s;
    if (m_qtTranslator && m_qtTranslator->filePath() == path)
        return;
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
    if (path.isEmpty() || !QCoreApplication::instance() || !QFile::exists(path))
        return;
    auto* translator = new QTranslator(this);
    // Installed after the tables' translator, so it is asked first: it answers Qt's contexts only.
    if (translator->load(path) && QCoreApplication::installTranslator(translator))
        m_qtTranslator = translator;
    else
        delete translator;
}

QString ZvI18n::lookup(const QString& text) const
{
    noteRead();
    const auto it = m_active.constFind(text);
    return it == m_active.cend() ? QString() : *it;
}

QString ZvI18n::translate(const QString& text, const QVariantMap& values) const
{
    const QString found = lookup(text);
    return zvFill(found.isNull() ? text : found, values);
}

QString ZvI18n::intlLocaleFor(const QString& code)
{
    if (code == "nl"_L1)
        return u"nl_BE"_s;
    if (code == "en"_L1)
        return u"en_GB"_s;
    if (code == "de"_L1)
        return u"de_DE"_s;
    return u"fr_BE"_s;
}

QString ZvI18n::normalize(const std::optional<QString>& code)
{
    QString text = code.value_or(QString()).trimmed().toLower();
    if (text.size() > 2)
        text.truncate(2);
    return supportedCodes().contains(text) ? text : u"fr"_s;
}

std::optional<QString> ZvI18n::codeForLanguageId(qint64 id)
{
    switch (id) {
    case 1:
        return u"en"_s;
    case 2:
        return u"fr"_s;
    case 3:
        return u"de"_s;
    case 4:
        return u"nl"_s;
    default:
        return std::nullopt;
    }
}

QString ZvI18n::storedCode() const
{
    if (!m_prefs || !m_prefs->isReadable())
        return u"fr"_s;
    return normalize(m_prefs->getString(QString(prefsKey)));
}

QCoro::Task<> ZvI18n::ensureLoaded(QString code)
{
    if (code == "fr"_L1 || m_tables.contains(code))
        co_return;
    Table table;
    QFile file(m_assetFolder + u'/' + code + ".json"_L1);
    QString error;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
    } else {
        QJsonParseError parseError {};
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        if (parseError.error != QJsonParseError::NoError)
            error = parseError.errorString();
        else if (!document.isObject())
            error = u"not a JSON object"_s;
        else {
            const QJsonObject object = document.object();
            table.reserve(object.size());
            // The French texts are every table's keys: a key a table read before holds is shared with it, not kept
            // once more (about 0.5 MB a table).
            const Table* earlier = nullptr;
            for (const Table& other : std::as_const(m_tables)) {
                if (!earlier || other.size() > earlier->size())
                    earlier = &other;
            }
            for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
                QString value = it.value().toString();
                if (value.isEmpty())
                    continue;
                QString key = it.key();
                if (earlier) {
                    if (const auto same = earlier->constFind(key); same != earlier->constEnd())
                        key = same.key();
                }
                table.insert(std::move(key), std::move(value));
            }
        }
    }
    if (!error.isEmpty())
        qDebug().noquote() << QString(u"i18n: cannot load "_s + code + u": "_s + error);
    m_tables.insert(code, std::move(table));
    co_return;
}

void ZvI18n::apply()
{
    m_active = m_code == "fr"_L1 ? Table() : m_tables.value(m_code);
    QLocale::setDefault(QLocale(intlLocale()));
    applyQtCatalogue();
    Q_EMIT changed();
}

QCoro::Task<> ZvI18n::init()
{
    m_code = storedCode();
    co_await ensureLoaded(m_code);
    apply();
    // The other tables load after the first screen, so a later switch is immediate.
    QPointer<ZvI18n> self(this);
    QTimer::singleShot(kOtherTablesDelayMs, this, [self] {
        if (!self)
            return;
        for (const QString& code : supportedCodes()) {
            if (code != "fr"_L1 && code != self->m_code)
                self->ensureLoaded(code);
        }
    });
}

QCoro::Task<> ZvI18n::setLanguage(QString requested)
{
    const QString code = normalize(requested);
    if (m_prefs)
        m_prefs->setString(QString(prefsKey), code);
    if (code == m_code && (code == "fr"_L1 || m_tables.contains(code)))
        co_return;
    m_code = code;
    if (!m_tables.contains(code) && code != "fr"_L1) {
        apply();
        QPointer<ZvI18n> self(this);
        // The table is read after the interface has switched to French texts in the new locale.
        QTimer pause;
        pause.setSingleShot(true);
        pause.start(0);
        co_await pause;
        if (!self)
            co_return;
        co_await ensureLoaded(code);
        if (m_code != code)
            co_return;
    }
    apply();
}

void ZvI18n::setLanguageFromUi(const QString& code)
{
    setLanguage(code);
}

QString zvIntlLocale()
{
    return ZvI18n::instance()->intlLocale();
}

#include "moc_zv_i18n.cpp"
