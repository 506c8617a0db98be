import QtQuick
import QtQuick.Window
import Orvantis.Ui

// The panel that frames a tab of the calendar page: a card with 24 px of inner spacing on desktop
// layouts (16 px otherwise) and 24 px corners, limited to maxWidth at the top left when one is given.
Item {
    id: root

    default property alias content: body.data
    property real maxWidth: 0

    readonly property real inner: ZvBreakpoint.isDesktop(Window.width > 0 ? Window.width : width) ? 24 : 16

    implicitHeight: card.implicitHeight

    ZvCard {
        id: card
        width: root.maxWidth > 0 ? Math.min(root.maxWidth, root.width) : root.width
        padding: root.inner
        radius: 24
        headerDivider: false

        Column {
            id: body
            width: card.width - 2 * root.inner
        }
    }
}
