/*
 * Declares two tables of interface texts that QML reads as singleton properties and C++ reads
 * through static getters. Each property names a getter and the changed() signal, which neither
 * class declares, so it comes from ZvTextTable; a QML binding reads the getter again when that
 * signal fires. A string fetched in C++ is a plain copy and has to be fetched again after a
 * language change. A new text needs three matching pieces: the property, the getter's declaration
 * here and its definition in the source file.
 */
#pragma once

#include "ui/theme/zv_tr.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Declaring the two engine types is enough here, because create() takes them by pointer. The
// source file includes the full QQmlEngine for its ownership call.
class QJSEngine;
class QQmlEngine;

/**
 * The named texts of the signed-out screens. Each getter translates its French text when it is
 * read, so a screen that reads it again after a change of language shows the new language; in
 * QML every property notifies changed() when the language changes.
 */
class AuthStrings : public ZvTextTable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString or READ orWord NOTIFY changed)
    Q_PROPERTY(QString continueWithApple READ continueWithApple NOTIFY changed)
    Q_PROPERTY(QString continueWithGoogle READ continueWithGoogle NOTIFY changed)
    Q_PROPERTY(QString brandingSubtitle READ brandingSubtitle NOTIFY changed)
    Q_PROPERTY(QString signUp READ signUp NOTIFY changed)
    Q_PROPERTY(QString noAccountYet READ noAccountYet NOTIFY changed)
    Q_PROPERTY(QString logIn READ logIn NOTIFY changed)
    Q_PROPERTY(QString rememberYourPassword READ rememberYourPassword NOTIFY changed)
    Q_PROPERTY(QString enterYourEmail READ enterYourEmail NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString password READ password NOTIFY changed)
    Q_PROPERTY(QString confirmPassword READ confirmPassword NOTIFY changed)
    Q_PROPERTY(QString rememberMe READ rememberMe NOTIFY changed)
    Q_PROPERTY(QString forgotPassword READ forgotPassword NOTIFY changed)
    Q_PROPERTY(QString loginSubtitle READ loginSubtitle NOTIFY changed)
    Q_PROPERTY(QString invalidCredentials READ invalidCredentials NOTIFY changed)
    Q_PROPERTY(QString resetPasswordInfo READ resetPasswordInfo NOTIFY changed)
    Q_PROPERTY(QString sendResetLink READ sendResetLink NOTIFY changed)
    Q_PROPERTY(QString sending READ sending NOTIFY changed)
    Q_PROPERTY(QString resetPassword READ resetPassword NOTIFY changed)
    Q_PROPERTY(QString defineNewSecurePassword READ defineNewSecurePassword NOTIFY changed)
    Q_PROPERTY(QString newPassword READ newPassword NOTIFY changed)
    Q_PROPERTY(QString updatePassword READ updatePassword NOTIFY changed)
    Q_PROPERTY(QString updating READ updating NOTIFY changed)
    Q_PROPERTY(QString passwordResetSuccess READ passwordResetSuccess NOTIFY changed)
    Q_PROPERTY(QString formError READ formError NOTIFY changed)
    Q_PROPERTY(QString verifyNetworkError READ verifyNetworkError NOTIFY changed)
    Q_PROPERTY(QString brandingKicker READ brandingKicker NOTIFY changed)
    Q_PROPERTY(QString brandingHeadline READ brandingHeadline NOTIFY changed)
    Q_PROPERTY(QString brandingCoverSub READ brandingCoverSub NOTIFY changed)
    Q_PROPERTY(QString finishOnWeb READ finishOnWeb NOTIFY changed)
    Q_PROPERTY(QString cgvLink READ cgvLink NOTIFY changed)
    Q_PROPERTY(QString twoFactorTitle READ twoFactorTitle NOTIFY changed)
    Q_PROPERTY(QString twoFactorCodeText READ twoFactorCodeText NOTIFY changed)
    Q_PROPERTY(QString twoFactorRecoveryText READ twoFactorRecoveryText NOTIFY changed)
    Q_PROPERTY(QString twoFactorCodeLabel READ twoFactorCodeLabel NOTIFY changed)
    Q_PROPERTY(QString twoFactorRecoveryLabel READ twoFactorRecoveryLabel NOTIFY changed)
    Q_PROPERTY(QString twoFactorRecoveryPlaceholder READ twoFactorRecoveryPlaceholder NOTIFY changed)
    Q_PROPERTY(QString twoFactorUseRecovery READ twoFactorUseRecovery NOTIFY changed)
    Q_PROPERTY(QString twoFactorUseCode READ twoFactorUseCode NOTIFY changed)
    Q_PROPERTY(QString verifyTitle READ verifyTitle NOTIFY changed)
    Q_PROPERTY(QString verifyDescription READ verifyDescription NOTIFY changed)
    Q_PROPERTY(QString verifyEmailMethodTitle READ verifyEmailMethodTitle NOTIFY changed)
    Q_PROPERTY(QString verifyEmailMethodDesc READ verifyEmailMethodDesc NOTIFY changed)
    Q_PROPERTY(QString verifyResendButton READ verifyResendButton NOTIFY changed)
    Q_PROPERTY(QString verifyCheckSpamPrefix READ verifyCheckSpamPrefix NOTIFY changed)
    Q_PROPERTY(QString verifyCheckSpam1 READ verifyCheckSpam1 NOTIFY changed)
    Q_PROPERTY(QString verifyCheckSpamMid READ verifyCheckSpamMid NOTIFY changed)
    Q_PROPERTY(QString verifyCheckSpam2 READ verifyCheckSpam2 NOTIFY changed)
    Q_PROPERTY(QString verifyOr READ verifyOr NOTIFY changed)
    Q_PROPERTY(QString verifySmsMethodTitle READ verifySmsMethodTitle NOTIFY changed)
    Q_PROPERTY(QString verifySmsMobileHint READ verifySmsMobileHint NOTIFY changed)
    Q_PROPERTY(QString verifySendSmsCode READ verifySendSmsCode NOTIFY changed)
    Q_PROPERTY(QString verifyCode READ verifyCode NOTIFY changed)
    Q_PROPERTY(QString verifyResendCode READ verifyResendCode NOTIFY changed)
    Q_PROPERTY(QString verifyEditProfile READ verifyEditProfile NOTIFY changed)
    Q_PROPERTY(QString verifyLogout READ verifyLogout NOTIFY changed)
    Q_PROPERTY(QString verifyFooter READ verifyFooter NOTIFY changed)
    Q_PROPERTY(QString verifySendingCode READ verifySendingCode NOTIFY changed)
    Q_PROPERTY(QString verifyCodeSent READ verifyCodeSent NOTIFY changed)
    Q_PROPERTY(QString verifySendError READ verifySendError NOTIFY changed)
    Q_PROPERTY(QString verifyAccountVerified READ verifyAccountVerified NOTIFY changed)
    Q_PROPERTY(QString verifyInvalidCode READ verifyInvalidCode NOTIFY changed)
    Q_PROPERTY(QString webOnly READ webOnly NOTIFY changed)
    Q_PROPERTY(QString acceptCgvPrefix READ acceptCgvPrefix NOTIFY changed)
    Q_PROPERTY(QString acceptCgvSuffix READ acceptCgvSuffix NOTIFY changed)
    Q_PROPERTY(QString cgvOpenFull READ cgvOpenFull NOTIFY changed)
    Q_PROPERTY(QString cgvSeeOnline READ cgvSeeOnline NOTIFY changed)
    Q_PROPERTY(QString cgvError READ cgvError NOTIFY changed)
    Q_PROPERTY(QString cgvLoading READ cgvLoading NOTIFY changed)
    Q_PROPERTY(QString registerSubtitle READ registerSubtitle NOTIFY changed)
    Q_PROPERTY(QString firstName READ firstName NOTIFY changed)
    Q_PROPERTY(QString country READ country NOTIFY changed)
    Q_PROPERTY(QString selectCountry READ selectCountry NOTIFY changed)
    Q_PROPERTY(QString alreadyHaveAccount READ alreadyHaveAccount NOTIFY changed)
    Q_PROPERTY(QStringList brandingChips READ brandingChips NOTIFY changed)

