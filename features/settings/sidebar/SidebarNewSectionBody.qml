import QtQuick
import Orvantis.Ui

// The new-section dialog: the name (one line, 50 characters at most), "Annuler" and "OK"; OK and Enter
// close with the name when it is not blank.
Column {
    id: root

    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    function _submit() {
        const name = field.text.trim();
        if (name.length > 0 && request)
            request.close(name);
    }

    objectName: "sidebarNewSectionBody"
    width: parent ? parent.width : 360
    spacing: 16

    ZvTextField {
        id: field
        objectName: "sidebarNewSectionName"
        width: parent.width
        label: qsTr("Nom de la nouvelle section :")
        prefixIcon: ZvIcons.solid(0xF07B)
        maxLength: 50
        autofocus: true
        onSubmitted: root._submit()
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
            objectName: "sidebarNewSectionOk"
            label: qsTr("OK")
            onClicked: root._submit()
        }
    }
}
