import QtQuick
import QtQuick.Templates as T
import Orvantis.Ui

// The kit's scroll bar, for every scrolling view: a 6 px thumb with rounded ends, in a faint white on the dark
// theme and a light grey on the light one, on no track. It behaves as the stock bar does: with the as-needed
// policy the thumb shows while the view moves or the pointer is on it and fades out after; always-on keeps it.
T.ScrollBar {
    id: control

    /** The thumb's colour in the current theme. */
    readonly property color thumbColor: ZvTheme.isDark ? "#26FFFFFF" : "#FFD0D7DE"

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)

    padding: 2
    visible: control.policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    contentItem: Rectangle {
        objectName: "zvScrollBarThumb"
        implicitWidth: 6
        implicitHeight: 6
        // Drawn as round ends: the scene graph caps a radius at half the thickness.
        radius: 8
        color: control.thumbColor
        opacity: 0

        // Turned off (a table that no longer scrolls across), the thumb goes at once: a fade of a bar that is no longer
        // shown would draw frames for its 650 ms with nothing to see. The state is listed first, so that when a bar is
        // turned off the fade its leaving "active" may have begun is ended by entering it.
        states: [
            State {
                name: "off"
                when: control.policy === T.ScrollBar.AlwaysOff
                PropertyChanges { control.contentItem.opacity: 0 }
            },
            State {
                name: "active"
                when: control.policy === T.ScrollBar.AlwaysOn || (control.active && control.size < 1.0)
                PropertyChanges { control.contentItem.opacity: 1 }
            }
        ]

        transitions: Transition {
            from: "active"
            to: ""
            SequentialAnimation {
                PauseAnimation { duration: 450 }
                NumberAnimation { target: control.contentItem; duration: 200; property: "opacity"; to: 0 }
            }
        }
    }
}
