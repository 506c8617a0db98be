import QtQuick
import Orvantis.Ui

// A thin line between the rows and sections of the document page's cards.
Rectangle {
    implicitHeight: 1
    height: 1
    color: ZvTheme.divider
}
