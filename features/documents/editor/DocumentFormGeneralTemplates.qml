import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The template tiles of the advanced section: a picture (or a document icon) and the name; the
// selected one has an accent border and a check badge. Nothing when there is no template.
Column {
    id: root

    property var controller: null

    readonly property var templates: controller ? controller.templates : []

    objectName: "documentFormTemplates"
    width: parent ? parent.width : 0
    spacing: 6
    visible: templates.length > 0

    DocumentFormNoticeLabel { text: qsTr("Modèle de document") }

    Flow {
        width: parent.width
        spacing: 10
        Repeater {
            model: root.templates
            Rectangle {
                id: tile
                required property var modelData
                readonly property bool selected: root.controller && root.controller.templateId === modelData.id
                objectName: "documentFormTemplateTile"
                width: 96
                height: 120
                radius: 10
                color: ZvTheme.surface
                border.width: selected ? 2 : 1
                border.color: selected ? ZvTheme.accent : tileHover.hovered ? ZvTheme.borderStrong : ZvTheme.border
                Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

                Rectangle {
                    x: tile.border.width
                    y: tile.border.width
                    width: parent.width - 2 * x
                    height: 92
                    radius: 8
                    color: ZvTheme.surfaceAlt
                    clip: true
                    Image {
                        id: thumb
                        anchors.fill: parent
                        // Only a full address loads; a bare path would be read from the application's resources.
                        readonly property string address: tile.modelData.thumbnailUrl ? ZvMedia.resolve(tile.modelData.thumbnailUrl) : ""
                        source: address.indexOf("://") > 0 ? address : ""
                        fillMode: Image.PreserveAspectCrop
                        verticalAlignment: Image.AlignTop
                        asynchronous: true
                    }
                    ZvIcon {
                        anchors.centerIn: parent
                        visible: thumb.status !== Image.Ready
                        icon: "fa-regular fa-file-lines"
                        size: 22
                    }
                }
                ZvLabel {
                    x: 6
                    width: parent.width - 12
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    text: tile.modelData.name
                    elide: Text.ElideRight
                    textStyle: ZvText.xs(tile.selected ? ZvTheme.accent : ZvTheme.textPrimary, Font.DemiBold)
                }
                Rectangle {
                    visible: tile.selected
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 6
                    width: 18
                    height: 18
                    radius: 9
                    color: ZvTheme.accent
                    ZvIcon { anchors.centerIn: parent; icon: "fa-solid fa-check"; size: 9; color: "white" }
                }
                ZvHover { id: tileHover; anchors.fill: parent; focusRadius: 10; onTapped: root.controller.templateId = tile.modelData.id }
            }
        }
    }
}
