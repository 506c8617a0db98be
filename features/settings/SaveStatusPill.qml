import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The header's save indicator: nothing before the first save, then "Enregistrement…" with a
// spinner, the saved line with a check, or the error line; colours and size change over 150 ms.
Rectangle {
    id: root

    property int saveState: ShopSettingsController.Idle
    readonly property bool shown: saveState !== ShopSettingsController.Idle
    readonly property color tone: saveState === ShopSettingsController.Saving ? "#FF4F46E5" : saveState === ShopSettingsController.Saved ? "#FF7C3AED" : "#FFDC2626"

    objectName: "saveStatusPill"
    visible: shown
    implicitWidth: shown ? row.implicitWidth + 24 : 0
    implicitHeight: shown ? row.implicitHeight + 14 : 0
    radius: height / 2
    color: saveState === ShopSettingsController.Saving ? "#FFEEF2FF" : saveState === ShopSettingsController.Saved ? "#FFF5F3FF" : "#FFFEF2F2"
    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    Behavior on implicitWidth { NumberAnimation { duration: 150 } }

    Row {
        id: row
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        ZvSpinner {
            objectName: "saveStatusSpinner"
            visible: root.saveState === ShopSettingsController.Saving
            anchors.verticalCenter: parent.verticalCenter
            size: 12
            strokeWidth: 2
            color: root.tone
        }
        ZvIcon {
            objectName: "saveStatusIcon"
            visible: root.saveState === ShopSettingsController.Saved || root.saveState === ShopSettingsController.Error
            anchors.verticalCenter: parent.verticalCenter
            icon: root.saveState === ShopSettingsController.Saved ? ZvIcons.material("check") : ZvIcons.material("error_outline")
            size: 13
            color: root.tone
        }
        ZvLabel {
            objectName: "saveStatusText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.saveState === ShopSettingsController.Saving ? "Enregistrement…"
                : root.saveState === ShopSettingsController.Saved ? qsTr("Toutes les modifications enregistrées")
                : root.saveState === ShopSettingsController.Error ? qsTr("Erreur d'enregistrement") : ""
            textStyle: ZvText.xs(root.tone, 600)
        }
    }
}
