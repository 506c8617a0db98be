import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// The second step of a two-factor sign-in. Holds the e-mail and password it was opened with in
// memory only, for as long as the screen lives; the password is wiped when the screen goes.
// For now it offers only the way back to the sign-in page (action "back").
ZvAuthScaffold {
    id: screen

    property string email
    property string password

    signal action(string name, var data)

    coverImage: "assets/brand/auth_cover.jpg"
    showCover: true
    coverKicker: AuthStrings.brandingKicker
    coverTitle: AuthStrings.brandingHeadline
    coverSubtitle: AuthStrings.brandingCoverSub
    coverChips: AuthStrings.brandingChips
    header: Component {
        AuthOutsideHeader {
            title: AuthStrings.twoFactorTitle
        }
    }
    corner: Component {
        AuthSupportFab {}
    }

    Component.onDestruction: screen.password = ""

    AuthCardFooter {
        objectName: "authTwoFactorFooter"
        outerSpacing: 0
        lines: [{ prefix: AuthStrings.rememberYourPassword, link: AuthStrings.logIn, action: () => screen.action("back", undefined) }]
    }
}
