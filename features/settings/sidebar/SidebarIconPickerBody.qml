import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The icon dialog: a search over the catalogue ("fa-" and the name) and the grid of matches, 8 columns
// from 360 of width, else 6; a tap closes with "fa-solid fa-" and the name.
Column {
    id: root

    property string query: ""
    readonly property var candidates: SidebarPickers.iconCandidates(query)
    readonly property int columns: SidebarPickers.iconColumns(width)
    readonly property int cell: SidebarPickers.iconCell(width)
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "sidebarIconPickerBody"
    width: parent ? parent.width : 560
    spacing: 12

    ZvTextField {
        objectName: "sidebarIconSearch"
        width: parent.width
        placeholder: qsTr("Rechercher (ex: home, user, calendar...)")
        prefixIcon: ZvIcons.solid(0xF002)
        autofocus: true
        onChanged: (text) => root.query = text
    }
    ZvLabel {
        objectName: "sidebarIconNone"
        visible: root.candidates.length === 0
        width: parent.width
        height: 80
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Aucune icône")
        textStyle: ZvText.sm(ZvTheme.textMuted)
    }
    Grid {
        id: grid
        objectName: "sidebarIconGrid"
        visible: root.candidates.length > 0
        columns: root.columns
        spacing: 8
        Repeater {
            model: root.candidates
            delegate: Rectangle {
                required property var modelData
                width: root.cell
                height: root.cell
                radius: 8
                color: cellHover.hovered ? ZvTheme.accentSoft : ZvTheme.surfaceAlt
                border.width: 1
                border.color: cellHover.hovered ? ZvTheme.accentBorder : ZvTheme.border
                ZvIcon { anchors.centerIn: parent; icon: modelData.glyph; size: 18; color: cellHover.hovered ? ZvTheme.accent : ZvTheme.textSecondary }
                ZvHover {
                    id: cellHover
                    anchors.fill: parent
                    onTapped: { if (root.request) root.request.close("fa-solid fa-" + modelData.name); }
                }
                ZvTooltip { text: "fa-" + modelData.name }
            }
        }
    }
}
