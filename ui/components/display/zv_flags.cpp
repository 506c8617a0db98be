/*
 * Holds the fixed list of flag codes and answers whether a code is carried and which resource
 * draws it. The sorted list is built once, a hash set made from it serves the lookups, and a URL
 * is built only for a code found there. Matching is exact, so free text has to go through
 * normalize() first.
 */
#include "zv_flags.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {
const QSet<QString>& knownSet()
{
    // Both calls return the same static list, so the two iterators belong to one container.
    static const QSet<QString> set(ZvFlags::knownCodes().cbegin(), ZvFlags::knownCodes().cend());
    return set;
}
}

const QStringList& ZvFlags::knownCodes()
{
    static const QStringList codes = [] {
        // i18n-kept: the flags' country codes
        QStringList list = u"ad ae af ag ai al am ao aq ar as at au aw ax az ba bb bd be bf bg bh bi bj bl bm bn bo bq br bs bt bv bw by bz "
                           "ca cc cd cf cg ch ci ck cl cm cn co cr cu cv cw cx cy cz de dj dk dm do dz ec ee eg eh er es et fi fj fk fm fo fr "
                           "ga gb gd ge gf gg gh gi gl gm gn gp gq gr gs gt gu gw gy hk hm hn hr ht hu id ie il im in io iq ir is it je jm jo jp "
                           "ke kg kh ki km kn kp kr kw ky kz la lb lc li lk lr ls lt lu lv ly ma mc md me mf mg mh mk ml mm mn mo mp mq mr ms mt "
                           "mu mv mw mx my mz na nc ne nf ng ni nl no np nr nu nz om pa pe pf pg ph pk pl pm pn pr ps pt pw py qa re ro rs ru rw "
                           "sa sb sc sd se sg sh si sj sk sl sm sn so sr ss st sv sx sy sz tc td tf tg th tj tk tl tm tn to tr tt tv tw tz ua ug "
                           "um us uy uz va vc ve vg vi vn vu wf ws ye yt za zm zw "
                           "en gb-eng gb-nir gb-sct gb-wls xk"_s.split(u' ');
        // The last row of the literal is out of order, so the sort is what makes the list
        // alphabetical.
        list.sort();
        return list;
    }();
    return codes;
}

QString ZvFlags::normalize(const QString& code)
{
    const QString c = code.trimmed().toLower();
    if (c == "en"_L1 || c == "uk"_L1)
        return u"gb"_s;
    if (c == "el"_L1)
        return u"gr"_s;
    return c;
}

bool ZvFlags::isKnown(const QString& code)
{
    return knownSet().contains(code);
}

QUrl ZvFlags::source(const QString& code)
{
    // " FR " is unknown as it stands and gives an empty URL; normalised to "fr" it is found.
    if (!isKnown(code))
        return {};
    return QUrl(u"qrc:/Orvantis/Ui/flags/"_s + code + ".svg"_L1);
}

#include "moc_zv_flags.cpp"
