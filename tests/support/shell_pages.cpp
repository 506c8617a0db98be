#include "shell_pages.h"

#include "app/router/app_routes.h"

#include <private/qquickitem_p.h>

#include <QHash>
#include <QMetaProperty>
#include <QQuickItem>
#include <QTest>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <cstring>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The paths with a parameter, filled with records of the stand-in's first shop.
const QHash<QString, QString>& samplePaths()
{
    static const QHash<QString, QString> samples {
        { u"/documents/:type"_s, u"/documents/invoices"_s },
        { u"/documents/:type/create"_s, u"/documents/invoices/create"_s },
        { u"/documents/:type/:id"_s, u"/documents/invoices/1"_s },
        { u"/documents/:type/:id/edit"_s, u"/documents/invoices/1/edit"_s },
        { u"/documents/:type/:id/edit/*"_s, u"/documents/invoices/1/edit/x"_s },
        { u"/documents/:type/:id/*"_s, u"/documents/invoices/1/pdf"_s },
        { u"/peppol/:section"_s, u"/peppol/received"_s },
        { u"/peppol/:section/*"_s, u"/peppol/inbox/1"_s },
        { u"/customers/:id"_s, u"/customers/101"_s },
        { u"/customers/:id/edit"_s, u"/customers/101/edit"_s },
        { u"/suppliers/:id"_s, u"/suppliers/201"_s },
        { u"/suppliers/:id/edit"_s, u"/suppliers/201/edit"_s },
        { u"/products/:id/edit"_s, u"/products/501/edit"_s },
        { u"/customer-groups/:token/edit"_s, u"/customer-groups/5c0e8b1f9a7d4c23/edit"_s },
        { u"/cash-receipts/:id/edit"_s, u"/cash-receipts/40001/edit"_s },
        { u"/route-sheets/:id/edit"_s, u"/route-sheets/1/edit"_s },
        { u"/messenger/:id"_s, u"/messenger/1"_s },
        { u"/integrations/:slug"_s, u"/integrations/peppol"_s },
        { u"/community/profile/:id"_s, u"/community/profile/2"_s },
        { u"/community/forum/category/:id"_s, u"/community/forum/category/5"_s },
        { u"/community/forum/topic/create/:category"_s, u"/community/forum/topic/create/1"_s },
        { u"/community/features/:id"_s, u"/community/features/1"_s },
        { u"/community/directory/category/:slug"_s, u"/community/directory/category/services"_s },
        { u"/community/directory/shop/:id"_s, u"/community/directory/shop/1"_s },
        { u"/community/badges/:slug"_s, u"/community/badges/entraide"_s },
        { u"/community/forum/topic/:id"_s, u"/community/forum/topic/1"_s },
        { u"/community/feed/:id"_s, u"/community/feed/1"_s },
        { u"/community/polls/:id"_s, u"/community/polls/1"_s },
        { u"/community/events/:id"_s, u"/community/events/1"_s },
        { u"/vat/:slug"_s, u"/vat/2026-t4"_s },
        { u"/vat-declarations/:slug"_s, u"/vat-declarations/2026-t3"_s },
    };
    return samples;
}

} // namespace

