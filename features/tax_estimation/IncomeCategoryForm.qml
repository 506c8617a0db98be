import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.TaxEstimation

// A folder's form: the preview square, "Nom du dossier", the twelve colours and the icon picker with its search;
// closes with true once saved.
Column {
    id: root

    property var folder: undefined
    readonly property alias formState: form
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "incomeCategoryForm"
    width: parent ? parent.width : 420
    spacing: 14

    IncomeCategoryFormState {
        id: form
        folder: root.folder
        context: AppServices.pageContext
        onSaved: { if (root.request) root.request.close(true); }
    }

    Row {
        width: parent.width
        spacing: 12
        Rectangle {
            width: 48; height: 48; radius: 12
            color: TaxLooks.hex(form.color)
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 300 } }
            readonly property var glyph: TaxLooks.folderIcon(form.icon)
            ZvIcon { anchors.centerIn: parent; size: 20; color: "white"; icon: parent.glyph.regular ? ZvIcons.regular(parent.glyph.code) : ZvIcons.solid(parent.glyph.code) }
        }
        ZvTextField {
            objectName: "categoryName"
            width: parent.width - 60
            label: qsTr("Nom du dossier")
            required: true
            placeholder: qsTr("Ex. : Primes d'assurance")
            maxLength: 80
            text: form.name
            errorText: form.saveError
            onChanged: (text) => form.name = text
            onSubmitted: form.save()
        }
    }
    ZvLabel { text: qsTr("Couleur"); textStyle: ZvText.xs(ZvTheme.textSecondary, Font.DemiBold) }
    Flow {
        width: parent.width
        spacing: 8
        Repeater {
            model: form.colors
            Rectangle {
                required property var modelData
                width: 28; height: 28; radius: 8
                color: TaxLooks.hex(modelData)
                border.width: form.isChosenColor(modelData) ? 2 : 0
                border.color: ZvTheme.textPrimary
                scale: swatchHover.hovered ? 1.1 : 1
                Behavior on scale { NumberAnimation { duration: 150 } }
                ZvHover { id: swatchHover; anchors.fill: parent; focusRadius: parent.radius; onTapped: form.color = parent.modelData }
            }
        }
    }
    ZvLabel { text: qsTr("Icône"); textStyle: ZvText.xs(ZvTheme.textSecondary, Font.DemiBold) }
    ZvSearchBar {
        width: parent.width
        height: 38
        placeholder: qsTr("Rechercher une icône…")
        debounce: 300
        onChanged: (text) => form.iconQuery = text
    }
    Flickable {
        width: parent.width
        height: Math.min(160, iconGrid.implicitHeight)
        contentHeight: iconGrid.implicitHeight
        clip: true
        Flow {
            id: iconGrid
            width: parent.width
            spacing: 6
            Repeater {
                model: form.iconKeys
                Rectangle {
                    required property var modelData
                    readonly property bool chosen: form.icon === modelData
                    readonly property var glyph: TaxLooks.folderIcon(modelData)
                    width: 34; height: 34; radius: 8
                    color: chosen ? TaxLooks.hex(form.color) : iconHover.hovered ? ZvTheme.hover : ZvTheme.surfaceAlt
                    ZvHover { id: iconHover; anchors.fill: parent; focusRadius: parent.radius; onTapped: form.icon = parent.modelData }
                    ZvTooltip { visible: iconHover.hovered; text: parent.modelData.replace("fa-solid fa-", "") }
                    ZvIcon { anchors.centerIn: parent; size: 14; color: parent.chosen ? "white" : ZvTheme.textMuted; icon: parent.glyph.regular ? ZvIcons.regular(parent.glyph.code) : ZvIcons.solid(parent.glyph.code) }
                }
            }
        }
    }
    Row {
        width: parent.width
        spacing: 12
        ZvButton { width: (parent.width - 12) / 2; fullWidth: true; variant: ZvButtonVariant.Secondary; label: qsTr("Annuler"); enabled: !form.saving; onClicked: { if (root.request) root.request.close(false); } }
        ZvButton { objectName: "categorySave"; width: (parent.width - 12) / 2; fullWidth: true; label: qsTr("Enregistrer"); loading: form.saving; onClicked: form.save() }
    }
}
