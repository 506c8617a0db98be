import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The financing cards' tiles: `wideColumns` columns from 900 px, 2 from 300, else 1; gaps of 12.
Flow {
    id: root

    property int wideColumns: 4
    readonly property int columns: width >= 900 ? wideColumns : (width >= 300 ? 2 : 1)
    readonly property real tileWidth: (width - 12 * (columns - 1)) / columns

    spacing: 12
}
