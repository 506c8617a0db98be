/*
 * Supplies the wording of the sign-in and onboarding screens from two tables, each reachable as
 * one shared object from C++ and QML. A getter hands its French literal to zvTr on each call and
 * stores nothing, so a text read again follows the current language. The shared objects are built
 * on demand by instance(), handed to QML by create(), and forgotten by the destructor through a
 * pointer private to this file. The getters never touch those pointers, so C++ can read a text
 * before either table exists.
 */
#include "auth_strings.h"

#include "core/i18n.h"

#include <QCoreApplication>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {
// Null until instance() first runs, and null again once the shared table is destroyed. The pointer
// does not own the table: its parent, the application object, does.
AuthStrings* s_authStrings = nullptr;
// Kept apart from s_authStrings, so building or destroying one table leaves the other as it is.
QuizStrings* s_quizStrings = nullptr;
}

// Hands the parent on so that Qt's object tree decides when the table dies. It does not record the
// object in s_authStrings; instance() does that, so a table built directly is not the shared one.
AuthStrings::AuthStrings(QObject* parent)
    : ZvTextTable(parent)
{
}

// Forgets the shared table as it goes, whoever deletes it. Otherwise a later instance() call would
// return a dangling pointer instead of building a new table.
AuthStrings::~AuthStrings()
{
    // The constructor is public, so another table may exist beside the shared one. Destroying that
    // other table must leave the pointer alone.
    if (s_authStrings == this)
        s_authStrings = nullptr;
}

// Builds the table at the first call and returns the same address afterwards. The test and the
// assignment are not locked, so calls belong on one thread, the application object's, because a
// QObject and its parent must live in the same thread.
AuthStrings* AuthStrings::instance()
{
    // As a child of the application object, the table is deleted along with it. Before an
    // application object exists the parent is null, and then nothing here deletes the table.
    if (!s_authStrings)
        s_authStrings = new AuthStrings(QCoreApplication::instance());
    return s_authStrings;
}

// QML calls this factory for the singleton. Both engine arguments are ignored because the table
// belongs to the application, not to an engine. Whichever of create() and instance() runs first,
// C++ and QML end up with the same object.
AuthStrings* AuthStrings::create(QQmlEngine*, QJSEngine*)
{
    AuthStrings* strings = instance();
    // An engine would otherwise take ownership of the object its singleton factory returns and
    // delete it on shutdown, while C++ may still hold it. Marked this way, deletion stays with the
    // parent.
    QQmlEngine::setObjectOwnership(strings, QQmlEngine::CppOwnership);
    return strings;
}

// Five of the words go through zvTr and one is a plain literal. The order is fixed by the list and
// not by the translations, so index 1 is "Peppol" in every language.
QStringList AuthStrings::brandingChips()
{
    return { zvTr(u"Facturation"_s), u"Peppol"_s, zvTr(u"Banque"_s), zvTr(u"Caisse"_s), zvTr(u"Paiements"_s), zvTr(u"IA"_s) };
}

QuizStrings::QuizStrings(QObject* parent)
    : ZvTextTable(parent)
{
}

// Both shared tables are children of the application object, and each clears just its own pointer,
// so the order in which they are destroyed does not matter.
QuizStrings::~QuizStrings()
{
    if (s_quizStrings == this)
        s_quizStrings = nullptr;
}

// Follows the same steps as AuthStrings::instance(), with the same need to stay on the
// application's thread. Asking for this table does not build the other one.
QuizStrings* QuizStrings::instance()
{
    if (!s_quizStrings)
        s_quizStrings = new QuizStrings(QCoreApplication::instance());
    return s_quizStrings;
}

QuizStrings* QuizStrings::create(QQmlEngine*, QJSEngine*)
{
    QuizStrings* strings = instance();
    // Has to come before the object is returned to QML, so that the engine finds the ownership
    // already settled.
    QQmlEngine::setObjectOwnership(strings, QQmlEngine::CppOwnership);
    return strings;
}

QString AuthStrings::orWord()
{
    return zvTr(u"OU"_s);
}

