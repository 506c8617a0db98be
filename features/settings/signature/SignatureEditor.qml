import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The full signature editor on a working copy: templates, contact fields, display flags, brand
// element, icon style, colours and networks, with the live preview beside (or above) the form.
Item {
    id: root

    property SignatureEditorDraft draft
    readonly property bool wide: width >= 820

    objectName: "signatureEditor"
    implicitHeight: wide ? Math.max(form.implicitHeight, previewColumn.implicitHeight) : previewColumn.implicitHeight + 20 + form.implicitHeight

    component Field: ZvTextField {
        property string key
        property int max: 80
        maxLength: max
        initialValue: root.draft ? root.draft.text(key) : ""
        onChanged: (text) => root.draft.setValue(key, text)
    }

    Column {
        id: previewColumn
        x: root.wide ? root.width - 380 : 0
        width: root.wide ? 380 : root.width
        spacing: 8
        ZvLabel { text: qsTr("APERÇU"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
        Rectangle {
            width: parent.width
            height: editorPreview.implicitHeight + 24
            color: "white"
            border.width: 1
            border.color: ZvTheme.border
            radius: 8
            clip: true
            Flickable {
                anchors.fill: parent
                anchors.margins: 12
                contentWidth: editorPreview.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                SignaturePreview {
                    id: editorPreview
                    templateKey: root.draft ? root.draft.templateKey : "modern"
                    config: root.draft ? root.draft.config : ({})
                    assets: root.draft ? root.draft.assets : ({})
                }
            }
        }
    }

    Column {
        id: form
        y: root.wide ? 0 : previewColumn.implicitHeight + 20
        width: root.wide ? root.width - 380 - 20 : root.width
        spacing: 0

        ZvLabel { text: qsTr("MODÈLES"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
        Item { width: 1; height: 8 }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                // Read again at a switch of language (the engine evaluates a binding that translates again then).
                model: root.draft ? (qsTr("MODÈLES"), root.draft.templates) : []
                Rectangle {
                    required property var modelData
                    readonly property bool current: root.draft && root.draft.templateKey === modelData.key
                    objectName: "signatureChip_" + modelData.key
                    width: chipText.implicitWidth + 24
                    height: 30
                    radius: 15
                    color: current ? "#FF4F46E5" : ZvTheme.surface
                    border.width: 1
                    border.color: current ? "#FF4F46E5" : (chipHover.hovered ? "#FFC7D2FE" : ZvTheme.border)
                    ZvLabel { id: chipText; anchors.centerIn: parent; text: parent.modelData.label; textStyle: ZvText.xs(parent.current ? "white" : ZvTheme.textPrimary, 600) }
                    ZvHover { id: chipHover; anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onTapped: root.draft.templateKey = parent.modelData.key }
                }
            }
        }
        Item { width: 1; height: 16 }
        ZvFormGrid {
            width: parent.width
            Field { key: "full_name"; label: qsTr("Nom complet") }
            Field { key: "job_title"; label: qsTr("Fonction") }
            Field { key: "company"; label: qsTr("Entreprise") }
            Field { key: "tagline"; label: qsTr("Accroche (facultatif)"); max: 140 }
            Field { key: "email"; label: qsTr("E-mail"); max: 120 }
            Field { key: "website"; label: qsTr("Site web"); max: 160; placeholder: "https://www.exemple.be" }
            Field { key: "phone"; label: qsTr("Téléphone"); max: 30 }
            Field { key: "mobile"; label: qsTr("Mobile"); max: 30 }
        }
        Item { width: 1; height: 12 }
        Field { width: parent.width; key: "address"; label: qsTr("Adresse"); max: 160 }
        Item { width: 1; height: 12 }
        Flow {
            width: parent.width
            spacing: 20
            ZvCheckbox {
                label: qsTr("Afficher l’adresse")
                value: root.draft && root.draft.config !== undefined && root.draft.flag("show_address")
                onToggled: (next) => root.draft.setValue("show_address", next === true)
            }
            ZvCheckbox {
                label: qsTr("Afficher ma photo")
                value: root.draft && root.draft.config !== undefined && root.draft.flag("show_profile_image")
                onToggled: (next) => root.draft.setValue("show_profile_image", next === true)
            }
        }
        Item { width: 1; height: 16 }
        ZvFormGrid {
            width: parent.width
            Column {
                spacing: 6
                SignatureQuickLabel { icon: ZvIcons.regular(0xF03E); label: qsTr("Élément de marque") }
                SignatureSegmented {
                    width: parent.width
                    value: root.draft && root.draft.config ? (root.draft.config.logo_variant || "none") : "none"
                    options: [["logo", qsTr("Logo")], ["icon", qsTr("Icône")], ["none", qsTr("Aucun")]]
                    onPicked: (value) => root.draft.setValue("logo_variant", value)
                }
                ZvLabel { width: parent.width; text: qsTr("Le logo et l’icône proviennent de la section Identité visuelle."); textStyle: ZvText.xs(ZvTheme.textMuted); wrapMode: Text.Wrap }
            }
            Column {
                spacing: 6
                SignatureQuickLabel { icon: ZvIcons.solid(0xF1E0); label: qsTr("Icônes des réseaux") }
                SignatureSegmented {
                    width: parent.width
                    value: root.draft && root.draft.config ? (root.draft.config.social_style || "primary") : "primary"
                    options: [["primary", qsTr("Pastilles")], ["brand", qsTr("Couleurs")], ["mono", qsTr("Sobres")]]
                    onPicked: (value) => root.draft.setValue("social_style", value)
                }
            }
        }
        Item { width: 1; height: 16 }
        ZvFormGrid {
            width: parent.width
            SignatureColorInput {
                label: qsTr("Couleur principale")
                initialDigits: root.draft ? root.draft.colourDigits("primary_color", "#4f46e5") : "4F46E5"
                onColourPicked: (colour) => root.draft.setValue("primary_color", colour)
            }
            SignatureColorInput {
                label: qsTr("Couleur du texte")
                initialDigits: root.draft ? root.draft.colourDigits("text_color", "#333333") : "333333"
                onColourPicked: (colour) => root.draft.setValue("text_color", colour)
            }
        }
        Item { width: 1; height: 16 }
        ZvLabel { text: qsTr("Réseaux sociaux"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
        Item { width: 1; height: 2 }
        ZvLabel {
            width: parent.width
            text: qsTr("Cochez les réseaux à afficher et adaptez les liens. Les adresses de la section Réseaux sociaux sont proposées par défaut.")
            textStyle: ZvText.xs(ZvTheme.textMuted)
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 8 }
        Column {
            width: parent.width
            spacing: 6
            Repeater {
                model: root.draft ? root.draft.catalog : []
                SignatureSocialEditRow {
                    required property var modelData
                    required property int index
                    objectName: "signatureNetwork_" + index
                    width: form.width
                    entry: modelData
                    configured: root.draft && root.draft.config ? root.draft.socialFor(index) : ({})
                    onToggled: (on) => root.draft.setSocialOn(index, on)
                    onUrlEdited: (url) => root.draft.setSocialUrl(index, url)
                }
            }
        }
    }
}
