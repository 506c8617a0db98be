import QtQuick
import Orvantis.Ui

// The main content beside the side content on a desktop window (main flex shares to one, 24 apart), above it otherwise.
Item {
    id: root

    property Component main: null
    property Component side: null
    property int mainFlex: 2
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool sideBySide: ZvBreakpoint.isDesktop(windowWidth)
    readonly property real mainWidth: sideBySide ? (width - 24) * mainFlex / (mainFlex + 1) : width

    implicitHeight: sideBySide ? Math.max(mainLoader.height, sideLoader.height) : mainLoader.height + 24 + sideLoader.height

    Loader {
        id: mainLoader
        width: root.mainWidth
        sourceComponent: root.main
    }
    Loader {
        id: sideLoader
        x: root.sideBySide ? root.mainWidth + 24 : 0
        y: root.sideBySide ? 0 : mainLoader.height + 24
        width: root.sideBySide ? root.width - root.mainWidth - 24 : root.width
        sourceComponent: root.side
    }
}