QString AuthStrings::continueWithApple()
{
    return zvTr(u"Continuer avec Apple"_s);
}

QString AuthStrings::continueWithGoogle()
{
    return zvTr(u"Continuer avec Google"_s);
}

QString AuthStrings::brandingSubtitle()
{
    return zvTr(u"Facturation, CRM, point de vente et bien plus."_s);
}

QString AuthStrings::signUp()
{
    return zvTr(u"S'inscrire"_s);
}

QString AuthStrings::noAccountYet()
{
    return zvTr(u"Pas encore de compte ?"_s);
}

QString AuthStrings::logIn()
{
    return zvTr(u"Connectez-vous"_s);
}

QString AuthStrings::rememberYourPassword()
{
    return zvTr(u"Vous vous souvenez de votre mot de passe ?"_s);
}

QString AuthStrings::enterYourEmail()
{
    return zvTr(u"Entrez votre email"_s);
}

QString AuthStrings::email()
{
    return zvTr(u"Email"_s);
}

QString AuthStrings::password()
{
    return zvTr(u"Mot de passe"_s);
}

QString AuthStrings::confirmPassword()
{
    return zvTr(u"Confirmez le mot de passe"_s);
}

QString AuthStrings::rememberMe()
{
    return zvTr(u"Se souvenir de moi"_s);
}

QString AuthStrings::forgotPassword()
{
    return zvTr(u"Mot de passe oublié ?"_s);
}

// The product name sits inside the sentence, so a translation has to carry it along.
QString AuthStrings::loginSubtitle()
{
    return zvTr(u"Connectez-vous à votre espace Orvantis."_s);
}

QString AuthStrings::invalidCredentials()
{
    return zvTr(u"Identifiants incorrects."_s);
}

QString AuthStrings::resetPasswordInfo()
{
    return zvTr(u"Recevez un lien pour réinitialiser votre mot de passe."_s);
}

QString AuthStrings::sendResetLink()
{
    return zvTr(u"Envoyer le lien de réinitialisation"_s);
}

QString AuthStrings::sending()
{
    return zvTr(u"Envoi en cours..."_s);
}

QString AuthStrings::resetPassword()
{
    return zvTr(u"Réinitialiser le mot de passe"_s);
}

QString AuthStrings::defineNewSecurePassword()
{
    return zvTr(u"Définissez un nouveau mot de passe sécurisé."_s);
}

QString AuthStrings::newPassword()
{
    return zvTr(u"Nouveau mot de passe"_s);
}

QString AuthStrings::updatePassword()
{
    return zvTr(u"Mettre à jour le mot de passe"_s);
}

QString AuthStrings::updating()
{
    return zvTr(u"Mise à jour en cours..."_s);
}

QString AuthStrings::passwordResetSuccess()
{
    return zvTr(u"Mot de passe réinitialisé avec succès !"_s);
}

QString AuthStrings::formError()
{
    return zvTr(u"Merci de vérifier les champs du formulaire."_s);
}

QString AuthStrings::verifyNetworkError()
{
    return zvTr(u"Erreur réseau."_s);
}

QString AuthStrings::brandingKicker()
{
    return zvTr(u"Pour les indépendants et les petites entreprises"_s);
}

QString AuthStrings::brandingHeadline()
{
    return zvTr(u"Fin de trimestre. Votre comptable a déjà tout."_s);
}

QString AuthStrings::brandingCoverSub()
{
    return zvTr(u"La plateforme tout-en-un qui reconnecte l'indépendant et son comptable."_s);
}

QString AuthStrings::finishOnWeb()
{
    return zvTr(u"Terminer sur le web"_s);
}

QString AuthStrings::twoFactorTitle()
{
    return zvTr(u"Vérification du compte"_s);
}

QString AuthStrings::twoFactorCodeText()
{
    return zvTr(u"Veuillez confirmer l'accès à votre compte en saisissant le code fourni par votre application d'authentification."_s);
}

QString AuthStrings::twoFactorRecoveryText()
{
    return zvTr(u"Veuillez confirmer l'accès à votre compte en saisissant l'un de vos codes de récupération d'urgence."_s);
}

