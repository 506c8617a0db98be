/*
 * Picks a layout class from a width, and passes media paths through one resolver shared by the
 * whole process. Every width query rests on classOf(), so the limits live there alone.
 */
#include "ui/theme/zv_tokens.h"

#include <cmath>

ZvBreakpoint::Class ZvBreakpoint::classOf(qreal width)
{
    // Infinities land here too; without this, negative infinity would count as mobile.
    if (!std::isfinite(width))
        return Desktop;
    if (width < 768)
        return Mobile;
    if (width < 1024)
        return Tablet;
    return Desktop;
}

QVariant ZvBreakpoint::value(qreal width, const QVariant& mobile, const QVariant& tablet, const QVariant& desktop)
{
    switch (classOf(width)) {
    case Mobile:
        return mobile;
    case Tablet:
        return tablet;
    case Desktop:
        break;
    }
    return desktop;
}

namespace {
ZvMedia::Resolver& resolver()
{
    static ZvMedia::Resolver current = [](const QString& path) { return path; };
    return current;
}
}

void ZvMedia::setResolver(Resolver replacement)
{
    // Calling an empty std::function throws, so an empty replacement restores the identity and
    // resolve() can always call.
    resolver() = replacement ? std::move(replacement) : Resolver([](const QString& path) { return path; });
}

QString ZvMedia::resolve(const QString& path)
{
    return resolver()(path);
}

QVariant ZvMedia::resolveOrNull(const QVariant& path)
{
    if (path.isNull() || !path.isValid())
        return {};
    const QString text = path.toString();
    if (text.isEmpty())
        return {};
    return resolve(text);
}

#include "moc_zv_tokens.cpp"
