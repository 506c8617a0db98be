import QtQuick
import Orvantis.Ui

// The body of the register confirmation: one checkbox per proposed change (all checked at first);
// "Appliquer la sélection" closes the modal with the chosen keys and their values, "Annuler" with nothing.
Column {
    id: root

    property var changes: []
    property var chosen: changes.map(c => c.key)
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    function toggle(key) {
        const next = chosen.filter(k => k !== key);
        if (next.length === chosen.length)
            next.push(key);
        chosen = next;
    }
    function apply() {
        const values = {};
        for (const key of chosen) {
            const change = changes.find(c => c.key === key);
            if (change)
                values[key] = change.value;
        }
        if (request)
            request.close(values);
    }

    objectName: "viesConfirmBody"
    width: parent ? parent.width : 480
    spacing: 16

    Repeater {
        model: root.changes
        delegate: ZvCheckbox {
            required property var modelData
            objectName: "viesChange_" + modelData.key
            size: 16
            label: modelData.label
            description: modelData.value
            value: root.chosen.indexOf(modelData.key) >= 0
            onToggled: root.toggle(modelData.key)
        }
    }
    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton {
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            onClicked: { if (root.request) root.request.dismiss(); }
        }
        ZvButton {
            objectName: "viesApply"
            label: qsTr("Appliquer la sélection")
            icon: ZvIcons.material("check")
            onClicked: root.apply()
        }
    }
}
