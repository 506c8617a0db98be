import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The body of the narrow-screen layout editor (a bottom sheet): the display of the key figures and of
// the bank tile, then the tiles of the current statistics mode as a list whose rows are reordered by
// their grip and switched on or off, then the tiles that are not offered, with their reason.
Column {
    id: editor

    property DashboardLayoutController controller
    // Catalogue id → the short French text under a tile that is not available.
    property var reasonFor: null

    readonly property var editable: controller ? controller.editable : null
    readonly property var unavailable: controller ? controller.unavailable : null
    // While a row is dragged by its grip: its index and the drop position (0..count), else −1.
    property int dragFrom: -1
    property int dropAt: -1

    objectName: "dashboardListEditor"
    spacing: 0

    // Moves the row at `from` to the drop position `drop` (0 before the first row, count after the last).
    function moveRow(from, drop) {
        controller.moveEditable(from, drop);
    }

    // The drop position for a pointer at `y` in the list's coordinates: before the first row whose middle is below it.
    function dropPosition(y) {
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i);
            if (row && y < row.y + row.height / 2)
                return i;
        }
        return rows.count;
    }

    DashboardCustomiseSectionTitle { icon: ZvIcons.solid(0xE473); title: qsTr("Indicateurs clés") }
    Item { width: 1; height: 8 }
    DashboardStatsModeSegment {
        objectName: "dashboardListEditorStats"
        width: editor.width
        controller: editor.controller
    }
    Item { width: 1; height: 16 }

    DashboardCustomiseSectionTitle { icon: ZvIcons.solid(0xF19C); title: qsTr("Liaison bancaire") }
    Item { width: 1; height: 8 }
    DashboardBankModeSegment {
        objectName: "dashboardListEditorBank"
        width: editor.width
        controller: editor.controller
    }
    Item { width: 1; height: 16 }

    DashboardCustomiseSectionTitle { icon: ZvIcons.solid(0xF009); title: qsTr("Ordre des sections") }
    Item { width: 1; height: 8 }

    Item {
        id: list
        width: editor.width
        height: rowsColumn.implicitHeight

        Column {
            id: rowsColumn
            width: parent.width

            Repeater {
                id: rows
                model: editor.editable
                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property var tileInfo: DashboardCatalog.tileInfo(modelData.id)

                    objectName: "ed-" + modelData.id
                    width: rowsColumn.width
                    height: card.height + 6
                    opacity: editor.dragFrom === index ? 0.5 : 1

                    Rectangle {
                        id: card
                        y: 3
                        width: parent.width
                        height: Math.max(handle.height, rowSwitch.implicitHeight) + 8
                        radius: 12
                        color: ZvTheme.surface
                        border.color: ZvTheme.border
                        border.width: 1

                        Item {
                            id: handle
                            objectName: "dashboardListEditorHandle"
                            x: 4
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32
                            height: 32
                            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF58E); size: 12; color: ZvTheme.textFaint }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.OpenHandCursor
                                preventStealing: true
                                onPressed: {
                                    editor.dragFrom = row.index;
                                    editor.dropAt = row.index;
                                }
                                onPositionChanged: mouse => {
                                    if (editor.dragFrom >= 0)
                                        editor.dropAt = editor.dropPosition(mapToItem(list, mouse.x, mouse.y).y);
                                }
                                onReleased: {
                                    const from = editor.dragFrom;
                                    const drop = editor.dropAt;
                                    editor.dragFrom = -1;
                                    editor.dropAt = -1;
                                    if (from >= 0 && drop !== from && drop !== from + 1)
                                        editor.moveRow(from, drop);
                                }
                                onCanceled: {
                                    editor.dragFrom = -1;
                                    editor.dropAt = -1;
                                }
                            }
                        }
                        ZvIcon {
                            id: rowIcon
                            anchors.left: handle.right
                            anchors.verticalCenter: parent.verticalCenter
                            icon: row.tileInfo ? row.tileInfo.icon : ""
                            size: 12
                            color: ZvTheme.accent
                        }
                        ZvLabel {
                            anchors.left: rowIcon.right
                            anchors.leftMargin: 10
                            anchors.right: rowSwitch.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.tileInfo ? qsTr(row.tileInfo.sourceTitle) : row.modelData.id
                            textStyle: ZvText.sans(row.modelData.hidden ? ZvTheme.textFaint : ZvTheme.textPrimary, 14, 500, 20 / 14)
                            elide: Text.ElideRight
                        }
                        ZvSwitch {
                            id: rowSwitch
                            objectName: "dashboardListEditorSwitch"
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            value: !row.modelData.hidden
                            onChanged: on => {
                                if (on)
                                    editor.controller.show(row.modelData.id);
                                else
                                    editor.controller.hide(row.modelData.id);
                            }
                        }
                    }
                }
            }
        }

        // Where the dragged row would land.
        Rectangle {
            objectName: "dashboardListEditorDropBar"
            visible: editor.dragFrom >= 0 && editor.dropAt !== editor.dragFrom && editor.dropAt !== editor.dragFrom + 1
            width: parent.width
            height: 3
            radius: 1.5
            color: "#8B5CF6"
            y: {
                if (editor.dropAt < 0)
                    return 0;
                const row = rows.itemAt(Math.min(editor.dropAt, rows.count - 1));
                if (!row)
                    return 0;
                return editor.dropAt >= rows.count ? row.y + row.height - 2 : row.y - 1;
            }
        }
    }

    Repeater {
        model: editor.unavailable
        delegate: Item {
            id: locked
            required property var modelData
            readonly property var tileInfo: DashboardCatalog.tileInfo(modelData.id)
            objectName: "dashboardListEditorLocked"
            width: editor.width
            height: 32
            opacity: 0.55
            ZvIcon {
                id: lockIcon
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.solid(0xF023)
                size: 11
                color: ZvTheme.textFaint
            }
            ZvLabel {
                anchors.left: lockIcon.right
                anchors.leftMargin: 10
                anchors.right: reason.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: locked.tileInfo ? qsTr(locked.tileInfo.sourceTitle) : locked.modelData.id
                textStyle: ZvText.sans(ZvTheme.textMuted, 14, 400, 20 / 14)
                elide: Text.ElideRight
            }
            ZvLabel {
                id: reason
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: typeof editor.reasonFor === "function" ? qsTr(editor.reasonFor(locked.modelData.id) || "") : ""
                textStyle: ZvText.sans(ZvTheme.textFaint, 12)
            }
        }
    }
}
