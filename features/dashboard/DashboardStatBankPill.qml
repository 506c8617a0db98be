import QtQuick
import Orvantis.Ui

// The bank synchronisation pill of the transactions figures: an amber dot and "Connexion expirée"
// once the consent has expired, else a green dot and "Synchro active".
Rectangle {
    id: root

    property bool expired: false
    readonly property color dot: expired ? "#FBBF24" : "#4ADE80"

    objectName: "bankSyncPill"
    implicitWidth: row.implicitWidth + 12
    implicitHeight: 18
    radius: height / 2
    color: Qt.alpha(dot, 0.25)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: root.dot
        }
        ZvLabel {
            objectName: "bankSyncPillText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.expired ? qsTr("Connexion expirée") : qsTr("Synchro active")
            textStyle: ZvText.sans("white", 9, 600)
        }
    }
}
