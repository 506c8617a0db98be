import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The tag controls of a form and a list: the picker on a selection of two tags, the filter button
// with one chosen tag and the tags card of customer 105; `open` ("picker", "filter", "card" or "form")
// opens that control's panel, or the tag form, once the tags are known.
Rectangle {
    id: scene
    property string open: ""
    implicitHeight: 900
    color: ZvTheme.pageBg

    TagSelection {
        id: selection
        Component.onCompleted: resetTags([{ id: 3, name: "Horeca", color: "#FF9500" }, { id: 8, name: "Grand compte", color: "#FFCC00" }])
    }
    TagFormLauncher { id: formLauncher; context: AppServices.pageContext }

    Column {
        x: 16
        y: 16
        width: Math.min(scene.width - 32, 520)
        spacing: 24
        TagPicker {
            id: picker
            width: parent.width
            selection: selection
            label: qsTr("Tags du client")
            hint: qsTr("Retrouvez ce client par ses tags dans la liste et la recherche globale.")
        }
        Row {
            spacing: 12
            TagFilterButton { id: filter; selectedIds: [3] }
            TagFilterButton { iconOnly: true }
        }
        EntityTagsCard {
            id: card
            width: parent.width
            taggableType: "customer"
            recordId: 105
        }
    }
    ZvOverlayHost { anchors.fill: parent }
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!opener.shown) request.dismiss(); }
    }
    QtObject { id: opener; property bool shown: false }
    Timer {
        interval: 1200
        running: scene.open.length > 0
        onTriggered: {
            opener.shown = true
            if (scene.open === "picker") picker.open()
            else if (scene.open === "filter") filter.open()
            else if (scene.open === "card") card.edit()
            else if (scene.open === "form") formLauncher.show(null, "Client fidèle")
        }
    }
}
