import QtQuick
import Orvantis.Ui

// Items flowing into rows: the column count by the window's breakpoint, each item (width - spacing × (columns - 1)) / columns wide.
Flow {
    id: root

    property int desktopColumns: 3
    property int mobileColumns: 1
    property int tabletColumns: desktopColumns
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property int columns: ZvBreakpoint.isMobile(windowWidth) ? mobileColumns : (ZvBreakpoint.isTablet(windowWidth) ? tabletColumns : desktopColumns)
    readonly property real itemWidth: Math.max(0, (width - spacing * (columns - 1)) / Math.max(1, columns))

    spacing: 12
}
