import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The document template of the panel: the label with "Aperçu" of the selected template, the line that
// says where the template is chosen, and the grid of templates closed by the custom-design tile.
Column {
    id: root

    property DocumentsSectionState docs
    property ShopSettingsPageState pageState
    property bool sales: false
    // Only the sales types show and change the shop's template.
    readonly property var selected: {
        if (!sales || docs.templates.count === 0)
            return null;
        const at = docs.templates.indexOfKey(docs.selectedTemplateId);
        return at >= 0 ? docs.templates.get(at) : null;
    }
    readonly property int columns: docs.templateColumns(width)
    readonly property real tileWidth: (width - 12 * (columns - 1)) / columns

    objectName: "documentTemplatesBlock"
    spacing: 10

    Item {
        width: parent.width
        height: Math.max(label.implicitHeight, previewButton.visible ? previewButton.implicitHeight : 0)
        ZvFieldLabel { id: label; anchors.verticalCenter: parent.verticalCenter; text: qsTr("Modèle de document") }
        ZvButton {
            id: previewButton
            objectName: "documentTemplatePreviewButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.selected !== null
            label: qsTr("Aperçu")
            icon: ZvIcons.solid(0xF06E)
            variant: ZvButtonVariant.Ghost
            size: ZvButtonSize.Sm
            onClicked: root.docs.previewTemplate(root.selected.id)
        }
    }
    ZvLabel {
        width: parent.width
        wrapMode: Text.WordWrap
        text: root.sales ? qsTr("Le modèle choisi depuis l'application s'applique à tous vos documents de vente (reçus, factures, pro forma, commandes, notes de crédit, devis).")
                         : qsTr("Le choix du modèle pour ce type de document se fait sur le web pour le moment.")
        textStyle: ZvText.xs(ZvTheme.textMuted)
    }
    ZvLabel {
        objectName: "documentTemplatesNone"
        visible: root.docs.templates.count === 0
        text: qsTr("Aucun aperçu disponible")
        textStyle: ZvText.xs(ZvTheme.textMuted)
    }
    Flow {
        objectName: "documentTemplateGrid"
        visible: root.docs.templates.count > 0
        width: parent.width
        spacing: 12
        Repeater {
            model: root.docs.templates
            DocTemplateCard {
                required property var modelData
                width: root.tileWidth
                template: modelData
                selected: root.sales && modelData.id === root.docs.selectedTemplateId
                choosable: root.sales
                onChoose: root.docs.selectTemplate(modelData.id)
                onPreview: root.docs.previewTemplate(modelData.id)
            }
        }
        // The custom design is made with the web builder.
        Rectangle {
            objectName: "documentCustomDesign"
            width: root.tileWidth
            height: customColumn.implicitHeight
            radius: 14
            opacity: 0.75
            color: ZvTheme.surface
            border.color: ZvTheme.border
            clip: true
            ZvTooltip { text: qsTr("Le design personnalisé se crée avec le constructeur du web pour le moment.") }
            Column {
                id: customColumn
                width: parent.width
                Rectangle {
                    width: parent.width
                    height: width * 4 / 3
                    radius: 14
                    gradient: Gradient {
                        GradientStop { position: 0; color: ZvTheme.isDark ? "#FF374151" : "#FFF3F4F6" }
                        GradientStop { position: 1; color: ZvTheme.isDark ? "#FF1F2937" : "#FFE5E7EB" }
                    }
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 16
                        spacing: 6
                        ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.solid(0xF53F); size: 22; color: "#FF9CA3AF" }
                        // A phone's narrow tile shows the words on two lines.
                        ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: qsTr("Design personnalisé"); textStyle: ZvText.xs("#FF9CA3AF", 500) }
                    }
                    Rectangle {
                        x: 8
                        y: 8
                        width: newText.implicitWidth + 12
                        height: 18
                        radius: 6
                        color: Qt.rgba(0.39, 0.4, 0.95, 0.9)
                        ZvLabel { id: newText; anchors.centerIn: parent; text: "NEW"; textStyle: ZvText.sans("#FFFFFFFF", 10, 600) }
                    }
                }
                Item {
                    width: parent.width
                    height: 40
                    ZvIcon { id: paletteSmall; x: 10; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF53F); size: 12; color: "#FF6366F1" }
                    ZvLabel {
                        anchors.left: paletteSmall.right
                        anchors.leftMargin: 6
                        anchors.right: editButton.left
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: qsTr("Design personnalisé")
                        textStyle: ZvText.xs(ZvTheme.textPrimary, 600)
                    }
                    ZvIconButton {
                        id: editButton
                        objectName: "documentCustomDesignEdit"
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        size: 30
                        icon: ZvIcons.solid(0xF304)
                        tooltip: qsTr("Personnaliser")
                        onClicked: root.pageState.openWebSection("documents")
                    }
                }
            }
        }
    }
}
