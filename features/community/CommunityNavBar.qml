import QtQuick
import Orvantis.Ui

// The way to every community area: small ghost buttons, scrolling sideways when they do not fit; a button raises
// pathChosen with its area's path, for the page to go there.
Flickable {
    id: root

    readonly property var entries: [
        { label: qsTr("Forum"), icon: ZvIcons.regular(0xF086), path: "/community/forum" },
        { label: qsTr("Feed Social"), icon: ZvIcons.regular(0xF1EA), path: "/community/feed" },
        { label: qsTr("Demandes de fonctionnalités"), icon: ZvIcons.regular(0xF0EB), path: "/community/features" },
        { label: qsTr("Sondages"), icon: ZvIcons.solid(0xF681), path: "/community/polls" },
        { label: qsTr("Événements"), icon: ZvIcons.regular(0xF133), path: "/community/events" },
        { label: qsTr("Annuaire"), icon: ZvIcons.solid(0xF54E), path: "/community/directory" },
        { label: qsTr("Classement"), icon: ZvIcons.solid(0xF091), path: "/community/leaderboard" },
        { label: qsTr("Badges & Niveaux"), icon: ZvIcons.solid(0xF559), path: "/community/badges" }
    ]

    signal pathChosen(string path)

    objectName: "communityNavBar"
    implicitHeight: row.height
    contentWidth: row.width
    contentHeight: row.height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row
        spacing: 4
        Repeater {
            model: root.entries
            delegate: ZvButton {
                required property var modelData
                label: modelData.label
                icon: modelData.icon
                variant: ZvButtonVariant.Ghost
                size: ZvButtonSize.Sm
                onClicked: root.pathChosen(modelData.path)
            }
        }
    }
}
