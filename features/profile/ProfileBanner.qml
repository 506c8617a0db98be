import QtQuick
import Orvantis.Ui

// The gradient band above a tab: a round icon, the tab's title and its subtitle.
Rectangle {
    id: root

    property string tab
    readonly property var entry: tab === "notifications"
        ? { title: qsTr("Notifications"), subtitle: qsTr("Choisissez les e-mails et alertes que vous recevez"), icon: ZvIcons.regular(0xF0F3) }
        : tab === "preferences"
        ? { title: qsTr("Préférences"), subtitle: qsTr("Personnalisez votre expérience utilisateur"), icon: ZvIcons.solid(0xF013) }
        : { title: qsTr("Informations personnelles"), subtitle: qsTr("Gérez vos informations personnelles et de contact"), icon: ZvIcons.regular(0xF007) }

    objectName: "profileBanner"
    implicitHeight: row.implicitHeight + 32
    height: visible ? implicitHeight : 0
    radius: 18
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#FF6366F1" }
        GradientStop { position: 1; color: "#FF8B5CF6" }
    }

    Row {
        id: row
        x: 20
        y: 16
        width: parent.width - 40
        spacing: 14
        Rectangle {
            width: 44
            height: 44
            radius: 22
            color: Qt.rgba(1, 1, 1, 0.2)
            ZvIcon { anchors.centerIn: parent; icon: root.entry.icon; size: 18; color: "white" }
        }
        Column {
            width: parent.width - 58
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            ZvLabel { objectName: "profileBannerTitle"; width: parent.width; text: root.entry.title; textStyle: ZvText.lg("white", 700); elide: Text.ElideRight }
            ZvLabel { width: parent.width; text: root.entry.subtitle; textStyle: ZvText.sm(Qt.rgba(1, 1, 1, 0.85)); wrapMode: Text.WordWrap }
        }
    }
}
