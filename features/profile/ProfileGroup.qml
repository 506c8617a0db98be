import QtQuick
import Orvantis.Ui

// A card of the profile's tabs: the kit's section title with its icon, title and subtitle, a divider, then the
// content padded by 20 px.
Rectangle {
    id: root

    property string title
    property string subtitle
    property var icon: null
    default property alias content: inner.data

    implicitHeight: header.implicitHeight + 1 + inner.implicitHeight + 40
    color: ZvTheme.surface
    border.color: ZvTheme.border
    border.width: 1
    radius: 18

    ZvSectionTitle {
        id: header
        x: 20
        width: parent.width - 40
        topInset: 18
        bottomInset: 14
        title: root.title
        subtitle: root.subtitle
        icon: root.icon
    }
    Rectangle { id: divider; y: header.implicitHeight; width: parent.width; height: 1; color: ZvTheme.divider }
    Column {
        id: inner
        x: 20
        y: header.implicitHeight + 21
        width: parent.width - 40
        spacing: 12
    }
}
