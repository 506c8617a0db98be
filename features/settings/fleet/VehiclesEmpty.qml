import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The empty fleet: a car on a gradient tile, the explanation and the add button.
Rectangle {
    id: root

    signal addRequested()

    implicitHeight: column.implicitHeight + 48
    height: implicitHeight
    radius: 16
    color: "transparent"
    border.color: ZvTheme.border

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 10
        SettingsGradientIcon { anchors.horizontalCenter: parent.horizontalCenter; size: 48; icon: ZvIcons.solid(0xF1B9) }
        ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: qsTr("Aucun véhicule"); textStyle: ZvText.base(ZvTheme.textPrimary, 600) }
        ZvLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Ajoutez vos véhicules pour les associer à vos dépenses et factures.")
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }
        ZvButton {
            objectName: "vehiclesEmptyAdd"
            anchors.horizontalCenter: parent.horizontalCenter
            label: qsTr("Ajouter un véhicule")
            variant: ZvButtonVariant.Gradient
            icon: ZvIcons.solid(0xF067)
            onClicked: root.addRequested()
        }
    }
}
