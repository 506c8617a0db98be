#include "press_errands.h"

#include "demo_data.h"

using namespace Qt::StringLiterals;

namespace page_presses {

/** The errands of the agenda, the community, the messenger, HR. */
QList<Errand> peopleErrands()
{
    const QString event = u"EventsListRow «eventsListRow» in cardBody"_s;
    const QString composer = u"communityComposerInput"_s;
    const QString words = u"Merci pour le partage"_s;
    const QString send = u"MessengerThread «\uF1D8» in messengerSend"_s; // the button shows the paper plane's glyph
    const QString employee = u"ZvIconButton «Modifier» in hrEmployeeRow"_s;
    return {
        // The agenda's events open from the list (the calendar's views are no list of controls): an event's form saved,
        // deleted, or sent to a typed address.
        { u"/calendar?tab=list"_s, {}, event },
        { u"/calendar?tab=list"_s, { pressed(event) }, u"ZvButton «Supprimer» in agendaEventForm"_s },
        { u"/calendar?tab=list"_s,
            { pressed(event), typed(u"agendaInviteQuery"_s, u"walk@orvantis.test"_s), pressed(u"AgendaInviteRow «walk@orvantis.test» in agendaInvitePanel"_s) },
            u"ZvButton «Envoyer par mail» in agendaEventForm"_s },
        // The community's composers send once a text is typed.
        { u"/community/feed"_s, { typed(composer, words) }, u"ZvButton «Soumettre» in cardBody"_s },
        { u"/community/feed/1"_s, { typed(composer, words) }, u"ZvButton «Soumettre» in cardBody"_s },
        { u"/community/forum/topic/1"_s, { typed(composer, words) }, u"ZvButton «Répondre» in cardBody"_s },
        { u"/community/features/1"_s, { typed(composer, words) }, u"ZvButton «Soumettre» in cardBody"_s },
        // A topic of the user's own offers its replies' solution mark; a poll not voted yet its choices; an event the
        // user is registered for its cancellation.
        { u"/community/forum/topic/2"_s, {}, u"CommunityLink «Marquer comme solution» in cardBody"_s },
        { u"/community/polls/1"_s, { pressed(u"CommunityPollShowPage «radio_button_unchecked» in communityPollChoice"_s) }, u"ZvButton «Voter» in cardBody"_s },
        { u"/community/events/2"_s, {}, u"ZvButton «Annuler l'inscription» in communityEventBlock"_s },
        // A support ticket closed or answered, a conversation answered, one opened with someone found by a search.
        { u"/messenger/101"_s, {}, u"ZvButton «Fermer» in messengerThread"_s },
        { u"/messenger/101"_s, { typed(u"messengerInput"_s, u"Merci beaucoup"_s) }, send },
        { u"/messenger/1"_s, { typed(u"messengerInput"_s, u"Bonjour"_s) }, send },
        { u"/messenger"_s, { pressed(u"MessengerInbox «messengerInbox» in messengerNewConversation"_s), typed(u"messengerPickerSearch"_s, u"Manon"_s) },
            u"MessengerUserPicker «messengerPickerPerson» in messengerUserPicker"_s },
        // HR: a day's hours saved as the sheet turns to the next month; the employee form's identity card steps.
        { u"/hr"_s, { pressed(u"ZvIconButton «Calendrier de prestations» in hrEmployeeRow"_s), typed(u"hrPrestationHours"_s, u"8"_s) },
            u"ZvButton «hrPrestationsNext» in hrPrestationsBody"_s },
        { u"/hr"_s, { pressed(employee) }, u"ZvButton «Mettre à jour» in hrCardLockNotice"_s },
        { u"/hr"_s, { pressed(employee) }, u"HrIdCardZone «Recto» in hrCardBox"_s },
        { u"/hr"_s, { pressed(employee) }, u"ZvButton «Détecter depuis la photo» in hrIdCardSection"_s },
        { u"/hr"_s, { pressed(employee) }, u"ZvButton «Détecter via lecteur eID» in hrIdCardSection"_s },
        // The community's hub invites a user who has not joined: the walk's user is made no member for it.
        { u"/community"_s, {}, u"ZvButton «Rejoindre gratuitement» in communityJoinView"_s, 0,
            [](DemoData& data) {
                data.update(u"community_members"_s, 1, { { u"user_id"_s, QJsonValue::Null } });
            } },
    };
}

} // namespace page_presses
