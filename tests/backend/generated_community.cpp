/*
 * Fills DemoData with feature requests, their votes and feed posts by walking fixed French word
 * tables with the loop index. Nothing is random and the clock is not read, so each run gives the
 * same rows. The tables are read modulo their length, so an entry can be added without touching
 * the loops, though this shifts which values meet. There is no check for rows of an earlier call,
 * so a second call would insert the same ids again.
 */
#include "generated_community.h"

#include "demo_data.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {
// Apart from the other generated sets (the library builds in unity batches).
namespace GeneratedCommunity {

const QStringList kSubjects { u"l'export des factures"_s, u"les rappels de paiement"_s, u"le tableau de bord"_s, u"les notes de crédit"_s,
    u"la synchronisation bancaire"_s, u"l'agenda"_s, u"les fiches produits"_s, u"la déclaration TVA"_s, u"les devis"_s, u"l'application mobile"_s };
const QStringList kWishes { u"Filtrer %1 par période"_s, u"Personnaliser %1"_s, u"Partager %1 avec le comptable"_s, u"Exporter %1 en CSV"_s,
    u"Des raccourcis clavier pour %1"_s };
const QStringList kCategories { u"Facturation"_s, u"Comptabilité"_s, u"Banque"_s, u"Mobile"_s, u"Stock"_s };
// As long as kCategories, so the two turn together: a "planned" request (i % 5 == 1) is in
// "Comptabilité" unless its category is null.
const QStringList kStatuses { u"pending"_s, u"planned"_s, u"in_progress"_s, u"completed"_s, u"rejected"_s };
const QStringList kPostTypes { u"post"_s, u"showcase"_s, u"milestone"_s, u"post"_s, u"announcement"_s };
const QStringList kPosts { u"Premier mois avec la facturation électronique : tout part sans papier."_s,
    u"Nouvelle vitrine pour l'atelier, merci pour vos conseils !"_s, u"Qui utilise les rappels automatiques ? Vos retours m'intéressent."_s,
    u"100 factures envoyées cette année, un cap pour notre petite équipe."_s, u"Astuce : les étiquettes rendent les exports bien plus lisibles."_s };

} // namespace GeneratedCommunity
} // namespace

void addGeneratedCommunity(DemoData& data)
{
    using namespace GeneratedCommunity;
    const QDateTime start(QDate(2026, 6, 1), QTime(9, 0), Qt::UTC);
    for (int i = 0; i < 100; ++i) {
        const QString subject = kSubjects.at(i % kSubjects.size());
        // The wish moves on once per ten subjects: i = 23 joins subject 3 to wish 2. The 50 pairs
        // run out at i = 50; from there titles repeat and the number in the description tells the
        // texts apart.
        QJsonObject feature { { u"id"_s, 1001 + i }, { u"member_id"_s, 1 + i % 7 },
            { u"title"_s, kWishes.at(i / kSubjects.size() % kWishes.size()).arg(subject) },
            { u"description"_s, u"Une demande de la communauté au sujet de %1 (n° %2)."_s.arg(subject).arg(i + 1) },
            { u"category"_s, i % 11 == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(kCategories.at(i % kCategories.size())) },
            { u"status"_s, kStatuses.at(i % kStatuses.size()) }, { u"admin_response"_s, QJsonValue(QJsonValue::Null) },
            { u"created_at"_s, start.addSecs(qint64(i) * 36 * 3600).toString(Qt::ISODate) } };
        if (i % 9 == 0)
            feature.insert(u"admin_response"_s, u"Merci, nous l'étudions pour une prochaine version."_s);
        data.insert(u"community_features"_s, feature);
        // Up to three votes, by consecutive members from the requester on, so no member votes
        // twice on a request. i = 3 gives members 4, 5 and 6 voting 1, 1 and -1.
        for (int v = 0; v < i % 4; ++v) {
            data.insert(u"community_feature_votes"_s,
                QJsonObject { { u"feature_id"_s, 1001 + i }, { u"member_id"_s, 1 + (i + v) % 7 }, { u"vote"_s, v == 2 ? -1 : 1 } });
        }
    }
    for (int i = 0; i < 45; ++i) {
        data.insert(u"community_feed_posts"_s,
            QJsonObject { { u"id"_s, 1001 + i }, { u"member_id"_s, 1 + i % 7 }, { u"type"_s, kPostTypes.at(i % kPostTypes.size()) },
                { u"content"_s, kPosts.at(i % kPosts.size()) }, { u"media"_s, QJsonArray {} }, { u"is_pinned"_s, false },
                { u"created_at"_s, start.addSecs(qint64(i) * 72 * 3600).toString(Qt::ISODate) } });
    }
}
