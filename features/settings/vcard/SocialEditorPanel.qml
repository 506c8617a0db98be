import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The add and edit form of a social link, in a modal: the network (chosen when adding, shown when editing) and
// its address; "Enregistrer" closes with [network id, address trimmed].
Column {
    id: root

    property var networks: []
    property var existing: null
    property var selected: existing ? existing.id : null
    property string url: existing ? existing.url : ""
    readonly property bool urlValid: VCardRules.validUrl(url)

    spacing: 16
    width: 420

    ZvSelect {
        visible: root.existing === null
        objectName: "socialNetworkSelect"
        width: parent.width
        label: qsTr("Sélectionnez un réseau social")
        placeholder: qsTr("Sélectionnez un réseau social")
        searchable: root.networks.length > 8
        items: root.networks.map(n => ({ value: n.id, label: n.name, icon: n.glyph }))
        value: root.selected
        onChanged: value => {
            root.selected = value;
            const chosen = root.networks.find(n => n.id === value);
            urlField.text = chosen ? chosen.defaultUrl : "";
            root.url = urlField.text;
        }
    }
    Column {
        visible: root.existing !== null
        width: parent.width
        spacing: 6
        ZvLabel { text: qsTr("Modifier le réseau social"); textStyle: ZvText.xs(ZvTheme.textSecondary, 500) }
        Row {
            spacing: 10
            VCardBrandTile { link: root.existing || ({}); size: 32; radius: 8 }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.existing && root.existing.name ? root.existing.name : "?"; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
        }
    }
    ZvTextField {
        id: urlField
        objectName: "socialUrlField"
        width: parent.width
        label: qsTr("URL")
        placeholder: qsTr("Lien vers votre page")
        prefixIcon: ZvIcons.solid(0xF0C1)
        inputMethodHints: Qt.ImhUrlCharactersOnly
        text: root.url
        errorText: root.url.trim().length > 0 && !root.urlValid ? qsTr("Veuillez renseigner une URL valide (https://...)") : ""
        onChanged: value => root.url = value
    }
    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton { variant: ZvButtonVariant.Secondary; label: qsTr("Annuler"); onClicked: ZvOverlay.dismiss() }
        ZvButton {
            objectName: "socialEditorSave"
            label: qsTr("Enregistrer")
            enabled: root.selected !== null && root.selected !== undefined && root.urlValid
            onClicked: ZvOverlay.close([root.selected, root.url.trim()])
        }
    }
}
