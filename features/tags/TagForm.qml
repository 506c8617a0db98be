import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The body of the tag form modal: the coming-soon banner while tags cannot be saved, the name (the
// tour's "tags.form.name"), the colour swatches with the colour's name, the description, a preview
// chip, the usage banner of an edited tag in use, a help box and the buttons. Closes with the saved
// tag, or with nothing on "Annuler" and when the tour closes it.
Column {
    id: root

    property var tag: null
    property string initialName: ""
    property bool focusName: true
    readonly property alias formState: form

    objectName: "tagForm"
    width: parent ? parent.width : 480
    spacing: 16

    TagFormState {
        id: form
        objectName: "tagFormState"
        context: AppServices.pageContext
        demo: AppServices.demo
        tag: root.tag
        initialName: root.initialName
        onSaved: (saved) => ZvOverlay.close(saved)
        onCloseRequested: ZvOverlay.dismiss()
    }

    ZvBanner {
        objectName: "tagFormSoonBanner"
        visible: !form.available
        width: parent.width
        variant: ZvBannerVariant.Info
        icon: ZvIcons.regular(0xF017)
        title: qsTr("Disponible prochainement")
        message: qsTr("L'enregistrement des tags n'est pas encore disponible dans l'application.")
    }

    ZvDemoTarget {
        targetId: "tags.form.name"
        width: parent.width
        height: nameField.implicitHeight
        ZvTextField {
            id: nameField
            objectName: "tagFormName"
            width: parent.width
            label: qsTr("Nom")
            required: true
            placeholder: qsTr("Ex: Promotion, Nouveauté, Best-seller...")
            helperText: qsTr("Le nom du tag sera utilisé pour identifier et regrouper vos éléments.")
            errorText: form.nameError
            text: form.name
            maxLength: 100
            autofocus: root.focusName
            onChanged: (text) => form.name = text
            onSubmitted: form.submit()
        }
    }

    Column {
        width: parent.width
        spacing: 0
        ZvFieldLabel { text: qsTr("Couleur") }
        TagColorPicker {
            objectName: "tagFormColors"
            width: parent.width
            value: form.color
            swatchSize: 30
            spacing: 8
            onPicked: (hex) => form.color = hex
        }
        ZvLabel {
            objectName: "tagFormColorName"
            topPadding: 6
            text: qsTr(form.colorName)
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }

    ZvTextArea {
        objectName: "tagFormDescription"
        width: parent.width
        label: qsTr("Description")
        placeholder: qsTr("Description optionnelle du tag")
        text: form.description
        minLines: 2
        maxLines: 4
        maxLength: 255
        onChanged: (text) => form.description = text
    }

    Row {
        spacing: 10
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Aperçu")
            textStyle: ZvText.xs(ZvTheme.textMuted, 600)
        }
        TagChip {
            objectName: "tagFormPreview"
            anchors.verticalCenter: parent.verticalCenter
            tag: form.preview
        }
    }

    ZvBanner {
        objectName: "tagFormStats"
        visible: form.editing && form.usageCount > 0
        width: parent.width
        variant: ZvBannerVariant.Warning
        icon: ZvIcons.solid(0xF05A)
        title: qsTr("Statistiques")
        message: qsTr("Ce tag est utilisé par {count} élément(s). La modification du nom affectera tous les éléments liés.").replace("{count}", form.usageCount)
    }

    Rectangle {
        objectName: "tagFormHelp"
        width: parent.width
        height: help.implicitHeight + 24
        radius: 12
        color: ZvTheme.isDark ? Qt.rgba(0.39, 0.40, 0.95, 0.12) : "#EEF2FF"
        Column {
            id: help
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 6
            Row {
                spacing: 8
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF059); size: 13; color: "#6366F1" }
                ZvLabel { text: qsTr("Aide"); textStyle: ZvText.xs(ZvTheme.textPrimary, 600) }
            }
            Repeater {
                model: [
                    qsTr("Chaque tag doit avoir un nom unique"),
                    qsTr("Les tags peuvent être réutilisés sur plusieurs documents, produits, clients et fournisseurs"),
                    qsTr("Recherchez « #nom du tag » dans la recherche globale pour retrouver les éléments liés")
                ]
                delegate: Row {
                    required property string modelData
                    width: help.width
                    spacing: 8
                    ZvIcon { y: 3; icon: ZvIcons.solid(0xF00C); size: 9; color: "#6366F1" }
                    ZvLabel {
                        width: parent.width - 17
                        text: modelData
                        textStyle: ZvText.xs(ZvTheme.textSecondary)
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton {
            objectName: "tagFormCancel"
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            onClicked: ZvOverlay.dismiss()
        }
        ZvButton {
            objectName: "tagFormSave"
            label: qsTr("Enregistrer")
            icon: ZvIcons.solid(0xF0C7)
            enabled: form.available
            loading: form.saving
            tooltip: form.available ? "" : qsTr("Disponible prochainement")
            onClicked: form.submit()
        }
    }
}
