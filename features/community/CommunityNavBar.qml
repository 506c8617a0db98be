import QtQuick
import Orvantis.Ui

// The way to every community area: small ghost buttons, on more lines when they do not fit on one (none is cut
// off); a button raises pathChosen with its area's path, for the page to go there.
Flow {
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
