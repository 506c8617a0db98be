import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// The keys as cards in one card (phones), thin lines between them, each entering after the one above it and again
// after every successful load; placeholder lines while the keys load, the empty state without keys.
ZvCard {
    id: root

    property ApiKeysPageState pageState
    readonly property bool loading: pageState !== null && pageState.mode === "loading"
    readonly property var rows: pageState ? pageState.rows : []

    objectName: "apiKeysCards"
    padding: 0

    Column {
        width: parent.width

        Item {
            visible: root.loading
            width: parent.width
            height: visible ? skeleton.implicitHeight + 32 : 0
            ZvSkeletonLines {
                id: skeleton
                objectName: "apiKeysCardsSkeleton"
                x: 16
                y: 16
                width: parent.width - 32
                lines: 5
            }
        }

        Repeater {
            model: root.loading ? [] : root.rows
            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                width: root.width
                Rectangle { visible: entry.index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                OpsRowReveal {
                    width: parent.width
                    index: entry.index
                    page: root.pageState ? root.pageState.revealCounter : 0
                    row: Component {
                        ApiKeyRow {
                            width: root.width
                            row: entry.modelData
                            pageState: root.pageState
                        }
                    }
                }
            }
        }

        Item {
            visible: !root.loading && root.rows.count === 0
            width: parent.width
            height: visible ? empty.implicitHeight + 48 : 0
            ApiKeysEmpty {
                id: empty
                y: 24
                x: 16
                width: parent.width - 32
                pageState: root.pageState
            }
        }
    }
}
