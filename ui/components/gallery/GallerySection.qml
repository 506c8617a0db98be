import QtQuick
import Orvantis.Ui

// One section of the gallery: its title in indigo capitals, then the body, 28 above the next.
Column {
    id: section

    property string title
    default property alias body: holder.data

    width: parent ? parent.width : 0
    bottomPadding: 28
    spacing: 10

    ZvUpperText {
        objectName: "gallerySectionTitle"
        width: section.width
        caption: section.title
        fontSize: 11
        captionColor: "#FF818CF8"
        tracking: 0.1
    }
    Item {
        id: holder
        width: section.width
        height: childrenRect.height
    }
}