QString AuthStrings::twoFactorCodeLabel()
{
    return zvTr(u"Code d'authentification"_s);
}

QString AuthStrings::twoFactorRecoveryLabel()
{
    return zvTr(u"Code de récupération"_s);
}

QString AuthStrings::twoFactorRecoveryPlaceholder()
{
    return zvTr(u"Saisissez un code de récupération"_s);
}

QString AuthStrings::twoFactorUseRecovery()
{
    return zvTr(u"Utiliser un code de récupération"_s);
}

QString AuthStrings::twoFactorUseCode()
{
    return zvTr(u"Utiliser un code d'authentification"_s);
}

QString AuthStrings::verifyTitle()
{
    return zvTr(u"Vérification de l'adresse email"_s);
}

// The whole paragraph is one literal and therefore one translation. Splitting it would give zvTr
// two fragments to translate instead of the full text.
QString AuthStrings::verifyDescription()
{
    return zvTr(
        u"Merci de vérifier votre adresse email en cliquant sur le lien reçu dans votre boîte de réception. Si vous n'avez pas reçu d'email, cliquez ci-dessous."_s);
}

QString AuthStrings::verifyEmailMethodTitle()
{
    return zvTr(u"Vérification par e-mail"_s);
}

QString AuthStrings::verifyEmailMethodDesc()
{
    return zvTr(u"Un lien de vérification a été envoyé à votre adresse e-mail"_s);
}

QString AuthStrings::verifyResendButton()
{
    return zvTr(u"Renvoyer le lien de vérification"_s);
}

// The trailing space belongs to the text: followed by verifyCheckSpam1(), verifyCheckSpamMid() and
// verifyCheckSpam2(), it gives "... votre dossier Spam ou Courrier indésirable".
QString AuthStrings::verifyCheckSpamPrefix()
{
    return zvTr(u"Vous n'avez pas reçu l'e-mail ? Pensez à vérifier votre dossier "_s);
}

QString AuthStrings::verifyCheckSpam1()
{
    return zvTr(u"Spam"_s);
}

// Carries a space on both sides because neither folder name has one. A translation that drops them
// would run the words together.
QString AuthStrings::verifyCheckSpamMid()
{
    return zvTr(u" ou "_s);
}

QString AuthStrings::verifyCheckSpam2()
{
    return zvTr(u"Courrier indésirable"_s);
}

// A different literal from the "OU" of orWord() and from the spaced " ou " of
// verifyCheckSpamMid(), so zvTr is asked for three separate texts.
QString AuthStrings::verifyOr()
{
    return zvTr(u"ou"_s);
}

QString AuthStrings::verifySmsMethodTitle()
{
    return zvTr(u"Vérification par SMS"_s);
}

QString AuthStrings::verifySmsMobileHint()
{
    return zvTr(u"Indiquez votre numéro de mobile pour recevoir le code."_s);
}

QString AuthStrings::verifySendSmsCode()
{
    return zvTr(u"Envoyer un code SMS"_s);
}

QString AuthStrings::verifyCode()
{
    return zvTr(u"Vérifier le code"_s);
}

QString AuthStrings::verifyResendCode()
{
    return zvTr(u"Renvoyer le code"_s);
}

QString AuthStrings::verifyEditProfile()
{
    return zvTr(u"Modifier le profil"_s);
}

QString AuthStrings::verifyLogout()
{
    return zvTr(u"Se déconnecter"_s);
}

// An open phrase without a trailing space; whatever is set after it has to bring its own gap.
QString AuthStrings::verifyFooter()
{
    return zvTr(u"Conçu avec"_s);
}

QString AuthStrings::verifySendingCode()
{
    return zvTr(u"Envoi du code SMS..."_s);
}

QString AuthStrings::verifyCodeSent()
{
    return zvTr(u"Code envoyé !"_s);
}

QString AuthStrings::verifySendError()
{
    return zvTr(u"Erreur lors de l'envoi."_s);
}

QString AuthStrings::verifyAccountVerified()
{
    return zvTr(u"Compte vérifié !"_s);
}