namespace ShellPages {

QString samplePath(const QString& pattern)
{
    return pattern.contains(u':') ? samplePaths().value(pattern) : pattern;
}

QLatin1StringView typeNameOf(const QObject* object)
{
    const QLatin1StringView name(object->metaObject()->className());
    const qsizetype cut = name.indexOf("_QML"_L1);
    return cut > 0 ? name.first(cut) : name;
}

bool isOfType(const QObject* object, QLatin1StringView type)
{
    // Looked at for every item of a window at every look of a walk: nothing is copied.
    const QLatin1StringView name(object->metaObject()->className());
    return name.startsWith(type) && (name.size() == type.size() || name.sliced(type.size()).startsWith("_QML"_L1));
}

namespace {

/**
 * A lookup in a class's meta-object (a property's or a signal's index by its name, a literal), kept for each class and
 * name. A QML type's meta-object may go with its last object and another class's take its address: a kept lookup holds
 * for the class it was made for.
 */
int indexFor(const QMetaObject* type, const char* name, bool signal)
{
    struct Kept {
        QByteArray className;
        int index;
    };
    static QHash<std::pair<const QMetaObject*, const char*>, Kept> properties;
    static QHash<std::pair<const QMetaObject*, const char*>, Kept> signalIndices;
    QHash<std::pair<const QMetaObject*, const char*>, Kept>& kept = signal ? signalIndices : properties;
    const auto key = std::make_pair(type, name);
    auto at = kept.find(key);
    if (at == kept.end() || at->className != type->className())
        at = kept.insert(key, { QByteArray(type->className()), signal ? type->indexOfSignal(name) : type->indexOfProperty(name) });
    return at->index;
}

} // namespace

QVariant propertyOf(const QObject* object, const char* name)
{
    const QMetaObject* type = object->metaObject();
    const int index = indexFor(type, name, false);
    // Not declared: a dynamic property, or none.
    return index >= 0 ? type->property(index).read(object) : object->property(name);
}

const QList<QQuickItem*>& childrenOf(const QQuickItem* item)
{
    return QQuickItemPrivate::get(item)->childItems;
}

bool hasSignal(const QObject* object, const char* signature)
{
    return indexFor(object->metaObject(), signature, true) >= 0;
}

QString typeOf(const QObject* object)
{
    return QString(typeNameOf(object));
}

QStringList patterns()
{
    // A page is what its location builds: the component, its properties and the title over it.
    QStringList out;
    QList<std::tuple<QUrl, QVariantMap, QString>> built;
    for (const AppPage& page : AppRoutes::pages()) {
        const QString path = samplePath(page.path);
        if (!path.isEmpty()) {
            const RouteMatch match = AppRoutes::resolve(path);
            std::tuple<QUrl, QVariantMap, QString> what { match.page.component, match.page.properties, match.title };
            if (built.contains(what))
                continue;
            built.append(std::move(what));
        }
        out.append(page.path);
    }
    return out;
}

QStringList paths()
{
    QStringList out;
    for (const QString& pattern : patterns())
        out.append(samplePath(pattern));
    return out;
}

void skipWait(QQuickItem* root)
{
    if (QObject* transition = root->findChild<QObject*>(u"shellPageTransition"_s))
        transition->setProperty("shownAt", 0);
}

bool loading(QQuickItem* item)
{
    if (!item)
        return false;
    // The dashboard builds its cards a few a frame, its tiles hidden until placed: a shown tile whose card is not
    // built yet is still coming.
    if (isOfType(item, "DashboardTile"_L1))
        return item->property("shown").toBool() && !item->property("revealed").toBool();
    if (!item->isVisible())
        return false;
    // Looked at for every item of a page at every look of a wait: the class name as it is, no copy. A QML type's name
    // ends in "_QML…", which holds none of the words looked for.
    for (const char* at = item->metaObject()->className(); (at = std::strpbrk(at, "SD")) != nullptr; ++at) {
        for (const char* placeholder : { "Skeleton", "Spinner", "DotsLoader", "Shimmer" }) {
            if (std::strncmp(at, placeholder, std::strlen(placeholder)) == 0)
                return true;
        }
    }
    const QList<QQuickItem*>& children = childrenOf(item);
    return std::any_of(children.cbegin(), children.cend(), [](QQuickItem* child) { return loading(child); });
}

bool settle(QQuickItem* root, int loadingMs)
{
    // A shell just opened is built between frames, and its first page after it.
    QObject* transition = nullptr;
    const auto built = [&] {
        transition = root->findChild<QObject*>(u"shellPageTransition"_s);
        const QObject* page = root->findChild<QObject*>(u"routerPageLoader"_s);
        return transition && page && page->property("item").value<QObject*>();
    };
    if (!QTest::qWaitFor(built, 5000))
        return false;
    if (!QTest::qWaitFor([&] { return !transition->property("waiting").toBool(); }, 5000))
        return false;
    // And the entrance itself: the page as it stands once it has come in.
    for (QObject* animation : transition->findChildren<QObject*>()) {
        if (animation->inherits("QQuickAbstractAnimation") && animation->property("running").toBool())
            QMetaObject::invokeMethod(animation, "complete");
    }
    if (!QTest::qWaitFor([&] { return transition->property("completed").toBool(); }, 5000))
        return false;
    auto* slot = root->findChild<QQuickItem*>(u"shellPageSlot"_s);
    // A page that keeps loading past the wait is looked at as it is.
    [[maybe_unused]] const bool loaded = QTest::qWaitFor([&] { return !loading(slot); }, loadingMs);
    return true;
}

} // namespace ShellPages