public:
    // Not default-constructible: Qt 6.4 would build a second instance instead of calling create().
    explicit AuthStrings(QObject* parent);
    // Defined in the source file because it resets the shared pointer, which is visible only
    // there.
    ~AuthStrings() override;

    // For C++ code that needs the object itself, for instance to connect to changed(). Reading a
    // text does not need it, since the getters are static. Callers must not delete the result,
    // which belongs to the application object.
    [[nodiscard]] static AuthStrings* instance();
    // Qt recognises a singleton factory by this name and signature: static, taking the two engine
    // pointers and returning the type. Renaming it or changing its parameters would stop QML from
    // reaching the shared table.
    static AuthStrings* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // The QML property is called "or", which C++ reserves as another spelling of ||, so the getter
    // needs a name of its own. The other properties share their getter's name.
    [[nodiscard]] static QString orWord();
    // The provider's name is part of the sentence, here and in continueWithGoogle(), instead of
    // being inserted afterwards. A translation can therefore put it where its grammar wants it.
    [[nodiscard]] static QString continueWithApple();
    [[nodiscard]] static QString continueWithGoogle();
    [[nodiscard]] static QString brandingSubtitle();
    [[nodiscard]] static QString signUp();
    // A question without a trailing space. A screen that sets signUp() beside it has to supply the
    // gap.
    [[nodiscard]] static QString noAccountYet();
    // Worded as an invitation, "Connectez-vous", which answers both rememberYourPassword() and
    // alreadyHaveAccount(). A new wording has to suit both questions.
    [[nodiscard]] static QString logIn();
    [[nodiscard]] static QString rememberYourPassword();
    [[nodiscard]] static QString enterYourEmail();
    // The bare word, without a mark for required fields. The questionnaire has its own "Email *"
    // in QuizStrings::waitlistEmail(), so a change to one does not reach the other.
    [[nodiscard]] static QString email();
    [[nodiscard]] static QString password();
    // QuizStrings::phConfirm() uses the same French sentence, so both hand zvTr the same source
    // text. Rewording just one of them would make them two separate texts to translate.
    [[nodiscard]] static QString confirmPassword();
    [[nodiscard]] static QString rememberMe();
    [[nodiscard]] static QString forgotPassword();
    [[nodiscard]] static QString loginSubtitle();
    // Speaks of the credentials as a whole and does not say whether the email or the password was
    // wrong.
    [[nodiscard]] static QString invalidCredentials();
    [[nodiscard]] static QString resetPasswordInfo();
    [[nodiscard]] static QString sendResetLink();
    // The progress wording that matches sendResetLink(), as updating() matches updatePassword().
    // The table holds no state: choosing between the action and its progress text is up to the
    // reader.
    [[nodiscard]] static QString sending();
    [[nodiscard]] static QString resetPassword();
    [[nodiscard]] static QString defineNewSecurePassword();
    [[nodiscard]] static QString newPassword();
    [[nodiscard]] static QString updatePassword();
    [[nodiscard]] static QString updating();
    [[nodiscard]] static QString passwordResetSuccess();
    // Names no field, so it suits a form with several faulty entries but does not tell the user
    // which one to correct.
    [[nodiscard]] static QString formError();
    // Despite the prefix, the text is just "Erreur réseau." and mentions no verification step, so
    // it reads correctly for other requests too.
    [[nodiscard]] static QString verifyNetworkError();
    [[nodiscard]] static QString brandingKicker();
    [[nodiscard]] static QString brandingHeadline();
    [[nodiscard]] static QString brandingCoverSub();
    [[nodiscard]] static QString finishOnWeb();
    // Serves as the middle of the consent sentence, between acceptCgvPrefix() and
    // acceptCgvSuffix(). It has no spaces at its ends because its neighbours bring them.
    [[nodiscard]] static QString cgvLink();
    [[nodiscard]] static QString twoFactorTitle();
    // The two-factor texts come in pairs, one for the authenticator code and one for a recovery
    // code: this with twoFactorRecoveryText(), and twoFactorCodeLabel() with
    // twoFactorRecoveryLabel(). A screen that changes mode has to change both, or the label will
    // contradict the explanation.
    [[nodiscard]] static QString twoFactorCodeText();
    [[nodiscard]] static QString twoFactorRecoveryText();
    [[nodiscard]] static QString twoFactorCodeLabel();
    [[nodiscard]] static QString twoFactorRecoveryLabel();
    [[nodiscard]] static QString twoFactorRecoveryPlaceholder();
    // Names the way over to recovery codes, and twoFactorUseCode() names the way back. Each
    // describes the mode it leads to, not the one in use.
    [[nodiscard]] static QString twoFactorUseRecovery();
    [[nodiscard]] static QString twoFactorUseCode();
    [[nodiscard]] static QString verifyTitle();
    // Tells the user to click "ci-dessous" if no email arrived, so it expects the control for
    // sending the link again to stand below it.
    [[nodiscard]] static QString verifyDescription();
    [[nodiscard]] static QString verifyEmailMethodTitle();
    [[nodiscard]] static QString verifyEmailMethodDesc();
    [[nodiscard]] static QString verifyResendButton();
    // First of four pieces of one sentence, split so that the two folder names are texts of their
    // own. The pieces hold their own spaces and have to be joined in the order declared; since
    // each is translated alone, a translation has to keep to that word order.
    [[nodiscard]] static QString verifyCheckSpamPrefix();
    [[nodiscard]] static QString verifyCheckSpam1();
    [[nodiscard]] static QString verifyCheckSpamMid();
    [[nodiscard]] static QString verifyCheckSpam2();
    [[nodiscard]] static QString verifyOr();
    // Title of the SMS method, the counterpart of verifyEmailMethodTitle(). The texts after it
    // follow the steps of that method: asking for the number, sending the code, then checking it
    // or sending it again.
    [[nodiscard]] static QString verifySmsMethodTitle();
    [[nodiscard]] static QString verifySmsMobileHint();
    [[nodiscard]] static QString verifySendSmsCode();
    [[nodiscard]] static QString verifyCode();
    [[nodiscard]] static QString verifyResendCode();
    [[nodiscard]] static QString verifyEditProfile();
    [[nodiscard]] static QString verifyLogout();
    [[nodiscard]] static QString verifyFooter();
    // The SMS step has a text for each stage: this while the code is being sent, then
    // verifyCodeSent() or verifySendError(). After the code is entered, the outcome is
    // verifyAccountVerified() or verifyInvalidCode().
    [[nodiscard]] static QString verifySendingCode();
    [[nodiscard]] static QString verifyCodeSent();
    [[nodiscard]] static QString verifySendError();
    [[nodiscard]] static QString verifyAccountVerified();
    [[nodiscard]] static QString verifyInvalidCode();
    [[nodiscard]] static QString webOnly();
    // The spaces around the link text live in this piece and in acceptCgvSuffix(). A translation
    // trimmed at its ends would make the link touch the words beside it.
    [[nodiscard]] static QString acceptCgvPrefix();
    [[nodiscard]] static QString acceptCgvSuffix();
    [[nodiscard]] static QString cgvOpenFull();
    [[nodiscard]] static QString cgvSeeOnline();
    // The failure text for the terms, with cgvLoading() for the wait before them. cgvSeeOnline()
    // offers another way to reach the same terms.
    [[nodiscard]] static QString cgvError();
    [[nodiscard]] static QString cgvLoading();
    [[nodiscard]] static QString registerSubtitle();
    [[nodiscard]] static QString firstName();
    [[nodiscard]] static QString country();
    [[nodiscard]] static QString selectCountry();
    [[nodiscard]] static QString alreadyHaveAccount();
    /** The six feature words of the cover, translated afresh at each read ("Peppol" stays as it is). */
    [[nodiscard]] static QStringList brandingChips();
};

