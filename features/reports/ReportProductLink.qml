import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// A product's name ("-" without one) on one line; with a product it turns indigo while hovered and opens its form.
ZvLabel {
    id: root

    property string name: "-"
    property string path
    property bool bold: false
    property var page

    elide: Text.ElideRight
    maximumLineCount: 1
    text: name
    textStyle: ZvText.xs(path.length > 0 && area.hovered ? "#4F46E5" : ZvTheme.textPrimary, bold ? Font.DemiBold : Font.Medium)
    ZvHover {
        id: area
        anchors.fill: parent
        enabled: root.path.length > 0
        onTapped: root.page.pageState.go(root.path)
    }
}
