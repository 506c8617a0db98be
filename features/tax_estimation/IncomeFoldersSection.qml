import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// The income folders: a grid of tiles (6, 4, 3 or 2 columns by width), each opening its folder, with its edit
// button; "Nouveau dossier" creates one.
TaxSectionCard {
    id: root

    property TaxEstimationPageState pageState: null
    property real windowWidth: width
    readonly property int columns: grid.width >= 1280 ? 6 : grid.width >= 1024 ? 4 : grid.width >= 640 ? 3 : 2

    objectName: "incomeFoldersSection"
    sectionIcon: ZvIcons.solid(0xF802)
    sectionGradient: TaxLooks.folders
    sectionTitle: qsTr("Dossiers de revenus")
    sectionSubtitle: qsTr("Tous vos documents de revenus classés : mutuelle, salaires, primes d'assurance…")
    trailingControl: Component {
        ZvButton {
            objectName: "incomeFoldersCreate"
            size: ZvButtonSize.Sm
            label: root.windowWidth >= 520 ? qsTr("Nouveau dossier") : qsTr("Nouveau")
            icon: ZvIcons.solid(0x2B)
            color: ZvTheme.isDark ? ZvTheme.accent : "#1F2937"
            onClicked: root.pageState.editFolder(-1)
        }
    }

    ZvSpinner { visible: root.pageState && root.pageState.foldersLoading; anchors.horizontalCenter: parent.horizontalCenter }
    OpsErrorState {
        visible: root.pageState && !root.pageState.foldersLoading && root.pageState.hasFoldersError
        width: parent.width
        message: root.pageState ? root.pageState.foldersError : ""
        onRetryRequested: root.pageState.retryFolders()
    }
    Flow {
        id: grid
        objectName: "incomeFoldersGrid"
        visible: root.pageState && !root.pageState.foldersLoading && !root.pageState.hasFoldersError
        width: parent.width
        spacing: 12
        Repeater {
            model: root.pageState ? root.pageState.folders : []
            // Each tile enters after the one before it, 45 ms apart.
            ZvReveal {
                id: tile
                required property var modelData
                required property int index
                readonly property color tone: TaxLooks.hex(modelData.color)
                readonly property var glyph: TaxLooks.folderIcon(modelData.icon)
                objectName: "incomeFolderTile"
                width: Math.floor((grid.width - 12 * (root.columns - 1)) / root.columns)
                height: 112
                delay: 45 * index
                duration: 260
                Rectangle {
                    width: tile.width
                    height: tile.height
                    radius: 14
                    color: ZvTheme.surface
                    border.width: 1
                    border.color: tileHover.hovered ? tile.tone : ZvTheme.border
                    ZvHover { id: tileHover; anchors.fill: parent; focusRadius: parent.radius; onTapped: root.pageState.openFolder(tile.modelData.id) }
                    Column {
                        x: 12; y: 12
                        width: parent.width - 24
                        spacing: 6
                        Rectangle {
                            width: 36; height: 36; radius: 10
                            color: tile.tone
                            ZvIcon { anchors.centerIn: parent; size: 16; color: "white"; icon: tile.glyph.regular ? ZvIcons.regular(tile.glyph.code) : ZvIcons.solid(tile.glyph.code) }
                        }
                        ZvLabel { width: parent.width; text: tile.modelData.name; textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
                        ZvLabel { text: qsTr("{filesCount} fichier(s)").replace("{filesCount}", tile.modelData.filesCount); textStyle: ZvText.xs(ZvTheme.textFaint) }
                    }
                    ZvIconButton {
                        objectName: "incomeFolderEdit"
                        anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 4
                        size: 28; icon: ZvIcons.solid(0xF304); tooltip: qsTr("Modifier le dossier")
                        opacity: tileHover.hovered || root.windowWidth < 768 ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 150 } }
                        onClicked: root.pageState.editFolder(tile.modelData.id)
                    }
                }
            }
        }
    }
}
