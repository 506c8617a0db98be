import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A control that only the web front end offers for now: drawn disabled, with the tooltip naming it.
// The tooltip sits beside the disabled content, so hovering still shows it.
Item {
    id: root

    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        objectName: "storeWriteHintContent"
        enabled: false
        width: root.width
        height: root.height
    }
    ZvTooltip {
        objectName: "storeWriteHintTooltip"
        text: StoreSections.soonHint
    }
}
