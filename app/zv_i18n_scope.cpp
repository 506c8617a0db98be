#include "app/zv_i18n_scope.h"

#include "core/zv_i18n.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QThread>
#include <private/qqmlengine_p.h>
#include <private/qqmljavascriptexpression_p.h>

namespace {

/** The engines a scope re-translates, once per scope (the main thread's). */
QList<std::pair<const ZvI18nScope*, QPointer<QQmlEngine>>>& scopedEngines()
{
    static QList<std::pair<const ZvI18nScope*, QPointer<QQmlEngine>>> engines;
    return engines;
}

/**
 * A reading of the language while one of the engines evaluates a binding makes the binding depend on the language, as
 * a call of qsTr() does (Qt 6.4 captures the engine's translation language for it): QML sees a C++ function's result,
 * not what the function read, so a number formatted by C++ in the language's digits would otherwise keep the digits of
 * the language it was first evaluated in.
 */
void captureLanguageRead()
{
    // The engines live in the application's thread; a reading elsewhere (a worker's) or after it is not a binding's.
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return;
    for (const auto& [scope, engine] : std::as_const(scopedEngines())) {
        if (!engine)
            continue;
        if (QQmlPropertyCapture* capture = QQmlEnginePrivate::get(engine.data())->propertyCapture)
            capture->captureTranslation();
    }
}

} // namespace

ZvI18nScope::ZvI18nScope(QObject* parent)
    : QObject(parent)
    , m_code(ZvI18n::instance()->code())
{
}

ZvI18nScope::~ZvI18nScope()
{
    scopedEngines().removeIf([this](const auto& entry) { return entry.first == this; });
}

void ZvI18nScope::classBegin()
{
    // Before the bindings of the tree it is built in are first evaluated, so that they too hear what they read.
    m_engine = qmlEngine(this);
    if (m_engine) {
        scopedEngines().append({ this, m_engine });
        ZvI18n::setReadHook(&captureLanguageRead);
    }
}

void ZvI18nScope::componentComplete()
{
    // The connection ends with the scope, so a change after it left the tree does nothing.
    connect(ZvI18n::instance(), &ZvI18n::changed, this, &ZvI18nScope::onChange);
}

void ZvI18nScope::onChange()
{
    const QString code = ZvI18n::instance()->code();
    if (code != m_code) {
        m_code = code;
        Q_EMIT codeChanged();
    }
    if (m_engine)
        m_engine->retranslate();
}

#include "moc_zv_i18n_scope.cpp"