QString AuthStrings::verifyInvalidCode()
{
    return zvTr(u"Code invalide."_s);
}

QString AuthStrings::webOnly()
{
    return zvTr(u"Disponible sur le web pour l'instant"_s);
}

QString AuthStrings::cgvLink()
{
    return zvTr(u"Conditions Générales de Vente"_s);
}

// Ends in a space so that cgvLink() can follow directly. With acceptCgvSuffix() the pieces read
// "J'accepte les Conditions Générales de Vente et les Conditions Générales d'Utilisation."
QString AuthStrings::acceptCgvPrefix()
{
    return zvTr(u"J'accepte les "_s);
}

QString AuthStrings::acceptCgvSuffix()
{
    return zvTr(u" et les Conditions Générales d'Utilisation."_s);
}

QString AuthStrings::cgvOpenFull()
{
    return zvTr(u"Ouvrir en pleine page"_s);
}

QString AuthStrings::cgvSeeOnline()
{
    return zvTr(u"Voir en ligne"_s);
}

QString AuthStrings::cgvError()
{
    return zvTr(u"Impossible de charger les conditions."_s);
}

QString AuthStrings::cgvLoading()
{
    return zvTr(u"Chargement..."_s);
}

QString AuthStrings::registerSubtitle()
{
    return zvTr(u"Créez votre compte en quelques instants."_s);
}

QString AuthStrings::firstName()
{
    return zvTr(u"Prénom"_s);
}

QString AuthStrings::country()
{
    return zvTr(u"Pays"_s);
}

QString AuthStrings::selectCountry()
{
    return zvTr(u"Sélectionnez un pays"_s);
}

QString AuthStrings::alreadyHaveAccount()
{
    return zvTr(u"Vous avez déjà un compte ?"_s);
}

// Ends in a space so that welcomeBrand() can follow without a separator.
QString QuizStrings::welcomePrefix()
{
    return zvTr(u"Bienvenue sur "_s);
}

QString QuizStrings::welcomeBrand()
{
    return zvTr(u"Orvantis"_s);
}

QString QuizStrings::choose()
{
    return zvTr(u"Choisissez votre langue"_s);
}

QString QuizStrings::start()
{
    return zvTr(u"C'est parti"_s);
}

QString QuizStrings::time()
{
    return zvTr(u"~ 3 min"_s);
}

QString QuizStrings::secure()
{
    return zvTr(u"Données sécurisées"_s);
}

QString QuizStrings::kelo()
{
    return zvTr(u"Kelo"_s);
}

QString QuizStrings::btnContinue()
{
    return zvTr(u"Continuer"_s);
}

QString QuizStrings::btnBack()
{
    return zvTr(u"Retour"_s);
}

QString QuizStrings::errRequired()
{
    return zvTr(u"Requis"_s);
}

QString QuizStrings::errEmail()
{
    return zvTr(u"Email invalide"_s);
}

// The minimum of 8 is written into the text and not computed. phPassword() repeats the same
// literal, so a change to the number has to be made in both.
QString QuizStrings::errPassword()
{
    return zvTr(u"Min. 8 caractères"_s);
}

QString QuizStrings::errConfirm()
{
    return zvTr(u"Les mots de passe ne correspondent pas"_s);
}

QString QuizStrings::personalBubble()
{
    return zvTr(u"Faisons connaissance ! Comment vous appelez-vous ?"_s);
}

QString QuizStrings::labelFirstname()
{
    return zvTr(u"Prénom *"_s);
}

QString QuizStrings::phFirstname()
{
    return zvTr(u"Votre prénom"_s);
}

QString QuizStrings::labelLastname()
{
    return zvTr(u"Nom *"_s);
}

QString QuizStrings::phLastname()
{
    return zvTr(u"Votre nom"_s);
}

// The ** pair is part of the text given to zvTr, and nothing here strips it or turns it into
// emphasis. A translation needs its own pair around the word to be stressed.
QString QuizStrings::contactBubble()
{
    return zvTr(u"Comment peut-on vous **contacter** ?"_s);
}

