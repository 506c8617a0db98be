import QtQuick
import QtQuick.Window
import Orvantis.Ui
import Orvantis.Catalog

// The category form inside its modal: "Nom" (required, Enter submits), "Catégorie parente",
// the twelve palette swatches, "Description", and "Annuler" / "Enregistrer". The page state
// checks the name and builds the body the modal closes with.
Column {
    id: root

    property CategoriesPageState pageState: null
    property var editedId: 0
    property string initialName
    property string initialDescription
    property var initialParent: 0
    property string initialColor: "#6366F1"
    property var parentId: initialParent
    property string chosenColor: initialColor
    property string nameText: initialName
    property string descriptionText: initialDescription
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    function submit() {
        if (!pageState)
            return;
        const body = pageState.formResult(nameText, Number(parentId || 0), chosenColor, descriptionText);
        if (body && request)
            request.close(body);
    }

    objectName: "categoryForm"
    width: parent ? parent.width : 480
    spacing: 16

    ZvTextField {
        objectName: "categoryFormName"
        width: parent.width
        label: qsTr("Nom")
        required: true
        placeholder: qsTr("Ex. Services, Boissons...")
        text: root.nameText
        autofocus: true
        onChanged: (text) => root.nameText = text
        onSubmitted: root.submit()
    }

    ZvSelect {
        objectName: "categoryFormParent"
        width: parent.width
        label: qsTr("Catégorie parente")
        items: root.pageState ? root.pageState.parentOptions(root.editedId) : []
        value: Number(root.parentId || 0)
        placeholder: "Sélectionner..."
        menuMaxHeight: 320
        onChanged: (value) => root.parentId = Number(value || 0)
    }

    Column {
        width: parent.width
        spacing: 8
        ZvFieldLabel { text: qsTr("Couleur") }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: root.pageState ? root.pageState.palette : []
                delegate: Rectangle {
                    required property string modelData
                    readonly property bool chosen: root.chosenColor.toUpperCase() === modelData
                    objectName: "categoryFormSwatch"
                    width: 26; height: 26
                    radius: 13
                    color: modelData
                    border.width: chosen ? 2 : 0
                    border.color: ZvTheme.textPrimary
                    ZvIcon {
                        anchors.centerIn: parent
                        visible: parent.chosen
                        icon: ZvIcons.solid(0xF00C)
                        size: 11
                        color: "white"
                    }
                    ZvHover { anchors.fill: parent; focusRadius: 13; onTapped: root.chosenColor = parent.modelData }
                }
            }
        }
    }

    ZvTextArea {
        objectName: "categoryFormDescription"
        width: parent.width
        label: qsTr("Description")
        placeholder: qsTr("Optionnel")
        text: root.descriptionText
        onChanged: (text) => root.descriptionText = text
        minLines: 2
        maxLines: 4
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
            objectName: "categoryFormSave"
            label: qsTr("Enregistrer")
            icon: ZvIcons.solid(0xF0C7)
            onClicked: root.submit()
        }
    }
}
