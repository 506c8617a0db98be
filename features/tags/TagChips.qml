import QtQuick
import Orvantis.Ui
import Orvantis.Tags

// A wrapping row of tag chips: all tags, or the first `maximum` followed by "+n" whose tooltip names
// the hidden ones. An empty list takes no room. Tappable chips tell tagTapped with their tag.
Flow {
    id: root

    property var tags: []
    property int maximum: -1 // below 0: no maximum
    property bool dense: false
    property bool tappable: false

    signal tagTapped(var tag)

    readonly property int total: root.tags ? root.tags.length : 0
    readonly property int shownCount: root.maximum < 0 ? root.total : Math.min(root.total, root.maximum)
    readonly property int hiddenCount: root.total - root.shownCount
    readonly property string hiddenNames: {
        const names = []
        for (let i = root.shownCount; i < root.total; ++i)
            names.push(String(root.tags[i].name))
        return names.join(", ")
    }

    objectName: "tagChips"
    visible: root.total > 0
    width: root.total > 0 ? implicitWidth : 0
    height: root.total > 0 ? implicitHeight : 0
    spacing: 4

    TagChip {
        id: probe
        visible: false
        dense: root.dense
        tag: ({ id: 0, name: "x", color: "" })
    }
    Repeater {
        model: root.tags ? root.tags.slice(0, root.shownCount) : []
        delegate: TagChip {
            required property var modelData
            tag: modelData
            dense: root.dense
            tappable: root.tappable
            onTapped: root.tagTapped(modelData)
        }
    }
    Item {
        objectName: "tagChipsMore"
        visible: root.hiddenCount > 0
        width: more.implicitWidth
        height: Math.max(more.implicitHeight, probe.implicitHeight)
        ZvLabel {
            id: more
            objectName: "tagChipsMoreLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: "+" + root.hiddenCount
            textStyle: ZvText.xxs(ZvTheme.textMuted, 600)
        }
        ZvTooltip {
            objectName: "tagChipsMoreTip"
            text: root.hiddenNames
        }
    }
}