/** The named texts of the onboarding questionnaire, read like AuthStrings. */
class QuizStrings : public ZvTextTable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString welcomePrefix READ welcomePrefix NOTIFY changed)
    Q_PROPERTY(QString welcomeBrand READ welcomeBrand NOTIFY changed)
    Q_PROPERTY(QString choose READ choose NOTIFY changed)
    Q_PROPERTY(QString start READ start NOTIFY changed)
    Q_PROPERTY(QString time READ time NOTIFY changed)
    Q_PROPERTY(QString secure READ secure NOTIFY changed)
    Q_PROPERTY(QString kelo READ kelo NOTIFY changed)
    Q_PROPERTY(QString btnContinue READ btnContinue NOTIFY changed)
    Q_PROPERTY(QString btnBack READ btnBack NOTIFY changed)
    Q_PROPERTY(QString errRequired READ errRequired NOTIFY changed)
    Q_PROPERTY(QString errEmail READ errEmail NOTIFY changed)
    Q_PROPERTY(QString errPassword READ errPassword NOTIFY changed)
    Q_PROPERTY(QString errConfirm READ errConfirm NOTIFY changed)
    Q_PROPERTY(QString personalBubble READ personalBubble NOTIFY changed)
    Q_PROPERTY(QString labelFirstname READ labelFirstname NOTIFY changed)
    Q_PROPERTY(QString phFirstname READ phFirstname NOTIFY changed)
    Q_PROPERTY(QString labelLastname READ labelLastname NOTIFY changed)
    Q_PROPERTY(QString phLastname READ phLastname NOTIFY changed)
    Q_PROPERTY(QString contactBubble READ contactBubble NOTIFY changed)
    Q_PROPERTY(QString waitlistEmail READ waitlistEmail NOTIFY changed)
    Q_PROPERTY(QString phEmail READ phEmail NOTIFY changed)
    Q_PROPERTY(QString labelPhone READ labelPhone NOTIFY changed)
    Q_PROPERTY(QString labelPassword READ labelPassword NOTIFY changed)
    Q_PROPERTY(QString phPassword READ phPassword NOTIFY changed)
    Q_PROPERTY(QString labelConfirm READ labelConfirm NOTIFY changed)
    Q_PROPERTY(QString phConfirm READ phConfirm NOTIFY changed)
    Q_PROPERTY(QString companyBubble READ companyBubble NOTIFY changed)
    Q_PROPERTY(QString labelCompany READ labelCompany NOTIFY changed)
    Q_PROPERTY(QString waitlistCompanyPh READ waitlistCompanyPh NOTIFY changed)
    Q_PROPERTY(QString labelLegal READ labelLegal NOTIFY changed)
    Q_PROPERTY(QString ddSelect READ ddSelect NOTIFY changed)
    Q_PROPERTY(QString labelEmailPro READ labelEmailPro NOTIFY changed)
    Q_PROPERTY(QString phEmailPro READ phEmailPro NOTIFY changed)
    Q_PROPERTY(QString addressBubble READ addressBubble NOTIFY changed)
    Q_PROPERTY(QString labelAddress READ labelAddress NOTIFY changed)
    Q_PROPERTY(QString phAddress READ phAddress NOTIFY changed)
    Q_PROPERTY(QString labelPostal READ labelPostal NOTIFY changed)
    Q_PROPERTY(QString phPostal READ phPostal NOTIFY changed)
    Q_PROPERTY(QString labelCity READ labelCity NOTIFY changed)
    Q_PROPERTY(QString phCity READ phCity NOTIFY changed)
    Q_PROPERTY(QString labelCountry READ labelCountry NOTIFY changed)
    Q_PROPERTY(QString waitlistCountryPh READ waitlistCountryPh NOTIFY changed)
    Q_PROPERTY(QString labelEstAddress READ labelEstAddress NOTIFY changed)
    Q_PROPERTY(QString sectorBubble READ sectorBubble NOTIFY changed)
    Q_PROPERTY(QString sectorPlaceholder READ sectorPlaceholder NOTIFY changed)
    Q_PROPERTY(QString sectorFallbackManual READ sectorFallbackManual NOTIFY changed)
    Q_PROPERTY(QString sectorManual READ sectorManual NOTIFY changed)
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed)
    Q_PROPERTY(QString vatChecking READ vatChecking NOTIFY changed)
    Q_PROPERTY(QString vatRegimeUnder25k READ vatRegimeUnder25k NOTIFY changed)
    Q_PROPERTY(QString vatRegimeUnder25kDesc READ vatRegimeUnder25kDesc NOTIFY changed)
    Q_PROPERTY(QString vatRegimeOver25k READ vatRegimeOver25k NOTIFY changed)
    Q_PROPERTY(QString vatRegimeOver25kDesc READ vatRegimeOver25kDesc NOTIFY changed)
    Q_PROPERTY(QString peppolToggle READ peppolToggle NOTIFY changed)
    Q_PROPERTY(QString fiduciaryBubble READ fiduciaryBubble NOTIFY changed)
    Q_PROPERTY(QString fiduciaryModeExisting READ fiduciaryModeExisting NOTIFY changed)
    Q_PROPERTY(QString fiduciaryModeNew READ fiduciaryModeNew NOTIFY changed)
    Q_PROPERTY(QString fiduciaryModeNone READ fiduciaryModeNone NOTIFY changed)
    Q_PROPERTY(QString fiduciarySearchPh READ fiduciarySearchPh NOTIFY changed)
    Q_PROPERTY(QString fiduciaryNoResult READ fiduciaryNoResult NOTIFY changed)
    Q_PROPERTY(QString fiduciaryNewName READ fiduciaryNewName NOTIFY changed)
    Q_PROPERTY(QString fiduciaryNewEmail READ fiduciaryNewEmail NOTIFY changed)
    Q_PROPERTY(QString fiduciaryNewVat READ fiduciaryNewVat NOTIFY changed)
    Q_PROPERTY(QString recapTitle READ recapTitle NOTIFY changed)
    Q_PROPERTY(QString recapSub READ recapSub NOTIFY changed)
    Q_PROPERTY(QString recapName READ recapName NOTIFY changed)
    Q_PROPERTY(QString recapForm READ recapForm NOTIFY changed)
    Q_PROPERTY(QString recapVat READ recapVat NOTIFY changed)
    Q_PROPERTY(QString recapNotSubject READ recapNotSubject NOTIFY changed)
    Q_PROPERTY(QString recapHq READ recapHq NOTIFY changed)
    Q_PROPERTY(QString recapEst READ recapEst NOTIFY changed)
    Q_PROPERTY(QString recapActivity READ recapActivity NOTIFY changed)
    Q_PROPERTY(QString recapSector READ recapSector NOTIFY changed)
    Q_PROPERTY(QString recapTeam READ recapTeam NOTIFY changed)
    Q_PROPERTY(QString recapFiduciary READ recapFiduciary NOTIFY changed)
    Q_PROPERTY(QString recapFinancial READ recapFinancial NOTIFY changed)
    Q_PROPERTY(QString recapBank READ recapBank NOTIFY changed)
    Q_PROPERTY(QString recapRegime READ recapRegime NOTIFY changed)
    Q_PROPERTY(QString recapPeppol READ recapPeppol NOTIFY changed)
    Q_PROPERTY(QString waitlistCompany READ waitlistCompany NOTIFY changed)
    Q_PROPERTY(QString recapCgvPrefix READ recapCgvPrefix NOTIFY changed)
    Q_PROPERTY(QString recapCgvMid READ recapCgvMid NOTIFY changed)
    Q_PROPERTY(QString recapCgvSuffix READ recapCgvSuffix NOTIFY changed)
    Q_PROPERTY(QString btnModify READ btnModify NOTIFY changed)
    Q_PROPERTY(QString btnSubmit READ btnSubmit NOTIFY changed)