QString QuizStrings::waitlistEmail()
{
    return zvTr(u"Email *"_s);
}

QString QuizStrings::phEmail()
{
    return zvTr(u"prenom.nom@exemple.be"_s);
}

QString QuizStrings::labelPhone()
{
    return zvTr(u"Téléphone"_s);
}

QString QuizStrings::labelPassword()
{
    return zvTr(u"Mot de passe *"_s);
}

QString QuizStrings::phPassword()
{
    return zvTr(u"Min. 8 caractères"_s);
}

QString QuizStrings::labelConfirm()
{
    return zvTr(u"Confirmer *"_s);
}

QString QuizStrings::phConfirm()
{
    return zvTr(u"Confirmez le mot de passe"_s);
}

QString QuizStrings::companyBubble()
{
    return zvTr(u"Parlons de votre **entreprise**."_s);
}

QString QuizStrings::labelCompany()
{
    return zvTr(u"Nom de l'entreprise *"_s);
}

QString QuizStrings::waitlistCompanyPh()
{
    return zvTr(u"Ex: Mon Entreprise SRL"_s);
}

QString QuizStrings::labelLegal()
{
    return zvTr(u"Forme juridique *"_s);
}

QString QuizStrings::ddSelect()
{
    return zvTr(u"Sélectionnez..."_s);
}

QString QuizStrings::labelEmailPro()
{
    return zvTr(u"Email pro *"_s);
}

QString QuizStrings::phEmailPro()
{
    return zvTr(u"contact@entreprise.be"_s);
}

QString QuizStrings::addressBubble()
{
    return zvTr(u"Où se situe votre **siège social** ?"_s);
}

QString QuizStrings::labelAddress()
{
    return zvTr(u"Adresse *"_s);
}

QString QuizStrings::phAddress()
{
    return zvTr(u"Rue, numéro"_s);
}

QString QuizStrings::labelPostal()
{
    return zvTr(u"Code postal"_s);
}

QString QuizStrings::phPostal()
{
    return zvTr(u"1000"_s);
}

QString QuizStrings::labelCity()
{
    return zvTr(u"Ville *"_s);
}

QString QuizStrings::phCity()
{
    return zvTr(u"Bruxelles"_s);
}

QString QuizStrings::labelCountry()
{
    return zvTr(u"Pays *"_s);
}

QString QuizStrings::waitlistCountryPh()
{
    return zvTr(u"Sélectionnez un pays..."_s);
}

QString QuizStrings::labelEstAddress()
{
    return zvTr(u"Adresse"_s);
}

// The closing emoji takes two UTF-16 units in a QString, so size() is one more than the number of
// characters, and cutting the text by index can split it.
QString QuizStrings::sectorBubble()
{
    return zvTr(u"Décrivez-moi votre **activité**, je trouverai votre secteur ! 😊"_s);
}

QString QuizStrings::sectorPlaceholder()
{
    return zvTr(u"Ex: je suis coiffeur à domicile..."_s);
}

QString QuizStrings::sectorFallbackManual()
{
    return zvTr(u"L'assistant est momentanément indisponible 🙏 Choisissez simplement votre secteur ci-dessous 👇"_s);
}

QString QuizStrings::sectorManual()
{
    return zvTr(u"Ou choisissez manuellement"_s);
}

QString QuizStrings::loadError()
{
    return zvTr(u"Erreur de chargement"_s);
}

QString QuizStrings::vatChecking()
{
    return zvTr(u"Vérification..."_s);
}

// The 25 000 limit is spelled out here and in vatRegimeOver25k(), so both literals have to change
// together.
QString QuizStrings::vatRegimeUnder25k()
{
    return zvTr(u"0 · 25 000 €"_s);
}

QString QuizStrings::vatRegimeUnder25kDesc()
{
    return zvTr(u"Franchise de TVA (pas de TVA facturée)"_s);
}

QString QuizStrings::vatRegimeOver25k()
{
    return zvTr(u"+ de 25 000 €"_s);
}

