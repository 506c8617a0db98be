import QtQuick
import Orvantis.Ui
import Orvantis.Profile

// The profile page against the stand-in (the everyday user); "--set tab=security" (or notifications, preferences)
// opens another tab, "--set deletion=true" opens the account deletion modal on the preferences tab.
Rectangle {
    property string tab: "personal"
    property bool deletion: false

    implicitHeight: width < 768 ? 3000 : width < 1290 ? 2400 : 1700
    color: ZvTheme.pageBg

    ProfileEditPage {
        id: page
        anchors.fill: parent
        initialTab: tab
    }
    onTabChanged: page.pageState.tab = tab
    ZvOverlayHost { anchors.fill: parent }
    Connections {
        target: page.pageState
        function onPeppolLoaded() { if (deletion) page.pageState.deleteAccount() }
    }
}