public:
    // Not default-constructible: Qt 6.4 would build a second instance instead of calling create().
    explicit QuizStrings(QObject* parent);
    // Clears this table's own shared pointer and leaves the one for AuthStrings untouched.
    ~QuizStrings() override;

    // Returns the one shared questionnaire table, building it if there is none, and keeps
    // ownership with the application object.
    [[nodiscard]] static QuizStrings* instance();
    // Returns the same object as instance(), so a language change announced on it reaches QML
    // bindings and C++ connections alike.
    static QuizStrings* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] static QString welcomePrefix();
    // Separate from welcomePrefix(), so the name can be styled on its own. It goes through zvTr
    // like the other texts, although it is a name.
    [[nodiscard]] static QString welcomeBrand();
    [[nodiscard]] static QString choose();
    [[nodiscard]] static QString start();
    // A fixed estimate written into the text; it does not follow the number of steps or the user's
    // progress.
    [[nodiscard]] static QString time();
    [[nodiscard]] static QString secure();
    [[nodiscard]] static QString kelo();
    [[nodiscard]] static QString btnContinue();
    [[nodiscard]] static QString btnBack();
    // This and the other err texts name no field, or only the kind of value, so they have to be
    // shown beside the entry they concern.
    [[nodiscard]] static QString errRequired();
    [[nodiscard]] static QString errEmail();
    [[nodiscard]] static QString errPassword();
    [[nodiscard]] static QString errConfirm();
    [[nodiscard]] static QString personalBubble();
    // The asterisk is part of the literal, here and in the other labels that have one. It is a
    // mark for the eye: the table enforces nothing, so a field that becomes optional needs its
    // label changed as well.
    [[nodiscard]] static QString labelFirstname();
    [[nodiscard]] static QString phFirstname();
    [[nodiscard]] static QString labelLastname();
    [[nodiscard]] static QString phLastname();
    [[nodiscard]] static QString contactBubble();
    [[nodiscard]] static QString waitlistEmail();
    // A sample value instead of an instruction. It is translated too, so a language can show an
    // example of its own.
    [[nodiscard]] static QString phEmail();
    // Has no asterisk, unlike the email and password labels around it; labelPostal() and
    // labelEstAddress() have none either.
    [[nodiscard]] static QString labelPhone();
    [[nodiscard]] static QString labelPassword();
    // Shows the length rule before anything is typed, in the same words as errPassword() uses when
    // the entry is refused.
    [[nodiscard]] static QString phPassword();
    [[nodiscard]] static QString labelConfirm();
    [[nodiscard]] static QString phConfirm();
    [[nodiscard]] static QString companyBubble();
    [[nodiscard]] static QString labelCompany();
    [[nodiscard]] static QString waitlistCompanyPh();
    [[nodiscard]] static QString labelLegal();
    [[nodiscard]] static QString ddSelect();
    [[nodiscard]] static QString labelEmailPro();
    [[nodiscard]] static QString phEmailPro();
    [[nodiscard]] static QString addressBubble();
    [[nodiscard]] static QString labelAddress();
    [[nodiscard]] static QString phAddress();
    [[nodiscard]] static QString labelPostal();
    [[nodiscard]] static QString phPostal();
    [[nodiscard]] static QString labelCity();
    [[nodiscard]] static QString phCity();
    [[nodiscard]] static QString labelCountry();
    [[nodiscard]] static QString waitlistCountryPh();
    // Differs from labelAddress() by the missing asterisk alone, which makes it a separate source
    // text for zvTr.
    [[nodiscard]] static QString labelEstAddress();
    [[nodiscard]] static QString sectorBubble();
    [[nodiscard]] static QString sectorPlaceholder();
    // Says the assistant is unavailable and points to the sectors "ci-dessous", so the manual
    // choice has to be visible below it when it is shown.
    [[nodiscard]] static QString sectorFallbackManual();
    [[nodiscard]] static QString sectorManual();
    [[nodiscard]] static QString loadError();
    [[nodiscard]] static QString vatChecking();
    // A short label whose meaning for VAT is given by vatRegimeUnder25kDesc(); the Over25k pair
    // works the same way. Swapping the descriptions would tell the user the opposite of what the
    // choice means.
    [[nodiscard]] static QString vatRegimeUnder25k();
    [[nodiscard]] static QString vatRegimeUnder25kDesc();
    [[nodiscard]] static QString vatRegimeOver25k();
    [[nodiscard]] static QString vatRegimeOver25kDesc();
    [[nodiscard]] static QString peppolToggle();
    [[nodiscard]] static QString fiduciaryBubble();
    // One of three answers to the question in fiduciaryBubble(): an accountant found in the list,
    // one missing from it, or none yet. The fiduciaryNew texts give the captions for entering a
    // missing one.
    [[nodiscard]] static QString fiduciaryModeExisting();
    [[nodiscard]] static QString fiduciaryModeNew();
    [[nodiscard]] static QString fiduciaryModeNone();
    [[nodiscard]] static QString fiduciarySearchPh();
    // For a search that found nothing. fiduciaryModeNew() words the next step for a user whose
    // accountant is missing from the list.
    [[nodiscard]] static QString fiduciaryNoResult();
    [[nodiscard]] static QString fiduciaryNewName();
    [[nodiscard]] static QString fiduciaryNewEmail();
    [[nodiscard]] static QString fiduciaryNewVat();
    [[nodiscard]] static QString recapTitle();
    [[nodiscard]] static QString recapSub();
    [[nodiscard]] static QString recapName();
    [[nodiscard]] static QString recapForm();
    [[nodiscard]] static QString recapVat();
    // Reads as a value and not as a caption: it can stand opposite recapVat() when there is no VAT
    // number to show.
    [[nodiscard]] static QString recapNotSubject();
    [[nodiscard]] static QString recapHq();
    [[nodiscard]] static QString recapEst();
    [[nodiscard]] static QString recapActivity();
    [[nodiscard]] static QString recapSector();
    [[nodiscard]] static QString recapTeam();
    // Unlike its neighbours, this is the start of a line and not a bare caption, so adding another
    // colon after it would double the punctuation.
    [[nodiscard]] static QString recapFiduciary();
    [[nodiscard]] static QString recapFinancial();
    [[nodiscard]] static QString recapBank();
    [[nodiscard]] static QString recapRegime();
    [[nodiscard]] static QString recapPeppol();
    [[nodiscard]] static QString waitlistCompany();
    // Opens a consent sentence cut into smaller pieces than the one in AuthStrings: here
    // "J'accepte" and " les " are separate. The name of the terms goes between recapCgvMid() and
    // recapCgvSuffix(), and this class has no text for it; AuthStrings::cgvLink() does.
    [[nodiscard]] static QString recapCgvPrefix();
    [[nodiscard]] static QString recapCgvMid();
    [[nodiscard]] static QString recapCgvSuffix();
    [[nodiscard]] static QString btnModify();
    // Contains the product name, as recapCgvSuffix() does, so a change of that name has to reach
    // these sentences as well as welcomeBrand().
    [[nodiscard]] static QString btnSubmit();
};
