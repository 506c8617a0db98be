import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// A key's on/off switch: on while the key is active, usable once the keys are known and while no action of the key
// runs; its tooltip names the key's state.
Item {
    id: root

    property var row: ({})
    property ApiKeysPageState pageState
    readonly property bool usable: pageState !== null && pageState.mode === "ready" && row.busy !== true

    objectName: "apiKeyStatus"
    implicitWidth: toggle.implicitWidth
    implicitHeight: toggle.implicitHeight

    ZvSwitch {
        id: toggle
        objectName: "apiKeyStatusSwitch"
        anchors.centerIn: parent
        value: root.row.isActive === true
        enabled: root.usable
        opacity: enabled ? 1 : 0.6
        onChanged: root.pageState.toggle(root.row.id)
    }
    ZvTooltip {
        objectName: "apiKeyStatusTooltip"
        text: root.row.isActive === true ? qsTr("Active") : qsTr("Inactive")
    }
}