QString QuizStrings::vatRegimeOver25kDesc()
{
    return zvTr(u"TVA classique (TVA facturée et récupérable)"_s);
}

QString QuizStrings::peppolToggle()
{
    return zvTr(u"Activer Peppol"_s);
}

QString QuizStrings::fiduciaryBubble()
{
    return zvTr(u"Avez-vous un comptable (fiduciaire) ? Vous pouvez le rattacher dès maintenant."_s);
}

QString QuizStrings::fiduciaryModeExisting()
{
    return zvTr(u"Sélectionner mon comptable"_s);
}

QString QuizStrings::fiduciaryModeNew()
{
    return zvTr(u"Mon comptable n'est pas dans la liste"_s);
}

QString QuizStrings::fiduciaryModeNone()
{
    return zvTr(u"Je n'ai pas encore de comptable"_s);
}

// Ends in the single character "…", whereas ddSelect() and others use three full stops. Swapping
// one for the other gives zvTr a different source text.
QString QuizStrings::fiduciarySearchPh()
{
    return zvTr(u"Nom du cabinet…"_s);
}

QString QuizStrings::fiduciaryNoResult()
{
    return zvTr(u"Aucun cabinet trouvé"_s);
}

QString QuizStrings::fiduciaryNewName()
{
    return zvTr(u"Nom du cabinet"_s);
}

QString QuizStrings::fiduciaryNewEmail()
{
    return zvTr(u"Email du cabinet"_s);
}

QString QuizStrings::fiduciaryNewVat()
{
    return zvTr(u"N° TVA (BE0123...)"_s);
}

QString QuizStrings::recapTitle()
{
    return zvTr(u"Tout est prêt !"_s);
}

QString QuizStrings::recapSub()
{
    return zvTr(u"Vérifiez vos informations"_s);
}

QString QuizStrings::recapName()
{
    return zvTr(u"Nom"_s);
}

QString QuizStrings::recapForm()
{
    return zvTr(u"Forme"_s);
}

QString QuizStrings::recapVat()
{
    return zvTr(u"TVA"_s);
}

QString QuizStrings::recapNotSubject()
{
    return zvTr(u"Non assujetti"_s);
}

QString QuizStrings::recapHq()
{
    return zvTr(u"Siège"_s);
}

QString QuizStrings::recapEst()
{
    return zvTr(u"Établissement"_s);
}

QString QuizStrings::recapActivity()
{
    return zvTr(u"Activité"_s);
}

QString QuizStrings::recapSector()
{
    return zvTr(u"Secteur"_s);
}

QString QuizStrings::recapTeam()
{
    return zvTr(u"Équipe"_s);
}

// Holds its own colon and trailing space, so a name can be appended as it is. The captions around
// it, such as "Nom" or "TVA", hold neither.
QString QuizStrings::recapFiduciary()
{
    return zvTr(u"Comptable : "_s);
}

QString QuizStrings::recapFinancial()
{
    return zvTr(u"Financier"_s);
}

QString QuizStrings::recapBank()
{
    return zvTr(u"Banque"_s);
}

QString QuizStrings::recapRegime()
{
    return zvTr(u"Régime"_s);
}

QString QuizStrings::recapPeppol()
{
    return zvTr(u"Peppol"_s);
}

QString QuizStrings::waitlistCompany()
{
    return zvTr(u"Entreprise"_s);
}

QString QuizStrings::recapCgvPrefix()
{
    return zvTr(u"J'accepte"_s);
}

// Both spaces are needed: recapCgvPrefix() ends without one, so "J'accepte" and " les " join into
// "J'accepte les ".
QString QuizStrings::recapCgvMid()
{
    return zvTr(u" les "_s);
}

QString QuizStrings::recapCgvSuffix()
{
    return zvTr(u" et les Conditions Générales d'Utilisation de Orvantis."_s);
}

QString QuizStrings::btnModify()
{
    return zvTr(u"Modifier"_s);
}

QString QuizStrings::btnSubmit()
{
    return zvTr(u"Créer mon espace Orvantis"_s);
}

#include "moc_auth_strings.cpp"
