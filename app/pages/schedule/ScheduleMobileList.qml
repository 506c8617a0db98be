import QtQuick
import Orvantis.Ui

// A financing list on a phone: the rows of its list state's page as cards in one card, a divider between two, each
// coming in with the row entrance (played again when the reveal key changes), skeleton lines while loading, the
// pagination under the rows while the list shows it, or the empty state once loaded without rows.
ZvCard {
    id: root

    // The list state: loading, rows, page, perPage, total and showPagination.
    property QtObject listState: null
    // A row's card: its root declares `modelData` (the row) and takes the list's width.
    property Component card: null
    property Component empty: null
    // A new value plays the rows' entrance again (the list's revision or load count).
    property int revealKey: 0
    // Whether the pagination also shows on a page without rows.
    property bool pagedWithoutRows: false
    readonly property bool loading: listState ? listState.loading : false
    readonly property int count: listState ? listState.rows.count : 0

    Column {
        width: parent.width
        ZvSkeletonLines { visible: root.loading; width: parent.width; lines: 4 }
        Repeater {
            model: root.loading ? null : root.listState.rows
            Column {
                id: entry
                required property var modelData
                required property int index
                width: parent.width
                ZvDivider { visible: entry.index > 0; width: parent.width }
                OpsRowReveal {
                    width: parent.width
                    index: entry.index
                    page: root.revealKey
                    row: Component {
                        Item {
                            id: slot
                            property Item card: null
                            implicitHeight: card ? card.implicitHeight : 0
                            Component.onCompleted: card = root.card.createObject(slot, { modelData: entry.modelData, width: Qt.binding(() => slot.width) })
                            // A row whose value changes in the model keeps its card, which takes the new value.
                            Connections {
                                target: entry
                                function onModelDataChanged() { if (slot.card) slot.card.modelData = entry.modelData }
                            }
                            // What the card writes of its row through a C++ vocabulary (a status's label) is written again in
                            // the interface's new language.
                            Connections {
                                target: ZvTr
                                function onLanguageChanged() { if (slot.card) slot.card.modelDataChanged() }
                            }
                        }
                    }
                }
            }
        }
        SchedulePagination {
            visible: !root.loading && (root.pagedWithoutRows || root.count > 0) && root.listState && root.listState.showPagination
            width: parent.width
            listState: root.listState
        }
        Loader {
            active: !root.loading && root.count === 0
            visible: active
            width: parent.width
            sourceComponent: root.empty
        }
    }
}
