import QtQuick
import Orvantis.Ui

// The second step of a two-factor sign-in. Holds the e-mail and password it was opened with in
// memory only, for as long as the screen lives.
Rectangle {
    id: screen

    property string email
    property string password

    signal succeeded
    signal backRequested

    color: ZvTheme.pageBg
}
